/*
 * Registers the add-on that offers the two-band TOLLAN window for effect 50; everything else comes
 * from TEffectAddOn, driven by the family's constants.
 */
#include "addons/common/AddOnIds.h"
#include "addons/common/effects/AddOnEffect_IEditorExtensions.h"
#include "addons/common/effects/TEffectAddOn.h"
#include "addons/vx9t_tollan_addon/TOLLAN.h"

namespace {

constexpr int kVorn70 = 50;
constexpr EffectWindow kWindows[] = {{"VORN70", kVorn70, makeEffectWindow<AddOnEffect_IEditorExtensions<TOLLAN>>}};
const EffectFamily kFamily{"TOLLAN_AddOn", AddOnIds::kTollanAddOn, kWindows, "VORN70"};

class TOLLAN_AddOn : public TEffectAddOn {
public:
    TOLLAN_AddOn() : TEffectAddOn(kFamily) {}
};

} // namespace

VX9T_ADD_ON(TOLLAN_AddOn)
