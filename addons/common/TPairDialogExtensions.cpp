#include "addons/common/TPairDialogExtensions.h"

#include "utilities/Threads.h"

#include <QDialog>
#include <QPointer>

TPairDialogExtensions::TPairDialogExtensions(QDialog& dialog, const char* address)
    : TEditorExtensions(nullptr), m_address(address), m_dialog(dialog)
{
}

HRESULT TPairDialogExtensions::SetMemAPI(IMemAPI* memory)
{
    takeMemAPI(memory);
    return S_OK;
}

HRESULT TPairDialogExtensions::Execute()
{
    const QPointer<QDialog> alive(&m_dialog);
    if (NS_Utilities::mainThreadRunning() && memApi())
        run(int16_t(m_channel));
    if (alive)
        m_dialog.deleteLater();
    return S_OK;
}
