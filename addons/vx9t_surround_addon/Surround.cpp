/*
 * Builds the surround window and keeps it on the selected input channel. The constructor makes the
 * controls without any console; postInitialize then binds them and needs a memory interface. A
 * channel report passes through handle_channelChanged to a posted perform_channelChange, which
 * rebinds the window to the even channel and has the labels and layout renewed. Changes of bus
 * assignment, bus group or pair mode join that path at handle_surroundModeChange. The proxy holds
 * the wanted channel and m_shownChannel the one last bound, and the two differ while a change is
 * waiting.
 */
#include "addons/vx9t_surround_addon/Surround.h"

#include "addons/common/SurroundBuses.h"
#include "addons/common/SurroundSpeakers.h"
#include "addons/vx9t_surround_addon/PictureFrame.h"
#include "addons/vx9t_surround_addon/PopupIConfirmUserAction.h"
#include "memapi/CValueRangeProxy.h"
#include "memapi/MemoryAccess.h"
#include "memapi/TNameObserver.h"
#include "platform/appserver/TMarshallEvent.h"
#include "utilities/Theme.h"
#include "widgets/controls/CNameEditor.h"
#include "widgets/graphs/CSurround.h"

#include <QTimer>

using namespace SurroundLayout;

namespace {

constexpr QSize kWindowSize{708, 423};
constexpr int kModeFont = 12;
/// The channel list keeps the inputs, ST IN and FX RTN.
constexpr int kFirstChannelNotOffered = 64;
constexpr int kLastChannelNotOffered = 110;
constexpr int kRetryWhileDraggingMs = 100;
/// The channels that the pairing dialog pairs.
constexpr int kPairableChannels = 48;

// The Address values in the class are positions in this table, such as 3 for the surround mode and
// 7 for the pair mode, so an entry added or moved here has to be followed there.
AddressTableEntry s_addresses[] = {
    {"kBackupSurrBusAssign/kSurr31BusAssign"},
    {"kBackupSurrBusAssign/kSurr51BusAssign"},
    {"kBackupSurrBusAssign/kSurr61BusAssign"},
    {"kSceneSurroundMode/kSurroundMode"},
    {"kSetupSurrBusAssign/kSurr31BusAssign"},
    {"kNameInputChannel"},
    {"kSetupSurrBusGroup/kSurrBusGroup"},
    {"kSetupPairMode/kPairMode"},
    {},
};

} // namespace

Surround::Surround(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags), Form::Builder("vx9t_srnd_")
{
    setObjectName(name ? name : "Surround");
    setFont(Theme::font(kModeFont));
    QPalette colours = palette();
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        colours.setColor(role, Theme::kWell);
    colours.setColor(QPalette::WindowText, Theme::kText);
    setPalette(colours);

    main_frame = new PictureFrame(this, "main_frame", {{}, kWindowSize});
    main_frame->setPicture("vx9t_srnd_srnd_bak.png");
    m_left.build(*this, main_frame, "FE");
    m_right.build(*this, main_frame, "FD");
    buildCentre();
    connectHalves();
    // Comes after the halves and the centre are built, as it clears the text of the buttons that
    // exist by then. Called from the constructor, it runs this class's version and not an
    // override.
    languageChange();
    // Without a layout Qt's minimum size hint is invalid (-1, -1), and the size stays 708 by 423.
    setFixedSize(kWindowSize.expandedTo(minimumSizeHint()));
}

void Surround::connectHalves()
{
    using Slot = void (Surround::*)();
    // First index the half, second the position, in the order of the presets; a slot left out
    // would be a null pointer.
    constexpr std::array<std::array<Slot, kPositionCount>, 2> kPresetSlots{{
        {&Surround::left_set_tl, &Surround::left_set_tc, &Surround::left_set_tr, &Surround::left_set_bl,
         &Surround::left_set_bc, &Surround::left_set_br},
        {&Surround::right_set_tl, &Surround::right_set_tc, &Surround::right_set_tr, &Surround::right_set_bl,
         &Surround::right_set_bc, &Surround::right_set_br},
    }};
    for (size_t position = 0; position < kPositionCount; ++position) {
        connect(m_left.presets[position], &QAbstractButton::clicked, this, kPresetSlots[0][position]);
        connect(m_right.presets[position], &QAbstractButton::clicked, this, kPresetSlots[1][position]);
    }
}

