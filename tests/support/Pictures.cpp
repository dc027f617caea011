/*
 * Brings pictures into one 32-bit format for comparison, and grabs widgets into PNG files only
 * when the environment names a folder, which is created on demand.
 */
#include "tests/support/Pictures.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

QImage pixelsOf(const QImage& picture)
{
    return picture.convertToFormat(QImage::Format_RGB32);
}

QImage pixelsOf(const QPixmap& picture)
{
    return pixelsOf(picture.toImage());
}

void savePicture(QWidget& widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("VX9T_PICTURES");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(widget.grab().save(QDir(folder).filePath(name + ".png")));
}
