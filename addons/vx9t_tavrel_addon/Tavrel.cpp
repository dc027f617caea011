/*
 * Builds the tape machine window and keeps its pictures, colours and meter channels in step with
 * two tape types and the record state. A menu change reaches setLeftImage or setRightImage, which
 * passes the type on through a view signal to that side's widgets and then lets updateVUControls
 * refresh the middle. The record button leads to handleRecord, which recolours labels, moves the
 * level meters to other channels and swaps the switcher strips. Channels can be bound only once
 * there is memory, so postInitialize and refreshAfterBind read the record state again.
 */
#include "addons/vx9t_tavrel_addon/Tavrel.h"

#include "addons/common/effects/EffectNames.h"
#include "addons/common/forms/PictureControls.h"
#include "memapi/IMemAPI.h"
#include "utilities/Theme.h"
#include "utilities/Widgets.h"
#include "widgets/controls/CMovieWidget.h"
#include "widgets/controls/CPixmapSwitcher.h"
#include "widgets/controls/CPullDownMenu.h"
#include "widgets/graphs/CPixmapMeter.h"

namespace {

constexpr char kImagePrefix[] = "vx9t_tvrl_";
constexpr QSize kWindow{530, 270};
constexpr int kTapeTypes = 4;
constexpr int kKnobPositions = 51;
constexpr QSize kLabel{48, 12};
constexpr int kVuSteps = 60;
constexpr int kVuTable = 1130;
constexpr int kLevelSteps = 18;
constexpr int kLevelTable = 1131;
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

// Indexed by tape type, 0 to 3; updateVUControls picks from both lists with the same type.
constexpr const char* kLeftVuMeters[] = {"TVVuMeter1_1", "TVVuMeter1_2", "TVVuMeter1_3", "TVVuMeter1_4"};
constexpr const char* kRightVuMeters[] = {"TVVuMeter2_1", "TVVuMeter2_2", "TVVuMeter2_3", "TVVuMeter2_4"};
/// By record state.
constexpr const char* kLeftSwitchers[] = {"TVswiss70_nr_left", "TVcomb_r_left"};
constexpr const char* kRightSwitchers[] = {"TVswiss70_nr_right", "TVcomb_r_right"};

// One knob with the label under it. The first five fields go to Form::addKnob and the place, the
// last two to the label.
struct Dial {
    const char* name;
    const char* address;
    int table;
    const char* image;
    QPoint place;
    const char* label;
    /// Else without its unit.
    bool labelWithUnit;
};

constexpr Dial kLeftDials[] = {
    {"farLeftDial", "FEkEffect/kEffectParam2", -105, "TVVoB_L", {16, 104}, "lHighDisplay_2_2", false},
    {"leftTopDial", "FEkEffect/kEffectParam3", -109, "TVVoS_LHigh", {80, 84}, "lHighDisplay", false},
    {"bottomLeftDial", "FEkEffect/kEffectParam4", -113, "TVVoS_LBias", {80, 150}, "lHighDisplay_2", true},
};
constexpr Dial kRightDials[] = {
    {"farRightDial", "FEkEffect/kEffectParam6", -106, "TVVoB_R", {473, 104}, "lHighDisplay_2_2_2_2_2_2", false},
    {"rightTopDial", "FEkEffect/kEffectParam7", -110, "TVVoS_RHigh", {417, 84}, "lHighDisplay_2_2_2_2_2", false},
    {"lowDial", "FEkEffect/kEffectParam8", -114, "TVVoS_RLow", {417, 150}, "lHighDisplay_2_2_2_2", false},
};
// Kept apart from the side lists because this dial serves whichever tape the middle shows, so its
// label is not coloured along with a side's labels.
constexpr Dial kVuAdjust{
    "vuAdjustDial", "FEkBackupEffect/kEffectVUAdjust", -10, "TVVoS_VUad", {313, 84}, "lHighDisplay_2_2_2", true};

constexpr QPoint kLeftMenu{14, 54};
constexpr QPoint kRightMenu{406, 54};
// Both strips are created here. handleRecord then moves the right one against the left one's edge,
// which depends on the width of the picture in use.
constexpr QPoint kLeftSwitcher{146, 46};
constexpr QPoint kLeftVu{146, 70};
constexpr QPoint kRightVu{266, 70};
constexpr QPoint kLeftLevel{146, 146};
constexpr QPoint kRightLevel{266, 146};
constexpr int kButtonY = 236;
constexpr int kFirstButtonX = 120;
// Five buttons stand in the row, at x 120, 180, 240, 300 and 360.
constexpr int kButtonPitch = 60;

const Form::Builder& form()
{
    static const Form::Builder builder(kImagePrefix);
    return builder;
}

// Creates the knob, hands its label back through the pointer and ties the two together, so that
// the label shows the knob's text.
CDial* addDial(QWidget* parent, const Dial& row, CLabelDisplay** label)
{
    CDial* dial =
        Form::addKnob(form(), parent, {row.name, row.address, row.table, row.image, kKnobPositions}, row.place);
    // One image category for each tape type, which the view signals choose between later.
    dial->setnImageCategories(kTapeTypes);
    // Centres the label under the knob. The offset is negative when the knob is narrower than the
    // label: a knob 40 wide gives (40 - 48) / 2 = -4, so the label starts 4 pixels further left.
    const QPoint below(row.place.x() + (dial->width() - kLabel.width()) / 2, row.place.y() + dial->height() + 1);
    *label = Form::addValueLabel(parent, row.label, {below, kLabel}, kRed, Theme::kWell);
    QObject::connect(dial, &CDial::textualValueChange, *label,
                     row.labelWithUnit ? &CLabelDisplay::setText : &CLabelDisplay::setTextNoUnit);
    return dial;
}

void setLabelColour(CLabelDisplay* label, const QColor& colour)
{
    // A label's own palette: Qt 6 would hand a parent's on to every child.
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colour);
    label->setPalette(colours);
    // The text is read before it is cleared, then put back. Clearing makes the second setText a
    // real change, even for a label that ignores a text equal to its own.
    const QString text = label->text();
    label->setText({});
    label->setText(text);
}

