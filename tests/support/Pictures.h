#pragma once

class QString;
class QWidget;

/// Writes the widget's picture as NAME.png into the folder that the variable VX9T_PICTURES names, when it is set.
void savePicture(QWidget& widget, const QString& name);
