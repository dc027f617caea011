#include "artwork/Painter.h"

#include <QPainter>

namespace Artwork {
namespace {

/// A strip of several categories, one column each: every entry of "columns" is a row of its own, with its painter.
QImage paintCategories(const Row& row)
{
    const std::vector<Row> columns = row.rows("columns");
    if (columns.empty())
        fail("it has no columns");
    std::vector<QImage> images;
    for (const Row& column : columns)
        images.push_back(Painter::paint(column));
    for (const QImage& image : images) {
        if (image.size() != images.front().size())
            fail("its columns differ in size");
    }
    QImage strip(images.front().width() * int(images.size()), images.front().height(),
                 QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    for (int index = 0; const QImage& image : images)
        painter.drawImage(index++ * image.width(), 0, image);
    return strip;
}

const Painter kCategories("categories", paintCategories);

} // namespace
} // namespace Artwork
