#include "genericeditor/TEditorFrame.h"

#include <QEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMenu>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

namespace {

constexpr QSize kUnlimited{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};

Qt::WindowFlags frameFlags(const QWidget& editor, bool toolWindow)
{
    Qt::WindowFlags flags =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    flags |= toolWindow ? Qt::WindowStaysOnTopHint : Qt::WindowMinimizeButtonHint;
    flags.setFlag(Qt::WindowMaximizeButtonHint, !toolWindow && editor.minimumSize() != editor.maximumSize());
    return flags;
}

QMargins frameMargins(const QStyle& style)
{
    const int border = style.pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    return {border, style.pixelMetric(QStyle::PM_TitleBarHeight), border, border};
}

/// An editor that can rearrange or scroll its contents may be made smaller than it would like to be.
bool adapts(const QWidget& editor)
{
    return editor.layout() || qobject_cast<const QAbstractScrollArea*>(&editor);
}

QSize smallestEditorSize(const QWidget& editor)
{
    return adapts(editor) ? editor.minimumSizeHint().expandedTo(editor.minimumSize()) : editor.size();
}

/// The size that the editor asks for, cut down to the room there is where it can be.
QSize firstSize(const QWidget& editor, QSize room)
{
    const QSize hint = editor.testAttribute(Qt::WA_Resized) ? QSize() : editor.sizeHint();
    const QSize wanted = hint.isValid() ? hint : editor.size();
    return adapts(editor) ? wanted.boundedTo(room).expandedTo(editor.minimumSizeHint()) : wanted;
}

/// Shrunk, not below `smallest`, to the size of the view, and moved in. A frame that is still too large keeps its top
/// left corner in view, where its title begins.
QRect fitted(QRect frame, QSize view, QSize smallest)
{
    frame.setSize(frame.size().boundedTo(view).expandedTo(smallest));
    frame.moveLeft(std::max(0, std::min(frame.left(), view.width() - frame.width())));
    frame.moveTop(std::max(0, std::min(frame.top(), view.height() - frame.height())));
    return frame;
}

/// Along one axis of a cascade: moved back where the frame fits the view, shortened where the view cuts it anyway.
std::pair<int, int> cascadedSpan(int start, int length, int view)
{
    if (start + length <= view)
        return {start, length};
    return length < view ? std::pair(view - length, length) : std::pair(start, view - start);
}

/// A step down and right from `top`. Where that would take more than half of the frame, a new cascade begins at the
/// top left corner.
QRect cascaded(QSize frame, const QRect& top, QSize view, QSize smallest, int step)
{
    const QRect first = fitted(QRect(QPoint(), frame), view, smallest);
    const auto [left, width] = cascadedSpan(top.left() + step, first.width(), view.width());
    const auto [y, height] = cascadedSpan(top.top() + step, first.height(), view.height());
    const QRect next(left, y, width, height);
    const bool keepsMost =
        next.size().expandedTo(smallest) == next.size() && 2 * width >= first.width() && 2 * height >= first.height();
    return keepsMost ? next : first;
}

} // namespace

TEditorFrame::TEditorFrame(QMdiArea& workspace, QWidget& editor, bool toolWindow, QWidget* waitingRoom)
    : QMdiSubWindow(waitingRoom)
{
    const QMargins margins = frameMargins(*style());
    m_firstEditorSize = firstSize(editor, workspace.maximumViewportSize().shrunkBy(margins));
    // Or activating the frame would put the caret into the editor's first field, for a stray key to change.
    if (editor.focusPolicy() == Qt::NoFocus)
        editor.setFocusPolicy(Qt::ClickFocus);
    editor.hide();
    resize(m_firstEditorSize.grownBy(margins));
    m_flags = frameFlags(editor, toolWindow);
    if (waitingRoom)
        m_workspace = &workspace;
    else
        workspace.addSubWindow(this, m_flags);
    hide();
    // The frame takes the editor's title last: each change to a titled frame, such as joining the workspace, taking
    // the editor or a size, measures and elides the title a dozen times over.
    const QString title = editor.windowTitle();
    {
        const QSignalBlocker quiet(editor);
        editor.setWindowTitle(QString());
        setWidget(&editor);
        fitAround(m_firstEditorSize);
    }
    editor.setWindowTitle(title);
    // Ctrl+W belongs to the menu bar; a second owner would make it ambiguous.
    for (QAction* action : systemMenu()->actions())
        action->setShortcuts(QList<QKeySequence>());
}

