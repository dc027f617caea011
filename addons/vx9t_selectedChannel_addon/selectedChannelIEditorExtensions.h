#pragma once

#include "addons/common/TEditorExtensions.h"
#include "addons/vx9t_selectedChannel_addon/selectedChannel.h"

class IClientServices;
class TAddOn;

namespace NSLibraryCommon {
class libHelper;
}

/// The Selected Channel window: the form, with its saved state and the buttons that open other editors.
class selectedChannelIEditorExtensions : public selectedChannel, public TEditorExtensions {
    Q_OBJECT
    /// The overall channel index. The strips set it when they open the window.
    Q_PROPERTY(int channel READ channel WRITE setchannel)

public:
    selectedChannelIEditorExtensions(TAddOn& addOn, bool locked);

    IMemAPI* memAPI() const override { return memApi(); }
    bool isLocked() const override { return m_locked; }
    int channel() const;

    HRESULT SetMemAPI(IMemAPI* memory) override;
    HRESULT SavePrivateData(QVariant* out) override;
    HRESULT RestorePrivateData(const QVariant* in) override;

public slots:
    /// In the main view this moves the console's selection. An index that is no channel is ignored.
    void setchannel(int channel);
    void showLib(QObject* helper);
    void invokeNumberedPairingDialog();
    void invokePairingDialog();

private:
    void runPairingDialog(const QVariantMap& properties);

    const bool m_locked;
    IClientServices* m_services;
    NSLibraryCommon::libHelper* m_channelLibrary;
    NSLibraryCommon::libHelper* m_eqLibrary;
};