// Types 0 and 1 are red, types 2 and 3 white.
QColor colourOf(int type)
{
    return type < 2 ? kRed : kWhite;
}

} // namespace

Tavrel::Tavrel()
{
    NS_Utilities::setFontFamily(*this, Theme::kDotFont1);
    auto* container = Form::add<QFrame>(this, "container", {{}, kWindow});
    Form::addPicture(form(), container, "containerPicture", {}, "TVBack");
    m_movie = Form::add<CMovieWidget>(container, "tapeMovie", {{}, QSize(kWindow.width(), 37)});
    m_movie->setImageFileNameList("tapeAnimOld.mng;tapeAnimNew.mng");
    // Both sides and the middle must be complete before setCurrentImage below, since
    // updateVUControls reaches into all three.
    m_left = buildSide(container, true);
    m_right = buildSide(container, false);
    buildMiddle(container);
    setWindowTitle("Tavrel");
    setFixedSize(kWindow);

    // Shows type 1 on both sides. This changes pictures only; the remembered types are set further
    // down.
    setCurrentImage(1);
    m_record->setOn(false);
    m_oldNew->setOn(false);
    m_speed->setOn(false);
    m_recordState = 0;
    // Gives the level meters their addresses if there is memory already; otherwise it does
    // nothing, and postInitialize brings them up to date.
    meterModeChange(0);
    // Matches the type shown above. The labels were created red, which is also the colour of type
    // 1, so they need no recolouring here.
    m_leftType = 1;
    m_rightType = 1;
}

