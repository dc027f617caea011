/*
 * Implements the host-independent half of the memory behind one recursive mutex. A proxy registers
 * under a cell key; the registry finds or creates that key's observer and hands it to the proxy,
 * which attaches itself. The suspend count and the closing flag sit under the same lock, and once
 * closing is set, registration does nothing. The document object carries the blink timer and the
 * string-based signal links, and its destruction tells queued observer events to stop.
 */
#include "memapi/StdIMemAPI.h"

#include "interfaces/IPrefsQuery.h"
#include "memapi/MemoryAccess.h"
#include "memapi/TMemProxyBasic.h"
#include "memapi/TObserverProxy.h"

#include <QMdiArea>
#include <QTimer>

namespace {

// The blink state flips once for each timeout, so a full on and off cycle takes 1024 ms.
constexpr int kBlinkIntervalMs = 512;
constexpr unsigned kLastMidiChannel = 7;

// The separators keep neighbouring numbers apart: element 1 with parameter 23 gives "1;23;..." and
// element 12 with parameter 3 gives "12;3;...".
QString editorKey(short element, short parameter, short channel, int type)
{
    return QStringLiteral("%1;%2;%3;%4").arg(element).arg(parameter).arg(channel).arg(type);
}

} // namespace

StdIMemAPI::StdIMemAPI() = default;

// Defined here, where TObserverProxy.h is included, because destroying m_observers deletes its
// observers and needs their complete type.
StdIMemAPI::~StdIMemAPI() = default;

HRESULT StdIMemAPI::initialize()
{
    m_mutex = std::make_unique<QRecursiveMutex>();
    return S_OK;
}

HRESULT StdIMemAPI::terminate()
{
    // The document goes first, while the mutex still exists, so code that runs during its
    // destruction can still take the lock. Its end also clears the QPointer by which queued
    // observer events know that the memory is usable, and deletes the blink timer, its child.
    m_qself.reset();
    m_mutex.reset();
    return S_OK;
}

void StdIMemAPI::setQSelf(std::unique_ptr<QObject> document)
{
    m_qself = std::move(document);
}

HRESULT StdIMemAPI::MAPI_lock(bool lock)
{
    // The mutex is recursive: a thread may lock again, but must unlock as often as it locked. This
    // needs the mutex from initialize(), whereas QMutexLocker does nothing when given a null one.
    lock ? m_mutex->lock() : m_mutex->unlock();
    return S_OK;
}

HRESULT StdIMemAPI::MAPI_tryLock()
{
    // A yes means that the lock is now held, and the caller must release it with MAPI_lock(false).
    return yesOrNo(m_mutex->tryLock());
}

HRESULT StdIMemAPI::MAPI_suspendNotifications(bool suspend)
{
    const QMutexLocker locker(mutex());
    // Suspensions nest: after two calls with true and one with false the count is 1, and
    // notifications are still suspended.
    m_suspendCount += suspend ? 1 : -1;
    return S_OK;
}

HRESULT StdIMemAPI::MAPI_suspended()
{
    const QMutexLocker locker(mutex());
    return yesOrNo(m_suspendCount > 0);
}

HRESULT StdIMemAPI::MAPI_closingDown(bool set)
{
    const QMutexLocker locker(mutex());
    // The flag can only be raised. Passing false merely asks, as postObserverEvent() does before
    // it queues anything.
    m_closing |= set;
    return yesOrNo(m_closing);
}

HRESULT StdIMemAPI::MAPI_registerObserver(TMemProxyBasic* proxy, ObserverKey key, TObserverProxy* useThis)
{
    const QMutexLocker locker(mutex());
    if (m_closing)
        return S_OK;
    // Proxies of one cell share one observer. `useThis` is adopted only if the key has none yet;
    // from then on the registry owns it, except under the borrowed key.
    std::unique_ptr<TObserverProxy>& observer = m_observers[key];
    if (!observer)
        observer.reset(useThis ? useThis : new TObserverProxy);
    if (proxy)
        proxy->listenTo(*observer, key, *this);
    return S_OK;
}

HRESULT StdIMemAPI::MAPI_unregisterObserver(TMemProxyBasic* proxy, ObserverKey key)
{
    const QMutexLocker locker(mutex());
    if (proxy) {
        // Detach the proxy before the entry may be extracted below, while the observer can still
        // be found. With no observer the proxy still forgets the key.
        const auto observer = m_observers.find(key);
        proxy->stopListeningTo(observer == m_observers.end() ? nullptr : observer->second.get(), key);
    }
    if (key == kBorrowedObserverKey) {
        // release() gives the observer back to its registrant undeleted. Other observers stay in
        // the registry even when nobody listens any more.
        if (auto entry = m_observers.extract(key))
            std::ignore = entry.mapped().release();
    }
    return S_OK;
}

TObserverProxy* StdIMemAPI::MAPI_findObserver(ObserverKey key, HRESULT* err)
{
    setError(err, S_OK);
    const TMemoryLock lock(*this);
    // find() adds no entry for an unknown key, as operator[] would. The lock covers the lookup
    // only, and the registry keeps ownership of the result.
    const auto found = m_observers.find(key);
    return found == m_observers.end() ? nullptr : found->second.get();
}

