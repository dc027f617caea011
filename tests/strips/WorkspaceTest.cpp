/*
 * Checks where the program puts its windows on a small screen, how they resize, and when the show
 * counts as changed. The fixture adds to StripTest the places of frames and title bars, in
 * coordinates of the workspace's viewport, and mouse actions sent to a frame as events. Tests that
 * save or open a show queue their DialogAnswers before the menu command, because the dialog is
 * answered while that command is still running.
 */
#include "tests/strips/StripTest.h"
#include "tests/support/Dialogs.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>

#include <functional>

namespace {

// The main window gets this size, not the workspace, so tests read the room that is left from
// view().
constexpr QSize kLaptop{1366, 768};

/// The strip windows and the selected channel in the workspace, on a laptop's screen as well.
class Workspace : public StripTest {
protected:
    // The editor must sit directly in its frame; with another kind of parent the cast gives null.
    static QMdiSubWindow& frameOf(const QWidget& editor)
    {
        return *qobject_cast<QMdiSubWindow*>(editor.parentWidget());
    }

    QRect view() { return workspace().viewport()->rect(); }

    static QRect titleBarOf(const QWidget& editor)
    {
        const QMdiSubWindow& frame = frameOf(editor);
        // A frame's position is relative to the viewport, as view() is, so the two can be
        // compared.
        return {frame.pos(), QSize(frame.width(), frame.style()->pixelMetric(QStyle::PM_TitleBarHeight))};
    }

    /// Whole, with every button on it.
    bool titleBarIsInView(const QWidget& editor) { return view().contains(titleBarOf(editor)); }

    void expectEveryTitleBarInView()
    {
        for (const QWidget* editor : editors())
            EXPECT_TRUE(titleBarIsInView(*editor)) << qPrintable(editor->windowTitle());
    }

    // A frame chooses what a press will do when the pointer moves over it.
    void clickButton(QMdiSubWindow& frame, QStyle::SubControl button)
    {
        QStyleOptionTitleBar title;
        title.initFrom(&frame);
        title.rect = QRect(0, 0, frame.width(), frame.style()->pixelMetric(QStyle::PM_TitleBarHeight));
        title.titleBarFlags = frame.windowFlags();
        // The style places buttons by flags and state: the one that restores a frame has no place
        // while the frame is in its normal state.
        title.titleBarState = uint(frame.windowState());
        title.subControls = QStyle::SC_All;
        const QPoint at = frame.style()->subControlRect(QStyle::CC_TitleBar, &title, button, &frame).center();
        // Goes one pixel aside first, so that the second move changes the position even if the
        // pointer was there already.
        QTest::mouseMove(&frame, at + QPoint(1, 0));
        QTest::mouseMove(&frame, at);
        QTest::mouseClick(&frame, Qt::LeftButton, {}, at);
        settle();
    }

    void dragBy(QWidget& widget, QPoint from, QPoint by)
    {
        QTest::mouseMove(&widget, from + QPoint(1, 0));
        QTest::mouseMove(&widget, from);
        QTest::mousePress(&widget, Qt::LeftButton, {}, from);
        // Stops halfway, so that the frame sees a drag under way before the final position.
        QTest::mouseMove(&widget, from + by / 2);
        QTest::mouseMove(&widget, from + by);
        QTest::mouseRelease(&widget, Qt::LeftButton, {}, from + by);
        settle();
    }
};

} // namespace

TEST_F(Workspace, OnALaptopAWindowTooLargeCanBeMadeSmallerAndMaximised)
{
    editors().first()->close();
    window().resize(kLaptop);
    settle();
    auto& editor = dynamic_cast<QScrollArea&>(strips("CH25-48"));
    QMdiSubWindow& frame = frameOf(editor);
    const QSize opened = editor.size();

    // Two pixels in from the corner, on the border that resizes a frame. The top left stays put,
    // so the offset of the drag is the change in size.
    const QPoint corner(frame.width() - 2, frame.height() - 2);
    dragBy(frame, corner, {-300, -200});
    EXPECT_EQ(editor.size(), opened - QSize(300, 200));
    EXPECT_TRUE(editor.horizontalScrollBar()->isVisible() && editor.verticalScrollBar()->isVisible());

    clickButton(frame, QStyle::SC_TitleBarMaxButton);
    EXPECT_TRUE(frame.isMaximized());
    EXPECT_EQ(frame.geometry(), view());
    EXPECT_EQ(editor.geometry(), frame.contentsRect());

    // Going back must restore the size that the drag left, not the one the window opened with.
    clickButton(frame, QStyle::SC_TitleBarNormalButton);
    EXPECT_FALSE(frame.isMaximized());
    EXPECT_EQ(editor.size(), opened - QSize(300, 200));
}

