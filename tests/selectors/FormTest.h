#pragma once

#include "tests/support/ConsoleTest.h"
#include "utilities/Images.h"
#include "widgets/controls/TImageStrip.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

/// A window on the console, to put controls into.
class FormTest : public ConsoleTest {
protected:
    FormTest() { form.resize(400, 300); }

    /// A control of 80 x 16 pixels, below the one added last.
    template <typename Control>
    Control& add(const QString& address = {})
    {
        auto* control = new Control(&form);
        control->setGeometry(10, m_nextTop += 20, 80, 16);
        if constexpr (requires { control->setNamedAddress(address); })
            control->setNamedAddress(address);
        return *control;
    }

    /// Binds the window, shows it and makes it the active one.
    void open(int channel = 0)
    {
        bind(form, channel);
        form.show();
        form.activateWindow();
        ASSERT_TRUE(waitUntil([this] { return form.isActiveWindow(); }));
    }

    /// Clicks by way of the window, so that Qt routes the press and the release as it does the user's.
    static void clickOn(QWidget& widget, Qt::MouseButton button = Qt::LeftButton)
    {
        QWidget* window = widget.window();
        QTest::mouseClick(window->windowHandle(), button, {}, widget.mapTo(window, widget.rect().center()));
    }

    /// The row of a strip that the widget shows, or -1.
    static int rowShown(QWidget& widget, const QString& image, int rows)
    {
        const auto inside = [](const QPixmap& picture) {
            return picture.toImage().copy(picture.rect() - QMargins(3, 3, 3, 3)).convertToFormat(QImage::Format_RGB32);
        };
        const TImageStrip strip(NS_Utilities::loadPixmap(image), rows);
        for (int row = 0; row < rows; ++row) {
            if (inside(widget.grab()) == inside(strip.cell(row)))
                return row;
        }
        return -1;
    }

    QWidget form;

private:
    int m_nextTop = -10;
};
