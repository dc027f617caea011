#pragma once

#include "interfaces/IPrefsQuery.h"

/// Preferences of which a test answers only the values it names; everything else is not there.
struct TestPreferences : IPrefsQuery {
    QUuid GetMidiPortId(bool) override { return {}; }
    HRESULT SetPreference(int, const QVariant&) override { return E_NOTIMPL; }
    HRESULT QueryHostPreferences(void**) override { return E_NOTIMPL; }
    HRESULT WritePreferences(QDataStream&) override { return E_NOTIMPL; }
    HRESULT ReadPreferences(QDataStream&) override { return E_NOTIMPL; }
    HRESULT LoadPreferences(QSettings&) override { return E_NOTIMPL; }
    HRESULT SavePreferences(QSettings&) override { return E_NOTIMPL; }
    HRESULT SelectPreferenceSet(bool) override { return E_NOTIMPL; }
};
