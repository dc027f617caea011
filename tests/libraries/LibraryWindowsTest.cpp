/*
 * Runs the library windows inside the whole program and works them as a user would, by clicks,
 * drags, typing and answers to message boxes. SetUp starts the program and closes its editors; a
 * test then opens a window, selects a row with click and presses a button by its object name with
 * press. Results are checked in the lists, in the console's entries and in its parameter cells.
 * Questions are met by answers queued in DialogAnswers before the action that raises them, in the
 * order in which they come up. Windows that close during a test are held in a QPointer, which
 * turns null when they are gone.
 */
#include "addons/common/AddOnIds.h"
#include "interfaces/IGenericEditorPluginInterface.h"
#include "interfaces/IPrefsQuery.h"
#include "tests/libraries/ListGestures.h"
#include "tests/support/Dialogs.h"
#include "tests/support/EditorTest.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CTKTabBar.h"
#include "widgets/controls/CTKTabWidget.h"
#include "widgets/controls/list/CListWidge.h"
#include "widgets/controls/list/CListWidgeItem.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QLabel>
#include <QPaintEvent>
#include <QTest>

namespace {

constexpr int kSceneEditor = 1;
constexpr int kEventEditor = 13;
constexpr int kFirstMix = 64;
enum SceneColumn { kTitle = 1, kInputLink = 4, kComment = 7, kMidi = 9, kTx = 10, kGpi = 11 };
constexpr int kGpiWidth = 20;
constexpr int kFaderWord = 257;
constexpr int kEventListPage = 1;
constexpr int kGateKind = 7;
constexpr char kSelectedChannel[] = "kBackupKeySelect/kKeySelectSelCh";

/// The mean of the picture's pixels, from 0 to 255.
double lightness(const QImage& picture)
{
    double sum = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            sum += qGray(picture.pixel(x, y));
    }
    // The lower bound of 1 keeps an empty picture from dividing by zero; it gives 0. The 64-bit
    // product also matches the type of 1LL, as std::max needs.
    return sum / std::max(1LL, qint64(picture.width()) * picture.height());
}

/// Gathers what the widget paints while it lives.
class PaintWatch : public QObject {
public:
    // The region is held by reference and must outlive the watch. Qt drops the filter by itself
    // when the watch is destroyed.
    PaintWatch(QWidget& widget, QRegion& painted) : m_painted(painted) { widget.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted += static_cast<QPaintEvent*>(event)->region();
        // False passes the event on, so the widget still paints as usual.
        return false;
    }

private:
    QRegion& m_painted;
};

/// The library windows in the running program, opened as the scene window and the LIBRARY buttons open them.
class LibraryWindowsTest : public EditorTest {
protected:
    void SetUp() override
    {
        start();
        // Later tests expect editors() to be empty once their own window has closed, so they have
        // to start without the editors that the program opens.
        services().CloseEditorWindow(nullptr);
    }

    static CListWidgeItem& row(CListWidge& list, int number)
    {
        for (CListWidgeItem* each : list.rows()) {
            // Blank filler rows, as in the event list, are skipped, so a number leads to a real
            // entry.
            if (!each->getDummyItem() && each->number() == number)
                return *each;
        }
        // Throwing suits a function that returns a reference, and the event list test relies on it
        // to prove that a row is absent.
        throw std::runtime_error("There is no row " + std::to_string(number));
    }
    /// Gives the list the focus as a click does, and selects the row.
    void click(QWidget& window, CListWidge& list, int number)
    {
        window.activateWindow();
        list.setFocus();
        // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
        // line.
        ASSERT_TRUE(waitUntil([&] { return list.hasFocus(); }));
        CListWidgeItem& target = row(list, number);
        // itemRect is in viewport coordinates, so the row has to be scrolled into view before its
        // centre can be clicked.
        list.scrollToItem(&target);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.itemRect(&target).center());
    }
    /// A button takes no new press until a moment after its last release, as a quick second click of a hand.
    void press(QWidget& window, const char* name)
    {
        auto& button = find<COnOffButton>(window, name);
        ASSERT_TRUE(waitUntil([&] { return !button.isClicked(); }));
        QTest::mouseClick(&button, Qt::LeftButton);
        settle();
    }
    /// Clicks the first row and shift-clicks the last.
    void select(QWidget& window, CListWidge& list, int first, int last)
    {
        click(window, list, first);
        // The click above set the anchor of the selection. The last row may be out of view, so it
        // is scrolled in as well before the shift-click extends the selection to it.
        CListWidgeItem& target = row(list, last);
        list.scrollToItem(&target);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ShiftModifier, list.itemRect(&target).center());
    }
    QStringList titles(CListWidge& list, int first, int last)
    {
        QStringList shown;
        for (int number = first; number <= last; ++number)
            shown << row(list, number).cellText(kTitle, 0);
        return shown;
    }
    void showPage(QWidget& sceneWindow, int page)
    {
        auto* bar = find<CTKTabWidget>(sceneWindow, "SceneTab").findChild<CTKTabBar*>();
        ASSERT_TRUE(bar);
        // The page is turned by a click on its tab and not by setting the index, so a question
        // before the page change comes up as it does for a user.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
        settle();
    }
    void doubleClick(CListWidge& list, int number, int column)
    {
        CListWidgeItem& target = row(list, number);
        list.scrollToItem(&target);
        // The point lies 10 pixels into the displayed column and at half the height of the row, in
        // viewport coordinates.
        const QPoint point{list.columnViewportPosition(column) + 10, list.itemRect(&target).center().y()};
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, point);
    }
    void confirm(int preference, bool on) { memory().MAPI_prefs()->SetPreference(preference, int(on)); }
    QObject& entry(int kind, int number)
    {
        QObject* object = nullptr;
        EXPECT_EQ(memory().MAPI_libraryObject(kind, short(number), &object, nullptr, false, 0), S_OK);
        return *object;
    }
    QWidget& openSelectedChannel(int channel)
    {
        set("kBackupKeySelect/kKeySelectSelCh", 0, channel);
        QWidget* view = choose("Windows/Selected Channel/Main View");
        // The function returns a reference, so a window that did not open ends the test with an
        // exception.
        if (!view)
            throw std::runtime_error("The selected channel did not open");
        return *view;
    }
    QWidget& pressLibrary(QWidget& view, const char* button)
    {
        QTest::mouseClick(&find<COnOffButton>(view, button), Qt::LeftButton);
        settle();
        // The list is taken from the active editor after settling, so a press must bring the list
        // to the front, whether it is new or was open already. The object name guards against
        // taking the view itself for the list.
        QWidget* library = activeEditor();
        if (!library || library->objectName() != "Library list window")
            throw std::runtime_error("No library list came up");
        return *library;
    }
};

