/*
 * Keeps a control on the memory cell of the port patched to its channel. connect() sets up the
 * patch notifier, finds the port and calls the owner's callback; later notifications reach
 * patchChanged() through the control's slot, and it calls back only if the address differs. Both
 * lookups go through findPort(), which resolves the parameter name first.
 */
#include "widgets/controls/TPortFollower.h"

namespace {

constexpr int16_t kConverterUnits = 16;

/// Reports an input's patch, also whenever the converter units are set up differently.
class TPatchNotifier : public CSimpleNotifier {
public:
    explicit TPatchNotifier(QObject* control) : CSimpleNotifier(control) { setAlwaysUpdate(true); }

    void connectMemAPI() override
    {
        CSimpleNotifier::connectMemAPI();
        AddressTableEntry table[] = {{"kSetupKW612/kKW612Port"}, {"kKW612Host/kKW612HostID"}, {}};
        if (!isBound() || memAPI()->MAPI_resolveAddressTable(table) != S_OK)
            return;
        const auto& [unitPort, hostId, end] = table;
        for (int16_t unit = 0; unit < kConverterUnits; ++unit)
            observe({unitPort.element, unit, unitPort.parameter});
        observe({hostId.element, 0, hostId.parameter});
    }
};

} // namespace

void TPortFollower::connect()
{
    if (!m_proxy.memAPI())
        return;
    watchPatch();
    m_port = findPort();
    m_moved();
}

void TPortFollower::patchChanged()
{
    if (!m_proxy.isBound() || !m_proxy.isConnected())
        return;
    const IMemAPI::TSingleBaseAddress found = findPort();
    // The new address is stored before the callback runs, so port() is already current there.
    if (std::exchange(m_port, found) != found)
        m_moved();
}

void TPortFollower::writeThroughPatch(int value)
{
    if (m_proxy.isBound())
        m_proxy.memAPI()->MAPI_setKW612FromInpatch(m_baseElement, m_baseIndex, m_proxy.channel, value);
}

void TPortFollower::watchPatch()
{
    IMemAPI& memory = *m_proxy.memAPI();
    // An existing notifier is moved to the new channel, not replaced; a second one would announce
    // the patch twice.
    if (m_patchNotifier) {
        if (m_patchNotifier->channel != m_proxy.channel)
            memory.MAPI_bindChannel(m_patchNotifier, m_proxy.channel);
        return;
    }
    m_patchNotifier =
        CSimpleNotifier::Create(memory, &m_control, QStringLiteral("FEkPatchInInput/kPatchIn"), m_proxy.channel,
                                SLOT(handle_patchInChange(int)), new TPatchNotifier(&m_control));
}

void TPortFollower::parseXtraInfo()
{
    // A failed lookup leaves -1, so the next findPort() tries the name again.
    if (m_baseElement >= 0)
        return;
    // The table holds a bare pointer into this array, which must outlive the call.
    const QByteArray name = m_parameterName.toLatin1();
    AddressTableEntry table[] = {{name.constData()}, {}};
    if (m_proxy.memAPI()->MAPI_resolveAddressTable(table) == S_OK) {
        m_baseElement = table[0].element;
        m_baseIndex = table[0].parameter;
    }
}

IMemAPI::TSingleBaseAddress TPortFollower::findPort()
{
    parseXtraInfo();
    bool noPort = true;
    IMemAPI::TSingleBaseAddress found;
    m_proxy.memAPI()->MAPI_getKW612FromInpatch(m_baseElement, m_baseIndex, m_proxy.channel, &noPort, &found, nullptr);
    return noPort ? IMemAPI::TSingleBaseAddress() : found;
}
