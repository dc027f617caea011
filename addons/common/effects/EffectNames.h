#pragma once

#include <QString>

class IMemAPI;

/// The parameters of the effect element that the effect windows read themselves, resolved once for the library.
namespace EffectNames {

enum Entry { kEffectType, kEffectUtility, kEffectVUType };

/// The named address of effect parameter `number`, counted from 1, on the window's unit.
inline QString parameter(int number)
{
    return QStringLiteral("FEkEffect/kEffectParam%1").arg(number);
}

/// Resolves the names once for the library.
void resolveEffectNameTable(IMemAPI& memory);

/// The value of `entry` on a unit, 0-7.
int read(IMemAPI& memory, Entry entry, int unit);

} // namespace EffectNames
