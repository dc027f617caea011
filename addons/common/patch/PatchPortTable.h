#pragma once

#include "addons/common/OutputPorts.h"
#include "memapi/IMemAPI.h"

#include <initializer_list>
#include <string>
#include <vector>

class CGrid;

/// How many connection points an entry of a port table stands for, and the values that its first row gives them.
struct PortCounts {
    uint16_t outer; ///< units: the channels of the address
    uint16_t inner; ///< the points of a unit: its parameters from the address on
    int16_t valueOffset;
    int16_t altValue; ///< for the rows from the grid's threshold on; 0 for none
};

/// Gives the grid a column address for each connection point of the entries, unit by unit. The number appended.
int appendPortAddresses(CGrid* grid, const AddressTableEntry* entries, const PortCounts* counts, int entryCount);

/// The columns of a matrix in port mode: kinds of output port in column order, each of whose points is an address
/// that holds the channel that feeds it. The addresses are resolved once a process, when a first memory can.
class PatchPortTable {
public:
    /// The channels of one side of the console feed the ports.
    struct Column {
        const NSPatchCommon::PortKind& kind;
        int16_t valueOffset;
        int16_t altValue = 0;
    };

    /// `prefix` is "kPatchIn" or "kPatchOut".
    PatchPortTable(const char* prefix, std::initializer_list<Column> columns);

    /// Resolves the table while it is not resolved.
    void resolve(IMemAPI& memory);
    int appendTo(CGrid* grid) const;

    int columnCount() const;
    /// The kinds of port with the column of each one's first point.
    std::span<const NSPatchCommon::PortRange> ranges() const { return m_ranges; }
    /// The kind of port that a column is, and the port among that kind.
    const NSPatchCommon::PortKind* kindOf(int column, int* port) const;

private:
    std::vector<std::string> m_names;
    std::vector<AddressTableEntry> m_entries;
    std::vector<PortCounts> m_counts;
    std::vector<NSPatchCommon::PortRange> m_ranges;
};
