#pragma once

#include "addons/common/strips/TStrip.h"

/// The strip of one DCA group. It has no rows, so nothing in it folds.
class CMasterDCA : public TStrip {
    Q_OBJECT

public:
    explicit CMasterDCA(QWidget* parent = nullptr, const char* name = "CMasterDCA");
};
