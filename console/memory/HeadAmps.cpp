/*
 * Follows the patch of an input to its port and from there to the unit and the position within it,
 * which become the channel and the parameter of the cell.
 */
#include "console/memory/HeadAmps.h"

#include "console/model/Ports.h"

namespace Console {
namespace {

constexpr int kPortsPerUnit = 8;
constexpr int kExternalUnits = 8;
constexpr int kFirstBuiltInUnit = 9;

std::optional<int> unitAt(const CellValues& values, int port)
{
    if (port < Ports::kFirstAnalogue || port >= Ports::kFirstEffect)
        return {};
    if (port < Ports::kFirstSlot)
        return kFirstBuiltInUnit + (port - Ports::kFirstAnalogue) / kPortsPerUnit;

    // An external unit says which eight slot inputs it is wired to, counted from 1.
    const int connector = (port - Ports::kFirstSlot) / kPortsPerUnit + 1;
    // Where two units name the same connector, the lower one wins.
    for (int unit = 0; unit < kExternalUnits; ++unit) {
        if (values[{Elements::kHeadAmpSetup, 0, unit}] == connector)
            return unit;
    }
    return {};
}

} // namespace

std::optional<Cell> headAmpCell(const CellValues& values, int element, int parameter, int input)
{
    const Cell patch{Elements::kInputPatch, 0, input};
    const int port = values.contains(patch) ? values[patch] : Ports::kNone;
    const std::optional unit = unitAt(values, port);
    if (!unit)
        return {};
    // Analogue port kFirstAnalogue + 10 is position 2 of unit 10. Slot ports count from
    // kFirstAnalogue too, so kFirstSlot has to lie a multiple of eight above it.
    return Cell{element, parameter + (port - Ports::kFirstAnalogue) % kPortsPerUnit, *unit};
}

} // namespace Console
