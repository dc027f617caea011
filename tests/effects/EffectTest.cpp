/*
 * Gives the effect tests their route to an add-on and to a window: load a type on a unit, then ask
 * the console which entry edits it.
 */
#include "tests/effects/EffectTest.h"

#include "interfaces/IGenericEditorPluginInterface.h"

namespace {

constexpr short kEffectElement = 114;
constexpr short kEffectTypeParameter = 10;

} // namespace

IGenericEditorPluginInterface* EffectTest::addOn(const EffectKind& kind)
{
    IGenericEditorPluginInterface* found = nullptr;
    EXPECT_EQ(services().FindAddOn(kind.addOn, &found), S_OK) << kind.objectName;
    return found;
}

void EffectTest::load(const EffectKind& kind, int unit)
{
    // The request takes the type one above its code: the hall, code 45, is requested as 46.
    effects().MAPI_requestEffectType(kind.code + 1, unit - 1);
    settle();
}

QWidget* EffectTest::openEntry(const EffectKind& kind, int unit)
{
    QUuid id;
    int entry = 0;
    memory().MAPI_getAssociatedEditor(kEffectElement, kEffectTypeParameter, short(unit - 1), kind.code, id, entry);
    EXPECT_EQ(id, kind.addOn) << kind.objectName;
    // Entries count from 1, so 0 means there is nothing to open.
    return entry > 0 ? open(id, entry) : nullptr;
}
