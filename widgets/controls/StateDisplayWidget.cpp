#include "widgets/controls/StateDisplayWidget.h"

#include "utilities/Threads.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

StateDisplayWidget::StateDisplayWidget(QWidget* parent, const char* name)
    : QFrame(parent),
      TBoundControl(this, {.updatesAtConnect = true, .followsEditState = false, .lastOperation = kValueChanged})
{
    setObjectName(name);
    setNumDefaultKind(0);
    setUndoEnable(false);
    setFocusPolicy(Qt::ClickFocus);
}

void StateDisplayWidget::process(const uint8_t* data, int operation, uint32_t extra)
{
    if (operation == kValueChanged)
        TBoundControl::process(data, operation, extra);
}

void StateDisplayWidget::setValue(int value)
{
    if (NS_Utilities::mainThreadRunning() && pixmapId(std::exchange(m_value, value)) != pixmapId(value))
        update();
}

void StateDisplayWidget::setValueFromData(int value)
{
    setInformation(value);
}

void StateDisplayWidget::setBooleanLogic(bool on)
{
    m_booleanLogic = on;
    update();
}

void StateDisplayWidget::setCmpValue(int value)
{
    m_cmpValue = value;
    update();
}

void StateDisplayWidget::setStrip(TImageStrip strip)
{
    m_strip = std::move(strip);
    if (!m_strip.isNull())
        setFixedSize(m_strip.cellSize());
    update();
}

int StateDisplayWidget::pixmapId(int value) const
{
    const int row = m_booleanLogic ? int(value == m_cmpValue) : value;
    return std::clamp(row, 0, std::max(nSubImages() - 1, 0));
}

void StateDisplayWidget::repaintScreenPrimitive(QPainter& painter)
{
    m_strip.draw(painter, {}, pixmapId(m_value));
}

void StateDisplayWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    repaintScreenPrimitive(painter);
}

void StateDisplayWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
}

void StateDisplayWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && std::exchange(m_pressed, false))
        emit clicked(channel + rangeStart);
}
