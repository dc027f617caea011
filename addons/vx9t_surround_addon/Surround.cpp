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
constexpr int kCentreX = 298;
constexpr int kNameFont = 14;
constexpr int kModeFont = 12;
constexpr int kNameLength = 4;
constexpr int kSelectorColumns = 8;
constexpr int kSelectorLabelWidth = 44;
/// The channel list keeps the inputs, ST IN and FX RTN.
constexpr int kFirstChannelNotOffered = 64;
constexpr int kLastChannelNotOffered = 110;
constexpr int kRetryWhileDraggingMs = 100;
/// The channels that the pairing dialog pairs.
constexpr int kPairableChannels = 48;
constexpr int kPatternImages = 8;
constexpr int kPatternPitch = 26;

constexpr QColor kNameColour{0, 255, 0};

// The entries of the address table, in its order.
enum Address : int {
    kSurroundMode = 3,
    kBusAssign = 4,
    kInputNames = 5,
    kBusGroup = 6,
    kPairMode = 7,
};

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

CLabelDisplay* addChannelId(QWidget* parent, const char* name, const QRect& place)
{
    auto* id = Form::add<CLabelDisplay>(parent, name, place);
    id->setAlignment(Qt::AlignCenter);
    id->setFont(Theme::font(kNameFont, QFont::Bold));
    Form::setTextColour(id, Theme::kText);
    return id;
}

CNameEditor* addNameEdit(QWidget* parent, const char* name, const QRect& place)
{
    auto* edit = Form::add<CNameEditor>(parent, name, place);
    edit->setMaxLength(kNameLength);
    edit->setFrame(false);
    edit->setAlignment(Qt::AlignCenter);
    edit->setFont(Theme::font(kNameFont, QFont::Bold));
    edit->setFocusPolicy(Qt::ClickFocus);
    Form::setTextColour(edit, kNameColour);
    return edit;
}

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
    languageChange();
    setFixedSize(kWindowSize.expandedTo(minimumSizeHint()));
}

void Surround::buildCentre()
{
    const auto at = [](int x, int y) { return QPoint(kCentreX + x, y); };
    // The selector and its arrows rest on their first picture and write nothing themselves.
    const auto addSelectorButton = [this](COnOffButton* button, const char* image) {
        dressButton(button, image, 2);
        button->setimagesSwapped(true);
        button->setToggleButton(false);
        return button;
    };
    prev_channel_button = addSelectorButton(
        Form::add<COnOffButton>(main_frame, "prev_channel_button", {at(4, 10), QSize()}), "srnd_nsw_select_arrow_left");
    next_channel_button =
        addSelectorButton(Form::add<COnOffButton>(main_frame, "next_channel_button", {at(92, 10), QSize()}),
                          "srnd_nsw_select_arrow_right");
    channel_select_popup = Form::addPopup(main_frame, "channel_select_popup", {at(22, 10), QSize()},
                                          {kSelectorColumns, kSelectorLabelWidth, Table::ChannelLabel}, {});
    addSelectorButton(channel_select_popup, "srnd_nsw_select");

    left_ch_id = addChannelId(main_frame, "left_ch_id", {at(4, 34), QSize(52, 18)});
    right_ch_id = addChannelId(main_frame, "right_ch_id", {at(56, 34), QSize(52, 18)});
    left_ch_name_edit = addNameEdit(main_frame, "left_ch_name_edit", {at(4, 54), QSize(52, 20)});
    right_ch_name_edit = addNameEdit(main_frame, "right_ch_name_edit", {at(56, 54), QSize(52, 20)});

    surround_mode_popup = Form::addPopup(main_frame, "surround_mode_popup", {at(8, 102), QSize(96, 20)},
                                         {2, 46, Table::SurroundMode}, {}, "00kSceneSurroundMode/kSurroundMode");
    surround_mode_popup->setGroupOverride("4");
    surround_mode_popup->setUndoEnable(false);
    surround_mode_popup->setFont(Theme::font(kModeFont, QFont::Bold));

    link_button = Form::add<COnOffButton>(main_frame, "link_button", {at(24, 152), QSize()});
    dressButton(link_button, "srnd_nsw_link", 3);
    link_button->setNamedAddress("FEkInputSurround/kSurroundLink");

    constexpr char kPattern[] = "FEkInputSurround/kSurroundPattLink";
    patt_link_display =
        addStateDisplay(main_frame, "patt_link_display", at(6, 198), "srnd_box_arrow", kPatternImages, kPattern);
    for (int number = 1; COnOffButton * &button : patt_link_buttons) {
        const int index = number - 1;
        const QPoint place = at(6 + index % 4 * kPatternPitch, 222 + index / 4 * 20);
        button = addSelector(main_frame, QString("patt_link_button_%1").arg(number), place,
                             QString("srnd_nsw_%1_orange").arg(number), kPattern, index);
        ++number;
    }

    pair_button = Form::add<COnOffButton>(main_frame, "pair_button", {at(24, 280), QSize()});
    dressButton(pair_button, "srnd_nsw_pair", 2);
    pair_button->setToggleButton(true);
    pair_button->setOn(true);
}

