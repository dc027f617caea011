#pragma once

class IMemAPI;
class QObject;
class TMemProxy;

// Both are re-entrant, since connecting a control may make, end or bind other proxies. GUI thread only.
namespace Console {

void bindProxy(IMemAPI& memory, TMemProxy& proxy, int channel);
/// Binds the proxies that are in the tree at the time of the call, children before their parents.
void bindTree(IMemAPI& memory, QObject& root, int channel);

} // namespace Console
