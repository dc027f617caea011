#pragma once

#include "platform/com/IUnknown.h"

#include <QStringList>

#include <vector>

class CSimpleNotifier;
class IClientServices;
class IMemAPIxtnd;
class IMPClientProgressHandler;
class IPrefsQuery;
class IStream;
class MemAPITask;
class QBuffer;
class QMdiArea;
class QObject;
class QPixmap;
class QTimer;
class QWidget;
class TMemProxy;
class TMemProxyBasic;
class TMIDIProxyInOut;
class TObserverProxy;
class TResponseHandler;
struct tagMPMSG;

/// The key under which the observers of one cell are registered.
using ObserverKey = uint32_t;

constexpr ObserverKey observerKey(int element, int parameter, int channel)
{
    return ObserverKey(element) << 22 | ObserverKey(parameter) << 11 | ObserverKey(channel);
}

/// A row of the table that MAPI_resolveAddressTable fills. A null name ends the table.
struct AddressTableEntry {
    const char* name = nullptr; ///< "kElement/kParameter", without a channel field
    int16_t element = -1;
    int16_t parameter = -1;
};

/// The entry numbers of one kind of library.
struct LibraryEntryInfo {
    uint16_t first = 0;
    uint16_t last = 0;
    uint16_t firstInFiles = 0;
};

/// The bits of IMemAPI::MAPI_online. The editor is online while both are set.
enum OnlineBit : unsigned { kOnlineEditing = 1, kConsoleReachable = 2, kOnline = kOnlineEditing | kConsoleReachable };

/// The console's parameter memory and the services around it. The order of the operations is fixed.
///
/// A cell is addressed by element (a block such as the input EQs), parameter (a word in it) and channel (which one
/// of the blocks). Questions answer S_OK for yes and E_FAIL for no. Every `err` may be null.
class VX9T_EXPORT IMemAPI : public IUnknown {
public:
    static constexpr GUID iid{0x276D36C7, 0xA738, 0x442A, 0xA2, 0xE4, 0xA5, 0x4D, 0x6C, 0x41, 0xE3, 0x04};

    using TMemChannel = int16_t;

    struct TSingleBaseAddress {
        int16_t element = -1;
        TMemChannel channel = -1;
        int16_t parameter = -1;

        constexpr bool isValid() const { return element >= 0 && parameter >= 0 && channel >= 0; }
        constexpr ObserverKey key() const { return observerKey(element, parameter, channel); }
        bool operator==(const TSingleBaseAddress&) const = default;
    };

    /// One alternative of a named address, with the overall channel indexes that it covers.
    struct TSingleAddress : TSingleBaseAddress {
        int16_t rangeStart = 0;
        int16_t rangeCount = 0;

        constexpr bool covers(int index) const { return index >= rangeStart && index < rangeStart + rangeCount; }
    };

    using AddressList = std::vector<TSingleAddress>;

    virtual HRESULT MAPI_stringList(int tableId, QStringList* out) = 0;
    virtual HRESULT MAPI_translateErrorCode(HRESULT code, QString* out) = 0;
    virtual HRESULT MAPI_forceRecursiveUpdate(QWidget* root) = 0;
    virtual HRESULT MAPI_associateEditor(short element, short parameter, short channel, int type, const QUuid& addOn,
                                         int editorIndex) = 0;
    virtual HRESULT MAPI_getAssociatedEditor(short element, short parameter, short channel, int type, QUuid& addOn,
                                             int& editorIndex) = 0;
    virtual HRESULT MAPI_registerWindowControl(const char* tag, const QUuid& addOn, int param) = 0;
    virtual HRESULT MAPI_sendWindowControl(const char* tag, uint16_t param) = 0;

    virtual HRESULT MAPI_performUndoRedo(bool redo) = 0;
    /// Records the proxy's present values as one undo step.
    virtual HRESULT MAPI_save4undo(TMemProxy* proxy) = 0;
    /// Takes over a closed buffer of TParamInfo records as one undo step.
    virtual HRESULT MAPI_pushUndoObject(QBuffer* buffer) = 0;
    virtual HRESULT MAPI_flushUndoBuffers() = 0;

    /// Synchronises with the console and returns when the transfer is over. A non-zero `*result` stops it.
    virtual HRESULT MAPI_totalRecall(void* selector, bool toConsole, unsigned options,
                                     IMPClientProgressHandler* progress, HRESULT* result) = 0;
    virtual HRESULT MAPI_recallFeatureSet(uint32_t* features, char16_t** text, uint32_t* selection, bool* toConsole,
                                          uint32_t* options) = 0;
    virtual void MAPI_cancelRecall() = 0;
    virtual HRESULT MAPI_ignoreIntermediateChanges() = 0;
    virtual HRESULT MAPI_setIgnoreIntermediateChanges(bool ignore) = 0;