TEST_F(Workspace, OnALaptopWindowsOpenCascadedAndInView)
{
    window().resize(kLaptop);
    settle();
    QList<QPoint> places;
    for (const char* caption : {"ST IN", "FX RTN", "MIX", "MATRIX", "STEREO", "DCA"}) {
        const QWidget& editor = strips(caption);
        EXPECT_TRUE(titleBarIsInView(editor)) << caption;
        // Compared before its own place is added, or each window would match itself.
        EXPECT_FALSE(places.contains(frameOf(editor).pos())) << caption;
        places << frameOf(editor).pos();
    }
}

TEST_F(Workspace, OnALaptopNoWindowOpensWithItsTitleBarUnderTheSyncWindow)
{
    window().resize(kLaptop);
    settle();
    const QRect sync = frameOf(*choose("Windows/Sync")).geometry();
    for (const char* item : {"Selected Channel/Main View", "Scene/Scene Memory", "MIX", "Patch/Patch List",
                             "GEQ Editor/GEQ1", "Selected Channel/Additional View", "Patch/Input Patch"}) {
        const QWidget& editor = *choose(QStringLiteral("Windows/") + item);
        EXPECT_TRUE(titleBarIsInView(editor)) << item;
        // Only the title bar has to stay clear; the body may lie under the Sync window.
        EXPECT_FALSE(titleBarOf(editor).intersects(sync)) << item;
    }
}

TEST_F(Workspace, AShowFromALargeScreenOpensOnALaptopWithNoTitleBarUnderTheSyncWindow)
{
    QWidget* sync = choose("Windows/Sync");
    QWidget* selectedChannel = choose("Windows/Selected Channel/Main View");
    // Both into the top right corner of the large workspace, where the laptop's fits them side by side no more.
    for (QWidget* editor : {sync, selectedChannel})
        frameOf(*editor).move(view().width() - frameOf(*editor).width(), 0);
    const QString path = m_folder.filePath("corner.vx9t");
    DialogAnswers user;
    user.chooseFile(path);
    choose("File/Save As...");

    // Comes after the save, so the file holds places from the large workspace.
    window().resize(kLaptop);
    settle();
    user.chooseFile(path);
    choose("File/Open...");
    // Asked for anew, because opening a show may replace the editor that sync points to.
    const QWidget* reopenedSync = choose("Windows/Sync");
    const QRect syncFrame = frameOf(*reopenedSync).geometry();
    for (const QWidget* editor : editors()) {
        // The Sync window's own title bar lies within its frame and would fail the check.
        if (editor != reopenedSync) {
            EXPECT_FALSE(titleBarOf(*editor).intersects(syncFrame)) << qPrintable(editor->windowTitle());
        }
    }
    expectEveryTitleBarInView();
}

