#include "addons/common/HandOver.h"

#include "interfaces/IClientServices.h"
#include "interfaces/IEditorExtensions.h"

#include <QMetaProperty>
#include <QPointer>
#include <QWidget>

namespace HandOver {

bool execute(IClientServices& services, const QUuid& addOnId, int index, const QVariantMap& properties,
             const QObject* caller)
{
    const QPointer alive(caller);
    QWidget* window = nullptr;
    if (services.OpenEditor(addOnId, index, &window, nullptr, false) != S_OK || !window)
        return alive;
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

} // namespace HandOver
