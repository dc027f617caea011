/*
 * Decides on changes of tab, keeps the bar and the page stack in step with the widget's size and
 * paints the panel beneath the tabs. A click arrives at changeTab() through the bar's selected()
 * signal; aboutToShow() lets receivers refuse, and tabChanged() follows only if none did. Resizing
 * the widget, by its anchor or otherwise, leads to resizeChildren().
 */
#include "widgets/controls/CTKTabWidget.h"

#include <QPainter>
#include <QPointer>
#include <QStackedWidget>

#include <array>

namespace {

constexpr int kBarIndent = 5;
constexpr int kChamfer = 2;

/// Moves the right and bottom edges of a child to those of its parent, less a margin.
void stretch(QWidget& child, QSize margin)
{
    // In a parent of 400 by 300 with margins of 10, a child at (20, 30) becomes 370 by 260. The
    // child must have a parent.
    child.resize((child.parentWidget()->size() - margin - QSize(child.x(), child.y())).expandedTo({0, 0}));
}

} // namespace

CTKTabWidget::CTKTabWidget(QWidget* parent, const char* name)
    : QWidget(parent), m_bar(new CTKTabBar(*this)), m_enblFontColor(palette().color(foregroundRole())),
      m_disablFontColor(palette().color(backgroundRole()))
{
    setObjectName(name);
    m_bar->setGeometry(kBarIndent, 0, width(), CTKTabBar::kHeight);
    CTKTabWidget::setTitleString(QStringLiteral("INPUT;OUTPUT;INSERT;EFFECT;DIRECT OUT"));
    connect(m_bar, &CTKTabBar::selected, this, &CTKTabWidget::changeTab);
}

void CTKTabWidget::changeTab(int index)
{
    if (index == m_current)
        return;
    // A receiver may change the tab itself, so each announcement has a verdict of its own.
    const bool outerVerdict = std::exchange(m_showAccepted, true);
    // A receiver may delete this widget. After that no member may be touched, not even to put the
    // outer verdict back.
    const QPointer alive(this);
    // If a receiver of aboutToShow(1) calls changeTab(2) and that is refused, the change to 1
    // still goes ahead unless it is cancelled itself.
    emit aboutToShow(index);
    if (!alive || !std::exchange(m_showAccepted, outerVerdict))
        return;
    // Set before tabChanged(), so that its receivers already read the new index from tabId().
    m_current = index;
    m_bar->update();
    emit tabChanged(index);
}

void CTKTabWidget::setTitleString(QString titles)
{
    m_titleString = std::move(titles);
    // Empty parts give no tab: "A;;B" makes two, and B has index 1.
    m_bar->setTitles(m_titleString.split(';', Qt::SkipEmptyParts));
}

void CTKTabWidget::setColour(QColor& member, QColor colour)
{
    member = colour;
    update();
}

void CTKTabWidget::setAnchor(bool on)
{
    m_anchor = on;
    resizeToAncher();
}

void CTKTabWidget::setAnchorMarginRight(int margin)
{
    m_anchorMargin.setWidth(margin);
    resizeToAncher();
}

void CTKTabWidget::setAnchorMarginBottom(int margin)
{
    m_anchorMargin.setHeight(margin);
    resizeToAncher();
}

void CTKTabWidget::resizeToAncher()
{
    if (parentWidget())
        stretch(*this, m_anchorMargin);
}

void CTKTabWidget::setWidgetStackAnchor(bool on)
{
    m_widgetStackAnchor = on;
    resizeChildren();
}

void CTKTabWidget::setWidgetStackMarginRight(int margin)
{
    m_stackMargin.setWidth(margin);
    resizeChildren();
}

void CTKTabWidget::setWidgetStackMarginBottom(int margin)
{
    m_stackMargin.setHeight(margin);
    resizeChildren();
}

QStackedWidget* CTKTabWidget::getChildWStack() const
{
    // Only a direct child counts, so a stack nested inside a page is left alone.
    return findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

void CTKTabWidget::resizeChildren()
{
    m_bar->resize(std::max(width() - 2 * kBarIndent, 0), CTKTabBar::kHeight);
    if (QStackedWidget* stack = getChildWStack())
        stretch(*stack, m_stackMargin);
}

void CTKTabWidget::paintEvent(QPaintEvent*)
{
    const int left = 1;
    // The panel's top edge lies in the bar's last row, where the bar, being a child, paints over
    // it.
    const int top = CTKTabBar::kHeight - 1;
    const int right = width() - 2;
    const int bottom = height() - 2;
    const std::array<QPoint, 8> panel{{{left + kChamfer, top},
                                       {right - kChamfer, top},
                                       {right, top + kChamfer},
                                       {right, bottom - kChamfer},
                                       {right - kChamfer, bottom},
                                       {left + kChamfer, bottom},
                                       {left, bottom - kChamfer},
                                       {left, top + kChamfer}}};
    QPainter painter(this);
    painter.fillRect(rect(), m_tabBGColour);
    painter.setPen(CTKTabBar::outlinePen());
    painter.setBrush(palette().color(backgroundRole()));
    painter.drawPolygon(panel.data(), panel.size());
}
