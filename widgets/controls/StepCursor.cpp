#include "widgets/controls/StepCursor.h"

#include <QImage>
#include <QPixmap>

QCursor stepCursor(Qt::ArrowType direction)
{
    constexpr int kSize = 16;
    constexpr int kTipRow = 3;
    constexpr int kBaseRow = 7;

    QImage image(kSize, kSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = kTipRow; y <= kBaseRow; ++y) {
        const int right = kSize / 2 + y - kTipRow;
        const int left = kSize - 1 - right;
        for (int x = left; x <= right; ++x)
            image.setPixelColor(x, y, x == left || x == right || y == kBaseRow ? Qt::black : Qt::white);
    }
    return QCursor(QPixmap::fromImage(image.mirrored(false, direction == Qt::DownArrow)));
}
