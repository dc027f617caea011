#include "addons/vx9t_libtemplate_addon/ListCellPixmapCache.h"

#include "utilities/Images.h"

namespace {

// A key is the name's index times this, plus 1 for the selected half.
constexpr int kKeysPerName = 4;

} // namespace

ListCellPixmapCache& ListCellPixmapCache::instance()
{
    static ListCellPixmapCache cache;
    return cache;
}

QPixmap ListCellPixmapCache::pixmap(const QString& imageName, bool selected)
{
    const QMutexLocker locker(&m_mutex);
    const int nameIndex = m_nameIndexes.value(imageName, int(m_nameIndexes.size()));
    m_nameIndexes.insert(imageName, nameIndex);
    const int key = kKeysPerName * nameIndex + (selected ? 1 : 0);
    if (const auto found = m_pixmaps.constFind(key); found != m_pixmaps.cend())
        return *found;

    // A missing image gives an empty pixmap, which is kept like any other.
    const QPixmap source = NS_Utilities::loadPixmap(imageName);
    const int half = source.height() / 2;
    const QPixmap cut = NS_Utilities::copyOf(source, {0, selected ? half : 0, source.width(), half});
    m_pixmaps.insert(key, cut);
    return cut;
}

void ListCellPixmapCache::clear()
{
    const QMutexLocker locker(&m_mutex);
    m_pixmaps.clear();
    m_nameIndexes.clear();
}

int ListCellPixmapCache::size()
{
    const QMutexLocker locker(&m_mutex);
    return int(m_pixmaps.size());
}
