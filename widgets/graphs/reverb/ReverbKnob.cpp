/*
 * Carries a reverb setting between its memory cell, the graph and the mouse. A drag runs one way:
 * press() notes the grip, drag() turns a pixel into a setting with valueAt(), and setValue()
 * writes it as converted by toRaw(). A report from the memory runs the other way: showValue()
 * converts it with fromRaw() and hands it to the graph. position() places the knob by what the
 * graph or the knob then holds, so it and valueAt() must stay inverses of each other.
 */
#include "widgets/graphs/reverb/ReverbKnob.h"

#include "memapi/MemoryAccess.h"
#include "memapi/ValueTable.h"
#include "utilities/Images.h"
#include "widgets/graphs/reverb/CReverbGraph.h"
#include "widgets/models/reverb/ReverbColours.h"

#include <QBitmap>
#include <QPainter>

using namespace Reverb;

namespace {

/// The diffusion knob is taken as held this far from its left edge, wherever it was pressed.
constexpr int kDiffusionGrip = 10;

QPixmap loadKnobImage(const char* name)
{
    QPixmap image = NS_Utilities::loadPixmap(QStringLiteral("%1%2").arg(kKnobImagePrefix, name));
    // An image without alpha gets a mask guessed from its corner colour, so that its background
    // does not cover the graph.
    if (!image.isNull() && !image.hasAlphaChannel())
        image.setMask(image.createHeuristicMask(true));
    return image;
}

} // namespace

ReverbKnob::ReverbKnob(const KnobInfo& info, CReverbGraph& graph)
    : QObject(&graph), TBoundControl(this, {.followsEditState = false, .lastOperation = kResetToAltDefault}),
      m_info(info), m_graph(graph), m_image(loadKnobImage(info.image))
{
    setObjectName(info.name);
}

void ReverbKnob::connectMemAPI()
{
    // The raw limits can be read only once the base class has bound the cell. Until then the range
    // is {0, 0}, which fromRaw() has to cope with.
    TBoundControl::connectMemAPI();
    if (isBound())
        m_rawRange = {minimumValue(*memAPI(), address()), maximumValue(*memAPI(), address())};
}

/// A knob has one default: the reset to the alternative one restores the ordinary default too.
void ReverbKnob::handleProcess(const uint8_t* data, int operation, uint32_t extra)
{
    // Needs a non-null memAPI(). The lock is held until the base class returns, so whatever it
    // calls meanwhile runs under it.
    const TMemoryLock lock(*memAPI());
    TBoundControl::handleProcess(data, operation == kResetToAltDefault ? kResetToDefault : operation, extra);
}

void ReverbKnob::showValue(int raw, int operation, uint32_t)
{
    // A value that differs from the cell's is only written here; the graph is not told. It learns
    // of a value when this is called with what the cell already holds, and then only for
    // kValueChanged and a changed setting.
    if (raw != readValue(*memAPI(), address()))
        writeBack(raw);
    else if (operation == kValueChanged && fromRaw(raw) != m_value)
        showValue(fromRaw(raw));
}

void ReverbKnob::showValue(int value)
{
    // Stored first, so that position() already uses the new value if the graph asks for it during
    // the call.
    m_value = value;
    m_graph.SetParameter(paramId(), float(value));
}

void ReverbKnob::setValue(float value)
{
    if (isEnabled())
        writeBack(toRaw(value));
}

// A cell counts from the setting's lowest value. Only the initial delay is also scaled to the cell's range.

int ReverbKnob::toRaw(float value) const
{
    // The fraction is dropped: in a range that starts at 10, the value 12.7 is 2.7 steps up and is
    // stored as 2.
    const double steps = double(value) - m_info.range.min;
    if (paramId() != kInitialDelay)
        return int(steps);
    // With a setting span of 300, a raw span of 100 and both starting at 0, 150 becomes 50, and
    // fromRaw() turns 50 back into 150.
    return int(m_rawRange.min + steps * m_rawRange.span() / m_info.range.span());
}

int ReverbKnob::fromRaw(int raw) const
{
    if (paramId() != kInitialDelay)
        return m_info.range.min + raw;
    // A raw range without width would make the division below one by zero.
    if (m_rawRange.span() == 0)
        return m_info.range.min;
    return int(m_info.range.min + double(raw - m_rawRange.min) * m_info.range.span() / m_rawRange.span());
}

const DecayEnvelope& ReverbKnob::envelope() const
{
    return m_graph.getRevShape()->current();
}

/// In ms. The initial delay is too short for any zoom but the closest.
float ReverbKnob::axisLength() const
{
    return ReverbBox::kZoomLengths[paramId() == kInitialDelay ? ReverbBox::kClosestZoom : m_graph.getZoom()];
}

bool ReverbKnob::isEnabled() const
{
    // Each case asks which setting would stand at the right end of the axis. If that is no higher
    // than the lowest one, the knob has no room to move. The answer changes with the zoom, as
    // axisLength() does.
    const auto lowest = float(m_info.range.min);
    switch (paramId()) {
    case kRoomSize:
        return envelope().roomAt(axisLength()) > lowest;
    case kHighRatio:
        return envelope().highRatioAt(axisLength()) > lowest;
    case kLowRatio:
        return envelope().lowRatioAt(axisLength()) > lowest;
    default:
        return true;
    }
}

/// Half the image high, whatever its number of rows.
QRect ReverbKnob::rect() const
{
    // A QRect made from two points includes both, so an image of 20 x 40 gives a rectangle of 21 x
    // 21.
    const QPoint corner = position();
    return {corner, corner + QPoint(m_image.width(), m_image.height() / 2)};
}

