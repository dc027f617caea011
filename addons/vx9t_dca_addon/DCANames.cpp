/*
 * Adds what a DCA group window has beyond its grids: a short name editor at the head of each row
 * and a picture under each grid. The editors are made first, then found again by object name and
 * tied to the console's DCA names, so creation and binding must agree on the names.
 */
#include "addons/vx9t_dca_addon/DCANames.h"

#include "addons/common/forms/FormBuilders.h"
#include "memapi/TNameObserver.h"
#include "utilities/Theme.h"
#include "utilities/Widgets.h"
#include "widgets/controls/CNameEditor.h"

#include <QLabel>

namespace {

using namespace GroupMetrics;

// The editor of row 0 within the row head frame; the other rows keep its x and size and move down
// by rowY().
constexpr QRect kFirstName{16, 2, 37, 9};
constexpr int kNameFont = 9;
constexpr int kShortNameLength = 4;
constexpr QColor kNameText{254, 254, 0};
constexpr QColor kNameGround{48, 48, 112};

// Used both to name the editors and to find them, which keeps the two in step. Rows count from 1
// in the name: row 0 of the inputs is dcag_in_name1.
const char* namePattern(GroupSide side)
{
    return side == GroupSide::Input ? "dcag_in_name%1" : "dcag_out_name%1";
}

CNameEditor* addNameEditor(QWidget* frame, const QString& name, QPoint place)
{
    auto* editor = new CNameEditor(frame);
    editor->setObjectName(name);
    editor->setGeometry({place, kFirstName.size()});
    editor->setMaxLength(kShortNameLength);
    editor->setFont(Theme::font(kNameFont, QFont::Bold));
    // setFont() replaces the whole font, so the family has to come after it.
    NS_Utilities::setFontFamily(*editor, Theme::kDotFont1);
    editor->setFrame(false);
    editor->setTextMargins({});
    editor->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    editor->setFocusPolicy(Qt::ClickFocus);
    editor->setAcceptDrops(false);
    QPalette colours = editor->palette();
    colours.setColor(QPalette::Text, kNameText);
    colours.setColor(QPalette::Base, kNameGround);
    editor->setPalette(colours);
    return editor;
}

} // namespace

void addDcaNameEditors(QWidget* rowHeadFrame, GroupSide side)
{
    const int rows = side == GroupSide::Input ? kGroups : kDcaOutputRows;
    for (int index = 0; index < rows; ++index) {
        addNameEditor(rowHeadFrame, QString(namePattern(side)).arg(index + 1),
                      kFirstName.topLeft() + QPoint(0, rowY(index)));
    }
}

QWidget* addDcaBottomStrip(QWidget* gridFrame, GroupSide side)
{
    const bool input = side == GroupSide::Input;
    auto* strip = Form::add<QLabel>(gridFrame, input ? "textLabel3" : "textLabel1", {});
    strip->setPixmap(Form::Builder(kGroupImagePrefix).loadImage(input ? "dca_in_btm_bak" : "dca_out_btm_bak"));
    // The picture sets the size; no place is given here.
    strip->resize(strip->pixmap().size());
    return strip;
}

void bindDcaNameEditors(QWidget& window, const GroupWindowRow& row)
{
    for (const auto& [side, section] : {std::pair{GroupSide::Input, &row.input}, {GroupSide::Output, &row.output}}) {
        for (int index = 0; index < section->rows; ++index) {
            auto* editor = window.findChild<CNameEditor*>(QString(namePattern(side)).arg(index + 1));
            if (!editor)
                continue;
            editor->setMaxLength(kShortNameLength);
            // Numbers count from 1 and the address from 0: the first output row is DCA 7 and gives
            // 06kDCAName/kNameShort. The fixed leading 0 leaves room for one digit, so it holds up
            // to DCA 10.
            const int dca = section->groupStart + index;
            TNameObserver::CreateAndConnect(editor, QString("0%1kDCAName/kNameShort").arg(dca - 1), false);
        }
    }
}
