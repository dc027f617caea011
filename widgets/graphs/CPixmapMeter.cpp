/*
 * Turns each reading into the number of bounds it has reached and paints that image of the current
 * category. The length of m_ownBounds is also the number of images, so it limits the index even
 * when a console table supplies the bounds. The two setters of position, setCurrentImage and
 * showSubImage, only store an index and ask for a repaint; repaintScreenPrimitive then combines
 * both into a cell of the grid.
 */
#include "widgets/graphs/CPixmapMeter.h"

#include "utilities/Images.h"

#include <algorithm>

namespace {

constexpr uint16_t kNeverReached = UINT16_MAX;
constexpr int kHexadecimal = 16;

} // namespace

CPixmapMeter::CPixmapMeter(QWidget* parent, const char* name) : TBoundMeter(parent, name) {}

void CPixmapMeter::connectMemAPI()
{
    setupMeterTable();
    TBoundMeter::connectMemAPI();
}

void CPixmapMeter::setCombinedImage(const QPixmap& image)
{
    m_image = NS_Utilities::forFrequentDrawing(image);
    updateErasePixmap();
}

void CPixmapMeter::setnSubImages(int count)
{
    count = std::max(count, 1);
    if (count == nSubImages())
        return;
    m_ownBounds.resize(count);
    // The resize appends zeros, so the kept list is parsed again; a larger count also picks up
    // entries that were left over before.
    setupBoundTable();
    adjustParams();
    if (m_subImage >= count)
        resetMeter();
}

void CPixmapMeter::setnImageCategories(int count)
{
    count = std::max(count, 1);
    if (std::exchange(m_categoryCount, count) != count)
        adjustParams();
}

void CPixmapMeter::setSubDirection(SubDirection direction)
{
    if (std::exchange(m_direction, direction) != direction)
        adjustParams();
}

void CPixmapMeter::setBoundList(const QString& list)
{
    m_boundList = list;
    setupBoundTable();
}

void CPixmapMeter::setupBoundTable()
{
    const QStringList parts = m_boundList.split(';', Qt::SkipEmptyParts);
    // Images beyond the end of the list get the highest code as their bound, so a level below
    // 65535 stays short of them.
    for (int i = 0; i < nSubImages(); ++i)
        m_ownBounds[i] = i < parts.size() ? parts[i].toUShort(nullptr, kHexadecimal) : kNeverReached;
}

void CPixmapMeter::setCurrentImage(int category)
{
    if (category < 0 || category >= m_categoryCount)
        return;
    m_category = category;
    updateErasePixmap();
}

int CPixmapMeter::meterLevelIndex(uint16_t code) const
{
    const auto all = m_consoleBounds.empty() ? std::span(m_ownBounds) : m_consoleBounds;
    // One bound fewer than there are images keeps the index within the strip. With three images
    // and bounds 10 and 20, a code of 9 gives 0, 10 gives 1 and 20 gives 2.
    const auto bounds = all.first(std::min(all.size(), m_ownBounds.size() - 1));
    return int(std::ranges::upper_bound(bounds, code) - bounds.begin());
}

void CPixmapMeter::showSubImage(int image)
{
    if (std::exchange(m_subImage, image) != image)
        updateErasePixmap();
}

QSize CPixmapMeter::grid() const
{
    const QSize columnsByRows(m_categoryCount, nSubImages());
    return m_direction == ColImages ? columnsByRows : columnsByRows.transposed();
}

void CPixmapMeter::adjustParams()
{
    if (!m_image.isNull())
        setFixedSize(m_image.width() / grid().width(), m_image.height() / grid().height());
}

void CPixmapMeter::repaintScreenPrimitive(QPainter& painter)
{
    const QPoint cell(m_category, m_subImage);
    NS_Utilities::drawPartialPixmap(painter, m_direction == ColImages ? cell : cell.transposed(), m_image, grid());
}
