#pragma once

#include "addons/vx9t_libtemplate_addon/CItemElemSring.h"

/// A MIDI message: a byte array of 16-bit words in the machine's order. A click opens a popup for the word under it.
class CItemElemMidi : public CItemElemSring {
public:
    CItemElemMidi(int column, CBaseListItem* row, const QString& propertyName);

    bool readText(QString& out) override;
    /// `index` counts the words from 1.
    bool setCellValue(int value, int index) override;
    bool edit(CListWidgeItem* item, CListWidge* list, QRect& cellRect, IMemAPI* memApi,
              const QPoint& globalPos) override;

private:
    struct Hit {
        int code;
        int index;
    };
    Hit wordAt(const QFontMetrics& metrics, int left, int x);
};
