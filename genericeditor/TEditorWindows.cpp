#include "genericeditor/TEditorWindows.h"

#include "genericeditor/CompIMPInitialise.h"
#include "genericeditor/TEditorFrame.h"
#include "memapi/MemoryAccess.h"

#include <QApplication>

namespace {

bool isHidden(const QWidget& window)
{
    const TEditorFrame* frame = TEditorFrame::of(&window);
    return frame ? frame->isHidden() : window.isHidden();
}

} // namespace

void TEditorWindows::add(QWidget& window, const QString& key, int index)
{
    m_records.push_back({&window, key, index});
    connect(&window, &QObject::destroyed, this, &TEditorWindows::createdEditorsDestroyedHandler);
    window.installEventFilter(this);
}

bool TEditorWindows::Record::awaitsDeletion() const
{
    // Qt clears the attribute when the close has been accepted and the deletion is scheduled.
    return askedToDeleteItself && !window->testAttribute(Qt::WA_DeleteOnClose);
}

QWidget* TEditorWindows::find(const QString& key) const
{
    const auto found = std::ranges::find_if(
        m_records, [&](const Record& record) { return record.key == key && !record.awaitsDeletion(); });
    return found == m_records.end() ? nullptr : found->window;
}

int TEditorWindows::indexOf(const QWidget* window) const
{
    const auto found = std::ranges::find(m_records, window, &Record::window);
    return found == m_records.end() ? 0 : found->index;
}

void TEditorWindows::discard(QWidget& window)
{
    if (const auto found = std::ranges::find(m_records, &window, &Record::window); found != m_records.end())
        found->key.clear();
    window.deleteLater();
}

void TEditorWindows::destroyHidden()
{
    const auto isIdle = [this](const Record& record) {
        // A window that was handed over may never show itself, and only ask a question: then its code is running.
        const bool mayBeAsking = record.window->isWindow() && QApplication::activeModalWidget();
        return isHidden(*record.window) && !mayBeAsking && !m_spared.contains(record.window);
    };
    // A window takes those that are embedded in it along, so the search starts afresh each time.
    for (;;) {
        const auto found = std::ranges::find_if(m_records, isIdle);
        if (found == m_records.end())
            return;
        destroy(found->window);
    }
}

void TEditorWindows::destroyAll()
{
    while (!m_records.empty())
        destroy(m_records.front().window);
}

void TEditorWindows::destroy(QObject* window)
{
    const TMemoryLock lock(*m_component.memory());
    const TNotificationPause pause(*m_component.memory());
    delete window;
}

void TEditorWindows::createdEditorsDestroyedHandler(QObject* window)
{
    // For a window that its parent or its add-on deletes, this is the first that is heard of it.
    const TMemoryLock lock(*m_component.memory());
    const TNotificationPause pause(*m_component.memory());
    std::erase_if(m_records, [&](const Record& record) { return record.window == window; });
    while (!window->children().isEmpty())
        delete window->children().first();
}

void TEditorWindows::noteClosing(Record& record)
{
    record.askedToDeleteItself |= record.window->testAttribute(Qt::WA_DeleteOnClose);
    const TEditorFrame* frame = TEditorFrame::of(record.window);
    m_remembered[record.key] = frame ? frame->placement() : record.window->rect();
}

bool TEditorWindows::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::DeferredDelete) {
        destroy(watched);
        return true;
    }
    if (event->type() == QEvent::Close) {
        if (const auto found = std::ranges::find(m_records, watched, &Record::window); found != m_records.end())
            noteClosing(*found);
    }
    return false;
}
