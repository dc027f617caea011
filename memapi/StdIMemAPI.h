/*
 * Declares a base class that gives a memory its lock, observer registry, document and host
 * pointers, and answers optional services with fixed codes. Implementations override what they
 * support and inherit the rest. The mutex exists only between initialize() and terminate(), and it
 * guards the registry, the suspend count and the closing flag. Some small getters read their
 * member without the lock, so the online state and the MIDI channel are atomic. Observer events
 * rely on MAPI_qself() to learn whether the memory is still alive.
 */
#pragma once

#include "memapi/IMemAPI.h"

#include <QHash>
#include <QPointer>
#include <QRecursiveMutex>

#include <atomic>
#include <memory>
#include <unordered_map>

/// The part of IMemAPI that needs no knowledge of the console: the lock, the observer registry, the host's services
/// and a neutral answer for everything optional. An implementation calls initialize() first, then sets the document
/// with setQSelf(), and calls terminate() last.
class VX9T_EXPORT StdIMemAPI : public IMemAPI {
public:
    /// An observer registered under this key stays its registrant's, and leaves the registry when unregistered.
    static constexpr ObserverKey kBorrowedObserverKey = 0xBEAFDEAD;

    StdIMemAPI();
    ~StdIMemAPI() override;

    HRESULT initialize() override;
    HRESULT terminate() override;

    // Null before initialize() and after terminate(). Being recursive, it can be taken again by
    // code that already runs under MAPI_lock(true), such as a proxy's process() during delivery.
    QRecursiveMutex* mutex() const { return m_mutex.get(); }
    uint8_t midiCommunicationChannel() const { return m_midiChannel; }
    // Flips the flag only; whoever draws a blinking item gets the new state from
    // MAPI_blinkingTimer().
    void toggleBlinkState() { m_blinkState = !m_blinkState; }

    // The lock and the notifications
    HRESULT MAPI_lock(bool lock) override;
    HRESULT MAPI_tryLock() override;
    HRESULT MAPI_suspendNotifications(bool suspend) override;
    HRESULT MAPI_suspended() override;
    HRESULT MAPI_blocked() override { return MAPI_suspended(); }
    HRESULT MAPI_closingDown(bool set) override;
    HRESULT MAPI_registerObserver(TMemProxyBasic* proxy, ObserverKey key, TObserverProxy* useThis) override;
    HRESULT MAPI_unregisterObserver(TMemProxyBasic* proxy, ObserverKey key) override;
    TObserverProxy* MAPI_findObserver(ObserverKey key, HRESULT* err) override;

    // The document
    QObject* MAPI_qself() override { return m_qself.get(); }
    QTimer* MAPI_blinkingTimer(bool* state, HRESULT* err) override;
    HRESULT MAPI_signalSlot(const char* signal, QObject* receiver, const char* slot, bool connect) override;
    HRESULT MAPI_slotSignal(const char* signal, QObject* sender, const char* slot, bool connect) override;
    unsigned MAPI_online() override { return m_online; }
    HRESULT MAPI_setOnline(unsigned online) override;
    HRESULT MAPI_ignoreIntermediateChanges() override { return yesOrNo(m_ignoreIntermediateChanges); }
    HRESULT MAPI_setIgnoreIntermediateChanges(bool ignore) override;
    HRESULT MAPI_translateErrorCode(HRESULT code, QString* out) override;

    // The host
    HRESULT MAPI_associate(TMIDIProxyInOut* port, IPrefsQuery* prefs, int index, IClientServices* services) override;
    // The pointer is fetched without the lock. Code on another thread must hold the lock from the
    // fetch to the end of its use, or MAPI_associate() could replace the port in between.
    TMIDIProxyInOut* MAPI_ioProxy(int index) override { return index == 0 ? m_port : nullptr; }
    // Agrees with MAPI_associate() and MAPI_ioProxy(), which know index 0 only. An override that
    // asks for more ports must override those two as well.
    unsigned MAPI_proxiesNeeded() override { return 1; }
    IClientServices* MAPI_cs() override { return m_services; }
    IPrefsQuery* MAPI_prefs() override { return m_prefs; }
    HRESULT MAPI_setWorkspace(QMdiArea* workspace) override;
    QMdiArea* MAPI_workspace(HRESULT* err) override;
    HRESULT MAPI_readMIDIFromPort(int port, const void* data, int length, bool complete, bool continued) override;
    HRESULT MAPI_associateEditor(short element, short parameter, short channel, int type, const QUuid& addOn,
                                 int editorIndex) override;
    HRESULT MAPI_getAssociatedEditor(short element, short parameter, short channel, int type, QUuid& addOn,
                                     int& editorIndex) override;

