/*
 * Builds a reverb window from one row of data and wires its controls to each other, while the
 * graph, the mix, the meters and the parameter sliders are tied to the effect by address. The
 * order in the constructor matters: the grids come before the graph that lies on them, and the
 * output part makes the sliding picture to which the parameter frame is then connected. A change
 * of zoom goes through the menu, whichever control asked for it, and from there to the grid, the
 * graph and the graph's background. postInitialize() comes later, with the memory, and opens the
 * panel.
 */
#include "addons/vx9t_reverb_addon/ReverbForm.h"

#include "addons/common/effects/EffectNames.h"
#include "addons/common/forms/PictureControls.h"
#include "memapi/CSimpleNotifier.h"
#include "utilities/Images.h"
#include "utilities/Theme.h"
#include "utilities/Widgets.h"
#include "widgets/controls/CAnimMenu.h"
#include "widgets/controls/CFader.h"
#include "widgets/controls/CPixmapSwitcher.h"
#include "widgets/controls/CPullDownMenu.h"
#include "widgets/controls/CTextSlider.h"
#include "widgets/graphs/CPixmapMeter.h"

namespace {

constexpr char kImagePrefix[] = "vx9t_revb_";
constexpr QPoint kGridPlace{13, 28};
// Counts the cells of the grid image and of the zoom text image as well as the entries in the zoom
// menu's list. The three must agree, as one index selects from all of them.
constexpr int kZooms = 9;
constexpr QPoint kZoomGroup{305, 5};
/// The panel slides down over the right margin of the graph, where the tags of long times and high frequencies lie;
/// the dial button slides it away again.
constexpr QRect kPanel{425, 28, 92, 380};
// Ten rows fit the panel: the last starts at 16 + 9 * 38 = 358 and ends at 374, within the height
// of 380.
constexpr int kSliderPitch = 38;
constexpr QRect kFirstSlider{4, 16, 84, 16};
constexpr QPoint kDialButton{13, 418};
constexpr QPoint kOpenCloseLabel{79, 420};
constexpr QRect kMixFader{206, 418, 140, 20};
constexpr QPoint kLeftMeter{372, 419};
constexpr QPoint kRightMeter{372, 431};
constexpr int kPageStep = 441;
constexpr int kMeterSteps = 51;
constexpr int kMeterTable = 1140;

struct Slider {
    const char* name;
    int parameter;
    int table;
    /// Else the value itself is the text.
    bool textFromTable;
};

// The order here is the order down the panel. Each table number is -(100 + parameter), as -106 for
// parameter 6. Two rows have a part elsewhere: parameter 1 is kept as m_reverbTime, and a change
// of parameter 6 makes that slider update.
constexpr Slider kSliders[] = {
    {"ReverbTime", 1, -101, true}, {"InitialDelay", 2, -102, true}, {"HiRatio", 3, -103, true},
    {"LowRatio", 4, -104, true},   {"Diffusion", 5, -105, false},   {"RoomSize", 6, -106, false},
    {"Decay", 7, -107, false},     {"LowFreq", 8, -108, true},      {"HPF", 9, -109, true},
    {"LPF", 10, -110, true},
};

// A form keeps a reference to its row, so the rows must outlive the forms; at namespace scope they
// do. The decrement button's name is given whole, whereas the increment's is built from the
// prefix.
const ReverbForm::Kind kHall{"largeHall", {530, 450},    CReverbGraph::Large_Hall, 4, "LUMERA Hall",
                             "Hall",      "ReverbDial4", "largeHallDecZoomTgl"};
const ReverbForm::Kind kRoom{"warmRoom",    {529, 450}, CReverbGraph::Warm_Room, 1,
                             "LUMERA Room", "Room",     "ReverbDial2",           "warmRoomDecZomTgl"};
const ReverbForm::Kind kPlate{"plate1",       {530, 451}, CReverbGraph::Plate_1, 3,
                              "LUMERA Plate", "Plate",    "ReverbDial1",         "plate1DecZoomTgl"};

} // namespace

