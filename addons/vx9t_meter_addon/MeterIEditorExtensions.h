#pragma once

#include "addons/common/tabs/TTabWindow.h"

/// The meter window: the four meter pages on tabs, each loaded on its first showing.
class MeterIEditorExtensions : public NSTabCommon::TTabWindow {
    Q_OBJECT

public:
    MeterIEditorExtensions(IGenericEditorPluginInterface* addOn, IClientServices* services);
};
