#pragma once

#include "memapi/IMPClientProgressHandler.h"
#include "platform/com/Result.h"

#include <QMutex>
#include <QString>

#include <optional>

class QObject;

/// What the console and the synchronisation dialog share while a transfer runs: the result word, which is also the
/// stop code, and the latest report. The console may hold it after the dialog has gone, so it outlives the dialog
/// for as long as a transfer runs, and the dialog detaches from it when it goes. Any thread.
class SyncProgress : public IMPClientProgressHandler {
public:
    struct Report {
        QString text;
        int step = 0;
        int total = 0;
    };
    /// Called on the GUI thread with the dialog, for the first report that finds no update on its way.
    using Announce = void (*)(QObject* dialog);

    SyncProgress(QObject& dialog, Announce announce) : m_dialog(&dialog), m_announce(announce) {}

    /// Keeps the report unless the transfer has ended or stopped, or there is no window to show it in; of the text no
    /// more than a line's worth, 1024 UTF-16 units.
    int reportProgress(int zero, int step, int total, const char16_t* text) override;
    int setStopCode(int zero, int code) override;

    /// The word that the console is given. Non-zero stops the transfer.
    HRESULT* resultWord() { return &m_result; }
    HRESULT result() const;
    void setResult(HRESULT result) { setStopCode(0, result); }

    /// Whether reports have a window to go to.
    void setShowing(bool showing);
    /// The latest report, which from now on counts as shown. GUI thread.
    Report takeReport();
    /// From now on every report is dropped. Called by the dialog as it goes.
    void detach();

private:
    mutable QMutex m_lock;
    QObject* m_dialog;
    const Announce m_announce;
    HRESULT m_result = 0;
    bool m_showing = false;
    Report m_report;
    /// Reports since the window was last updated; 0 when no update is on its way.
    int m_pending = 0;
};
