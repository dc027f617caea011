/*
 * Shows a level, and a held peak if enabled, by drawing parts of a lit image over an unlit one.
 * showReading() turns a reading into indexes of the current scale, valueChange() turns those into
 * pixel spans and repaints what differs from the spans kept before, and repaintScreenPrimitive()
 * draws from the kept spans. The value and m_peakIndex therefore have to be set before
 * valueChange() runs.
 */
#include "widgets/graphs/CMeter.h"

#include "utilities/Images.h"
#include "utilities/Threads.h"

#include <QPainter>

using namespace MeterScales;

namespace {

constexpr std::pair<CMeter::EMeterSelector, const Scale*> kScales[] = {
    {CMeter::eMtr_Normal, &s_meterLevels},
    {CMeter::eMtr_Sigma, &s_meterLevels_SIGMA},
    {CMeter::eMtr_Layer, &s_meterLevels_Layer},
    {CMeter::eMtr_SelCh, &s_meterLevels_SelCh},
    {CMeter::eMtr_CompOut, &s_meterLevels_CompOut},
    {CMeter::eMtr_Normal_Eff, &s_meterLevels_Effect},
    {CMeter::eMtr_GR, &s_meterLevels_GR},
    {CMeter::eMtr_CompGR, &s_meterLevels_CompGR},
    {CMeter::eMtr_GR_SelCh, &s_meterLevels_GR_SelCh},
    {CMeter::eMtr_GR_Eff, &s_meterLevels_GR_Effect},
};

} // namespace

CMeter::CMeter(QWidget* parent, const char* name) : TBoundMeter(parent, name)
{
    setupMeterTable();
}

void CMeter::setMeterImage(const QPixmap& image)
{
    m_litImage = NS_Utilities::forFrequentDrawing(image);
    if (!image.isNull()) {
        // Size and direction come first, because setupMeterTable() works out the bar again from
        // them. A square image counts as horizontal.
        setFixedSize(image.size());
        m_vertical = image.width() < image.height();
        setupMeterTable();
    }
    showImages();
}

void CMeter::setMeterBgndImage(const QPixmap& image)
{
    m_unlitImage = NS_Utilities::forFrequentDrawing(image);
    showImages();
}

void CMeter::showImages()
{
    // An opaque widget has to paint all of its pixels. That takes an unlit image that covers it
    // without alpha, and also a lit one, as nothing is painted without it.
    const bool coversParent = !m_litImage.isNull() && m_unlitImage.rect().contains(rect()) && !m_unlitImage.hasAlpha();
    setAttribute(Qt::WA_OpaquePaintEvent, coversParent);
    updateErasePixmap();
}

void CMeter::setMeterSelector(EMeterSelector selector)
{
    if (std::exchange(m_selector, selector) == selector)
        return;
    setupMeterTable();
    updateErasePixmap();
}

void CMeter::setPeakHoldEnabled(bool enabled)
{
    m_peakHoldEnabled = enabled;
    valueChange();
}

void CMeter::setupMeterTable()
{
    // A selector without an entry would keep the scale used before.
    for (const auto& [selector, scale] : kScales) {
        if (selector == m_selector)
            m_scale = scale;
    }
    setRange(0, m_scale->rowCount());
    // The qualified call stays in this class, even if a derived one overrides resetMeter().
    CMeter::resetMeter();
}

void CMeter::resetMeter()
{
    if (!NS_Utilities::mainThreadRunning())
        return;
    m_peakIndex = 0;
    // A reduction bar is lit from the point reached to the far end, so it rests at the last row
    // and not at 0.
    directSetValue(reductionMode() ? m_scale->rowCount() - 1 : 0);
    CMeter::valueChange();
}

void CMeter::showOnlineState()
{
    if (!isOnline())
        resetMeter();
}

void CMeter::showReading(uint16_t level, uint16_t peak)
{
    const int levelIndex = meterLevelIndex(level);
    // With no peak to show, the old index stays and cannot cause a repaint by itself.
    const int peakIndex = m_peakHoldEnabled && !reductionMode() ? meterLevelIndex(peak) : m_peakIndex;
    if (levelIndex == value() && peakIndex == m_peakIndex)
        return;
    m_peakIndex = peakIndex;
    directSetValue(levelIndex);
    valueChange();
}

void CMeter::valueChange()
{
    // When the bar grows from 0..40 to 0..55, the lower ends span nothing and the upper ends 40 to
    // 55, so only 15 pixels are repainted.
    const Span lit = std::exchange(m_lit, litSpan());
    const Span peak = std::exchange(m_peak, peakSpan());
    // Only one end of a bar ever moves.
    QRect changed = rectOf({std::min(lit.from, m_lit.from), std::max(lit.from, m_lit.from)}) |
                    rectOf({std::min(lit.to, m_lit.to), std::max(lit.to, m_lit.to)});
    if (peak != m_peak)
        changed |= rectOf(peak) | rectOf(m_peak);
    if (!changed.isEmpty())
        updatePart(changed);
}

int CMeter::scaled(int pixels) const
{
    // Multiplied before dividing, to lose less to rounding: offset 25 on a scale of 100 pixels
    // becomes 37 where 150 are available.
    return m_selector == eMtr_Sigma ? pixels : pixels * available() / m_scale->pixels();
}

CMeter::Span CMeter::litSpan() const
{
    const int reached = scaled(m_scale->offset(value()));
    return reductionMode() ? Span{reached, available()} : Span{0, reached};
}

CMeter::Span CMeter::peakSpan() const
{
    if (!m_peakHoldEnabled || reductionMode() || m_scale->offset(m_peakIndex) <= m_scale->offset(value()))
        return {};
    const int top = scaled(m_scale->offset(m_peakIndex));
    // At least one pixel, so that the peak does not vanish when the scale is shrunk.
    return {top - std::max(scaled(m_scale->topSegment(m_peakIndex)), 1), top};
}

QRect CMeter::rectOf(Span span) const
{
    const int length = span.to - span.from;
    if (length <= 0)
        return {};
    if (m_selector == eMtr_Sigma)
        return {0, span.from, width(), length};
    // A vertical bar counts from the bottom: the span 40 to 55 in a height of 100 starts at y = 45
    // and is 15 high.
    return m_vertical ? QRect(0, height() - span.to, width(), length) : QRect(span.from, 0, length, height());
}

void CMeter::repaintScreenPrimitive(QPainter& painter)
{
    if (m_litImage.isNull())
        return;
    painter.drawPixmap(0, 0, m_unlitImage);
    for (const QRect& part : {rectOf(m_lit), rectOf(m_peak)}) {
        // The same rectangle serves as source and destination, so the two images have to line up
        // pixel for pixel.
        if (!part.isEmpty())
            painter.drawPixmap(part.topLeft(), m_litImage, part);
    }
}
