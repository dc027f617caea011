/*
 * Draws an equaliser's response and lets the mouse drag its bands. showValues() only posts a
 * recalculation, which reads the values under a lock and hands them to showModel() for m_data; the
 * curve and its handles are drawn from there. A press picks a band by its handle, and each move
 * writes the band's cells to memory, not to m_data, so the picture follows a drag only by way of
 * the memory. Of the conversions between pixels and memory values, one direction serves the
 * handles and the other the drag.
 */
#include "widgets/graphs/CEqCurve.h"

#include "memapi/MemoryAccess.h"
#include "platform/appserver/TMarshallEvent.h"
#include "widgets/controls/ButtonRelease.h"
#include "widgets/controls/TImageStrip.h"
#include "widgets/graphs/EqParameters.h"
#include "widgets/models/GraphAxes.h"

#include <QMouseEvent>
#include <QPainter>

using namespace EqParameters;

namespace {

// paintCurve() divides by the number of columns less one, so a single column is too few.
constexpr int kLeastColumns = 2;
constexpr int kMostColumns = 571;
constexpr int kGainWindow = EqAxes::kLimitDb * kHundredthsPerDb;

constexpr int kLowestDraggedFrequency = 8;
constexpr int kHighestDraggedFrequency = 248;
// 18 dB in hundredths, to either side of zero.
constexpr int kMostDraggedGain = 1800;
/// A further kind of outer band that has no gain.
constexpr int kOtherFilter = 3;

constexpr QSize kPlainHandleSize(4, 4);
constexpr int kWidthPerGrabRadius = 20;
constexpr int kLeastGrabRadius = 3;
constexpr int kMostGrabRadius = 10;

} // namespace

CEqCurve::CEqCurve(QWidget* parent, const char* name) : TCurveGraph(parent, name)
{
    setFocusPolicy(Qt::ClickFocus);
}

void CEqCurve::polish()
{
    setFixedSize(size());
}

void CEqCurve::setnHandleImages(int count)
{
    m_handleImageCount = count;
    updateErasePixmap();
}

void CEqCurve::setHandleImage(const QPixmap& image)
{
    m_handleImage = image;
    updateErasePixmap();
}

int CEqCurve::XPosToFreqMem(int x) const
{
    const int frequency = EqAxes::kIndexCount * (x - 1) / std::max(columns(), 1);
    return std::clamp(frequency, kLowestDraggedFrequency, kHighestDraggedFrequency);
}

int CEqCurve::YPosToGainMem(int y) const
{
    // In a widget 201 high, y = 0 gives +kGainWindow, 100 gives 0 and 200 gives -kGainWindow,
    // before the limits of a drag apply.
    const int gain = 2 * kGainWindow * (height() / 2 - y) / std::max(height() - 1, 1);
    return std::clamp(gain, -kMostDraggedGain, kMostDraggedGain);
}

int CEqCurve::FreqMemToXPos(int frequency) const
{
    // Clamped to the axis and not to the limits of a drag, so a frequency that no drag could set
    // still shows at its own place.
    return int(EqAxes::x(std::clamp(frequency, 0, EqAxes::kHighestIndex), width()));
}

int CEqCurve::GainMemToYPos(int gain) const
{
    return height() / 2 - std::clamp(gain, -kGainWindow, kGainWindow) * (height() - 1) / (2 * kGainWindow);
}

TBoundGraph::Cell CEqCurve::hpfCell(int16_t hpfParameter) const
{
    return {kInputHpf, channel, hpfParameter};
}

bool CEqCurve::isInputHpf(int band) const
{
    // Bands count from 0, so this is the entry right after the input's own bands.
    return element == kInputEq && band == kBandsPerBank;
}

std::vector<TBoundGraph::Cell> CEqCurve::observedCells() const
{
    std::vector<Cell> cells;
    // An input's high-pass filter lies in another element, so its cells are added apart from the
    // numbered parameters.
    if (element == kInputEq)
        cells = {hpfCell(kHpfOn), hpfCell(kHpfFrequency)};
    else if (bankCount(element) > 1)
        cells = {kBankSelection};
    for (int number = 0; number <= lastParameter(element); ++number)
        cells.push_back(cellAt(number));
    return cells;
}

std::vector<TBoundGraph::Record> CEqCurve::records() const
{
    std::vector<Record> result;
    for (short number = kFirstBankParameter; number <= lastParameter(element); ++number)
        result.push_back({cellAt(number), number});
    if (element == kInputEq) {
        for (const short number : {kHpfOn, kHpfFrequency})
            result.push_back({hpfCell(number), number});
    }
    return result;
}

void CEqCurve::showValues()
{
    // Of several changes in a row only the first posts; the others are covered by the
    // recalculation that is already on its way.
    if (!std::exchange(m_recalculationPending, true))
        TMarshallEvent::post(this, &ForceUpdateRecalc_bridge);
}