TEST_F(LibraryWindowsTest, TheSceneListAndTheEventListOpenByIndexAsThePageHostAsksForThem)
{
    IGenericEditorPluginInterface* addOn = nullptr;
    ASSERT_EQ(services().FindAddOn(AddOnIds::kLibTemplateAddOn, &addOn), S_OK);
    // The count does not bound the index: it is 1, yet index 13 has a record and 14 gives null.
    EXPECT_EQ(addOn->GetEditorCount(nullptr), 1);
    EditorDescriptor* record = addOn->GetEditorInfo(kEventEditor, nullptr);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->flags, 0);
    // The record goes back to the add-on that handed it out.
    addOn->ReleaseEditorInfo(record);
    EXPECT_EQ(addOn->GetEditorInfo(14, nullptr), nullptr);

    QWidget* scene = open(AddOnIds::kLibTemplateAddOn, kSceneEditor, false);
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->objectName(), "PatchEditorWindow");
    EXPECT_EQ(scene->windowTitle(), "Scene");
    EXPECT_EQ(scene->size(), QSize(815, 538));
    EXPECT_EQ(find<CListWidge>(*scene, "cListInternal").columnCount(), 14);
    EXPECT_FALSE(find<COnOffButton>(*scene, "onoffProtect").isHidden());
    EXPECT_EQ(find<CLabelDisplay>(*scene, "lblDisplay").text(), "NO FILE");
    // The entries are not single-instance: every request makes a window.
    EXPECT_NE(open(AddOnIds::kLibTemplateAddOn, kSceneEditor, false), scene);

    QWidget* events = open(AddOnIds::kLibTemplateAddOn, kEventEditor, false);
    ASSERT_TRUE(events);
    EXPECT_EQ(events->objectName(), "Event list window");
    EXPECT_EQ(events->windowTitle(), "Form1");

    // The result starts as a failure, so S_OK below shows that the call wrote it. It is still S_OK
    // when the stranger is passed in, so E_FAIL is likewise written by the second call.
    HRESULT result = E_FAIL;
    EXPECT_TRUE(addOn->GetEditorExtensions(events, &result));
    EXPECT_EQ(result, S_OK);
    QWidget stranger;
    EXPECT_FALSE(addOn->GetEditorExtensions(&stranger, &result));
    EXPECT_EQ(result, E_FAIL);
}

TEST_F(LibraryWindowsTest, TheEqLibraryButtonOpensOneListThatStoresAndRecallsTheSelectedChannel)
{
    // Both confirmations are on, so the store and the recall each use up one of the two Yes
    // answers queued below.
    confirm(PrefConfirmStore, true);
    confirm(PrefConfirmRecall, true);
    QWidget& view = openSelectedChannel(0);
    QWidget& library = pressLibrary(view, "eqLibraryButton");
    auto& internal = find<CListWidge>(library, "cListInternal");
    EXPECT_TRUE(find<COnOffButton>(library, "onoffProtect").isHidden());
    EXPECT_EQ(internal.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);

    set("kInputEQ/kEQ2G", 0, 120);
    click(library, internal, 1);
    DialogAnswers answers;
    answers.click(QMessageBox::Yes).click(QMessageBox::Yes);
    press(library, "onoffStore");
    EXPECT_EQ(answers.texts.first(), "Store to Input EQ Library #001?");
    EXPECT_EQ(entry(5, 1).property("lib_title"), "In EQ 001");

    set("kBackupKeySelect/kKeySelectSelCh", 0, 1);
    // The selected channel is 1 by now. The entry holds channel 0's gain of 120, and the recall
    // must write it to channel 1.
    click(library, internal, 1);
    press(library, "onoffRecall");
    EXPECT_EQ(answers.texts.last(), "Recall from Input EQ Library #001?");
    EXPECT_EQ(get("kInputEQ/kEQ2G", 1), 120);

    // A second press raises the same list.
    const int windows = int(editors().size());
    EXPECT_EQ(&pressLibrary(view, "eqLibraryButton"), &library);
    EXPECT_EQ(int(editors().size()), windows);
}

TEST_F(LibraryWindowsTest, ABurstOfChangesCostsOneRepaintAfterItsFirst)
{
    QWidget* scene = open(AddOnIds::kLibTemplateAddOn, kSceneEditor, true);
    ASSERT_TRUE(scene);
    QElapsedTimer burst;
    burst.start();
    // The 20 stores follow each other without waiting. The property then counts 20 changes that
    // await a repaint, and it returns to 0 when that repaint has been done.
    for (int number = 1; number <= 20; ++number)
        entry(0, number).setProperty("lib_store", 1);
    EXPECT_EQ(scene->property("pendingRepaints"), 20);
    ASSERT_TRUE(waitUntil([&] { return scene->property("pendingRepaints") == 0; }));
    // The delay shows that the changes were gathered: a repaint for each store would not have
    // waited 750 milliseconds.
    EXPECT_GE(burst.elapsed(), 750);
}

TEST_F(LibraryWindowsTest, ARecallFromTheGateListWithAMixSelectedSaysWhy)
{
    QWidget& view = openSelectedChannel(0);
    QWidget& gates = pressLibrary(view, "gateLibraryButton");
    set("kBackupKeySelect/kKeySelectSelCh", 0, kFirstMix);
    click(gates, find<CListWidge>(gates, "cListInternal"), 0);
    // Without the confirmation, the refusal is the one message of the recall, and the list of
    // texts can be compared as a whole.
    confirm(PrefConfirmRecall, false);
    DialogAnswers answers;
    answers.click(QMessageBox::Ok);
    press(gates, "onoffRecall");
    EXPECT_EQ(answers.texts, QStringList{"This library is for input channels only"});
}

