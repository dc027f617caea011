#pragma once

class QObject;

/// The focus callback of the page's CForeignWindowWrapper: when the host's window becomes active, the keyboard focus
/// goes back to where the user was working. Any thread.
void postFocusHandOver(QObject* wrapper, int active);
