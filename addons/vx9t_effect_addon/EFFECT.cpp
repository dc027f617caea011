/*
 * Builds the effect editor's form. The constructor lays one background picture over the window and
 * lets a builder for each area put its controls on it. Controls with a console address receive it
 * as they are made; the switches without one, such as the unit, library, tap and flat buttons, are
 * kept in members for the form's own code. connectForm() then joins signals to slots, and a
 * TUnitSelector holds the current unit and asks for rebuilds through performUnitChange().
 */
#include "addons/vx9t_effect_addon/EFFECT.h"

#include "addons/common/forms/CSection.h"
#include "addons/common/forms/FormBuilders.h"
#include "addons/common/units/TUnitSelector.h"
#include "addons/vx9t_effect_addon/EffectLayout.h"
#include "utilities/Images.h"
#include "utilities/Theme.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CNameEditor.h"
#include "widgets/controls/CPopup.h"
#include "widgets/graphs/CMeter.h"

#include <QLabel>
#include <QProgressBar>

using namespace EffectLayout;

namespace {

const Form::Builder kImages("vx9t_efct_");

constexpr int kCaptionFont = 9;
constexpr int kValueFont = 10;
constexpr int kPopupFont = 10;
constexpr QSize kButton{44, 18};
constexpr int kUnitButtonPitch = 24;
/// A rebuild that shows the popup a new type asks for one more, which finds the popup in step and ends there.
constexpr auto kTypeShownRebuildsAgain = TCoalescedCall::DuringCall::StartsNext;

/// A knob's name, its value and the knob, from the top of its cell.
constexpr QRect kKnobName{0, 2, 61, 11};
constexpr QRect kKnobValue{4, 15, 53, 13};
// The parts stack without overlap: the name ends at 13, the value runs from 15 to 28 and the knob
// begins at 32.
constexpr QPoint kKnob{14, 32};

QLabel* addValue(QWidget* parent, const QString& name, const QRect& place)
{
    auto* value = Form::add<QLabel>(parent, name, place);
    // Plain text keeps a value that happens to contain markup characters from being read as rich
    // text.
    value->setTextFormat(Qt::PlainText);
    value->setAlignment(Qt::AlignCenter);
    value->setFont(Theme::font(kValueFont));
    // A label does not fill its background by default, so without this the well colour set below
    // would not show.
    value->setAutoFillBackground(true);
    QPalette colours = value->palette();
    colours.setColor(QPalette::Window, Theme::kWell);
    colours.setColor(QPalette::WindowText, Theme::kText);
    value->setPalette(colours);
    return value;
}

/// A control group that the layout of the type shows or hides, captioned by its picture.
QWidget* addGroup(QWidget* parent, const char* name, const QRect& place, const char* titleName,
                  const QString& titleImage)
{
    auto* group = new CSection(parent, name, place, {}, Qt::transparent);
    auto* title = Form::add<QLabel>(group, titleName, kGroupTitle);
    title->setPixmap(kImages.loadImage(titleImage));
    // The picture decides the title's size, so kGroupTitle matters here only for its corner.
    title->resize(title->pixmap().size());
    return group;
}

CDial* addKnob(QWidget* parent, const QString& name, QPoint place, const QString& image)
{
    auto* dial = Form::add<CDial>(parent, name, {place, Form::kKnobSize});
    kImages.dressDial(dial, image, Table::Decimal);
    dial->setDisableAutoHide(true);
    // A click gives the knob the focus, but the Tab key passes over it.
    dial->setFocusPolicy(Qt::ClickFocus);
    return dial;
}

// Without an address the button is tied to no console value here, and the caller has to keep it
// and connect it.
COnOffButton* addButton(QWidget* parent, const QString& name, QPoint place, const QString& image, int rows,
                        const QString& address = {})
{
    COnOffButton* button = kImages.addSwitch(parent, name, place, image, address);
    kImages.dressButton(button, image, rows);
    return button;
}

// The four patch popups share their columns, label width and font, and differ in place, table and
// address.
CPopup* addPatchPopup(QWidget* parent, const QString& name, const QRect& place, Table::Id table, const char* address)
{
    constexpr int kPatchColumns = 8;
    constexpr int kPatchLabelWidth = 60;
    CPopup* popup = Form::addPopup(parent, name, place, {kPatchColumns, kPatchLabelWidth, table}, {}, address);
    popup->setFont(Theme::font(kPopupFont));
    return popup;
}

} // namespace

