#pragma once

class QWidget;

/// Sends a control, if there is one, the left-button release that it missed because its popup window took the mouse.
void sendButtonRelease(QWidget* control);
