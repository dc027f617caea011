#pragma once

#include "addons/common/strips/TLayerWindow.h"
#include "addons/vx9t_mixer_addon/MixerChannelStrip.h"
#include "widgets/controls/TCacheServer.h"

#include <QTimer>

/// The window of the MIX buses. It labels each as variable or fixed, or with the speaker that it feeds.
class MixerIEditorExtensions : public TLayerWindow<MixerChannelStrip>, public TCacheServer {
    Q_OBJECT

public:
    MixerIEditorExtensions(IGenericEditorPluginInterface* addOn, const QString& caption);

public slots:
    /// Asks for new labels. A burst of requests is served once.
    void surrModeChanged();
    void handle_surrModeChanged();

protected:
    void connectToConsole() override;

private:
    /// A child, so that a test can wait for a relabelling that is due.
    QTimer m_relabelling{this};
};
