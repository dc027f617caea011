#include "addons/vx9t_surround_addon/SyncProgress.h"

#include "platform/appserver/TMarshallEvent.h"

namespace {

/// The window shows one line of the text; what is longer than that is not the console's, and is cut off unread.
constexpr qsizetype kLongestText = 1024;

QString textOf(const char16_t* text)
{
    qsizetype length = 0;
    while (text && length < kLongestText && text[length] != 0)
        ++length;
    return text ? QString::fromUtf16(text, length) : QString();
}

} // namespace

int SyncProgress::reportProgress(int, int step, int total, const char16_t* text)
{
    const QMutexLocker locker(&m_lock);
    if (m_result != 0 || !m_showing || !m_dialog)
        return 0;
    // A deep copy: the GUI thread never shares the reporting thread's text.
    m_report = {textOf(text), step, total};
    if (m_pending++ == 0)
        TMarshallEvent::post(m_dialog, m_announce);
    return 0;
}

int SyncProgress::setStopCode(int, int code)
{
    const QMutexLocker locker(&m_lock);
    m_result = code;
    return 0;
}

HRESULT SyncProgress::result() const
{
    const QMutexLocker locker(&m_lock);
    return m_result;
}

void SyncProgress::setShowing(bool showing)
{
    const QMutexLocker locker(&m_lock);
    m_showing = showing;
}

SyncProgress::Report SyncProgress::takeReport()
{
    const QMutexLocker locker(&m_lock);
    // Cleared with the copy, so that a report which comes while the window is being updated is announced again.
    m_pending = 0;
    Report report = m_report;
    report.text.detach();
    return report;
}

void SyncProgress::detach()
{
    const QMutexLocker locker(&m_lock);
    m_dialog = nullptr;
    m_showing = false;
}
