#include "memapi/CSimpleNotifier.h"

#include "memapi/MemoryAccess.h"
#include "memapi/TMemSilentHelper.h"
#include "utilities/Threads.h"

#include <QPointer>

#include <string_view>

CSimpleNotifier::CSimpleNotifier(QObject* parent, const char* name) : QObject(parent)
{
    if (name)
        setObjectName(name);
}

CSimpleNotifier* CSimpleNotifier::Create(IMemAPI& memory, QObject* receiver, const QString& namedAddress, int channel,
                                         const char* slot, CSimpleNotifier* reuse, void* refCon)
{
    CSimpleNotifier* notifier = reuse ? reuse : new CSimpleNotifier(receiver);
    if (!notifier->connectReceiver(receiver, slot, refCon))
        return notifier;
    notifier->setNamedAddress(namedAddress);
    if (channel >= 0)
        memory.MAPI_bindChannel(notifier, channel);
    return notifier;
}

CSimpleNotifier* CSimpleNotifier::Create(IMemAPI& memory, QObject* receiver, const IMemAPI::TSingleAddress* address,
                                         int channel, const char* slot, CSimpleNotifier* reuse, void* refCon)
{
    CSimpleNotifier* notifier = reuse ? reuse : new CSimpleNotifier(receiver);
    notifier->connectReceiver(receiver, slot, refCon);
    if (address)
        notifier->setMemAPIaddress(address->element, address->parameter, address->channel);
    if (channel >= 0)
        memory.MAPI_bindChannel(notifier, channel);
    return notifier;
}

bool CSimpleNotifier::connectReceiver(QObject* receiver, const char* slot, void* refCon)
{
    if (!receiver)
        receiver = parent();
    if (!receiver)
        return false;
    m_refCon = refCon;
    if (slot) {
        const bool wantsNotifier = std::string_view(slot).find("CSimpleNotifier") != std::string_view::npos;
        connect(this, wantsNotifier ? SIGNAL(valueChangedObj(int, CSimpleNotifier*)) : SIGNAL(valueChanged(int)),
                receiver, slot);
    }
    return true;
}

void CSimpleNotifier::connectMemAPI()
{
    observe(address());
}

void CSimpleNotifier::process(const uint8_t* data, int operation, uint32_t)
{
    if (postedToGuiThread() || !isBound() || !inActiveMode())
        return;
    // A notifier knows no alternative default: it keeps its value.
    const int value = valueForOperation(address(), data, operation == kResetToAltDefault ? kValueChanged : operation);
    const QPointer alive(this);
    TMemSilentHelper silence(m_silent, operation);
    setValue(clipWithinRange(value));
    if (!alive)
        silence.abandon();
}

void CSimpleNotifier::setValue(int value)
{
    if (!NS_Utilities::mainThreadRunning())
        return;
    if (value != m_value) {
        m_value = value;
        if (inActiveMode())
            writeBack(value);
        triggerValueChanged();
    } else if (visibilityChanged() || m_alwaysUpdate) {
        triggerValueChanged();
    }
}

int CSimpleNotifier::getValue() const
{
    if (inActiveMode() && isBound())
        m_value = readValue(*memAPI(), address());
    return m_value;
}

void CSimpleNotifier::triggerValueChanged()
{
    const QPointer alive(this);
    emit valueChanged(m_value);
    if (alive)
        emit valueChangedObj(m_value, this);
}

bool CSimpleNotifier::visibilityChanged()
{
    bool visible = m_visible;
    bool enabled = m_enabled;
    if (!inActiveMode() || !isBound() || m_silent > 0 ||
        memAPI()->MAPI_getIndParamEditState(element, parameter, channel, visible, enabled) != S_OK)
        return false;
    const bool changed = visible != m_visible || enabled != m_enabled;
    m_visible = visible;
    m_enabled = enabled;
    return changed;
}
