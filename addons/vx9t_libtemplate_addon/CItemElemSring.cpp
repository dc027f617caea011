/*
 * Shows a text property and opens an edit box for it. A disabled or unnamed cell reads as empty,
 * an entry or value that is missing gives the no-data text and false, and a text that equals the
 * no-data value gives the same text but true.
 */
#include "addons/vx9t_libtemplate_addon/CItemElemSring.h"

#include "widgets/controls/list/CListWidge.h"

CItemElemSring::CItemElemSring(int column, CBaseListItem* row, const QString& propertyName, int maxLength,
                               const QString& noDataText, const QString& noDataValue, const QString&)
    : CBaseListItemElem(column, row, propertyName), maxLength(maxLength), noDataText(noDataText),
      noDataValue(noDataValue)
{
}

bool CItemElemSring::readText(QString& out)
{
    if (!enabled || propertyName.isEmpty()) {
        out = QString();
        return true;
    }
    if (!entry()) {
        out = noDataText;
        return false;
    }
    const QVariant stored = read(propertyName);
    if (!stored.isValid()) {
        // An empty entry has no title: the console answers every number, so this is how no data shows.
        out = noDataText;
        return false;
    }
    const QString text = stored.toString();
    // QString's == treats null and empty as equal, so nullness is compared as well: with the
    // default null noDataValue, an empty text is still shown as itself.
    const bool isNoData = text.isNull() == noDataValue.isNull() && text == noDataValue;
    out = isNoData ? noDataText : text;
    return true;
}

bool CItemElemSring::edit(CListWidgeItem* item, CListWidge* list, QRect& cellRect, IMemAPI*, const QPoint&)
{
    list->doEditBox(item, column, text(0), cellRect, maxLength);
    return true;
}
