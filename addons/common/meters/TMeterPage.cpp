/*
 * Builds a meter page from its MeterPageRow and keeps its meters, labels and mode buttons in step
 * with the console's memory. The constructor creates the widgets in column order, before any
 * memory is known. SetMemAPI() then binds the controls and creates notifiers, whose reports arrive
 * in the handle_ slots: a point value readdresses the level meters, a fader value becomes label
 * text. On a page with compressor and gate buttons, changeMode() keeps one of the two lit and
 * addresses the reduction meters to match.
 */
#include "addons/common/meters/TMeterPage.h"

#include "memapi/CSimpleNotifier.h"
#include "memapi/IMemAPI.h"
#include "memapi/ValueTable.h"
#include "utilities/Images.h"
#include "utilities/Theme.h"
#include "utilities/Widgets.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CPopup.h"
#include "widgets/controls/StateDisplayWidget.h"
#include "widgets/graphs/CMeter.h"

#include <QFrame>
#include <QGridLayout>

namespace {

constexpr QSize kBaseSize{703, 576};

// A column of level: the clip lamp above the bar, the fader's value below.
constexpr QSize kLevelCell{20, 137};
constexpr QPoint kLevelMeter{5, 6};
constexpr QPoint kClipMeter{5, 0};
constexpr QPoint kLevelLabel{0, 130};
// A column of gain reduction.
constexpr QSize kReductionCell{20, 121};
constexpr QPoint kReductionMeter{5, 0};
constexpr QPoint kReductionLabel{0, 114};
constexpr QSize kLabelSize{20, 7};
// Small enough that "-10.0" fits the label whole.
constexpr int kLabelFont = 7;
constexpr QColor kLabelText{74, 94, 166};
constexpr QColor kLabelGround{31, 32, 42};

// Each heart sits between the two columns of a pair; every fourth pair is a block gap further on.
constexpr int kStripHeartOffset = 19;
// Two column pitches of 25, as a heart serves two channels; four hearts therefore span a block of
// eight columns.
constexpr int kHeartPitch = 50;
constexpr int kHeartBlockGap = 8;
constexpr int kHeartsPerBlock = 4;
constexpr int kStripHearts = 12;
constexpr QSize kHeartSize{8, 7};

constexpr QSize kPopupSize{71, 9};
constexpr QSize kPopupLabel{66, 16};
constexpr int kPopupFont = 9;
constexpr QColor kPopupText{165, 207, 211};
constexpr QColor kPopupGround{30, 20, 49};
constexpr int kButtonStates = 3;
constexpr int kTitleStates = 2;
constexpr int kPairStates = 2;

constexpr char kPeakHold[] = "00kSetupMeterSetup/kMeterSetupPeakHold";
constexpr char kPairMode[] = "00kSetupPairMode/kPairMode";
// The button state that changeMode() takes as switched on; it treats every other value as off.
constexpr int kOn = 2;

/// The page's font, of the dot font family, at a size that its small fields hold.
QFont fieldFont(const QWidget& page, int pixelSize)
{
    QFont font = page.font();
    font.setPixelSize(pixelSize);
    return font;
}

QPixmap image(const char* name)
{
    return NS_Utilities::loadPixmap(QLatin1StringView(name));
}

void setColours(QWidget* widget, const QColor& text, const QColor& ground)
{
    // Text and ground are each set for the window and the button role, so the colours hold
    // whichever of the two a widget paints with.
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, text);
    colours.setColor(QPalette::ButtonText, text);
    colours.setColor(QPalette::Window, ground);
    colours.setColor(QPalette::Button, ground);
    widget->setPalette(colours);
}

CMeter* addMeter(QWidget* frame, const QString& name, QPoint place, CMeter::EMeterSelector kind, const char* lit,
                 const char* unlit)
{
    auto* meter = new CMeter(frame, name.toLatin1());
    meter->setMeterSelector(kind);
    meter->setMeterImage(image(lit));
    meter->setMeterBgndImage(image(unlit));
    meter->move(place);
    return meter;
}

StateDisplayWidget* addIndicator(QWidget* parent, const QString& name, QPoint place, const char* picture, int states,
                                 const QString& address)
{
    auto* indicator = new StateDisplayWidget(parent, name.toLatin1());
    indicator->setCombinedImage(image(picture));
    indicator->setnSubImages(states);
    indicator->move(place);
    indicator->setNamedAddress(address);
    // Gives the indicator a definite picture until its address reports a value. The title has an
    // empty address and changes only through changeMode().
    indicator->setValue(0);
    return indicator;
}

COnOffButton* addButton(QWidget* parent, const char* name, QPoint place, const char* picture)
{
    auto* button = new COnOffButton(parent, name);
    button->setCombinedImage(image(picture));
    button->setnSubImages(kButtonStates);
    // Clicking a button must not take the keyboard focus from where it is.
    button->setFocusPolicy(Qt::NoFocus);
    button->reloadImage();
    button->move(place);
    return button;
}

