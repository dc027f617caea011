#pragma once

#include "addons/common/strips/TInputStrip.h"

/// The strip of one input channel.
class CLayerChannel : public TInputStrip {
    Q_OBJECT

public:
    explicit CLayerChannel(QWidget* parent = nullptr, const char* name = "CLayerChannel");

public slots:
    /// A new list of sources has the graphic equalisers in it again.
    void handle_dynamicListCreated() { postInitialize(); }
};
