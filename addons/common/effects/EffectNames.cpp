#include "addons/common/effects/EffectNames.h"

#include "memapi/IMemAPI.h"

namespace EffectNames {
namespace {

AddressTableEntry s_table[] = {
    {"kEffect/kEffectType"},
    {"kEffect/kEffectUtility"},
    {"kBackupEffect/kEffectVUType"},
    {},
};

} // namespace

void resolveEffectNameTable(IMemAPI& memory)
{
    if (s_table[0].element == -1)
        memory.MAPI_resolveAddressTable(s_table);
}

int read(IMemAPI& memory, Entry entry, int unit)
{
    resolveEffectNameTable(memory);
    const AddressTableEntry& row = s_table[entry];
    return memory.MAPI_getValue(row.element, row.parameter, short(unit), 0, nullptr);
}

} // namespace EffectNames