QPoint ReverbKnob::position() const
{
    switch (paramId()) {
    case kReverbTime:
        return positionAtTime(envelope().endTime());
    case kInitialDelay:
        return positionAtTime(envelope().delayTime());
    case kRoomSize:
        return positionAtTime(envelope().roomTime());
    case kHighRatio:
        return positionAtTime(envelope().highRatioTime());
    case kLowRatio:
        return positionAtTime(envelope().lowRatioTime());
    case kDelay:
        return positionAtTime(m_graph.getRevShape()->delayKnobTime());
    case kHighPass:
        return positionAtFrequency(highPassIndexToHz(float(m_value)));
    case kLowPass:
        return positionAtFrequency(lowPassIndexToHz(float(m_value)));
    case kLowFreq:
        return positionAtFrequency(lowFreqIndexToHz(float(m_value)));
    default:
        // Multiplying before dividing keeps the integer result exact enough: step 3 of 10 on a
        // track of 100 pixels gives 30, where 3 / 10 first would give 0.
        const int steps = int(m_graph.GetParameter(paramId())) - m_info.range.min;
        return m_info.trackStart + QPoint(steps * m_info.track().x() / m_info.range.span(), 0);
    }
}

QPoint ReverbKnob::positionAtTime(float ms) const
{
    const float length = axisLength();
    // A time beyond the axis is held at its right end. On an axis of 200 ms and a track of 400
    // pixels, 50 ms stands 100 pixels from the start.
    return m_info.trackStart + QPoint(linearToPosition(std::min(ms, length), 0, length, 0, m_info.track().x()), 0);
}

QPoint ReverbKnob::positionAtFrequency(float hz) const
{
    // Y falls as the frequency rises, so the larger y is the lower place, and max() stops the knob
    // at the upper end of the track.
    return {logToPosition(hz, kLowestHz, kHighestHz, m_info.trackStart.x(), m_info.trackEnd.x()),
            std::max(logToPosition(hz, kLowestHz, kHighestHz, m_info.trackStart.y(), m_info.trackEnd.y()),
                     m_info.trackEnd.y())};
}

void ReverbKnob::press(QPoint mouse)
{
    // Keeps the knob from jumping to the mouse. With the corner at (100, 50) and a press at (104,
    // 57) the grip is (-4, -7), and a move to (114, 57) asks for the corner (110, 50).
    m_grip = position() - mouse;
}

void ReverbKnob::drag(QPoint mouse)
{
    if (!m_grip)
        return;
    // Bounded before the comparison, so that pulling past the end of the range does not write the
    // same limit again and again.
    const float value = m_info.range.bound(valueAt(mouse + *m_grip, mouse));
    if (value != float(m_value))
        setValue(value);
}

float ReverbKnob::valueAt(QPoint corner, QPoint mouse) const
{
    // On the diagonal tracks a step is one pixel right and one up.
    const auto depthOf = [](QPoint way) { return (way.x() - way.y()) / 2; };
    // Measured from the track's start, so both scales below begin at pixel 0. depthOf() averages
    // the two directions: a travel of (30, -30) is a depth of 30, (10, 0) is 5, and (10, 10),
    // straight across the track, is 0.
    const QPoint travel = corner - m_info.trackStart;
    const QPoint track = m_info.track();
    const auto ms = [&] { return positionToLinear(travel.x(), 0, axisLength(), 0, track.x()); };
    const auto hz = [&] { return positionToLog(depthOf(travel), kLowestHz, kHighestHz, 0, depthOf(track)); };

    switch (paramId()) {
    case kReverbTime:
        return float(envelope().reverbTimeFromTime(ms()));
    case kInitialDelay:
        return delayMsToRaw(ms());
    case kRoomSize:
        return float(envelope().roomFromTime(ms()));
    case kHighRatio:
        return float(envelope().highRatioFromTime(ms()));
    case kLowRatio:
        return float(envelope().lowRatioFromTime(ms()));
    case kDelay:
        return float(envelope().delayFromTime(ms()));
    case kHighPass:
        return highPassIndex(hz());
    case kLowPass:
        return lowPassIndex(hz());
    case kLowFreq:
        return lowFreqIndex(hz());
    default:
        return positionToLinear(mouse.x() - kDiffusionGrip, float(m_info.range.min), float(m_info.range.max),
                                m_info.trackStart.x(), m_info.trackEnd.x());
    }
}

/// The console knows that a reverb's plain table is asked with the graph's value, not the cell's.
QString ReverbKnob::text() const
{
    if (!memAPI())
        return QStringLiteral("None");
    QString text;
    memAPI()->MAPI_valueToText(channel + rangeStart, Table::Decimal, &text, nullptr,
                               int(m_graph.GetParameter(paramId())), 0, element, parameter);
    return text.trimmed();
}

void ReverbKnob::paint(QPainter& painter) const
{
    const bool enabled = isEnabled();
    const QPoint corner = position();
    // Being disabled outranks being held.
    const int row = !enabled ? kDisabledRow : m_grip ? kPressedRow : kNormalRow;
    const int rowHeight = m_image.height() / m_info.rows;
    // The last pixel line of a row is left out: an image 60 high with 3 rows has rows of 20, of
    // which 19 are drawn.
    if (!m_image.isNull())
        painter.drawPixmap(corner, m_image, {0, row * rowHeight, m_image.width(), rowHeight - 1});
    painter.setPen(!enabled && !m_image.isNull() ? kDisabledText : m_grip ? kHighlight : QColor(Qt::white));
    painter.drawText(m_info.label.translated(corner), Qt::AlignCenter | Qt::TextDontClip, text());
}