void Surround::connectHalves()
{
    using Slot = void (Surround::*)();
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
    handle_surroundModeChange(0);
}

void Surround::postInitialize(int channel)
{
    IMemAPI* memory = memApi();
    if (!memory)
        return;
    if (s_addresses[0].element == -1)
        memory->MAPI_resolveAddressTable(s_addresses);

    m_channelProxy = new CValueRangeProxy(this);
    // Reading the proxy would otherwise swallow a report that is still queued.
    m_channelProxy->setAlwaysUpdate(true);
    CSimpleNotifier::Create(*memory, this, "00kBackupKeySelect/kKeySelectIn", 0, SLOT(handle_channelChanged(int)),
                            m_channelProxy);
    m_channelProxy->setRange(0, memory->MAPI_channelCount(s_addresses[kInputNames].element, nullptr));
    connect(channel_select_popup, qOverload<int>(&CPopup::selectionChanged), m_channelProxy,
            &CSimpleNotifier::setValue);
    connect(m_channelProxy, &CSimpleNotifier::valueChanged, channel_select_popup, &CPopup::setSelection);
    connect(prev_channel_button, &QAbstractButton::pressed, m_channelProxy, &CValueRangeProxy::decValue);
    connect(next_channel_button, &QAbstractButton::pressed, m_channelProxy, &CValueRangeProxy::incValue);

    TNameObserver::CreateAndConnect(left_ch_name_edit, "FEkNameInputChannel/kNameShort", false);
    TNameObserver::CreateAndConnect(right_ch_name_edit, "FDkNameInputChannel/kNameShort", false);

    for (const SurroundSpeakers::Layout& layout : SurroundSpeakers::kLayouts) {
        for (int bus = 0; bus < SurroundBuses::kGroupSize; ++bus) {
            CSimpleNotifier::Create(*memory, this,
                                    QString::asprintf("%02XkSetupSurrBusAssign/%s", bus, layout.assignParameter), 0,
                                    SLOT(handle_surroundModeChange(int)));
        }
    }
    CSimpleNotifier::Create(*memory, this, "00kSceneSurroundMode/kSurroundMode", channel, SLOT(stereoModeChange(int)));
    surround_mode_popup->setUserConfirmAction(new PopupIConfirmUserAction(this));
    connect(channel_select_popup, &CPopup::dynamicListCreated, this, &Surround::handle_dynamicListCreated);
    m_pairNotifier = CSimpleNotifier::Create(*memory, this, "FEkInputPair/kPair", -1, SLOT(handle_pairModeChange(int)));
    CSimpleNotifier* pairMode = CSimpleNotifier::Create(*memory, channel_select_popup, "00kSetupPairMode/kPairMode", 0,
                                                        SLOT(forceDynamicListRecreation(int)));
    connect(pairMode, &CSimpleNotifier::valueChanged, this, &Surround::handle_surroundModeChange);
    CSimpleNotifier::Create(*memory, this, "00kSetupSurrBusGroup/kSurrBusGroup", 0,
                            SLOT(handle_surroundModeChange(int)));
    handle_channelChanged(m_channelProxy->getValue());
}

void Surround::handle_dynamicListCreated(CPopup* popup)
{
    if (popup == channel_select_popup)
        channel_select_popup->removeMenuRange(kFirstChannelNotOffered, kLastChannelNotOffered);
}

void Surround::handle_channelChanged(int channel)
{
    // The proxy reports after every binding of the window too.
    if (channel == m_shownChannel)
        return;
    if (m_pendingChanges++ == 0)
        TMarshallEvent::post(this, [this] { perform_channelChange(); });
}

void Surround::perform_channelChange()
{
    m_pendingChanges = 0;
    IMemAPI* memory = memApi();
    if (!memory || !m_channelProxy)
        return;
    left_ch_name_edit->clearFocus();
    right_ch_name_edit->clearFocus();
    // A drag finishes on the channel on which it began.
    if (m_left.pad->userInteractionActive() || m_right.pad->userInteractionActive()) {
        QTimer::singleShot(kRetryWhileDraggingMs, this, &Surround::perform_channelChange);
        return;
    }
    const int channel = m_channelProxy->getValue();
    m_shownChannel = channel;
    memory->MAPI_bindChannel(this, channel & ~1);
    // The links of an odd channel are its own; the pattern indicator stays on the even one.
    if (channel & 1) {
        memory->MAPI_bindChannel(link_button, channel);
        for (COnOffButton* button : patt_link_buttons)
            memory->MAPI_bindChannel(button, channel);
    }
    handle_surroundModeChange(0);
}

