/*
 * Joins the tab window to the host's calls for saving and restoring, with the index of the current
 * tab as the only data.
 */
#include "addons/common/tabs/TTabWindow.h"

#include <QVariant>

namespace NSTabCommon {

TTabWindow::TTabWindow(int pageCount, IGenericEditorPluginInterface* addOn, IClientServices* services, const Look& look,
                       const char* name)
    : CTabDialog(pageCount, services, look, nullptr, name), TEditorExtensions(addOn)
{
}

HRESULT TTabWindow::SavePrivateData(QVariant* out)
{
    if (!out)
        return E_FAIL;
    *out = currentPage();
    return S_OK;
}

HRESULT TTabWindow::RestorePrivateData(const QVariant* in)
{
    if (!in)
        return E_FAIL;
    // The result is dropped on purpose of the return value: a refused tab leaves the current one
    // and still gives S_OK.
    setCurrentPage(*in);
    return S_OK;
}

HRESULT TTabWindow::SetMemAPI(IMemAPI* memory)
{
    takeMemAPI(memory);
    return S_OK;
}

} // namespace NSTabCommon
