/*
 * Carries out the operations of a library row by reading and writing properties of the entry's
 * object. These go through libraryObject(), which asks the console again whenever kind and
 * libraryNumber are both set, so the two must be set before a row is of use. Store and recall are
 * writes of 1 to a property, followed by a read of the error text. What concerns a column is
 * passed on to its cell, with a default answer where the row has none.
 */
#include "addons/vx9t_libtemplate_addon/CBaseListItem.h"

#include "addons/vx9t_libtemplate_addon/CItemElemPix.h"
#include "addons/vx9t_libtemplate_addon/LibraryKinds.h"
#include "widgets/controls/list/CListWidge.h"

namespace {

enum DataColumn { kNumberColumn = 0, kSecondColumn = 1, kMarkColumn = 2 };
enum MarkState { kProtectedState = 1, kReadOnlyState = 2 };

} // namespace

CBaseListItem::CBaseListItem(int number, CListWidge* list, IMemAPI* memApi)
    : CListWidgeItem(number, list), m_memApi(memApi)
{
}

CBaseListItem::~CBaseListItem()
{
    // Only cells still in the map are deleted here. One that insertCell replaced has left the map
    // and belongs to its caller.
    qDeleteAll(m_cells);
}

// Sorts by number whatever the column or direction, so 3 against 7 gives -1. A row of another
// class counts as equal.
int CBaseListItem::compare(QTreeWidgetItem* other, int, bool) const
{
    auto* row = dynamic_cast<CBaseListItem*>(other);
    if (!row)
        return 0;
    // number() is not const, hence the cast; it only reads.
    const int mine = const_cast<CBaseListItem*>(this)->number();
    const int theirs = row->number();
    return mine < theirs ? -1 : mine > theirs ? 1 : 0;
}

QObject* CBaseListItem::libraryObject()
{
    // With either number unset the console is not asked, and the object kept from before is
    // returned.
    if (kind != -1 && libraryNumber != -1) {
        QObject* object = nullptr;
        const bool found = m_memApi && m_memApi->MAPI_libraryObject(kind, short(libraryNumber), &object, &m_info,
                                                                    fileEntry, 0) == S_OK;
        // A failed lookup also drops the object found earlier, so no row goes on working with an
        // entry that the console no longer gives.
        m_object = found ? object : nullptr;
    }
    return m_object;
}

QObject* CBaseListItem::setLibraryNumber(int number)
{
    libraryNumber = number;
    if (number == -1)
        m_object = nullptr;
    return libraryObject();
}

// Probing rebinds the row: libraryNumber stays at the probed number afterwards. Use a row made for
// the purpose, or bind it again.
LibraryEntryInfo CBaseListItem::probe(int number)
{
    return setLibraryNumber(number) ? m_info : LibraryEntryInfo{};
}

int CBaseListItem::lastEntryNumber(int probeNumber)
{
    return probe(probeNumber).last;
}

int CBaseListItem::firstEntryNumber(int probeNumber)
{
    return probe(probeNumber).first;
}

int CBaseListItem::firstEntryNumberInFile(int probeNumber)
{
    return probe(probeNumber).firstInFiles;
}

void CBaseListItem::insertCell(int column, CBaseListItemElem* cell)
{
    m_cells.insert(column, cell);
}

void CBaseListItem::repaintList()
{
    if (CListWidge* list = listView())
        list->triggerUpdate();
}

QVariant CBaseListItem::read(const char* name)
{
    QObject* object = libraryObject();
    return object ? object->property(name) : QVariant();
}

bool CBaseListItem::write(const char* name, const QVariant& value)
{
    QObject* object = libraryObject();
    return object && object->setProperty(name, value);
}

QString CBaseListItem::command(const char* name)
{
    // The error text is read only after the write has gone through. With no entry, or no such
    // property, the result is empty.
    if (!write(name, 1))
        return {};
    return read("lib_recallstoreerr").toString();
}

// Blank rows have no number cell and answer with the number they were made with. Other rows take
// it from their first cell, and give -1 until that cell exists.
int CBaseListItem::number()
{
    if (getDummyItem())
        return getNumber();
    const CBaseListItemElem* first = cell(kNumberColumn);
    return first ? first->value : -1;
}

void CBaseListItem::setSecondCellValue(int value)
{
    if (CBaseListItemElem* second = cell(kSecondColumn))
        second->value = value;
}

// A cell without text falls back to the default just as a missing cell does, whereas cellPixmap
// uses the default only for a missing cell.
QString CBaseListItem::cellText(int column, int extra)
{
    CBaseListItemElem* shown = cell(column);
    return shown && shown->hasText(0) ? shown->text(extra) : defaultText;
}

QPixmap CBaseListItem::cellPixmap(int column, bool selected)
{
    CBaseListItemElem* shown = cell(column);
    return shown ? shown->pixmap(selected) : defaultPixmap;
}

// On false, `out` keeps what it held. An empty buffer that is a valid value still returns true.
bool CBaseListItem::getBuffer(QByteArray& out)
{
    const QVariant bytes = read("lib_buffer");
    if (!bytes.isValid())
        return false;
    out = bytes.toByteArray();
    return true;
}

void CBaseListItem::setBuffer(const QByteArray& data)
{
    write("lib_buffer", data);
}

bool CBaseListItem::cellHasText(int column, int extra)
{
    CBaseListItemElem* shown = cell(column);
    return shown && shown->hasText(extra);
}

bool CBaseListItem::setCellText(int column, const QString& text)
{
    CBaseListItemElem* edited = cell(column);
    return edited && edited->setCellText(text);
}

bool CBaseListItem::setCellValue(int column, int value, int index)
{
    CBaseListItemElem* edited = cell(column);
    return edited && edited->setCellValue(value, index);
}

QString CBaseListItem::clear()
{
    write("lib_clear", 1);
    return {};
}

QString CBaseListItem::toggleProtect()
{
    // The present state is read from the entry and its opposite written. An unreadable state
    // counts as unprotected, so 1 is written.
    write("lib_protect", read("lib_protect").toBool() ? 0 : 1);
    return {};
}

bool CBaseListItem::isReadOnly()
{
    // Read again, as isProtected does: a row that was never painted has no state yet.
    auto* mark = dynamic_cast<CItemElemPix*>(cell(kMarkColumn));
    return mark && (mark->refreshState(), mark->state == kReadOnlyState);
}

bool CBaseListItem::isProtected()
{
    // The cast gives null both for a missing cell and for one of another type; either way the row
    // counts as unprotected.
    auto* mark = dynamic_cast<CItemElemPix*>(cell(kMarkColumn));
    return mark && mark->isProtectedState();
}

QString CBaseListItem::kindName()
{
    return NSLibraryCommon::kindName(kind);
}
