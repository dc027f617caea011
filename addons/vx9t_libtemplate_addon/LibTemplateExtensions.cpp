/*
 * Ties a library window to the console's memory and turns its change signals into repaints of the
 * internal list. Entry changes are counted and share one delayed repaint, while a change of the
 * protect mark preference repaints at once.
 */
#include "addons/vx9t_libtemplate_addon/LibTemplateExtensions.h"

#include "memapi/CSimpleNotifier.h"
#include "widgets/controls/list/CListWidge.h"

#include <QTimer>

namespace {

/// A burst of changes costs one repaint, this long after its first.
constexpr int kRepaintDelay = 750; // ms
/// The word of the console's preferences that decides how protected entries show.
constexpr int kProtectMarkPreference = 14;

} // namespace

LibTemplateExtensions::LibTemplateExtensions(IGenericEditorPluginInterface* addOn, const char* name)
    : CLibTemplate(nullptr, name), TEditorExtensions(addOn)
{
}

HRESULT LibTemplateExtensions::SetMemAPI(IMemAPI* memory)
{
    // A refusal by the base binds nothing and still reports success.
    if (!takeMemAPI(memory))
        return S_OK;
    memory->MAPI_bindChannel(this, 0);
    memApiAttached();
    memory->MAPI_signalSlot(SIGNAL(libAttrChanged(int, int, int)), this, SLOT(handle_libAttrChanged(int, int, int)),
                            true);
    CSimpleNotifier::Create(*memory, this, "0EkSetupPreference/kPreference", kProtectMarkPreference,
                            SLOT(handle_updateProtectMark(int)));
    return S_OK;
}

void LibTemplateExtensions::handle_libAttrChanged(int, int, int)
{
    // Only the step from 0 starts a timer: five signals within 750 ms count to 5 and give one
    // repaint.
    if (m_pendingRepaints++ == 0)
        QTimer::singleShot(kRepaintDelay, this, &LibTemplateExtensions::post_triggerUpdate);
}

void LibTemplateExtensions::post_triggerUpdate()
{
    // Without this reset no later change would find 0 and start a timer.
    m_pendingRepaints = 0;
    internalList()->triggerUpdate();
}

void LibTemplateExtensions::handle_updateProtectMark(int)
{
    internalList()->triggerUpdate();
}
