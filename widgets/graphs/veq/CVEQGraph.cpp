/*
 * Draws the equaliser's curves and pointers, scales the level axis and turns mouse drags into
 * writes. A press picks the nearest band and notes its offset from the mouse. Each move converts
 * the pixel to a level and a frequency, puts them one at a time into the volatile data and has
 * valueChanged() write them. The model is not touched by this: it changes when showValues() reads
 * the memory, and painting goes by the model and the axes.
 */
#include "widgets/graphs/veq/CVEQGraph.h"

#include "utilities/Images.h"
#include "widgets/controls/ButtonRelease.h"
#include "widgets/graphs/veq/VEQScales.h"

#include <QMouseEvent>
#include <QPainter>

using namespace VEQ;

namespace {

constexpr float kEmphasisHz = 307.4F;
constexpr float kEmphasisDb = 10.53F;

// The level axis always spans more than the first and less than the second, in dB.
constexpr double kSmallestSpan = 2;
constexpr double kLargestSpan = 200;
constexpr double kShiftPerSpan = 0.125;

} // namespace

CVEQGraph::CVEQGraph(QWidget* parent, const char* name) : TPictureGraph(parent, name)
{
    setPointerImgFilename(QStringLiteral("vx9t_ql774_VEQPointer.png"));
    setDefault();
    setNumDefaultKind(0);
}

void CVEQGraph::setPointerImgFilename(const QString& name)
{
    m_pointerFilename = name;
    m_pointers = TImageStrip(NS_Utilities::loadPixmap(name), kPointerCells);
}

void CVEQGraph::setDefault()
{
    m_model.setParameter(kResetTag, 0);
    m_model.setParameter(kEmphasisFrequencyTag, kEmphasisHz);
    m_model.setParameter(kEmphasisGainTag, kEmphasisDb);
    // An empty entry equals no value, so the next showValues() hands every cell to the model
    // again.
    m_shownValues = {};
    m_curves.invalidateAll();
}

void CVEQGraph::scaleLevels(double factor)
{
    // Both ends are multiplied, so the zoom is centred on 0 dB, not on the middle of the view: 30
    // to -10 becomes 15 to -5. A span of 36 can be halved four times, to 2.25; the next step would
    // give 1.125 and is refused.
    const double span = (m_axes.topDb - m_axes.bottomDb) * factor;
    if (span <= kSmallestSpan || span >= kLargestSpan)
        return;
    m_axes.topDb *= factor;
    m_axes.bottomDb *= factor;
}

void CVEQGraph::shiftLevels(double spans)
{
    const double shift = (m_axes.topDb - m_axes.bottomDb) * spans;
    m_axes.topDb += shift;
    m_axes.bottomDb += shift;
}

void CVEQGraph::ZoomIn()
{
    scaleLevels(0.5);
}

void CVEQGraph::ZoomOut()
{
    scaleLevels(2);
}

void CVEQGraph::ShiftUp()
{
    // Lowering the axis moves the picture up: 20 to -20 becomes 15 to -25. The test is made before
    // the shift, so the last step can take 0 dB out of view.
    if (m_axes.topDb > 0)
        shiftLevels(-kShiftPerSpan);
}

void CVEQGraph::ShiftDown()
{
    if (m_axes.bottomDb < 0)
        shiftLevels(kShiftPerSpan);
}

void CVEQGraph::doZoomIn()
{
    ZoomIn();
    update();
}

void CVEQGraph::doZoomOut()
{
    ZoomOut();
    update();
}

void CVEQGraph::setG1Status(int type)
{
    // The flag follows this slot, not the band type held in the model.
    m_lowGainEditable = type >= kFirstOrderShelf;
    update();
}

void CVEQGraph::setG6Status(int type)
{
    m_highGainEditable = type >= kFirstOrderShelf;
    update();
}

bool CVEQGraph::isGainEditable(short band) const
{
    return (band != kLowBand || m_lowGainEditable) && (band != kHighBand || m_highGainEditable);
}

