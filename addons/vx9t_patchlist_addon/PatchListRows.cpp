/*
 * Builds the rows of one side of the patch list for CGridLayout, which is given their number and
 * how to set them in columns. createCell() makes one row, a frame with a label, a name editor and
 * a popup, placed and coloured from the side's entry in the look table. The widgets have no memory
 * yet: the editor window later finds the editor and the popup in the row by their type and
 * connects them. A signal hands each finished row to the form.
 */
#include "addons/vx9t_patchlist_addon/PatchListRows.h"

#include "addons/common/CSearchablePopup.h"
#include "addons/common/patch/PatchRowNames.h"
#include "addons/common/patch/PatchRows.h"
#include "memapi/ValueTable.h"
#include "utilities/Images.h"
#include "utilities/Theme.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/CNameEditor.h"
#include "widgets/controls/CPopup.h"

#include <QFrame>

namespace {

// A full column is 24 rows of 16 and 23 gaps of 2, 430 pixels, which with one pixel at each end
// fills the list's height of 432. Across, three input columns of 128, two gaps of 12 and the same
// two pixels make 410. A change here needs the list's size in the form changed too.
constexpr int kRowsPerColumn = 24;
constexpr int kColumnGap = 12;
constexpr int kRowGap = 2;
/// The rows' group stands inside the list's frame line; its first row at its corner.
constexpr QPoint kGroupOrigin{1, 1};
constexpr QPoint kFirstRow{0, 0};
constexpr int kNameLength = 4;
constexpr int kFontSize = 11;
constexpr int kPopupColumns = 8;
constexpr QSize kPopupCell{55, 16};
constexpr char kGroupOverride[] = "1;48;8;64;16;6;4";

constexpr QColor kGround{30, 20, 49};
constexpr QColor kInputLabel{167, 207, 211};
constexpr QColor kBusLabel{255, 150, 0};
constexpr QColor kSpecialLabel{255, 255, 255};
constexpr QColor kInputName{0, 255, 0};
constexpr QColor kBusName{255, 165, 165};
constexpr QColor kPopupText{255, 255, 255};

/// What differs between the two sides. The label, the name well and the popup face share the row's width.
struct RowLook {
    const char* frameName;
    const char* image;
    const char* labelName;
    const char* popupName;
    QSize size;
    QRect label;
    QRect name;
    QRect popup;
    int rowCount;
    // Rows are numbered through both sides, inputs first, and this is the side's first number.
    int firstRow;
    QColor nameColour;
};

// Indexed by the side. In an input row the label ends at 38, the name runs from 40 to 76 and the
// popup from 78 to 127, within the width of 128, so widening one means moving the next.
constexpr RowLook kLooks[] = {
    {"baseFrameIn",
     "vx9t_ptch_in_base.png",
     "chDisplay",
     "busPopup",
     {128, 16},
     {2, 1, 36, 14},
     {40, 1, 36, 14},
     {78, 1, 49, 14},
     PatchRows::kInputs,
     0,
     kInputName},
    {"baseFrameOut",
     "vx9t_ptch_out_base.png",
     "chDisplayOut",
     "busPopupOut",
     {136, 16},
     {1, 1, 53, 14},
     {55, 1, 29, 14},
     {85, 1, 51, 14},
     PatchRows::kOutputs,
     PatchRows::kFirstOutput,
     kBusName},
};

// The roles depend on the kind of widget: a label paints its ground with Window, an editor with
// Base and a popup with Button.
void setColours(QWidget& widget, QPalette::ColorRole textRole, const QColor& text, QPalette::ColorRole groundRole)
{
    QPalette palette = widget.palette();
    palette.setColor(textRole, text);
    palette.setColor(groundRole, kGround);
    widget.setPalette(palette);
}

// The tests run upwards, so each needs only its upper bound: the first output row takes the bus
// colour, and rows from kFirstMonitor on are white.
QColor labelColour(int patchRow)
{
    return patchRow < PatchRows::kFirstOutput    ? kInputLabel
           : patchRow < PatchRows::kFirstMonitor ? kBusLabel
                                                 : kSpecialLabel;
}

} // namespace

