/*
 * Opens a QPainter on the given widget and adds no drawing.
 */
#include "utilities/KPainter.h"

#include <QWidget>

namespace NS_Utilities {

KPainter::KPainter(QWidget* widget) : QPainter(widget) {}

KPainter::~KPainter() = default;

} // namespace NS_Utilities
