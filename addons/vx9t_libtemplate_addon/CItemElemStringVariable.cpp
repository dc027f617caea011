/*
 * Composes the text of a link each time it is asked for, from a number and, while the row is
 * expanded, a title: number 12 with the title "Intro" gives "12 - Intro".
 */
#include "addons/vx9t_libtemplate_addon/CItemElemStringVariable.h"

#include "addons/vx9t_libtemplate_addon/CBaseListItem.h"

namespace {

// The stored number that stands for no link.
constexpr int kNoLink = -2;
const QString kSeparator = QStringLiteral(" - ");
const QString kNoData = QStringLiteral(" - [NO DATA!]");

} // namespace

CItemElemStringVariable::CItemElemStringVariable(int column, CBaseListItem* row, const QString& names, int,
                                                 const QString&)
    : CItemElemStringNo(column, row, names, false, QString())
{
}

bool CItemElemStringVariable::readProperty(QString& out, const QString& name)
{
    const QVariant stored = read(name);
    if (!stored.isValid()) {
        out = noDataText;
        return false;
    }
    out = stored.toString();
    return true;
}

QString CItemElemStringVariable::text(int)
{
    wide = row->getExpanded();
    const QStringList all = names();
    QString number;
    if (!readProperty(number, all.value(0)))
        return kSeparator;
    // With one property name the wide state reads like the narrow one.
    if (!wide || all.size() < 2)
        return number.toInt() == kNoLink ? kSeparator : number;
    // A number of -2 skips the title and ends in the no-data text, as does a title that cannot be
    // read.
    if (QString title; number.toInt() != kNoLink && readProperty(title, all[1]))
        return number + kSeparator + title;
    return kNoData;
}
