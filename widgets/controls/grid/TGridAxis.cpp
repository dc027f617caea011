#include "widgets/controls/grid/TGridAxis.h"

#include <QStringList>

#include <algorithm>

int TGridAxis::nearest(int index) const
{
    return std::max(0, std::min(index, count() - 1));
}

int TGridAxis::start(int index) const
{
    return m_starts[std::clamp(index, 0, count())];
}

int TGridAxis::end(int index) const
{
    return start(index) + (contains(index) ? m_cells[index].cellSize : 0);
}

int TGridAxis::indexAt(int pixel) const
{
    const int lastStarted = nearest(int(std::ranges::upper_bound(m_starts, pixel) - m_starts.begin()) - 1);
    return pixel < end(lastStarted) ? lastStarted : std::min(lastStarted + 1, count());
}

void TGridAxis::setCount(int count)
{
    m_cells.resize(std::max(count, 0));
    measure();
}

void TGridAxis::reset(int evenLine, int oddLine)
{
    for (int i = 0; i < count(); ++i)
        m_cells[i] = {.gridSize = i % 2 ? oddLine : evenLine};
    measure();
}

void TGridAxis::setSize(const Size& size, int index, int value)
{
    if (!contains(index))
        return;
    m_cells[index].*size.member = value;
    measure();
}

void TGridAxis::setSizes(const Size& size, const QString& list)
{
    const QStringList items = list.split(',');
    for (int i = 0; i < count(); ++i) {
        const int value = items.value(i).toInt();
        m_cells[i].*size.member = value >= size.min && value <= size.max ? value : CCellProp().*size.member;
    }
    measure();
}

void TGridAxis::measure()
{
    m_starts.resize(1);
    for (const CCellProp& cell : m_cells)
        m_starts.push_back(m_starts.back() + cell.cellSize + cell.gridSize);
}
