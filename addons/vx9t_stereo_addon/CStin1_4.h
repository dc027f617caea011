#pragma once

#include "addons/common/strips/TInputStrip.h"

/// The strip of one stereo input, with its left and right channel side by side.
class CStin1_4 : public TInputStrip {
    Q_OBJECT

public:
    explicit CStin1_4(QWidget* parent = nullptr, const char* name = "CStin1_4");
};
