#pragma once

#include <functional>

class QWidget;

/// Sends a control, if there is one, the left-button release that it missed because its popup window took the mouse.
void sendButtonRelease(QWidget* control);

/// Call it on a press. A control that is hidden, disabled or covered by a dialog while it is held never sees the
/// release; `endPress` then runs as soon as the mouse is found with no button down, or is pressed anew.
void onMissedRelease(QWidget& control, std::function<void()> endPress);
