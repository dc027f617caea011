/*
 * Shows a byte array of 16-bit words as text and lets a single word be replaced. readText turns
 * the words into tokens separated by spaces, edit finds the token under the click and opens a
 * popup with its code and position, and setCellValue writes a word back at such a position. Tokens
 * and words have to stay in the same order, or the wrong word would change.
 */
#include "addons/vx9t_libtemplate_addon/CItemElemMidi.h"

#include "addons/vx9t_libtemplate_addon/CBaseListItem.h"
#include "addons/vx9t_libtemplate_addon/CellTexts.h"
#include "utilities/Theme.h"
#include "widgets/controls/list/CListWidge.h"

#include <QFontMetrics>

namespace {

// The code that wordAt reports when the click is on no token.
constexpr int kEndWord = 259;
const QSize kPopupCell{25, 10};
constexpr int kPopupPointSize = 8;
constexpr int kLabelMargin = 6;

/// Wide enough for the longest label, "ENC/FAD", in the popup's font.
QSize popupCell()
{
    const QFontMetrics metrics(QFont(Theme::kDotFont1, kPopupPointSize));
    return {std::max(kPopupCell.width(), metrics.horizontalAdvance("ENC/FAD") + kLabelMargin), kPopupCell.height()};
}

// A view without a copy, so `bytes` must outlive it. An odd last byte is left out: 5 bytes give 2
// words.
std::span<const uint16_t> wordsOf(const QByteArray& bytes)
{
    return {reinterpret_cast<const uint16_t*>(bytes.constData()), size_t(bytes.size()) / sizeof(uint16_t)};
}

} // namespace

CItemElemMidi::CItemElemMidi(int column, CBaseListItem* row, const QString& propertyName)
    : CItemElemSring(column, row, propertyName)
{
}

bool CItemElemMidi::readText(QString& out)
{
    const QVariant stored = read(propertyName);
    if (!stored.isValid())
        return false;
    out = NSLibraryCommon::midiText(wordsOf(stored.toByteArray()));
    return true;
}

bool CItemElemMidi::setCellValue(int v, int index)
{
    const QVariant stored = read(propertyName);
    QByteArray bytes = stored.toByteArray();
    // Word 3 needs 6 bytes. A position beyond the stored bytes is refused, as the array never
    // grows here.
    if (index < 1 || index > NSLibraryCommon::kShownMidiWords || !stored.isValid() ||
        qsizetype(index * sizeof(uint16_t)) > bytes.size())
        return false;
    const uint16_t word = uint16_t(v);
    memcpy(bytes.data() + (index - 1) * sizeof(uint16_t), &word, sizeof(word));
    if (!write(propertyName, bytes))
        return false;
    row->repaintList();
    return true;
}

CItemElemMidi::Hit CItemElemMidi::wordAt(const QFontMetrics& metrics, int left, int x)
{
    // A token's width includes the space after it. With the cell at 100 and tokens of 20 pixels
    // plus a space of 5, x = 130 falls into the second token, so the index is 2.
    const QStringList tokens = text(0).split(' ', Qt::SkipEmptyParts);
    if (tokens.isEmpty())
        return {kEndWord, 1};
    for (int index = 0; index < tokens.size(); ++index) {
        const int width = metrics.horizontalAdvance(tokens[index]) + metrics.horizontalAdvance(' ');
        if (left < x && x < left + width)
            return {NSLibraryCommon::midiWord(tokens[index]), index + 1};
        left += width;
    }
    // To the right of three tokens the index is 4, one past the last.
    return {kEndWord, int(tokens.size()) + 1};
}

bool CItemElemMidi::edit(CListWidgeItem* item, CListWidge* list, QRect& cellRect, IMemAPI* memApi,
                         const QPoint& globalPos)
{
    // Needed before cellRect moves to the click, since the tokens are measured from the cell's own
    // left edge.
    const int left = list->mapToGlobal(cellRect.topLeft()).x();
    const Hit hit = wordAt(list->fontMetrics(), left, globalPos.x());
    // The popup opens where the user clicked.
    cellRect.moveTopLeft(list->mapFromGlobal(globalPos));
    list->doPopup(item, column, hit.code, cellRect, tableId, memApi, hit.index, popupCell());
    return true;
}
