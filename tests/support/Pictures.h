#pragma once

#include <QImage>

class QPixmap;
class QString;
class QWidget;

/// The pixels of an opaque picture, whatever format it is kept in, so that two can be compared.
QImage pixelsOf(const QImage& picture);
QImage pixelsOf(const QPixmap& picture);

/// Writes the widget's picture as NAME.png into the folder that the variable VX9T_PICTURES names, when it is set.
void savePicture(QWidget& widget, const QString& name);
