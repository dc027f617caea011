#pragma once

#include <QColor>

class QPainter;
class QWidget;

// What the controls that draw their own text have in common.

inline constexpr QColor kDisabledTextColour{128, 128, 128};
/// What a disabled popup, or a display of a control that the channel cannot use, shows in place of a value.
inline constexpr char kNoValueText[] = "---";

/// Draws a dotted line round the widget's edge, if it has the keyboard focus.
void drawFocusRect(QPainter& painter, const QWidget& widget);
