/*
 * Offers the scene window through four menu entries that share one window. createWindow() makes
 * that window, SelectEditorItem() turns an existing one to the page of an item, and
 * GetEditorExtensions() gives its extension interface.
 */
#include "addons/common/AddOnIds.h"
#include "addons/common/TAddOn.h"
#include "addons/vx9t_scene_addon/SceneIEditorExtensions.h"
#include "widgets/controls/CTKTabWidget.h"

namespace {

constexpr uint16_t kSceneMenuGroup = 1100;
/// Every entry opens the one window, which then shows the entry's page.
constexpr int kSceneWindow = 1;

constexpr EditorEntry sceneEntry(const char* menuPath, const char* shortcut, uint16_t menuOrder)
{
    return {.caption = "Scene",
            .shortcut = shortcut,
            .menuPath = menuPath,
            .menuGroup = kSceneMenuGroup,
            .menuOrder = menuOrder,
            .windowTag = "SCENE___",
            .windowIndex = kSceneWindow};
}

// The order is that of the window's tabs, as items are turned into pages by their number.
constexpr EditorEntry kEntries[] = {
    sceneEntry("&Windows[/]Scene[/]Scene Memory", "Ctrl+Alt+3", 101),
    sceneEntry("&Windows[/]Scene[/]Event List", nullptr, 102),
    sceneEntry("&Windows[/]Scene[/]Recall Safe", nullptr, 103),
    sceneEntry("&Windows[/]Scene[/]Fade Time", nullptr, 104),
};

class SceneAddOn : public TAddOn {
public:
    SceneAddOn() : TAddOn("SceneAddOn", AddOnIds::kSceneAddOn, kEntries) {}

    HRESULT Notify(int) override { return E_NOTIMPL; }

    /// Only for a scene window; any other window is a failure.
    IEditorExtensions* GetEditorExtensions(QWidget* window, HRESULT* err) override
    {
        // The cast gives null for a null window as well as for one of another class, and the error
        // is set from that result.
        auto* scene = dynamic_cast<SceneIEditorExtensions*>(window);
        setError(err, yesOrNo(scene));
        return scene;
    }

    /// Item n shows page n - 1.
    HRESULT SelectEditorItem(QWidget* window, int item) override
    {
        auto* scene = dynamic_cast<SceneIEditorExtensions*>(window);
        if (!scene)
            return E_FAIL;
        // Scene's constructor gives its tab widget this name. Item 4 asks for tab 3, the fade
        // times.
        scene->findChild<CTKTabWidget*>("SceneTab")->changeTab(item - 1);
        return S_OK;
    }

protected:
    QWidget* createWindow(int index) override { return new SceneIEditorExtensions(*this, index - 1); }
};

} // namespace

VX9T_ADD_ON(SceneAddOn)
