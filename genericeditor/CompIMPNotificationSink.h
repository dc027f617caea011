#pragma once

#include "genericeditor/TSubObject.h"

/// Refreshes the port proxies when the host's MIDI setup has changed, and passes all else on to the console library.
class CompIMPNotificationSink final : public TSubObject<IMPNotificationSink> {
public:
    explicit CompIMPNotificationSink(CompIMPInitialise& component) : TSubObject("CompIMPNotificationSink", component) {}

    HRESULT OnNotify(const tagMPMSG& message) override;
};
