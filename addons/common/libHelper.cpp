/*
 * Opens the library window when a button is clicked and then releases the button. The helper keeps
 * `services` as a plain pointer, which must stay valid as long as the helper does.
 */
#include "addons/common/libHelper.h"

#include "addons/common/AddOnIds.h"
#include "interfaces/IClientServices.h"

#include <QAbstractButton>

namespace NSLibraryCommon {
libHelper::libHelper(QObject* window, IClientServices* services, QAbstractButton* button, int kind)
    : QObject(window), m_button(button), m_kind(kind), m_services(services)
{
    if (button)
        connect(button, &QAbstractButton::clicked, this, &libHelper::doLibrary);
}

libHelper* libHelper::create(QObject* window, IClientServices* services, QObject* button, int kind)
{
    // An object that is no QAbstractButton becomes null here; doLibrary then works only when
    // called directly.
    return new libHelper(window, services, qobject_cast<QAbstractButton*>(button), kind);
}

void libHelper::doLibrary()
{
    // Opening may run an event loop, in which this window can close.
    const QPointer button = m_button;
    if (m_services) {
        // Sent before m_kind is read, so a receiver's setKind counts for this opening.
        emit aboutToShowPage(this);
        QWidget* library = nullptr;
        m_services->OpenEditor(AddOnIds::kLibraryWindow, m_kind, &library, nullptr, true);
    }
    if (button) {
        button->setDown(false);
        button->setChecked(false);
    }
}

} // namespace NSLibraryCommon
