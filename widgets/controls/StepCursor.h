#pragma once

#include <QCursor>

/// The small triangle that tells which way a click or a drag will step: Qt::UpArrow or Qt::DownArrow.
QCursor stepCursor(Qt::ArrowType direction);
