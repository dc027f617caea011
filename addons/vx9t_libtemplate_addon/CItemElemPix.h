#pragma once

#include "addons/vx9t_libtemplate_addon/CBaseListItemElem.h"

#include <QStringList>

/// An image for each state. `names` are ";"-separated boolean properties, one a state from state 0; the state is
/// that of the last one that is true, and "None" is never read.
class CItemElemPix : public CBaseListItemElem {
public:
    CItemElemPix(int column, CBaseListItem* row, const QString& names, bool editable);

    virtual void refreshState();
    virtual bool stateImage(QPixmap& out, const QString& imageName, bool selected);
    void writeState(bool on);
    void setImages(const QStringList& names) { images = names; }
    bool isProtectedState();
    bool isReadOnlyState() const;

    bool hasText(int) override { return false; }
    QPixmap pixmap(bool selected) override;
    bool edit(CListWidgeItem* item, CListWidge* list, QRect& cellRect, IMemAPI* memApi,
              const QPoint& globalPos) override;

    int state = 0;
    QStringList images;
    bool editable;

protected:
    static constexpr const char* kNone = "None";

    QStringList names() const { return propertyName.split(';'); }
    /// The next state, back to 0 after the last.
    int nextState(int count) const { return count > 0 && state + 1 < count ? state + 1 : 0; }
    /// A double click switches the cell at once: as every other edit, it is the only change that undo then takes
    /// back, in either list.
    static void beginUndoStep(CListWidge* list);

    bool m_lastSelected = false;
    QPixmap m_current;
};