// Builds one side's menu, switcher and three dials. All of them listen to the same view signal, so
// one emit changes the whole side.
Tavrel::Side Tavrel::buildSide(QWidget* container, bool left)
{
    Side side;
    side.menu = Form::add<CPullDownMenu>(container, left ? "leftPullDownMenu" : "rightPullDownMenu",
                                         {left ? kLeftMenu : kRightMenu, QSize()});
    side.menu->setCombinedImage(form().loadImage("TVPDMenuSwiss70"));
    side.menu->setnSubImages(kTapeTypes);
    // There must be as many entries as kTapeTypes, since a menu value is passed on as the type and
    // ends up as an index into the meter picture lists.
    side.menu->setMenuItemList("Swiss 70;Swiss 78;Swiss 85;America 70");
    side.menu->setNamedAddress(left ? "FEkEffect/kEffectParam1" : "FEkEffect/kEffectParam5");

    side.switcher = Form::add<CPixmapSwitcher>(container, left ? "leftPixmapSwitcher" : "rightPixmapSwitcher",
                                               {kLeftSwitcher, QSize()});
    // Entry 0 is the strip for not recording, the state in which the constructor leaves the
    // window.
    side.switcher->setCombinedImage(form().loadImage(left ? kLeftSwitchers[0] : kRightSwitchers[0]));
    side.switcher->setnSubImages(kTapeTypes);
    side.switcher->setnImageCategories(1);
    side.switcher->updateDimensions();

    // A pointer to this side's signal, so that the connections below are written once for both
    // sides.
    const auto view = left ? &Tavrel::updateLeftView : &Tavrel::updateRightView;
    connect(this, view, side.switcher, &CPixmapSwitcher::setCurrentImage);
    connect(this, view, side.menu, &CPullDownMenu::indexChanged);
    connect(side.menu, &CPullDownMenu::valueChanged, this, left ? &Tavrel::setLeftImage : &Tavrel::setRightImage);
    for (const Dial& row : left ? std::span(kLeftDials) : std::span(kRightDials)) {
        CLabelDisplay* label = nullptr;
        CDial* dial = addDial(container, row, &label);
        // Kept so that setLeftFontColor and setRightFontColor can recolour them when the type
        // changes.
        side.labels.push_back(label);
        connect(this, view, dial, &CDial::setCurrentImage);
    }
    return side;
}

void Tavrel::buildMiddle(QWidget* container)
{
    for (int index = 0; index < 2; ++index) {
        const QString number = QString::number(index + 1);
        m_vuMeters[index] = Form::addPixmapMeter(form(), container,
                                                 {"VuMeter" + number, "FEkMeterEffectRaw/kMeterVU" + number,
                                                  (index ? kRightVuMeters : kLeftVuMeters)[0], kVuSteps, kVuTable},
                                                 index ? kRightVu : kLeftVu);
        // Created without an address, because the channel depends on the record state;
        // meterModeChange supplies it.
        m_levelMeters[index] = Form::addPixmapMeter(
            form(), container,
            {"LevelMeter" + number, {}, "TVLevelMeter" + number + "_1", kLevelSteps, kLevelTable, kTapeTypes},
            index ? kRightLevel : kLeftLevel);
    }
    m_vuAdjustDial = addDial(container, kVuAdjust, &m_vuAdjustLabel);
    // The dial follows the left view at first. Each sender of that signal calls updateVUControls
    // afterwards, which sets the right tape's type instead while recording.
    connect(this, &Tavrel::updateLeftView, m_vuAdjustDial, &CDial::setCurrentImage);

    int x = kFirstButtonX;
    // Hands out the current x and moves on by one pitch, so the order of the addButton calls is
    // the order on screen.
    const auto nextPlace = [&x] { return QPoint(std::exchange(x, x + kButtonPitch), kButtonY); };
    m_speed = Form::addButton(form(), container, "speedToggleControl", nextPlace(), "TVspeedOff", 2,
                              "FEkEffect/kEffectParam9");
    m_speed->setimagesSwapped(true);
    m_oldNew = Form::addButton(form(), container, "oldNewToggleControl", nextPlace(), "TVoldNewOff", 2,
                               "FEkEffect/kEffectParam10");
    m_oldNew->setimagesSwapped(true);
    m_makeUp = Form::addButton(form(), container, "MakeUpToggle", nextPlace(), "TVMUSwiss70Off", 2,
                               "FEkEffect/kEffectParam11");
    m_makeUp->setnImageCategories(kTapeTypes);
    m_record = Form::addButton(form(), container, "recordToggleControl", nextPlace(), "TVrecordOff", 2,
                               "FEkBackupEffect/kEffectVUType");
    m_record->setimagesSwapped(true);
    // Each click changes the mode: the button itself holds none.
    COnOffButton* vuAdjust = Form::addButton(form(), container, "vuAdjustToggle", nextPlace(), "TVvuAdjustOff", 2);
    vuAdjust->setToggleButton(false);

    connect(m_record, &COnOffButton::toggled, this, &Tavrel::handleRecord);
    connect(vuAdjust, &COnOffButton::clicked, this, &Tavrel::doVUChange);
    // The movie follows these two buttons only when they change; postInitialize passes on the
    // state they start with.
    connect(m_oldNew, &COnOffButton::toggled, m_movie, &CMovieWidget::toggleMovie);
    connect(m_speed, &COnOffButton::toggled, m_movie, &CMovieWidget::playBackSpeed);
}

