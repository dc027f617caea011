/*
 * Supplies the window, the control factory and the pixel probes on which the control tests build:
 * a test adds controls, opens the window on a channel and reads from a painted colour which cell
 * of a strip is on show.
 */
#pragma once

#include "tests/support/ConsoleTest.h"
#include "widgets/controls/TCacheServer.h"

#include <QPainter>
#include <QWidget>

/// A strip whose cells tell their place by their colour: red is the row, green the column.
inline QPixmap numberedStrip(QSize cell, int rows, int columns = 1)
{
    QPixmap strip(cell.width() * columns, cell.height() * rows);
    QPainter painter(&strip);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            painter.fillRect(QRect({column * cell.width(), row * cell.height()}, cell), QColor(row, column, 255));
    }
    return strip;
}

inline QColor colourAt(QWidget& widget, QPoint point = {1, 1})
{
    return widget.grab().toImage().pixelColor(point);
}

/// The row of a numberedStrip() that is painted there, or -1.
inline int shownRow(QWidget& widget, QPoint point = {1, 1})
{
    const QColor colour = colourAt(widget, point);
    // Blue 255 marks a strip pixel: row 2, column 1 is painted as (2, 1, 255) and gives 2.
    return colour.blue() == 255 ? colour.red() : -1;
}

inline bool isGrey(const QColor& colour)
{
    return colour.red() == colour.green() && colour.green() == colour.blue();
}

struct CachingWindow : QWidget, TCacheServer {};

class ControlTest : public ConsoleTest {
protected:
    ControlTest() { window.resize(400, 400); }

    template <typename Control>
    Control& add(const QString& namedAddress, const char* name = nullptr)
    {
        auto* control = new Control(&window, name);
        control->setNamedAddress(namedAddress);
        return *control;
    }

    void open(int channel = 0)
    {
        bind(window, channel);
        window.show();
    }

    // As a member of the base class it exists before the members of a derived fixture that call
    // add(), and it is the parent that owns the added controls.
    CachingWindow window;
};
