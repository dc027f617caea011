#pragma once

#include "addons/vx9t_libtemplate_addon/CItemElemPix.h"

/// The image numbered by an int property; a double click counts it on.
class CItemElemPixNo : public CItemElemPix {
public:
    CItemElemPixNo(int column, CBaseListItem* row, const QString& propertyName);

    void refreshState() override;
    bool edit(CListWidgeItem* item, CListWidge* list, QRect& cellRect, IMemAPI* memApi,
              const QPoint& globalPos) override;
};
