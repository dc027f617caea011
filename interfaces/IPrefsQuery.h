#pragma once

#include "platform/Export.h"
#include "platform/com/Result.h"

#include <QUuid>
#include <QVariant>

class QSettings;

/// The numbers are those of the stored settings; the ones between have no meaning to the editor.
enum PreferenceId : int {
    PrefMidiChannel = 0,
    PrefConfirmPatchChange = 5,
    PrefConfirmStore = 6,
    PrefConfirmRecall = 7,
    PrefMidiInPort = 8,
    PrefMidiOutPort = 9,
    PrefConfirmPatchInUse = 13,
    PrefFastSyncAvailable = 14,
    PrefFastSync = 15,
    PrefSyncAllLibs = 16,
    PrefSyncToConsole = 17,
};

/// Where a preference is kept in the settings.
inline QString preferenceKey(int id)
{
    return QStringLiteral("/preferences/enum%1").arg(id);
}

/// The editor's numbered preferences. Reach them through IMemAPI::MAPI_prefs.
class VX9T_EXPORT IPrefsQuery {
public:
    virtual QVariant GetPreference(int id) = 0;
    virtual QUuid GetMidiPortId(bool output) = 0;
    virtual HRESULT SetPreference(int id, const QVariant& value) = 0;
    virtual HRESULT QueryHostPreferences(void** out) = 0;
    virtual HRESULT WritePreferences(QDataStream& stream) = 0;
    virtual HRESULT ReadPreferences(QDataStream& stream) = 0;
    virtual HRESULT LoadPreferences(QSettings& settings) = 0;
    virtual HRESULT SavePreferences(QSettings& settings) = 0;
    virtual HRESULT SelectPreferenceSet(bool second) = 0;
    virtual ~IPrefsQuery() = default;
};
