#pragma once

#include "addons/vx9t_libtemplate_addon/CItemElemPix.h"

/// Off, or on in one of two ways that a second property chooses: images 0, 1 and 2. A double click switches it.
class CItemElemPixGroup : public CItemElemPix {
public:
    CItemElemPixGroup(int column, CBaseListItem* row, const QString& names, const QString& groupProperty);

    bool stateImage(QPixmap& out, const QString& imageName, bool selected) override;
    bool edit(CListWidgeItem* item, CListWidge* list, QRect& cellRect, IMemAPI* memApi,
              const QPoint& globalPos) override;

    QString groupProperty;
};
