#pragma once

#include "platform/Export.h"

class QString;
class QWidget;

namespace NS_Utilities {

/// The bits of modifierState(). They also travel in requests to open an editor.
enum ModifierBit : int { kShiftBit = 0x100, kControlBit = 0x200, kAltBit = 0x400 };

/// The modifier keys that are down, as a set of ModifierBit.
VX9T_EXPORT int modifierState();

/// Closes the open popup (on the GUI thread only). True when none is open afterwards.
VX9T_EXPORT bool cancelPopupWidgets();

/// Shows `widget` as disabled by covering its children with a washed-out picture of them, or takes the cover off.
/// With `remove` the cover goes for good, and a widget that is to be disabled goes with it.
VX9T_EXPORT void hideShowWidgets(bool disable, QWidget* widget, bool remove);

/// The widget's font, which its children inherit, in another family at the same size.
VX9T_EXPORT void setFontFamily(QWidget& widget, const char* family);

/// The widget and its descendants, or for null all widgets of the application.
VX9T_EXPORT int numberOfWidgets(QWidget* widget);

/// Gives a new window back, unless there are too many native windows: then it is deleted, and the user told so.
VX9T_EXPORT QWidget* checkForSystemLimit(QWidget* window, const char* caption, bool silent);
VX9T_EXPORT void warnOfTooManyWindows(QWidget* parent, const QString& caption);

} // namespace NS_Utilities