int heartX(int pair)
{
    // Keeps step with the columns above: pair 4 lies at 200 + 8 = 208, where channel column 8
    // begins.
    return kHeartPitch * pair + kHeartBlockGap * (pair / kHeartsPerBlock);
}

// SLOT() yields a string, so the compiler does not check these names against the class. Renaming a
// slot or changing its parameters needs the same change here.
const char* pointSlot(MeterPointKind kind)
{
    switch (kind) {
    case MeterPointKind::Input:
        return SLOT(handle_meterModeInputChange(int));
    case MeterPointKind::Output:
        return SLOT(handle_meterModeOutputChange(int));
    default:
        return SLOT(handle_meterModeCueChange(int));
    }
}

} // namespace

// The page keeps a reference to `row` and pointers into the vector that row.columns() returns, so
// both must outlive it. `columns` is called unchecked and must be set.
TMeterPage::TMeterPage(IGenericEditorPluginInterface* addOn, const MeterPageRow& row)
    : TEditorExtensions(addOn), m_row(row)
{
    setObjectName(QLatin1StringView(row.objectName));
    setWindowTitle(QStringLiteral("METER"));
    // The font family comes before the cells and popups, because fieldFont() copies the page's
    // font at the moment each is made.
    NS_Utilities::setFontFamily(*this, Theme::kDotFont1);
    QWidget* base = buildBase();
    const std::vector<MeterColumn>& columns = row.columns();
    m_meterColumns.reserve(columns.size());
    for (size_t i = 0; i < columns.size(); ++i)
        addCell(base, columns[i], int(i));
    for (size_t layout = 0; layout < row.pairs.size(); ++layout)
        addPairs(base, row.pairs[layout], int(layout));
    addControls(base);
    setMinimumSize(row.size);
    resize(row.size);
}

TMeterPage::~TMeterPage() = default;

QWidget* TMeterPage::buildBase()
{
    auto* layout = new QGridLayout(this);
    layout->setObjectName(QLatin1StringView(m_row.formName) + QLatin1StringView("Layout"));
    layout->setContentsMargins({});
    layout->setSpacing(0);
    auto* inner = new QWidget(this);
    inner->setObjectName(QLatin1StringView(m_row.innerName));
    layout->addWidget(inner, 0, 0);

    // The columns and their frames are transparent: this frame alone paints what lies behind them.
    auto* base = new QFrame(inner);
    base->setObjectName(QLatin1StringView(m_row.baseName));
    // The base is not in a layout: it keeps this size at the top left of `inner`, whatever size
    // the page takes.
    base->setGeometry({{}, kBaseSize});
    QPalette colours = base->palette();
    colours.setBrush(QPalette::Window, image(m_row.background));
    base->setPalette(colours);
    // A plain frame does not fill itself with its window brush, so without this the background
    // image would not show.
    base->setAutoFillBackground(true);
    return base;
}

void TMeterPage::addCell(QWidget* base, const MeterColumn& column, int index)
{
    // Gain-reduction cells are named after their number, level cells are not named.
    const auto named = [this, index](const char* part) {
        // With the prefix "ingr_", the cell at index 0 gets "ingr_meterFrame1", "ingr_meter1" and
        // "ingr_level1".
        return m_row.cellPrefix
                   ? QLatin1StringView(m_row.cellPrefix) + QLatin1StringView(part) + QString::number(index + 1)
                   : QString();
    };
    MeterCell cell{.column = &column};
    cell.frame = new QFrame(base);
    cell.frame->setObjectName(named("meterFrame"));
    // Columns hold positions within their row; the page adds its origin and the row pitch. Column
    // 8 of row 1 at the even spacing lies 208 to the right of the origin and one pitch below it.
    const QPoint place = m_row.origin + QPoint(column.x, column.row * m_row.rowPitch);
    QPoint labelPlace = kLevelLabel;
    if (m_row.reduction) {
        cell.frame->setGeometry({place, kReductionCell});
        cell.level = addMeter(cell.frame, named("meter"), kReductionMeter, CMeter::eMtr_GR, "vx9t_metr_lmt_gr.png",
                              "vx9t_metr_lmt_comp_gr.png");
        labelPlace = kReductionLabel;
    } else {
        cell.frame->setGeometry({place, kLevelCell});
        cell.level = addMeter(cell.frame, {}, kLevelMeter, CMeter::eMtr_Normal, "vx9t_metr_lmt_levelmeter.png",
                              "vx9t_metr_bak_meter.png");
        // Without a clip address `cell.clip` stays null, which applyMeterPoint() checks before it
        // addresses the lamp.
        if (column.clip)
            cell.clip = addMeter(cell.frame, {}, kClipMeter, CMeter::eMtr_Sigma, "vx9t_metr_lmt_sigmameter.png",
                                 "vx9t_metr_bak_sigma.png");
    }
    cell.label = new CLabelDisplay(cell.frame, named("level").toLatin1());
    cell.label->setGeometry({labelPlace, kLabelSize});
    cell.label->setFont(fieldFont(*this, kLabelFont));
    setColours(cell.label, kLabelText, kLabelGround);
    cell.label->setAutoFillBackground(true);
    m_meterColumns.push_back(cell);
}

