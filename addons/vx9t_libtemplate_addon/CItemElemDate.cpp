/*
 * Shows a stored date and time as text, month before day and with a 24-hour clock; a write hands
 * over a QDateTime, not the text.
 */
#include "addons/vx9t_libtemplate_addon/CItemElemDate.h"

#include <QDateTime>

namespace {

const QString kFormat = QStringLiteral("MM/dd/yyyy hh:mm:ss");

} // namespace

CItemElemDate::CItemElemDate(int column, CBaseListItem* row, const QString& propertyName)
    : CItemElemSring(column, row, propertyName)
{
}

bool CItemElemDate::readText(QString& out)
{
    const QVariant stored = read(propertyName);
    // Without a stored value `out` is left untouched; a value that is no date empties it.
    if (!stored.isValid())
        return false;
    const QDateTime time = stored.toDateTime();
    out = time.isValid() ? time.toString(kFormat) : QString();
    return time.isValid();
}

bool CItemElemDate::writeText(const QString& text)
{
    return write(propertyName, QDateTime::fromString(text, Qt::TextDate));
}
