/*
 * Builds the equaliser window from tables of dials, switches and meters, and drives its two
 * special actions, folding the graph away and setting the curve flat. The dials, switches and
 * meters sit on m_background, while the graph, its zoom buttons and the close bar are children of
 * the window and are moved or hidden separately. The build steps share m_flatRecord, which they
 * fill in a fixed order, and buildGraph looks up dials that buildBands has made. Folding goes
 * through m_controlsPlaced, which tells translateControls whether a shift is still due. Flat saves
 * an undo record first, then changes the graph, and a timer repeats the default until the button
 * is released.
 */
#include "addons/vx9t_ql774_addon/QL774.h"

#include "addons/common/effects/EffectNames.h"
#include "addons/common/forms/PictureControls.h"
#include "memapi/IMemAPI.h"
#include "utilities/Theme.h"
#include "utilities/Widgets.h"
#include "widgets/controls/CHotspotLabel.h"
#include "widgets/graphs/CPixmapMeter.h"
#include "widgets/graphs/veq/CVEQGraph.h"

#include <QBuffer>
#include <QDataStream>
#include <QTimer>

namespace {

constexpr char kImagePrefix[] = "vx9t_ql774_";
constexpr QSize kWindow{530, 400};
/// The graph lies below the controls, in the part that folds away.
constexpr int kFold = 192;
constexpr int kBarHeight = 20;
constexpr int kHotspotWidth = 128;
constexpr QPoint kGraph{8, 193};
constexpr QPoint kZoomIn{472, 196};
constexpr QPoint kZoomOut{496, 196};
constexpr int kRepeatMs = 1000;
/// Band types below this are pass filters, which have no gain.
constexpr int kFirstShelf = 2;

/// The band columns, from x 6, 68 apart; the rows of a column, from y 22, 46 apart.
constexpr int kColumnX = 6;
constexpr int kColumnPitch = 68;
constexpr int kRowY = 22;
constexpr int kRowPitch = 46;
constexpr int kKnobInColumn = 26;
constexpr int kSwitchY = 160;
constexpr QSize kLabel{56, 12};
constexpr int kKnobHeight = 31;

// One dial as a table row. The parameter number becomes an address through EffectNames::parameter,
// and positions also decides whether addControl gives the dial a picture for its disabled state.
struct Control {
    const char* name;
    int parameter;
    /// 0 for none.
    int table;
    const char* image;
    int positions;
    /// Empty for none.
    const char* label;
};

constexpr int kPlain = 51;
constexpr int kTypes = 4;
/// With a last one for the disabled gain.
constexpr int kGainPositions = 52;

/// By column, then row: the type or Q, the frequency and the gain.
constexpr Control kBandDials[6][3] = {
    {{"volumeDialLC", 1, 0, "VEQVo_LC", kTypes, ""},
     {"volumeDialF1", 2, -118, "VEQVo_F1", kPlain, "F1_Label"},
     {"volumeDialG1", 3, -119, "VEQVo_G1", kGainPositions, "G1Label"}},
    {{"volumeDialQ1", 5, -101, "VEQVo_Q2", kPlain, "Q1Label"},
     {"volumeDialF2", 6, -102, "VEQVo_F2", kPlain, "F2Label"},
     {"volumeDialG2", 7, -103, "VEQVo_G2", kPlain, "G2Label"}},
    {{"volumeDialQ2", 9, -105, "VEQVo_Q3", kPlain, "Q2Label"},
     {"volumeDialF3", 10, -106, "VEQVo_F3", kPlain, "F3_Label"},
     {"volumeDialG3", 11, -107, "VEQVo_G3", kPlain, "G3Label"}},
    {{"volumeDialQ3", 13, -109, "VEQVo_Q4", kPlain, "Q3Label"},
     {"volumeDialF4", 14, -110, "VEQVo_F4", kPlain, "F4_Label"},
     {"volumeDialG4", 15, -111, "VEQVo_G4", kPlain, "G4Label"}},
    {{"volumeDialQ4", 17, -113, "VEQVo_Q5", kPlain, "Q4Label"},
     {"volumeDialF5", 18, -114, "VEQVo_F5", kPlain, "F5_Label"},
     {"volumeDialG5", 19, -115, "VEQVo_G5", kPlain, "G5Label"}},
    {{"volumeDialHC", 21, 0, "VEQVo_HC", kTypes, ""},
     {"volumeDialF6", 22, -122, "VEQVo_F6", kPlain, "F6_Label"},
     {"volumeDialG6", 23, -123, "VEQVo_G6", kGainPositions, "G6Label"}},
};

constexpr std::pair<const char*, const char*> kBandSwitches[6] = {
    {"sw1Toggle", "VEQsw1redOff"},   {"sw2Toggle", "VEQsw2orangeOff"}, {"sw3Toggle", "VEQsw3yellowOff"},
    {"sw4Toggle", "VEQsw4greenOff"}, {"sw5Toggle", "VEQsw5blueOff"},   {"sw6Toggle", "VEQsw6purpleOff"},
};

constexpr Control kLevelDials[] = {
    {"volumeDialL", 25, -125, "VEQVolumeDial", kPlain, "volInLabel"},
    {"volumeDialR", 26, -126, "VEQVolumeDial", kPlain, "volOutLabel"},
};
constexpr QPoint kLevelDial{426, kRowY};
constexpr int kLevelPitch = 50;
constexpr QPoint kLeftMeter{424, 86};
constexpr QPoint kRightMeter{436, 86};
constexpr QPoint kType{458, 84};
constexpr QPoint kDriveClean{458, 108};
constexpr QPoint kFlat{458, 160};
constexpr int kTypeParameter = 27;
constexpr int kLevelMeterSteps = 12;
constexpr int kLevelMeterTable = 1120;

/// A dial with its label centred below it.
CDial* addControl(QWidget* parent, const Control& row, QPoint knob)
{
    const Form::Builder form(kImagePrefix);
    CDial* dial = Form::addKnob(
        form, parent, {row.name, EffectNames::parameter(row.parameter), row.table, row.image, row.positions}, knob);
    // Only the gains of the two outer bands have 52 positions; index 51, the last, is kept for the
    // disabled look.
    if (row.positions == kGainPositions)
        dial->setdisabledImageIndex(kGainPositions - 1);
    if (qstrlen(row.label) == 0)
        return dial;
    // Half the difference of the two widths centres the label; where the label is the wider one,
    // the offset is negative and moves it left of the knob.
    const QPoint below(knob.x() + (Form::kKnobSize.width() - kLabel.width()) / 2, knob.y() + kKnobHeight);
    CLabelDisplay* label = Form::addValueLabel(parent, row.label, {below, kLabel}, Theme::kText, Theme::kWell);
    QObject::connect(dial, &CDial::textualValueChange, label, &CLabelDisplay::setText);
    return dial;
}

} // namespace

