#pragma once

#include "addons/common/strips/TStrip.h"

/// The strip of one stereo master bus, with its left and right channel side by side.
class CMastStereo : public TStrip {
    Q_OBJECT

public:
    explicit CMastStereo(QWidget* parent = nullptr, const char* name = "CMastStereo");

    /// The buses go by letter.
    void setLayerNumber(int number) override;
};
