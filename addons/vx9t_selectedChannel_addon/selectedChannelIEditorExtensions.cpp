/*
 * Joins the form to its host: it receives the console's memory, saves and restores the channel of
 * a locked view, and opens library pages and the pairing dialog. Until SetMemAPI() has taken a
 * memory there is no channel proxy, so channel() answers 0 and setchannel() does nothing. Library
 * kinds and dialog properties are chosen from the shown channel at the moment of use.
 */
#include "addons/vx9t_selectedChannel_addon/selectedChannelIEditorExtensions.h"

#include "addons/common/AddOnIds.h"
#include "addons/common/HandOver.h"
#include "addons/common/TAddOn.h"
#include "addons/common/libHelper.h"
#include "addons/vx9t_selectedChannel_addon/ChannelAddresses.h"
#include "interfaces/IClientServices.h"
#include "memapi/CValueRangeProxy.h"

using namespace NSLibraryCommon;

namespace {

constexpr int kPairingDialog = 2;

/// A pair button shows the console's flag, which a click does not change.
void takeBackClick(COnOffButton* button)
{
    button->setOn(!button->isOn());
}

} // namespace

// The form is the first base class, so its constructor has run the builders before the helpers
// here take the library buttons.
selectedChannelIEditorExtensions::selectedChannelIEditorExtensions(TAddOn& addOn, bool locked)
    : TEditorExtensions(&addOn), m_locked(locked), m_services(addOn.services()),
      m_channelLibrary(libHelper::create(this, m_services, m_channelLibraryButton, kInputChannelLibrary)),
      m_eqLibrary(libHelper::create(this, m_services, m_eqLibraryButton, kInputEqLibrary))
{
    using Self = selectedChannelIEditorExtensions;
    if (locked)
        setWindowTitle(tr("%1 [Locked]").arg(windowTitle()));

    libHelper::create(this, m_services, m_gateLibraryButton, kGateLibrary);
    libHelper::create(this, m_services, m_compLibraryButton, kCompLibrary);
    for (libHelper* helper : {m_channelLibrary, m_eqLibrary})
        connect(helper, &libHelper::aboutToShowPage, this, &Self::showLib);

    connect(m_pairButton, &QAbstractButton::clicked, this, &Self::invokePairingDialog);
    // Pairs begin at the odd sends 1, 3, 5; the first number without a button ends the loop.
    for (int send = 1; COnOffButton* button = pairButton(send); send += 2)
        connect(button, &QAbstractButton::clicked, this, &Self::invokeNumberedPairingDialog);
}

int selectedChannelIEditorExtensions::channel() const
{
    return m_channelProxy ? m_channelProxy->getValue() : 0;
}

void selectedChannelIEditorExtensions::setchannel(int channel)
{
    if (!m_channelProxy || channelKind(channel) == 0)
        return;
    // The proxy writes only what differs from the value that it saw last.
    m_channelProxy->getValue();
    m_channelProxy->setValue(channel);
}

HRESULT selectedChannelIEditorExtensions::SetMemAPI(IMemAPI* memory)
{
    if (takeMemAPI(memory)) {
        memory->MAPI_bindChannel(this, 0);
        postInitialize(0);
    }
    return S_OK;
}

HRESULT selectedChannelIEditorExtensions::SavePrivateData(QVariant* out)
{
    // The main view saves nothing, since its channel is the console's selection; the output then
    // stays untouched.
    if (out && m_locked && m_channelProxy)
        *out = channel();
    return S_OK;
}

HRESULT selectedChannelIEditorExtensions::RestorePrivateData(const QVariant* in)
{
    bool isNumber = false;
    // Null or non-numeric data leaves isNumber false, and the window keeps its present channel.
    const int saved = in ? in->toInt(&isNumber) : 0;
    if (m_locked && isNumber)
        setchannel(saved);
    return S_OK;
}

void selectedChannelIEditorExtensions::showLib(QObject* helper)
{
    // Without a channel there is no side to choose by.
    if (!m_channelProxy)
        return;
    // Chosen as the page opens, because one window may show an input now and an output later.
    const bool inputSide = shownKind() & kInputSide;
    if (helper == m_channelLibrary)
        m_channelLibrary->setKind(inputSide ? kInputChannelLibrary : kOutputChannelLibrary);
    else if (helper == m_eqLibrary)
        m_eqLibrary->setKind(inputSide ? kInputEqLibrary : kOutputEqLibrary);
}

void selectedChannelIEditorExtensions::invokePairingDialog()
{
    // Taken back first, so that the button shows the flag again even for a kind that gets no
    // dialog.
    takeBackClick(m_pairButton);
    if (shownKind() & kPairableKinds)
        runPairingDialog({{"pairAddress", kPairFlags}, {"channel", shownChannel()}});
}

void selectedChannelIEditorExtensions::invokeNumberedPairingDialog()
{
    // sender() is set only while a signal is being delivered, so this has to run as a slot of a
    // pair button.
    const int send = pairIndexOf(sender());
    if (send < 0)
        return;
    takeBackClick(pairButton(send));
    // For the pair of sends 3 and 4 the value is 3, which counted from 0 is the fourth bus.
    const bool toMixes = shownKind() & kInputSide;
    // Counted from 0, a pair's first send number is its second bus.
    runPairingDialog({{"chNameTableOffs", toMixes ? kFirstMix : kFirstMatrix},
                      {"pairAddress", toMixes ? kMixPairFlags : kMatrixPairFlags},
                      {"channel", send}});
}

void selectedChannelIEditorExtensions::runPairingDialog(const QVariantMap& properties)
{
    if (m_services)
        HandOver::execute(*m_services, AddOnIds::kSurroundAddOn, kPairingDialog, properties, this);
}
