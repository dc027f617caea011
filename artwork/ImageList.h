#pragma once

#include "artwork/Row.h"

#include <QMap>

namespace Artwork {

/// The rows of one library's image files, with every "like" filled in.
class ImageList {
public:
    /// A row may be like one of a file that was read before.
    void read(const QString& path);

    /// By file name. Patterns, whose names have no extension, are left out.
    QMap<QString, QJsonObject> images() const;

private:
    void add(const QJsonObject& fields);
    void insert(const QString& name, const QJsonObject& fields);

    QMap<QString, QJsonObject> m_rows;
};

} // namespace Artwork
