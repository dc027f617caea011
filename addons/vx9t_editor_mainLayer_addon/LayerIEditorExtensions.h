#pragma once

#include "addons/common/strips/TInputLayerWindow.h"
#include "addons/vx9t_editor_mainLayer_addon/CLayerChannel.h"
#include "widgets/controls/TCacheServer.h"

/// One of the two windows of input channels.
class LayerIEditorExtensions : public TInputLayerWindow<CLayerChannel>, public TCacheServer {
    Q_OBJECT

public:
    /// `half` is 0 for the first 24 channels and 1 for the others.
    LayerIEditorExtensions(IGenericEditorPluginInterface* addOn, const QString& caption, int half);

public slots:
    void handle_pairingModeChange(int mode);

protected:
    void connectToConsole() override;

private:
    void bindForPairMode();

    const int m_half;
    int m_pairMode = 0;
};
