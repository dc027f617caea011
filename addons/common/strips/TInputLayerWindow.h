#pragma once

#include "addons/common/Channels.h"
#include "addons/common/SurroundBuses.h"
#include "addons/common/strips/TInputStrip.h"
#include "addons/common/strips/TLayerWindow.h"
#include "memapi/CSimpleNotifier.h"

/// A window of input strips: it has their patch changes confirmed, and fixes their sends to the surround buses.
template <std::derived_from<TInputStrip> Strip>
class TInputLayerWindow : public TLayerWindow<Strip> {
protected:
    using TLayerWindow<Strip>::TLayerWindow;

    /// Call it once the strips are bound.
    void connectInputs()
    {
        for (Strip* strip : this->strips())
            strip->confirmPatchChanges(this->memApi(), this);
        m_surroundMode = this->follow(kSurroundModeAddress, 0, [this](int mode) { handle_surrModeChange(mode); });
        m_busGroup = this->follow(kSurroundBusGroupAddress, 0, [this](int group) { handle_surrBusAllocChange(group); });
    }

private:
    // Reading a notifier swallows its pending report, so each of these applies both values.
    void handle_surrModeChange(int mode) { setSurroundFixedSends(mode, m_busGroup->getValue()); }
    void handle_surrBusAllocChange(int group) { setSurroundFixedSends(m_surroundMode->getValue(), group); }

    void setSurroundFixedSends(int mode, int busGroup)
    {
        for (Strip* strip : this->strips())
            strip->fixSends(surroundBuses(mode, busGroup));
    }

    CSimpleNotifier* m_surroundMode = nullptr;
    CSimpleNotifier* m_busGroup = nullptr;
};

/// The window of the four stereo inputs, or of the four effect returns.
template <typename Strip, const Channels::Kind& kKind>
class TStereoInputWindow : public TInputLayerWindow<Strip> {
public:
    TStereoInputWindow(IGenericEditorPluginInterface* addOn, const QString& caption)
        : TInputLayerWindow<Strip>(addOn, kKind.strips(), caption)
    {
    }

protected:
    void connectToConsole() override
    {
        this->bindStripChannels(0, kKind.sides());
        this->connectInputs();
        for (Strip* strip : this->strips())
            strip->postInitialize();
    }
};
