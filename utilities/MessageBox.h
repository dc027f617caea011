#pragma once

#include <QMessageBox>

namespace NS_Utilities {

/// Runs a box whose escape button is No or Cancel, whichever it has last. A box that dies with its parent, or is
/// rejected from outside, answers with the escape button.
QMessageBox::StandardButton runMessageBox(QMessageBox::Icon icon, QWidget* parent, const QString& caption,
                                          const QString& text, QMessageBox::StandardButtons buttons,
                                          QMessageBox::StandardButton defaultButton);

} // namespace NS_Utilities
