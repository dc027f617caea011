/*
 * Turns the stored cells into named records and back. Both directions walk the catalogue and
 * handle only elements that are stored; restoring first sorts the records' values by cell index,
 * so that neither the order of the records nor gaps in them matter.
 */
#include "console/document/Snapshot.h"

#include "console/memory/Transaction.h"

namespace Console {
namespace {

/// Indexed like the catalogue's cells.
std::vector<std::optional<int>> valuesByIndex(const std::vector<DocumentContent::Record>& records)
{
    const Catalogue& cells = catalogue();
    std::vector<std::optional<int>> values(cells.cellCount());
    for (const DocumentContent::Record& record : records) {
        const int element = cells.findElement(record.element);
        Cell cell{element, cells.findParameter(element, record.parameter), 0};
        // Values beyond the element's last channel are dropped, and a short record leaves its
        // other cells without a value. When two records name the same cell, the later one wins.
        for (; size_t(cell.channel) < record.values.size() && cells.contains(cell); ++cell.channel)
            values[cells.indexOf(cell)] = record.values[cell.channel];
    }
    return values;
}

} // namespace

std::vector<DocumentContent::Record> takeSnapshot(const CellValues& values)
{
    std::vector<DocumentContent::Record> records;
    for (const Element& element : catalogue().elements()) {
        for (int parameter = 0; element.isStored() && parameter < element.parameterCount(); ++parameter) {
            // An element's values lie parameter after parameter: with 48 channels, parameter 2
            // covers positions 96 to 143.
            const std::span channels = values.of(element).subspan(parameter * element.channels, element.channels);
            records.push_back({element.name, element.parameters[parameter].name, {channels.begin(), channels.end()}});
        }
    }
    return records;
}

void restoreSnapshot(Transaction& change, const std::vector<DocumentContent::Record>& records)
{
    // In the catalogue's order, whatever the document's: it has types and limits before the cells that depend on them.
    const std::vector values = valuesByIndex(records);
    for (const Element& element : catalogue().elements()) {
        for (int position = 0; element.isStored() && position < element.cellCount(); ++position) {
            if (const std::optional value = values[element.firstIndex + position])
                change.set(element.cellAt(position), *value);
            else
                change.reset(element.cellAt(position));
        }
    }
}

} // namespace Console