patchLayout::patchLayout(QWidget* parent, Side side)
    : CGridLayout(parent, kGroupOrigin, kLooks[side].firstRow, kLooks[side].rowCount, kRowsPerColumn, kColumnGap,
                  kRowGap, false, kFirstRow),
      m_side(side)
{
}

QWidget* patchLayout::createCell(QWidget* groupFrame, QPoint* cellPos, int cellIndex, int id)
{
    const RowLook& look = kLooks[id < PatchRows::kFirstOutput ? Inputs : Outputs];
    // Compared by address, so the look has to stay a reference into the table; a copy would never
    // match.
    const bool input = &look == &kLooks[Inputs];
    // Cells count from 1, so with an id of 64 cell 1 is row 64 and cell 3 is row 66.
    const int patchRow = id + cellIndex - 1;
    auto* row = new QFrame(groupFrame);
    row->setObjectName(look.frameName);
    row->setGeometry({*cellPos, look.size});
    row->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    row->setLineWidth(0);
    QPalette palette = row->palette();
    palette.setBrush(QPalette::Window, NS_Utilities::loadPixmap(look.image));
    row->setPalette(palette);
    row->setAutoFillBackground(true);
    row->setFont(Theme::font(kFontSize));

    auto* label = new CLabelDisplay(row, look.labelName);
    label->setObjectName(look.labelName);
    label->setGeometry(look.label);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setAutoFillBackground(true);
    label->setFont(Theme::font(kFontSize, QFont::DemiBold));
    setColours(*label, QPalette::WindowText, labelColour(patchRow), QPalette::Window);
    // The label takes the number within the side, not the row number through both sides. With no
    // memory yet it starts unpaired, and PatchList::handle_VerticalChange() relabels the input
    // rows later.
    label->setText(patchRowLabel(nullptr, input, int8_t(cellIndex), false));

    auto* editor = new CNameEditor(row, "nameEditor");
    editor->setObjectName("nameEditor");
    editor->setGeometry(look.name);
    editor->setFont(Theme::font(kFontSize));
    editor->setMaxLength(kNameLength);
    editor->setFrame(false);
    editor->setAlignment(Qt::AlignCenter);
    // The Tab key passes the names by; a click is needed to edit one.
    editor->setFocusPolicy(Qt::ClickFocus);
    editor->setTextMargins({});
    setColours(*editor, QPalette::Text, look.nameColour, QPalette::Base);

    auto* popup = new CPopup(row, look.popupName);
    popup->setObjectName(look.popupName);
    popup->setGeometry(look.popup);
    popup->setFont(Theme::font(kFontSize));
    // Both sides start from the same table; the editor window later removes the entries that a row
    // cannot take.
    popup->setTableId(Table::InputPorts);
    popup->setColumnsCount(kPopupColumns);
    popup->setLabelSize(kPopupCell);
    popup->setButtonTextColor(kPopupText);
    setColours(*popup, QPalette::ButtonText, kPopupText, QPalette::Button);
    // The channel field is written in lower case here, which the console reads as well.
    if (input) {
        // The address begins with the row as two hexadecimal digits, so row 10 gives
        // "0akPatchInInput/kPatchIn".
        popup->setGroupOverride(kGroupOverride);
        popup->setNamedAddress(QString::asprintf("%02xkPatchInInput/kPatchIn", patchRow));
    } else {
        // An output row's relation is kept by the ports, which name the bus that feeds them.
        (new CSearchablePopup(row))->setPopup(popup);
    }

    // Sent last, when the row holds all its widgets, so that a receiver can look for them at once.
    emit input ? inPatchCreated(row) : outPatchCreated(row);
    return row;
}
