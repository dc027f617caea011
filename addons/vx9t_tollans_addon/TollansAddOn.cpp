/*
 * Offers a single effect window, VORN70S, whose editor type wraps TOLLANS, by passing its family
 * description to the TEffectAddOn base and the class to VX9T_ADD_ON.
 */
#include "addons/common/AddOnIds.h"
#include "addons/common/effects/AddOnEffect_IEditorExtensions.h"
#include "addons/common/effects/TEffectAddOn.h"
#include "addons/vx9t_tollans_addon/TOLLANS.h"

namespace {

constexpr int kVorn70s = 51;
constexpr EffectWindow kWindows[] = {{"VORN70S", kVorn70s, makeEffectWindow<AddOnEffect_IEditorExtensions<TOLLANS>>}};
const EffectFamily kFamily{"TOLLANS_AddOn", AddOnIds::kTollansAddOn, kWindows, "VORN70S"};

class TOLLANS_AddOn : public TEffectAddOn {
public:
    TOLLANS_AddOn() : TEffectAddOn(kFamily) {}
};

} // namespace

VX9T_ADD_ON(TOLLANS_AddOn)