TEST_F(LibraryWindowsTest, AStoreOrRecallThatIsRefusedOrCancelledKeepsTheUndoOfTheCommandBefore)
{
    QWidget& view = openSelectedChannel(0);
    QWidget& gates = pressLibrary(view, "gateLibraryButton");
    auto& internal = find<CListWidge>(gates, "cListInternal");
    auto& undo = find<COnOffButton>(gates, "onoffUndo");
    constexpr int kStored = 3;
    constexpr int kOther = 4;
    confirm(PrefConfirmStore, false);
    confirm(PrefConfirmRecall, false);
    // The entry starts empty, so the store makes it valid and undoing that very store makes it
    // empty again. This is what the last check looks at.
    entry(kGateKind, kStored).setProperty("lib_clear", 1);
    click(gates, internal, kStored);
    press(gates, "onoffStore");
    ASSERT_TRUE(row(internal, kStored).isValid());

    struct Failure {
        const char* what;
        int number;
        const char* button;
        int selected;
        int confirmation;
        QMessageBox::StandardButton answer;
    };
    // A refused command has a MIX selected, which has no gate, and its message is closed with Ok.
    // A cancelled one has input 0 selected and would succeed, but its confirmation is answered
    // with No.
    const Failure kFailures[] = {
        {"a recall refused", kStored, "onoffRecall", kFirstMix, PrefConfirmRecall, QMessageBox::Ok},
        {"a recall cancelled", kStored, "onoffRecall", 0, PrefConfirmRecall, QMessageBox::No},
        {"a store refused", kOther, "onoffStore", kFirstMix, PrefConfirmStore, QMessageBox::Ok},
        {"a store cancelled", kOther, "onoffStore", 0, PrefConfirmStore, QMessageBox::No},
    };
    for (const Failure& failure : kFailures) {
        SCOPED_TRACE(failure.what);
        set(kSelectedChannel, 0, failure.selected);
        // The confirmation is switched on just for the cancelled cases. In a refused case it would
        // add a question for which no answer is queued.
        confirm(failure.confirmation, failure.answer == QMessageBox::No);
        click(gates, internal, failure.number);
        DialogAnswers answers;
        answers.click(failure.answer);
        press(gates, failure.button);
        // Off again, so that the next case starts without a question of this kind.
        confirm(failure.confirmation, false);
        EXPECT_TRUE(undo.isEnabled());
    }
    set(kSelectedChannel, 0, 0);
    // Four failed commands have passed since the store. Had one of them replaced the undo, row 3
    // would still be valid after this press.
    press(gates, "onoffUndo");
    EXPECT_FALSE(row(internal, kStored).isValid()) << "the store is taken back";
}

TEST_F(LibraryWindowsTest, AReopenedLayoutKeepsOneListAKind)
{
    // The list is open when the show is saved, so the layout in the show file includes it.
    pressLibrary(openSelectedChannel(0), "eqLibraryButton");
    const QString file = m_folder.filePath("show.vx9t");
    {
        DialogAnswers user;
        user.chooseFile(file);
        choose("File/Save As...");
    }
    quit();
    start(file);
    // The editors are counted anew at each call, since those from before the restart no longer
    // exist.
    const auto lists = [this] {
        return std::ranges::count_if(editors(),
                                     [](QWidget* each) { return each->objectName() == "Library list window"; });
    };
    ASSERT_EQ(lists(), 1);
    QWidget* view = choose("Windows/Selected Channel/Main View");
    ASSERT_TRUE(view);
    // The list that came back with the layout must be recognised as this button's list; a second
    // one would make the count 2.
    pressLibrary(*view, "eqLibraryButton");
    EXPECT_EQ(lists(), 1);
}

TEST_F(LibraryWindowsTest, TheSceneWindowsPagesHoldTheSceneListAndTheEventList)
{
    QWidget* sceneWindow = choose("Windows/Scene/Scene Memory");
    ASSERT_TRUE(sceneWindow);
    auto& scene = find(*sceneWindow, "PatchEditorWindow");
    auto& fileList = find<CListWidge>(scene, "cListFile");
    // The store into FILE row 1 leaves the file with unsaved changes, which is what makes the page
    // change ask.
    click(scene, fileList, 1);
    confirm(PrefConfirmStore, false);
    press(scene, "onoffStore");

    auto* bar = find<CTKTabWidget>(*sceneWindow, "SceneTab").findChild<CTKTabBar*>();
    ASSERT_TRUE(bar);
    const int eventList = 1;
    DialogAnswers answers;
    // The answers are used in order: the first tab click meets Cancel and stays, the second meets
    // No and turns the page.
    answers.click(QMessageBox::Cancel).click(QMessageBox::No);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(eventList).center());
    settle();
    EXPECT_FALSE(sceneWindow->findChild<QWidget*>("Event list window")) << "Cancel stays";
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(eventList).center());
    settle();
    EXPECT_TRUE(sceneWindow->findChild<QWidget*>("Event list window")) << "No goes on";
    EXPECT_EQ(answers.texts.size(), 2);
}

TEST_F(LibraryWindowsTest, TheSyncWindowShowsTheLastSceneAndItsEdits)
{
    QWidget* sync = choose("Windows/Sync");
    ASSERT_TRUE(sync);
    auto& scene = find<QLabel>(*sync, "scene_label");
    // The label follows with a delay, so each of its texts is awaited. Scene 5 reads " 005 "; a
    // fader change puts a dot in the last place, and a recall takes the dot away again.
    entry(0, 5).setProperty("lib_store", 1);
    ASSERT_TRUE(waitUntil([&] { return scene.text() == " 005 "; })) << qPrintable(scene.text());
    set("kInputFader/kFader", 0, 300);
    ASSERT_TRUE(waitUntil([&] { return scene.text() == " 005."; })) << qPrintable(scene.text());
    entry(0, 5).setProperty("lib_recall_lib", 1);
    EXPECT_TRUE(waitUntil([&] { return scene.text() == " 005 "; })) << qPrintable(scene.text());
}

TEST_F(LibraryWindowsTest, TheHeadAmpListHasAMenuItemThatRaisesTheOpenList)
{
    QWidget* first = choose("Windows/HA Library");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->objectName(), "Library list window");
    // The same pointer means that the open window was raised and no second one was made.
    EXPECT_EQ(choose("Windows/HA Library"), first);
}

TEST_F(LibraryWindowsTest, UnsavedFileRowsAreAskedAboutBeforeThePageChangesOrTheWindowCloses)
{
    QWidget* scene = open(AddOnIds::kLibTemplateAddOn, kSceneEditor, true);
    ASSERT_TRUE(scene);
    auto& fileList = find<CListWidge>(*scene, "cListFile");
    click(*scene, fileList, 3);
    confirm(PrefConfirmStore, false);
    press(*scene, "onoffStore");
    ASSERT_TRUE(row(fileList, 3).isValid());

    const auto ask = [&](int closing) {
        bool answer = false;
        // The method is called by name, as the window is known here just as a QWidget. The
        // argument is 0 for a page change and 1 for closing.
        QMetaObject::invokeMethod(scene, "K_READY_FOR_CLOSE", Q_RETURN_ARG(bool, answer), Q_ARG(int, closing));
        return answer;
    };
    DialogAnswers answers;
    // Two answers serve three calls. Cancel refuses the first page change and No allows the
    // second, which also leaves the file clean, so the closing call asks nothing and then empties
    // the rows.
    answers.click(QMessageBox::Cancel).click(QMessageBox::No);
    EXPECT_FALSE(ask(0));
    EXPECT_TRUE(ask(0));
    EXPECT_TRUE(row(fileList, 3).isValid()) << "a page change keeps the rows";
    EXPECT_TRUE(ask(1));
    EXPECT_FALSE(row(fileList, 3).isValid());
    EXPECT_EQ(find<CLabelDisplay>(*scene, "lblDisplay").text(), "NO FILE");
}

