#pragma once

#include "platform/Export.h"

#include <QHash>
#include <QRecursiveMutex>
#include <QString>

#include <memory>

class QObject;

/// A private record that like controls of one window can share.
class VX9T_EXPORT TCachedData {
public:
    virtual ~TCachedData() = default;
};

/// A window inside which controls share their records. A record lives until the window and its last user are gone.
class VX9T_EXPORT TCacheServer {
public:
    virtual ~TCacheServer() = default;

    /// The record stored under `key`; `offered` becomes that record when there is none of its type yet.
    template <typename Record>
    std::shared_ptr<Record> share(const QString& key, std::shared_ptr<Record> offered)
    {
        const QMutexLocker locker(&m_cacheMutex);
        std::shared_ptr<TCachedData>& stored = m_records[key];
        if (auto known = std::dynamic_pointer_cast<Record>(stored))
            return known;
        stored = offered;
        return offered;
    }

private:
    QRecursiveMutex m_cacheMutex;
    QHash<QString, std::shared_ptr<TCachedData>> m_records;
};

/// The cache server that `start` is or lies in, or null. `caption` receives its window title.
VX9T_EXPORT TCacheServer* findCacheServer(QObject* start, QString* caption = nullptr);
