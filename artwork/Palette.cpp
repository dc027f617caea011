/*
 * Shrinks a painted image by giving it a palette where its colours allow. Palette counts the
 * shades, reduce() merges them until at most 256 are kept, and indexed() writes each pixel as the
 * table index of the shade that stands for it. reduce() has to succeed before indexed() is called.
 * Images with transparency skip all this, and opaque ones that cannot be reduced keep their exact
 * colours.
 */
#include "artwork/Palette.h"

#include <QHash>

#include <algorithm>
#include <limits>
#include <optional>
#include <span>

namespace Artwork {
namespace {

constexpr qsizetype kPaletteSize = 256;
/// How far, as a distance in RGB, a shade may move to the colour that takes its place.
constexpr int kFurthestShift = 12;

std::span<const QRgb> pixelsOf(const QImage& image, int y)
{
    // Reading the row as QRgb is right only for 32-bit formats, which is why compacted() converts
    // first. The span refers to the image's own memory and must not outlive it.
    return {reinterpret_cast<const QRgb*>(image.constScanLine(y)), size_t(image.width())};
}

bool isOpaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        if (!std::ranges::all_of(pixelsOf(image, y), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return false;
    }
    return true;
}

int distanceSquared(QRgb a, QRgb b)
{
    const int red = qRed(a) - qRed(b);
    const int green = qGreen(a) - qGreen(b);
    const int blue = qBlue(a) - qBlue(b);
    return red * red + green * green + blue * blue;
}

// A distinct colour with the number of pixels it stands for, which grows as other shades are
// merged into it. Its place in the list is its identity, so entries are never removed or
// reordered.
struct Shade {
    QRgb colour;
    qint64 pixels;
    /// The nearest other shade that is kept, by its place in the list.
    qsizetype nearest = -1;
};

/// The colours of an image and where each is drawn in the palette.
class Palette {
public:
    explicit Palette(const QImage& image)
    {
        QHash<QRgb, qint64> pixels;
        for (int y = 0; y < image.height(); ++y) {
            for (const QRgb pixel : pixelsOf(image, y))
                ++pixels[pixel];
        }
        for (auto shade = pixels.cbegin(); shade != pixels.cend(); ++shade)
            m_shades.push_back({shade.key(), shade.value()});
        m_kept = qsizetype(m_shades.size());
        m_takenBy.assign(m_shades.size(), -1);
    }

    /// Antialiasing gives an edge many shades of a few pixels each. Until the rest fit in a palette, the shade whose
    /// pixels move least is drawn in the kept shade nearest to it, while none moves further than kFurthestShift.
    bool reduce()
    {
        // Comparing each shade with all the others is slow, so it is skipped when the shades
        // already fit.
        for (qsizetype shade = 0; shade < qsizetype(m_shades.size()) && m_kept > kPaletteSize; ++shade)
            findNearest(shade);
        while (m_kept > kPaletteSize) {
            const qsizetype cheapest = cheapestMove();
            const qsizetype into = m_shades[size_t(cheapest)].nearest;
            // The cheapest move is not always the shortest. One pixel at a distance of 13 costs
            // 169 and comes before 20 pixels at a distance of 3, which cost 180; but 169 is above
            // the limit of 144, so the reduction ends there.
            if (distanceSquared(colourOf(cheapest), colourOf(into)) > kFurthestShift * kFurthestShift)
                return false;
            merge(cheapest, into);
        }
        return true;
    }

    QImage indexed(const QImage& image) const
    {
        QList<QRgb> table;
        QHash<QRgb, uchar> indexOf;
        for (qsizetype shade = 0; shade < qsizetype(m_shades.size()); ++shade) {
            if (m_takenBy[size_t(shade)] < 0) {
                // The index fits in a uchar because at most 256 shades are kept after a successful
                // reduce().
                indexOf.insert(colourOf(shade), uchar(table.size()));
                table << colourOf(shade);
            }
        }
        // Merged colours get an entry as well, so each pixel needs a single lookup.
        QHash<QRgb, uchar> drawnAs;
        for (qsizetype shade = 0; shade < qsizetype(m_shades.size()); ++shade)
            drawnAs.insert(colourOf(shade), indexOf.value(colourOf(keeperOf(shade))));
        QImage result(image.size(), QImage::Format_Indexed8);
        result.setColorTable(table);
        for (int y = 0; y < image.height(); ++y)
            std::ranges::transform(pixelsOf(image, y), result.scanLine(y), [&](QRgb pixel) { return drawnAs[pixel]; });
        return result;
    }

private:
    QRgb colourOf(qsizetype shade) const { return m_shades[size_t(shade)].colour; }
    bool isKept(qsizetype shade) const { return m_takenBy[size_t(shade)] < 0; }

    // A shade that took another may be merged later itself, so the chain is followed to its end:
    // if 4 went into 7 and 7 into 2, shade 4 is drawn as 2. The chain cannot loop, because a shade
    // is merged only into one that is still kept.
    qsizetype keeperOf(qsizetype shade) const
    {
        while (!isKept(shade))
            shade = m_takenBy[size_t(shade)];
        return shade;
    }

    // While reduce() runs, at least 256 shades are kept, so there is another one to find. Of
    // equally near shades the first in the list wins.
    void findNearest(qsizetype shade)
    {
        int best = std::numeric_limits<int>::max();
        for (qsizetype other = 0; other < qsizetype(m_shades.size()); ++other) {
            if (other != shade && isKept(other)) {
                if (const int distance = distanceSquared(colourOf(shade), colourOf(other)); distance < best) {
                    best = distance;
                    m_shades[size_t(shade)].nearest = other;
                }
            }
        }
    }

    qint64 moveCost(qsizetype shade) const
    {
        const Shade& it = m_shades[size_t(shade)];
        // The 64-bit count keeps the product from overflowing: 20000 pixels moved from black to
        // white cost 195075 * 20000, about 3.9 thousand million, which an int cannot hold.
        return it.pixels * distanceSquared(it.colour, colourOf(it.nearest));
    }

    qsizetype cheapestMove() const
    {
        qsizetype cheapest = -1;
        for (qsizetype shade = 0; shade < qsizetype(m_shades.size()); ++shade) {
            if (isKept(shade) && (cheapest < 0 || moveCost(shade) < moveCost(cheapest)))
                cheapest = shade;
        }
        return cheapest;
    }

    void merge(qsizetype shade, qsizetype into)
    {
        m_takenBy[size_t(shade)] = into;
        m_shades[size_t(into)].pixels += m_shades[size_t(shade)].pixels;
        --m_kept;
        // Only shades that pointed at the merged one need a new search, since taking a shade away
        // cannot bring any other nearer.
        for (qsizetype other = 0; other < qsizetype(m_shades.size()); ++other) {
            if (isKept(other) && m_shades[size_t(other)].nearest == shade)
                findNearest(other);
        }
    }

    std::vector<Shade> m_shades;
    // The place of the shade that took this one over, or -1 while it is kept.
    std::vector<qsizetype> m_takenBy;
    qsizetype m_kept = 0;
};

} // namespace

QImage compacted(const QImage& painted)
{
    const QImage image = painted.convertToFormat(QImage::Format_ARGB32);
    if (!isOpaque(image))
        return image;
    Palette palette(image);
    return palette.reduce() ? palette.indexed(image) : image.convertToFormat(QImage::Format_RGB32);
}

} // namespace Artwork
