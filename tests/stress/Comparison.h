#pragma once

#include <QStringList>

class QWidget;

// Both give one line for each fault.

/// The dials and faders in a window whose value is not that of their cell.
QStringList controlsOffTheirCells(QWidget& window);
/// The controls of a used window that are bound, shown, enabled or painted otherwise than those of a fresh one.
QStringList differences(QWidget& used, QWidget& fresh);
