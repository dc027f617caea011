#include "addons/common/libHelper.h"

#include "interfaces/IClientServices.h"
#include "utilities/K_GUID.h"

#include <QAbstractButton>

namespace NSLibraryCommon {
namespace {
constexpr K_GUID kLibraryAddOn{0x2180E9EA, 0x0D61, 0x4604, 0xBE, 0x33, 0x6F, 0xCC, 0x71, 0xE6, 0xF5, 0x21};
}

libHelper::libHelper(QObject* window, IClientServices* services, QAbstractButton* button, int kind)
    : QObject(window), m_button(button), m_kind(kind), m_services(services)
{
    if (button)
        connect(button, &QAbstractButton::clicked, this, &libHelper::doLibrary);
}

libHelper* libHelper::create(QObject* window, IClientServices* services, QObject* button, int kind)
{
    return new libHelper(window, services, qobject_cast<QAbstractButton*>(button), kind);
}

void libHelper::doLibrary()
{
    // Opening may run an event loop, in which this window can close.
    const QPointer button = m_button;
    if (m_services) {
        emit aboutToShowPage(this);
        QWidget* library = nullptr;
        m_services->OpenEditor(kLibraryAddOn, m_kind, &library, nullptr, true);
    }
    if (button) {
        button->setDown(false);
        button->setChecked(false);
    }
}

} // namespace NSLibraryCommon
