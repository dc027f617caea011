#include "widgets/controls/grid/CGridView.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr int kInitialCount = 16;
constexpr int kThinLine = 1;
constexpr int kThickLine = 2;
constexpr int kThinnestCursor = 2;
constexpr int kThickestCursor = 9;

} // namespace

CGridView::CGridView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setHorCount(kInitialCount);
    setVerCount(kInitialCount);
}

// Geometry

void CGridView::setHorCount(int rows)
{
    setCount(m_rows, rows);
}

void CGridView::setVerCount(int columns)
{
    setCount(m_columns, columns);
}

void CGridView::setCount(TGridAxis& axis, int count)
{
    axis.setCount(count);
    if (!m_sizesGiven) {
        m_columns.reset(kThinLine, kThickLine);
        m_rows.reset(kThickLine, kThickLine);
    }
    m_cursor = nearestCell(m_cursor);
    fitToCells();
}

void CGridView::setCellWidths(const QString& list)
{
    setSizes(m_columns, TGridAxis::kCell, m_cellWidths = list);
}

void CGridView::setCellHeights(const QString& list)
{
    setSizes(m_rows, TGridAxis::kCell, m_cellHeights = list);
}

void CGridView::setGridWidths(const QString& list)
{
    setSizes(m_columns, TGridAxis::kLine, m_gridWidths = list);
}

void CGridView::setGridHeights(const QString& list)
{
    setSizes(m_rows, TGridAxis::kLine, m_gridHeights = list);
}

void CGridView::setSizes(TGridAxis& axis, const TGridAxis::Size& size, const QString& list)
{
    m_sizesGiven = true;
    axis.setSizes(size, list);
    fitToCells();
}

void CGridView::setCellWidth(int column, int width)
{
    setSize(m_columns, TGridAxis::kCell, column, width);
}

void CGridView::setCellHeight(int row, int height)
{
    setSize(m_rows, TGridAxis::kCell, row, height);
}

void CGridView::setGridWidth(int column, int width)
{
    setSize(m_columns, TGridAxis::kLine, column, width);
}

void CGridView::setGridHeight(int row, int height)
{
    setSize(m_rows, TGridAxis::kLine, row, height);
}

void CGridView::setSize(TGridAxis& axis, const TGridAxis::Size& size, int index, int value)
{
    axis.setSize(size, index, value);
    fitToCells();
}

void CGridView::fitToCells()
{
    setFixedSize(sizeHint().isEmpty() ? QSize(0, 0) : sizeHint());
    update();
}

void CGridView::index2PixelRect(const QPoint& cell, QRect& out) const
{
    out.setCoords(m_columns.start(cell.x()), m_rows.start(cell.y()), m_columns.end(cell.x()), m_rows.end(cell.y()));
}

void CGridView::setDisabledRects(const QString& list)
{
    static const QRegularExpression kRect(R"(^\((\d{1,9}),(\d{1,9}),(\d{1,9}),(\d{1,9})\))");
    m_disabledRects = list;
    for (QString& item : list.split(';')) {
        const QRegularExpressionMatch match = kRect.match(item.remove(' '));
        const auto number = [&](int group) { return match.captured(group).toInt(); };
        if (const QRect cells(number(1), number(2), number(3), number(4)); !cells.isEmpty())
            m_disabledCells.push_back(cells);
    }
    update();
}

bool CGridView::isDisabled(QPoint cell) const
{
    return std::ranges::any_of(m_disabledCells, [cell](const QRect& cells) { return cells.contains(cell); });
}

// Painting

void CGridView::setBallImg(const QPixmap& image)
{
    m_ball = image;
    if (!image.isNull())
        m_ball.setMask(image.createHeuristicMask());
    update();
}

void CGridView::paintEvent(QPaintEvent* event)
{
    beginPaint();
    QPainter painter(this);
    // Piece by piece, because the rectangle around a moved cursor is the whole grid.
    for (const QRect& area : event->region()) {
        painter.setClipRect(area);
        paintBackground(painter, area);
        paintLines(painter, area);
        paintBalls(painter, area);
    }
}

