#pragma once

#include <QSettings>

namespace NS_Utilities {

/// The user's settings file of the editor: preferences and default layering.
inline QSettings editorSettings()
{
    return QSettings(QStringLiteral("vx9t.example"), QStringLiteral("Pelmar Editor Component"));
}

} // namespace NS_Utilities
