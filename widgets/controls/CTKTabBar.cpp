/*
 * Draws the tabs from the titles held here and from the current index and colours, which it asks
 * of its owner at each paint; a change there shows only after a repaint. A left click merely emits
 * selected(), and the owner decides whether its current tab changes.
 */
#include "widgets/controls/CTKTabBar.h"

#include "widgets/controls/CTKTabWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include <array>

namespace {

constexpr int kTitlePixelSize = 11;
constexpr int kOutlineWidth = 2;
constexpr int kChamfer = 3;
constexpr QColor kOtherTabFill{49, 48, 49};
/// The other tabs stand lower than the current one and stop above the base line, which the current one breaks.
constexpr QMargins kCurrentTabInset{4, 2, 2, 0};
constexpr QMargins kOtherTabInset{4, 6, 2, 1};
constexpr int kAboveTitle = 2;

} // namespace

CTKTabBar::CTKTabBar(CTKTabWidget& owner) : QWidget(&owner), m_owner(owner)
{
    QFont titleFont;
    titleFont.setPixelSize(kTitlePixelSize);
    setFont(titleFont);
}

QPen CTKTabBar::outlinePen()
{
    return {Qt::black, kOutlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin};
}

void CTKTabBar::setTitles(QStringList titles)
{
    m_titles = std::move(titles);
    update();
}

void CTKTabBar::setTabWidth(int width)
{
    m_tabWidth = width;
    update();
}

void CTKTabBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_tabWidth < 1)
        return;
    // At a width of 130, x = 270 falls on index 2. A click to the right of the last title is
    // ignored.
    if (const int index = event->position().toPoint().x() / m_tabWidth; index < m_titles.size())
        emit selected(index);
}

void CTKTabBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_owner.tabBGColour());
    // Goes before the tabs, whose faces are painted over it: the current one has no bottom inset
    // and so covers the line.
    painter.fillRect(0, kHeight - kOutlineWidth, width(), kOutlineWidth, palette().color(foregroundRole()));
    for (int index = 0; index < m_titles.size(); ++index)
        drawTab(painter, index);
}

void CTKTabBar::drawTab(QPainter& painter, int index) const
{
    // While the owner's tabId() is -1 no index matches, and all tabs take the look of the others.
    const bool current = index == m_owner.tabId();
    const QRect face = tabRect(index) - (current ? kCurrentTabInset : kOtherTabInset);
    painter.fillRect(face, current ? m_owner.palette().color(m_owner.backgroundRole()) : kOtherTabFill);
    painter.setPen(current ? m_owner.enblFontColor() : m_owner.disablFontColor());
    // The lower tabs' titles start at the top of their face: two pixels lower, the face would cut off their foot.
    painter.drawText(face.adjusted(0, current ? kAboveTitle : 0, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                     m_titles[index]);

    const int left = face.left() - 1;
    const int right = face.right() + 1;
    const int top = face.top() - 1;
    // Runs one pixel outside the face and is left open at the bottom row, so that no line parts
    // the current tab from the panel.
    const std::array<QPoint, 6> outline{{{left, kHeight - 1},
                                         {left, top + kChamfer},
                                         {left + kChamfer, top},
                                         {right - kChamfer, top},
                                         {right, top + kChamfer},
                                         {right, kHeight - 1}}};
    painter.setPen(outlinePen());
    painter.drawPolyline(outline.data(), outline.size());
}
