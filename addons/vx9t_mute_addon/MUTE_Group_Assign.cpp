/*
 * Describes the mute group window in one constant row and hands it to the shared form. The row
 * covers an input and an output section and names the two functions that add the mute masters and
 * the mute safes. Once the base is constructed, the constructor binds the input safes, which were
 * created without an address.
 */
#include "addons/vx9t_mute_addon/MUTE_Group_Assign.h"

#include "addons/vx9t_mute_addon/MuteSwitches.h"
#include "widgets/controls/CButtonGroup.h"

namespace {

using namespace GroupMetrics;

// The output address lists mixes, matrices and stereo outputs in the same order as outputElements,
// which adds their channel counts. A change to one needs the same change in the other.
const GroupWindowRow kMuteWindow{
    .objectName = "MuteGroupAssign",
    .caption = "Mute Group",
    .ballImage = "dcag_bal_red",
    .question = "Clear MUTE MASTER %d Assigns?",
    .split = "mutg_split",
    .input = {.stem = "mutg_in",
              .rowHeadImage = "mutg_in_left_bak",
              .address = "FEkInputMute/kMuteAssign",
              .columns = kInputColumns,
              .rightLine = "textLabel3_2",
              .rightLineImage = "mutg_in_right_line",
              .clearFrame = "frame24",
              .clearGroup = "mutg_in_clearGroup",
              .clearImage = "mutg_in_right_bak"},
    .output = {.stem = "mutg_out",
               .rowHeadImage = "mutg_out_left_bak",
               .address = "FEkMixGroup/kMuteAssign;08FEkMatrixGroup/kMuteAssign;04FEkStereoGroup/kMuteAssign",
               .columns = kOutputColumns,
               .rightLine = "textLabel4_2",
               .rightLineImage = "mutg_out_right_line",
               .clearFrame = "frame25",
               .clearGroup = "mutg_out_clearGroup",
               .clearImage = "mutg_out_right_bak",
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
    // The group is found by the object name that addMuteSafes gives to the input side. The result
    // is used without a test, so the name must be the same in both places and the form must
    // already be built.
    bindInputMuteSafes(*findChild<CButtonGroup*>("mutg_in_buttonGroup"));
}
