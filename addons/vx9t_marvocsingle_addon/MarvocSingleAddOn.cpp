/*
 * Registers the add-on for the VORN80S effect. The one window of its family comes from a factory
 * template that joins the MarvocSingle form to the effect editor extensions.
 */
#include "addons/common/AddOnIds.h"
#include "addons/common/effects/AddOnEffect_IEditorExtensions.h"
#include "addons/common/effects/TEffectAddOn.h"
#include "addons/vx9t_marvocsingle_addon/MarvocSingle.h"

namespace {

constexpr int kVorn80s = 49;
constexpr EffectWindow kWindows[] = {
    {"VORN80S", kVorn80s, makeEffectWindow<AddOnEffect_IEditorExtensions<MarvocSingle>>}};
const EffectFamily kFamily{"MarvocSingle_AddOn", AddOnIds::kMarvocSingleAddOn, kWindows, "VORN80S"};

class MarvocSingle_AddOn : public TEffectAddOn {
public:
    MarvocSingle_AddOn() : TEffectAddOn(kFamily) {}
};

} // namespace

VX9T_ADD_ON(MarvocSingle_AddOn)
