#pragma once

#include "addons/vx9t_libtemplate_addon/CItemElemSring.h"

/// A date and time, shown in one fixed form.
class CItemElemDate : public CItemElemSring {
public:
    CItemElemDate(int column, CBaseListItem* row, const QString& propertyName);

    bool readText(QString& out) override;
    bool writeText(const QString& text) override;
    bool edit(CListWidgeItem*, CListWidge*, QRect&, IMemAPI*, const QPoint&) override { return false; }
};
