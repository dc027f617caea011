/*
 * Draws a switch with three images, where the second named property turns it on and the group
 * property picks between the two images for on. An edit toggles on and off and leaves the group
 * property alone.
 */
#include "addons/vx9t_libtemplate_addon/CItemElemPixGroup.h"

#include "addons/vx9t_libtemplate_addon/ListCellPixmapCache.h"

CItemElemPixGroup::CItemElemPixGroup(int column, CBaseListItem* row, const QString& names, const QString& groupProperty)
    : CItemElemPix(column, row, names, true), groupProperty(groupProperty)
{
}

bool CItemElemPixGroup::stateImage(QPixmap& out, const QString&, bool selected)
{
    int extra = 0;
    if (const QStringList all = names(); !groupProperty.isEmpty() && all.size() >= 2) {
        if (const QVariant on = read(all[1]); on.isValid() && on.toBool()) {
            state = 1;
            extra = read(groupProperty).toBool() ? 1 : 0;
        }
    }
    // On with the group property true gives 1 + 1, image 2. An index past the images gives an
    // empty pixmap.
    const qsizetype index = state + extra;
    out = index < images.size() ? ListCellPixmapCache::instance().pixmap(images[index], selected) : QPixmap();
    m_lastSelected = selected;
    return true;
}

bool CItemElemPixGroup::edit(CListWidgeItem*, CListWidge* list, QRect&, IMemAPI*, const QPoint&)
{
    if (!editable)
        return false;
    beginUndoStep(list);
    writeState(false);
    // nextState would count through all three images and reach 2, but the switch has just the
    // states 0 and 1.
    state = state + 1 > 1 ? 0 : state + 1;
    writeState(true);
    return true;
}
