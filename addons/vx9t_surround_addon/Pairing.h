#pragma once

#include "addons/common/TPairChoiceDialog.h"

/// "Make Pair?": copy the even channel's settings to the odd one, the odd one's to the even one, or reset both.
class Pairing : public TPairChoiceDialog {
    Q_OBJECT

public:
    explicit Pairing(QWidget* parent = nullptr, const char* name = nullptr);
};
