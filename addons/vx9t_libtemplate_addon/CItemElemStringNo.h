#pragma once

#include "addons/vx9t_libtemplate_addon/CItemElemSring.h"

#include <QStringList>

/// A number chosen from a string table, shown as its text. `names` are the number property and the text property,
/// separated by ";".
class CItemElemStringNo : public CItemElemSring {
public:
    CItemElemStringNo(int column, CBaseListItem* row, const QString& names, bool unused, const QString& noDataText);

    bool readText(QString& out) override;
    bool readValue(int& out) override;
    bool writeValue(const int& v) override;
    bool edit(CListWidgeItem* item, CListWidge* list, QRect& cellRect, IMemAPI* memApi,
              const QPoint& globalPos) override;

protected:
    QStringList names() const { return propertyName.split(';'); }
};
