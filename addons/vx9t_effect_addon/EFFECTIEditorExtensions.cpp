/*
 * Joins the effect window to the host's editor calls: the private data is the unit selector's, and
 * a newly taken memory sets the window up.
 */
#include "addons/vx9t_effect_addon/EFFECTIEditorExtensions.h"

#include "addons/common/units/TUnitSelector.h"
#include "memapi/IMemAPI.h"

EFFECTIEditorExtensions::EFFECTIEditorExtensions(bool locked, IGenericEditorPluginInterface* addOn, QWidget* parent)
    : EFFECT(parent), TEditorExtensions(addOn), m_locked(locked)
{
    setAttribute(Qt::WA_DeleteOnClose);
    if (locked)
        units().lock();
}

HRESULT EFFECTIEditorExtensions::SavePrivateData(QVariant* out)
{
    return units().save(out);
}

HRESULT EFFECTIEditorExtensions::RestorePrivateData(const QVariant* in)
{
    return units().restore(in);
}

HRESULT EFFECTIEditorExtensions::SetMemAPI(IMemAPI* memory)
{
    if (!takeMemAPI(memory))
        return S_OK;
    // Has to come first: it creates the selection, without which performUnitChange() returns at
    // once.
    postInitialize();
    memory->MAPI_bindChannel(this, 0);
    connectSelectionProxy();
    updateUnitChange();
    return S_OK;
}
