#pragma once

#include "addons/common/TPairChoiceDialog.h"

/// "Make Link?": copy the first unit of a pair to the second, the second to the first, or reset both.
class Linking : public TPairChoiceDialog {
    Q_OBJECT

public:
    explicit Linking(QWidget* parent = nullptr, const char* name = nullptr);
};
