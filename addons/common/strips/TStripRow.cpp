/*
 * Paints a band of a strip in layers: a pixmap, or a plain panel with a line at its right edge,
 * and then the wells on top.
 */
#include "addons/common/strips/TStripRow.h"

#include "utilities/Images.h"
#include "utilities/Theme.h"

#include <QPainter>

TStripRow::TStripRow(QWidget* parent, const char* name, QSize size) : QFrame(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(size);
}

void TStripRow::setBackground(const QPixmap& background)
{
    m_background = NS_Utilities::forFrequentDrawing(background);
    update();
}

void TStripRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_background.isNull()) {
        painter.fillRect(rect(), Theme::kPanel);
        painter.fillRect(width() - 1, 0, 1, height(), Theme::kGround);
    } else {
        painter.drawPixmap(0, 0, m_background);
    }
    // At this size a missing corner pixel reads as a rounded corner, and costs no antialiasing.
    for (const auto& [rect, colour] : m_wells) {
        // The two fills overlap as a cross. In a well of 10 by 6 pixels the first covers columns 1
        // to 8 and the second rows 1 to 4, which leaves out just the four corners.
        painter.fillRect(rect.adjusted(1, 0, -1, 0), colour);
        painter.fillRect(rect.adjusted(0, 1, 0, -1), colour);
    }
}
