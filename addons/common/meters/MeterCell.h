#pragma once

#include "addons/common/meters/MeterColumn.h"

#include <QString>

class CLabelDisplay;
class CMeter;
class IMemAPI;
class QFrame;

/// The widgets of one meter column, kept by the page in column order rather than found among its children.
struct MeterCell {
    const MeterColumn* column = nullptr;
    QFrame* frame = nullptr;
    CMeter* level = nullptr;
    /// Null where the column has no clip lamp.
    CMeter* clip = nullptr;
    CLabelDisplay* label = nullptr;
};

/// Gives every level meter of that kind the address of `point`, and its clip lamp the fixed one. A point outside the
/// kind's table is ignored, and the meters keep their addresses; so does every meter without a memory.
void applyMeterPoint(IMemAPI* memory, std::span<const MeterCell> cells, int point, MeterPointKind kind);

/// The channel field of a meter address, which these pages write in lower case.
QString meterChannelField(int channel);
