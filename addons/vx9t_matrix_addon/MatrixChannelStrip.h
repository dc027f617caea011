#pragma once

#include "addons/common/strips/TStrip.h"

/// The strip of one MATRIX bus, which begins with the sends that feed it.
class MatrixChannelStrip : public TStrip {
    Q_OBJECT

public:
    explicit MatrixChannelStrip(QWidget* parent = nullptr, const char* name = "MatrixChannelStrip");
};