EFFECT::EFFECT(QWidget* parent)
    : QWidget(parent), m_units(new TUnitSelector(
                           this, [this] { performUnitChange(); }, kTypeShownRebuildsAgain))
{
    setObjectName("EFFECT");
    setWindowTitle(tr("Effect Editor"));
    // The builders use this picture as the parent, so the places they give count from its corner.
    auto* main = Form::add<QLabel>(this, "effect_main", {{}, kWindow});
    main->setPixmap(kImages.loadImage("bak"));
    buildHeader(main);
    buildKnobs(main);
    buildPatches(main);
    buildTempo(main);
    buildFreeze(main);
    buildSolo(main);
    buildReduction(main);
    buildEqualiser(main);
    // Has to follow the builders, because it connects widgets that they store in members.
    connectForm();
    // The window is never smaller than kWindow. A widget without a layout gives an invalid hint of
    // (-1, -1), which leaves kWindow as it is.
    setFixedSize(kWindow.expandedTo(minimumSizeHint()));
}

void EFFECT::buildHeader(QWidget* main)
{
    constexpr QPoint kFirstUnit{10, 24};
    QPoint place = kFirstUnit;
    // The number serves for the name, the picture and the clip value before it is raised, so the
    // order within the body matters: the first button is effect_no_1 with clip value 1 at x 10,
    // the second effect_no_2 with clip value 2 at x 34.
    for (int unit = 1; COnOffButton * &button : m_unitButtons) {
        button = addButton(main, QString("effect_no_%1").arg(unit), place, QString("nsw_%1_orange").arg(unit), 4);
        button->setBoolClipValue(unit++);
        place.rx() += kUnitButtonPitch;
    }
    m_library = addButton(main, "library_button", {206, 24}, "nsw_library", 2);
    m_library->setimagesSwapped(true);
    m_library->setUseTrackingImage(false);
    addButton(main, "bypass", {266, 24}, "nsw_bypass", 4, "FEkEffect/kEffectBypass");
    addButton(main, "cOnOffButton30", {320, 24}, "nsw_on", 4, "FEkSetupCueEffect/kCueOn");

    constexpr int kTypeColumns = 5;
    constexpr int kTypeLabelWidth = 111;
    // The popup gets no address, unlike the patch popups, and is kept in a member for the form to
    // work with.
    m_type =
        Form::addPopup(main, "effect_type", {10, 50, 150, 18}, {kTypeColumns, kTypeLabelWidth, Table::EffectTypes}, {});
    m_type->setFont(Theme::font(kPopupFont));
    m_title = addValue(main, "effect_name_display", {166, 50, 170, 18});
    m_ioType = addValue(main, "effect_ioType", {342, 50, 70, 18});

    CDial* balance = addKnob(main, "dial_group_balance", {440, 22}, "knb_left");
    balance->setNamedAddress("FEkEffect/kEffectMix");
    QLabel* balanceValue = addValue(main, "parm_disp_balance", {426, 58, 61, 13});
    // The label has no address of its own and shows the text that the dial reports.
    connect(balance, &CDial::textualValueChange, balanceValue, &QLabel::setText);
}

void EFFECT::buildKnobs(QWidget* main)
{
    for (int knob = 0; knob < kKnobs; ++knob) {
        // Fills the cells row by row: the remainder gives the column and the quotient the row, so
        // knob kKnobColumns opens the second row.
        const QPoint cell =
            kFirstKnobCell + QPoint(knob % kKnobColumns * kKnobCell.width(), knob / kKnobColumns * kKnobCell.height());
        // Names and parameters count from 1: knob 0 is dial_group_1 and holds kEffectParam1.
        const int number = knob + 1;
        auto* name = Form::addCaption(main, QString("parm_name_%1").arg(number), kKnobName.translated(cell), {});
        name->setFont(Theme::font(kCaptionFont));
        QLabel* value = addValue(main, QString("parm_disp_%1").arg(number), kKnobValue.translated(cell));
        CDial* dial = addKnob(main, QString("dial_group_%1").arg(number), cell + kKnob, "knb_120right");
        // True for the first knob alone.
        dial->setfxValueTransform(knob == 0);
        dial->setNamedAddress(QString("FEkEffect/kEffectParam%1").arg(number));
        connect(dial, &CDial::textualValueChange, value, &QLabel::setText);
        // A value can arrive as text or as a picture. QLabel shows one or the other, so whichever
        // comes last replaces what was there.
        connect(dial, &CDial::pixmapValueChange, value, &QLabel::setPixmap);
    }
}