// Builds either a number strip with hearts on it or a row of separate hearts, depending on
// `pairs.strip`. The indicators listed in m_pairIndicators are the strip followed by its hearts in
// the first case, and the frames around the hearts in the second.
void TMeterPage::addPairs(QWidget* base, const MeterPairRow& pairs, int layout)
{
    const auto named = [this](const char* part, int number) {
        return m_row.cellPrefix
                   ? QLatin1StringView(m_row.cellPrefix) + QLatin1StringView(part) + QString::number(number)
                   : QString();
    };
    QWidget* parent = base;
    QPoint first = pairs.origin;
    // Counts for separate hearts only; a strip replaces it with its fixed twelve.
    int hearts = pairs.cells;
    if (pairs.strip) {
        // The strip numbers the channels of the row in the console's pair mode; its hearts lie on it.
        auto* strip = addIndicator(base, named("stateFrame", layout + 1), pairs.origin, pairs.strip, kPairStates,
                                   QLatin1StringView(kPairMode));
        strip->setLineWidth(0);
        m_pairIndicators << strip;
        parent = strip;
        // From here on places are relative to the strip, no longer to the base.
        first = {kStripHeartOffset, 0};
        hearts = kStripHearts;
    }
    for (int k = 0; k < hearts; ++k) {
        // A heart reads the parameter of the first channel of its pair: with a first channel of 0,
        // heart 3 uses channel 6, written "06".
        const QString address = meterChannelField(pairs.firstChannel + 2 * k) + QLatin1StringView(pairs.pair);
        QPoint place = first + QPoint(heartX(k), 0);
        QWidget* holder = parent;
        if (!pairs.strip) {
            // A heart of its own lies in a frame of its size, which is what the row holds.
            auto* frame = new QFrame(base);
            frame->setObjectName(named("stateFrame", k + 1));
            frame->setGeometry({place, kHeartSize});
            m_pairIndicators << frame;
            holder = frame;
            // The frame already stands at the heart's place, so the heart goes to the frame's
            // corner.
            place = {};
        }
        auto* heart =
            addIndicator(holder, named("state", k), place, "vx9t_metr_bak_pairheart.png", kPairStates, address);
        heart->setFixedSize(kHeartSize);
        heart->setLineWidth(0);
        if (pairs.strip)
            m_pairIndicators << heart;
    }
}

void TMeterPage::addControls(QWidget* base)
{
    if (m_row.peakHold) {
        COnOffButton* peakHold = addButton(base, m_row.peakHold, m_row.peakHoldPlace, "vx9t_metr_nsw_peakhold.png");
        peakHold->setNamedAddress(QLatin1StringView(kPeakHold));
    }
    for (const MeterPopupRow& row : m_row.popups) {
        auto* popup = new CPopup(base, row.name);
        popup->setGeometry({row.place, kPopupSize});
        setColours(popup, kPopupText, kPopupGround);
        popup->setFont(fieldFont(*this, kPopupFont));
        popup->setColumnsCount(1);
        popup->setLabelSize(kPopupLabel);
        popup->setTableId(-1);
        popup->setLabels(QLatin1StringView(row.labels));
        popup->setNamedAddress(QLatin1StringView(row.address));
    }
    // Without modes the two buttons and the title stay null, and changeMode() returns at once.
    if (!m_row.modes)
        return;
    m_comp = addButton(base, "onoff_comp", m_row.compPlace, "vx9t_metr_nsw_comp.png");
    m_comp->setInvertedLogic(true);
    m_comp->setBoolClipValue(0);
    // Matches the initial m_mode. The signals are connected further down, so this switching does
    // not reach changeMode().
    m_comp->setOn(true);
    m_gate = addButton(base, "onoff_gate", m_row.gatePlace, "vx9t_metr_nsw_gate.png");
    m_title = addIndicator(base, "label_CompGr", m_row.titlePlace, "vx9t_metr_txt_comp_gate_gr.png", kTitleStates, {});
    m_title->setLineWidth(0);
    connect(m_comp, &COnOffButton::stateChanged, this, &TMeterPage::habdle_meterModeCompChange);
    connect(m_gate, &COnOffButton::stateChanged, this, &TMeterPage::habdle_meterModeGateChange);
}

