/*
 * Keeps registry values in QSettings, with a fresh OpenKey on the key's group for each call.
 * Changes are synced before the call returns, so that a failed write shows in its result.
 */
#include "platform/system/Registry.h"

#include <QSettings>

namespace Registry {
namespace {

struct OpenKey : QSettings {
    explicit OpenKey(const QString& key) : QSettings("vx9t.example", "registry")
    {
        // Otherwise a missing value could be answered from the organisation's or the system's
        // settings.
        setFallbacksEnabled(false);
        // QSettings parts its groups with "/", so the key A\B opens the group A/B.
        beginGroup(QString(key).replace('\\', '/'));
    }

    bool store()
    {
        sync();
        return status() == NoError;
    }
};

} // namespace

QVariant value(const QString& key, const QString& name, const QVariant& fallback)
{
    return OpenKey(key).value(name, fallback);
}

bool setValue(const QString& key, const QString& name, const QVariant& value)
{
    OpenKey open(key);
    // Each start writes the same entries again: the file need only be rewritten for a change.
    if (QVariant stored = open.value(name); stored.convert(value.metaType()) && stored == value)
        return open.status() == QSettings::NoError;
    open.setValue(name, value);
    return open.store();
}

bool deleteTree(const QString& key)
{
    OpenKey open(key);
    if (open.allKeys().isEmpty())
        return false;
    // An empty name removes the open group itself, with its subgroups.
    open.remove({});
    return open.store();
}

} // namespace Registry
