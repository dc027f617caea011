/*
 * Draws one row of an image strip as a label and turns presses in a tab area into row changes. A
 * change of strip or mode goes through adjustParams, which refits the widget and prepares the row
 * anew. In pixmap mode the row is cut out beforehand and QLabel paints it; otherwise paintEvent
 * draws it straight from the strip.
 */
#include "widgets/controls/CPixmapSwitcher.h"

#include "utilities/Images.h"

#include <QMouseEvent>
#include <QPainter>

CPixmapSwitcher::CPixmapSwitcher(QWidget* parent, const char* name) : QLabel(parent)
{
    setObjectName(name);
}

void CPixmapSwitcher::setStrip(TImageStrip strip)
{
    m_strip = std::move(strip);
    adjustParams();
}

void CPixmapSwitcher::setUsesPalleteBitmap(bool on)
{
    m_usesPalleteBitmap = on;
    adjustParams();
}

int CPixmapSwitcher::setCurrentImage(int index)
{
    if (index < nSubImages() && index != m_current) {
        m_current = index;
        showCurrentRow();
        emit indexChanged(index);
    }
    return -1;
}

void CPixmapSwitcher::updateDimensions()
{
    if (!m_strip.isNull())
        setFixedSize(m_strip.cellSize());
}

void CPixmapSwitcher::adjustParams()
{
    updateDimensions();
    showCurrentRow();
}

void CPixmapSwitcher::showCurrentRow()
{
    if (m_usesPalleteBitmap && !m_strip.isNull() && m_current >= 0 && m_current < nSubImages()) {
        const QSize cell = m_strip.cellSize();
        setPixmap(NS_Utilities::copyOf(combinedImage(), {{0, m_current * cell.height()}, cell}));
    }
    update();
}

void CPixmapSwitcher::paintEvent(QPaintEvent* event)
{
    if (m_usesPalleteBitmap) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    m_strip.draw(painter, {}, m_current);
}

void CPixmapSwitcher::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // Strict containment keeps the divisor above zero. With left 10, width 90 and 3 rows, x = 55
    // gives 45 * 3 / 90 = row 1.
    if (m_tabbed && m_tabArea.contains(point, true))
        setCurrentImage((point.x() - m_tabArea.left()) * nSubImages() / m_tabArea.width());
    QLabel::mousePressEvent(event);
}
