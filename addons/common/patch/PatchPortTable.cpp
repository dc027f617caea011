/*
 * Lays out kinds of output port as grid columns and finds the port behind a column again. The
 * constructor fills parallel lists of names, counts and ranges, and entries that point into the
 * names. resolve completes the entries through the memory and has to come before appendTo, which
 * passes on what they hold.
 */
#include "addons/common/patch/PatchPortTable.h"

#include "widgets/controls/grid/CGrid.h"

int appendPortAddresses(CGrid* grid, const AddressTableEntry* entries, const PortCounts* counts, int entryCount)
{
    if (!grid || !entries || !counts)
        return 0;
    int appended = 0;
    for (int index = 0; index < entryCount; ++index) {
        const AddressTableEntry& entry = entries[index];
        const PortCounts& count = counts[index];
        for (int unit = 0; unit < count.outer; ++unit) {
            // An entry with parameter 10, 2 units and 3 points gives parameters 10, 11, 12 on
            // channel 0, then the same on channel 1, and adds 6 to the result.
            for (int point = 0; point < count.inner; ++point, ++appended)
                grid->appendAddress(entry.element, short(entry.parameter + point), short(unit), count.valueOffset,
                                    count.altValue);
        }
    }
    return appended;
}

PatchPortTable::PatchPortTable(const char* prefix, std::initializer_list<Column> columns)
{
    int first = 0;
    for (const Column& column : columns) {
        const NSPatchCommon::PortKind& kind = column.kind;
        // The address of a unit's first point.
        const QString cell = QString(kind.cellName).replace("%1", "1");
        m_names.push_back(prefix + cell.toStdString());
        m_counts.push_back(
            {uint16_t(kind.unitCount), uint16_t(kind.portsPerUnit), column.valueOffset, column.altValue});
        m_ranges.push_back({kind, first});
        first += kind.portCount();
    }
    // The names are all in place now, so their storage stays.
    for (const std::string& name : m_names)
        m_entries.push_back({name.c_str()});
    // The closing entry has no counts, so appendTo takes its length from m_counts.
    m_entries.push_back({});
}

void PatchPortTable::resolve(IMemAPI& memory)
{
    // The first entry speaks for the whole table: while it is -1, the next call tries again.
    if (m_entries.front().element == -1)
        memory.MAPI_resolveAddressTable(m_entries.data());
}

int PatchPortTable::appendTo(CGrid* grid) const
{
    return appendPortAddresses(grid, m_entries.data(), m_counts.data(), int(m_counts.size()));
}

int PatchPortTable::columnCount() const
{
    return m_ranges.empty() ? 0 : m_ranges.back().firstValue + m_ranges.back().kind.portCount();
}

const NSPatchCommon::PortKind* PatchPortTable::kindOf(int column, int* port) const
{
    for (const auto& [kind, first] : m_ranges) {
        // With kinds of 8 and 4 ports, column 9 is port 1 of the second kind. Without a match
        // `port` is left unset.
        if (column >= first && column < first + kind.portCount()) {
            *port = column - first;
            return &kind;
        }
    }
    return nullptr;
}