// The order matters: the bands come before the graph, which connects to their dials, and the graph
// before the timer, which calls it. The heights are read after resize, giving 400 for the full
// window and 400 - 192 = 208 for the folded one.
QL774::QL774() : m_defaultTimer(new QTimer(this))
{
    NS_Utilities::setFontFamily(*this, Theme::kDotFont1);
    const Form::Builder form(kImagePrefix);
    m_background = Form::add<QFrame>(this, "backGround", {{}, QSize(kWindow.width(), kWindow.height() - kBarHeight)});
    Form::addPicture(form, m_background, "backGroundPicture", {}, "VEQBack");
    buildBands(m_background);
    buildLevels(m_background);
    buildGraph();

    m_closeBar = Form::add<CHotspotLabel>(this, "closeBarLabel",
                                          {0, kWindow.height() - kBarHeight, kWindow.width(), kBarHeight});
    m_closeBar->setcombinedImage(form.loadImage("veqClosedBar"));
    // The bar spans the window, but only its middle takes clicks: (530 - 128) / 2 = 201, so the
    // hotspot starts at x 201.
    m_closeBar->setHotSpot({(kWindow.width() - kHotspotWidth) / 2, 0, kHotspotWidth, kBarHeight});
    connect(m_closeBar, &CHotspotLabel::hotspotClicked, this, &QL774::handleCloseBar);
    setWindowTitle("Equalizer774");
    resize(kWindow);

    m_defaultTimer->setObjectName("flatTimer");
    m_defaultTimer->setInterval(kRepeatMs);
    connect(m_defaultTimer, &QTimer::timeout, m_graph, &CVEQGraph::doDefault);
    // Everything already stands in its unfolded place, so a call of translateControls now must not
    // shift it.
    m_controlsPlaced = true;
    m_fullHeight = height();
    m_foldedHeight = m_fullHeight - kFold;
    m_currentHeight = m_fullHeight;
    updateSize();
}

