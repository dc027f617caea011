#include "addons/common/effects/AddOnEffect_IEditorExtensions.h"
#include "addons/common/effects/TEffectAddOn.h"
#include "addons/vx9t_tollans_addon/TOLLANS.h"

namespace {

constexpr GUID kId{0xB69B8F74, 0x7784, 0x47C6, 0x9E, 0x27, 0x27, 0x15, 0x6E, 0x0D, 0x2B, 0x32};
constexpr int kVorn70s = 51;
constexpr EffectWindow kWindows[] = {{"VORN70S", kVorn70s, makeEffectWindow<AddOnEffect_IEditorExtensions<TOLLANS>>}};
const EffectFamily kFamily{"TOLLANS_AddOn", kId, kWindows, "VORN70S"};

class TOLLANS_AddOn : public TEffectAddOn {
public:
    TOLLANS_AddOn() : TEffectAddOn(kFamily) {}
};

} // namespace

VX9T_ADD_ON(TOLLANS_AddOn)
