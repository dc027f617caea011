#include "utilities/Images.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <span>

namespace NS_Utilities {
namespace {

constexpr int kDarkestGrey = 50;
constexpr float kSaturationLoss = 0.85F;
constexpr float kValueGain = 0.65F;

struct LoadedPixmaps {
    QHash<QString, QPixmap> byName;
    /// Many files hold the same picture under other names, which is decoded and kept once.
    QHash<QByteArray, QPixmap> byContent;
};

LoadedPixmaps& loadedPixmaps()
{
    static LoadedPixmaps pixmaps;
    // Pixmaps must not outlive the application.
    [[maybe_unused]] static const bool cleanUpAdded = (qAddPostRoutine([] { pixmaps = {}; }), true);
    return pixmaps;
}

template <typename Function>
QImage mapPixels(const QPixmap& pixmap, Function map)
{
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    const std::span pixels(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb));
    std::ranges::transform(pixels, pixels.begin(), map);
    return image;
}

/// The artwork is drawn as PNG files, which Qt's own reader takes. Left to find out the format itself, Qt would
/// first load every image plugin of the system, each with its libraries, and ask it.
QImage readImage(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    return image.isNull() ? QImage::fromData(bytes) : image;
}

/// Most of the artwork is written with a palette, and kept so takes a quarter of the memory that Qt's own format for
/// drawing would. Painting converts it as it goes, without a copy.
QPixmap pixmapOf(const QImage& image)
{
    if (image.format() == QImage::Format_RGB32)
        return QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB888), Qt::NoFormatConversion);
    return QPixmap::fromImage(image, image.format() == QImage::Format_Indexed8 && !image.hasAlphaChannel()
                                         ? Qt::NoFormatConversion
                                         : Qt::AutoColor);
}

} // namespace

/// The decoded image becomes the pixmap itself: QPixmap::load would copy it once more, and keep it in a cache of
/// its own beside the one here.
QPixmap loadPixmapFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QPixmap& pixmap = loadedPixmaps().byContent[QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256)];
    if (pixmap.isNull())
        pixmap = pixmapOf(readImage(bytes));
    return pixmap;
}

QPixmap loadPixmap(const QString& name)
{
    QPixmap& pixmap = loadedPixmaps().byName[name];
    if (pixmap.isNull())
        pixmap = loadPixmapFile(":/images/" + name);
    if (pixmap.isNull())
        pixmap = loadPixmapFile("./images/" + name);
    if (pixmap.isNull())
        qWarning("Missing image %s", qPrintable(name));
    return pixmap;
}

QPixmap copyOf(const QPixmap& image, const QRect& area)
{
    return pixmapOf(image.toImage().copy(area));
}

QPixmap forFrequentDrawing(const QPixmap& image)
{
    // Palette and packed RGB images are converted as they are drawn.
    if (image.depth() == 32)
        return image;
    static QHash<qint64, QPixmap> converted;
    // Pixmaps must not outlive the application.
    [[maybe_unused]] static const bool cleanUpAdded = (qAddPostRoutine([] { converted = {}; }), true);
    QPixmap& fast = converted[image.cacheKey()];
    if (fast.isNull())
        fast = QPixmap::fromImage(image.toImage());
    return fast;
}

void checkImageSize(const QWidget& widget, const QString& name, int cells)
{
    const QPixmap image = loadPixmap(name);
    // A missing image has been reported already.
    if (!image.isNull() && image.size() != QSize(widget.width(), widget.height() * cells))
        qWarning("%s is %d x %d pixels, which is not %d cells of %s at %d x %d", qPrintable(name), image.width(),
                 image.height(), cells, qPrintable(widget.objectName()), widget.width(), widget.height());
}

void drawPartialPixmap(QPainter& painter, const QPoint& cell, const QPixmap& grid, const QSize& gridSize,
                       const QPoint* destination)
{
    if (gridSize.isEmpty() || cell.y() < 0 || cell.y() >= gridSize.height())
        return;
    const QSize size(grid.width() / gridSize.width(), grid.height() / gridSize.height());
    if (size.isEmpty())
        return;
    const QPoint corner(cell.x() * size.width(), cell.y() * size.height());
    painter.drawPixmap(destination ? *destination : QPoint(), grid, QRect(corner, size));
}

void drawBackground(QPainter& painter, const QPixmap& background, const QRegion& region)
{
    // Qt shares a tall draw through a ragged clip out among threads, and waking them takes longer than the copying.
    for (const QRect& part : region)
        painter.drawPixmap(part.topLeft(), background, part);
}

QImage applyGreyTransformation(const QPixmap& pixmap)
{
    return mapPixels(pixmap, [](QRgb pixel) {
        const int grey = std::max((56 * qRed(pixel) + 33 * qGreen(pixel) + 11 * qBlue(pixel)) / 100, kDarkestGrey);
        return qRgb(grey, grey, grey);
    });
}

void createDisabledImage(QWidget* widget, QPixmap* out)
{
    if (!widget || !out)
        return;
    *out = QPixmap::fromImage(mapPixels(widget->grab(), [](QRgb pixel) {
        const QColor colour(pixel);
        const int saturation = colour.hsvSaturation() - int(float(colour.hsvSaturation()) * kSaturationLoss);
        const int value = colour.value() + int(float(255 - colour.value()) * kValueGain);
        return QColor::fromHsv(colour.hsvHue(), saturation, value).rgb();
    }));
}

} // namespace NS_Utilities