void CGridView::paintBackground(QPainter& painter, const QRect& area) const
{
    painter.fillRect(area, kCellColour);
    for (const QRect& cells : m_disabledCells) {
        const QPoint first(m_columns.start(cells.left()), m_rows.start(cells.top()));
        const QPoint last(m_columns.start(cells.right() + 1) - 1, m_rows.start(cells.bottom() + 1) - 1);
        painter.fillRect(QRect(first, last), kDisabledColour);
    }
    if (m_hovered) {
        painter.fillRect(rowBar(), kCursorColour);
        painter.fillRect(columnBar(), kCursorColour);
    }
}

void CGridView::paintLines(QPainter& painter, const QRect& area) const
{
    // These are the lines before the cells, since a line counts as part of the cell after it.
    const QRect cells(cellAt(area.topLeft()), cellAt(area.bottomRight()));
    for (int column = cells.left(); column <= cells.right(); ++column) {
        const int x = m_columns.end(column - 1);
        painter.fillRect(x, area.top(), m_columns.start(column) - x, area.height(), kLineColour);
    }
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        const int y = m_rows.end(row - 1);
        painter.fillRect(area.left(), y, area.width(), m_rows.start(row) - y, kLineColour);
    }
}

void CGridView::paintBalls(QPainter& painter, const QRect& area)
{
    if (m_ball.isNull())
        return;
    // A ball may be larger than its cell.
    const QPoint radius(m_ball.width() / 2, m_ball.height() / 2);
    const QRect cells(cellAt(area.topLeft() - radius), nearestCell(cellAt(area.bottomRight() + radius)));
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        for (int column = cells.left(); column <= cells.right(); ++column) {
            if (!isDisabled({column, row}) && hasBall({column, row}))
                painter.drawPixmap(QPoint(m_columns.middle(column), m_rows.middle(row)) - radius, m_ball);
        }
    }
}

// Cursor

void CGridView::setCursorThickness(int thickness)
{
    if (thickness < kThinnestCursor || thickness > kThickestCursor)
        return;
    m_cursorThickness = thickness;
    update();
}

QRect CGridView::columnBar() const
{
    return {m_columns.middle(m_cursor.x()) - m_cursorThickness / 2, 0, m_cursorThickness, height()};
}

QRect CGridView::rowBar() const
{
    return {0, m_rows.middle(m_cursor.y()) - m_cursorThickness / 2, width(), m_cursorThickness};
}

bool CGridView::moveCursor(QPoint cell)
{
    const QRect oldColumnBar = columnBar();
    const QRect oldRowBar = rowBar();
    const QPoint old = std::exchange(m_cursor, nearestCell(cell));
    if (m_hovered && old.x() != m_cursor.x())
        update(QRegion(oldColumnBar) + columnBar());
    if (m_hovered && old.y() != m_cursor.y())
        update(QRegion(oldRowBar) + rowBar());
    return old != m_cursor;
}

void CGridView::stepCursor(QPoint step)
{
    moveCursor(m_cursor + step);
    emit cursorMoved(m_cursor.x(), m_cursor.y());
    emit kbCursorMoved(m_cursor.x(), m_cursor.y());
}

void CGridView::setHovered(bool hovered)
{
    m_hovered = hovered;
    update(QRegion(columnBar()) + rowBar());
}

void CGridView::enterEvent(QEnterEvent*)
{
    setHovered(true);
}

void CGridView::leaveEvent(QEvent*)
{
    setHovered(false);
    emit cursorOff();
}

void CGridView::mouseMoveEvent(QMouseEvent* event)
{
    if (moveCursor(cellAt(event->pos())))
        emit cursorMoved(m_cursor.x(), m_cursor.y());
}

void CGridView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressedCell = cellAt(event->pos());
}

void CGridView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint cell = cellAt(event->pos());
    if (std::exchange(m_pressedCell, std::nullopt) == cell && rect().contains(event->pos()))
        activate(cell);
}

void CGridView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return activate(m_cursor);
    case Qt::Key_Left:
        return stepCursor({-1, 0});
    case Qt::Key_Right:
        return stepCursor({1, 0});
    case Qt::Key_Up:
        return stepCursor({0, -1});
    case Qt::Key_Down:
        return stepCursor({0, 1});
    default:
        // Accepted all the same, or the scroll area around the grid would act on it.
        return;
    }
}
