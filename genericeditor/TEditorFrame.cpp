#include "genericeditor/TEditorFrame.h"

#include <QEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>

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

/// The size that the editor asks for. One that can rearrange or scroll its contents is cut down to the room there is.
QSize firstSize(const QWidget& editor, QSize room)
{
    const QSize hint = editor.testAttribute(Qt::WA_Resized) ? QSize() : editor.sizeHint();
    const QSize wanted = hint.isValid() ? hint : editor.size();
    const bool adapts = editor.layout() || qobject_cast<const QAbstractScrollArea*>(&editor);
    return adapts ? wanted.boundedTo(room).expandedTo(editor.minimumSizeHint()) : wanted;
}

} // namespace

TEditorFrame::TEditorFrame(QMdiArea& workspace, QWidget& editor, bool toolWindow)
{
    const QMargins margins = frameMargins(*style());
    const QSize editorSize = firstSize(editor, workspace.maximumViewportSize().shrunkBy(margins));
    // Or activating the frame would put the caret into the editor's first field, for a stray key to change.
    if (editor.focusPolicy() == Qt::NoFocus)
        editor.setFocusPolicy(Qt::ClickFocus);
    editor.hide();
    setWidget(&editor);
    resize(editorSize.grownBy(margins));
    workspace.addSubWindow(this, frameFlags(editor, toolWindow));
    hide();
    fitAround(editorSize);
    // Ctrl+W belongs to the menu bar; a second owner would make it ambiguous.
    for (QAction* action : systemMenu()->actions())
        action->setShortcuts(QList<QKeySequence>());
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
    if (isMinimized())
        return m_placementBeforeMinimising;
    return {isMaximized() ? QPoint() : pos() + scrollOffset(), contentsRect().size()};
}

void TEditorFrame::setPlacement(const QRect& placement)
{
    if (placement == QRect(QPoint(), mdiArea()->maximumViewportSize().shrunkBy(contentsMargins()))) {
        setWindowState(Qt::WindowMaximized);
    } else if (!isMaximized() && !isMinimized()) {
        move(placement.topLeft() - scrollOffset());
        fitAround(placement.size());
    }
}

void TEditorFrame::activate()
{
    if (isMinimized())
        showNormal();
    mdiArea()->setActiveSubWindow(this);
}

void TEditorFrame::scrollIntoView()
{
    if (geometry().intersects(mdiArea()->viewport()->rect()))
        return;
    const QPoint corner = placement().topLeft();
    mdiArea()->horizontalScrollBar()->setValue(corner.x());
    mdiArea()->verticalScrollBar()->setValue(corner.y());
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
    if (widget() && !isMinimized())
        setMaximumSize(widget()->maximumSize().grownBy(contentsMargins()).boundedTo(kUnlimited));
}

bool TEditorFrame::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest)
        followMaximumSize();
    // When a dialog ends and nothing had the focus, Qt gives it to the oldest editor, which then covers this one.
    if (event->type() == QEvent::WindowDeactivate && !window()->focusWidget() && mdiArea() &&
        shownIn(*mdiArea()).endsWith(this))
        widget()->setFocus();
    return QMdiSubWindow::event(event);
}

bool TEditorFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != widget() || !mdiArea())
        return QMdiSubWindow::eventFilter(watched, event);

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
    // The state is new here, but the frame has not hidden its editor and shrunk yet.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && mdiArea() && widget() && !widget()->isHidden())
        m_placementBeforeMinimising = {pos() + scrollOffset(), contentsRect().size()};
    QMdiSubWindow::changeEvent(event);
}

void TEditorFrame::childEvent(QChildEvent* event)
{
    QMdiSubWindow::childEvent(event);
    if (event->removed() && !widget() && mdiArea())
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
    mdiArea()->removeSubWindow(this);
    deleteLater();
}
