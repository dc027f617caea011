#pragma once

#include <QPixmap>
#include <QString>
#include <QVariant>

class CBaseListItem;
class CListWidge;
class CListWidgeItem;
class IMemAPI;
class QObject;

/// One data column of a library row. It keeps no value: every read and write asks the row for the entry's object
/// and goes through the named property, so a repaint always shows the console's present state.
class CBaseListItemElem {
public:
    CBaseListItemElem(int column, CBaseListItem* row, const QString& propertyName = {});
    virtual ~CBaseListItemElem() = default;
    Q_DISABLE_COPY_MOVE(CBaseListItemElem)

    /// False for no name, no entry or a null value.
    virtual bool readText(QString& out);
    virtual bool readValue(int& out);
    virtual bool writeText(const QString& text);
    virtual bool writeValue(const int& value);
    virtual bool hasText(int extra) = 0;
    virtual QString text(int extra);
    virtual QPixmap pixmap(bool selected);
    /// Starts the cell's editing. `cellRect` is in the list's coordinates; true when the double click was used.
    virtual bool edit(CListWidgeItem* item, CListWidge* list, QRect& cellRect, IMemAPI* memApi,
                      const QPoint& globalPos) = 0;
    virtual bool setCellValue(int value, int) { return writeValue(value); }
    virtual bool setCellText(const QString& text) { return writeText(text); }
    virtual void valueArrived(int) {}
    virtual void setEnabled(bool on) { enabled = on; }

    int column;
    CBaseListItem* row;
    QString propertyName;
    QString shownText;
    int value = -1;
    int tableId = 0;
    QPixmap image;
    bool enabled = true;

protected:
    /// The entry's object, or null.
    QObject* entry() const;
    /// The property of the entry; invalid for no entry, no name or a null value.
    QVariant read(const QString& name) const;
    bool write(const QString& name, const QVariant& value) const;
};