QTimer* StdIMemAPI::MAPI_blinkingTimer(bool* state, HRESULT* err)
{
    setError(err, S_OK);
    if (!m_blinkTimer) {
        // Made on first use as a child of the document, so it dies with it and the QPointer then
        // reads null.
        m_blinkTimer = new QTimer(m_qself.get());
        QObject::connect(m_blinkTimer, SIGNAL(timeout()), m_qself.get(), SLOT(toggleBlinkOnOffState()));
        m_blinkTimer->start(kBlinkIntervalMs);
    }
    if (state)
        *state = m_blinkState;
    return m_blinkTimer;
}

HRESULT StdIMemAPI::MAPI_signalSlot(const char* signal, QObject* receiver, const char* slot, bool connect)
{
    return link(m_qself.get(), signal, receiver, slot, connect);
}

HRESULT StdIMemAPI::MAPI_slotSignal(const char* signal, QObject* sender, const char* slot, bool connect)
{
    return link(sender, signal, m_qself.get(), slot, connect);
}

HRESULT StdIMemAPI::link(QObject* sender, const char* signal, QObject* receiver, const char* slot, bool connect)
{
    const QMutexLocker locker(mutex());
    // Connecting the same pair twice makes two connections, and the slot then runs twice for each
    // signal; one disconnect removes both.
    return yesOrNo(connect ? bool(QObject::connect(sender, signal, receiver, slot))
                           : QObject::disconnect(sender, signal, receiver, slot));
}

HRESULT StdIMemAPI::MAPI_setOnline(unsigned online)
{
    m_online = online;
    return S_OK;
}

HRESULT StdIMemAPI::MAPI_setIgnoreIntermediateChanges(bool ignore)
{
    m_ignoreIntermediateChanges = ignore;
    return S_OK;
}

HRESULT StdIMemAPI::MAPI_translateErrorCode(HRESULT code, QString* out)
{
    if (!out)
        return E_FAIL;
    // As the 32-bit word that the code is, so that a failure reads 0x80004005 and not with a minus sign.
    *out = QStringLiteral("error code:0x%1").arg(uint32_t(code), 0, 16);
    return S_OK;
}

HRESULT StdIMemAPI::MAPI_associate(TMIDIProxyInOut* port, IPrefsQuery* prefs, int index, IClientServices* services)
{
    if (index != 0)
        return E_INVALIDARG;
    // Read before the lock is taken, so the host's preference code does not run under it.
    const unsigned midiChannel = prefs ? prefs->GetPreference(PrefMidiChannel).toUInt() : 0;
    // The worker sends through the port under this lock, so a port that is taken away here is out of its reach.
    const QMutexLocker locker(mutex());
    m_port = port;
    m_prefs = prefs;
    m_services = services;
    // Checked before it narrows to uint8_t: 7 is kept, while 8 and 257 give 0; narrowing alone
    // would turn 257 into 1.
    m_midiChannel = midiChannel <= kLastMidiChannel ? midiChannel : 0;
    return S_OK;
}

HRESULT StdIMemAPI::MAPI_setWorkspace(QMdiArea* workspace)
{
    m_workspace = workspace;
    return S_OK;
}

QMdiArea* StdIMemAPI::MAPI_workspace(HRESULT* err)
{
    setError(err, yesOrNo(m_workspace));
    return m_workspace;
}

HRESULT StdIMemAPI::MAPI_readMIDIFromPort(int, const void* data, int length, bool complete, bool continued)
{
    return MAPI_readMIDI(data, length, complete, continued);
}

HRESULT StdIMemAPI::MAPI_associateEditor(short element, short parameter, short channel, int type, const QUuid& addOn,
                                         int editorIndex)
{
    const TMemoryLock lock(*this);
    m_editors[editorKey(element, parameter, channel, type)] = {addOn, editorIndex};
    return S_OK;
}

HRESULT StdIMemAPI::MAPI_getAssociatedEditor(short element, short parameter, short channel, int type, QUuid& addOn,
                                             int& editorIndex)
{
    const TMemoryLock lock(*this);
    // An unknown key yields a null QUuid and index 0, still with S_OK, so callers must look at
    // `addOn` to tell whether an editor was associated.
    const AssociatedEditor editor = m_editors.value(editorKey(element, parameter, channel, type));
    addOn = editor.addOn;
    editorIndex = editor.editorIndex;
    return S_OK;
}

HRESULT StdIMemAPI::MAPI_getIndParamEditState(short, short, short, bool& visible, bool& enabled)
{
    // The failure code means that there is nothing to say, and TMemProxy::setWidgetShowState()
    // then leaves the widget alone. The outputs are set all the same, for callers that read them
    // regardless.
    visible = enabled = true;
    return E_FAIL;
}

int StdIMemAPI::MAPI_getKW612FromInpatch(short, short, short, bool*, TSingleBaseAddress*, HRESULT* err)
{
    setError(err, E_NOTIMPL);
    return 0;
}

const uint16_t* StdIMemAPI::MAPI_meterTable(int, int&, HRESULT* err)
{
    // The int reference is not written, so a caller must check the result or `err` before it uses
    // a length.
    setError(err, E_NOTIMPL);
    return nullptr;
}

CSimpleNotifier* StdIMemAPI::MAPI_fsNotifier(HRESULT* err)
{
    setError(err, E_NOTIMPL);
    return nullptr;
}