    // Optional: callers take these answers for a missing service and carry on.
    HRESULT MAPI_stringList(int, QStringList*) override { return E_NOTIMPL; }
    HRESULT MAPI_forceRecursiveUpdate(QWidget*) override { return E_NOTIMPL; }
    HRESULT MAPI_registerWindowControl(const char*, const QUuid&, int) override { return E_NOTIMPL; }
    HRESULT MAPI_sendWindowControl(const char*, uint16_t) override { return E_NOTIMPL; }
    HRESULT MAPI_performUndoRedo(bool) override { return E_NOTIMPL; }
    HRESULT MAPI_save4undo(TMemProxy*) override { return E_NOTIMPL; }
    HRESULT MAPI_pushUndoObject(QBuffer*) override { return E_NOTIMPL; }
    HRESULT MAPI_flushUndoBuffers() override { return E_NOTIMPL; }
    // The trailing HRESULT pointer is left unwritten here, so only the return value tells of the
    // failure.
    HRESULT MAPI_totalRecall(void*, bool, unsigned, IMPClientProgressHandler*, HRESULT*) override { return E_FAIL; }
    HRESULT MAPI_recallFeatureSet(uint32_t*, char16_t**, uint32_t*, bool*, uint32_t*) override { return E_NOTIMPL; }
    void MAPI_cancelRecall() override {}
    // Observer delivery calls this after each proxy's process(), once it has given back its own
    // hold on the lock. An override therefore runs between the proxies of a batch, and a slow one
    // delays those still waiting.
    HRESULT MAPI_serviceFrequentTasks() override { return S_OK; }
    HRESULT MAPI_MPNotify(const tagMPMSG&) override { return S_FALSE; }
    HRESULT MAPI_saveViaStream(QDataStream&) override { return E_FAIL; }
    HRESULT MAPI_loadViaStream(QDataStream&) override { return E_FAIL; }
    HRESULT MAPI_getIndParamEditState(short, short, short, bool& visible, bool& enabled) override;
    HRESULT MAPI_saveIStream(IStream*) override { return E_NOTIMPL; }
    HRESULT MAPI_loadIStream(IStream*) override { return E_NOTIMPL; }
    HRESULT MAPI_setPortsFromPreferences() override { return S_OK; }
    int MAPI_getKW612FromInpatch(short, short, short, bool*, TSingleBaseAddress*, HRESULT* err) override;
    HRESULT MAPI_setKW612FromInpatch(short, short, short, int) override { return E_NOTIMPL; }
    HRESULT MAPI_reqMeterData(bool, TMemProxyBasic*, short, short, short) override { return E_NOTIMPL; }
    const uint16_t* MAPI_meterTable(int, int&, HRESULT* err) override;
    HRESULT MAPI_reqTimeCodeCounter(bool, TMemProxyBasic*) override { return E_NOTIMPL; }
    CSimpleNotifier* MAPI_fsNotifier(HRESULT* err) override;

protected:
    /// The document needs the slot toggleBlinkOnOffState(), which calls toggleBlinkState().
    void setQSelf(std::unique_ptr<QObject> document);

private:
    // The defaults matter: a lookup that finds nothing returns a default-made one, with a null id
    // and index 0.
    struct AssociatedEditor {
        QUuid addOn;
        int editorIndex = 0;
    };

    HRESULT link(QObject* sender, const char* signal, QObject* receiver, const char* slot, bool connect);

    // Declared first, so among these members it is destroyed last, after the document and the
    // observers.
    std::unique_ptr<QRecursiveMutex> m_mutex;
    // More than a signal hub: queued events hold a QPointer to it and give up once it is gone.
    // Replacing it while the memory runs would make them drop their deliveries.
    std::unique_ptr<QObject> m_qself;
    // Owned by the document as its QObject parent; the QPointer only watches it.
    QPointer<QTimer> m_blinkTimer;
    // This and the next two pointers belong to the host and are never deleted here. They may be
    // null, before MAPI_associate() or when it is given null.
    TMIDIProxyInOut* m_port = nullptr;
    IPrefsQuery* m_prefs = nullptr;
    IClientServices* m_services = nullptr;
    // Owns its observers, with one exception: the one under kBorrowedObserverKey must be
    // unregistered before the map is destroyed, or the map would delete what belongs to its
    // registrant.
    std::unordered_map<ObserverKey, std::unique_ptr<TObserverProxy>> m_observers;
    // Not owned. If the host deletes the workspace, this turns null and MAPI_workspace() returns
    // null.
    QPointer<QMdiArea> m_workspace;
    QHash<QString, AssociatedEditor> m_editors;
    // Stays within 0 to 7, since MAPI_associate() replaces anything larger by 0.
    std::atomic<uint8_t> m_midiChannel = 0;
    // Goes from false to true and never back.
    bool m_closing = false;
    bool m_ignoreIntermediateChanges = false;
    std::atomic<unsigned> m_online = kOnlineEditing;
    bool m_blinkState = false;
    // Above 0 while suspended. Each suspend needs exactly one resume, which TNotificationPause
    // ensures by scope.
    int32_t m_suspendCount = 0;
};
