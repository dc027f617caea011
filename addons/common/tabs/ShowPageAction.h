#pragma once

#include <QObject>
#include <QPointer>

namespace NSTabCommon {

class CTabDialog;

/// A request for a page of a tab window, posted to a later pass of the event loop. One whose window has gone in the
/// meantime does nothing.
class ShowPageAction : public QObject {
    Q_OBJECT

public:
    ShowPageAction(CTabDialog& dialog, int page) : m_dialog(&dialog), m_page(page) {}

    /// Posts a request for that page.
    static void post(CTabDialog& dialog, int page);
    static void run(QObject* action);

private:
    QPointer<CTabDialog> m_dialog;
    int m_page;
};

} // namespace NSTabCommon
