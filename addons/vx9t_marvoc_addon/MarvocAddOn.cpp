#include "addons/common/effects/AddOnEffect_IEditorExtensions.h"
#include "addons/common/effects/TEffectAddOn.h"
#include "addons/vx9t_marvoc_addon/Marvoc.h"

namespace {

constexpr GUID kId{0xD1EC11EA, 0x5481, 0x48AE, 0x80, 0x09, 0x32, 0x85, 0x59, 0xDD, 0xFE, 0x8F};
constexpr int kVorn80 = 48;
constexpr EffectWindow kWindows[] = {{"VORN80", kVorn80, makeEffectWindow<AddOnEffect_IEditorExtensions<Marvoc>>}};
const EffectFamily kFamily{"Marvoc_AddOn", kId, kWindows, "VORN80"};

class Marvoc_AddOn : public TEffectAddOn {
public:
    Marvoc_AddOn() : TEffectAddOn(kFamily) {}
};

} // namespace

VX9T_ADD_ON(Marvoc_AddOn)
