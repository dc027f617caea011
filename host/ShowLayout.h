#pragma once

#include <QByteArray>

class HostSite;

/// The editor windows of the show as it was opened or last saved. The editor counts only a change of its values as a
/// change of its document; with this the host counts a window that is moved, closed, opened or folded too.
class ShowLayout {
public:
    explicit ShowLayout(HostSite& site);
    ~ShowLayout();
    ShowLayout(const ShowLayout&) = delete;
    ShowLayout& operator=(const ShowLayout&) = delete;

    /// A show is being opened. Its windows count as they are once the editor has opened them.
    void awaitReopen();
    /// The windows as they are now are the saved ones.
    void keep();
    bool changed() const;
    /// Reads the windows afresh for changedWhenChecked(). Call it when they may have changed: read five times a
    /// second, the layout would cost an idle editor more than all the rest of its work.
    void check() { m_changedWhenChecked = changed(); }
    bool changedWhenChecked() const { return m_changedWhenChecked; }

private:
    QByteArray current() const;

    HostSite& m_site;
    /// The first windows of the program are opened as a show's are.
    bool m_awaitingReopen = true;
    QByteArray m_kept;
    bool m_changedWhenChecked = false;
};
