#pragma once

#include "interfaces/IPrefsQuery.h"

#include <QMap>

class CompIMPInitialise;

/// The numbered preferences. The four confirmations live in the console's memory, once there is one.
class EditorIPrefsQuery final : public IPrefsQuery {
public:
    explicit EditorIPrefsQuery(CompIMPInitialise& component);

    QVariant GetPreference(int id) override;
    QUuid GetMidiPortId(bool output) override;
    HRESULT SetPreference(int id, const QVariant& value) override;
    HRESULT QueryHostPreferences(void** out) override;
    HRESULT WritePreferences(QDataStream& stream) override;
    /// Keeps the whole entries of a stream that is cut short.
    HRESULT ReadPreferences(QDataStream& stream) override;
    HRESULT LoadPreferences(QSettings& settings) override;
    HRESULT SavePreferences(QSettings& settings) override;
    HRESULT SelectPreferenceSet(bool second) override;

private:
    QMap<int, QVariant>& selectedSet() { return m_sets[m_secondSelected]; }

    CompIMPInitialise& m_component;
    QMap<int, QVariant> m_sets[2];
    bool m_secondSelected = false;
};
