/*
 * Shows a reverb as a picture of curves with knobs that the mouse can drag. Values reach the
 * picture through SetParameter(), which finds the setting in one table, changes the shape, marks
 * the curves that depend on it as stale and may refit the zoom; the next repaint rebuilds the
 * stale curves. A press grabs the topmost knob, and releaseKnob() ends the drag. Automatic zooming
 * is held back in between, so the time axis does not shift under the knob being dragged.
 */
#include "widgets/graphs/reverb/CReverbGraph.h"

#include "utilities/Theme.h"
#include "widgets/controls/ButtonRelease.h"
#include "widgets/graphs/reverb/ReverbKnob.h"

#include <QMouseEvent>
#include <QPainter>

#include <limits>

using namespace Reverb;
using namespace ReverbBox;

namespace {

// Ties a parameter to its setter, its stored value, the curves to rebuild and its presets. A
// setting with kNone still causes a repaint: diffusion, for one, picks the slices' fill colours
// while they are painted.
struct Setting {
    Parameter number;
    void (RevShape::*set)(int);
    int RevShape::Settings::*value;
    unsigned changedCurves;
    /// By revType.
    std::array<int, CReverbGraph::Plate_2 + 1> presets;
};

constexpr unsigned kDecayCurves = ReverbCurves::kSlices | ReverbCurves::kReverbTimeCurve;
constexpr unsigned kFilteredCurves = ReverbCurves::kSlices | ReverbCurves::kFilterCurve;

using Settings = RevShape::Settings;

/// The type fits the zoom to the reverb, so it comes after everything that makes the reverb's length.
constexpr Setting kSettings[] = {
    {kReverbTime, &RevShape::setReverbTime, &Settings::reverbTime, kDecayCurves, {26, 17, 2, 7, 25, 25}},
    {kDiffusion, &RevShape::setDiffusion, &Settings::diffusion, ReverbCurves::kNone, {10, 10, 9, 8, 10, 10}},
    {kInitialDelay, &RevShape::setInitialDelay, &Settings::initialDelay, kDecayCurves, {200, 15, 0, 0, 0, 0}},
    {kHighPass, &RevShape::setHighPass, &Settings::highPass, kFilteredCurves, {0, 0, 8, 0, 15, 15}},
    {kLowPass, &RevShape::setLowPass, &Settings::lowPass, kFilteredCurves, {43, 47, 50, 52, 47, 47}},
    {kRoomSize, &RevShape::setRoomSize, &Settings::roomSize, kDecayCurves, {30, 25, 19, 23, 15, 15}},
    {kHighRatio, &RevShape::setHighRatio, &Settings::highRatio, kDecayCurves, {8, 8, 7, 8, 4, 4}},
    {kLowRatio, &RevShape::setLowRatio, &Settings::lowRatio, kDecayCurves, {12, 12, 10, 9, 7, 7}},
    {kDelay, &RevShape::setDelay, &Settings::delay, ReverbCurves::kSlices, {51, 51, 26, 47, 0, 0}},
    {kParam10, &RevShape::setParam10, &Settings::param10, ReverbCurves::kNone, {127, 127, 127, 127, 127, 127}},
    {kType, &RevShape::setType, &Settings::type, kDecayCurves, {kHall, kHall, kRoom, kRoom, kPlate, kPlate}},
    {kLowFreq, &RevShape::setLowFreq, &Settings::lowFreq, kDecayCurves, {32, 32, 32, 32, 32, 32}},
};

// Applied before the cast to int, as converting a float that an int cannot hold is undefined.
constexpr Range kSettingLimits{std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()};
/// The share of the time axis that the reverb may fill before the automatic zoom widens it.
constexpr double kAutoZoomFill = 0.95;
constexpr int kKnobFontPixels = 10;

const Setting* settingOf(int number)
{
    const auto setting = std::ranges::find(kSettings, number, &Setting::number);
    return setting == std::end(kSettings) ? nullptr : setting;
}

bool isReverbType(int type)
{
    // Guards the index into Setting::presets, which has one entry for each type up to Plate_2.
    return type >= CReverbGraph::Large_Hall && type <= CReverbGraph::Plate_2;
}

} // namespace

CReverbGraph::CReverbGraph(QWidget* parent, const char* name) : TPictureGraph(parent, name)
{
    setFont(Theme::font(kKnobFontPixels));
    m_shape.setTimeLength(kZoomLengths[m_zoom]);
    m_shape.setPointCount(kLength);
    for (const KnobInfo& info : kKnobs)
        m_knobs.push_back(new ReverbKnob(info, *this));
    // Needs the knobs, which it looks up, so it follows the loop. setReverbType() would not do
    // here: it returns at once for the type already held.
    setDefaults(m_reverbType);
    setDisplayOnly();
}

void CReverbGraph::connectMemAPI()
{
    if (!isBound())
        return;
    // Addresses count from 1 in the order of kKnobs, so the third knob gets
    // "FEkEffect/kEffectParam3"; reordering that table would bind the knobs to other parameters.
    // The graph itself does not call the base method, and leaves the memory to its knobs.
    int effectParameter = 0;
    for (ReverbKnob* knob : m_knobs) {
        knob->setNamedAddress(QStringLiteral("FEkEffect/kEffectParam%1").arg(++effectParameter));
        memAPI()->MAPI_bindProxyChannel(knob, channel);
    }
    update();
}

TMemProxy* CReverbGraph::realMemoryProxy(QMouseEvent* event)
{
    return event ? knobAt(event->pos()) : nullptr;
}