TEST_F(LibraryWindowsTest, TwoListsOfAKindShareOneFileWhichTheLastToCloseEmpties)
{
    // The console keeps one file side a kind, so both lists show the same rows.
    const QPointer<QWidget> first = open(AddOnIds::kLibTemplateAddOn, kSceneEditor, true);
    const QPointer<QWidget> second = open(AddOnIds::kLibTemplateAddOn, kSceneEditor, true);
    ASSERT_TRUE(first && second);
    auto& rows = find<CListWidge>(*first, "cListFile");
    confirm(PrefConfirmStore, false);
    click(*first, rows, 3);
    press(*first, "onoffStore");

    DialogAnswers answers;
    const QString path = m_folder.filePath("both.VX9");
    answers.chooseFile(path);
    // The row was stored from the first window and is saved from the second. The file name must
    // then appear in the first one too.
    press(*second, "onoffFileSave");
    EXPECT_EQ(find<CLabelDisplay>(*first, "lblDisplay").text(), "both.VX9");
    // Another row after the save gives the shared file unsaved changes again.
    click(*first, rows, 4);
    press(*first, "onoffStore");

    // Changes made in one list are asked about in the other, which leaves the rows to the first.
    answers.click(QMessageBox::No);
    // The first window still shows the rows, so closing the second after a No must empty neither
    // them nor the file name.
    services().CloseEditorWindow(second);
    ASSERT_FALSE(second);
    EXPECT_EQ(answers.texts, QStringList{"Save changes to " + path + "?"});
    EXPECT_TRUE(row(rows, 4).isValid());
    EXPECT_EQ(find<CLabelDisplay>(*first, "lblDisplay").text(), "both.VX9");

    click(*first, rows, 5);
    press(*first, "onoffStore");
    answers.click(QMessageBox::No);
    // Now the last list of the kind closes. It asks for a second time, because of row 5, and after
    // the No the file side is emptied.
    services().CloseEditorWindow(first);
    EXPECT_EQ(answers.texts.size(), 2);
    ASSERT_FALSE(first);
    QObject* entry = nullptr;
    // No list is left to look at, so the console is asked for its file entry; the `true` chooses
    // the file side.
    ASSERT_EQ(memory().MAPI_libraryObject(0, 4, &entry, nullptr, true, 0), S_OK);
    EXPECT_FALSE(entry->property("lib_valid").toBool());
}

TEST_F(LibraryWindowsTest, TheSceneWindowClosedOnAnotherPageKeepsItsFileForTheNextWindow)
{
    QPointer<QWidget> sceneWindow = choose("Windows/Scene/Scene Memory");
    ASSERT_TRUE(sceneWindow);
    auto* scene = &find(*sceneWindow, "PatchEditorWindow");
    confirm(PrefConfirmStore, false);
    // Row 3 is stored and then saved, so the file has a name and nothing unsaved. Turning the page
    // and closing the window can therefore both go without a question.
    click(*scene, find<CListWidge>(*scene, "cListFile"), 3);
    press(*scene, "onoffStore");
    const QString path = m_folder.filePath("kept.VX9");
    DialogAnswers answers;
    answers.chooseFile(path);
    press(*scene, "onoffFileSaveAs");

    // The console keeps the rows: they come back under their name, and closing the page empties them as ever.
    showPage(*sceneWindow, kEventListPage);
    // The scene list is not the current page when its window closes, so the rows stay in the
    // console.
    services().CloseEditorWindow(sceneWindow);
    ASSERT_FALSE(sceneWindow);
    sceneWindow = choose("Windows/Scene/Scene Memory");
    ASSERT_TRUE(sceneWindow);
    scene = &find(*sceneWindow, "PatchEditorWindow");
    auto& rows = find<CListWidge>(*scene, "cListFile");
    EXPECT_TRUE(row(rows, 3).isValid());
    EXPECT_EQ(find<CLabelDisplay>(*scene, "lblDisplay").text(), "kept.VX9");
    // This time the scene page is in front, and closing it empties the file side, as the last
    // check confirms.
    services().CloseEditorWindow(sceneWindow);
    EXPECT_TRUE(answers.texts.isEmpty()) << "the file is saved";
    QObject* entry = nullptr;
    ASSERT_EQ(memory().MAPI_libraryObject(0, 3, &entry, nullptr, true, 0), S_OK);
    EXPECT_FALSE(entry->property("lib_valid").toBool());
}

TEST_F(LibraryWindowsTest, AWindowClosedWhileItsFileDialogOrAQuestionOfItsFileIsOpenTakesTheFileWithIt)
{
    const QString foreign = m_folder.filePath("foreign.VX9");
    const QString existing = m_folder.filePath("existing.VX9");
    // Both files hold text that is no library: one is there to be refused on opening, the other to
    // raise the question about overwriting.
    for (const QString& path : {foreign, existing}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a library");
    }
    confirm(PrefConfirmStore, false);
    // The closing step below refers to this variable itself, so in every round it closes the
    // window opened in that round.
    QPointer<QWidget> scene;
    DialogAnswers answers;
    // Later, so that a question that closing asks finds its answer.
    const auto closeScene = [&](QDialog&) { QTimer::singleShot(0, [&] { services().CloseEditorWindow(scene); }); };
    // One moment at which a window can close: `button` raises the dialog and `answer` queues what
    // happens in it. With `unsavedRows`, a row is stored first, so that closing has something to
    // ask about.
    struct Case {
        const char* what;
        const char* button;
        bool unsavedRows;
        std::function<void()> answer;
    };
    const Case cases[] = {
        {"the file dialog", "onoffFileOpen", false, [&] { answers.then(closeScene); }},
        {"the refusal of a foreign file", "onoffFileOpen", false,
         [&] { answers.chooseFile(foreign).then(closeScene); }},
        // Closing asks about the unsaved rows once more.
        {"the question whether to overwrite", "onoffFileSaveAs", true,
         [&] { answers.chooseFile(existing).then(closeScene).click(QMessageBox::No); }},
        {"the question whether to save", "onoffFileClose", true,
         [&] { answers.then(closeScene).click(QMessageBox::No); }},
    };
    for (const Case& each : cases) {
        scene = open(AddOnIds::kLibTemplateAddOn, kSceneEditor, true);
        ASSERT_TRUE(scene);
        if (each.unsavedRows) {
            click(*scene, find<CListWidge>(*scene, "cListFile"), 3);
            press(*scene, "onoffStore");
        }
        // Queued after the preparation and right before the press, so that the answers meet the
        // dialogs of this button.
        each.answer();
        press(*scene, each.button);
        // The dialog runs within the press, so the window must already be gone when press returns.
        EXPECT_FALSE(scene) << each.what;
        EXPECT_TRUE(editors().isEmpty()) << each.what;
    }
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The overwrite question was cut short by the closing window, so the file must still hold its
    // old text.
    EXPECT_EQ(file.readAll(), "not a library");
}

