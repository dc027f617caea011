#pragma once

#include <QString>

#include <vector>

/// One column or row of a grid, in pixels.
struct CCellProp {
    int cellSize = 13;
    /// The thickness of the line after the cell.
    int gridSize = 1;
};

/// The columns or the rows of a grid: where each begins, and which one a pixel belongs to.
class TGridAxis {
public:
    /// One of the two sizes of a CCellProp, with the values that a size list may give it.
    struct Size {
        int CCellProp::*member;
        int min;
        int max;
    };
    static constexpr Size kCell{&CCellProp::cellSize, 2, 50};
    static constexpr Size kLine{&CCellProp::gridSize, 1, 10};

    int count() const { return int(m_cells.size()); }
    bool contains(int index) const { return index >= 0 && index < count(); }
    /// The index nearest to `index` that exists; 0 on an empty axis.
    int nearest(int index) const;

    /// The first pixel of a cell. An index past the end gives the end of the last line.
    int start(int index) const;
    /// The pixel after a cell, where its line begins.
    int end(int index) const;
    int middle(int index) const { return (start(index) + end(index)) / 2; }
    /// The line after the last cell is not shown.
    int length() const { return end(count() - 1); }
    /// A line belongs to the cell after it. Past the last cell the answer is count().
    int indexAt(int pixel) const;

    void setCount(int count);
    /// Gives every cell the default size, and the lines these two sizes in turn.
    void reset(int evenLine, int oddLine);
    /// Takes any value, and ignores an index that does not exist.
    void setSize(const Size& size, int index, int value);
    /// Applies a list such as "20,,13". An item that is missing or out of range gives the default.
    void setSizes(const Size& size, const QString& list);

private:
    void measure();

    std::vector<CCellProp> m_cells;
    /// One more than there are cells.
    std::vector<int> m_starts{0};
};
