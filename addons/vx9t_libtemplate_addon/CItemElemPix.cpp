/*
 * Shows one image out of several for a state held in boolean properties, and steps that state on
 * an edit. pixmap reads the state afresh before it picks the image; edit works on the state found
 * last.
 */
#include "addons/vx9t_libtemplate_addon/CItemElemPix.h"

#include "addons/vx9t_libtemplate_addon/ListCellPixmapCache.h"
#include "widgets/controls/list/CListWidge.h"

namespace {

// State numbers, which are also positions in the list of property names.
enum { kProtected = 1, kReadOnly = 2 };

} // namespace

CItemElemPix::CItemElemPix(int column, CBaseListItem* row, const QString& names, bool editable)
    : CBaseListItemElem(column, row, names), editable(editable)
{
}

void CItemElemPix::refreshState()
{
    const QStringList all = names();
    state = 0;
    for (int index = 0; index < all.size(); ++index) {
        if (all[index] != kNone && read(all[index]).toBool())
            state = index;
    }
}

bool CItemElemPix::stateImage(QPixmap& out, const QString& imageName, bool selected)
{
    out = ListCellPixmapCache::instance().pixmap(imageName, selected);
    return true;
}

void CItemElemPix::writeState(bool on)
{
    const QStringList all = names();
    // State 0 is never written: refreshState arrives at it when no other property is true.
    if (state != 0 && state < all.size() && all[state] != kNone)
        write(all[state], int(on));
}

bool CItemElemPix::isProtectedState()
{
    refreshState();
    return state == kProtected;
}

// Unlike isProtectedState this does not read the properties again, so it answers for the last
// refresh.
bool CItemElemPix::isReadOnlyState() const
{
    return state == kReadOnly;
}

QPixmap CItemElemPix::pixmap(bool selected)
{
    refreshState();
    // A state without an image shows nothing.
    if (state >= 0 && state < images.size())
        stateImage(m_current, images[state], selected);
    else
        m_current = QPixmap();
    m_lastSelected = selected;
    return m_current;
}

void CItemElemPix::beginUndoStep(CListWidge* list)
{
    if (list)
        list->goClearAllUndo(true);
}

bool CItemElemPix::edit(CListWidgeItem*, CListWidge* list, QRect&, IMemAPI*, const QPoint&)
{
    if (!editable)
        return false;
    beginUndoStep(list);
    // writeState acts on the current state, so the old property is cleared before the state moves
    // and the new one set after. With three images the states run 0, 1, 2, 0.
    writeState(false);
    state = nextState(int(images.size()));
    writeState(true);
    return true;
}
