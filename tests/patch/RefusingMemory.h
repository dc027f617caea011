/*
 * Stands in front of a real console memory and fails one request, the resolving of an address
 * table. All other calls go on with the same arguments, and their results come back unchanged, so
 * reads, writes, observers and locks act on the one memory that both objects share. The refusal
 * holds only for calls made through this object: what the real memory calls on itself, or what is
 * called on an interface it has handed out, goes past it. The class keeps no state but the
 * reference.
 */
#pragma once

#include "memapi/IMemAPI.h"

/// The console's memory, but for address tables, which it refuses to resolve.
class RefusingMemory final : public IMemAPI {
public:
    // Only the reference is stored and no AddRef() is made, so the real memory has to outlive this
    // object.
    explicit RefusingMemory(IMemAPI& real) : m_real(real) {}

    // The interface comes from the real memory, which knows nothing of this wrapper. Code that
    // queries for an interface and goes on with the result therefore no longer meets the refusal.
    HRESULT QueryInterface(const GUID& id, void** out) override { return m_real.QueryInterface(id, out); }
    // The count is the real memory's, so a reference added here may be released there and the
    // other way round. It says nothing about the life of the wrapper, which Release() does not
    // delete.
    uint32_t AddRef() override { return m_real.AddRef(); }
    uint32_t Release() override { return m_real.Release(); }

