/*
 * Tests how editor windows are opened, raised, framed, embedded, run as dialogs and deleted, using
 * the sample add-on and the log it keeps. The fixture starts the program and empties the list of
 * calls, so that a test sees its own calls alone. After each test it checks that the records of
 * editors were given back to the add-on they came from and that the lock on the memory is free.
 * QPointer is used where a test must see that a window is gone, because it turns null on deletion.
 */
#include "interfaces/IEditorExtensions.h"
#include "interfaces/IGenericEditorPluginInterface.h"
#include "platform/system/Process.h"
#include "tests/editor/SampleEditorTest.h"

#include <QDir>

#include <future>

using namespace Sample;

namespace {

struct EditorWindows : SampleEditorTest {
    void SetUp() override
    {
        start();
        log().calls.clear();
    }

    void TearDown() override
    {
        // A record of the sample counts 1 and one of its delegate 1000, so 0 means that both kinds
        // went back to the right place.
        EXPECT_EQ(log().recordsOut, 0);
        // Waits for ever if the lock was left held.
        EXPECT_EQ(std::async(std::launch::async, [this] { return memory().MAPI_suspended(); }).get(), E_FAIL);
    }
};

TEST_F(EditorWindows, ASingleInstanceIsRaisedAndOthersMultiply)
{
    ASSERT_THAT(shown(), ElementsAre(kSingle));
    QWidget* single = activeEditor();
    EXPECT_EQ(single->size(), QSize(300, 200));
    EXPECT_EQ(single->font().pointSize(), 8);
    // Two requests must give two different windows, as this entry has no single-instance flag.
    EXPECT_NE(choose("Windows/More/Many"), choose("Windows/More/Many"));

    frameOf(single)->showMinimized();
    EXPECT_EQ(choose("Windows/a page"), single);
    // The entry "a page" has no item of its own, so its index, 5, is what the window is asked to
    // select.
    EXPECT_EQ(single->property("item"), kSecondPage);
    EXPECT_TRUE(single->isVisible());
    EXPECT_THAT(shown(), ElementsAre(kMany, kMany, kSingle));

    // A window that has been closed is not offered again while it waits for its deletion.
    const QPointer closed = single;
    // The old window still waits for its deletion when the new one is asked for. Had it been
    // handed out again, fresh would turn null with it or closed would not be null.
    single->close();
    const QPointer fresh = open(kSingle);
    EXPECT_TRUE(fresh && !closed);
}

TEST_F(EditorWindows, TheTopWindowStaysOnTopAfterADialogThoughNothingHadTheFocus)
{
    open(kMany);
    // Without a focus widget, nothing but the stacking itself tells which editor was on top.
    QApplication::focusWidget()->clearFocus();
    QDialog dialog(&window());
    for (QWidget* next : std::initializer_list<QWidget*>{&dialog, &window()}) {
        next->show();
        next->activateWindow();
        ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == next; }));
    }
    settle();
    EXPECT_THAT(shown(), ElementsAre(kSingle, kMany));
}

TEST_F(EditorWindows, AKeptWindowComesBackWhereItWas)
{
    const QPointer kept = open(kKept);
    frameOf(kept)->setGeometry(400, 300, 500, 350);
    // Closing the frame hides this editor without deleting it, so the same object and the same
    // place are expected later.
    frameOf(kept)->close();
    settle();
    EXPECT_THAT(shown(), ElementsAre(kSingle));
    EXPECT_EQ(activeEditor()->windowTitle().toInt(), kSingle);

    ASSERT_EQ(open(kKept), kept);
    EXPECT_EQ(frameOf(kept)->geometry(), QRect(400, 300, 500, 350));
    EXPECT_TRUE(kept->isVisible());

    // Null closes all windows, and a kept one is then really deleted.
    services().CloseEditorWindow(nullptr);
    EXPECT_FALSE(kept);
    EXPECT_THAT(workspace().subWindowList(), IsEmpty());
}

