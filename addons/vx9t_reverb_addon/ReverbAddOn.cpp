/*
 * Offers three reverb effects as one add-on: each table row ties a title and an effect code to the
 * function that makes its window, and the family hands the rows to the base class.
 */
#include "addons/common/AddOnIds.h"
#include "addons/common/effects/AddOnEffect_IEditorExtensions.h"
#include "addons/common/effects/TEffectAddOn.h"
#include "addons/vx9t_reverb_addon/ReverbForm.h"

namespace {

constexpr int kHallCode = 45;
constexpr int kRoomCode = 46;
constexpr int kPlateCode = 47;
// The rows share one window template and differ by form type, so a row's code and type have to
// match.
constexpr EffectWindow kWindows[] = {
    {"LUMERA HALL", kHallCode, makeEffectWindow<AddOnEffect_IEditorExtensions<reverbEffect>>},
    {"LUMERA ROOM", kRoomCode, makeEffectWindow<AddOnEffect_IEditorExtensions<reverbRoomEffect>>},
    {"LUMERA PLATE", kPlateCode, makeEffectWindow<AddOnEffect_IEditorExtensions<reverbPlateEffect>>},
};
const EffectFamily kFamily{"REVERB_AddOn", AddOnIds::kReverbAddOn, kWindows, "LUMERA COMPOSITE - %1", true};

class REVERB_AddOn : public TEffectAddOn {
public:
    REVERB_AddOn() : TEffectAddOn(kFamily) {}
};

} // namespace

VX9T_ADD_ON(REVERB_AddOn)