// Makes six columns of three dials and a switch. Only the first dial of a column, a type or a Q,
// is kept for the flat record; the two lists are joined afterwards so that the six dials come
// before the six switches.
void QL774::buildBands(QWidget* background)
{
    const Form::Builder form(kImagePrefix);
    std::vector<TMemProxy*> qs;
    std::vector<TMemProxy*> switches;
    for (int column = 0; column < 6; ++column) {
        const int x = kColumnX + column * kColumnPitch;
        for (int row = 0; row < 3; ++row) {
            const Control& control = kBandDials[column][row];
            // For example, column 3, row 2 is volumeDialG4: x = 6 + 3 * 68 + 26 = 236 and y = 22 +
            // 2 * 46 = 114.
            CDial* dial = addControl(background, control, {x + kKnobInColumn, kRowY + row * kRowPitch});
            if (row == 0)
                qs.push_back(dial);
        }
        // A band takes four parameters in a row, the dials the first three and the switch the
        // fourth: column 2 has 9, 10 and 11 on its dials and 4 * 2 + 4 = 12 here.
        const auto& [name, image] = kBandSwitches[column];
        switches.push_back(Form::addButton(form, background, name, {x + kKnobInColumn - 6, kSwitchY}, image, 4,
                                           EffectNames::parameter(4 * column + 4)));
    }
    // The undo record of a flat: the types and Qs, the switches; the levels and the type follow.
    m_flatRecord = {qs[0], qs[1], qs[2], qs[3], qs[4], qs[5]};
    m_flatRecord.insert(m_flatRecord.end(), switches.begin(), switches.end());
    auto* low = background->findChild<CDial*>("volumeDialLC");
    auto* high = background->findChild<CDial*>("volumeDialHC");
    connect(low, &CDial::valueChanged, this, &QL774::handleChageLowFilterType);
    connect(high, &CDial::valueChanged, this, &QL774::handleChangeHighFilterType);
}

// Appends the two level dials and then the type button to the flat record, so it has to run after
// buildBands, which assigns the record afresh.
void QL774::buildLevels(QWidget* background)
{
    const Form::Builder form(kImagePrefix);
    for (int index = 0; const Control& row : kLevelDials)
        m_flatRecord.push_back(addControl(background, row, kLevelDial + QPoint(index++ * kLevelPitch, 0)));
    Form::addPixmapMeter(
        form, background,
        {"LevelMeterL", "FEkMeterEffectRaw/kMeterVU1", "VEQLevelMeter_L", kLevelMeterSteps, kLevelMeterTable},
        kLeftMeter);
    Form::addPixmapMeter(
        form, background,
        {"LevelMeterR", "FEkMeterEffectRaw/kMeterVU2", "VEQLevelMeter_R", kLevelMeterSteps, kLevelMeterTable},
        kRightMeter);

    m_type = Form::addButton(form, background, "typeToggle", kType, "VEQTypeSWOn", 2,
                             EffectNames::parameter(kTypeParameter));
    m_type->setToggleButton(false);
    m_flatRecord.push_back(m_type);
    // Has the same parameter as the type button above. That one is not a toggle; its click reaches
    // typeButtonPushed, which reverses the state held here.
    m_driveClean = Form::addButton(form, background, "driveCleanToggle", kDriveClean, "VEQTypeLEDOn", 2,
                                   EffectNames::parameter(kTypeParameter));
    connect(m_type, &COnOffButton::clicked, this, &QL774::typeButtonPushed);

    m_flat = Form::addButton(form, background, "flatToggle", kFlat, "VEQFlatSWOn", 2);
    m_flat->setToggleButton(false);
    m_flat->setimagesSwapped(true);
    connect(m_flat, &COnOffButton::pressed, this, &QL774::startFlatSeq);
    // A press that leaves the button gives no click, but always a release.
    connect(m_flat, &COnOffButton::released, this, &QL774::resetFlatTimer);
}

// The graph takes its size from its background picture and becomes the last entry of the flat
// record. It is made after m_background under the same parent, so it is stacked above it. The
// dials must exist by now, since findChild would return null for them.
void QL774::buildGraph()
{
    const Form::Builder form(kImagePrefix);
    const QPixmap background = form.loadImage("VEQGraphbackground");
    m_graph = Form::add<CVEQGraph>(this, "VEQGraphBG", {kGraph, background.size()});
    m_graph->setPixmap(background);
    m_graph->setNamedAddress("FEkEffect");
    m_flatRecord.push_back(m_graph);
    m_zoomIn = Form::addButton(form, this, "zoomInButton", kZoomIn, "VEQZoomInOff", 2);
    m_zoomIn->setToggleButton(false);
    m_zoomOut = Form::addButton(form, this, "zoomOutButton", kZoomOut, "VEQZoomOutOff", 2);
    m_zoomOut->setToggleButton(false);
    connect(m_zoomIn, &COnOffButton::pressed, m_graph, &CVEQGraph::doZoomIn);
    connect(m_zoomOut, &COnOffButton::pressed, m_graph, &CVEQGraph::doZoomOut);
    auto* low = findChild<CDial*>("volumeDialLC");
    auto* high = findChild<CDial*>("volumeDialHC");
    connect(low, &CDial::valueChanged, m_graph, &CVEQGraph::setG1Status);
    connect(high, &CDial::valueChanged, m_graph, &CVEQGraph::setG6Status);
    // Runs the other way from the two connections above: here the graph decides whether the first
    // gain dial can be used.
    connect(m_graph, &CVEQGraph::setEq1SelDisabled, findChild<CDial*>("volumeDialG1"), &QWidget::setDisabled);
}