TEST_F(EditorWindows, AToolWindowStaysOnTopAndKeepsItsFixedSize)
{
    QMdiSubWindow* frame = frameOf(open(kTool));
    // Raises kSingle, which must still end up below the tool window.
    open(kSingle);
    EXPECT_THAT(shown(), ElementsAre(kSingle, kTool));
    frame->resize(600, 600);
    EXPECT_EQ(frame->contentsRect().size(), QSize(150, 80));
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(EditorWindows, SiblingsAreClosedUnlessTheyRefuse)
{
    // Of the three windows open by then, only this one refuses; kSingle and kKept have to go.
    open(kMany)->setProperty("stubborn", true);
    open(kKept);
    choose("Windows/Be alone");
    EXPECT_THAT(shown(), ElementsAre(kMany, kAlone));
}

TEST_F(EditorWindows, OnlyWindowsWithoutTheFlagAreMadeUnderTheLock)
{
    open(kKept);
    open(kUnlocked);
    // 3 is kKept and 9 is kUnlocked, the entry with EditorNoLock.
    EXPECT_THAT(log().calls, ElementsAre("create 3 locked", "create 9 free"));
}

TEST_F(EditorWindows, DialogsAreExecutedUnlessTheyAreHandedOver)
{
    DialogAnswers answers;
    // Two dialogs run here, and each asks one question.
    answers.click(QMessageBox::Yes).click(QMessageBox::Yes);
    log().extensionsAsked = 0;
    // The dialog is over when the call returns, so there is no window to give.
    EXPECT_EQ(open(kDialog), nullptr);
    choose("Run/Handed over");
    EXPECT_THAT(log().calls, ElementsAre("execute free", "answered", "deleted suspended", "execute free", "answered",
                                         "deleted suspended"));
    // Once for each dialog, which is executed through the same answer.
    EXPECT_EQ(log().extensionsAsked, 2);
    // The entry has the flags of a dialog, but its window is a plain QWidget without the
    // extensions needed to execute it.
    EXPECT_EQ(open(kNoExtensions), nullptr);

    // With the hand-over flag a direct request does not execute the dialog; the caller gets it
    // hidden and without a parent. From the menu, above, it was executed.
    const QWidget* handedOver = open(kHandedOver, false);
    ASSERT_TRUE(handedOver);
    EXPECT_TRUE(handedOver->isHidden() && !handedOver->parent());
    EXPECT_THAT(shown(), ElementsAre(kSingle));
}

TEST_F(EditorWindows, AWindowIsNotSweptAwayWhileItsOwnCodeRuns)
{
    // Gets rid of the default window and its line about deletion, which would otherwise stand in
    // the list checked below.
    services().CloseEditorWindow(nullptr);
    log().calls.clear();
    // Runs in SetMemAPI and again in Execute. A dialog deleted by it could not go on to log
    // "answered", which must come before the deletion.
    log().meanwhile = [this] { services().CloseEditorWindow(nullptr); };
    DialogAnswers answers;
    answers.click(QMessageBox::Yes);
    open(kDialog);
    EXPECT_THAT(log().calls, ElementsAre("execute free", "answered", "deleted suspended"));
    EXPECT_TRUE(open(kMany));
}

TEST_F(EditorWindows, ARequestForADialogThatIsRunningLeavesItAlone)
{
    QStringList answers;
    // Asked while the dialog is given the memory and while it runs.
    log().meanwhile = [&] {
        QWidget* window = nullptr;
        // Asks for the very dialog whose code is running. It must fail with a null window both
        // times, and the single "execute" below shows that no second dialog was started.
        const HRESULT result = services().OpenEditor(kId, kDialog, &window, nullptr, true);
        answers << QString("%1 %2").arg(result == S_OK ? "opened" : "failed").arg(window ? "window" : "null");
    };
    DialogAnswers questions;
    questions.click(QMessageBox::Yes);
    EXPECT_EQ(open(kDialog), nullptr);
    EXPECT_THAT(answers, ElementsAre("failed null", "failed null"));
    EXPECT_THAT(log().calls, ElementsAre("execute free", "answered", "deleted suspended"));
}

TEST_F(EditorWindows, ADialogRunsAgainThoughTheLastOneIsNotDeletedYet)
{
    DialogAnswers answers;
    answers.click(QMessageBox::Yes).click(QMessageBox::Yes);
    // Goes to the service directly and does not settle between the requests, so that the first
    // dialog may still wait for its deletion. E_FAIL comes even from a dialog that ran, hence the
    // count of answers.
    for (int request = 0; request < 2; ++request) {
        QWidget* window = nullptr;
        EXPECT_EQ(services().OpenEditor(kId, kDialog, &window, nullptr, true), E_FAIL);
    }
    EXPECT_EQ(log().calls.count("answered"), 2);
}

TEST_F(EditorWindows, ADelegateMakesTheWindowAndTakesItsRecordBack)
{
    QWidget* window = open(kDelegated);
    EXPECT_EQ(window->property("item"), 77);
    QWidget* found = nullptr;
    // The window is known under the id of the delegate that made it, not under the one it was
    // asked for with.
    EXPECT_EQ(services().FindEditorWindow(kDelegateId, kDelegated, &found), S_OK);
    EXPECT_EQ(found, window);

    IGenericEditorPluginInterface* maker = nullptr;
    IGenericEditorPluginInterface* asked = nullptr;
    dynamic_cast<IEditorExtensions*>(window)->GetAddOn(&maker);
    EXPECT_EQ(services().FindAddOn(kId, &asked), S_OK);
    EXPECT_NE(maker, asked);
}

TEST_F(EditorWindows, TheFrameFollowsItsEditor)
{
    QWidget* editor = activeEditor();
    const QPointer frame = frameOf(editor);
    editor->resize(420, 130);
    EXPECT_EQ(frame->contentsRect().size(), QSize(420, 130));
    // Puts the frame on the bottom edge. When the editor then grows from 130 to 310 in height, the
    // frame has to move up to keep its bottom at the edge.
    frame->move(0, workspace().viewport()->height() - frame->height());
    editor->setFixedSize(200, 310);
    settle();
    EXPECT_EQ(frame->contentsRect().size(), QSize(200, 310));
    EXPECT_EQ(frame->geometry().bottom(), workspace().viewport()->rect().bottom());
    editor->hide();
    EXPECT_THAT(shown(), IsEmpty());
    editor->show();
    EXPECT_THAT(shown(), ElementsAre(kSingle));

    delete editor;
    // The frame leaves the list at once, while its own deletion may take until the program has
    // settled.
    EXPECT_THAT(workspace().subWindowList(), IsEmpty());
    settle();
    EXPECT_FALSE(frame);
    EXPECT_THAT(log().calls, ElementsAre("deleted suspended"));
}

TEST_F(EditorWindows, AnEmbeddedEditorLeavesItsFrameAndGoesWithItsPage)
{
    QWidget* tabs = activeEditor();
    const QPointer first = open(kMany, false);
    const QPointer second = open(kMany, false);
    EXPECT_THAT(shown(), ElementsAre(kSingle));
    // Both ways of embedding are tried: the service for the first window and plain setParent() for
    // the second.
    services().ReparentEditorWindow(first, tabs, {5, 5}, true);
    second->setParent(tabs);
    second->show();
    settle();
    EXPECT_EQ(workspace().subWindowList().size(), 1);
    EXPECT_TRUE(first->isVisible() && second->isVisible());

    // Its deletion is already pending when the page that owns it closes. The count of 3, for the
    // page and its two children, shows that each was deleted once.
    second->deleteLater();
    choose("Windows/Close");
    EXPECT_FALSE(first || second);
    EXPECT_EQ(log().calls.count("deleted suspended"), 3);
}

TEST_F(EditorWindows, AWindowOpenedHiddenStaysOutOfTheProgramsWindowUntilItIsShown)
{
    const QPointer hidden = open(kMany, false);
    // Opened hidden, it must not be inside the program's window; showing it is what gives it a
    // frame.
    EXPECT_FALSE(workspace().window()->isAncestorOf(hidden));
    hidden->show();
    settle();
    ASSERT_TRUE(frameOf(hidden));
    EXPECT_TRUE(workspace().subWindowList().contains(frameOf(hidden)));
    EXPECT_TRUE(frameOf(hidden)->isVisible());
    EXPECT_FALSE(hidden->isWindow());
}

TEST_F(EditorWindows, AWindowOutOfSightIsScrolledTo)
{
    QMdiSubWindow* frame = frameOf(activeEditor());
    open(kMany);
    // Far outside the view, so that raising the window alone would not make it visible.
    frame->move(5000, 4000);
    open(kSingle);
    EXPECT_TRUE(workspace().viewport()->rect().contains(frame->geometry()));
}

TEST_F(EditorWindows, NoneOpensWhenTheQuotaIsUsedUp)
{
    const QPointer hidden = open(kMany, false);
    DialogAnswers answers;
    // Both limits are tried from each side: at 2499 objects of the first kind a window still
    // opens, at 2500 it is refused with a message.
    for (const auto& [kind, firstTooMany] : {std::pair(GR_GDIOBJECTS, 2500), {GR_USEROBJECTS, 4000}}) {
        overrideGuiResources(kind, firstTooMany - 1);
        EXPECT_TRUE(open(kMany));
        overrideGuiResources(kind, firstTooMany);
        answers.click(QMessageBox::Ok);
        EXPECT_FALSE(open(kMany));
        // Removes the override, so that the next kind is tested by itself.
        overrideGuiResources(kind, std::nullopt);
    }
    EXPECT_THAT(answers.captions, ElementsAre("VX9T", "VX9T"));
    EXPECT_FALSE(hidden);
}

TEST_F(EditorWindows, TheSkeletonRefusesWhatItDoesNotHave)
{
    IGenericEditorPluginInterface* addOn = nullptr;
    services().FindAddOn(kId, &addOn);
    // The two nearest values that must be refused around the entries 1 to 12, besides 0: -1 and
    // 13.
    for (const int index : {-1, int(kPastLast)}) {
        HRESULT infoResult = S_OK;
        HRESULT createResult = S_OK;
        EXPECT_FALSE(addOn->GetEditorInfo(index, &infoResult) || addOn->CreateEditor(index, &createResult) ||
                     open(index));
        EXPECT_EQ(infoResult, E_FAIL);
        EXPECT_EQ(createResult, E_FAIL);
    }
    for (const auto& [index, tag] : {std::pair(kSingle, "SINGLE__"), {kMany, ""}}) {
        EditorDescriptor* record = addOn->GetEditorInfo(index, nullptr);
        EXPECT_STREQ(record->windowTag, tag);
        // Records fetched by hand have to be given back, or the sum in TearDown() would not be 0.
        addOn->ReleaseEditorInfo(record);
    }
    QString folder;
    services().GetAddOnFolder(addOn, &folder);
    // The fixture installs the sample as "below/SAMPLE.DLL", so its folder is not the plug-in
    // folder itself.
    EXPECT_EQ(folder, pluginFolder() + "/below");
}

} // namespace
