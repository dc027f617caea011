#pragma once

#include "addons/common/ScrollCellIntoView.h"

#include <QPoint>

#include <initializer_list>

class CGridView;
class QBoxLayout;
class QFrame;
class QScrollArea;
class QWidget;

/// Puts `frame` into a new scroll view that takes its place in `layout`, before the widgets that follow it there.
/// The frame keeps the size given; the view scrolls sideways only, and is as high as the frame and its scroll bar.
QScrollArea* wrapInScrollView(QBoxLayout* layout, QSize frameSize, QFrame* frame,
                              std::initializer_list<QWidget*> following);