    /// Whether the memory is closing; `set` makes it so, for good.
    virtual HRESULT MAPI_closingDown(bool set) = 0;
    /// The console document, a TDocuSaveLoad with the signals onlineChanged(bool) and frequentServiceEvent().
    virtual QObject* MAPI_qself() = 0;
    /// A set of OnlineBit.
    virtual unsigned MAPI_online() = 0;
    virtual HRESULT MAPI_setOnline(unsigned online) = 0;
    virtual HRESULT MAPI_makePair(short element, short fromChannel, short toChannel, bool resetBoth) = 0;
    virtual HRESULT MAPI_breakPair(short element, short channelA, short channelB) = 0;

    virtual short MAPI_elementCount(HRESULT* err) = 0;
    virtual int MAPI_parameterCount(short element, HRESULT* err) = 0;
    virtual short MAPI_channelCount(short element, HRESULT* err) = 0;
    /// What MAPI_performUndoRedo(redo) would take back: S_OK with the step's name, which may be empty, or E_FAIL.
    virtual HRESULT MAPI_reservedA(bool redo, QString* name) = 0;
    virtual HRESULT MAPI_reservedB() = 0;
    virtual HRESULT MAPI_libraryObject(int kind, short number, QObject** out, LibraryEntryInfo* info, bool fileEntry,
                                       int zero) = 0;

    /// `useThis`, when given, becomes the observer of a key that has none yet.
    virtual HRESULT MAPI_registerObserver(TMemProxyBasic* proxy, ObserverKey key, TObserverProxy* useThis) = 0;
    virtual HRESULT MAPI_unregisterObserver(TMemProxyBasic* proxy, ObserverKey key) = 0;
    virtual TObserverProxy* MAPI_findObserver(ObserverKey key, HRESULT* err) = 0;

    virtual int MAPI_getDefaultValue(short element, short parameter, short channel, bool alternative, HRESULT* err) = 0;
    virtual int MAPI_getMinValue(short element, short parameter, short channel, HRESULT* err) = 0;
    virtual int MAPI_getMaxValue(short element, short parameter, short channel, HRESULT* err) = 0;
    virtual int MAPI_getValue(short element, short parameter, short channel, int zero, HRESULT* err) = 0;
    virtual HRESULT MAPI_setValue(short element, short parameter, short channel, int value, int changeTag,
                                  int flag) = 0;
    virtual int MAPI_changeTag(void* source) = 0;
    /// The mark of cells that are only announced to their observers.
    virtual unsigned MAPI_observeMask(HRESULT* err) = 0;
    /// The mark of cells that are also handed to MAPI_commitCell.
    virtual unsigned MAPI_commitMask(HRESULT* err) = 0;

    virtual HRESULT MAPI_resolveNamedAddress(AddressList* out, const QString& namedAddress) = 0;
    /// Resolves and connects the proxy for `channel`. Its first value is posted, never delivered inside the call.
    virtual HRESULT MAPI_bindProxyChannel(TMemProxy* proxy, int channel) = 0;
    /// The same for every proxy in an object tree, children before parents.
    virtual HRESULT MAPI_bindChannel(QObject* root, int channel) = 0;

    /// The one memory lock. It is recursive.
    virtual HRESULT MAPI_lock(bool lock) = 0;
    virtual HRESULT MAPI_tryLock() = 0;
    virtual HRESULT MAPI_suspendNotifications(bool suspend) = 0;
    virtual HRESULT MAPI_setResponseHandler(TResponseHandler* handler) = 0;
    virtual MemAPITask* MAPI_memAPITask(HRESULT* err) = 0;
    virtual HRESULT MAPI_blocked() = 0;

    virtual HRESULT MAPI_sendMIDI(const void* data, int length) = 0;
    virtual HRESULT MAPI_readMIDI(const void* data, int length, bool complete, bool continued) = 0;
    virtual HRESULT MAPI_associate(TMIDIProxyInOut* port, IPrefsQuery* prefs, int index, IClientServices* services) = 0;
    virtual HRESULT MAPI_setWorkspace(QMdiArea* workspace) = 0;
    virtual QMdiArea* MAPI_workspace(HRESULT* err) = 0;
    virtual TMIDIProxyInOut* MAPI_ioProxy(int index) = 0;
    virtual unsigned MAPI_proxiesNeeded() = 0;
    virtual IClientServices* MAPI_cs() = 0;
    virtual IPrefsQuery* MAPI_prefs() = 0;