ReverbForm::ReverbForm(const Kind& kind) : m_kind(kind), m_prefix(kind.prefix)
{
    NS_Utilities::setFontFamily(*this, Theme::kDotFont1);
    const Form::Builder form(kImagePrefix);
    const QString image = kind.imageName;
    // Page and background share origin and size, so kPanel means the same place in both: the
    // sliding picture lies in the background, the parameter frame directly in the page. Made after
    // the background, the frame stands above it and the picture.
    auto* page = Form::add<QWidget>(this, m_prefix + "Page", {{}, kind.size});
    auto* background = Form::add<QFrame>(page, m_prefix + "BG", {{}, kind.size});
    Form::addPicture(form, background, m_prefix + "BGPicture", {}, "ReverbBack_" + image);

    m_grids = Form::add<CPixmapSwitcher>(background, m_prefix + "Graph", {kGridPlace, QSize()});
    m_grids->setCombinedImage(form.loadImage("ReverbGrid1"));
    m_grids->setnSubImages(kZooms);
    m_grids->setUsesPalleteBitmap(true);
    // The switcher was placed without a size, so its dimensions must be settled before rect() is
    // read for the graph.
    m_grids->updateDimensions();
    m_graph = Form::add<CReverbGraph>(m_grids, m_prefix + "ReverbGraph", m_grids->rect());
    m_graph->setReverbType(kind.reverbType);
    m_graph->setNamedAddress("FEkEffect/");

    buildZoom(background);
    buildOutput(background, page);
    buildParameters(page);
    setWindowTitle(kind.caption);

    // Stays hidden until the slide's showMenu signal shows it, so that the sliders do not stand
    // there before the panel has opened.
    m_parameters->hide();
    // Comes after the connections, so that the first zoom reaches the grid and the graph by the
    // same path as later ones. The hall starts at index 4, which is 4s in the menu's list counted
    // from 0.
    m_zoom->indexChanged(kind.firstZoom);
    setFixedSize(kind.size);
}

// The menu holds the zoom. The buttons only step it, and the graph's own choice is written back to
// it, so the grid and the menu's text cannot drift apart.
void ReverbForm::buildZoom(QWidget* background)
{
    const Form::Builder form(kImagePrefix);
    const QString image = m_kind.imageName;
    auto* group = Form::add<QFrame>(background, m_prefix + "ZoomCtrlGroup", {kZoomGroup, QSize(212, 18)});
    m_zoom = Form::add<CPullDownMenu>(group, m_prefix + "ZoomPDMenu", {{0, 1}, QSize()});
    m_zoom->setCombinedImage(form.loadImage("Reverb" + image + "ZoomText"));
    m_zoom->setnSubImages(kZooms);
    m_zoom->setMenuItemList("500ms;1s;2s;3s;4s;5s;10s;25s;50s");
    // Shortening the span zooms in, so the decrement carries the plus.
    COnOffButton* decrement =
        Form::addButton(form, group, m_kind.decrementName, {70, 1}, "Reverb" + image + "ZoomPlusOn", 2);
    // Not a toggle, like the increment below: each press is one step of the menu, as from 4s to
    // 3s. The automatic button is instead followed by its toggled() state.
    decrement->setToggleButton(false);
    COnOffButton* increment =
        Form::addButton(form, group, m_prefix + "IncZoomTgl", {94, 1}, "Reverb" + image + "ZoomMinusOn", 2);
    increment->setToggleButton(false);
    increment->setimagesSwapped(true);
    COnOffButton* automatic =
        Form::addButton(form, group, m_prefix + "AutoZoomButton", {126, 1}, "az_" + image.toLower(), 2);
    automatic->setimagesSwapped(true);

    // Qt calls the slots in the order of connection, and showGrid() counts on this one being
    // first: the switcher then shows the new cell and its pixels can be shared. Connected last, it
    // would still show the old cell, and the pixels would be copied.
    connect(m_zoom, &CPullDownMenu::valueChanged, m_grids, &CPixmapSwitcher::setCurrentImage);
    connect(m_zoom, &CPullDownMenu::valueChanged, m_graph, &CReverbGraph::setZoom);
    connect(m_zoom, &CPullDownMenu::valueChanged, this, &ReverbForm::showGrid);
    connect(increment, &COnOffButton::pressed, m_zoom, &CPullDownMenu::incMenu);
    connect(decrement, &COnOffButton::pressed, m_zoom, &CPullDownMenu::decMenu);
    connect(automatic, &COnOffButton::toggled, m_graph, &CReverbGraph::setAutoZoom);
    connect(m_graph, &CReverbGraph::zoomUpdated, m_zoom, &CPullDownMenu::indexChanged);
}