void Tavrel::setAnimationFolder(const QString& folder)
{
    m_movie->setPathPrefix(folder);
}

// Changes the pictures of both sides without touching the remembered types or the label colours,
// unlike setLeftImage and setRightImage.
void Tavrel::setCurrentImage(int type)
{
    emit updateLeftView(type);
    emit updateRightView(type);
    updateVUControls();
}

void Tavrel::setLeftImage(int type)
{
    // Must come before updateVUControls, which reads the type back from the switcher that this
    // signal has just changed.
    emit updateLeftView(type);
    updateVUControls();
    // Remembered for handleRecord, which has to recolour both sides without a new type being
    // given.
    m_leftType = type;
    setLeftFontColor(type);
}

void Tavrel::setRightImage(int type)
{
    emit updateRightView(type);
    updateVUControls();
    m_rightType = type;
    setRightFontColor(type);
}

void Tavrel::setLeftFontColor(int type)
{
    for (CLabelDisplay* label : m_left.labels)
        setLabelColour(label, colourOf(type));
    // The shared label takes its colour from the left tape when not recording and from the right
    // one when recording, as the middle does. Each colour method checks this, so a change on the
    // other side leaves the label alone.
    if (m_recordState == 0)
        setLabelColour(m_vuAdjustLabel, colourOf(type));
}

void Tavrel::setRightFontColor(int type)
{
    for (CLabelDisplay* label : m_right.labels)
        setLabelColour(label, colourOf(type));
    if (m_recordState == 1)
        setLabelColour(m_vuAdjustLabel, colourOf(type));
}

// Redraws the middle for one tape and shows either the right-hand meters or the adjusting dial,
// which occupies the same area. For example, with recording on, left type 0 and right type 2, both
// VU meters load the pictures ending in _3. The switcher's image id must lie within 0 to 3, as it
// indexes those lists.
void Tavrel::updateVUControls()
{
    // While recording the meters show the tape that is played back.
    const int type = (m_record->isOn() ? m_right : m_left).switcher->getCurrentImageID();
    m_vuAdjustDial->setCurrentImage(type);
    m_makeUp->setCurrentImage(type);
    for (int index = 0; index < 2; ++index) {
        m_levelMeters[index]->setCurrentImage(type);
        m_vuMeters[index]->setCombinedImage(form().loadImage((index ? kRightVuMeters : kLeftVuMeters)[type]));
        m_vuMeters[index]->update();
    }
    m_vuAdjustDial->setEnabled(m_vuAdjustMode);
    m_vuAdjustDial->setVisible(m_vuAdjustMode);
    m_vuAdjustLabel->setVisible(m_vuAdjustMode);
    m_levelMeters[1]->setVisible(!m_vuAdjustMode);
    m_vuMeters[1]->setVisible(!m_vuAdjustMode);
}

