/*
 * Builds the channel section and keeps it in step with the desk's selected channel. The proxy
 * between the selection cell and the widgets is the hub: the popup and the arrow buttons write to
 * it, and its reports set the popup and call handle_channelChanged(). Pair flags and the pair mode
 * are watched separately, since they change labels and the balance without a change of channel.
 * buildChannel() has to run before connectChannel(), which uses the widgets made there.
 */
#include "addons/common/forms/CSection.h"
#include "addons/vx9t_selectedChannel_addon/ChannelAddresses.h"
#include "addons/vx9t_selectedChannel_addon/FormGrid.h"
#include "addons/vx9t_selectedChannel_addon/KeyInSources.h"
#include "addons/vx9t_selectedChannel_addon/selectedChannel.h"
#include "memapi/CValueRangeProxy.h"
#include "memapi/MemoryAccess.h"
#include "memapi/TNameObserver.h"
#include "utilities/Theme.h"
#include "widgets/controls/CNameEditor.h"

using namespace Form;

namespace {

constexpr int kNameFont = 16;
constexpr int kNameLength = 4;
constexpr QColor kInputLabel{165, 207, 211};
constexpr QColor kOutputLabel{255, 150, 0};
constexpr QColor kInputName{0, 255, 0};
constexpr QColor kOutputName{255, 165, 165};

constexpr char kPairMode[] = "00kSetupPairMode/kPairMode";
const QString kNames = Channels::byPart({"kNameInputChannel/kNameShort", "kNameMixModule/kNameShort",
                                         "kNameMatrixModule/kNameShort", "kNameStereoOutModule/kNameShort"});

} // namespace

void selectedChannel::buildChannel()
{
    CSection* section = addSection("channelGroup", Grid::kChannel, "CHANNEL", Theme::kBlue);
    m_channelLibraryButton = addPushButton(section, "csLibraryButton", {92, kHeaderY}, "library");
    m_previousButton = addPushButton(section, "ChannelPrev", {6, 22}, "nsw_select_arrow_left");
    m_channelPopup = addPopup(section, "channelSelectPopup", {24, 22, 60, 16}, {8, 55, Table::ChannelLabel}, {});
    m_nextButton = addPushButton(section, "ChannelNext", {86, 22}, "nsw_select_arrow_right");
    m_pairButton = addSwitch(section, "pair_button", {106, 22}, "pair");

    auto* names = add<QFrame>(section, "inputChNames", {6, 43, 132, 27});
    names->setFont(Theme::font(kNameFont, QFont::Bold));
    m_channelLabel = add<QLabel>(names, "ch_label", {0, 0, 64, 27});
    m_nameEditor = add<CNameEditor>(names, "customname_display", {66, 0, 66, 27});
    m_nameEditor->setFrame(false);
    m_nameEditor->setAlignment(Qt::AlignCenter);
    m_nameEditor->setMaxLength(kNameLength);
    m_nameEditor->setTrancateMode(CNameEditor::kTrancateTrailing);
    m_nameEditor->setFocusPolicy(Qt::ClickFocus);
}

void selectedChannel::connectChannel()
{
    m_channelProxy = new CValueRangeProxy(this);
    m_channelProxy->setRange(0, kChannelCount);
    // Reading the proxy swallows a report that is still queued, unless every report counts.
    m_channelProxy->setAlwaysUpdate(true);
    CSimpleNotifier::Create(*memAPI(), this, "00kBackupKeySelect/kKeySelectSelCh", 0, SLOT(handle_channelChanged(int)),
                            m_channelProxy);
    // A locked view starts from the console's selection too.
    m_channelProxy->getValue();
    if (isLocked()) {
        m_channelProxy->disableActiveMode();
        // The EQ and compressor buttons come from other builders, which must have run by now.
        for (QWidget* button :
             {m_channelLibraryButton, m_eqLibraryButton, m_compLibraryButton, m_gateLibraryButton, m_gateCue})
            button->setEnabled(false);
    }

    connect(m_channelProxy, &CSimpleNotifier::valueChanged, m_channelPopup, &CPopup::setSelection);
    connect(m_channelPopup, qOverload<int>(&CPopup::selectionChanged), m_channelProxy, &CSimpleNotifier::setValue);
    connect(m_previousButton, &QAbstractButton::pressed, m_channelProxy, &CValueRangeProxy::decValue);
    connect(m_nextButton, &QAbstractButton::pressed, m_channelProxy, &CValueRangeProxy::incValue);
    // Comes after the connections, so that the popup is there to receive the report.
    m_channelProxy->triggerValueChanged();

    TNameObserver::CreateAndConnect(m_nameEditor, kNames, false);
    watch(kPairFlags, -1, &selectedChannel::handle_pairModeChange);
    // One change of the pair mode has two effects: the popup rebuilds its list, and
    // pairModeUpdate() renews the other texts that depend on it.
    followCell(m_channelPopup, *memAPI(), kPairMode, 0, &CPopup::forceDynamicListRecreation);
    watch(kPairMode, 0, &selectedChannel::pairModeUpdate);
}

void selectedChannel::showChannelName()
{
    const bool inputSide = shownKind() & kInputSide;
    setTextColour(m_channelLabel, inputSide ? kInputLabel : kOutputLabel);
    setTextColour(m_nameEditor, inputSide ? kInputName : kOutputName);
}

// Rereads what the pair mode changes for m_shownChannel, so that must be set first. The result
// tells whether the channel is paired; without memory nothing is touched and it is false.
bool selectedChannel::pairModeUpdate()
{
    if (!memAPI())
        return false;
    const bool pairMode = read(kPairMode) != 0;
    m_channelLabel->setText(valueText(*memAPI(), Table::ChannelLabel, m_shownChannel, pairMode));
    fillKeyInLabels(m_gateSource, m_shownChannel, pairMode);
    fillKeyInLabels(m_compSource, m_shownChannel, pairMode);

    const bool paired = read(kPairFlags, m_shownChannel) == 1;
    m_pairButton->setOn(paired);
    return paired;
}

void selectedChannel::fillKeyInLabels(CPopup* popup, int channel, bool pairMode)
{
    // The semicolon separates the labels, so no source name may hold one.
    popup->setLabels(keyInSources(channel, pairMode).join(';'));
    // The labels are new while the chosen value is not, so the text is set again from the current
    // selection.
    popup->setSelectText(popup->currentSelection());
}

void selectedChannel::handle_pair_mode_change(int pairMode)
{
    m_channelPopup->forceDynamicListRecreation(pairMode);
}

void selectedChannel::handle_pairModeChange(int pairFlag)
{
    m_pairButton->setOn(pairFlag == 1);
    // A STEREO channel has a balance whatever its flag, MIX and MATRIX have one while their flag
    // is set, an input never. For a MIX, 0x08 & 0x20 gives 0 and 0x08 & 0x38 gives 8.
    if (memAPI())
        setBalance(shownKind() & (pairFlag != 0 ? kOutputSide : kStereoOut));
}
