/*
 * Connects the event list to a memory interface and repaints it whenever that interface signals a
 * changed library attribute.
 */
#include "addons/vx9t_libtemplate_addon/EventTemplateExtensions.h"

#include "memapi/IMemAPI.h"
#include "widgets/controls/list/CListWidge.h"

EventTemplateExtensions::EventTemplateExtensions(IGenericEditorPluginInterface* addOn, const char* name)
    : CEventTemplate(nullptr, name), TEditorExtensions(addOn)
{
}

HRESULT EventTemplateExtensions::SetMemAPI(IMemAPI* memory)
{
    // When takeMemAPI() returns false, nothing is bound or connected, yet the caller still gets
    // S_OK.
    if (!takeMemAPI(memory))
        return S_OK;
    memory->MAPI_bindChannel(this, 0);
    memory->MAPI_signalSlot(SIGNAL(libAttrChanged(int, int, int)), this, SLOT(handle_libAttrChanged(int, int, int)),
                            true);
    return S_OK;
}

void EventTemplateExtensions::handle_libAttrChanged(int, int, int)
{
    eventList()->triggerUpdate();
}