HRESULT TMeterPage::SetMemAPI(IMemAPI* memory)
{
    // When takeMemAPI() returns false there is nothing to bind, and the call still counts as a
    // success.
    if (!takeMemAPI(memory))
        return S_OK;
    // This binds the controls and the pair indicators; the meters are given their addresses afterwards.
    memory->MAPI_bindChannel(this, 0);
    makeNotifiers(*memory);
    // The page opens in gate mode. m_mode starts as Compressor, so asking for that mode would end
    // early in changeMode() and leave the reduction meters without an address; asking for the gate
    // runs the whole switch.
    if (m_row.modes)
        habdle_meterModeGateChange(kOn);
    postInitialize();
    return S_OK;
}

void TMeterPage::makeNotifiers(IMemAPI& memory)
{
    // The console reports each point once it is bound, which addresses the level meters.
    for (const MeterPopupRow& row : m_row.popups)
        CSimpleNotifier::Create(memory, this, QLatin1StringView(row.address), 0, pointSlot(row.kind));
    for (const MeterCell& cell : m_meterColumns) {
        // Columns without a fader, such as monitors and cues, need no notifier.
        if (!cell.column->fader || !cell.label)
            continue;
        const QString fader = meterChannelField(cell.column->channel) + QLatin1StringView(cell.column->fader);
        // The label travels with the notifier as its reference and comes back through refCon(), so
        // one slot serves all columns. The slot casts it to CLabelDisplay without a check, so
        // nothing else may be passed here.
        CSimpleNotifier::Create(memory, this, fader, 0, SLOT(handle_faderValueChange(int, CSimpleNotifier*)), nullptr,
                                cell.label);
    }
}

// The other pages are served elsewhere: level meters by the point notifiers, the page with mode
// buttons by changeMode(). Repeating the call only gives the same addresses again.
void TMeterPage::postInitialize()
{
    // Output gain reduction has one address a column, given once.
    if (m_row.reduction && !m_row.modes)
        applyMeterPoint(memApi(), m_meterColumns, 0, MeterPointKind::Reduction);
}

// The reported value is used unchanged as the index into each column's `levels`, so those tables
// must keep the order of the point's values.
void TMeterPage::handle_meterModeInputChange(int point)
{
    applyMeterPoint(memApi(), m_meterColumns, point, MeterPointKind::Input);
}

void TMeterPage::handle_meterModeOutputChange(int point)
{
    applyMeterPoint(memApi(), m_meterColumns, point, MeterPointKind::Output);
}

// Monitors and cues follow one point, so the same value selects from both of their tables.
void TMeterPage::handle_meterModeCueChange(int point)
{
    applyMeterPoint(memApi(), m_meterColumns, point, MeterPointKind::MonitorCue);
}

void TMeterPage::habdle_meterModeCompChange(int state)
{
    changeMode(Compressor, state);
}

void TMeterPage::habdle_meterModeGateChange(int state)
{
    changeMode(Gate, state);
}

// The value of `pressed` is also the title's picture and the index into the reduction addresses: 0
// for the compressor, 1 for the gate. Reordering Mode means reordering both of those.
void TMeterPage::changeMode(Mode pressed, int state)
{
    COnOffButton* button = pressed == Compressor ? m_comp : m_gate;
    COnOffButton* other = pressed == Compressor ? m_gate : m_comp;
    if (!button)
        return;
    if (m_mode == pressed) {
        // The lit button was switched off: it stays on.
        if (state != kOn)
            button->setOn(true);
        return;
    }
    // The button that was just replaced reports its switching off here, and that must not change
    // the mode.
    if (state != kOn)
        return;
    // The mode changes first, so that the switching below finds nothing more to do.
    m_mode = pressed;
    other->setOn(false);
    button->setOn(true);
    m_title->setValue(pressed);
    applyMeterPoint(memApi(), m_meterColumns, pressed, MeterPointKind::Reduction);
}

void TMeterPage::handle_faderValueChange(int value, CSimpleNotifier* notifier)
{
    // The sender's reference tells which column's label to write.
    auto* label = notifier ? static_cast<CLabelDisplay*>(notifier->refCon()) : nullptr;
    if (!label || !memApi())
        return;
    QString text;
    memApi()->MAPI_valueToText(0, Table::Level, &text, nullptr, value, 0, 0, 0);
    // Cuts the unit off as the console's pages always have: a text of four keeps two characters, and one shorter than
    // the unit stays whole.
    constexpr int kShortText = 4;
    constexpr int kUnit = 3;
    // Four has to be tested first, since such a text also passes the second test and would keep
    // one character instead of two. A text of eight characters, such as "-10.0 dB", keeps five;
    // one of exactly three becomes empty.
    if (text.size() == kShortText)
        text.truncate(2);
    else if (text.size() >= kUnit)
        text.chop(kUnit);
    label->setText(text);
}