void Surround::handle_surroundModeChange(int)
{
    IMemAPI* memory = memApi();
    if (!isVisible() || !memory || !m_channelProxy)
        return;
    const int channel = m_channelProxy->getValue();
    // Numbered as the channel popup and the pairing dialog number them.
    const int pairedNumbering = read(kPairMode, channel / kPairableChannels) == 1 ? 1 : 0;
    const QString left = valueText(*memory, Table::ChannelLabel, channel & ~1, pairedNumbering);
    const QString right = valueText(*memory, Table::ChannelLabel, channel | 1, pairedNumbering);
    m_left.label->setText(left);
    left_ch_id->setText(left);
    m_right.label->setText(right);
    right_ch_id->setText(right);
    stereoModeChange(-1);
}

void Surround::stereoModeChange(int mode)
{
    IMemAPI* memory = memApi();
    if (!memory || !m_channelProxy)
        return;
    const int pair = m_channelProxy->getValue() & ~1;
    if (mode < 0)
        mode = read(kSurroundMode);
    const int controls = controlMode(mode);
    link_button->setEnabled(controls >= 1);
    link_button->setVisible(controls >= 1);
    patt_link_display->setVisible(controls >= 1);
    for (COnOffButton* button : patt_link_buttons)
        button->setEnabled(controls >= 1);
    layOutHalf(m_left, pair, mode, controls);
    layOutHalf(m_right, pair + 1, mode, controls);
}

void Surround::layOutHalf(const SurroundHalf& half, int channel, int mode, int controls)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{half.divergence, half.divergenceDisplay})
        widget->setEnabled(controls >= 1);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{half.rearDivergence, half.rearDivergenceDisplay, half.divergenceLink})
        widget->setEnabled(controls >= 3);
    for (QWidget* widget : std::initializer_list<QWidget*>{half.lfe, half.lfeDisplay})
        widget->setEnabled(controls >= 2);
    setLFEonOff(kLfe, channel, half.lfeSend);
    half.pad->setEnabled(controls > 0);
    half.position->setEnabled(controls > 0);
    half.knobs->setPicture(QString("vx9t_srnd_bak_knob_%1.png").arg(knobBackground(mode)));

    const Mode& speakers = SurroundLayout::mode(mode);
    for (size_t position = 0; position < kPositionCount; ++position) {
        bindBusButton(half.sends[position], channel, busOfPosition(int(position), mode));
        setLabels(*half.presets[position], speakers.speakers[position], *half.signs[position], isRear(int(position)),
                  controls > 0);
    }
}

void Surround::setLabels(COnOffButton& button, const Speaker& speaker, StateDisplayWidget& sign, bool rear,
                         bool enabled)
{
    button.setCombinedImage(loadImage(QString("srnd_nsw_") + speaker.image));
    button.reloadImage();
    button.setEnabled(enabled);
    constexpr int kAbsent = 2;
    sign.setValue(int(rear) + (speaker.present() ? 0 : kAbsent));
}

void Surround::setLFEonOff(int position, int channel, COnOffButton* button)
{
    bindBusButton(button, channel, busOfPosition(position, read(kSurroundMode)));
}

void Surround::bindBusButton(COnOffButton* button, int channel, int bus)
{
    // A switch without a bus would go on writing the send that it had before.
    button->setEnabled(bus != kNoBus);
    IMemAPI* memory = memApi();
    if (bus == kNoBus || !memory)
        return;
    const QString address = QString::asprintf("%02XkInputToMix/kMix%dOn", channel, bus + 1);
    if (button->namedAddress() == address && button->isBound())
        return;
    button->disconnectMemAPI();
    button->setNamedAddress(address);
    memory->MAPI_bindChannel(button, 0);
}

int Surround::busOfPosition(int position, int mode) const
{
    std::array<int, SurroundBuses::kGroupSize> assignment;
    assignment.fill(kNoSpeaker);
    if (mode >= 1 && mode <= int(SurroundSpeakers::kLayouts.size())) {
        for (int bus = 0; bus < SurroundBuses::kGroupSize; ++bus)
            assignment[size_t(bus)] = read(kBusAssign, bus, mode - 1);
    }
    return busOf(mode, position, read(kBusGroup), assignment);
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
    memory->MAPI_save4undo(&pad);
    pad.setXY(x, y);
}

void Surround::handle_pairModeChange(int value)
{
    pair_button->setOn(value == 1);
}

int Surround::read(int entry, int channel, int parameterOffset) const
{
    const AddressTableEntry& address = s_addresses[entry];
    return memApi()->MAPI_getValue(address.element, short(address.parameter + parameterOffset), short(channel), 0,
                                   nullptr);
}
