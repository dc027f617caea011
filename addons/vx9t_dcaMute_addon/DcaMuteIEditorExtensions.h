#pragma once

#include "addons/common/tabs/TTabWindow.h"

/// The DCA/Mute group window: the DCA and the mute group windows on two tabs, each loaded inside the call that first
/// shows its page.
class DcaMuteIEditorExtensions : public NSTabCommon::TTabWindow {
    Q_OBJECT

public:
    enum Page { DcaPage, MutePage, kPageCount };

    DcaMuteIEditorExtensions(IGenericEditorPluginInterface* addOn, IClientServices* services);
};
