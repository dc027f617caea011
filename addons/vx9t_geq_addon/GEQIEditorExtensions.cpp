/*
 * Connects the GEQ form to an editor window's memory, saved data and link dialog. SetMemAPI brings
 * the form to life, and saving and restoring are left to the unit selector.
 */
#include "addons/vx9t_geq_addon/GEQIEditorExtensions.h"

#include "addons/common/AddOnIds.h"
#include "addons/common/HandOver.h"
#include "addons/common/TAddOn.h"
#include "addons/common/units/TUnitSelector.h"
#include "addons/vx9t_geq_addon/GEQEntries.h"
#include "interfaces/IClientServices.h"
#include "memapi/CValueRangeProxy.h"

GEQIEditorExtensions::GEQIEditorExtensions(bool locked, TAddOn& addOn, QWidget* parent, const char* name)
    : GEQ(parent, name), TEditorExtensions(&addOn), m_addOn(addOn)
{
    if (locked)
        units().lock();
    connect(link_button, &QAbstractButton::clicked, this, &GEQIEditorExtensions::invokePairingDialog);
}

bool GEQIEditorExtensions::isLocked() const
{
    return units().locked();
}

HRESULT GEQIEditorExtensions::SavePrivateData(QVariant* out)
{
    return units().save(out);
}

HRESULT GEQIEditorExtensions::RestorePrivateData(const QVariant* in)
{
    return units().restore(in);
}

HRESULT GEQIEditorExtensions::SetMemAPI(IMemAPI* memory)
{
    // When takeMemAPI declines, nothing below is connected, and the caller still gets S_OK.
    if (!takeMemAPI(memory))
        return S_OK;
    m_link = CSimpleNotifier::Create(*memory, this, "FEkGEQ/kGEQLink", -1, SLOT(handle_linkModeChange(int)));
    postInitialize(-1);
    memory->MAPI_bindChannel(this, 0);
    // This comes after postInitialize, which creates the selection that the unit buttons are
    // connected to.
    connectSelectionProxy();
    return S_OK;
}

void GEQIEditorExtensions::handle_linkModeChange(int link)
{
    link_button->setOn(link > 0);
}

void GEQIEditorExtensions::invokePairingDialog()
{
    // The button shows the console's link, which the dialog may change.
    link_button->setOn(!link_button->isOn());
    IClientServices* services = m_addOn.services();
    // False means that this window went away during the dialog, so m_link must not be touched.
    // Without services or a selection no dialog runs and it stays true.
    bool alive = true;
    // Within this window, closing it ends the dialog before it writes anything.
    if (services && unitSelection())
        alive = HandOver::executeWithin(*services, AddOnIds::kGEQAddOn, GEQEntries::kLinking,
                                        {{"channel", units().unit()}}, *this);
    // Makes the notifier report its value again, so that handle_linkModeChange sets the button to
    // the console's link even if the dialog changed nothing.
    if (alive && m_link)
        m_link->triggerValueChanged();
}