void Surround::languageChange()
{
    setWindowTitle(tr("Surround Editor"));
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        button->setText({});
}

void Surround::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // handle_surroundModeChange does nothing for a hidden window. Qt already counts the window as
    // visible here, so this call gets through.
    handle_surroundModeChange(0);
}

void Surround::postInitialize(int channel)
{
    IMemAPI* memory = memApi();
    if (!memory)
        return;
    // The table is shared by all windows of this class, and -1 marks it as not resolved yet. It
    // has to be resolved before the channel count below and before read.
    if (s_addresses[0].element == -1)
        memory->MAPI_resolveAddressTable(s_addresses);

    m_channelProxy = new CValueRangeProxy(this);
    // Reading the proxy would otherwise swallow a report that is still queued.
    m_channelProxy->setAlwaysUpdate(true);
    CSimpleNotifier::Create(*memory, this, "00kBackupKeySelect/kKeySelectIn", 0, SLOT(handle_channelChanged(int)),
                            m_channelProxy);
    m_channelProxy->setRange(0, memory->MAPI_channelCount(s_addresses[kInputNames].element, nullptr));
    // The popup, the arrows and the console meet in the proxy: a choice or a step changes its
    // value, and its reports set the popup's selection.
    connect(channel_select_popup, qOverload<int>(&CPopup::selectionChanged), m_channelProxy,
            &CSimpleNotifier::setValue);
    connect(m_channelProxy, &CSimpleNotifier::valueChanged, channel_select_popup, &CPopup::setSelection);
    connect(prev_channel_button, &QAbstractButton::pressed, m_channelProxy, &CValueRangeProxy::decValue);
    connect(next_channel_button, &QAbstractButton::pressed, m_channelProxy, &CValueRangeProxy::incValue);

    TNameObserver::CreateAndConnect(left_ch_name_edit, "FEkNameInputChannel/kNameShort", false);
    TNameObserver::CreateAndConnect(right_ch_name_edit, "FDkNameInputChannel/kNameShort", false);

    // Watches the bus assignment of each layout, not just that of the current mode. The bus leads
    // the address as two hexadecimal digits, so bus 0 gives "00kSetupSurrBusAssign/...".
    for (const SurroundSpeakers::Layout& layout : SurroundSpeakers::kLayouts) {
        for (int bus = 0; bus < SurroundBuses::kGroupSize; ++bus) {
            CSimpleNotifier::Create(*memory, this,
                                    QString::asprintf("%02XkSetupSurrBusAssign/%s", bus, layout.assignParameter), 0,
                                    SLOT(handle_surroundModeChange(int)));
        }
    }
    // This report carries the mode itself and goes straight to the layout; the other notifiers
    // have the mode read again.
    CSimpleNotifier::Create(*memory, this, "00kSceneSurroundMode/kSurroundMode", channel, SLOT(stereoModeChange(int)));
    surround_mode_popup->setUserConfirmAction(new PopupIConfirmUserAction(this));
    connect(channel_select_popup, &CPopup::dynamicListCreated, this, &Surround::handle_dynamicListCreated);
    m_pairNotifier = CSimpleNotifier::Create(*memory, this, "FEkInputPair/kPair", -1, SLOT(handle_pairModeChange(int)));
    // The pair mode changes how channels are named, so both the popup's list and the labels of the
    // halves are made anew.
    CSimpleNotifier* pairMode = CSimpleNotifier::Create(*memory, channel_select_popup, "00kSetupPairMode/kPairMode", 0,
                                                        SLOT(forceDynamicListRecreation(int)));
    connect(pairMode, &CSimpleNotifier::valueChanged, this, &Surround::handle_surroundModeChange);
    CSimpleNotifier::Create(*memory, this, "00kSetupSurrBusGroup/kSurrBusGroup", 0,
                            SLOT(handle_surroundModeChange(int)));
    // m_shownChannel starts at -1, so the first channel passes as a change and the window gets its
    // first binding.
    handle_channelChanged(m_channelProxy->getValue());
}