TEST_F(LibraryWindowsTest, TheSceneWindowClosedWhileItAsksBeforeAPageChangeGoesWithoutTurningThePage)
{
    QPointer<QWidget> sceneWindow = choose("Windows/Scene/Scene Memory");
    ASSERT_TRUE(sceneWindow);
    auto& scene = find(*sceneWindow, "PatchEditorWindow");
    confirm(PrefConfirmStore, false);
    click(scene, find<CListWidge>(scene, "cListFile"), 3);
    // The unsaved row makes the tab ask before it turns the page.
    press(scene, "onoffStore");

    DialogAnswers answers;
    // Closing asks about the unsaved rows once more.
    answers.then([&](QDialog&) { QTimer::singleShot(0, [&] { services().CloseEditorWindow(sceneWindow); }); })
        .click(QMessageBox::No);
    // The tab turns on the press, and the release finds no bar.
    auto* bar = find<CTKTabWidget>(*sceneWindow, "SceneTab").findChild<CTKTabBar*>();
    ASSERT_TRUE(bar);
    QTest::mousePress(bar, Qt::LeftButton, {}, bar->tabRect(kEventListPage).center());
    // The window closed inside the press, under its own question. No editors may remain either,
    // which an event list opened by the page change would break.
    EXPECT_FALSE(sceneWindow);
    EXPECT_TRUE(editors().isEmpty());
}

TEST_F(LibraryWindowsTest, CommandsOnTheFileListMakeItAskBeforeItClosesAndThoseOnInternalDataDoNot)
{
    QWidget* scene = open(AddOnIds::kLibTemplateAddOn, kSceneEditor, true);
    ASSERT_TRUE(scene);
    auto& fileList = find<CListWidge>(*scene, "cListFile");
    auto& internal = find<CListWidge>(*scene, "cListInternal");
    confirm(PrefConfirmStore, false);
    // Only a file with unsaved changes asks, and then Cancel keeps the scene window on its page.
    const auto holdsThePage = [&] {
        bool ready = false;
        QMetaObject::invokeMethod(scene, "K_READY_FOR_CLOSE", Q_RETURN_ARG(bool, ready), Q_ARG(int, 0));
        return !ready;
    };
    click(*scene, fileList, 3);
    press(*scene, "onoffStore");
    // No to the question keeps the rows and leaves the file clean.
    DialogAnswers answers;
    // This No uses up the question raised by the first store. From here on the file is clean, and
    // a question can come only from the commands below.
    answers.click(QMessageBox::No);
    EXPECT_FALSE(holdsThePage());
    ASSERT_TRUE(row(fileList, 3).isValid());

    // The two commands on INTERNAL DATA must leave the file clean. Row 3 is protected and then
    // released again, and both changes count as unsaved.
    const std::tuple<CListWidge*, int, const char*> commands[] = {{&internal, 6, "onoffStore"},
                                                                  {&internal, 6, "onoffProtect"},
                                                                  {&fileList, 3, "onoffProtect"},
                                                                  {&fileList, 3, "onoffProtect"},
                                                                  {&fileList, 4, "onoffStore"}};
    for (const auto& [list, number, button] : commands) {
        click(*scene, *list, number);
        press(*scene, button);
        if (list != &fileList) {
            EXPECT_FALSE(holdsThePage()) << button;
            // No answer is queued for these commands, since an unused one would be taken by the
            // next question and shift all that follow.
            continue;
        }
        // Cancel shows that the file asks and holds the page. No then lets it go and cleans the
        // file, so the next command starts from a clean one.
        answers.click(QMessageBox::Cancel).click(QMessageBox::No);
        EXPECT_TRUE(holdsThePage()) << button;
        EXPECT_FALSE(holdsThePage()) << button;
    }
    // An undo on INTERNAL DATA takes back the FILE list's last change too, which the file then has to save.
    click(*scene, internal, 6);
    press(*scene, "onoffUndo");
    answers.click(QMessageBox::Cancel).click(QMessageBox::No);
    EXPECT_TRUE(holdsThePage()) << "onoffUndo";
    EXPECT_FALSE(holdsThePage()) << "onoffUndo";
}

TEST_F(LibraryWindowsTest, ACommandRefusedOnTheFileListLeavesItClean)
{
    QWidget* scene = open(AddOnIds::kLibTemplateAddOn, kSceneEditor, true);
    ASSERT_TRUE(scene);
    auto& fileList = find<CListWidge>(*scene, "cListFile");
    // A file with unsaved changes asks, and No leaves it clean; an unexpected question fails the test.
    const auto holdsThePage = [&] {
        bool ready = false;
        QMetaObject::invokeMethod(scene, "K_READY_FOR_CLOSE", Q_RETURN_ARG(bool, ready), Q_ARG(int, 0));
        return !ready;
    };
    confirm(PrefConfirmStore, false);
    click(*scene, fileList, 3);
    press(*scene, "onoffStore");
    DialogAnswers answers;
    answers.click(QMessageBox::No);
    // Uses up the No above, so the file is clean before the refused commands start.
    ASSERT_FALSE(holdsThePage());

    confirm(PrefConfirmStore, true);
    // The store into the empty row 4 and the clearing of row 3 each ask first, and No stops them.
    const std::pair<int, const char*> refused[] = {{4, "onoffStore"}, {3, "onoffClear"}};
    for (const auto& [number, button] : refused) {
        click(*scene, fileList, number);
        answers.click(QMessageBox::No);
        press(*scene, button);
        // No answer is left in the queue at this point, so the file must be clean and ask nothing.
        EXPECT_FALSE(holdsThePage()) << button;
    }
    EXPECT_TRUE(row(fileList, 3).isValid());
    EXPECT_FALSE(row(fileList, 4).isValid());
}

TEST_F(LibraryWindowsTest, QuittingAsksAboutUnsavedFileRowsAndCancelKeepsEveryWindow)
{
    QWidget* scene = open(AddOnIds::kLibTemplateAddOn, kSceneEditor, true);
    ASSERT_TRUE(scene);
    auto& fileList = find<CListWidge>(*scene, "cListFile");
    // The stored row gives the file the unsaved changes that quitting has to ask about.
    click(*scene, fileList, 2);
    confirm(PrefConfirmStore, false);
    press(*scene, "onoffStore");
    // A second list of the kind shows the same rows, and is closing too.
    ASSERT_TRUE(open(AddOnIds::kLibTemplateAddOn, kSceneEditor, true));

    // The show is asked about first, as its windows changed; then the file.
    DialogAnswers answers;
    answers.click(QMessageBox::No).click(QMessageBox::Cancel);
    EXPECT_FALSE(window().close());
    // Exactly two questions: the show's and the file's. The second list shares the file and must
    // not add a third, and the Cancel keeps the program and its windows open.
    EXPECT_EQ(answers.texts.size(), 2);
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(editors().contains(scene));
    EXPECT_TRUE(row(fileList, 2).isValid());
}

