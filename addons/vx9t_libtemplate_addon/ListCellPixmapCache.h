#pragma once

#include <QMap>
#include <QMutex>
#include <QPixmap>

/// The halves of the cells' images, shared by every row and window: an image holds the picture of a normal row
/// above that of a selected one. Any thread may ask; the pixmaps leave as copies.
class ListCellPixmapCache {
public:
    static ListCellPixmapCache& instance();

    QPixmap pixmap(const QString& imageName, bool selected);
    /// Lets every pixmap go. The add-on calls it at its last release, since the library may stay loaded after it.
    void clear();
    int size();

private:
    ListCellPixmapCache() = default;

    QMutex m_mutex;
    QMap<QString, int> m_nameIndexes;
    QMap<int, QPixmap> m_pixmaps;
};