void Surround::handle_dynamicListCreated(CPopup* popup)
{
    // Done for each list that is created, since a new list holds the range again.
    if (popup == channel_select_popup)
        channel_select_popup->removeMenuRange(kFirstChannelNotOffered, kLastChannelNotOffered);
}

void Surround::handle_channelChanged(int channel)
{
    // The proxy reports after every binding of the window too.
    if (channel == m_shownChannel)
        return;
    // Only the first report posts an event; those that follow before it runs are just counted.
    // With reports of 3, 4 and 5 in a row there is one rebinding, to 5, because the proxy is read
    // at that time.
    if (m_pendingChanges++ == 0)
        TMarshallEvent::post(this, [this] { perform_channelChange(); });
}

void Surround::perform_channelChange()
{
    // Cleared first, so that a report arriving from here on posts an event again.
    m_pendingChanges = 0;
    IMemAPI* memory = memApi();
    if (!memory || !m_channelProxy)
        return;
    // Editing ends while the name fields are still bound to the old channel.
    left_ch_name_edit->clearFocus();
    right_ch_name_edit->clearFocus();
    // A drag finishes on the channel on which it began.
    if (m_left.pad->userInteractionActive() || m_right.pad->userInteractionActive()) {
        // The retry reads the proxy afresh, so it goes to the channel selected by then.
        QTimer::singleShot(kRetryWhileDraggingMs, this, &Surround::perform_channelChange);
        return;
    }
    const int channel = m_channelProxy->getValue();
    m_shownChannel = channel;
    // Clears the lowest bit: channels 6 and 7 both bind the window to 6.
    memory->MAPI_bindChannel(this, channel & ~1);
    // The links of an odd channel are its own; the pattern indicator stays on the even one.
    if (channel & 1) {
        // Has to follow the binding of the whole window, which would put these buttons back on the
        // even channel.
        memory->MAPI_bindChannel(link_button, channel);
        for (COnOffButton* button : patt_link_buttons)
            memory->MAPI_bindChannel(button, channel);
    }
    handle_surroundModeChange(0);
}

void Surround::handle_surroundModeChange(int)
{
    IMemAPI* memory = memApi();
    // A hidden window is left as it is; showEvent makes up for it.
    if (!isVisible() || !memory || !m_channelProxy)
        return;
    const int channel = m_channelProxy->getValue();
    // Numbered as the channel popup and the pairing dialog number them.
    const int pairedNumbering = read(kPairMode, channel / kPairableChannels) == 1 ? 1 : 0;
    // For channel 7 as for 6, the left half is named after 6 and the right one after 7 (6 | 1).
    const QString left = valueText(*memory, Table::ChannelLabel, channel & ~1, pairedNumbering);
    const QString right = valueText(*memory, Table::ChannelLabel, channel | 1, pairedNumbering);
    m_left.label->setText(left);
    left_ch_id->setText(left);
    m_right.label->setText(right);
    right_ch_id->setText(right);
    // A negative mode has the current one read from the console.
    stereoModeChange(-1);
}

void Surround::setPreset(const SurroundHalf& half, int position)
{
    const PresetPlace& place = kPresetPlaces[size_t(position)];
    setCoordinate(*half.pad, place.x, place.y);
}

void Surround::setCoordinate(CSurround& pad, int x, int y)
{
    IMemAPI* memory = memApi();
    if (!memory)
        return;
    // Saved before the move; afterwards the pad would already hold the new position.
    memory->MAPI_save4undo(&pad);
    pad.setXY(x, y);
}

void Surround::handle_pairModeChange(int value)
{
    pair_button->setOn(value == 1);
}

// Needs a memory interface and the resolved table; it checks neither, so the caller must.
int Surround::read(int entry, int channel, int parameterOffset) const
{
    const AddressTableEntry& address = s_addresses[entry];
    return memApi()->MAPI_getValue(address.element, short(address.parameter + parameterOffset), short(channel), 0,
                                   nullptr);
}
