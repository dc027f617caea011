#pragma once

#include "addons/common/forms/FormBuilders.h"

class CPixmapMeter;

/// Controls drawn wholly from a strip of their own, as the effect windows have them: a knob with any number of
/// positions beside its value label, a button of any number of rows and a meter of steps.
namespace Form {

struct KnobRow {
    QString name;
    QString address;
    /// The console's table of the value's text; 0 for none.
    int table;
    QString image;
    int positions;
};

/// The knob's strip has `row.positions` cells.
CDial* addKnob(const Builder& form, QWidget* parent, const KnobRow& row, QPoint place);

/// A value's text on a plain ground, in a face small enough for "-10.0dB" in `width`.
CLabelDisplay* addValueLabel(QWidget* parent, const QString& name, const QRect& place, const QColor& text,
                             const QColor& ground);

/// A button of `rows` cells: on, off and, where there are, pressed and disabled.
COnOffButton* addButton(const Builder& form, QWidget* parent, const QString& name, QPoint place, const QString& image,
                        int rows, const QString& address = {});

struct MeterRow {
    QString name;
    QString address;
    QString image;
    int steps;
    /// The console's table of the steps' bounds; 0 for none.
    int table;
    int categories = 1;
};

CPixmapMeter* addPixmapMeter(const Builder& form, QWidget* parent, const MeterRow& row, QPoint place);

/// A picture that is part of the window's ground.
QLabel* addPicture(const Builder& form, QWidget* parent, const QString& name, QPoint place, const QString& image);

} // namespace Form
