/*
 * Attaches the scene window to its host. The host hands over a memory API, which the window takes,
 * uses to follow the pair mode and binds to channel 0 before postInitialize() runs. The page on
 * show travels as a plain number in a QVariant, so that it can be stored and brought back later.
 */
#include "addons/vx9t_scene_addon/SceneIEditorExtensions.h"

#include "addons/common/FollowCell.h"
#include "addons/common/TAddOn.h"
#include "interfaces/IClientServices.h"

#include <QVariant>

namespace {
constexpr char kPairModeAddress[] = "00kSetupPairMode/kPairMode";
}

SceneIEditorExtensions::SceneIEditorExtensions(TAddOn& addOn, int startPage)
    : Scene(nullptr, "SceneWindow"), TEditorExtensions(&addOn), m_addOn(addOn), m_startPage(startPage)
{
}

HRESULT SceneIEditorExtensions::openPageEditor(const QUuid& addOnId, int index, QWidget** out)
{
    IClientServices* services = m_addOn.services();
    return services ? services->OpenEditor(addOnId, index, out, nullptr, false) : E_FAIL;
}

HRESULT SceneIEditorExtensions::SetMemAPI(IMemAPI* memory)
{
    if (!takeMemAPI(memory))
        return S_OK;
    followCell(this, *memory, kPairModeAddress, -1, &Scene::handle_VerticalChange);
    memory->MAPI_bindChannel(this, 0);
    postInitialize();
    return S_OK;
}

HRESULT SceneIEditorExtensions::SavePrivateData(QVariant* out)
{
    if (!out)
        return E_FAIL;
    *out = QVariant(uint32_t(currentPage()));
    return S_OK;
}

HRESULT SceneIEditorExtensions::RestorePrivateData(const QVariant* in)
{
    if (!in)
        return E_FAIL;
    // A page that the window does not have would leave the pages unasked.
    bool isNumber = false;
    // A failed conversion gives 0, which would pass as the first page, so the flag is tested too.
    const uint32_t page = in->toUInt(&isNumber);
    if (isNumber && page < kPageCount)
        emit tabChanged(int(page));
    return S_OK;
}
