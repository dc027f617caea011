/*
 * Registers the add-on that offers the Tavrel window for effect 53 and, as each window is
 * prepared, tells it where its animations are.
 */
#include "addons/common/AddOnIds.h"
#include "addons/common/effects/AddOnEffect_IEditorExtensions.h"
#include "addons/common/effects/TEffectAddOn.h"
#include "addons/vx9t_tavrel_addon/Tavrel.h"
#include "interfaces/IClientServices.h"

namespace {

constexpr int kTapeDeck = 53;
constexpr EffectWindow kWindows[] = {{"TAVREL", kTapeDeck, makeEffectWindow<AddOnEffect_IEditorExtensions<Tavrel>>}};
const EffectFamily kFamily{"Tavrel_AddOn", AddOnIds::kTavrelAddOn, kWindows, "TAVREL"};

class Tavrel_AddOn : public TEffectAddOn {
public:
    Tavrel_AddOn() : TEffectAddOn(kFamily) {}

protected:
    /// The animations lie beside the library.
    void prepareWindow(QWidget* window) override
    {
        // Without services or a folder the window simply keeps its path prefix. The reference cast
        // throws for any window that is not a Tavrel, so kWindows must list no other kind.
        QString folder;
        if (services() && services()->GetAddOnFolder(this, &folder) == S_OK)
            dynamic_cast<Tavrel&>(*window).setAnimationFolder(folder);
    }
};

} // namespace

VX9T_ADD_ON(Tavrel_AddOn)
