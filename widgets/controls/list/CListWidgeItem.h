#pragma once

#include "platform/Export.h"

#include <QTreeWidgetItem>

#include <memory>

class CListWidge;
class IMemAPI;

/// A row of a CListWidge, which stands for one entry of a library. It paints itself; a subclass supplies the cells
/// and the operations on the entry. Cells are named by data column (CListWidge::getRealColumn).
class VX9T_EXPORT CListWidgeItem : public QTreeWidgetItem {
public:
    /// The mark that a drag shows on the row.
    enum enum_DragInsertReplace { kNoMark = 0, kReplace = 1, kInsertAbove = 3, kInsertBelow = 4 };

    // The numbers of the blank rows before and after the real ones of a centred list.
    static constexpr int kLeadingDummy = -1;
    static constexpr int kTrailingDummy = 10000;

    /// The row puts itself at the top of the list, which owns it from then on.
    CListWidgeItem(int number, CListWidge* list);
    ~CListWidgeItem() override;
    Q_DISABLE_COPY_MOVE(CListWidgeItem)

    /// -1, 0 or 1.
    virtual int compare(QTreeWidgetItem* other, int column, bool ascending) const = 0;
    bool operator<(const QTreeWidgetItem& other) const override;
    /// Paints one displayed column with its corner at 0, 0.
    virtual void paintCell(QPainter& painter, int column, int width);
    virtual void setHeight(int height);

    /// The entry's number in its library, or -1 without an entry.
    virtual int number() = 0;
    virtual void setSecondCellValue(int value) = 0;
    virtual QString cellText(int dataColumn, int zero) = 0;
    /// Drawn unscaled from the cell's top left corner.
    virtual QPixmap cellPixmap(int dataColumn, bool selected) = 0;
    /// The entry's bytes, which must not begin with 0xFF. False when there are none.
    virtual bool getBuffer(QByteArray& data) = 0;
    virtual void setBuffer(const QByteArray& data) = 0;
    /// A cell without text shows its picture.
    virtual bool cellHasText(int dataColumn, int zero) = 0;
    virtual bool setCellText(int dataColumn, const QString& text) = 0;
    /// `extra` is what the row gave to CListWidge::doPopup.
    virtual bool setCellValue(int dataColumn, int value, int extra) = 0;
    // The texts that these return are errors; empty means success.
    virtual QString store() = 0;
    virtual QString recall() = 0;
    virtual QString clear() = 0;
    virtual void undo() = 0;
    virtual QString toggleProtect() = 0;
    virtual bool isReadOnly() = 0;
    virtual bool isProtected() = 0;
    /// Whether the entry holds data.
    virtual bool isValid() = 0;
    virtual bool hasUndo() = 0;
    /// May be null.
    virtual IMemAPI* memAPI() = 0;
    virtual void clearUndo() = 0;
    /// The library's name in questions, such as "Scene Memory".
    virtual QString kindName() = 0;
    /// Usually opens an edit of the cell in the displayed `column`. True when the row must be repainted.
    virtual bool doubleClicked(int column, const QPoint& globalPos);

    /// The number given at construction.
    int getNumber() const { return m_number; }
    CListWidge* listView() const { return m_list; }
    void setParent(CListWidge* list) { m_list = list; }
    int height() const { return m_height; }
    bool isVisible() const { return !isHidden(); }
    void setVisible(bool visible);
    bool dragEnabled() const { return flags().testFlag(Qt::ItemIsDragEnabled); }
    void setDragEnabled(bool enabled) { setFlags(flags().setFlag(Qt::ItemIsDragEnabled, enabled)); }
    // The neighbours that are visible, or null.
    CListWidgeItem* itemAbove() const;
    CListWidgeItem* itemBelow() const;

    /// Whether the wide alternatives of the columns are in force.
    bool getExpanded() const { return m_expanded; }
    void setExpanded(bool expanded) { m_expanded = expanded; }
    bool getDummyItem() const { return m_dummy; }
    /// A dummy row is blank and cannot be selected.
    void setDummyItem(bool dummy);
    enum_DragInsertReplace getDragLocation() const { return m_mark; }
    void setDragLocation(enum_DragInsertReplace mark) { m_mark = mark; }

    void setHorizColour(const QColor& colour) { m_horizontalLine = colour; }
    void setVertColour(const QColor& colour) { m_verticalLine = colour; }
    void setLineThick(int thickness) { m_lineThickness = thickness; }
    void setNorm(const QColor& text, const QColor& back) { m_normal = {text, back}; }
    void setSelectedCol(const QColor& text, const QColor& back) { m_selected = {text, back}; }

private:
    friend class TRowPointer;

    struct Colours {
        QColor text;
        QColor back;
    };

    void paintContents(QPainter& painter, const QRect& cell, int dataColumn, bool centred);
    void paintDropMark(QPainter& painter, int column, int width) const;

    CListWidge* m_list;
    int m_number;
    int m_height;
    Colours m_normal{Qt::white, QColor(19, 21, 72)};
    Colours m_selected{Qt::black, Qt::white};
    QColor m_horizontalLine = Qt::black;
    QColor m_verticalLine = Qt::black;
    int m_lineThickness = 1;
    bool m_expanded;
    bool m_dummy = false;
    enum_DragInsertReplace m_mark = kNoMark;
    std::shared_ptr<CListWidgeItem*> m_self = std::make_shared<CListWidgeItem*>(this);
};

/// Points to a row until that is deleted, as QPointer does for objects.
class TRowPointer {
public:
    TRowPointer(CListWidgeItem* row = nullptr) : m_row(row ? row->m_self : nullptr) {}

    operator CListWidgeItem*() const { return m_row ? *m_row : nullptr; }
    CListWidgeItem* operator->() const { return *this; }

private:
    std::shared_ptr<CListWidgeItem*> m_row;
};

using RowList = std::vector<TRowPointer>;

/// Null for what is not, or is no longer, a whole row.
inline CListWidgeItem* asRow(QTreeWidgetItem* item)
{
    return dynamic_cast<CListWidgeItem*>(item);
}
