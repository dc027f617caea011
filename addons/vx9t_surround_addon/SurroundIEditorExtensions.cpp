/*
 * Ties the Surround window to the console memory and passes a click on the pair button to the
 * add-on's pairing dialog. SetMemAPI has to succeed before a click can do more than restore the
 * button, since the selected channel is read through m_channelProxy.
 */
#include "addons/vx9t_surround_addon/SurroundIEditorExtensions.h"

#include "addons/common/AddOnIds.h"
#include "addons/common/HandOver.h"
#include "addons/vx9t_surround_addon/SurroundAddOn.h"
#include "addons/vx9t_surround_addon/SurroundEntries.h"
#include "memapi/CValueRangeProxy.h"

namespace {
/// The input channels, which pair; ST IN and FX RTN come after them.
constexpr int kPairableInputs = 48;
} // namespace

SurroundIEditorExtensions::SurroundIEditorExtensions(IGenericEditorPluginInterface* addOn, QWidget* parent,
                                                     const char* name, Qt::WindowFlags flags)
    : Surround(parent, name, flags), TEditorExtensions(addOn)
{
    connect(pair_button, &QAbstractButton::clicked, this, &SurroundIEditorExtensions::invokePairingDialog);
}

HRESULT SurroundIEditorExtensions::SetMemAPI(IMemAPI* memory)
{
    // Binding and first layout happen only when the memory is taken; otherwise the window stays as
    // it is and the host still gets S_OK.
    if (takeMemAPI(memory)) {
        memory->MAPI_bindChannel(this, 0);
        postInitialize(0);
    }
    return S_OK;
}

void SurroundIEditorExtensions::invokePairingDialog()
{
    // The button shows the console's flag, which a click does not change.
    pair_button->setOn(!pair_button->isOn());
    if (!m_channelProxy)
        return;
    const int channel = m_channelProxy->getValue();
    IGenericEditorPluginInterface* addOn = nullptr;
    GetAddOn(&addOn);
    auto* surround = dynamic_cast<SurroundAddOn*>(addOn);
    // Channels are counted from 0, so 47 is the last that can pair. From 48 on, or without the
    // add-on's services, the dialog is skipped but the notifier below still fires.
    if (channel < kPairableInputs && surround && surround->services()) {
        // When the hand-over returns false, the notifier is not triggered.
        if (!HandOver::execute(*surround->services(), AddOnIds::kSurroundAddOn, kPairingDialog, {{"channel", channel}},
                               this))
            return;
    }
    if (m_pairNotifier)
        m_pairNotifier->triggerValueChanged();
}
