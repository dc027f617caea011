#pragma once

#include "tests/support/EditorTest.h"

#include <QWidget>

/// Runs the whole program and finds things in its strip windows.
class StripTest : public EditorTest {
protected:
    StripTest() { start(); }

    /// Opens or raises the window from the menu.
    QWidget& strips(const QString& caption)
    {
        return *choose((caption.startsWith("CH") ? "Windows/INPUT CH/" : "Windows/") + caption);
    }

    QWidget& strip(const QString& caption, int number)
    {
        return part(strips(caption), QStringLiteral("ChannelStrip%1").arg(number));
    }

    template <typename Widget = QWidget>
    static Widget& part(QWidget& parent, const QString& name)
    {
        auto* widget = parent.findChild<Widget*>(name);
        if (!widget)
            throw std::runtime_error("There is no " + name.toStdString());
        return *widget;
    }

    static QString textOf(QWidget& parent, const char* name) { return part(parent, name).property("text").toString(); }
};
