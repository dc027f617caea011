#pragma once

#include "platform/Export.h"

#include <functional>

class QWidget;

/// Ends the press of a control, if there is one, by sending it the release of the left button.
VX9T_EXPORT void sendButtonRelease(QWidget* control);

/// Call it on a press. A control that is hidden, disabled or covered by a dialog while it is held never sees the
/// release; `endPress` then runs as soon as the mouse is found with no button down, or is pressed anew.
void onMissedRelease(QWidget& control, std::function<void()> endPress);