void Tavrel::doVUChange()
{
    m_vuAdjustMode = !m_vuAdjustMode;
    updateVUControls();
}

// Brings everything that depends on the record state into line. It does not rely on a previous
// state, so it can be repeated with the same value.
void Tavrel::handleRecord(bool on)
{
    // Set first: the two colour methods read it to decide which of them colours the shared label.
    m_recordState = on ? 1 : 0;
    setLeftFontColor(m_leftType);
    setRightFontColor(m_rightType);
    meterModeChange(m_recordState);
    updateVUControls();

    // Holds back painting while the right strip has its new picture but still its old place.
    m_right.switcher->setUpdatesEnabled(false);
    const std::array<std::pair<CPixmapSwitcher*, const char*>, 2> strips{
        {{m_left.switcher, kLeftSwitchers[m_recordState]}, {m_right.switcher, kRightSwitchers[m_recordState]}}};
    for (const auto& [switcher, image] : strips) {
        // The type is noted before the picture is replaced and set again afterwards, so that each
        // side keeps showing its tape.
        const int shown = switcher->getCurrentImageID();
        switcher->setCombinedImage(form().loadImage(image));
        switcher->updateDimensions();
        switcher->setCurrentImage(shown);
    }
    const QRect left = m_left.switcher->geometry();
    // QRect::right() is the last pixel inside, hence the 1: a left strip at x 146 and 120 wide
    // ends at 265, and the right one starts at 266.
    m_right.switcher->move(left.right() + 1, left.top());
    m_right.switcher->setUpdatesEnabled(true);
    m_right.switcher->update();
}

// Mode 1 puts the level meters on channels 5 and 6, any other mode on 3 and 4. The addresses are
// set before the meters are bound again. Without memory nothing changes, so it has to be called
// again once there is some.
void Tavrel::meterModeChange(int mode)
{
    if (!memory())
        return;
    const bool recording = mode == 1;
    m_levelMeters[0]->setNamedAddress(recording ? "FEkMeterEffectRaw/kMeterVU5" : "FEkMeterEffectRaw/kMeterVU3");
    m_levelMeters[1]->setNamedAddress(recording ? "FEkMeterEffectRaw/kMeterVU6" : "FEkMeterEffectRaw/kMeterVU4");
    // The form's unit: a meter that was never bound holds no channel.
    for (CPixmapMeter* meter : m_levelMeters)
        memory()->MAPI_bindChannel(meter, unit());
}

void Tavrel::setPlaybackSpeed(bool full)
{
    m_speed->setOn(full);
    // Told directly as well, so the movie follows even if the button already stood at this value
    // and reports no change.
    m_movie->playBackSpeed(full);
}

// Takes the state from memory, not from the button, and runs handleRecord even when it is
// unchanged. Any value but 0 counts as recording.
void Tavrel::readRecordState()
{
    if (!memory())
        return;
    handleRecord(EffectNames::read(*memory(), EffectNames::kEffectVUType, unit()) != 0);
}

// The first point at which the level meters are sure to be given their channels, and the movie its
// speed and tape.
void Tavrel::postInitialize(IMemAPI*)
{
    readRecordState();
    m_movie->playBackSpeed(m_speed->isOn());
    m_movie->toggleMovie(m_oldNew->isOn());
}

void Tavrel::refreshAfterBind()
{
    // The binding leaves the record button as it was when the new unit holds the same state, so nothing else reads
    // the new unit's.
    readRecordState();
    // Also needed when readRecordState returned early for lack of memory.
    updateVUControls();
}
