/*
 * Works with a pair of properties: the text shown comes from the second, while the popup and
 * writeValue use the number in the first. Writing the number does not touch the text property
 * here.
 */
#include "addons/vx9t_libtemplate_addon/CItemElemStringNo.h"

#include "addons/vx9t_libtemplate_addon/CBaseListItem.h"
#include "memapi/ValueTable.h"
#include "widgets/controls/list/CListWidge.h"

namespace {

constexpr int kWidePopup = 100;
constexpr int kNarrowPopup = 40;

} // namespace

CItemElemStringNo::CItemElemStringNo(int column, CBaseListItem* row, const QString& names, bool,
                                     const QString& noDataText)
    : CItemElemSring(column, row, names, 0, noDataText)
{
}

bool CItemElemStringNo::readText(QString& out)
{
    // value() gives an empty name if there is no second part, where an index would run past the
    // list.
    const QVariant stored = read(names().value(1));
    out = stored.isValid() ? stored.toString() : noDataText;
    // Missing text still counts as read, unlike in the base class.
    return true;
}

bool CItemElemStringNo::readValue(int& out)
{
    const QVariant stored = read(names().value(0));
    if (!stored.isValid())
        return false;
    out = stored.toInt();
    return true;
}

bool CItemElemStringNo::writeValue(const int& v)
{
    return write(names().value(0), v);
}

bool CItemElemStringNo::edit(CListWidgeItem* item, CListWidge* list, QRect& cellRect, IMemAPI* memApi, const QPoint&)
{
    // If the number cannot be read no popup opens, yet the edit is reported as handled.
    if (int number = 0; readValue(number)) {
        const QSize cell(tableId == Table::TransportTargets ? kWidePopup : kNarrowPopup, item->height());
        list->doPopup(item, column, number, cellRect, tableId, memApi, 0, cell);
    }
    return true;
}