void CVEQGraph::repaintScreenPrimitive(QPainter& painter)
{
    painter.drawPixmap(0, 0, pixmap());
    paintScales(painter, m_axes);
    // The scales are painted before the clip is set, so they may reach outside the frame. From
    // here on the origin is the corner of the curve area, until restore().
    painter.save();
    painter.setClipRect(VEQAxes::kFrame);
    painter.translate(VEQCurves::kArea.topLeft());
    m_curves.paint(painter, m_model, m_axes, selectedBand());
    paintPointers(painter);
    painter.restore();
}

void CVEQGraph::paintPointers(QPainter& painter) const
{
    const QSize area = VEQCurves::kArea.size();
    const QSize cell = m_pointers.cellSize();
    for (short band = kLowBand; band <= kHighBand; ++band) {
        if (m_model.bandOn(band) <= 0)
            continue;
        const double gain = isGainEditable(band) ? m_model.bandGain(band) : 0;
        const QPoint corner(m_axes.xOf(m_model.bandFrequency(band), area) - cell.width() / 2,
                            m_axes.yOf(gain, area) - cell.height() / 2);
        // The strip holds a cell for each band, then the same again for the selected state: with
        // six bands, the third uses cell 2, or cell 8 while it is dragged.
        m_pointers.draw(painter, corner, band - kLowBand + (band == selectedBand() ? kBandCount : 0));
    }
}

/// From the corner of the frame. It goes by the stored gain, even where the pointer is drawn at 0 dB.
QPoint CVEQGraph::pointOf(short band) const
{
    const QSize area = VEQAxes::kFrame.size();
    return {m_axes.xOf(m_model.bandFrequency(band), area), m_axes.yOf(m_model.bandGain(band), area)};
}

/// The nearest band that is on, however far away.
short CVEQGraph::SearchPoint(QPoint position) const
{
    const auto distanceTo = [&](short band) {
        const QPoint way = VEQAxes::kFrame.topLeft() + pointOf(band) - position;
        // Distances are cut to whole pixels and a tie keeps the lower band: 5.8 for one band and
        // 5.0 for the next both count as 5.
        return int(std::hypot(way.x(), way.y()));
    };
    short nearest = kNoBand;
    for (short band = kLowBand; band <= kHighBand; ++band) {
        if (m_model.bandOn(band) && (nearest == kNoBand || distanceTo(band) < distanceTo(nearest)))
            nearest = band;
    }
    return nearest;
}

void CVEQGraph::mousePressEvent(QMouseEvent* event)
{
    if (!VEQAxes::kFrame.contains(event->pos()))
        return;
    m_drag.reset();
    // Whether the gain may move is settled at the press and holds for the whole drag.
    if (const short band = SearchPoint(event->pos()); band != kNoBand)
        m_drag = {band, pointOf(band) - event->pos(), isGainEditable(band)};
    // Held on, the band would follow the next drag even from outside the graph, and stay lit.
    if (m_drag)
        onMissedRelease(*this, [this] { endDrag(); });
    update();
}

void CVEQGraph::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_drag)
        return;
    // A copy, so that the second write does not depend on m_drag still being set after the first.
    const Drag drag = *m_drag;
    const QPoint point = event->pos() + drag.offset;
    if (drag.movesGain) {
        SetVolatileData(GetLevTag(drag.band), float(m_axes.levelAt(point.y(), VEQAxes::kFrame.size())));
        // Must come before the next SetVolatileData(), since there is room for one setting only.
        valueChanged();
    }
    SetVolatileData(GetFreqTag(drag.band), float(m_axes.frequencyAt(point.x(), VEQAxes::kFrame.size())));
    valueChanged();
}

void CVEQGraph::mouseReleaseEvent(QMouseEvent*)
{
    endDrag();
}

void CVEQGraph::endDrag()
{
    m_drag.reset();
    // Without a tag, valueChanged() finds no cell and writes nothing.
    SetVolatileData(kNoTag, 0);
    update();
}
