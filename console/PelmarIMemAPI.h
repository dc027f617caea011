#pragma once

#include "console/library/LibraryBanks.h"
#include "console/library/LibraryCells.h"
#include "console/link/Synchroniser.h"
#include "console/memory/UndoHistory.h"
#include "console/meters/Readings.h"
#include "memapi/IMemAPIxtnd.h"
#include "memapi/MemAPITask.h"
#include "memapi/StdIMemAPI.h"

#include <QTimer>

namespace Console {
class ConsoleDocument;
}

/// The console, from MemAPI_Factory. It checks arguments, takes the lock and leaves the work to the pieces that
/// docs/console.md describes. Create and release it on the GUI thread.
class VX9T_EXPORT PelmarIMemAPI final : public StdIMemAPI, public IMemAPIxtnd {
public:
    PelmarIMemAPI();
    ~PelmarIMemAPI() override;

    HRESULT QueryInterface(const GUID& interfaceId, void** out) override;
    uint32_t AddRef() override { return ++m_references; }
    uint32_t Release() override;

    // For tests: each stops the console's own readings for good, and delivers this one at once.
    void feedMeter(const TSingleBaseAddress& meter, int levelCode, int peakCode);
    void feedTimeCode(int hours, int minutes, int seconds, int frames);
    /// For tests: whether the console wakes by itself, for the link or the readings.
    bool isTicking() const { return m_ticker.isActive(); }

    // Cells
    short MAPI_elementCount(HRESULT* err) override;
    int MAPI_parameterCount(short element, HRESULT* err) override;
    short MAPI_channelCount(short element, HRESULT* err) override;
    int MAPI_getDefaultValue(short element, short parameter, short channel, bool alternative, HRESULT* err) override;
    int MAPI_getMinValue(short element, short parameter, short channel, HRESULT* err) override;
    int MAPI_getMaxValue(short element, short parameter, short channel, HRESULT* err) override;
    int MAPI_getValue(short element, short parameter, short channel, int zero, HRESULT* err) override;
    HRESULT MAPI_setValue(short element, short parameter, short channel, int value, int changeTag, int flag) override;
    int MAPI_changeTag(void* source) override;
    HRESULT MAPI_makePair(short element, short fromChannel, short toChannel, bool resetBoth) override;
    /// The pair flags, which the caller writes, are all that holds a pair together.
    HRESULT MAPI_breakPair(short, short, short) override { return S_OK; }
    int MAPI_getKW612FromInpatch(short element, short parameter, short channel, bool* noPort, TSingleBaseAddress* out,
                                 HRESULT* err) override;
    HRESULT MAPI_setKW612FromInpatch(short element, short parameter, short channel, int value) override;
    int MAPI_sampleRate(HRESULT* err) override;
    CSimpleNotifier* MAPI_fsNotifier(HRESULT* err) override;

    // Change marks
    MemAPITask* MAPI_memAPITask(HRESULT* err) override;
    unsigned MAPI_observeMask(HRESULT* err) override;
    unsigned MAPI_commitMask(HRESULT* err) override;
    HRESULT MAPI_elementChanged(short element, unsigned mask) override;
    HRESULT MAPI_cellChanged(short element, short parameter, short channel, unsigned mask, int flag) override;
    HRESULT MAPI_readCell(int* out, short element, short parameter, short channel) override;

    // Undo
    HRESULT MAPI_performUndoRedo(bool redo) override;
    HRESULT MAPI_save4undo(TMemProxy* proxy) override;
    HRESULT MAPI_pushUndoObject(QBuffer* buffer) override;
    HRESULT MAPI_flushUndoBuffers() override;
    HRESULT MAPI_reservedA(bool redo, QString* name) override;
    bool MAPI_acceptPastedParameter(short element, short parameter, short pastedParameter, int zero) override;

    // Named addresses
    HRESULT MAPI_resolveNamedAddress(AddressList* out, const QString& namedAddress) override;
    HRESULT MAPI_resolveAddressTable(AddressTableEntry* table) override;
    HRESULT MAPI_bindProxyChannel(TMemProxy* proxy, int channel) override;
    HRESULT MAPI_bindChannel(QObject* root, int channel) override;