void EFFECT::buildPatches(QWidget* main)
{
    constexpr const char* kGroups[] = {"input_Meter", "output_Meter"};
    constexpr QRect kPlaces[] = {kInput, kOutput};
    constexpr const char* kPopups[] = {"leftInputChMenu", "rightInputChMenu", "leftOutputChMenu", "rightOutputChMenu"};
    constexpr const char* kNames[] = {"inputLName", "inputRName", "outputLName", "outputRName"};
    constexpr const char* kMeters[] = {"inputLMeter", "inputRMeter", "outputLMeter", "outputRMeter"};
    constexpr const char* kAddresses[] = {"FEkBackupEffectSrc/kEffectIn1", "FEkBackupEffectSrc/kEffectIn2",
                                          "FEkBackupEffectDst/kEffectOut1", "FEkBackupEffectDst/kEffectOut2"};
    constexpr const char* kMeterAddresses[] = {"FEkMeterEffectRaw/kMeterFxInL", "FEkMeterEffectRaw/kMeterFxInR",
                                               "FEkMeterEffectRaw/kMeterFxOutL", "FEkMeterEffectRaw/kMeterFxOutR"};
    constexpr int kSidePitch = 48;
    constexpr QRect kPopup{22, 24, 100, 18};
    constexpr QRect kName{22, 44, 100, 16};
    constexpr QPoint kFirstMeter{142, 24};
    constexpr int kMeterPitch = 14;

    // The arrays above and m_patches share one order: left input, right input, left output, right
    // output. An index of 2 or more is therefore an output, and an odd one a right side.
    for (int index = 0; PatchSide & side : m_patches) {
        side.output = index >= 2;
        const int right = index % 2;
        // The left side creates the frame and the right side finds it again by name, so that both
        // lie in one frame instead of two stacked ones.
        auto* group = main->findChild<QFrame*>(kGroups[side.output]);
        if (!group)
            group = Form::add<QFrame>(main, kGroups[side.output], kPlaces[side.output]);
        // The popup and name of the right side sit one pitch lower: the popup's top goes from 24
        // to 72.
        const QPoint down(0, right * kSidePitch);
        side.popup =
            addPatchPopup(group, kPopups[index], kPopup.translated(down),
                          side.output ? Table::EffectOutputTargets : Table::EffectInputSources, kAddresses[index]);
        side.popup->setGroupOverride(side.output ? "1;48;8;8;48;8;24;8;4;3" : "1;24;48;8;24;8;4;3");
        side.name = Form::add<CNameEditor>(group, kNames[index], kName.translated(down));
        side.name->setFont(Theme::font(kValueFont));
        side.name->setAlignment(Qt::AlignCenter);
        side.name->setFrame(false);
        side.name->hide();
        // The meters stand side by side instead, at x 142 and 156, and do not move down with the
        // popups.
        CMeter* meter =
            Form::add<CMeter>(group, kMeters[index], QRect(kFirstMeter + QPoint(right * kMeterPitch, 0), QSize()));
        meter->setMeterSelector(CMeter::eMtr_Normal_Eff);
        meter->setMeterImage(kImages.loadImage("lmt_lr"));
        meter->setMeterBgndImage(kImages.loadImage("lmt_lr_bak"));
        meter->setNamedAddress(kMeterAddresses[index]);
        ++index;
    }
}

void EFFECT::buildTempo(QWidget* main)
{
    QWidget* group = addGroup(main, "dial_group_tempo", kTempo, "tempo_title", "txt_tempo");
    m_tap = addButton(group, "tap_tempo", {8, 26}, "nsw_taptempo", 2);
    // Tapping is a momentary action, so the button must not stay down between taps.
    m_tap->setToggleButton(false);
    m_tap->setUseTrackingImage(false);
    addButton(group, "midi_clk", {8, 52}, "nsw_midiclk", 3, "FEkBackupEffect/kEffectMidiClkFlag");
    Form::addCaption(group, "tempo_caption", {66, 14, 61, 10}, "BPM");
    m_tempo = addKnob(group, "tempo_dial", {80, 26}, "knb_120right");
    // Tapped tempos arrive through this dial as well, by way of elapsedBPM().
    m_tempo->setNamedAddress("FEkEffect/kEffectBPM");
    QLabel* value = addValue(group, "parm_disp_tempo", {66, 60, 61, 13});
    connect(m_tempo, &CDial::textualValueChange, value, &QLabel::setText);
}

void EFFECT::buildFreeze(QWidget* main)
{
    QWidget* group = addGroup(main, "dial_group_plyRec", kFreeze, "plyRec_title", "txt_play_rec");
    // Record and play each have a flag address and are also kept in members, since connectForm()
    // ties their presses to the freeze slots.
    m_record = addButton(group, "recButton", {8, 26}, "nsw_rec", 4, "FEkBackupEffect/kEffectRecFlag");
    m_play = addButton(group, "playButton", {60, 26}, "nsw_piay", 4, "FEkBackupEffect/kEffectPlayFlag");
    m_freezeProgress = Form::add<QProgressBar>(group, "FrzprogressBar", {8, 56, 160, 10});
    m_freezeProgress->setTextVisible(false);
    // Empty, rather than showing nothing: a bar's first value would repaint the program's window at once, in the
    // middle of the window's first values.
    m_freezeProgress->setValue(0);
}

