/*
 * Shows a picture as the ground of a frame, which setPicture replaces and repaints.
 */
#include "addons/vx9t_surround_addon/PictureFrame.h"

#include "utilities/Images.h"

#include <QPaintEvent>
#include <QPainter>

PictureFrame::PictureFrame(QWidget* parent, const QString& name, const QRect& place) : QFrame(parent)
{
    setObjectName(name);
    setGeometry(place);
    setFrameStyle(QFrame::NoFrame);
    // Qt no longer clears the ground before a paint, so paintEvent has to cover it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureFrame::setPicture(const QString& image)
{
    const QPixmap picture = NS_Utilities::loadPixmap(image);
    if (picture.isNull())
        return;
    m_picture = picture;
    NS_Utilities::checkImageSize(*this, image);
    update();
}

void PictureFrame::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Limited to the region that needs repainting.
    NS_Utilities::drawBackground(painter, m_picture, event->region());
}