    // Texts and laws
    HRESULT MAPI_stringList(int tableId, QStringList* out) override;
    HRESULT MAPI_valueToText(int channel, int tableId, QString* out, QPixmap* picture, int value, int flag, int element,
                             int parameter) override;
    int MAPI_numberToValue(int tableId, float number, int zero) override;
    HRESULT MAPI_valueFromPosition(int* inOut, short element, short parameter, int position) override;
    HRESULT MAPI_positionFromValue(int* inOut, short element, short parameter, int value) override;

    // Effects
    IMemAPIxtnd* MAPI_extension(int) override { return this; }
    int MAPI_effectType(const char* name, int* type, HRESULT* err) override;
    HRESULT MAPI_unitEffectName(int unit, QString* out) override;
    HRESULT MAPI_effectIOType(QString* out, int rawType) override;
    HRESULT MAPI_requestEffectType(int codePlusOne, int unit) override;

    // Meters and time code
    HRESULT MAPI_reqMeterData(bool on, TMemProxyBasic* proxy, short element, short parameter, short channel) override;
    HRESULT MAPI_reqTimeCodeCounter(bool on, TMemProxyBasic* proxy) override;
    const uint16_t* MAPI_meterTable(int tableId, int& count, HRESULT* err) override;

    // The desk
    HRESULT MAPI_associate(TMIDIProxyInOut* port, IPrefsQuery* prefs, int index, IClientServices* services) override;
    HRESULT MAPI_setOnline(unsigned online) override;
    /// Selects the preferred ports on the port, and asks at once whether the desk is at their far end.
    HRESULT MAPI_setPortsFromPreferences() override;
    HRESULT MAPI_sendMIDI(const void* data, int length) override;
    HRESULT MAPI_readMIDI(const void* data, int length, bool complete, bool continued) override;
    HRESULT MAPI_commitCell(short element, short parameter, short channel, int value) override;
    HRESULT MAPI_setResponseHandler(TResponseHandler* handler) override;
    HRESULT MAPI_totalRecall(void* selector, bool toConsole, unsigned options, IMPClientProgressHandler* progress,
                             HRESULT* result) override;
    void MAPI_cancelRecall() override { m_synchroniser.cancel(); }

    // The document
    HRESULT MAPI_saveViaStream(QDataStream& stream) override;
    HRESULT MAPI_loadViaStream(QDataStream& stream) override;

    // Libraries. An entry stays usable as long as the console.
    HRESULT MAPI_libraryObject(int kind, short number, QObject** out, LibraryEntryInfo* info, bool fileEntry,
                               int zero) override;

    HRESULT MAPI_effectParameterInfo(int* table, int* knob, QString* label, int* element, int* code, int unit,
                                     bool* visible) override;
    HRESULT MAPI_reservedB() override { return E_NOTIMPL; }
    HRESULT MAPI_reservedC() override { return E_NOTIMPL; }

private:
    Console::ConsoleDocument& createDocument();
    /// GUI thread. Serves link and readings, which `ticks` times kTickInterval have passed for, and sleeps until one
    /// of them has work again.
    void tick(int ticks);
    /// GUI thread. The readings may have work at the next tick, which the ticker may have been sleeping past.
    void wakeTicker();
    /// Replaces the bits of the online word that are in `mask`. Any thread.
    void changeOnlineBits(unsigned mask, unsigned bits);
    /// After the control that records the step: its caption and channel. Empty for a control without caption.
    QString stepName(const TMemProxy& proxy);
    /// A missing cell has the range 0..0.
    Console::ParameterType typeOf(Console::Cell cell, HRESULT* err);
    const Console::CellValues& values() const { return m_store.values(); }
    /// Online, a change of an internal entry goes to the desk as a cell's does. GUI thread.
    void sendEntry(int kind, int number);
    /// An entry that the desk changed. GUI thread.
    void takeEntry(int kind, const Console::EntryBytes& entry);

    std::atomic<uint32_t> m_references = 1;
    Console::ConsoleDocument& m_document;
    Console::Store m_store;
    Console::UndoHistory m_history;
    Console::Readings m_readings;
    Console::Link m_link;
    Console::Synchroniser m_synchroniser;
    Console::LibraryCells m_libraryCells{m_store};
    Console::LibraryBanks m_libraries;
    /// While an entry from the desk is taken, which must not go back to it.
    bool m_takingEntry = false;
    QPointer<CSimpleNotifier> m_sampleRateNotifier;
    QTimer m_ticker;
    /// Ticks of a sleep that wakeTicker() cut short, which the link is told of with the next.
    int m_ticksSlept = 0;
    MemAPITask m_worker;
};
