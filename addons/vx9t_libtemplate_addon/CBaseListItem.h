#pragma once

#include "memapi/IMemAPI.h"
#include "widgets/controls/list/CListWidgeItem.h"

#include <QMap>
#include <QPixmap>
#include <QPointer>

class CBaseListItemElem;

/// A row that stands for one library entry, named by kind and number. It keeps no copy of the entry: every
/// operation asks the console for the entry's object again and reads or writes its "lib_" properties. Its columns
/// are cells, which it owns.
class CBaseListItem : public CListWidgeItem {
public:
    CBaseListItem(int number, CListWidge* list, IMemAPI* memApi);
    ~CBaseListItem() override;

    int compare(QTreeWidgetItem* other, int column, bool ascending) const override;

    int number() override;
    void setSecondCellValue(int value) override;
    QString cellText(int column, int extra) override;
    QPixmap cellPixmap(int column, bool selected) override;
    bool getBuffer(QByteArray& out) override;
    void setBuffer(const QByteArray& data) override;
    bool cellHasText(int column, int extra) override;
    bool setCellText(int column, const QString& text) override;
    bool setCellValue(int column, int value, int index) override;
    QString store() override { return command("lib_store"); }
    QString recall() override { return command("lib_recall_lib"); }
    QString clear() override;
    void undo() override { write("lib_undo", 1); }
    QString toggleProtect() override;
    bool isReadOnly() override;
    bool isProtected() override;
    bool isValid() override { return read("lib_valid").toBool(); }
    bool hasUndo() override { return read("lib_has_undo").toBool(); }
    IMemAPI* memAPI() override { return m_memApi; }
    void clearUndo() override { write("lib_clear_undo", 1); }
    QString kindName() override;

    /// Binds the row to the entry and makes its cells.
    virtual void setupCells(int number) = 0;
    // 0 when the console has no such entry.
    virtual int lastEntryNumber(int probeNumber);
    virtual int firstEntryNumber(int probeNumber);
    int firstEntryNumberInFile(int probeNumber);

    /// Asks the console for the entry's object; null when it has none.
    QObject* libraryObject();
    /// -1 drops the kept object.
    QObject* setLibraryNumber(int number);
    /// The row keeps the cell, but does not delete one that it replaces.
    void insertCell(int column, CBaseListItemElem* cell);
    CBaseListItemElem* cell(int column) const { return m_cells.value(column); }
    void repaintList();

    int kind = -1;
    int libraryNumber = -1;
    bool fileEntry = false;
    QString defaultText;
    QPixmap defaultPixmap;

private:
    QVariant read(const char* name);
    bool write(const char* name, const QVariant& value);
    QString command(const char* name);
    LibraryEntryInfo probe(int number);

    IMemAPI* m_memApi;
    QPointer<QObject> m_object;
    LibraryEntryInfo m_info;
    QMap<int, CBaseListItemElem*> m_cells;
};
