/*
 * Records where a widget and its descendants lie, and rebuilds that tree from widgets that only
 * draw their part of one picture, as a bare counterpart for timing.
 */
#include "benchmarks/PlainWidgets.h"

#include <QPainter>

PlainWidget::PlainWidget(QWidget* parent, const QRect& geometry, const QPixmap& picture)
    : QWidget(parent), m_picture(picture)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(geometry);
}

void PlainWidget::paintEvent(QPaintEvent*)
{
    QPainter(this).drawPixmap(rect(), m_picture, rect());
}

WidgetTree::WidgetTree(const QWidget& root, Widgets widgets) : geometry(root.geometry()), hidden(root.isHidden())
{
    for (const QWidget* child : root.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // isVisible() is false for every child of a window that is not on show, so Shown then
        // records no children at all.
        if (widgets == All || child->isVisible())
            children.emplace_back(*child, widgets);
    }
}

QWidget* WidgetTree::build(QWidget* parent, const QPixmap& picture) const
{
    auto* widget = new PlainWidget(parent, geometry, picture);
    if (hidden)
        widget->hide();
    for (const WidgetTree& child : children)
        child.build(widget, picture);
    return widget;
}

QPixmap plainPicture(QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::darkGreen);
    return picture;
}