void TEditorFrame::join()
{
    if (mdiArea() || !m_workspace)
        return;
    m_workspace->addSubWindow(this, m_flags);
    hide();
    fitAround(m_firstEditorSize);
    if (const std::optional<QRect> placement = std::exchange(m_placementOnJoining, std::nullopt))
        setPlacement(*placement);
    else
        cascade();
}

TEditorFrame* TEditorFrame::of(const QWidget* editor)
{
    return editor ? qobject_cast<TEditorFrame*>(editor->parentWidget()) : nullptr;
}

QList<TEditorFrame*> TEditorFrame::shownIn(const QMdiArea& workspace)
{
    QList<TEditorFrame*> frames;
    for (QMdiSubWindow* subWindow : workspace.subWindowList(QMdiArea::StackingOrder)) {
        if (auto* frame = qobject_cast<TEditorFrame*>(subWindow); frame && frame->widget() && !frame->isHidden())
            frames.append(frame);
    }
    return frames;
}

QPoint TEditorFrame::scrollOffset() const
{
    return {mdiArea()->horizontalScrollBar()->value(), mdiArea()->verticalScrollBar()->value()};
}

QRect TEditorFrame::placement() const
{
    if (!mdiArea())
        return m_placementOnJoining.value_or(QRect());
    if (isMinimized())
        return m_placementBeforeMinimising;
    return {isMaximized() ? QPoint() : pos() + scrollOffset(), contentsRect().size()};
}

void TEditorFrame::setPlacement(const QRect& placement)
{
    if (!mdiArea()) {
        m_placementOnJoining = placement;
        return;
    }
    if (placement == QRect(QPoint(), mdiArea()->maximumViewportSize().shrunkBy(contentsMargins()))) {
        setWindowState(Qt::WindowMaximized);
    } else if (!isMaximized() && !isMinimized()) {
        move(placement.topLeft() - scrollOffset());
        fitAround(placement.size());
    }
}

void TEditorFrame::cascade()
{
    // A waiting frame cascades as it joins.
    if (!mdiArea())
        return;
    QList<TEditorFrame*> others = shownIn(*mdiArea());
    others.removeIf([](const TEditorFrame* other) { return other->isMinimized(); });
    const auto covers = [this](const TEditorFrame* other) { return other->geometry().intersects(geometry()); };
    const bool staysFree =
        others.isEmpty() || (QRect(QPoint(), view()).contains(geometry()) && std::ranges::none_of(others, covers));
    const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    take(clearOfToolWindows(staysFree ? geometry()
                                      : cascaded(size(), others.last()->geometry(), view(), smallestSize(), step)));
}

void TEditorFrame::fitIntoView()
{
    join();
    if (!isMaximized() && !isMinimized())
        take(clearOfToolWindows(fitted(geometry(), view(), smallestSize())));
}

QRect TEditorFrame::clearOfToolWindows(QRect frame) const
{
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        return frame;
    const int titleHeight = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    for (const TEditorFrame* tool : shownIn(*mdiArea())) {
        const QRect obstacle = tool->geometry();
        const QRect titleBar(frame.topLeft(), QSize(frame.width(), titleHeight));
        if (tool == this || !tool->windowFlags().testFlag(Qt::WindowStaysOnTopHint) || !titleBar.intersects(obstacle))
            continue;
        if (frame.width() <= obstacle.left())
            frame.moveRight(obstacle.left() - 1);
        else if (obstacle.right() + 1 + frame.width() <= view().width())
            frame.moveLeft(obstacle.right() + 1);
        else if (obstacle.bottom() + 1 + frame.height() <= view().height())
            frame.moveTop(obstacle.bottom() + 1);
        else
            frame = narrowedBeside(frame, obstacle);
    }
    return frame;
}

QRect TEditorFrame::narrowedBeside(QRect frame, const QRect& obstacle) const
{
    // Too large to be moved clear: a window that may be made smaller gives up width, or else height.
    const QSize smallest = smallestSize();
    if (obstacle.left() >= smallest.width())
        return {QPoint(0, frame.top()), QSize(std::min(frame.width(), obstacle.left()), frame.height())};
    const int below = obstacle.bottom() + 1;
    if (view().height() - below >= smallest.height())
        return {QPoint(frame.left(), below), QSize(frame.width(), std::min(frame.height(), view().height() - below))};
    return frame;
}

void TEditorFrame::activate()
{
    join();
    if (isMinimized())
        showNormal();
    mdiArea()->setActiveSubWindow(this);
}

QSize TEditorFrame::view() const
{
    return mdiArea()->viewport()->size();
}

QSize TEditorFrame::smallestSize() const
{
    return smallestEditorSize(*widget()).grownBy(contentsMargins());
}

