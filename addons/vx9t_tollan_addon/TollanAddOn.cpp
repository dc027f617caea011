#include "addons/common/effects/AddOnEffect_IEditorExtensions.h"
#include "addons/common/effects/TEffectAddOn.h"
#include "addons/vx9t_tollan_addon/TOLLAN.h"

namespace {

constexpr GUID kId{0xA040C228, 0x39E2, 0x4DD5, 0xA6, 0xDD, 0xB5, 0x78, 0xAE, 0xA2, 0xD7, 0x3B};
constexpr int kVorn70 = 50;
constexpr EffectWindow kWindows[] = {{"VORN70", kVorn70, makeEffectWindow<AddOnEffect_IEditorExtensions<TOLLAN>>}};
const EffectFamily kFamily{"TOLLAN_AddOn", kId, kWindows, "VORN70"};

class TOLLAN_AddOn : public TEffectAddOn {
public:
    TOLLAN_AddOn() : TEffectAddOn(kFamily) {}
};

} // namespace

VX9T_ADD_ON(TOLLAN_AddOn)