TEST_F(Workspace, AShowFromALargeScreenOpensOnALaptopWithEveryTitleBarInView)
{
    choose("Windows/ST IN");
    choose("Windows/MIX");
    choose("Windows/Selected Channel/Additional View");
    QWidget* selectedChannel = choose("Windows/Selected Channel/Main View");
    // Into the corner of the large workspace, which a laptop's does not reach.
    for (const QWidget* editor : editors()) {
        QMdiSubWindow& frame = frameOf(*editor);
        // bottomRight() is the last pixel inside, hence the added one. In a view of 1000 by 700, a
        // frame of 400 by 300 goes to 999 + 1 - 400 = 600 and 699 + 1 - 300 = 400.
        frame.move(view().bottomRight() + QPoint(1, 1) - QPoint(frame.width(), frame.height()));
    }
    const QString path = m_folder.filePath("large.vx9t");
    DialogAnswers user;
    user.chooseFile(path);
    choose("File/Save As...");

    // Closed there, it is brought back into view.
    choose("Windows/Close");
    window().resize(kLaptop);
    settle();
    // The same widget comes back, so its old place has to be corrected when it is shown.
    EXPECT_EQ(choose("Windows/Selected Channel/Main View"), selectedChannel);
    EXPECT_TRUE(titleBarIsInView(*selectedChannel));

    // The changes since the save raise a question first, which takes the No; the file dialog then
    // takes the path.
    user.click(QMessageBox::No).chooseFile(path);
    choose("File/Open...");
    // As many as at the save, since the window closed afterwards is still in the file.
    EXPECT_EQ(editors().size(), 5);
    expectEveryTitleBarInView();
    // Bringing the frames into view while opening must not count as a change to the show.
    EXPECT_FALSE(window().isWindowModified());
}

TEST_F(Workspace, MovingFoldingOrClosingAWindowAfterASaveMarksTheShow)
{
    QMdiSubWindow& frame = frameOf(strips("ST IN"));
    // Closing comes last, because the other changes need the window.
    const std::function<void()> changes[] = {
        [&] { frame.move(frame.pos() + QPoint(40, 30)); },
        [&] { choose("View/Show EQ"); },
        [&] { choose("Windows/Close"); },
    };
    DialogAnswers user;
    // One answer for three saves: the first asks for a file, and a dialog from a later one would
    // fail the test as unexpected.
    user.chooseFile(m_folder.filePath("show.vx9t"));
    for (const auto& change : changes) {
        choose("File/Save");
        EXPECT_FALSE(window().isWindowModified());
        change();
        EXPECT_TRUE(waitUntil([this] { return window().isWindowModified(); }));
    }
    // The last change is unsaved, so closing the program asks, and Cancel must keep it open.
    user.click(QMessageBox::Cancel);
    EXPECT_FALSE(window().close());
}

TEST_F(Workspace, TheMarkFollowsAWindowThatIsDraggedAwayAndBack)
{
    QMdiSubWindow& frame = frameOf(strips("ST IN"));
    DialogAnswers user;
    user.chooseFile(m_folder.filePath("show.vx9t"));
    choose("File/Save");
    const QPoint title{frame.width() / 2, frame.style()->pixelMetric(QStyle::PM_TitleBarHeight) / 2};
    const QPoint by{60, 40};

    dragBy(frame, title, by);
    EXPECT_TRUE(waitUntil([this] { return window().isWindowModified(); }));
    dragBy(frame, title, -by);
    // The mark goes off without a save, once the frame is back where the save found it.
    EXPECT_TRUE(waitUntil([this] { return !window().isWindowModified(); }));
}

/// Counts the changes of a window's title, icon text and modified mark, each of which the window system is told.
class TitleWrites : public QObject {
public:
    // Qt drops a filter when its object is destroyed, so a counter covers just its own lifetime.
    explicit TitleWrites(QWidget& window) { window.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // Adds 1 for these three types and 0 for others. The false below lets the window handle
        // the event as usual.
        count += type == QEvent::WindowTitleChange || type == QEvent::IconTextChange || type == QEvent::ModifiedChange;
        return false;
    }
};

TEST_F(Workspace, AnIdleProgramWritesNoTitleWhetherTheShowIsMarkedOrNot)
{
    // Longer than several turns of everything that the program does by the clock.
    constexpr int kStretchMs = 1500;
    // The unmoved pass comes first, since nothing takes the mark off again after the move.
    for (const bool moved : {false, true}) {
        if (moved) {
            QMdiSubWindow& frame = frameOf(strips("ST IN"));
            frame.move(frame.pos() + QPoint(40, 30));
            ASSERT_TRUE(waitUntil([this] { return window().isWindowModified(); }));
        }
        // Lets title changes from opening and marking pass before the counting starts.
        settle();
        const TitleWrites writes(window());
        QTest::qWait(kStretchMs);
        EXPECT_EQ(writes.count, 0) << "moved: " << moved;
    }
}
