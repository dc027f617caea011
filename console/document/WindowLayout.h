#pragma once

#include <QByteArray>

class IClientServices;
class IMemAPI;

// The editor's open windows travel in the document as bytes that only the editor understands.
namespace Console {

QByteArray saveWindowLayout(IClientServices& services);
/// Replaces the open windows with those of the layout, if there is one. Runs the event loop: do not hold the lock.
void restoreWindowLayout(IMemAPI& memory, const QByteArray& layout);

} // namespace Console
