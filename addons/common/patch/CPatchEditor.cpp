/*
 * Builds one patch matrix from header pictures and a scrolled grid, and keeps the headers level
 * with that grid. The constructor does the building: a header's picture goes into a clipping frame
 * and is kept in a member, then the grid is made and handed to the scroll area. After that the
 * scroll bars drive scroll, which moves the pictures against the scrolling. A header left out
 * stays a null pointer, which the later methods test for.
 */
#include "addons/common/patch/CPatchEditor.h"

#include "addons/common/patch/PatchRowHeader.h"
#include "utilities/Images.h"
#include "widgets/controls/grid/CGrid.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {

/// A frame that shows `image` and has its size.
void showImage(QWidget& frame, const QString& image)
{
    const QPixmap picture = NS_Utilities::loadPixmap(image);
    QPalette palette = frame.palette();
    palette.setBrush(QPalette::Window, picture);
    frame.setPalette(palette);
    frame.setAutoFillBackground(true);
    frame.setFixedSize(picture.size());
}

} // namespace

CPatchEditor::CPatchEditor(QWidget* parent, const char* gridName, const QString& namedAddress, int rows, int columns,
                           const Images& images, TPatchRowHeader* rowHeader, const QString& rowLines)
    : QObject(parent), m_rowHeaderLayout(rowHeader)
{
    // Without a parent nothing is built: the grid, the scroll view and the container stay null,
    // and fullSize returns an invalid size.
    if (!parent)
        return;
    m_container = new QFrame(parent);
    m_container->setObjectName("patchMatrix");
    auto* layout = new QGridLayout(m_container);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    // Layout column 0 belongs to the row header. Without one, the grid and the column header move
    // there.
    const int gridColumn = images.rowHeader.isEmpty() ? 0 : 1;

    if (!images.corner.isEmpty()) {
        auto* corner = new QFrame(m_container);
        showImage(*corner, images.corner);
        layout->addWidget(corner, 0, 0, Qt::AlignBottom);
    }
    if (!images.columnHeader.isEmpty())
        layout->addWidget(clipped(m_container, images.columnHeader, Qt::Horizontal, m_columnHeader), 0, gridColumn);

    if (!images.rowHeader.isEmpty()) {
        // The row header ends where the grid's horizontal scroll bar begins.
        auto* side = new QWidget(m_container);
        auto* column = new QVBoxLayout(side);
        column->setContentsMargins({});
        column->setSpacing(0);
        column->addWidget(clipped(side, images.rowHeader, Qt::Vertical, m_rowHeader));
        // Keeps the row header as short as the visible part of the grid, so that both reach their
        // last row at the same scroll position.
        column->addSpacing(side->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        layout->addWidget(side, 1, 0);
    }

    m_scrollView = new QScrollArea(m_container);
    m_scrollView->setFrameShape(QFrame::NoFrame);
    // The bars are shown even when there is nothing to scroll, because the space below the row
    // header and the sum in fullSize both count on their extent.
    m_scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(m_scrollView, 1, gridColumn);
    createGrid(gridName, namedAddress, rows, columns, images.ball, rowLines);
    m_scrollView->setWidget(m_grid);

    // A signal carries the value of its own bar alone, so both are read again. With the editor as
    // context, the connections end when it is destroyed.
    const auto follow = [this] {
        scroll(m_scrollView->horizontalScrollBar()->value(), m_scrollView->verticalScrollBar()->value());
    };
    connect(m_scrollView->horizontalScrollBar(), &QScrollBar::valueChanged, this, follow);
    connect(m_scrollView->verticalScrollBar(), &QScrollBar::valueChanged, this, follow);
}

// Sets `picture`, a header member of the editor, to the widget that scroll moves, and returns the
// frame around it for the layout. For a row header with a layout object the picture is the group
// that the object creates, so the row cells travel with it.
QWidget* CPatchEditor::clipped(QWidget* parent, const QString& image, Qt::Orientation follows, QWidget*& picture)
{
    // The picture is no part of any layout, so its length never widens the window.
    auto* clip = new QFrame(parent);
    if (follows == Qt::Vertical && m_rowHeaderLayout)
        picture = m_rowHeaderLayout->createGroup(clip);
    else
        picture = new QFrame(clip);
    picture->setObjectName(follows == Qt::Horizontal ? "columnHeader" : "rowHeader");
    showImage(*picture, image);
    if (follows == Qt::Horizontal) {
        // The size is fixed across the scrolling direction alone. Along it the frame may shrink to
        // nothing, so the layout can fit it to the grid's view and the picture is cut off at its
        // edge.
        clip->setFixedHeight(picture->height());
        clip->setMinimumWidth(0);
    } else {
        clip->setFixedWidth(picture->width());
        clip->setMinimumHeight(0);
    }
    picture->move(0, 0);
    return clip;
}

void CPatchEditor::createGrid(const char* gridName, const QString& namedAddress, int rows, int columns,
                              const QString& ball, const QString& rowLines)
{
    m_grid = new CGrid(m_scrollView->viewport());
    m_grid->setObjectName(gridName);
    m_grid->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The horizontal count takes the rows and the vertical count the columns, not the other way
    // round.
    m_grid->setHorCount(rows);
    m_grid->setVerCount(columns);
    m_grid->setOrientation(CGrid::ChannelsDown);
    m_grid->setValueAsBitMask(false);
    setGridLinePattern(m_grid, rowLines, rows, false);
    if (!ball.isEmpty())
        m_grid->setBallImg(NS_Utilities::loadPixmap(ball));
    m_grid->setNamedAddress(namedAddress);
    m_grid->setFocusPolicy(Qt::ClickFocus);
}

QSize CPatchEditor::fullSize() const
{
    if (!m_container)
        return {};
    const int bar = m_container->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // A header left out adds 0. With a row header 130 wide, a column header 100 high, a grid of
    // 400 x 300 and bars of 16, the result is 546 x 416.
    const QSize headers(m_rowHeader ? m_rowHeader->width() : 0, m_columnHeader ? m_columnHeader->height() : 0);
    return headers + m_grid->size() + QSize(bar, bar);
}

void CPatchEditor::scroll(int x, int y)
{
    // A grid scrolled 30 to the right puts the column header at x -30. The other coordinate is
    // left as it is.
    if (m_columnHeader)
        m_columnHeader->move(-x, m_columnHeader->y());
    if (m_rowHeader)
        m_rowHeader->move(m_rowHeader->x(), -y);
}

void CPatchEditor::setRowHeaderMemAPI(IMemAPI* memApi, bool inputSide)
{
    // A memory for the other side is ignored, so input names are not bound to output rows.
    const auto side = inputSide ? TPatchRowHeader::InputSide : TPatchRowHeader::OutputSide;
    if (memApi && m_rowHeaderLayout && m_rowHeaderLayout->side() == side)
        m_rowHeaderLayout->bindRowNames(memApi);
}

void setGridLinePattern(CGrid* grid, const QString& pattern, int count, bool vertical)
{
    // An empty pattern leaves the grid's lines alone, and must not reach the modulo below, which
    // would divide by zero.
    if (!grid || pattern.isEmpty())
        return;
    QStringList widths;
    // One character is one width, so a line is at most 9 wide. "24" for 5 cells gives "2,4,2,4,2".
    for (int index = 0; index < count; ++index)
        widths.append(pattern[index % pattern.size()]);
    if (vertical)
        grid->setGridWidths(widths.join(','));
    else
        grid->setGridHeights(widths.join(','));
}
