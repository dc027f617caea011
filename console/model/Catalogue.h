#pragma once

#include "console/model/ParameterType.h"

#include <QHash>
#include <QString>

#include <vector>

namespace Console {

/// Scene and setup data are saved and synchronised; transient data are neither.
enum class Data { Scene, Setup, Transient };

struct Parameter {
    QString name;
    ParameterType type;
};

/// Which channels of an element follow their partner while they are paired.
struct Mirroring {
    int pairFlags = -1; ///< the element that says which channels are paired
    int channels = 0;   ///< counted from channel 0
};

/// A block of cells: every parameter once for each channel. A number without element has none of either.
struct Element {
    QString name;
    int number = 0;
    int channels = 0;
    Data data = Data::Transient;
    Mirroring mirroring;
    std::vector<Parameter> parameters;
    int firstIndex = 0;

    int parameterCount() const { return int(parameters.size()); }
    int cellCount() const { return parameterCount() * channels; }
    bool isStored() const { return data != Data::Transient; }

    // The cells are in the order of their parameters, so a type or limit comes before the cells that depend on it.
    Cell cellAt(int position) const { return {number, position / channels, position % channels}; }
    int positionOf(Cell cell) const { return cell.parameter * channels + cell.channel; }
};

/// Every element of the console. It never changes, so any thread may read it.
class Catalogue {
public:
    static const Catalogue& instance();

    /// Indexed by element number.
    const std::vector<Element>& elements() const { return m_elements; }
    /// An element without cells for a number that has none.
    const Element& element(int number) const { return m_elements[unsigned(number) < Elements::kCount ? number : 0]; }
    int cellCount() const { return m_cellCount; }

    bool contains(Cell cell) const
    {
        const Element& block = element(cell.element);
        return unsigned(cell.parameter) < block.parameters.size() && unsigned(cell.channel) < unsigned(block.channels);
    }
    /// The place of an existing cell among all cells.
    int indexOf(Cell cell) const
    {
        const Element& block = m_elements[cell.element];
        return block.firstIndex + block.positionOf(cell);
    }
    const Parameter& parameterOf(Cell cell) const { return m_elements[cell.element].parameters[cell.parameter]; }

    // Both give -1 for an unknown name.
    int findElement(QStringView name) const { return m_elementNumbers.value(name, -1); }
    int findParameter(int element, QStringView name) const { return m_parameterNumbers.value({element, name}, -1); }

private:
    Catalogue();
    Q_DISABLE_COPY_MOVE(Catalogue)

    std::vector<Element> m_elements;
    int m_cellCount = 0;
    // The keys look into the names of m_elements.
    QHash<QStringView, int> m_elementNumbers;
    QHash<std::pair<int, QStringView>, int> m_parameterNumbers;
};

inline const Catalogue& catalogue()
{
    return Catalogue::instance();
}

} // namespace Console
