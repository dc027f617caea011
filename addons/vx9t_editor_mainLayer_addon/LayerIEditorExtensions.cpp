#include "addons/vx9t_editor_mainLayer_addon/LayerIEditorExtensions.h"

#include "addons/common/Channels.h"

namespace {

/// Each of the two windows shows half of the inputs.
constexpr int kStripCount = Channels::kInputs.count / 2;
/// The two channels of a pair have the same place in the two windows.
constexpr int kVerticalPairs = 1;

} // namespace

LayerIEditorExtensions::LayerIEditorExtensions(IGenericEditorPluginInterface* addOn, const QString& caption, int half)
    : TInputLayerWindow(addOn, kStripCount, caption, half * kStripCount + 1), m_half(half)
{
}

void LayerIEditorExtensions::connectToConsole()
{
    bindForPairMode();
    follow("00kSetupPairMode/kPairMode", 0, [this](int mode) { handle_pairingModeChange(mode); });
    connectInputs();
}

void LayerIEditorExtensions::handle_pairingModeChange(int mode)
{
    if (memApi() && std::exchange(m_pairMode, mode) != mode)
        bindForPairMode();
}

void LayerIEditorExtensions::bindForPairMode()
{
    if (m_pairMode == kVerticalPairs)
        bindStripChannels(m_half, 2);
    else
        bindStripChannels(m_half * kStripCount, 1);
}
