/*
 * Addresses the cells of one pixmap by row and column, for copying or painting, and makes a grey
 * twin with the same grid.
 */
#include "widgets/controls/TImageStrip.h"

#include "utilities/Images.h"

#include <QPixmapCache>

TImageStrip::TImageStrip(QPixmap image, int rows, int columns) : m_image(std::move(image)), m_grid(columns, rows) {}

QSize TImageStrip::cellSize() const
{
    // An empty grid is caught first, as it would divide by zero.
    return m_grid.isEmpty() ? QSize(0, 0) : QSize(m_image.width() / columns(), m_image.height() / rows());
}

QPixmap TImageStrip::cell(int row, int column) const
{
    const QSize size = cellSize();
    const QRect area({column * size.width(), row * size.height()}, size);
    return m_image.rect().contains(area) ? NS_Utilities::copyOf(m_image, area) : QPixmap();
}

void TImageStrip::draw(QPainter& painter, QPoint position, int row, int column) const
{
    NS_Utilities::drawPartialPixmap(painter, {column, row}, m_image, m_grid, &position);
}

TImageStrip TImageStrip::greyed() const
{
    // The image's cache key names the entry, so strips that share pixels meet the same grey
    // pixmap.
    const QString key = QStringLiteral("vx9t-grey-%1").arg(m_image.cacheKey());
    QPixmap grey;
    if (!m_image.isNull() && !QPixmapCache::find(key, &grey)) {
        grey = QPixmap::fromImage(NS_Utilities::applyGreyTransformation(m_image));
        QPixmapCache::insert(key, grey);
    }
    return {grey, rows(), columns()};
}