    virtual HRESULT MAPI_readCell(int* out, short element, short parameter, short channel) = 0;
    virtual HRESULT MAPI_elementChanged(short element, unsigned mask) = 0;
    virtual HRESULT MAPI_cellChanged(short element, short parameter, short channel, unsigned mask, int flag) = 0;

    /// The value nearest to a number typed in the table's unit.
    virtual int MAPI_numberToValue(int tableId, float number, int zero) = 0;
    virtual HRESULT MAPI_valueToText(int channel, int tableId, QString* out, QPixmap* picture, int value, int flag,
                                     int element, int parameter) = 0;
    virtual int MAPI_sampleRate(HRESULT* err) = 0;
    // The fader law. `*inOut` carries the travel in pixels in and the result out; E_FAIL means linear.
    virtual HRESULT MAPI_valueFromPosition(int* inOut, short element, short parameter, int position) = 0;
    virtual HRESULT MAPI_positionFromValue(int* inOut, short element, short parameter, int value) = 0;

    virtual IMemAPIxtnd* MAPI_extension(int zero) = 0;
    virtual HRESULT MAPI_resolveAddressTable(AddressTableEntry* table) = 0;
    virtual HRESULT MAPI_reservedC() = 0;
    /// The timer and phase that all blinking controls share.
    virtual QTimer* MAPI_blinkingTimer(bool* state, HRESULT* err) = 0;
    virtual HRESULT MAPI_commitCell(short element, short parameter, short channel, int value) = 0;
    virtual bool MAPI_acceptPastedParameter(short element, short parameter, short pastedParameter, int zero) = 0;
    /// Connects or disconnects a signal of the document; the names are those of SIGNAL() and SLOT().
    virtual HRESULT MAPI_signalSlot(const char* signal, QObject* receiver, const char* slot, bool connect) = 0;
    /// The same for a slot of the document.
    virtual HRESULT MAPI_slotSignal(const char* signal, QObject* sender, const char* slot, bool connect) = 0;
    virtual HRESULT MAPI_serviceFrequentTasks() = 0;
    virtual HRESULT MAPI_MPNotify(const tagMPMSG& message) = 0;

    virtual HRESULT MAPI_saveViaStream(QDataStream& stream) = 0;
    virtual HRESULT MAPI_loadViaStream(QDataStream& stream) = 0;
    virtual HRESULT MAPI_getIndParamEditState(short element, short parameter, short channel, bool& visible,
                                              bool& enabled) = 0;
    virtual HRESULT MAPI_saveIStream(IStream* stream) = 0;
    virtual HRESULT MAPI_loadIStream(IStream* stream) = 0;
    virtual HRESULT MAPI_readMIDIFromPort(int port, const void* data, int length, bool complete, bool continued) = 0;
    virtual HRESULT MAPI_setPortsFromPreferences() = 0;

    /// A head-amp parameter (given for the unit's first port) of the port that is patched to input `channel`.
    virtual int MAPI_getKW612FromInpatch(short element, short parameter, short channel, bool* noPort,
                                         TSingleBaseAddress* out, HRESULT* err) = 0;
    virtual HRESULT MAPI_setKW612FromInpatch(short element, short parameter, short channel, int value) = 0;
    /// Readings arrive on the GUI thread as the four bytes of `process`.
    virtual HRESULT MAPI_reqMeterData(bool on, TMemProxyBasic* proxy, short element, short parameter,
                                      short channel) = 0;
    virtual const uint16_t* MAPI_meterTable(int tableId, int& count, HRESULT* err) = 0;
    virtual HRESULT MAPI_reqTimeCodeCounter(bool on, TMemProxyBasic* proxy) = 0;
    /// The notifier of the sampling frequency.
    virtual CSimpleNotifier* MAPI_fsNotifier(HRESULT* err) = 0;

    virtual ~IMemAPI() = default;
    virtual HRESULT MAPI_suspended() = 0;
    virtual HRESULT initialize() = 0;
    virtual HRESULT terminate() = 0;
};

using AddressList = IMemAPI::AddressList;

/// Makes a console and returns it with one reference; ask it for IMemAPI. Defined by the console library.
VX9T_EXPORT IUnknown* MemAPI_Factory();