TEST_F(LibraryWindowsTest, TheEventListFollowsTheCurrentEventAndTheValidCount)
{
    QWidget* events = open(AddOnIds::kLibTemplateAddOn, kEventEditor, true);
    ASSERT_TRUE(events);
    auto& list = find<CListWidge>(*events, "cListEvent");
    // The blank rows above come a moment after the fill.
    ASSERT_TRUE(waitUntil([&] { return list.rows().front()->getDummyItem(); }));
    // The visible rows are split at the first real event. Whatever stands above it must be a blank
    // row, which carries the number -1.
    const RowList rows = list.visibleRows();
    const auto firstEvent = std::ranges::find_if(rows, [](CListWidgeItem* each) { return !each->getDummyItem(); });
    // Checked before the iterator is read, as it would be the end if no event were in view.
    ASSERT_NE(firstEvent, rows.end());
    EXPECT_EQ((*firstEvent)->number(), 0) << "no stray row above the events";
    EXPECT_TRUE(
        std::ranges::all_of(rows.begin(), firstEvent, [](CListWidgeItem* each) { return each->number() == -1; }));
    EXPECT_EQ(row(list, 200).number(), 200);
    EXPECT_THROW(row(list, 201), std::runtime_error) << "only events with a scene entry";

    set("kSetupTCEventSetting/kTCEventNow", 0, 7);
    // The current event moves to 7 and then back to 0. Event 0 is tried second, so its selection
    // has to come from a change and not from the initial state.
    ASSERT_TRUE(waitUntil([&] { return list.selectedItem() && list.selectedItem()->number() == 7; }));
    set("kSetupTCEventSetting/kTCEventNow", 0, 0);
    ASSERT_TRUE(waitUntil([&] { return list.selectedItem() && list.selectedItem()->number() == 0; }));

    set("kSetupTCEventSetting/kTCEventNumValid", 0, 5);
    set("kSetupTCEvent/kTCEventSceneNumber", 4, 1);
    entry(0, 0).property("lib_title");
    // An event holds the scene number plus one, so the 1 set for event 4 leads to entry 000 and
    // its title.
    EXPECT_EQ(row(list, 4).cellText(3, 0), "Initial Data");
    EXPECT_FALSE(row(list, 4).cellText(1, 0).isEmpty());
    // With a valid count of 5, the events 0 to 4 are filled in. Event 5 is the first beyond it and
    // shows its number but no more.
    EXPECT_TRUE(row(list, 5).cellText(1, 0).isEmpty());
    EXPECT_EQ(row(list, 5).cellText(0, 0), "005");
}

TEST_F(LibraryWindowsTest, TheStoreButtonStoresOneSceneAfterAnother)
{
    QWidget* scene = open(AddOnIds::kLibTemplateAddOn, kSceneEditor, true);
    ASSERT_TRUE(scene);
    auto& internal = find<CListWidge>(*scene, "cListInternal");
    confirm(PrefConfirmStore, false);
    for (int number : {5, 6, 7}) {
        click(*scene, internal, number);
        press(*scene, "onoffStore");
        // The buttons must take a press for every scene, so each store is checked before the next
        // row is clicked.
        EXPECT_TRUE(row(internal, number).isValid()) << number;
        EXPECT_EQ(entry(0, number).property("lib_title"), QString::asprintf("Scene %03d", number));
    }
}

TEST_F(LibraryWindowsTest, UndoTakesBackTheLastCommandOrSwitchedCellAlone)
{
    QWidget* scene = open(AddOnIds::kLibTemplateAddOn, kSceneEditor, true);
    ASSERT_TRUE(scene);
    auto& internal = find<CListWidge>(*scene, "cListInternal");
    confirm(PrefConfirmStore, false);
    constexpr int kStored = 5;
    constexpr int kChanged = 7;
    // Scene 7 is stored once in advance, so that it holds data that can be protected or switched.
    click(*scene, internal, kChanged);
    press(*scene, "onoffStore");

    // Three kinds of change: a button, a cell that switches on a double click, and output 0 of the
    // GPI cell, which is hit in its middle at 10 pixels.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"lib_protect", [&] { press(*scene, "onoffProtect"); }},
        {"lib_tx_on", [&] { ListGestures::doubleClick(internal, row(internal, kChanged), kTx); }},
        {"lib_gpi_0", [&] { ListGestures::doubleClick(internal, row(internal, kChanged), kGpi, kGpiWidth / 2); }},
    };
    for (const auto& [property, change] : changes) {
        SCOPED_TRACE(property);
        // Each round empties scene 5 and stores it again. That store is then the command right
        // before the change, and an undo that reached too far would take it back.
        entry(0, kStored).setProperty("lib_clear", 1);
        click(*scene, internal, kStored);
        press(*scene, "onoffStore");
        ASSERT_TRUE(row(internal, kStored).isValid());
        const QVariant before = entry(0, kChanged).property(property);
        click(*scene, internal, kChanged);
        change();
        settle();
        // Without a real change, the comparison after the undo would prove nothing.
        ASSERT_NE(entry(0, kChanged).property(property), before);

        press(*scene, "onoffUndo");
        EXPECT_EQ(entry(0, kChanged).property(property), before);
        EXPECT_TRUE(row(internal, kStored).isValid()) << "the store before it stays";
        // One step is all that can be undone, so the button is disabled after it.
        EXPECT_FALSE(find<COnOffButton>(*scene, "onoffUndo").isEnabled());
    }
}

