#pragma once

#include <QVariantMap>

class IClientServices;
class QObject;
class QUuid;
class QWidget;

namespace HandOver {

/// Asks the host for a hidden hand-over editor of an add-on, gives it the properties, each of which it must declare,
/// and runs it; the editor deletes itself. Running it runs the event loop, so the caller's window may go meanwhile:
/// false when `caller` did not survive, and the caller then touches nothing of its own.
bool execute(IClientServices& services, const QUuid& addOnId, int index, const QVariantMap& properties,
             const QObject* caller);

/// As execute, but the editor runs as a child of `caller`: closing that window ends the editor unasked, and whatever
/// the editor asks then has that window as its parent.
bool executeWithin(IClientServices& services, const QUuid& addOnId, int index, const QVariantMap& properties,
                   QWidget& caller);

} // namespace HandOver
