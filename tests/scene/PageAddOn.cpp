// An add-on under another's identifier whose editors fill the scene window's pages. Its editor of the scene memory
// cannot be asked while the application's property "mute" is true.
#include "addons/common/AddOnIds.h"
#include "tests/scene/SceneMemoryEditor.h"

namespace {

/// The library's scene memory is 1 and its event list 13.
constexpr std::array<EditorEntry, 13> kEntries{};

class PageAddOn : public TAddOn {
public:
    PageAddOn() : TAddOn("PageAddOn", PAGE_ADD_ON_ID, kEntries) {}

protected:
    QWidget* createWindow(int index) override
    {
        if (PAGE_ADD_ON_ID == AddOnIds::kLibTemplateAddOn && index == 1 && !qApp->property("mute").toBool())
            return new SceneMemoryEditor(this, index);
        return new PageEditor(this, index);
    }
};

} // namespace

VX9T_ADD_ON(PageAddOn)
