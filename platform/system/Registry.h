#pragma once

#include "platform/Export.h"

#include <QVariant>

/// The system's registry, kept in one settings file of the user's. Keys are paths with "\" between their levels, and
/// exist while they hold a value.
namespace Registry {

inline constexpr char kClassesRoot[] = "HKEY_CLASSES_ROOT";
inline constexpr char kLocalMachine[] = "HKEY_LOCAL_MACHINE";
/// The name of a key's unnamed value.
inline constexpr char kDefaultValue[] = "Default";

VX9T_EXPORT QVariant value(const QString& key, const QString& name, const QVariant& fallback = {});
/// False when the value could not be stored; it then holds for this process only.
[[nodiscard]] VX9T_EXPORT bool setValue(const QString& key, const QString& name, const QVariant& value);
/// Deletes a key with everything below it. False when it cannot, or when there is no such key.
[[nodiscard]] VX9T_EXPORT bool deleteTree(const QString& key);

} // namespace Registry
