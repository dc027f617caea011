/*
 * Declares a number cell that cannot be edited: setValue makes the text and readText hands it out.
 */
#pragma once

#include "addons/vx9t_libtemplate_addon/CBaseListItemElem.h"

/// The entry's number, formatted once when it is set.
class CItemElemId : public CBaseListItemElem {
public:
    CItemElemId(int column, CBaseListItem* row, int value, const QString& propertyName, const QString& format);

    void setValue(int v);
    virtual void refresh() {}

    bool readText(QString& out) override;
    bool hasText(int) override { return true; }
    bool edit(CListWidgeItem*, CListWidge*, QRect&, IMemAPI*, const QPoint&) override { return false; }

private:
    // A printf format for one int, used again at each setValue.
    QString m_format;
    // Empty until the first setValue.
    QString m_text;
};