void CReverbGraph::SetParameter(int number, float value)
{
    const Setting* setting = settingOf(number);
    if (!setting)
        return;
    (m_shape.*setting->set)(int(kSettingLimits.bound(value)));
    m_curves.invalidate(setting->changedCurves);
    update();
    // Comes last because it measures the shape with the new value in it.
    AutoZoom(number);
}

float CReverbGraph::GetParameter(int number) const
{
    const Setting* setting = settingOf(number);
    return setting ? float(m_shape.settings().*setting->value) : 0;
}

void CReverbGraph::setDefaults(int type)
{
    if (!isReverbType(type))
        return;
    for (const Setting& setting : kSettings) {
        if (ReverbKnob* knob = knobOf(setting.number))
            knob->showValue(setting.presets[type]);
        else
            SetParameter(setting.number, float(setting.presets[type]));
    }
}

void CReverbGraph::setReverbType(const revType type)
{
    if (type == m_reverbType || !isReverbType(type))
        return;
    m_reverbType = type;
    setDefaults(type);
}

void CReverbGraph::setZoom(int zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = std::clamp(zoom, kClosestZoom, kWidestZoom);
    // The shape works out its curves against this length, so they go stale with it. The filter
    // curve is drawn at time 0 and stays valid.
    m_shape.setTimeLength(kZoomLengths[m_zoom]);
    m_curves.invalidate(kDecayCurves);
    update();
    emit zoomUpdated(m_zoom);
}

void CReverbGraph::AutoZoom(int number)
{
    // A new type refits the zoom even when automatic zooming is off; the other causes need it on.
    // All of them wait while m_zoomEdit is false.
    const bool changesLength = number == kReverbTime || number == kRoomSize || number == kNoParameter;
    if (!m_zoomEdit || !(number == kType || (m_autoZoom && changesLength)))
        return;
    int zoom = kClosestZoom;
    // Takes the first zoom that leaves room after the reverb. A length of 1000, say, is passed
    // over once the reverb ends at 950 or later. The widest zoom is taken even if the reverb does
    // not fit.
    while (zoom < kWidestZoom && kZoomLengths[zoom] * kAutoZoomFill <= m_shape.current().endTime())
        ++zoom;
    setZoom(zoom);
}

void CReverbGraph::setEditTag(int number)
{
    m_editTag = number;
    update();
}

ReverbKnob* CReverbGraph::knobAt(QPoint position) const
{
    // Searches backwards because drawKnobs() paints forwards: where knobs overlap, the last one
    // painted is the one seen.
    const auto knob = std::find_if(m_knobs.rbegin(), m_knobs.rend(),
                                   [position](const ReverbKnob* each) { return each->rect().contains(position); });
    return knob == m_knobs.rend() ? nullptr : *knob;
}

ReverbKnob* CReverbGraph::knobOf(int number) const
{
    const auto knob = std::ranges::find(m_knobs, number, &ReverbKnob::paramId);
    return knob == m_knobs.end() ? nullptr : *knob;
}

void CReverbGraph::repaintScreenPrimitive(QPainter& painter)
{
    if (pixmap().isNull())
        return;
    painter.drawPixmap(0, 0, pixmap());
    m_curves.paint(painter);
    drawKnobs(painter);
    // Drawn last, so that the marker lies over curves and knobs. No knob is found for
    // kNoParameter, and a disabled knob gets no marker.
    if (const ReverbKnob* knob = knobOf(m_editTag); knob && knob->isEnabled())
        m_curves.DrawEditMarker(painter, m_editTag, knob->rect());
}

void CReverbGraph::drawKnobs(QPainter& painter) const
{
    for (const ReverbKnob* knob : m_knobs)
        knob->paint(painter);
}

void CReverbGraph::mousePressEvent(QMouseEvent* event)
{
    // While a knob is held, a further press must not replace it, or the first would never be
    // released.
    if (event->button() != Qt::LeftButton || m_grabbed)
        return;
    m_zoomEdit = false;
    m_grabbed = knobAt(event->pos());
    if (!m_grabbed)
        return;
    m_grabbed->press(event->pos());
    // Held on, the knob would ignore every later press and follow the next drag wherever it began.
    onMissedRelease(*this, [this] { releaseKnob(); });
    setEditTag(m_grabbed->paramId());
    if (m_grabbed->paramId() == kInitialDelay) {
        // Saved before setZoom() overwrites it. The initial delay is dragged at the closest zoom,
        // and releaseKnob() brings the old one back.
        m_savedZoom = m_zoom;
        setZoom(kClosestZoom);
    }
}

void CReverbGraph::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_grabbed)
        return;
    // Set again on each move, since SetZoomEdit() may have allowed zooming since the press.
    m_zoomEdit = false;
    m_grabbed->drag(event->pos());
}

void CReverbGraph::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        releaseKnob();
}

void CReverbGraph::releaseKnob()
{
    if (!m_grabbed)
        return;
    // Cleared before release() runs, so that whatever this sets off finds no knob held, and a
    // second call returns early.
    std::exchange(m_grabbed, nullptr)->release();
    m_zoomEdit = true;
    setEditTag(kNoParameter);
    // The saved zoom returns first, so that it stands if automatic zooming is off; if it is on,
    // AutoZoom() then fits the zoom to the final values. That call needs m_zoomEdit to be true
    // already.
    if (const std::optional<int> saved = std::exchange(m_savedZoom, std::nullopt))
        setZoom(*saved);
    AutoZoom(kNoParameter);
}
