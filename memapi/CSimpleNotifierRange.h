#pragma once

#include "memapi/CSimpleNotifier.h"

/// Watches one parameter over a run of channels. It reports the value of the first, so a receiver that must hear of
/// every change sets alwaysUpdate.
class VX9T_EXPORT CSimpleNotifierRange : public CSimpleNotifier {
    Q_OBJECT

public:
    using CSimpleNotifier::CSimpleNotifier;

    void connectMemAPI() override;

public slots:
    /// Takes effect at the next binding.
    void setChannelCount(int chCount) { m_channelCount = chCount; }

private:
    int m_channelCount = 1;
};
