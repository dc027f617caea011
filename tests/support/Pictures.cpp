#include "tests/support/Pictures.h"

#include <QDir>
#include <QWidget>

#include <gtest/gtest.h>

void savePicture(QWidget& widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("VX9T_PICTURES");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(widget.grab().save(QDir(folder).filePath(name + ".png")));
}
