#pragma once

#include "addons/common/TEditorExtensions.h"
#include "addons/vx9t_surround_addon/SyncProgress.h"
#include "addons/vx9t_surround_addon/askUser2Sync.h"

#include <QPointer>

#include <memory>

class QProgressDialog;

/// The synchronisation of the whole console: the question, the transfer with its progress window, and the message of
/// a failure. One dialog serves one run, and deletes itself after it.
class AskUser2SyncIEditorExtensions : public askUser2Sync, public TEditorExtensions, public IMPClientProgressHandler {
    Q_OBJECT
    /// Of a run without the question: towards the console.
    Q_PROPERTY(bool recall_upload READ recallUpload WRITE setrecall_upload)
    /// Non-zero runs a partial synchronisation without the question; 42 stands for the whole console.
    Q_PROPERTY(uint recall_selective READ recallSelective WRITE setrecall_selective)

public:
    explicit AskUser2SyncIEditorExtensions(IGenericEditorPluginInterface* addOn, QWidget* parent = nullptr,
                                           const char* name = nullptr);
    ~AskUser2SyncIEditorExtensions() override;

    bool recallUpload() const { return recall_upload; }
    uint recallSelective() const { return recall_selective; }

    HRESULT SavePrivateData(QVariant*) override { return E_FAIL; }
    HRESULT RestorePrivateData(const QVariant*) override { return E_FAIL; }
    /// Reads the choices of the last run. E_FAIL for a second memory.
    HRESULT SetMemAPI(IMemAPI* memory) override;
    HRESULT Execute() override;

    // Any thread; they hand on to the transfer's shared state.
    int reportProgress(int zero, int step, int total, const char16_t* text) override;
    int setStopCode(int zero, int code) override;

public slots:
    /// Shows the latest report.
    void handle_MPProgress() override;
    void stopSynchronization();
    void setrecall_upload(bool bv) { recall_upload = bv; }
    void setrecall_selective(uint refCon) { recall_selective = refCon; }

private:
    struct Run {
        bool partial;
        bool withLibs;
        bool toConsole;
    };

    std::optional<Run> ask();
    bool makeProgressWindow(const Run& run);
    void storeChoices();
    void reportFailure(HRESULT result, HRESULT returned);
    void finish();
    bool fastSyncOffered() const;

    /// Kept by every run that is under way, also when the dialog has gone.
    const std::shared_ptr<SyncProgress> m_progress;
    QPointer<QProgressDialog> m_progressWindow;
};
