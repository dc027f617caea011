#pragma once

#include "platform/Export.h"
#include "widgets/models/veq/VEQAxes.h"

#include <QString>

#include <vector>

class QPainter;

namespace VEQ {

/// A tick, in pixels along the inside of the frame. A minor one has no label.
struct Tick {
    int position = 0;
    QString label;
};

/// From the top down.
VX9T_EXPORT std::vector<Tick> levelTicks(const VEQAxes& axes);
VX9T_EXPORT std::vector<Tick> frequencyTicks(const VEQAxes& axes);

/// Draws the frame, with the ticks and labels around it.
void paintScales(QPainter& painter, const VEQAxes& axes);

} // namespace VEQ
