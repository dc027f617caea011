/*
 * Registers the QL774 form as an add-on with a single effect window, wrapped in
 * AddOnEffect_IEditorExtensions; the constants describe it and the class only hands them to
 * TEffectAddOn.
 */
#include "addons/common/AddOnIds.h"
#include "addons/common/effects/AddOnEffect_IEditorExtensions.h"
#include "addons/common/effects/TEffectAddOn.h"
#include "addons/vx9t_ql774_addon/QL774.h"

namespace {

constexpr int kVintageEq = 52;
constexpr EffectWindow kWindows[] = {
    {"EQUALIZER774", kVintageEq, makeEffectWindow<AddOnEffect_IEditorExtensions<QL774>>}};
const EffectFamily kFamily{"QL774_AddOn", AddOnIds::kQL774AddOn, kWindows, "EQUALIZER774"};

class QL774_AddOn : public TEffectAddOn {
public:
    QL774_AddOn() : TEffectAddOn(kFamily) {}
};

} // namespace

VX9T_ADD_ON(QL774_AddOn)