void ReverbForm::buildOutput(QWidget* background, QWidget* page)
{
    const Form::Builder form(kImagePrefix);
    const QString image = m_kind.imageName;
    auto* mix = Form::add<CFader>(background, m_prefix + "MixFader", kMixFader);
    mix->setOrientation(Qt::Horizontal);
    mix->setFocusPolicy(Qt::ClickFocus);
    mix->setThumbImage(form.loadImage("ReverbSlider" + image));
    mix->setNamedAddress("FEkEffect/kEffectMix");

    COnOffButton* dial = Form::addButton(form, background, m_prefix + "AnimDial", kDialButton, m_kind.dialImage, 2);
    m_openClose = Form::add<CPixmapSwitcher>(background, m_prefix + "OpenCloseLabel", {kOpenCloseLabel, QSize()});
    m_openClose->setCombinedImage(form.loadImage("Reverb" + image + "OpenLabel"));
    m_openClose->setnSubImages(2);
    m_openClose->updateDimensions();

    const QString meterName = QStringLiteral("Lumera%1Meter_").arg(image);
    Form::addPixmapMeter(form, page,
                         {meterName + "R", "FEkMeterEffectRaw/kMeterFxOutR", "LumeraMeter", kMeterSteps, kMeterTable},
                         kRightMeter);
    Form::addPixmapMeter(form, page,
                         {meterName + "L", "FEkMeterEffectRaw/kMeterFxOutL", "LumeraMeter", kMeterSteps, kMeterTable},
                         kLeftMeter);

    m_slide = Form::add<CAnimMenu>(background, m_prefix + "AnimMenu", kPanel);
    m_slide->setCloseImage(form.loadImage("Reverb" + image + "ParamsClose"));
    m_slide->setMoveImage(form.loadImage("ReverbParamsMove" + image));
    // The picture only slides: the clicks belong to the graph below it.
    m_slide->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The dial acts on the slide alone. The label and the parameter frame follow the slide's own
    // signals, stateChanged and showMenu.
    connect(dial, &COnOffButton::pressed, m_slide, &CAnimMenu::startAnimation);
    connect(m_slide, &CAnimMenu::stateChanged, this, &ReverbForm::menuStateChanged);
}

void ReverbForm::buildParameters(QWidget* page)
{
    const Form::Builder form(kImagePrefix);
    m_parameters = Form::add<QFrame>(page, m_prefix + "Params", kPanel);
    Form::addPicture(form, m_parameters, m_prefix + "ParamsPicture", {},
                     "Reverb" + QString(m_kind.imageName) + "ParamsOpen");
    for (int index = 0; const Slider& row : kSliders) {
        auto* slider = Form::add<CTextSlider>(m_parameters, m_prefix + "Param" + row.name,
                                              kFirstSlider.translated(0, index++ * kSliderPitch));
        slider->setPageStep(kPageStep);
        slider->setFont(Theme::font(11));
        slider->setTableId(row.table);
        slider->setUseTableId(row.textFromTable);
        // Rows without a table text show the plain value: a divisor of 1 leaves it unscaled and
        // the format drops decimals, so 12 appears as 12, padded to three places.
        if (!row.textFromTable) {
            slider->setFormatLabel("%3.0f");
            slider->setRangeDiv(1);
            slider->setValueLabel({});
        }
        slider->setNamedAddress(EffectNames::parameter(row.parameter));
        Form::setTextColour(slider, Theme::kText);
        // The colour needs the automatic fill below as well; without it a child widget does not
        // paint its window colour.
        QPalette colours = slider->palette();
        colours.setColor(QPalette::Window, Theme::kWell);
        slider->setPalette(colours);
        slider->setAutoFillBackground(true);
        // RSizeChanged() needs this slider later. It is known by its parameter, so the rows may
        // change places.
        if (row.parameter == 1)
            m_reverbTime = slider;
    }
    connect(m_slide, &CAnimMenu::showMenu, m_parameters, &QWidget::setVisible);
}

// Gives the graph its background for a zoom. The cells stand one below another in the combined
// image, so for a graph of height h the cell of zoom 3 begins at y = 3 * h.
void ReverbForm::showGrid(int zoom)
{
    // The switcher below, told first, shows the same cell already: share its pixels rather than copy them again.
    if (zoom == m_grids->getCurrentImageID() && m_graph->size() == m_grids->size())
        m_graph->setPixmap(m_grids->pixmap());
    else
        m_graph->setPixmap(
            NS_Utilities::copyOf(m_grids->combinedImage(), m_graph->rect().translated(0, zoom * m_graph->height())));
}

void ReverbForm::postInitialize(IMemAPI* memory)
{
    // Without a memory nothing is watched and the panel is not opened.
    if (!memory)
        return;
    // The slot is passed as text, so its name and its int parameter must stay as written here; the
    // compiler does not check them.
    CSimpleNotifier::Create(*memory, this, "FEkEffect/kEffectParam6", -1, SLOT(RSizeChanged(int)));
    m_slide->setOpen(true);
}

// The new room size is not needed here. The reverb time's own value has not changed, only what its
// text is worked out from, so the slider has to be told to update.
void ReverbForm::RSizeChanged(int)
{
    m_reverbTime->forceUpdate();
}

void ReverbForm::menuStateChanged()
{
    // Cell 0 of the label belongs to the closed panel, cell 1 to the open one.
    m_openClose->setCurrentImage(m_slide->getClosed() ? 0 : 1);
}

// Any status but 0 opens the panel.
void ReverbForm::setMenuStatus(int status)
{
    m_slide->setOpen(status != 0);
}

// The three classes add only the choice of a row; layout and behaviour lie in ReverbForm.
reverbEffect::reverbEffect() : ReverbForm(kHall) {}

reverbRoomEffect::reverbRoomEffect() : ReverbForm(kRoom) {}

reverbPlateEffect::reverbPlateEffect() : ReverbForm(kPlate) {}
