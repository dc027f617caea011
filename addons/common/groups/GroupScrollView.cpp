/*
 * Moves a finished frame from a row layout into a scroll view that stands in its place.
 */
#include "addons/common/groups/GroupScrollView.h"

#include "widgets/controls/grid/CGridView.h"

#include <QBoxLayout>
#include <QFrame>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

QScrollArea* wrapInScrollView(QBoxLayout* layout, QSize frameSize, QFrame* frame,
                              std::initializer_list<QWidget*> following)
{
    auto* view = new QScrollArea(frame->parentWidget());
    view->setLineWidth(0);
    view->setFrameShape(QFrame::NoFrame);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setWidgetResizable(false);
    view->setAutoFillBackground(false);
    view->viewport()->setAutoFillBackground(false);
    // The layout appends what is added, so the followers come out and go back in after the view;
    // `following` must list them from left to right.
    for (QWidget* widget : following)
        layout->removeWidget(widget);
    layout->removeWidget(frame);
    layout->addWidget(view, 1, Qt::AlignTop);
    for (QWidget* widget : following)
        layout->addWidget(widget, 0, Qt::AlignTop);

    frame->setFixedSize(frameSize);
    // From here the view owns the frame.
    view->setWidget(frame);
    // The row heads and the clear buttons beside the view stay level with the rows above the scroll bar.
    const int barHeight = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view->horizontalScrollBar());
    // The bar is always shown, so its height is simply added: a frame 160 high and a bar of 16
    // make a view 176 high.
    view->setFixedHeight(frameSize.height() + barHeight);
    view->setMaximumWidth(frameSize.width());
    return view;
}
