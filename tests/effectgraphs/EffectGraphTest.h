/*
 * Loads an effect into one unit of the console, reaches that effect's parameters by number and
 * judges a widget by the pixels it paints. The graph tests derive their fixtures from it.
 */
#pragma once

#include "memapi/IMemAPIxtnd.h"
#include "tests/support/ConsoleTest.h"

#include <QImage>
#include <QWidget>

/// A console with one effect unit under test.
class EffectGraphTest : public ConsoleTest {
protected:
    static constexpr int kUnit = 4;

    // The request takes the code plus one, so code 45 is sent as 46.
    void loadEffect(int code) { EXPECT_EQ(memory().MAPI_extension(0)->MAPI_requestEffectType(code + 1, kUnit), S_OK); }

    // Effect parameters count from 1.
    static QByteArray nameOf(int parameter) { return "kEffect/kEffectParam" + QByteArray::number(parameter); }
    int effect(int parameter) { return get(nameOf(parameter), kUnit); }
    void setEffect(int parameter, int value) { set(nameOf(parameter), kUnit, value); }

    static QImage pictureOf(QWidget& widget) { return widget.grab().toImage(); }

    static int countPixels(QWidget& widget, const QColor& colour, const QRect& area)
    {
        // One grab serves the whole scan, so the count belongs to a single painting. The area must
        // lie inside the picture.
        const QImage picture = pictureOf(widget);
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                count += picture.pixel(x, y) == colour.rgb();
        }
        return count;
    }
};
