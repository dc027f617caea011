/*
 * Decides which cells an entry of each kind holds, from one table row per kind with a name pattern
 * and limits on scene data and channels. defaultCells() filters a snapshot of default values by
 * that row, and holdsCell() checks a single record against it, so both follow the same rule.
 */
#include "console/library/LibraryKinds.h"

#include "console/document/Snapshot.h"
#include "console/model/CellValues.h"

namespace Console {
namespace {

// The last number, not a count: scenes run from 0 to 200, which makes 201.
constexpr int kLastScene = 200;
constexpr int kLastEntry = 99;

// By LibraryListKind.
constexpr LibraryKind kKinds[kLibraryKinds] = {
    {kLastScene, ".*", true, false},          {kLastEntry, "^kPatchIn", false, false},
    {kLastEntry, "^kPatchOut", false, false}, {kLastEntry, "^kInput", true, true},
    {kLastEntry, "^kMix", true, true},        {kLastEntry, "^kInputEQ$", true, true},
    {kLastEntry, "^kMixEQ$", true, true},     {kLastEntry, "^kInputGate$", true, true},
    {kLastEntry, "^kInputComp$", true, true}, {kLastEntry, "^kGEQ$", true, true},
    {kLastEntry, "^kEffect$", true, true},    {kLastEntry, "^kKW612$", false, false},
};

bool holdsElement(const LibraryKind& kind, const Element& element)
{
    static const auto patterns = [] {
        std::vector<QRegularExpression> all;
        for (const LibraryKind& each : kKinds)
            all.emplace_back(each.elements);
        return all;
    }();
    // The row's place in kKinds is the index, so `kind` must refer into that table, as the result
    // of libraryKind() does; a copy would break the subtraction.
    const QRegularExpression& pattern = patterns[&kind - kKinds];
    return element.isStored() && (!kind.scene || element.data == Data::Scene) && pattern.match(element.name).hasMatch();
}

} // namespace

bool holdsElement(int kind, const Element& element)
{
    return holdsElement(libraryKind(kind), element);
}

const LibraryKind& libraryKind(int kind)
{
    // Numbers out of range go to the nearest row: -1 acts as 0, and 12 as 11.
    return kKinds[std::clamp(kind, 0, kLibraryKinds - 1)];
}

std::vector<DocumentContent::Record> defaultCells(int kind)
{
    const LibraryKind& row = libraryKind(kind);
    std::vector<DocumentContent::Record> cells;
    for (DocumentContent::Record& record : takeSnapshot(CellValues())) {
        const Element& element = catalogue().element(catalogue().findElement(record.element));
        if (!holdsElement(row, element))
            continue;
        if (row.oneChannel)
            record.values.resize(1);
        cells.push_back(std::move(record));
    }
    return cells;
}

bool holdsCell(int kind, const DocumentContent::Record& record)
{
    const LibraryKind& row = libraryKind(kind);
    const int number = catalogue().findElement(record.element);
    // Unknown names are turned down before the number is used to fetch the element.
    if (number < 0 || catalogue().findParameter(number, record.parameter) < 0)
        return false;
    const Element& element = catalogue().element(number);
    // For an element of 8 channels, a scene needs exactly 8 values and a kind with oneChannel
    // exactly 1.
    const size_t channels = row.oneChannel ? 1 : size_t(element.channels);
    return holdsElement(row, element) && record.values.size() == channels;
}

} // namespace Console
