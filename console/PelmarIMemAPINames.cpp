// Named addresses, value texts and the effect types.
#include "console/PelmarIMemAPI.h"
#include "console/addresses/Binding.h"
#include "console/addresses/NamedAddress.h"
#include "console/library/LibraryLists.h"
#include "console/memory/Rules.h"
#include "console/model/EffectSlots.h"
#include "console/model/EffectTypes.h"
#include "console/texts/EffectTexts.h"
#include "console/texts/FaderLaw.h"
#include "console/texts/LabelLists.h"
#include "console/texts/NumericTables.h"

using namespace Console;

namespace {

InputNumbering numberingFor(int pairMode)
{
    // Every mode but 1 counts as consecutive.
    return pairMode == 1 ? InputNumbering::Interleaved : InputNumbering::Consecutive;
}

bool isEffectUnit(int unit)
{
    return unit >= 0 && unit < kEffectUnits;
}

} // namespace

HRESULT PelmarIMemAPI::MAPI_resolveNamedAddress(AddressList* out, const QString& namedAddress)
{
    if (!out)
        return E_POINTER;
    *out = NamedAddress(namedAddress).alternatives();
    // `out` may also hold alternatives that did not resolve, so one valid address is enough for a
    // yes.
    return yesOrNo(std::ranges::any_of(*out, &TSingleAddress::isValid));
}

HRESULT PelmarIMemAPI::MAPI_resolveAddressTable(AddressTableEntry* table)
{
    return table ? yesOrNo(resolveAddressTable(table)) : E_POINTER;
}

HRESULT PelmarIMemAPI::MAPI_bindProxyChannel(TMemProxy* proxy, int channel)
{
    if (!proxy)
        return E_POINTER;
    bindProxy(*this, *proxy, channel);
    return S_OK;
}

HRESULT PelmarIMemAPI::MAPI_bindChannel(QObject* root, int channel)
{
    if (!root)
        return E_POINTER;
    bindTree(*this, *root, channel);
    return S_OK;
}

HRESULT PelmarIMemAPI::MAPI_stringList(int tableId, QStringList* out)
{
    if (!out)
        return E_POINTER;
    out->clear();
    if (isLibraryList(tableId)) {
        *out = libraryListLabels(tableId);
        return S_OK;
    }
    if (!isLabelList(tableId))
        return E_INVALIDARG;
    // Label lists follow the stored pair mode, hence the lock. Library lists are served above
    // without it, and an unknown table leaves `out` empty.
    const QMutexLocker locker(mutex());
    *out = listLabels(tableId, numberingFor(values()[kPairModeCell]));
    return S_OK;
}

HRESULT PelmarIMemAPI::MAPI_valueToText(int channel, int tableId, QString* out, QPixmap*, int value, int flag,
                                        int element, int parameter)
{
    if (!out)
        return E_POINTER;
    const QMutexLocker locker(mutex());
    // Effect texts come first because they depend on the cell as well as on the table. Channel
    // labels take the pair mode from `flag`, so flag 1 gives interleaved numbering whatever mode
    // is stored, while the other label lists read the store. A table that is neither is treated as
    // numeric.
    if (const Cell cell{element, parameter, channel}; isEffectText(tableId, cell))
        *out = effectText(values(), tableId, cell, value);
    else if (isLabelList(tableId))
        *out = listLabel(tableId, value, numberingFor(tableId == Table::ChannelLabel ? flag : values()[kPairModeCell]));
    else
        *out = numericText(tableId, value);
    return out->isEmpty() ? E_INVALIDARG : S_OK;
}

int PelmarIMemAPI::MAPI_numberToValue(int tableId, float number, int)
{
    return numericValue(tableId, number);
}

HRESULT PelmarIMemAPI::MAPI_valueFromPosition(int* inOut, short element, short parameter, int position)
{
    // `inOut` brings in the second argument of the fader law and takes away the level, so a caller
    // must set it anew before each call. On failure it stays as it was.
    if (!inOut || *inOut <= 0 || !isFader(element, parameter))
        return E_FAIL;
    *inOut = faderLevel(position, *inOut);
    return S_OK;
}

HRESULT PelmarIMemAPI::MAPI_positionFromValue(int* inOut, short element, short parameter, int value)
{
    if (!inOut || *inOut <= 0 || !isFader(element, parameter))
        return E_FAIL;
    *inOut = faderPosition(value, *inOut);
    return S_OK;
}

int PelmarIMemAPI::MAPI_effectType(const char* name, int* type, HRESULT* err)
{
    setError(err, S_OK);
    // Two lookups share this method. Without a name, `*type` holds a raw type and is turned in
    // place into its code. With a name, the codes are searched and the raw type of the match is
    // returned, leaving `type` alone. If both are null, the loop does not run and the result is
    // -1.
    if (!name && type)
        return *type = effectCode(*type);
    for (int code = 0; name && code < kEffectCodes; ++code) {
        if (effectType(code).name == name)
            return rawEffectType(code);
    }
    setError(err, E_INVALIDARG);
    return -1;
}

HRESULT PelmarIMemAPI::MAPI_unitEffectName(int unit, QString* out)
{
    if (!out || !isEffectUnit(unit))
        return E_INVALIDARG;
    const QMutexLocker locker(mutex());
    *out = effectTitle(values(), unit);
    return S_OK;
}

HRESULT PelmarIMemAPI::MAPI_effectIOType(QString* out, int rawType)
{
    // A raw type counts as known if its code has a name.
    if (!out || effectType(effectCode(rawType)).name.empty())
        return E_INVALIDARG;
    *out = QStringLiteral("2IN/2OUT");
    return S_OK;
}

HRESULT PelmarIMemAPI::MAPI_requestEffectType(int codePlusOne, int unit)
{
    if (codePlusOne < 1 || codePlusOne > kEffectCodes || !isEffectUnit(unit))
        return E_INVALIDARG;
    Transaction change(m_store, Origin::Editor);
    // Requests count from 1 and codes from 0: request 1 loads code 0, and kEffectCodes loads the
    // last one.
    loadEffect(change, unit, codePlusOne - 1);
    return S_OK;
}

HRESULT PelmarIMemAPI::MAPI_effectParameterInfo(int* table, int* knob, QString* label, int* element, int* code,
                                                int unit, bool* visible)
{
    // The window passes the slot in `knob` and expects the cell after the type's settings in `code`.
    constexpr int kStoredTextTable = -1;
    if (!table || !knob || !label || !element || !code || !visible || !isEffectUnit(unit))
        return E_INVALIDARG;
    int rawType = 0;
    {
        // Only the read of the type needs the lock; the slot is looked up from the copy.
        const QMutexLocker locker(mutex());
        rawType = values()[{Elements::kEffect, Effect::kType, unit}];
    }
    const std::optional<EffectSlot> slot = effectSlot(effectCode(rawType), *knob);
    if (!slot)
        return E_FAIL;
    *visible = slot->visible;
    *label = slot->label;
    *element = Elements::kEffect;
    // A slot without a setting has a negative number here, and `code` and `table` then keep what
    // the caller put there. Setting 2 gives kFirstSetting + 2.
    if (slot->setting >= 0) {
        *code = Effect::kFirstSetting + slot->setting;
        if (slot->storedText)
            *table = kStoredTextTable;
    }
    return S_OK;
}