TEST_F(LibraryWindowsTest, AProtectedSceneShowsItsKeyAndRefusesStoreClearAndTitle)
{
    QWidget* scene = open(AddOnIds::kLibTemplateAddOn, kSceneEditor, true);
    ASSERT_TRUE(scene);
    auto& internal = find<CListWidge>(*scene, "cListInternal");
    auto& store = find<COnOffButton>(*scene, "onoffStore");
    auto& clear = find<COnOffButton>(*scene, "onoffClear");
    confirm(PrefConfirmStore, false);
    confirm(PrefConfirmRecall, false);
    click(*scene, internal, 5);
    press(*scene, "onoffStore");
    EXPECT_TRUE(store.isEnabled() && clear.isEnabled());

    constexpr int kMark = 2;
    auto& protect = find<COnOffButton>(*scene, "onoffProtect");
    // A deep copy, so that the picture from before the protection stays as it was when the cell is
    // painted again.
    const QPixmap unprotected = row(internal, 5).cellPixmap(kMark, false).copy();
    const QImage unlit = protect.grab().toImage();
    press(*scene, "onoffProtect");
    EXPECT_TRUE(row(internal, 5).isProtected());
    EXPECT_TRUE(protect.isOn());
    EXPECT_GT(lightness(protect.grab().toImage()), lightness(unlit)) << "PROTECT lights while it holds";
    // Painting the viewport brings the cell's picture up to date before it is read.
    internal.viewport()->grab();
    const QPixmap key = row(internal, 5).cellPixmap(kMark, false);
    EXPECT_FALSE(key.isNull());
    EXPECT_NE(key.toImage(), unprotected.toImage()) << "the key shows";
    EXPECT_FALSE(store.isEnabled());
    EXPECT_FALSE(clear.isEnabled());
    {
        DialogAnswers answers;
        answers.click(QMessageBox::Ok);
        // The title of a protected scene opens no box for typing but raises the message answered
        // above.
        doubleClick(internal, 5, kTitle);
        EXPECT_TRUE(waitUntil([&] { return answers.texts == QStringList{"Read only or Protected"}; }))
            << qPrintable(answers.texts.join('|'));
    }

    // 000 is read only, and recalls the defaults.
    set("kInputFader/kFader", 0, 300);
    click(*scene, internal, 0);
    EXPECT_TRUE(row(internal, 0).isReadOnly());
    EXPECT_FALSE(store.isEnabled());
    EXPECT_FALSE(clear.isEnabled());
    press(*scene, "onoffRecall");
    EXPECT_NE(get("kInputFader/kFader", 0), 300);
    // Channel 1 was not touched in this test and still has the default, so equality shows that 000
    // recalled the default to channel 0.
    EXPECT_EQ(get("kInputFader/kFader", 0), get("kInputFader/kFader", 1));
}

TEST_F(LibraryWindowsTest, TheRecallSafeSwitchSparesItsChannelAndTheLinkedPatchComesBack)
{
    set("kPatchInInput/kPatchIn", 0, 7);
    entry(1, 12).setProperty("lib_store", 1);
    set("kInputFader/kFader", 1, 500);
    set("kInputFader/kFader", 2, 500);
    entry(0, 8).setProperty("lib_store", 1);
    // The link joins scene 8 to input patch 12, which was stored while patch cell 0 held 7.
    entry(0, 8).setProperty("lib_in_patch_num", 12);

    QWidget& view = openSelectedChannel(2);
    auto& safe = find<COnOffButton>(view, "delayRecall");
    // The wait that press also makes: the button takes no new press until its last click is over.
    ASSERT_TRUE(waitUntil([&] { return !safe.isClicked(); }));
    QTest::mouseClick(&safe, Qt::LeftButton);
    // The switch belongs to the selected channel 2, and it has to reach the console before the
    // recall.
    ASSERT_TRUE(waitUntil([&] { return get("kSetupRecallSafeIn/kRecallSafeOn", 2) == 1; }));

    set("kInputFader/kFader", 1, 100);
    set("kInputFader/kFader", 2, 100);
    set("kPatchInInput/kPatchIn", 0, 2);
    QWidget* scene = open(AddOnIds::kLibTemplateAddOn, kSceneEditor, true);
    ASSERT_TRUE(scene);
    confirm(PrefConfirmRecall, false);
    click(*scene, find<CListWidge>(*scene, "cListInternal"), 8);
    press(*scene, "onoffRecall");
    // Channel 1 goes from 100 back to the stored 500, and patch cell 0 from 2 to 7 through the
    // link. Channel 2 is spared and keeps 100.
    EXPECT_EQ(get("kInputFader/kFader", 1), 500);
    EXPECT_EQ(get("kInputFader/kFader", 2), 100) << "CH 3 is recall safe";
    EXPECT_EQ(get("kPatchInInput/kPatchIn", 0), 7);
}

TEST_F(LibraryWindowsTest, ScenesGoToAFileAndComeBackFromIt)
{
    QWidget* sceneWindow = choose("Windows/Scene/Scene Memory");
    ASSERT_TRUE(sceneWindow);
    auto& scene = find(*sceneWindow, "PatchEditorWindow");
    auto& internal = find<CListWidge>(scene, "cListInternal");
    auto& fileList = find<CListWidge>(scene, "cListFile");
    auto& display = find<CLabelDisplay>(scene, "lblDisplay");
    confirm(PrefConfirmStore, false);
    confirm(PrefConfirmRecall, false);
    const QStringList stored{"Scene 005", "Scene 006", "Scene 007"};
    for (int number : {5, 6, 7}) {
        set("kInputFader/kFader", 0, 100 * number);
        // The scenes 5, 6 and 7 hold the fader values 500, 600 and 700, so the value recalled at
        // the end tells which scene it came from.
        entry(0, number).setProperty("lib_store", 1);
    }
    select(scene, internal, 5, 7);
    // Three rows are dropped on one: the first lands on the target row and the others on the rows
    // after it, here 1 to 3.
    ASSERT_TRUE(ListGestures::dragOnto(internal, row(fileList, 1)));
    EXPECT_EQ(titles(fileList, 1, 3), stored);

    const QString path = m_folder.filePath("scenes.VX9");
    DialogAnswers answers;
    answers.chooseFile(path);
    press(scene, "onoffFileSaveAs");
    EXPECT_EQ(display.text(), "scenes.VX9");
    // The file has just been saved, so closing it asks nothing and empties the rows. What is shown
    // after the next opening must come from the disk.
    press(scene, "onoffFileClose");
    EXPECT_EQ(display.text(), "NO FILE");
    EXPECT_FALSE(row(fileList, 1).isValid());
    answers.chooseFile(path);
    press(scene, "onoffFileOpen");
    EXPECT_EQ(display.text(), "scenes.VX9");
    ASSERT_EQ(titles(fileList, 1, 3), stored);

    // The originals are cleared, so the titles at 10 to 12 can come only from the FILE list.
    for (int number : {5, 6, 7})
        entry(0, number).setProperty("lib_clear", 1);
    select(scene, fileList, 1, 3);
    ASSERT_TRUE(ListGestures::dragOnto(fileList, row(internal, 10)));
    EXPECT_EQ(titles(internal, 10, 12), stored);
    set("kInputFader/kFader", 0, 0);
    // Row 11 took the second scene, number 6, so the fader must go from 0 to 600.
    click(scene, internal, 11);
    press(scene, "onoffRecall");
    EXPECT_EQ(get("kInputFader/kFader", 0), 600);
}

