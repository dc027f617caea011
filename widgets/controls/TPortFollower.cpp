#include "widgets/controls/TPortFollower.h"

namespace {

constexpr int kConverterUnits = 16;

} // namespace

void TPortFollower::follow()
{
    watchPatch();
    m_port = findPort();
}

bool TPortFollower::portChanged()
{
    if (!m_proxy.isBound() || !m_proxy.isConnected())
        return false;
    const IMemAPI::TSingleBaseAddress found = findPort();
    return std::exchange(m_port, found) != found;
}

void TPortFollower::writeThroughPatch(int value)
{
    if (m_proxy.isBound())
        m_proxy.memAPI()->MAPI_setKW612FromInpatch(m_baseElement, m_baseIndex, m_proxy.channel, value);
}

void TPortFollower::watchPatch()
{
    IMemAPI& memory = *m_proxy.memAPI();
    if (m_patchNotifier) {
        if (m_patchNotifier->channel != m_proxy.channel)
            memory.MAPI_bindChannel(m_patchNotifier, m_proxy.channel);
        return;
    }
    const auto watch = [&](const QString& namedAddress, int channel) {
        return CSimpleNotifier::Create(memory, &m_control, namedAddress, channel, SLOT(handle_patchInChange(int)));
    };
    for (int unit = 0; unit < kConverterUnits; ++unit)
        watch(QString::asprintf("%02XkSetupKW612/kKW612Port", unit), unit);
    watch(QStringLiteral("00kKW612Host/kKW612HostID"), 0);
    m_patchNotifier = watch(QStringLiteral("FEkPatchInInput/kPatchIn"), m_proxy.channel);
}

void TPortFollower::parseXtraInfo()
{
    if (m_baseElement >= 0)
        return;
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
