#pragma once

#include "addons/common/TEditorExtensions.h"

#include <QString>

class QDialog;

/// The IEditorExtensions side of a dialog about a pair of channels. The opener sets the channel, the address and the
/// name offset, and runs Execute, after which the dialog deletes itself. The dialog belongs to no add-on.
class TPairDialogExtensions : public TEditorExtensions {
public:
    int channel() const { return m_channel; }
    int chNameTableOffs() const { return m_nameOffset; }

    HRESULT SavePrivateData(QVariant*) override { return E_FAIL; }
    HRESULT RestorePrivateData(const QVariant*) override { return E_FAIL; }
    /// Binds nothing: Execute binds what it asks about.
    HRESULT SetMemAPI(IMemAPI* memory) override;
    /// Asks about the pair on the GUI thread only.
    HRESULT Execute() override;

protected:
    /// `dialog` is the window itself; `address` is the default of its address property.
    TPairDialogExtensions(QDialog& dialog, const char* address);
    ~TPairDialogExtensions() = default;

    /// Asks about the pair of `channel` and makes or breaks it; there is a memory. The dialog may be deleted meanwhile.
    virtual void run(int16_t channel) = 0;

    int m_channel = 0;
    QString m_address;
    int m_nameOffset = 0;

private:
    QDialog& m_dialog;
};
