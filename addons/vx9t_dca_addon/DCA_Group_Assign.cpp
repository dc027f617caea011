/*
 * Describes the DCA group window in one table and hands it to GroupAssignForm. The table also
 * carries the functions that add the name editors and the bottom pictures, while bindBeforeTree()
 * ties those editors to the console.
 */
#include "addons/vx9t_dca_addon/DCA_Group_Assign.h"

#include "addons/vx9t_dca_addon/DCANames.h"
#include "widgets/controls/grid/CGrid.h"

namespace {

using namespace GroupMetrics;

// The output address lists mixes, matrices and stereo outs, and outputElements names the same
// three in the same order with their channel counts, so a change to one concerns the other. The
// output section has two rows from DCA 7 on, hence DCA 7 and 8.
const GroupWindowRow kDcaWindow{
    .objectName = "DCAMuteGroupAssign",
    .caption = "DCA Group",
    .ballImage = "mutg_bal_yellow",
    .question = "Clear DCA %d Assigns?",
    .split = "dcag_split",
    .input = {.stem = "dcag_in",
              .rowHeadImage = "dcag_in_ver_left_bak",
              .address = "FEkInputDCA/kDCAAssign",
              .columns = kInputColumns,
              .rightLine = "textLabel4",
              .rightLineImage = "dca_in_right_line",
              .clearFrame = "frame11",
              .clearGroup = "dcag_in_buttonGroup",
              .clearImage = "dca_in_right_bak",
              .firstClearPushes = true},
    .output = {.stem = "dcag_out",
               .rowHeadImage = "dcag_out_ver_left",
               .address = "FEkMixDCA/kDCAAssign;08FEkMatrixDCA/kDCAAssign;04FEkStereoDCA/kDCAAssign",
               .columns = kOutputColumns,
               .rows = kDcaOutputRows,
               .groupStart = kFirstOutputDca,
               .rightLine = "textLabel1_2",
               .rightLineImage = "dca_out_right_line",
               .clearFrame = "frame12",
               .clearGroup = "dcag_out_buttonGroup",
               .clearImage = "dca_out_right_bak",
               .filler = "frame39"},
    .inputElement = {"FEkInputDCA/kDCAAssign", kInputColumns},
    .outputElements = {{{"FEkMixDCA/kDCAAssign", Channels::kMixes.count},
                        {"FEkMatrixDCA/kDCAAssign", Channels::kMatrices.count},
                        {"FEkStereoDCA/kDCAAssign", Channels::kStereoOuts.count}}},
    .rowHeads = addDcaNameEditors,
    .bottomStrip = addDcaBottomStrip,
};

} // namespace

DCA_Group_Assign::DCA_Group_Assign() : GroupAssignForm(kDcaWindow)
{
    // The arrow keys move the input grid's cursor as soon as the window opens, which gives the window the focus.
    setFocusProxy(inputGrid());
    inputGrid()->setFocus();
}

// The editors are looked up by name below this window, so they must exist by now; the same table
// supplies the number of rows and the first DCA.
void DCA_Group_Assign::bindBeforeTree(IMemAPI&)
{
    bindDcaNameEditors(*this, kDcaWindow);
}
