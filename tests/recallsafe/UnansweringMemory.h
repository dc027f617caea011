/*
 * Stands in for the console's memory where a test wants calls to fail. Operations that return an
 * HRESULT give a failure code, while those that return a value give zero, false or null and, where
 * they take an error pointer, report through it by way of one shared helper. The class keeps no
 * state, so neither the order nor the number of calls changes an answer.
 */
#pragma once

#include "memapi/StdIMemAPI.h"

/// A memory that knows no console: it answers every operation of the console with E_NOTIMPL and nothing, as the
/// default base does, and binds no proxy.
class UnansweringMemory : public StdIMemAPI {
public:
    // The caller must pass a valid address in out, because it is written without a test. It is
    // cleared first so that a caller who ignores the result finds null and not a stale pointer.
    HRESULT QueryInterface(const GUID&, void** out) override
    {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // References are not counted. Release does not destroy the object, so whoever created it
    // decides its lifetime and must keep it alive for as long as anything holds a pointer to it.
    uint32_t AddRef() override { return 1; }
    uint32_t Release() override { return 1; }

    HRESULT MAPI_makePair(short, short, short, bool) override { return E_NOTIMPL; }
    HRESULT MAPI_breakPair(short, short, short) override { return E_NOTIMPL; }
    short MAPI_elementCount(HRESULT* err) override { return fail(err); }
    int MAPI_parameterCount(short, HRESULT* err) override { return fail(err); }
    short MAPI_channelCount(short, HRESULT* err) override { return fail(err); }
    HRESULT MAPI_reservedA(bool, QString*) override { return E_NOTIMPL; }
    HRESULT MAPI_reservedB() override { return E_NOTIMPL; }
    HRESULT MAPI_libraryObject(int, short, QObject**, LibraryEntryInfo*, bool, int) override { return E_NOTIMPL; }
    int MAPI_getDefaultValue(short, short, short, bool, HRESULT* err) override { return fail(err); }
    int MAPI_getMinValue(short, short, short, HRESULT* err) override { return fail(err); }
    int MAPI_getMaxValue(short, short, short, HRESULT* err) override { return fail(err); }
    int MAPI_getValue(short, short, short, int, HRESULT* err) override { return fail(err); }
    HRESULT MAPI_setValue(short, short, short, int, int, int) override { return E_NOTIMPL; }
    // There is no error pointer here, so the 0 is the whole answer. The same goes for the number
    // conversion, the extension and the pasted parameter below.
    int MAPI_changeTag(void*) override { return 0; }
    // The helper returns an int, so its 0 is cast to give an empty mask.
    unsigned MAPI_observeMask(HRESULT* err) override { return unsigned(fail(err)); }
    unsigned MAPI_commitMask(HRESULT* err) override { return unsigned(fail(err)); }
    HRESULT MAPI_resolveNamedAddress(AddressList*, const QString&) override { return E_NOTIMPL; }
    HRESULT MAPI_bindProxyChannel(TMemProxy*, int) override { return E_NOTIMPL; }
    HRESULT MAPI_bindChannel(QObject*, int) override { return E_NOTIMPL; }
    HRESULT MAPI_setResponseHandler(TResponseHandler*) override { return E_NOTIMPL; }
    // The comma runs the helper for its effect on err and drops its 0. An int result does not
    // convert to a pointer, so null has to be returned separately.
    MemAPITask* MAPI_memAPITask(HRESULT* err) override { return fail(err), nullptr; }
    HRESULT MAPI_sendMIDI(const void*, int) override { return E_NOTIMPL; }
    HRESULT MAPI_readMIDI(const void*, int, bool, bool) override { return E_NOTIMPL; }
    HRESULT MAPI_readCell(int*, short, short, short) override { return E_NOTIMPL; }
    HRESULT MAPI_elementChanged(short, unsigned) override { return E_NOTIMPL; }
    HRESULT MAPI_cellChanged(short, short, short, unsigned, int) override { return E_NOTIMPL; }
    int MAPI_numberToValue(int, float, int) override { return 0; }
    HRESULT MAPI_valueToText(int, int, QString*, QPixmap*, int, int, int, int) override { return E_NOTIMPL; }
    int MAPI_sampleRate(HRESULT* err) override { return fail(err); }
    HRESULT MAPI_valueFromPosition(int*, short, short, int) override { return E_NOTIMPL; }
    HRESULT MAPI_positionFromValue(int*, short, short, int) override { return E_NOTIMPL; }
    IMemAPIxtnd* MAPI_extension(int) override { return nullptr; }
    HRESULT MAPI_resolveAddressTable(AddressTableEntry*) override { return E_NOTIMPL; }
    HRESULT MAPI_reservedC() override { return E_NOTIMPL; }
    HRESULT MAPI_commitCell(short, short, short, int) override { return E_NOTIMPL; }
    bool MAPI_acceptPastedParameter(short, short, short, int) override { return false; }

private:
    // Reports the failure and yields the 0 that the callers above return as their value, so that
    // both are given in one expression.
    static int fail(HRESULT* err)
    {
        // A null err is allowed and means that the caller gets just the 0.
        if (err)
            *err = E_NOTIMPL;
        return 0;
    }
};