TEST_F(LibraryWindowsTest, ARenamedSceneIsRenamedInTheEventList)
{
    // Event 4 is shown when at least 5 events are valid. Its scene number is set to 5 + 1 = 6,
    // since events count scenes from one.
    constexpr int kEvent = 4;
    constexpr int kScene = 5;
    constexpr int kSceneTitleCell = 3;
    set("kSetupTCEventSetting/kTCEventNumValid", 0, kEvent + 1);
    set("kSetupTCEvent/kTCEventSceneNumber", kEvent, kScene + 1);
    entry(0, kScene).setProperty("lib_store", 1);
    QWidget* sceneWindow = choose("Windows/Scene/Scene Memory");
    ASSERT_TRUE(sceneWindow);
    auto& scene = find(*sceneWindow, "PatchEditorWindow");
    auto& internal = find<CListWidge>(scene, "cListInternal");
    // The list needs the focus before a title can be typed into it.
    click(scene, internal, kScene);
    ListGestures::typeInto(internal, row(internal, kScene), kTitle, "Verse");
    ASSERT_EQ(entry(0, kScene).property("lib_title"), "Verse");

    showPage(*sceneWindow, kEventListPage);
    auto& events = find<CListWidge>(*sceneWindow, "cListEvent");
    // Blank rows are added above the events a moment after the fill, and the row is looked up once
    // they are there.
    ASSERT_TRUE(waitUntil([&] { return events.rows().front()->getDummyItem(); }));
    CListWidgeItem& shown = row(events, kEvent);
    // The row links its scene when the event's scene number arrives.
    EXPECT_TRUE(waitUntil([&] { return shown.cellText(kSceneTitleCell, 0) == "Verse"; }));

    // A title changed elsewhere, while the list is in view, paints the row again.
    events.scrollToItem(&shown);
    // Painting that is still due from scrolling is done before the watch starts, so the region
    // holds what the new title causes.
    settle();
    QCoreApplication::processEvents();
    // Declared before the watch, which keeps a reference to it, so that it is destroyed after it.
    QRegion painted;
    PaintWatch watch(*events.viewport(), painted);
    entry(0, kScene).setProperty("lib_title", "Chorus");
    // QRegion::contains with a rectangle is true as soon as the two overlap, so painting a part of
    // the row is enough.
    EXPECT_TRUE(waitUntil([&] { return painted.contains(events.itemRect(&shown)); }));
    EXPECT_EQ(shown.cellText(kSceneTitleCell, 0), "Chorus");
}

TEST_F(LibraryWindowsTest, EveryCellOfASceneComesBackWithTheShowAfterARestart)
{
    // Input patch 12 is stored and named, so that the scene has an entry with a title to link to.
    entry(1, 12).setProperty("lib_store", 1);
    entry(1, 12).setProperty("lib_title", "Band");
    entry(0, 5).setProperty("lib_store", 1);
    QWidget* sceneWindow = choose("Windows/Scene/Scene Memory");
    ASSERT_TRUE(sceneWindow);
    auto& scene = find(*sceneWindow, "PatchEditorWindow");
    auto& internal = find<CListWidge>(scene, "cListInternal");
    click(scene, internal, 5);
    CListWidgeItem& five = row(internal, 5);
    constexpr int kGpiOutput = 3;
    ListGestures::typeInto(internal, five, kComment, "Whole band");
    ListGestures::doubleClick(internal, five, kTx);
    // Output 3 is hit at 3 * 20 + 10 = 70 pixels. One double click takes it from 0 to state 1,
    // which is expected after the restart.
    ListGestures::doubleClick(internal, five, kGpi, kGpiOutput * kGpiWidth + kGpiWidth / 2);
    ListGestures::choose(internal, five, kMidi, kFaderWord);
    ListGestures::choose(internal, five, kInputLink, 12);
    EXPECT_EQ(five.cellText(kInputLink, 0), "12");
    QWidget& frame = *sceneWindow->parentWidget();
    // The window that holds the scene page is widened through its parent. The list then expands,
    // and the link cell shows the title beside the number.
    frame.resize(frame.width() + 200, frame.height());
    ASSERT_TRUE(waitUntil([&] { return five.getExpanded(); }));
    EXPECT_EQ(five.cellText(kInputLink, 0), "12 - Band");
    // Set last: a protected scene takes no edit.
    const std::pair<const char*, QVariant> attributes[] = {{"lib_recallsafeonoff", true},
                                                           {"lib_recallorsafe", true},
                                                           {"lib_remote", 3},
                                                           {"lib_transport", 2},
                                                           {"lib_protect", 1}};
    QObject& stored = entry(0, 5);
    for (const auto& [name, value] : attributes)
        stored.setProperty(name, value);
    // Read before saving, since the loaded entry must carry the time of the store and not that of
    // the loading.
    const QDateTime storedAt = stored.property("lib_data_time").toDateTime();
    ASSERT_TRUE(storedAt.isValid());

    const QString show = m_folder.filePath("scenes.vx9t");
    {
        DialogAnswers user;
        user.chooseFile(show);
        choose("File/Save As...");
    }
    // The program starts again without a show, so what is found afterwards comes from the file
    // opened by the menu. References to entries and windows from before are dead and have to be
    // fetched anew.
    quit();
    start();
    {
        DialogAnswers user;
        user.chooseFile(show);
        choose("File/Open...");
    }
    QObject& loaded = entry(0, 5);
    EXPECT_EQ(loaded.property("lib_comment"), "Whole band");
    EXPECT_TRUE(loaded.property("lib_tx_on").toBool());
    EXPECT_EQ(loaded.property("lib_gpi_3"), 1);
    EXPECT_EQ(loaded.property("lib_in_patch_num"), 12);
    EXPECT_EQ(entry(1, 12).property("lib_title"), "Band");
    // The table that wrote the attributes also checks them. Values are compared as integers, so a
    // flag written as true may come back as 1.
    for (const auto& [name, value] : attributes)
        EXPECT_EQ(loaded.property(name).toInt(), value.toInt()) << name;
    EXPECT_EQ(loaded.property("lib_data_time").toDateTime(), storedAt);
    sceneWindow = choose("Windows/Scene/Scene Memory");
    ASSERT_TRUE(sceneWindow);
    auto& reopened = find<CListWidge>(*sceneWindow, "cListInternal");
    // The MIDI words are checked as the list shows them, in a window that was opened after
    // loading.
    EXPECT_EQ(row(reopened, 5).cellText(kMidi, 0), "ENC/FAD ");
    EXPECT_EQ(row(reopened, 5).cellText(kComment, 0), "Whole band");
}

} // namespace
