/*
 * Registers the add-on for the VORN80 effect: a family with one window, whose factory is
 * instantiated for the Marvoc form wrapped in the effect editor extensions.
 */
#include "addons/common/AddOnIds.h"
#include "addons/common/effects/AddOnEffect_IEditorExtensions.h"
#include "addons/common/effects/TEffectAddOn.h"
#include "addons/vx9t_marvoc_addon/Marvoc.h"

namespace {

constexpr int kVorn80 = 48;
constexpr EffectWindow kWindows[] = {{"VORN80", kVorn80, makeEffectWindow<AddOnEffect_IEditorExtensions<Marvoc>>}};
const EffectFamily kFamily{"Marvoc_AddOn", AddOnIds::kMarvocAddOn, kWindows, "VORN80"};

class Marvoc_AddOn : public TEffectAddOn {
public:
    Marvoc_AddOn() : TEffectAddOn(kFamily) {}
};

} // namespace

VX9T_ADD_ON(Marvoc_AddOn)
