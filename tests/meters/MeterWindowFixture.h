#pragma once

#include "tests/support/EditorTest.h"

class CLabelDisplay;
class CMeter;
class CTKTabWidget;
class QFrame;

/// The meter window in the running program, and the columns of its pages.
class MeterWindowFixture : public EditorTest {
protected:
    static constexpr const char* kPageNames[] = {"InputMeter", "OutputMeter", "InputGRMeter", "outputGRMeter"};
    static constexpr const char* kItems[] = {"Windows/Meter/INPUT METER", "Windows/Meter/OUTPUT METER",
                                             "Windows/Meter/INPUT GR", "Windows/Meter/OUTPUT GR"};

    void SetUp() override { start(); }

    /// Chooses the menu item of that tab, and returns the window once the loop is idle.
    QWidget& choosePage(int tab);
    static CTKTabWidget& tabs(QWidget& meters);
    /// The editors that fill the page; one once it is loaded.
    static QList<QWidget*> editorsOn(QWidget& meters, int tab);
    static QWidget& editorOn(QWidget& meters, int tab);

    /// The frames of the meter columns, in column order.
    static QList<QFrame*> columns(QWidget& page);
    static CMeter& level(QFrame& column);
    /// Null where the column has none.
    static CMeter* clip(QFrame& column);
    static CLabelDisplay& label(QFrame& column);
    /// The rows in which the meter shows anything but its unlit picture.
    static int litRows(CMeter& meter);
    static bool isLit(CMeter& meter) { return litRows(meter) > 0; }
};
