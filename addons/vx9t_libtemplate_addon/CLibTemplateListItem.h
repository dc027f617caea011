#pragma once

#include "addons/vx9t_libtemplate_addon/CBaseListItem.h"

class CLibTemplateFile;

/// The row of both lists of a library window: the console's entry in the INTERNAL DATA list, the entry of the
/// library file in the FILE list. Changes to a FILE row make the file dirty.
class CLibTemplateListItem : public CBaseListItem {
public:
    CLibTemplateListItem(int number, CListWidge* list, IMemAPI* memApi, bool dragEnabled);

    void setBuffer(const QByteArray& data) override;
    QString clear() override;
    /// `globalPos` is where the user clicked.
    bool doubleClicked(int column, const QPoint& globalPos) override;
    void setupCells(int number) override;

    /// The rectangle of the cell in the list's coordinates, header included; null only for a column of width 0.
    QRect cellRect(int column);

    CLibTemplateFile* owningFile = nullptr;

private:
    int hitSubColumn(int column, const QRect& rect, const QPoint& globalPos);
    void markFileDirty();
};