void CEqCurve::ForceUpdateRecalc_bridge(QObject* target)
{
    auto& curve = static_cast<CEqCurve&>(*target);
    // Cleared before the memory is read, so that a later change posts a recalculation of its own
    // and is not lost.
    curve.m_recalculationPending = false;
    T_EQ_DATASET data;
    if (curve.isBound() && curve.memoryLives()) {
        IMemAPI& memory = *curve.memAPI();
        const TMemoryLock lock(memory);
        data = curve.element == kInputEq ? disp_GetParamINEQ(memory, curve.channel)
                                         : disp_GetParamOUTEQ(memory, curve.element, curve.channel);
    }
    // When the curve is unbound or its memory is gone, default data replaces the last values.
    curve.showModel(curve.m_data, data);
}

bool CEqCurve::hasCurve() const
{
    return columns() >= kLeastColumns && columns() <= kMostColumns;
}

std::vector<QPoint> CEqCurve::handles() const
{
    std::vector<QPoint> positions;
    for (const TEqEntry& entry : m_data.used()) {
        // A filter has no gain to show, so its handle sits on the 0 dB line.
        if (entry.type != TEqEntry::kNone)
            positions.emplace_back(FreqMemToXPos(entry.frequency), GainMemToYPos(entry.isFilter() ? 0 : entry.gain));
    }
    return positions;
}

void CEqCurve::paintCurve(QPainter& painter)
{
    if (!hasCurve())
        return;
    // The shapes hold one value for each frequency index. More columns would only repeat values, as stairs.
    const int count = std::min(columns(), EqAxes::kIndexCount);
    QPolygonF line;
    for (int column = 0; const int value : EqDisplayEngine(count, m_data)) {
        const double frequency = double(column++) * EqAxes::kHighestIndex / (count - 1);
        line << QPointF(EqAxes::x(frequency, width()), EqAxes::y(double(value) / kUnitsPerDb, height()));
    }
    line << QPointF(columns(), line.last().y());
    drawShaded(painter, line, EqAxes::y(0, height()));

    if (width() < EqAxes::kLeastWidthForHandles)
        return;
    const std::vector<QPoint> positions = handles();
    // Drawn backwards, so that the first handle ends on top. A press at equal distances picks the
    // same one, because setSelectBand() wants a strictly smaller distance.
    for (int band = int(positions.size()) - 1; band >= 0; --band)
        drawHandles(painter, band, positions[band]);
}

void CEqCurve::drawHandles(QPainter& painter, int band, QPoint position) const
{
    // Without save and restore, the translation below would add up from one handle to the next.
    painter.save();
    const TImageStrip strip(m_handleImage, m_handleImageCount);
    if (strip.isNull()) {
        painter.setBrush(kCurveColour);
        painter.drawEllipse(QRect(position, kPlainHandleSize));
    } else {
        painter.translate(-kPixelCentre);
        const QPoint half(strip.cellSize().width() / 2, strip.cellSize().height() / 2);
        strip.draw(painter, position - half, isInputHpf(band) ? strip.rows() - 1 : band);
    }
    painter.restore();
}

void CEqCurve::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || event->modifiers() & Qt::ControlModifier || !hasCurve())
        return;
    m_draggedBand.reset();
    // The grab radius starts as the best distance, so a handle must be nearer than that. A width
    // of 100 gives 5; 572 gives 28, limited to 10.
    int best = std::clamp(width() / kWidthPerGrabRadius, kLeastGrabRadius, kMostGrabRadius);
    for (int band = 0; const QPoint handle : handles()) {
        const QPoint offset = event->position().toPoint() - handle;
        setSelectBand(best, std::max(std::abs(offset.x()), std::abs(offset.y())), band++);
    }
    // Held on, the band would follow the next drag of another button or with Control.
    if (m_draggedBand)
        onMissedRelease(*this, [this] { m_draggedBand.reset(); });
}

void CEqCurve::setSelectBand(int& best, int distance, int band)
{
    if (distance >= best)
        return;
    // A press can pass here several times, each time with a nearer handle. The last pass leaves
    // both the band and the bank selection on the nearest.
    best = distance;
    m_draggedBand = band;
    if (isBound() && (element == kMixEq || element == kStereoEq))
        writeValue(*memAPI(), kBankSelection, band / kBandsPerBank);
}

void CEqCurve::mouseMoveEvent(QMouseEvent* event)
{
    if (m_draggedBand && isBound())
        dragBand(*m_draggedBand, event->position().toPoint());
}

void CEqCurve::mouseReleaseEvent(QMouseEvent*)
{
    m_draggedBand.reset();
}

void CEqCurve::dragBand(int band, QPoint position)
{
    IMemAPI& memory = *memAPI();
    // One lock spans the frequency and the gain of a move.
    const TMemoryLock lock(memory);
    const int frequency = XPosToFreqMem(position.x()) / kIndexesPerFrequencyStep;
    if (isInputHpf(band)) {
        writeValue(memory, hpfCell(kHpfFrequency), frequency);
    } else if (band < bankCount(element) * kBandsPerBank) {
        // The parameter hides the function of the same name, hence the qualifier. A band without a
        // type cell counts as type 0.
        const Band cells = EqParameters::band(band);
        const int type = cells.type ? valueAt(*cells.type) : 0;
        writeValue(memory, cellAt(cells.frequency), frequency);
        if (type != kFilter && type != kOtherFilter)
            writeValue(memory, cellAt(cells.gain), YPosToGainMem(position.y()) / kHundredthsPerGainStep);
    }
}
