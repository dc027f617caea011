/*
 * Builds the element table from its written rows on first use. Numbers are settled first; the
 * constructor then lays the cells of all elements end to end and indexes the names.
 */
#include "console/model/Catalogue.h"

#include "console/model/CatalogueRows.h"

namespace Console {
namespace {

constexpr int kFirstFreeNumber = Elements::kHeadAmpSetup + 1;

Element elementOf(const ElementRow& row, int number)
{
    Element element{row.name, number, row.channels, row.data, row.mirroring, {}};
    for (const ParameterRow& parameter : row.parameters) {
        // A run length of 0 gives one parameter with its name as written; 3 gives three, numbered
        // 1 to 3.
        if (parameter.runLength == 0)
            element.parameters.push_back({parameter.name, parameter.type});
        for (int n = 1; n <= parameter.runLength; ++n)
            element.parameters.push_back({parameter.name.arg(n), parameter.type});
    }
    return element;
}

std::vector<Element> numberedElements()
{
    ElementRows rows = channelElements() + globalElements();
    // Fixed numbers go first, or a later fixed row could overwrite an element placed in a free
    // slot. The partition is stable because the order of the other rows decides their numbers.
    std::ranges::stable_partition(rows, [](const ElementRow& row) { return row.number != kAnyNumber; });

    std::vector<Element> elements(Elements::kCount);
    for (const ElementRow& row : rows) {
        int number = row.number == kAnyNumber ? kFirstFreeNumber : row.number;
        // A slot counts as taken once its element has channels; at() throws when the numbers run
        // out.
        while (row.number == kAnyNumber && elements.at(number).channels > 0)
            ++number;
        elements[number] = elementOf(row, number);
    }
    return elements;
}

} // namespace

const Catalogue& Catalogue::instance()
{
    static const Catalogue catalogue;
    return catalogue;
}

Catalogue::Catalogue() : m_elements(numberedElements())
{
    for (Element& element : m_elements) {
        // Elements of 6 and 4 cells start at 0 and 6, and the next at 10.
        element.firstIndex = m_cellCount;
        m_cellCount += element.cellCount();
        if (element.channels > 0)
            m_elementNumbers.insert(element.name, element.number);
        for (int parameter = 0; parameter < element.parameterCount(); ++parameter)
            m_parameterNumbers.insert({element.number, element.parameters[parameter].name}, parameter);
    }
}

} // namespace Console
