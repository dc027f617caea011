#pragma once

namespace Console {

/// One value of the parameter memory. It need not exist: ask the Catalogue.
struct Cell {
    int element = -1;
    int parameter = -1;
    int channel = -1;

    constexpr Cell withElement(int other) const { return {other, parameter, channel}; }
    constexpr Cell withParameter(int other) const { return {element, other, channel}; }
    constexpr Cell withChannel(int other) const { return {element, parameter, other}; }
    /// The same cell of the other channel of a pair.
    constexpr Cell partner() const { return withChannel(channel ^ 1); }
    bool operator==(const Cell&) const = default;
};

} // namespace Console
