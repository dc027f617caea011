#pragma once

#include "addons/common/strips/TInputStrip.h"

/// The strip of one effect return, with its left and right channel side by side.
class CFxRtn1_4 : public TInputStrip {
    Q_OBJECT

public:
    explicit CFxRtn1_4(QWidget* parent = nullptr, const char* name = "CFxRtn1_4");
};
