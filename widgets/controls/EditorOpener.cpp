#include "widgets/controls/EditorOpener.h"

#include "interfaces/IClientServices.h"
#include "memapi/TMemProxy.h"
#include "widgets/controls/CHotspotLabel.h"

#include <QGuiApplication>

EditorOpener::EditorOpener(CHotspotLabel* label, TMemProxy* proxy, const QUuid& addOn, int editorIndex,
                           std::optional<Qt::KeyboardModifiers> keys, int channelOffset)
    : QObject(label), m_addOn(addOn), m_editorIndex(editorIndex), m_keys(keys), m_proxy(proxy),
      m_channelOffset(channelOffset)
{
    if (label && proxy) {
        connect(label, qOverload<Qt::KeyboardModifiers>(&CHotspotLabel::hotspotDoubleClicked), this,
                qOverload<Qt::KeyboardModifiers>(&EditorOpener::openAnEditor));
    }
}

void EditorOpener::openAnEditor()
{
    openAnEditor(QGuiApplication::keyboardModifiers());
}

void EditorOpener::openAnEditor(Qt::KeyboardModifiers keys)
{
    IClientServices* services = m_proxy && m_proxy->memAPI() ? m_proxy->memAPI()->MAPI_cs() : nullptr;
    if (!services || m_keys.value_or(keys) != keys)
        return;
    // Taken first: opening may run the event loop, which may close this strip's window.
    const int channel = m_proxy->channel + m_channelOffset;
    QWidget* window = nullptr;
    if (FAILED(services->OpenEditor(m_addOn, m_editorIndex, &window, nullptr, false)) || !window)
        return;
    window->setProperty("channel", channel);
    window->show();
    window->setFocus();
}
