#include "addons/common/effects/AddOnEffect_IEditorExtensions.h"
#include "addons/common/effects/TEffectAddOn.h"
#include "addons/vx9t_marvocsingle_addon/MarvocSingle.h"

namespace {

constexpr GUID kId{0x9C0FCA0D, 0xEC09, 0x4C86, 0x97, 0x87, 0xD5, 0xBD, 0xF9, 0x41, 0xD2, 0x6F};
constexpr int kVorn80s = 49;
constexpr EffectWindow kWindows[] = {
    {"VORN80S", kVorn80s, makeEffectWindow<AddOnEffect_IEditorExtensions<MarvocSingle>>}};
const EffectFamily kFamily{"MarvocSingle_AddOn", kId, kWindows, "VORN80S"};

class MarvocSingle_AddOn : public TEffectAddOn {
public:
    MarvocSingle_AddOn() : TEffectAddOn(kFamily) {}
};

} // namespace

VX9T_ADD_ON(MarvocSingle_AddOn)