void TEditorFrame::take(const QRect& geometry)
{
    move(geometry.topLeft());
    if (geometry.size() != size())
        fitAround(geometry.size().shrunkBy(contentsMargins()));
}

void TEditorFrame::fitAround(QSize editorSize)
{
    followMaximumSize();
    resize(editorSize.expandedTo(widget()->minimumSize()).grownBy(contentsMargins()));
}

void TEditorFrame::followEditorSize()
{
    const QRect room(QPoint(), mdiArea()->maximumViewportSize());
    const bool wasInView = room.contains(geometry());
    fitAround(widget()->size());
    // An editor that unfolds, or gains a scroll bar, must not grow out of the workspace.
    if (wasInView)
        move(std::max(0, std::min(x(), room.width() - width())), std::max(0, std::min(y(), room.height() - height())));
}

void TEditorFrame::followMaximumSize()
{
    if (widget() && !isMinimized() && !isMaximized())
        setMaximumSize(widget()->maximumSize().grownBy(contentsMargins()).boundedTo(kUnlimited));
}

TEditorFrame::Constraints TEditorFrame::constraints() const
{
    const QWidget* editor = widget();
    return {editor,
            windowTitle(),
            minimumSize(),
            editor ? editor->minimumSize() : QSize(),
            editor ? editor->minimumSizeHint() : QSize(),
            windowState(),
            windowFlags()};
}

bool TEditorFrame::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest) {
        followMaximumSize();
        // Qt works out the frame's least size again, and measures and elides the title many times over for it; an
        // editor that lays out its contents anew rarely changes what that comes to.
        const Constraints now = constraints();
        if (std::exchange(m_constraints, now) == now)
            return true;
    }
    // When a dialog ends and nothing had the focus, Qt gives it to the oldest editor, which then covers this one.
    if (event->type() == QEvent::WindowDeactivate && !window()->focusWidget() && mdiArea() &&
        shownIn(*mdiArea()).endsWith(this))
        widget()->setFocus();
    return QMdiSubWindow::event(event);
}

bool TEditorFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != widget() || !(mdiArea() || m_workspace))
        return QMdiSubWindow::eventFilter(watched, event);
    if (event->type() == QEvent::ShowToParent && widget()->parentWidget() == this)
        join();

    // A minimised frame has hidden the editor itself.
    if (event->type() == QEvent::HideToParent && !isMinimized())
        withdraw();
    else if (event->type() == QEvent::ParentChange && widget()->parentWidget() != this)
        retire();
    else if (event->type() == QEvent::Resize && isVisible() && !isMaximized() && widget()->isVisible())
        followEditorSize();
    return QMdiSubWindow::eventFilter(watched, event);
}

void TEditorFrame::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::WindowStateChange || !mdiArea() || !widget())
        return QMdiSubWindow::changeEvent(event);

    // The state is new here, but the frame has not changed its size yet.
    if (isMinimized() && !widget()->isHidden())
        m_placementBeforeMinimising = {pos() + scrollOffset(), contentsRect().size()};
    if (isMaximized() && !m_editorMaximumBeforeMaximising) {
        m_editorMaximumBeforeMaximising = widget()->maximumSize();
        setMaximumSize(kUnlimited);
        widget()->setMaximumSize(kUnlimited);
    }
    QMdiSubWindow::changeEvent(event);
    if (!isMaximized() && m_editorMaximumBeforeMaximising) {
        const QSize own = *m_editorMaximumBeforeMaximising;
        m_editorMaximumBeforeMaximising.reset();
        // Unless the editor has chosen a new one itself meanwhile.
        if (widget()->maximumSize() == kUnlimited)
            widget()->setMaximumSize(own);
        followMaximumSize();
    }
}

void TEditorFrame::childEvent(QChildEvent* event)
{
    QMdiSubWindow::childEvent(event);
    if (event->removed() && !widget() && (mdiArea() || m_workspace))
        retire();
}

void TEditorFrame::withdraw()
{
    if (isHidden())
        return;
    QMdiArea& workspace = *mdiArea();
    const bool wasCurrent = workspace.currentSubWindow() == this;
    hide();
    const QList<TEditorFrame*> others = shownIn(workspace);
    if (others.isEmpty()) {
        workspace.setFocus();
        // The workspace does not always say so itself when its last window is only hidden.
        emit workspace.subWindowActivated(nullptr);
    } else if (wasCurrent) {
        workspace.setActiveSubWindow(others.last());
    }
}

void TEditorFrame::retire()
{
    withdraw();
    setWidget(nullptr);
    if (QMdiArea* workspace = mdiArea())
        workspace->removeSubWindow(this);
    deleteLater();
}