void EFFECT::buildSolo(QWidget* main)
{
    // The three band switches hold effect parameters, 30 to 32, in the same series as the knobs'
    // parameters.
    QWidget* group = addGroup(main, "dial_group_solo", kSolo, "solo_title", "txt_solo");
    addButton(group, "cOnOffButton56", {8, 24}, "nsw_low", 4, "FEkEffect/kEffectParam30");
    addButton(group, "mid", {60, 24}, "nsw_mid", 4, "FEkEffect/kEffectParam31");
    addButton(group, "high", {112, 24}, "nsw_higi", 4, "FEkEffect/kEffectParam32");
}

void EFFECT::buildReduction(QWidget* main)
{
    constexpr QRect kMeters{8, 22, 90, 96};
    constexpr QPoint kFirstMeter{6, 4};
    constexpr int kMeterPitch = 12;
    QWidget* group = addGroup(main, "dial_group_GR", kReduction, "grmeter_title", "txt_gr");
    auto* back = Form::add<QLabel>(group, "GR_bak", kMeters);
    back->setPixmap(kImages.loadImage("bak_gr"));
    // The bars are children of the back picture, so their places count from its corner: x 6, 18
    // and 30. Names and addresses run from 1 to 3.
    for (int meter = 0; meter < 3; ++meter) {
        CMeter* bar = Form::add<CMeter>(back, QString("Meter%1").arg(meter + 1),
                                        QRect(kFirstMeter + QPoint(meter * kMeterPitch, 0), QSize()));
        bar->setMeterSelector(CMeter::eMtr_GR_Eff);
        bar->setMeterImage(kImages.loadImage("lmt_gr_dis"));
        bar->setMeterBgndImage(kImages.loadImage("lmt_gr_dis_bak"));
        bar->setNamedAddress(QString("FEkMeterEffectRaw/kMeterGR%1").arg(meter + 1));
    }
}

void EFFECT::buildEqualiser(QWidget* main)
{
    // Kept from the console's first editor: the button with the drive picture selects 1, the clean one 0.
    QWidget* group = addGroup(main, "dial_group_QL774", kEqualiser, "type_title", "txt_type");
    COnOffButton* clean = addButton(group, "clean_btn", {8, 24}, "nsw_drive", 4, "FEkEffect/kEffectParam27");
    // The clip value is one above the parameter's value: 2 here selects 1, and the 1 of the other
    // button selects 0. Both buttons share parameter 27, so they show the two states of one
    // setting.
    clean->setBoolClipValue(2);
    COnOffButton* drive = addButton(group, "drive_btn", {60, 24}, "nsw_clean", 4, "FEkEffect/kEffectParam27");
    drive->setBoolClipValue(1);
    m_flat = addButton(group, "flat_btn", {120, 24}, "nsw_flat", 2);
    // Flat is a single action without a state to show, so the button does not toggle.
    m_flat->setToggleButton(false);
    m_flat->setUseTrackingImage(false);
}

void EFFECT::connectForm()
{
    // A press is reported as the button goes down, so the time between taps does not depend on how
    // long each is held.
    connect(m_tap, &COnOffButton::pressed, this, &EFFECT::tapTime);
    // The tapped tempo is set on the dial, which holds the address and also updates the value
    // label.
    connect(this, &EFFECT::elapsedBPM, m_tempo, &CDial::setValue);
    connect(m_record, &COnOffButton::pressed, this, &EFFECT::FreezeRecEvent);
    connect(m_play, &COnOffButton::pressed, this, &EFFECT::FreezePlayPressEvent);
    // Play needs both edges, as pressing and releasing have separate handlers.
    connect(m_play, &COnOffButton::released, this, &EFFECT::FreezePlayReleaseEvent);
    connect(m_flat, &COnOffButton::clicked, this, &EFFECT::handle_QL774doFlat);
    for (const PatchSide& side : m_patches) {
        // The output flag was set by buildPatches(). Choosing the slot this way compiles only
        // while both slots have the same signature, and qOverload picks the signal that also
        // passes the popup.
        connect(side.popup, qOverload<int, CPopup*>(&CPopup::selectionChanged), this,
                side.output ? &EFFECT::setOutLabelColor : &EFFECT::setInLabelColor);
    }
}

// The selector is asked each time, so the form holds no second copy that could fall out of step.
int EFFECT::unit() const
{
    return m_units->unit();
}