    HRESULT MAPI_stringList(int tableId, QStringList* out) override { return m_real.MAPI_stringList(tableId, out); }
    HRESULT MAPI_translateErrorCode(HRESULT code, QString* out) override
    {
        return m_real.MAPI_translateErrorCode(code, out);
    }
    HRESULT MAPI_forceRecursiveUpdate(QWidget* root) override { return m_real.MAPI_forceRecursiveUpdate(root); }
    // Associations are kept by the real memory, so one made here is also found by code that asks
    // the real memory directly.
    HRESULT MAPI_associateEditor(short element, short parameter, short channel, int type, const QUuid& addOn,
                                 int editorIndex) override
    {
        return m_real.MAPI_associateEditor(element, parameter, channel, type, addOn, editorIndex);
    }
    // The add-on and the index are references to the caller's own variables, which the real memory
    // fills without a copy in between.
    HRESULT MAPI_getAssociatedEditor(short element, short parameter, short channel, int type, QUuid& addOn,
                                     int& editorIndex) override
    {
        return m_real.MAPI_getAssociatedEditor(element, parameter, channel, type, addOn, editorIndex);
    }
    HRESULT MAPI_registerWindowControl(const char* tag, const QUuid& addOn, int param) override
    {
        return m_real.MAPI_registerWindowControl(tag, addOn, param);
    }
    HRESULT MAPI_sendWindowControl(const char* tag, uint16_t param) override
    {
        return m_real.MAPI_sendWindowControl(tag, param);
    }
    // This and the three undo calls after it have to reach the same object, or a change saved in
    // one place would be looked for in another.
    HRESULT MAPI_performUndoRedo(bool redo) override { return m_real.MAPI_performUndoRedo(redo); }
    HRESULT MAPI_save4undo(TMemProxy* proxy) override { return m_real.MAPI_save4undo(proxy); }
    HRESULT MAPI_pushUndoObject(QBuffer* buffer) override { return m_real.MAPI_pushUndoObject(buffer); }
    HRESULT MAPI_flushUndoBuffers() override { return m_real.MAPI_flushUndoBuffers(); }
    // The progress handler and the result pointer are passed on as they are, so any progress
    // report goes straight to the caller's handler and not through this class.
    HRESULT MAPI_totalRecall(void* selector, bool toConsole, unsigned options, IMPClientProgressHandler* progress,
                             HRESULT* result) override
    {
        return m_real.MAPI_totalRecall(selector, toConsole, options, progress, result);
    }
    HRESULT MAPI_recallFeatureSet(uint32_t* features, char16_t** text, uint32_t* selection, bool* toConsole,
                                  uint32_t* options) override
    {
        return m_real.MAPI_recallFeatureSet(features, text, selection, toConsole, options);
    }
    // C++ allows a void function to return a void expression, so this line can have the same form
    // as the others.
    void MAPI_cancelRecall() override { return m_real.MAPI_cancelRecall(); }
    HRESULT MAPI_ignoreIntermediateChanges() override { return m_real.MAPI_ignoreIntermediateChanges(); }
    HRESULT MAPI_setIgnoreIntermediateChanges(bool ignore) override
    {
        return m_real.MAPI_setIgnoreIntermediateChanges(ignore);
    }
    HRESULT MAPI_closingDown(bool set) override { return m_real.MAPI_closingDown(set); }
    // Connections made with this object are connections to the real memory's object and outlast
    // the wrapper.
    QObject* MAPI_qself() override { return m_real.MAPI_qself(); }
    unsigned MAPI_online() override { return m_real.MAPI_online(); }
    HRESULT MAPI_setOnline(unsigned online) override { return m_real.MAPI_setOnline(online); }
    HRESULT MAPI_makePair(short element, short fromChannel, short toChannel, bool resetBoth) override
    {
        return m_real.MAPI_makePair(element, fromChannel, toChannel, resetBoth);
    }
    HRESULT MAPI_breakPair(short element, short channelA, short channelB) override
    {
        return m_real.MAPI_breakPair(element, channelA, channelB);
    }
    // Here and below err is passed on unread. Null is therefore as acceptable as it is to the real
    // memory, and the wrapper adds no error of its own.
    short MAPI_elementCount(HRESULT* err) override { return m_real.MAPI_elementCount(err); }
    int MAPI_parameterCount(short element, HRESULT* err) override { return m_real.MAPI_parameterCount(element, err); }
    short MAPI_channelCount(short element, HRESULT* err) override { return m_real.MAPI_channelCount(element, err); }
    HRESULT MAPI_reservedA(bool redo, QString* name) override { return m_real.MAPI_reservedA(redo, name); }
    HRESULT MAPI_reservedB() override { return m_real.MAPI_reservedB(); }
    HRESULT MAPI_libraryObject(int kind, short number, QObject** out, LibraryEntryInfo* info, bool fileEntry,
                               int zero) override
    {
        return m_real.MAPI_libraryObject(kind, number, out, info, fileEntry, zero);
    }
    // The observer is entered in the real memory. Destroying the wrapper does not take it out, so
    // it still has to be unregistered, through either object.
    HRESULT MAPI_registerObserver(TMemProxyBasic* proxy, ObserverKey key, TObserverProxy* useThis) override
    {
        return m_real.MAPI_registerObserver(proxy, key, useThis);
    }
    HRESULT MAPI_unregisterObserver(TMemProxyBasic* proxy, ObserverKey key) override
    {
        return m_real.MAPI_unregisterObserver(proxy, key);
    }
    TObserverProxy* MAPI_findObserver(ObserverKey key, HRESULT* err) override
    {
        return m_real.MAPI_findObserver(key, err);
    }
    int MAPI_getDefaultValue(short element, short parameter, short channel, bool alternative, HRESULT* err) override
    {
        return m_real.MAPI_getDefaultValue(element, parameter, channel, alternative, err);
    }
    int MAPI_getMinValue(short element, short parameter, short channel, HRESULT* err) override
    {
        return m_real.MAPI_getMinValue(element, parameter, channel, err);
    }
    int MAPI_getMaxValue(short element, short parameter, short channel, HRESULT* err) override
    {
        return m_real.MAPI_getMaxValue(element, parameter, channel, err);
    }
    // The value is read from the real memory at each call. Nothing is cached here, so a write made
    // past the wrapper is seen at once.
    int MAPI_getValue(short element, short parameter, short channel, int zero, HRESULT* err) override
    {
        return m_real.MAPI_getValue(element, parameter, channel, zero, err);
    }
    // The change tag and the flag have to go along with the value; without them the real memory
    // could not tell this write from one with other settings.
    HRESULT MAPI_setValue(short element, short parameter, short channel, int value, int changeTag, int flag) override
    {
        return m_real.MAPI_setValue(element, parameter, channel, value, changeTag, flag);
    }
    int MAPI_changeTag(void* source) override { return m_real.MAPI_changeTag(source); }
    unsigned MAPI_observeMask(HRESULT* err) override { return m_real.MAPI_observeMask(err); }
    unsigned MAPI_commitMask(HRESULT* err) override { return m_real.MAPI_commitMask(err); }
    // A single address can still be looked up by name. Code that falls back from a refused table
    // to names would therefore go on working.
    HRESULT MAPI_resolveNamedAddress(AddressList* out, const QString& namedAddress) override
    {
        return m_real.MAPI_resolveNamedAddress(out, namedAddress);
    }
    HRESULT MAPI_bindProxyChannel(TMemProxy* proxy, int channel) override
    {
        return m_real.MAPI_bindProxyChannel(proxy, channel);
    }
    HRESULT MAPI_bindChannel(QObject* root, int channel) override { return m_real.MAPI_bindChannel(root, channel); }
    // The lock is the real memory's own, so it also holds against code that uses that memory
    // directly. Each lock needs its unlock, whichever of the two objects receives it.
    HRESULT MAPI_lock(bool lock) override { return m_real.MAPI_lock(lock); }
    HRESULT MAPI_tryLock() override { return m_real.MAPI_tryLock(); }
    HRESULT MAPI_suspendNotifications(bool suspend) override { return m_real.MAPI_suspendNotifications(suspend); }
    HRESULT MAPI_setResponseHandler(TResponseHandler* handler) override
    {
        return m_real.MAPI_setResponseHandler(handler);
    }
    MemAPITask* MAPI_memAPITask(HRESULT* err) override { return m_real.MAPI_memAPITask(err); }
    HRESULT MAPI_blocked() override { return m_real.MAPI_blocked(); }
    HRESULT MAPI_sendMIDI(const void* data, int length) override { return m_real.MAPI_sendMIDI(data, length); }
    HRESULT MAPI_readMIDI(const void* data, int length, bool complete, bool continued) override
    {
        return m_real.MAPI_readMIDI(data, length, complete, continued);
    }
    HRESULT MAPI_associate(TMIDIProxyInOut* port, IPrefsQuery* prefs, int index, IClientServices* services) override
    {
        return m_real.MAPI_associate(port, prefs, index, services);
    }
    HRESULT MAPI_setWorkspace(QMdiArea* workspace) override { return m_real.MAPI_setWorkspace(workspace); }
    QMdiArea* MAPI_workspace(HRESULT* err) override { return m_real.MAPI_workspace(err); }
    TMIDIProxyInOut* MAPI_ioProxy(int index) override { return m_real.MAPI_ioProxy(index); }
    unsigned MAPI_proxiesNeeded() override { return m_real.MAPI_proxiesNeeded(); }
    // The services and the preferences are the same objects the real memory gives out, so a
    // preference set through this wrapper is set for everyone.
    IClientServices* MAPI_cs() override { return m_real.MAPI_cs(); }
    IPrefsQuery* MAPI_prefs() override { return m_real.MAPI_prefs(); }
    // Unlike MAPI_getValue(), this returns the status and writes the value through its first
    // parameter, so the two argument lists are not interchangeable.
    HRESULT MAPI_readCell(int* out, short element, short parameter, short channel) override
    {
        return m_real.MAPI_readCell(out, element, parameter, channel);
    }
    HRESULT MAPI_elementChanged(short element, unsigned mask) override
    {
        return m_real.MAPI_elementChanged(element, mask);
    }
    HRESULT MAPI_cellChanged(short element, short parameter, short channel, unsigned mask, int flag) override
    {
        return m_real.MAPI_cellChanged(element, parameter, channel, mask, flag);
    }
    int MAPI_numberToValue(int tableId, float number, int zero) override
    {
        return m_real.MAPI_numberToValue(tableId, number, zero);
    }
    // Several parameters here are plain ints, and the compiler would accept them in any order. The
    // order has to stay that of the interface.
    HRESULT MAPI_valueToText(int channel, int tableId, QString* out, QPixmap* picture, int value, int flag, int element,
                             int parameter) override
    {
        return m_real.MAPI_valueToText(channel, tableId, out, picture, value, flag, element, parameter);
    }
    int MAPI_sampleRate(HRESULT* err) override { return m_real.MAPI_sampleRate(err); }
    HRESULT MAPI_valueFromPosition(int* inOut, short element, short parameter, int position) override
    {
        return m_real.MAPI_valueFromPosition(inOut, element, parameter, position);
    }
    HRESULT MAPI_positionFromValue(int* inOut, short element, short parameter, int value) override
    {
        return m_real.MAPI_positionFromValue(inOut, element, parameter, value);
    }
    // Calls on the extension go directly to the real memory's object, past this class.
    IMemAPIxtnd* MAPI_extension(int zero) override { return m_real.MAPI_extension(zero); }
    // Fails for any table, even an empty or null one, because the pointer is not looked at. The
    // entries keep what the caller had put in them, and a caller that tests the result with
    // FAILED() takes its error path.
    HRESULT MAPI_resolveAddressTable(AddressTableEntry*) override { return E_FAIL; }
    HRESULT MAPI_reservedC() override { return m_real.MAPI_reservedC(); }
    QTimer* MAPI_blinkingTimer(bool* state, HRESULT* err) override { return m_real.MAPI_blinkingTimer(state, err); }
    HRESULT MAPI_commitCell(short element, short parameter, short channel, int value) override
    {
        return m_real.MAPI_commitCell(element, parameter, channel, value);
    }
    bool MAPI_acceptPastedParameter(short element, short parameter, short pastedParameter, int zero) override
    {
        return m_real.MAPI_acceptPastedParameter(element, parameter, pastedParameter, zero);
    }
    // The receiver is connected to a signal of the real memory, so later signals reach it without
    // passing through here.
    HRESULT MAPI_signalSlot(const char* signal, QObject* receiver, const char* slot, bool connect) override
    {
        return m_real.MAPI_signalSlot(signal, receiver, slot, connect);
    }
    HRESULT MAPI_slotSignal(const char* signal, QObject* sender, const char* slot, bool connect) override
    {
        return m_real.MAPI_slotSignal(signal, sender, slot, connect);
    }
    HRESULT MAPI_serviceFrequentTasks() override { return m_real.MAPI_serviceFrequentTasks(); }
    HRESULT MAPI_MPNotify(const tagMPMSG& message) override { return m_real.MAPI_MPNotify(message); }
    // The stream is passed by reference, so its position and status afterwards are visible to the
    // caller.
    HRESULT MAPI_saveViaStream(QDataStream& stream) override { return m_real.MAPI_saveViaStream(stream); }
    HRESULT MAPI_loadViaStream(QDataStream& stream) override { return m_real.MAPI_loadViaStream(stream); }
    HRESULT MAPI_getIndParamEditState(short element, short parameter, short channel, bool& visible,
                                      bool& enabled) override
    {
        return m_real.MAPI_getIndParamEditState(element, parameter, channel, visible, enabled);
    }
    HRESULT MAPI_saveIStream(IStream* stream) override { return m_real.MAPI_saveIStream(stream); }
    HRESULT MAPI_loadIStream(IStream* stream) override { return m_real.MAPI_loadIStream(stream); }
    HRESULT MAPI_readMIDIFromPort(int port, const void* data, int length, bool complete, bool continued) override
    {
        return m_real.MAPI_readMIDIFromPort(port, data, length, complete, continued);
    }
    HRESULT MAPI_setPortsFromPreferences() override { return m_real.MAPI_setPortsFromPreferences(); }
    int MAPI_getKW612FromInpatch(short element, short parameter, short channel, bool* noPort, TSingleBaseAddress* out,
                                 HRESULT* err) override
    {
        return m_real.MAPI_getKW612FromInpatch(element, parameter, channel, noPort, out, err);
    }
    HRESULT MAPI_setKW612FromInpatch(short element, short parameter, short channel, int value) override
    {
        return m_real.MAPI_setKW612FromInpatch(element, parameter, channel, value);
    }
    // A request switched on here is held by the real memory and remains after the wrapper is gone,
    // until it is switched off for the same proxy and cell.
    HRESULT MAPI_reqMeterData(bool on, TMemProxyBasic* proxy, short element, short parameter, short channel) override
    {
        return m_real.MAPI_reqMeterData(on, proxy, element, parameter, channel);
    }
    // The table is not copied. The pointer stays good only as long as the real memory keeps the
    // table behind it.
    const uint16_t* MAPI_meterTable(int tableId, int& count, HRESULT* err) override
    {
        return m_real.MAPI_meterTable(tableId, count, err);
    }
    HRESULT MAPI_reqTimeCodeCounter(bool on, TMemProxyBasic* proxy) override
    {
        return m_real.MAPI_reqTimeCodeCounter(on, proxy);
    }
    CSimpleNotifier* MAPI_fsNotifier(HRESULT* err) override { return m_real.MAPI_fsNotifier(err); }
    HRESULT MAPI_suspended() override { return m_real.MAPI_suspended(); }
    HRESULT initialize() override { return m_real.initialize(); }
    // This ends the real memory for all its users, not just for the code that holds the wrapper.
    HRESULT terminate() override { return m_real.terminate(); }

private:
    // A reference member cannot be pointed elsewhere, so a wrapper serves one memory for its whole
    // life and cannot be assigned to.
    IMemAPI& m_real;
};
