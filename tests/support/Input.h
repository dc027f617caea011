#pragma once

#include <QPoint>

#include <vector>

class QWidget;

// Gestures that QTest lacks. Points are in the widget's coordinates.

/// Moves the pointer with these buttons held.
void moveMouse(QWidget& widget, QPoint to, Qt::MouseButtons buttons = Qt::LeftButton, Qt::KeyboardModifiers keys = {});
/// Presses the left button at the first point, moves through the others and releases it at the last.
void drag(QWidget& widget, const std::vector<QPoint>& path, Qt::KeyboardModifiers keys = {});
/// Turns the wheel over the widget's centre; positive notches turn away from the user.
void turnWheel(QWidget& widget, int notches);
