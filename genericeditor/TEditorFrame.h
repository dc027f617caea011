#pragma once

#include <QMdiSubWindow>
#include <QPointer>

#include <optional>

/// The frame around an editor in the workspace. It follows its editor: it is shown, hidden and resized with it, and
/// leaves the workspace when the editor is deleted or given another parent. Editors need not know that it is there.
class TEditorFrame final : public QMdiSubWindow {
    Q_OBJECT

public:
    /// Puts the editor into the workspace, hidden, where it covers least of the others. With a `waitingRoom`, a
    /// hidden widget outside the program's window, the frame waits there until its editor is first shown: an editor
    /// that is opened hidden to be moved into another window then never enters the program's window, whose every
    /// widget Qt would visit as it leaves.
    TEditorFrame(QMdiArea& workspace, QWidget& editor, bool toolWindow, QWidget* waitingRoom = nullptr);

    /// Null for an editor that is neither in the workspace nor waiting to join it.
    static TEditorFrame* of(const QWidget* editor);
    /// The frames that are not hidden, bottom first.
    static QList<TEditorFrame*> shownIn(const QMdiArea& workspace);

    /// The frame's place on the workspace, however that is scrolled, with the size of the editor.
    QRect placement() const;
    /// A placement that fills the workspace maximises the frame.
    void setPlacement(const QRect& placement);
    /// For a new frame that has no placement of its own: it stays where it covers no other, and is cascaded from the
    /// top one otherwise.
    void cascade();
    /// Shrinks the frame, as far as its editor allows, to the workspace in view, and moves it in.
    void fitIntoView();
    void activate();
    /// For a frame that waits outside the workspace: it joins it, placed as asked meanwhile.
    void join();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    /// What the frame's least size and its title bar's regions follow from, besides its size.
    struct Constraints {
        const QWidget* editor = nullptr;
        QString title;
        QSize minimum;
        QSize editorMinimum;
        QSize editorHint;
        Qt::WindowStates state;
        Qt::WindowFlags flags;

        bool operator==(const Constraints&) const = default;
    };

    Constraints constraints() const;
    QPoint scrollOffset() const;
    /// The part of the workspace in view, where frames are placed.
    QSize view() const;
    /// Of the frame, with as small an editor as it can show.
    QSize smallestSize() const;
    /// Moved, or made smaller where it cannot be moved, so that no window that stays on top covers the title bar and
    /// its buttons.
    QRect clearOfToolWindows(QRect frame) const;
    /// Left of `obstacle` and as wide as the room there, or else below it and as high as the room there, as far as
    /// the editor can be made smaller; as it was otherwise.
    QRect narrowedBeside(QRect frame, const QRect& obstacle) const;
    void take(const QRect& geometry);
    void fitAround(QSize editorSize);
    void followEditorSize();
    void followMaximumSize();
    void withdraw();
    void retire();

    /// As the workspace last took them, once it has.
    std::optional<Constraints> m_constraints;
    /// Of a frame that waits outside the workspace.
    QPointer<QMdiArea> m_workspace;
    Qt::WindowFlags m_flags;
    QSize m_firstEditorSize;
    std::optional<QRect> m_placementOnJoining;
    QRect m_placementBeforeMinimising;
    /// The editor's own, while a maximised frame lets it grow to fill the workspace.
    std::optional<QSize> m_editorMaximumBeforeMaximising;
};
