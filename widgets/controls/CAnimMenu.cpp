/*
 * Slides a picture by timer. startAnimation() sets the direction through the status, animProc()
 * moves the position and settles the status at either end, and paintEvent() draws a still picture
 * whenever the timer rests.
 */
#include "widgets/controls/CAnimMenu.h"

#include <QPainter>

namespace {

constexpr int kTickMs = 20;
constexpr int kPixelsPerTick = 2;

} // namespace

CAnimMenu::CAnimMenu(QWidget* parent, const char* name) : QFrame(parent)
{
    setObjectName(name);
    connect(&m_timer, &QTimer::timeout, this, &CAnimMenu::animProc);
}

void CAnimMenu::setImage(QPixmap& member, const QPixmap& image)
{
    member = image;
    if (!image.isNull())
        setFixedSize(image.size());
    update();
}

void CAnimMenu::setStatus(AnimWindowStatus status)
{
    update();
    if (std::exchange(m_status, status) != status)
        emit stateChanged(status);
}

void CAnimMenu::startAnimation()
{
    m_timer.start(kTickMs);
    if (getOpen()) {
        emit showMenu(false);
        setStatus(kClosing);
    } else if (getClosed()) {
        setStatus(kOpening);
    }
}

void CAnimMenu::animProc()
{
    const bool opening = m_status == kOpening;
    m_position += opening ? kPixelsPerTick : -kPixelsPerTick;
    update();
    // With a height of 100, opening runs 2, 4 ... 100 and stops at 102; closing then starts from
    // 102 and stops at 0.
    if (m_position >= 1 && m_position <= height())
        return;
    // Stopped before the status changes, so that receivers of the signals and the next painting
    // find the panel at rest.
    m_timer.stop();
    setStatus(opening ? kOpen : kClosed);
    if (opening)
        emit showMenu(true);
}

void CAnimMenu::setOpen(bool open)
{
    m_timer.stop();
    m_position = open ? m_closeImage.height() : 0;
    setStatus(open ? kOpen : kClosed);
    emit showMenu(open);
}

void CAnimMenu::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_timer.isActive()) {
        painter.drawPixmap(0, 0, getOpen() ? m_openImage : m_closeImage);
        return;
    }
    // The lower edge of the moving picture lies at m_position: 30 rows out of 100 put its top at
    // -70.
    painter.drawPixmap(0, m_position - m_moveImage.height(), m_moveImage);
    const QRect uncovered = m_closeImage.rect().adjusted(0, m_position, 0, 0);
    if (!uncovered.isEmpty())
        painter.drawPixmap(uncovered.topLeft(), m_closeImage, uncovered);
}
