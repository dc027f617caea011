#pragma once

#include "platform/Export.h"

#include <QImage>
#include <QPixmap>

class QPainter;
class QWidget;

namespace NS_Utilities {

/// The image of that name from the resources of any loaded library, else from "./images/". Each is decoded once and
/// then shared. A missing image is null and is reported with a warning. GUI thread only.
VX9T_EXPORT QPixmap loadPixmap(const QString& name);
/// The image in that file, decoded once and shared as those of loadPixmap are; null where there is none.
VX9T_EXPORT QPixmap loadPixmapFile(const QString& path);

/// The part of the image within `area`, in the image's own format. QPixmap::copy would give a palette image 32 bits
/// a pixel.
VX9T_EXPORT QPixmap copyOf(const QPixmap& image, const QRect& area);

/// The image in the format of the screen, for a picture that is drawn many times a second, such as a meter's: a
/// palette or packed RGB image is converted each time that it is drawn. Each image is converted once and shared. GUI
/// thread only.
VX9T_EXPORT QPixmap forFrequentDrawing(const QPixmap& image);

/// Warns unless each of the `cells` of the image `name`, stacked from the top, is as large as `widget`, which shows it.
/// The artwork draws an image to the size that its list gives, and the code sizes the widget: this holds the two
/// together. Call it once the widget has its size.
VX9T_EXPORT void checkImageSize(const QWidget& widget, const QString& name, int cells = 1);

/// Draws one cell of an image that is a grid of `gridSize` columns and rows, at `destination` or at 0, 0.
VX9T_EXPORT void drawPartialPixmap(QPainter& painter, const QPoint& cell, const QPixmap& grid, const QSize& gridSize,
                                   const QPoint* destination = nullptr);

/// The opaque grey form in which controls show that they are disabled.
/// Draws what lies within `region` of an image that is placed at 0, 0.
VX9T_EXPORT void drawBackground(QPainter& painter, const QPixmap& background, const QRegion& region);

VX9T_EXPORT QImage applyGreyTransformation(const QPixmap& pixmap);

/// A washed-out picture of the widget as it looks now.
VX9T_EXPORT void createDisabledImage(QWidget* widget, QPixmap* out);

} // namespace NS_Utilities
