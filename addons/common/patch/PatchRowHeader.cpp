/*
 * Creates the row cells of a patch matrix and updates their names, texts and colours. createCell
 * records the name editors in row order, and bindRowNames relies on that order to find an editor's
 * patch row, so the cells have to exist before the names are bound. highlight and relabelPatchRows
 * keep no state: they search the given cell for its labels.
 */
#include "addons/common/patch/PatchRowHeader.h"

#include "addons/common/patch/PatchRowNames.h"
#include "addons/common/patch/PatchRows.h"
#include "utilities/Theme.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/CNameEditor.h"

namespace {

constexpr int kCellX = 5;
constexpr QSize kCellSize{120, 13};
constexpr QRect kInputLabel{0, 0, 57, 13};
constexpr QRect kOutputLabel{1, 1, 56, 12};
constexpr QRect kNameEditor{59, 0, 63, 12};
constexpr int kRowsPerBlock = 4;
constexpr int kBlockGap = 2;
constexpr int kSpacing = 2;
constexpr int kLabelFontSize = 11;
constexpr int kNameFontSize = 12;
constexpr int kNameLength = 4;

constexpr QColor kLabelBackground{31, 32, 42};
constexpr QColor kInputLabelText{167, 207, 211};
constexpr QColor kMixLabelText{255, 150, 0};
constexpr QColor kSpecialLabelText{255, 255, 255};
constexpr QColor kLitText{51, 102, 214};
constexpr QColor kLitBackground{204, 204, 204};
constexpr QColor kNameText{0, 255, 0};
constexpr QColor kNameBackground{30, 20, 49};

// The roles are parameters because a label paints with WindowText on Window, a line editor with
// Text on Base.
void setColours(QWidget& widget, QPalette::ColorRole textRole, const QColor& text, QPalette::ColorRole groundRole,
                const QColor& ground)
{
    QPalette palette = widget.palette();
    palette.setColor(textRole, text);
    palette.setColor(groundRole, ground);
    widget.setPalette(palette);
}

} // namespace

TPatchRowHeader::TPatchRowHeader(QWidget* parent, Side side, int rows, int firstY)
    : CGridLayout(parent, {0, 0}, 0, rows, 1, kSpacing, kSpacing, true, {kCellX, firstY}), m_side(side)
{
}

int TPatchRowHeader::patchRow(int index) const
{
    // Cell 0 of the output side is MIX 1, patch row 64.
    return m_side == InputSide ? index : PatchRows::kFirstOutput + index;
}

void TPatchRowHeader::bindRowNames(IMemAPI* memApi)
{
    // Binding creates a new observer for an editor, so a repeated call with the same memory would
    // bind the names twice.
    if (!memApi || memApi == m_memApi)
        return;
    m_memApi = memApi;
    // An editor destroyed meanwhile reads as null here, and connectPatchRowName skips it.
    for (int index = 0; index < int(m_nameEditors.size()); ++index)
        connectPatchRowName(m_nameEditors[index], patchRow(index), memApi);
}

// `cellIndex` counts from 1, as the label index does, while patch rows count from 0. Cell 1 of the
// input side is therefore patch row 0.
QWidget* TPatchRowHeader::createCell(QWidget* groupFrame, QPoint* cellPos, int cellIndex, int)
{
    const bool input = m_side == InputSide;
    auto* cell = new QFrame(groupFrame);
    cell->setObjectName(input ? "baseFrameIn" : "baseFrameOut");
    cell->setGeometry({*cellPos, kCellSize});

    auto* label = new CLabelDisplay(cell, "chDisplay");
    label->setObjectName("chDisplay");
    label->setGeometry(input ? kInputLabel : kOutputLabel);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    label->setFont(Theme::font(kLabelFontSize, QFont::DemiBold));
    // No memory is known yet, so an input label starts empty until relabelPatchRows fills it.
    // Output labels are fixed and appear at once.
    label->setText(patchRowLabel(nullptr, input, int8_t(cellIndex), false));
    // Has to follow the label's creation, since highlight finds it among the cell's children.
    highlight(cell, patchRow(cellIndex - 1), false);

    auto* editor = new CNameEditor(cell, "nameEditor");
    editor->setObjectName("nameEditor");
    editor->setGeometry(kNameEditor);
    editor->setFont(Theme::font(kNameFontSize));
    editor->setMaxLength(kNameLength);
    editor->setFrame(false);
    editor->setAlignment(Qt::AlignCenter);
    editor->setFocusPolicy(Qt::ClickFocus);
    setColours(*editor, QPalette::Text, kNameText, QPalette::Base, kNameBackground);
    m_nameEditors.emplace_back(editor);

    // The position belongs to the caller. The gap is added after cells 4, 8, 12 and so on, to set
    // the following block apart.
    if (cellIndex % kRowsPerBlock == 0)
        cellPos->ry() += kBlockGap;
    return cell;
}

void TPatchRowHeader::highlight(QWidget* cell, int patchRow, bool lit)
{
    if (!cell)
        return;
    // The monitor outputs, talkback and the oscillator in white.
    const QColor text = patchRow < PatchRows::kFirstOutput    ? kInputLabelText
                        : patchRow < PatchRows::kFirstMonitor ? kMixLabelText
                                                              : kSpecialLabelText;
    for (CLabelDisplay* label : cell->findChildren<CLabelDisplay*>()) {
        setColours(*label, QPalette::WindowText, lit ? kLitText : text, QPalette::Window,
                   lit ? kLitBackground : kLabelBackground);
        label->updateErasePixmap(nullptr);
    }
}

void relabelPatchRows(IMemAPI* memApi, QWidget* cell, int row, bool paired)
{
    if (!cell)
        return;
    for (CLabelDisplay* label : cell->findChildren<CLabelDisplay*>()) {
        // The label index is one above the row: row 0 asks for index 1. The text is looked up as
        // an input channel's, so this does not suit output cells; a null memory empties the label.
        label->setText(patchRowLabel(memApi, true, int8_t(row + 1), paired));
        label->updateErasePixmap(nullptr);
    }
}
