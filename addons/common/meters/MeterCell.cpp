/*
 * Points the meters of a page at the parameters of a chosen meter point. applyMeterPoint() walks
 * the cells, builds each address from the column's channel and the table entry for the point, and
 * binds each meter through address().
 */
#include "addons/common/meters/MeterCell.h"

#include "memapi/IMemAPI.h"
#include "widgets/graphs/CMeter.h"

namespace {

// Setting the address disconnects the meter; binding connects it to the new one.
void address(IMemAPI& memory, CMeter& meter, int channel, const char* relative)
{
    meter.setNamedAddress(meterChannelField(channel) + QLatin1StringView(relative));
    memory.MAPI_bindChannel(&meter, channel);
}

} // namespace

QString meterChannelField(int channel)
{
    // Two hexadecimal digits, padded with a zero: channel 10 gives "0a".
    return QString::asprintf("%02x", channel);
}

void applyMeterPoint(IMemAPI* memory, std::span<const MeterCell> cells, int point, MeterPointKind kind)
{
    if (!memory)
        return;
    for (const MeterCell& cell : cells) {
        const MeterColumn& column = *cell.column;
        // A column without a table has an empty span, so no point passes here.
        if (column.kind != kind || point < 0 || point >= int(column.levels.size()) || !cell.level)
            continue;
        address(*memory, *cell.level, column.channel, column.levels[point]);
        if (cell.clip && column.clip)
            address(*memory, *cell.clip, column.clipChannel, column.clip);
    }
}
