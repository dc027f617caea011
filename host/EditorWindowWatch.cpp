#include "host/EditorWindowWatch.h"

#include <QApplication>
#include <QChildEvent>
#include <QMdiSubWindow>

namespace {

constexpr int kSettleMs = 100;

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Shortcut:
        return true;
    default:
        return false;
    }
}

/// Of a window's frame: its place, size, fold and order in the workspace.
bool isFrameChange(QEvent::Type type)
{
    switch (type) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
    case QEvent::ZOrderChange:
        return true;
    default:
        return false;
    }
}

/// Of any widget in a window: a page or a section that is shown or hidden, a unit named in the title, a window that
/// goes.
bool isContentChange(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowTitleChange:
        return true;
    case QEvent::ChildRemoved:
        return static_cast<const QChildEvent&>(event).child()->isWidgetType();
    default:
        return false;
    }
}

} // namespace

EditorWindowWatch::EditorWindowWatch(const QWidget& page) : m_page(page)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &EditorWindowWatch::mayHaveChanged);
    qApp->installEventFilter(this);
}

EditorWindowWatch::~EditorWindowWatch()
{
    qApp->removeEventFilter(this);
}

bool EditorWindowWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_settle.isActive() && concernsWindows(*watched, *event))
        m_settle.start();
    return false;
}

bool EditorWindowWatch::concernsWindows(const QObject& watched, const QEvent& event) const
{
    if (isInput(event.type()))
        return true;
    if (!watched.isWidgetType())
        return false;
    const auto& widget = static_cast<const QWidget&>(watched);
    if (isFrameChange(event.type()))
        return qobject_cast<const QMdiSubWindow*>(&widget) && m_page.isAncestorOf(&widget);
    return isContentChange(event) && m_page.isAncestorOf(&widget);
}
