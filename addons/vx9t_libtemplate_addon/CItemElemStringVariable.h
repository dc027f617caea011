#pragma once

#include "addons/vx9t_libtemplate_addon/CItemElemStringNo.h"

/// A link to another library's entry: its number, and in the list's wide state also " - " and its title.
class CItemElemStringVariable : public CItemElemStringNo {
public:
    CItemElemStringVariable(int column, CBaseListItem* row, const QString& names, int unused, const QString& separator);

    virtual bool readProperty(QString& out, const QString& name);
    QString text(int extra) override;

    bool wide = false;
};
