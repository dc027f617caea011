#pragma once

#include "addons/vx9t_libtemplate_addon/CBaseListItemElem.h"

/// A text property, edited in place. An entry that cannot be read shows `noDataText`, and so does a text equal to
/// `noDataValue`; a null and an empty text differ.
class CItemElemSring : public CBaseListItemElem {
public:
    CItemElemSring(int column, CBaseListItem* row, const QString& propertyName, int maxLength = 0,
                   const QString& noDataText = {}, const QString& noDataValue = {}, const QString& unused = {});

    bool readText(QString& out) override;
    bool hasText(int) override { return true; }
    bool edit(CListWidgeItem* item, CListWidge* list, QRect& cellRect, IMemAPI* memApi,
              const QPoint& globalPos) override;

    int maxLength;
    QString noDataText;
    QString noDataValue;
};
