#include "addons/vx9t_mute_addon/MUTE_Group_Assign.h"

#include "addons/vx9t_mute_addon/MuteSwitches.h"
#include "widgets/controls/CButtonGroup.h"

namespace {

using namespace GroupMetrics;

const GroupWindowRow kMuteWindow{
    .objectName = "MuteGroupAssign",
    .caption = "Mute Group",
    .ballImage = "dcag_bal_red",
    .question = "Clear MUTE MASTER %d Assigns?",
    .split = "mutg_split",
    .input = {.logo = "mutg_in_display",
              .logoImage = "mutg_in_logo",
              .rowHeadFrame = "mutg_in_group",
              .rowHeadImage = "mutg_in_left_bak",
              .gridFrame = "mutg_in_grid",
              .header = "mutg_in_label",
              .headerImage = "mutg_in_hor_bak",
              .grid = "mutg_in_cGrid",
              .address = "FEkInputMute/kMuteAssign",
              .rows = kGroups,
              .columns = kInputColumns,
              .groupStart = 1,
              .rightLine = "textLabel3_2",
              .rightLineImage = "mutg_in_right_line",
              .clearFrame = "frame24",
              .clearGroup = "mutg_in_clearGroup",
              .clearImage = "mutg_in_right_bak",
              .clearButton = "mutg_in_clear%1"},
    .output = {.logo = "mutg_out_display",
               .logoImage = "mutg_out_logo",
               .rowHeadFrame = "mutg_out_group",
               .rowHeadImage = "mutg_out_left_bak",
               .gridFrame = "mutg_out_grid",
               .header = "mutg_out_label",
               .headerImage = "mutg_out_hor_bak",
               .grid = "mutg_out_cGrid",
               .address = "FEkMixGroup/kMuteAssign;08FEkMatrixGroup/kMuteAssign;04FEkStereoGroup/kMuteAssign",
               .rows = kGroups,
               .columns = kOutputColumns,
               .groupStart = 1,
               .rightLine = "textLabel4_2",
               .rightLineImage = "mutg_out_right_line",
               .clearFrame = "frame25",
               .clearGroup = "mutg_out_clearGroup",
               .clearImage = "mutg_out_right_bak",
               .clearButton = "mutg_out_clear%1",
               .filler = "frame62"},
    .inputElement = {"FEkInputMute/kMuteAssign", kInputColumns},
    .outputElements = {{{"FEkMixGroup/kMuteAssign", Channels::kMixes.count},
                        {"FEkMatrixGroup/kMuteAssign", Channels::kMatrices.count},
                        {"FEkStereoGroup/kMuteAssign", Channels::kStereoOuts.count}}},
    .rowHeads = addMuteMasters,
    .bottomStrip = addMuteSafes,
};

} // namespace

MUTE_Group_Assign::MUTE_Group_Assign() : GroupAssignForm(kMuteWindow)
{
    initInputMuteSafeButtons();
}

void MUTE_Group_Assign::initInputMuteSafeButtons()
{
    bindInputMuteSafes(*findChild<CButtonGroup*>("mutg_in_buttonGroup"));
}
