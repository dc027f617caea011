#pragma once

#include <QSettings>

namespace NS_Utilities {

/// The user's settings file of the windows' default layering.
inline QSettings editorSettings()
{
    return QSettings(QStringLiteral("vx9t.example"), QStringLiteral("Pelmar Editor Component"));
}

/// The user's settings file of the numbered preferences.
inline QSettings preferenceSettings()
{
    return QSettings(QStringLiteral("vx9t.example"), QStringLiteral("vx9t"));
}

} // namespace NS_Utilities
