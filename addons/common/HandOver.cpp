/*
 * Opens an editor through the host's services, sets its properties by name, executes it and
 * reports whether the caller still exists. Both entry points go through run() and differ only in
 * whether the caller's window becomes the editor's parent.
 */
#include "addons/common/HandOver.h"

#include "interfaces/IClientServices.h"
#include "interfaces/IEditorExtensions.h"

#include <QMetaProperty>
#include <QPointer>
#include <QWidget>

namespace {

/// `holder`, when given, becomes the editor's parent; the editor keeps its own window flags.
bool run(IClientServices& services, const QUuid& addOnId, int index, const QVariantMap& properties,
         const QObject* caller, QWidget* holder)
{
    // Taken before the first call into the host, so that the caller's destruction at any later
    // point is noticed.
    const QPointer alive(caller);
    QWidget* window = nullptr;
    // An editor that fails to open still gives true while the caller lives: the result tells of
    // the caller, not of the editor's success.
    if (services.OpenEditor(addOnId, index, &window, nullptr, false) != S_OK || !window)
        return alive;
    if (holder)
        window->setParent(holder, window->windowFlags());
    const QPointer editor(window);
    for (auto property = properties.begin(); property != properties.end(); ++property) {
        const QByteArray name = property.key().toLatin1();
        // An unknown name would only make a dynamic property, which the editor never reads.
        if (window->metaObject()->indexOfProperty(name) < 0)
            qWarning("%s has no property %s", window->metaObject()->className(), name.constData());
        else
            window->setProperty(name, property.value());
    }
    if (auto* extensions = dynamic_cast<IEditorExtensions*>(window); extensions && editor)
        extensions->Execute();
    return alive;
}

} // namespace

namespace HandOver {

bool execute(IClientServices& services, const QUuid& addOnId, int index, const QVariantMap& properties,
             const QObject* caller)
{
    return run(services, addOnId, index, properties, caller, nullptr);
}

bool executeWithin(IClientServices& services, const QUuid& addOnId, int index, const QVariantMap& properties,
                   QWidget& caller)
{
    return run(services, addOnId, index, properties, &caller, &caller);
}

} // namespace HandOver
