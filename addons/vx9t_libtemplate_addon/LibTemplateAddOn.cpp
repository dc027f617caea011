// The library add-on: the scene memory list, a list for each other kind of library, and the event list. None has a
// menu item; the scene window and the library buttons open them by index.
#include "addons/common/AddOnIds.h"
#include "addons/common/TAddOn.h"
#include "addons/vx9t_libtemplate_addon/EventTemplateExtensions.h"
#include "addons/vx9t_libtemplate_addon/LibTemplateExtensions.h"
#include "addons/vx9t_libtemplate_addon/LibraryColumns.h"
#include "addons/vx9t_libtemplate_addon/LibraryKinds.h"
#include "addons/vx9t_libtemplate_addon/ListCellPixmapCache.h"

namespace {

enum LibTemplateEditorIndex { kSceneList = 1, kEventList = 13 };
/// The event list is set up as no kind of library.
constexpr int kEventListKind = 12;

// Every window opens anew: no entry is single-instance.
constexpr EditorEntry kEntry{.flags = 0};
constexpr EditorEntry kEntries[kEventList] = {kEntry, kEntry, kEntry, kEntry, kEntry, kEntry, kEntry,
                                              kEntry, kEntry, kEntry, kEntry, kEntry, kEntry};

class LibTemplateAddOn final : public TAddOn {
public:
    LibTemplateAddOn() : TAddOn("LibTemplateAddOn", AddOnIds::kLibTemplateAddOn, kEntries) {}
    /// The host keeps the library loaded after the last release, so the cells' pixmaps go now, before the
    /// application does.
    ~LibTemplateAddOn() override { ListCellPixmapCache::instance().clear(); }

    /// One, so that the host builds no menu item and learns the identifier; the windows open by index.
    int GetEditorCount(HRESULT* err) override
    {
        TAddOn::GetEditorCount(err);
        return 1;
    }

    QWidget* CreateEditor(int index, HRESULT* err) override
    {
        QWidget* window = TAddOn::CreateEditor(index, err);
        setError(err, yesOrNo(window));
        return window;
    }

    /// Fails for a window that is none of this add-on's kinds.
    IEditorExtensions* GetEditorExtensions(QWidget* window, HRESULT* err) override
    {
        IEditorExtensions* extensions = TAddOn::GetEditorExtensions(window, err);
        setError(err, yesOrNo(extensions));
        return extensions;
    }

protected:
    QWidget* createWindow(int index) override
    {
        if (!memory())
            return nullptr;
        if (index == kEventList) {
            auto* window = new EventTemplateExtensions(this, "Event list window");
            window->goSetupWindow(memory(), kEventListKind);
            return window;
        }
        const bool scene = index == kSceneList;
        auto* window = new LibTemplateExtensions(this, scene ? "PatchEditorWindow" : "Library list window");
        if (scene)
            window->setupLibraryWindow(memory(), NSLibraryCommon::kSceneMemory, NSLibraryCommon::kSceneTitles,
                                       NSLibraryCommon::kSceneSizes, false, true);
        else
            window->setupLibraryWindow(memory(), index - 1, NSLibraryCommon::kLibraryTitles,
                                       NSLibraryCommon::kLibrarySizes, true, false);
        return window;
    }
};

} // namespace

VX9T_ADD_ON(LibTemplateAddOn)
