#pragma once

class IMemAPI;

/// The parameters of the effect element that the effect windows read themselves, resolved once for the library.
namespace EffectNames {

enum Entry { kEffectType, kEffectUtility, kEffectVUType };

/// The value of `entry` on a unit, 0-7.
int read(IMemAPI& memory, Entry entry, int unit);

} // namespace EffectNames
