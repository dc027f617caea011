#pragma once

#include "console/model/Catalogue.h"

#include <span>

namespace Console {

/// A value for every cell of the catalogue, at first the default. It checks nothing and knows no lock.
class CellValues {
public:
    CellValues();

    bool contains(Cell cell) const { return m_catalogue.contains(cell); }
    int operator[](Cell cell) const { return m_values[m_catalogue.indexOf(cell)]; }
    int& operator[](Cell cell) { return m_values[m_catalogue.indexOf(cell)]; }
    /// In the order of Element::cellAt.
    std::span<const int> of(const Element& element) const
    {
        return std::span(m_values).subspan(element.firstIndex, element.cellCount());
    }

    /// The range and default of a cell as they are now: some move with a type, a limit or the sampling rate.
    ParameterType typeOf(Cell cell) const;
    /// The cells whose type depends on the value of `cell`.
    static std::vector<Cell> dependentsOf(Cell cell);

private:
    ParameterType effectSettingType(Cell cell) const;

    const Catalogue& m_catalogue = catalogue();
    std::vector<int> m_values;
};

} // namespace Console