// Sets the window to 400 or 208 high and leaves its width alone. As the size is fixed, this is
// also what lets the window change height at all.
void QL774::updateSize()
{
    m_currentHeight = m_folded ? m_foldedHeight : m_fullHeight;
    setFixedSize(width(), m_currentHeight);
}

void QL774::handleCloseBar()
{
    // Marks a shift as due; without it translateControls would only show or hide the graph and
    // leave the bar where it was.
    m_controlsPlaced = false;
    m_folded = !m_folded;
    translateControls();
    updateSize();
}

// Brings the window to a given state rather than reversing it. The early return is needed because
// the shift is relative: folding twice would move the bar up by 192 a second time.
void QL774::setBarStatus(bool folded)
{
    if (folded == m_folded)
        return;
    m_controlsPlaced = false;
    m_folded = folded;
    translateControls();
    updateSize();
}

// Folding moves the close bar from y 380 to 188 and cuts the background from 380 to 188; unfolding
// adds the 192 back. The flag is set at the end, so a further call without a new change of state
// moves nothing.
void QL774::translateControls()
{
    if (!m_controlsPlaced) {
        const int shift = m_folded ? -kFold : kFold;
        m_closeBar->move(m_closeBar->pos() + QPoint(0, shift));
        m_background->setFixedHeight(m_background->height() + shift);
    }
    showGraph(!m_folded);
    m_controlsPlaced = true;
}

void QL774::showGraph(bool shown)
{
    m_graph->setVisible(shown);
    m_zoomIn->setVisible(shown);
    m_zoomOut->setVisible(shown);
}

void QL774::refreshAfterBind()
{
    // Binding shows every bound widget, the folded graph too.
    showGraph(!m_folded);
}

// Types run from 0 to 3. With 0 or 1 the gain dial is disabled and its label hidden; with 2 or 3
// both come back.
void QL774::handleChageLowFilterType(int type)
{
    findChild<QWidget*>("volumeDialG1")->setEnabled(type >= kFirstShelf);
    QWidget* label = findChild<QWidget*>("G1Label");
    label->setEnabled(type >= kFirstShelf);
    label->setVisible(type >= kFirstShelf);
}

void QL774::handleChangeHighFilterType(int type)
{
    findChild<QWidget*>("volumeDialG6")->setEnabled(type >= kFirstShelf);
    QWidget* label = findChild<QWidget*>("G6Label");
    label->setEnabled(type >= kFirstShelf);
    label->setVisible(type >= kFirstShelf);
}

// The record is written before doFlat, since afterwards the old values would be gone. Reading it
// back depends on the order of m_flatRecord. A press pushes one record, however often the timer
// then repeats the default. Without a memory there is no undo, but the graph is still set flat.
void QL774::startFlatSeq()
{
    if (memory()) {
        auto* buffer = new QBuffer;
        buffer->open(QIODevice::WriteOnly);
        QDataStream stream(buffer);
        for (TMemProxy* control : m_flatRecord)
            control->copyParameters(stream, 0);
        buffer->close();
        memory()->MAPI_pushUndoObject(buffer);
    }
    m_graph->doFlat();
    setFlatTimer();
}

// The first repeat comes 1000 ms after the press, so a short press gives the flat alone. Calling
// start on a running timer would begin its interval again, hence the test.
void QL774::setFlatTimer()
{
    if (!m_defaultTimer->isActive())
        m_defaultTimer->start();
}

void QL774::resetFlatTimer()
{
    m_defaultTimer->stop();
}

// Works from the state of m_driveClean, not from that of the button pushed, which keeps none of
// its own as a toggle.
void QL774::typeButtonPushed()
{
    m_driveClean->handleStateChanged(m_driveClean->isOn() ? COnOffButton::Off : COnOffButton::On);
}
