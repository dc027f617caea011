/*
 * Creates the windows of the GEQ entries: the link dialog for kLinking, otherwise an editor with
 * its library helper, locked unless the entry is the active unit's.
 */
#include "addons/common/AddOnIds.h"
#include "addons/common/libHelper.h"
#include "addons/vx9t_geq_addon/GEQEntries.h"
#include "addons/vx9t_geq_addon/GEQIEditorExtensions.h"
#include "addons/vx9t_geq_addon/LinkingIEditorExtensions.h"

namespace {

using namespace GEQEntries;

class GEQAddOn final : public TAddOn {
public:
    GEQAddOn() : TAddOn("GEQAddOn", AddOnIds::kGEQAddOn, kEntries) {}

    /// Shows a unit in the window of an entry that is locked to it.
    HRESULT SelectEditorItem(QWidget* window, int item) override
    {
        auto* geq = dynamic_cast<GEQIEditorExtensions*>(window);
        // Items count from 1 and units from 0: item 12 selects unit 11, while 0 and 13 fail.
        if (!geq || item < 1 || item > kUnits)
            return E_FAIL;
        geq->selectUnit(item - 1);
        return S_OK;
    }

protected:
    QWidget* createWindow(int index) override
    {
        if (index == kLinking)
            return new LinkingIEditorExtensions;
        auto* window = new GEQIEditorExtensions(index != kActiveUnit, *this);
        // The library button is looked up by object name, so renaming it in GEQ would break this
        // connection.
        NSLibraryCommon::libHelper::create(window, services(), window->findChild<QObject*>("library"),
                                           NSLibraryCommon::kGeqLibrary);
        return window;
    }
};

} // namespace

VX9T_ADD_ON(GEQAddOn)
