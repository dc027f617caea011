#include "widgets/controls/list/TListCommands.h"

#include "interfaces/IPrefsQuery.h"
#include "utilities/Questions.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/list/CListWidge.h"

#include <QProgressDialog>

#include <algorithm>

namespace {

QString aboutEntry(const QString& format, CListWidgeItem& row)
{
    return QString::asprintf(qUtf8Printable(format), qUtf8Printable(row.kindName()), row.number());
}

/// One command on several rows in turn, with a progress window that can stop it.
class TBatch {
public:
    TBatch(CListWidge& list, RowList rows) : m_list(&list), m_rows(std::move(rows)) {}
    ~TBatch() { hideProgress(); }
    Q_DISABLE_COPY_MOVE(TBatch)

    /// Calls `work` with each row that still exists. The first row that it changes begins a new undo step in both
    /// lists: until then, a refusal or a No leaves the undo of the command before.
    template <typename Work>
    void run(Work work)
    {
        bool changed = false;
        for (const TRowPointer& row : m_rows) {
            ++m_done;
            if (row && work(row) && row && m_list && !std::exchange(changed, true))
                m_list->goClearAllUndo(true, row);
            if (isStopped())
                break;
        }
        hideProgress();
        if (!m_list)
            return;
        m_list->triggerUpdate();
        m_list->slotSelectionChanged();
        m_list->setFocus();
    }

    /// May run the event loop. The window only appears when the work takes long.
    void showProgress(const QString& label, CListWidgeItem& row)
    {
        if (m_rows.size() < 2 || m_askedTheUser)
            return;
        if (!std::exchange(m_hasProgress, true)) {
            m_progress = new QProgressDialog({}, CListWidge::tr("Stop"), 0, int(m_rows.size()) + 1, nullptr,
                                             Qt::CustomizeWindowHint | Qt::WindowTitleHint);
            m_progress->setModal(true);
        }
        m_progress->setLabelText(label.arg(row.number()));
        m_progress->setValue(m_done);
    }

    bool ask(const QString& question)
    {
        m_askedTheUser = true;
        hideProgress();
        return TListCommands::confirm(*m_list, question);
    }

    void showError(const QString& error)
    {
        hideProgress();
        if (m_list)
            NS_Utilities::showError(m_list, CListWidge::tr("Error"), error);
    }

private:
    bool isStopped() const { return !m_list || (m_hasProgress && (!m_progress || m_progress->wasCanceled())); }

    /// Its timer would bring it up in front of a message.
    void hideProgress()
    {
        // A window that was stopped still counts, so that the batch stays stopped.
        m_hasProgress = isStopped();
        delete m_progress;
    }

    QPointer<CListWidge> m_list;
    RowList m_rows;
    int m_done = 0;
    bool m_askedTheUser = false;
    bool m_hasProgress = false;
    QPointer<QProgressDialog> m_progress;
};

bool canBeCleared(CListWidgeItem& row)
{
    return row.isValid() && !row.isProtected();
}

} // namespace

bool TListCommands::getPreference(int id, CListWidgeItem& row)
{
    IPrefsQuery* preferences = row.memAPI() ? row.memAPI()->MAPI_prefs() : nullptr;
    return preferences && preferences->GetPreference(id).toBool();
}

bool TListCommands::confirm(QWidget& parent, const QString& question)
{
    return NS_Utilities::askYesNo(&parent, CListWidge::tr("Confirmation"), question);
}

QString TListCommands::storeQuestion(CListWidgeItem& row)
{
    return aboutEntry(CListWidge::tr("Store to %s #%03d?"), row);
}

// Commands

void TListCommands::store()
{
    TBatch batch(m_list, m_list.selectedRows());
    batch.run([&batch](const TRowPointer& row) {
        if (!getPreference(PrefConfirmStore, *row))
            batch.showProgress(CListWidge::tr("Storing library slot #%1"), *row);
        else if (!batch.ask(storeQuestion(*row)))
            return false;
        if (!row)
            return false;
        const QString error = row->store();
        if (!error.isEmpty())
            batch.showError(error);
        return error.isEmpty();
    });
}

void TListCommands::recall()
{
    const TRowPointer row = m_list.selectedItem();
    if (!row)
        return;
    if (getPreference(PrefConfirmRecall, *row) &&
        !confirm(m_list, aboutEntry(CListWidge::tr("Recall from %s #%03d?"), *row)))
        return;

    // A row that is still there tells that its list is.
    const QString error = row ? row->recall() : QString();
    if (!row)
        return;
    // A recall that is cancelled or refused leaves the undo of the command before.
    if (!error.isEmpty())
        return NS_Utilities::showError(&m_list, "VX9T", error);
    m_list.goClearAllUndo(true, row);
    m_list.repaintItem(row);
    m_list.slotSelectionChanged();
}

void TListCommands::clear()
{
    const QPointer list(&m_list);
    TBatch batch(m_list, m_list.selectedRows());
    const bool confirmed = confirm(m_list, CListWidge::tr("Are you sure you want to clear selection?"));
    if (!list)
        return;
    if (!confirmed)
        return list->setFocus();
    batch.run([&batch](const TRowPointer& row) {
        batch.showProgress(CListWidge::tr("Clearing library slot #%1"), *row);
        if (!row || !canBeCleared(*row))
            return false;
        row->clear();
        return true;
    });
}

void TListCommands::clearAll()
{
    for (CListWidgeItem* row : m_list.visibleRows()) {
        if (row && canBeCleared(*row))
            row->clear();
    }
}

void TListCommands::protect()
{
    // A row may keep its protection for undo, so that undo then takes back this command only, as after the others.
    m_list.goClearAllUndo(true);
    const RowList rows = m_list.selectedRows();
    const bool release = std::ranges::any_of(rows, [](CListWidgeItem* row) { return row->isProtected(); });
    for (CListWidgeItem* row : rows) {
        if (row && row->isProtected() == release)
            row->toggleProtect();
    }
    m_list.triggerUpdate();
    m_list.slotSelectionChanged();
}

// Buttons

void TListCommands::attach(Button role, COnOffButton* button)
{
    m_buttons[role] = button;
    if (button)
        button->setEnabled(false);
}

void TListCommands::disableAllButtons()
{
    for (COnOffButton* button : m_buttons) {
        if (button)
            button->setEnabled(false);
    }
}

void TListCommands::updateButtons()
{
    int total = 0;
    int readOnly = 0;
    int guarded = 0;
    int valid = 0;
    for (CListWidgeItem* row : m_list.selectedRows()) {
        ++total;
        readOnly += row->isReadOnly();
        guarded += row->isProtected();
        valid += row->isValid();
    }
    const bool writable = readOnly == 0 && guarded == 0;
    showState(kStore, total > 0 && writable, false);
    showState(kRecall, valid == 1 && m_recallAllowed, true);
    showState(kClear, valid > 0 && writable, false);
    showState(kUndo, m_buttons[kUndo] && m_list.isUndoAvailable(true), false);
    showState(kProtect, valid > readOnly, guarded == valid && valid == total);
}

void TListCommands::showState(Button role, bool enabled, bool on)
{
    if (COnOffButton* button = m_buttons[role]) {
        button->setEnabled(enabled);
        button->setOn(on);
    }
}
