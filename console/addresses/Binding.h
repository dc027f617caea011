#pragma once

class IMemAPI;
class QObject;
class TMemProxy;

// Controls create, delete and bind proxies while they connect, so both are re-entrant. GUI thread only.
namespace Console {

void bindProxy(IMemAPI& memory, TMemProxy& proxy, int channel);
/// Binds the proxies that are in the tree at the time of the call, children before their parents.
void bindTree(IMemAPI& memory, QObject& root, int channel);

} // namespace Console
