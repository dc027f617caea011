#include "addons/common/AddOnIds.h"
#include "interfaces/IGenericEditorPluginInterface.h"
#include "interfaces/IPrefsQuery.h"
#include "tests/support/Dialogs.h"
#include "tests/support/EditorTest.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CTKTabBar.h"
#include "widgets/controls/CTKTabWidget.h"
#include "widgets/controls/list/CListWidge.h"
#include "widgets/controls/list/CListWidgeItem.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

namespace {

constexpr int kSceneEditor = 1;
constexpr int kEventEditor = 13;
constexpr int kFirstMix = 64;

/// The library windows in the running program, opened as the scene window and the LIBRARY buttons open them.
class LibraryWindowsTest : public EditorTest {
protected:
    void SetUp() override
    {
        start();
        services().CloseEditorWindow(nullptr);
    }

    template <typename Widget = QWidget>
    static Widget& find(QWidget& window, const QString& name)
    {
        auto* widget = window.findChild<Widget*>(name);
        if (!widget)
            throw std::runtime_error("There is no " + name.toStdString());
        return *widget;
    }
    static CListWidgeItem& row(CListWidge& list, int number)
    {
        for (CListWidgeItem* each : list.rows()) {
            if (!each->getDummyItem() && each->number() == number)
                return *each;
        }
        throw std::runtime_error("There is no row " + std::to_string(number));
    }
    /// Gives the list the focus as a click does, and selects the row.
    void click(QWidget& window, CListWidge& list, int number)
    {
        window.activateWindow();
        list.setFocus();
        ASSERT_TRUE(waitUntil([&] { return list.hasFocus(); }));
        CListWidgeItem& target = row(list, number);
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
    void doubleClick(CListWidge& list, int number, int column)
    {
        CListWidgeItem& target = row(list, number);
        list.scrollToItem(&target);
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
        if (!view)
            throw std::runtime_error("The selected channel did not open");
        return *view;
    }
    QWidget& pressLibrary(QWidget& view, const char* button)
    {
        QTest::mouseClick(&find<COnOffButton>(view, button), Qt::LeftButton);
        settle();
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
    EXPECT_EQ(addOn->GetEditorCount(nullptr), 1);
    EditorDescriptor* record = addOn->GetEditorInfo(kEventEditor, nullptr);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->flags, 0);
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
}

TEST_F(LibraryWindowsTest, TheEqLibraryButtonOpensOneListThatStoresAndRecallsTheSelectedChannel)
{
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
    for (int number = 1; number <= 20; ++number)
        entry(0, number).setProperty("lib_store", 1);
    EXPECT_EQ(scene->property("pendingRepaints"), 20);
    ASSERT_TRUE(waitUntil([&] { return scene->property("pendingRepaints") == 0; }));
    EXPECT_GE(burst.elapsed(), 750);
}

TEST_F(LibraryWindowsTest, ARecallFromTheGateListWithAMixSelectedSaysWhy)
{
    QWidget& view = openSelectedChannel(0);
    QWidget& gates = pressLibrary(view, "gateLibraryButton");
    set("kBackupKeySelect/kKeySelectSelCh", 0, kFirstMix);
    click(gates, find<CListWidge>(gates, "cListInternal"), 0);
    confirm(PrefConfirmRecall, false);
    DialogAnswers answers;
    answers.click(QMessageBox::Ok);
    press(gates, "onoffRecall");
    EXPECT_EQ(answers.texts, QStringList{"This library is for input channels only"});
}

TEST_F(LibraryWindowsTest, AReopenedLayoutKeepsOneListAKind)
{
    pressLibrary(openSelectedChannel(0), "eqLibraryButton");
    const QString file = m_folder.filePath("show.vx9t");
    {
        DialogAnswers user;
        user.chooseFile(file);
        choose("File/Save As...");
    }
    quit();
    start(file);
    const auto lists = [this] {
        return std::ranges::count_if(editors(),
                                     [](QWidget* each) { return each->objectName() == "Library list window"; });
    };
    ASSERT_EQ(lists(), 1);
    QWidget* view = choose("Windows/Selected Channel/Main View");
    ASSERT_TRUE(view);
    pressLibrary(*view, "eqLibraryButton");
    EXPECT_EQ(lists(), 1);
}

TEST_F(LibraryWindowsTest, TheSceneWindowsPagesHoldTheSceneListAndTheEventList)
{
    QWidget* sceneWindow = choose("Windows/Scene/Scene Memory");
    ASSERT_TRUE(sceneWindow);
    auto& scene = find(*sceneWindow, "PatchEditorWindow");
    auto& fileList = find<CListWidge>(scene, "cListFile");
    click(scene, fileList, 1);
    confirm(PrefConfirmStore, false);
    press(scene, "onoffStore");

    auto* bar = find<CTKTabWidget>(*sceneWindow, "SceneTab").findChild<CTKTabBar*>();
    ASSERT_TRUE(bar);
    const int eventList = 1;
    DialogAnswers answers;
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
        QMetaObject::invokeMethod(scene, "K_READY_FOR_CLOSE", Q_RETURN_ARG(bool, answer), Q_ARG(int, closing));
        return answer;
    };
    DialogAnswers answers;
    answers.click(QMessageBox::Cancel).click(QMessageBox::No);
    EXPECT_FALSE(ask(0));
    EXPECT_TRUE(ask(0));
    EXPECT_TRUE(row(fileList, 3).isValid()) << "a page change keeps the rows";
    EXPECT_TRUE(ask(1));
    EXPECT_FALSE(row(fileList, 3).isValid());
    EXPECT_EQ(find<CLabelDisplay>(*scene, "lblDisplay").text(), "NO FILE");
}

TEST_F(LibraryWindowsTest, QuittingAsksAboutUnsavedFileRowsAndCancelKeepsEveryWindow)
{
    QWidget* scene = open(AddOnIds::kLibTemplateAddOn, kSceneEditor, true);
    ASSERT_TRUE(scene);
    auto& fileList = find<CListWidge>(*scene, "cListFile");
    click(*scene, fileList, 2);
    confirm(PrefConfirmStore, false);
    press(*scene, "onoffStore");

    DialogAnswers answers;
    answers.click(QMessageBox::Cancel);
    EXPECT_FALSE(window().close());
    EXPECT_EQ(answers.texts.size(), 1);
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
    const RowList rows = list.visibleRows();
    const auto firstEvent = std::ranges::find_if(rows, [](CListWidgeItem* each) { return !each->getDummyItem(); });
    ASSERT_NE(firstEvent, rows.end());
    EXPECT_EQ((*firstEvent)->number(), 0) << "no stray row above the events";
    EXPECT_TRUE(
        std::ranges::all_of(rows.begin(), firstEvent, [](CListWidgeItem* each) { return each->number() == -1; }));
    EXPECT_EQ(row(list, 200).number(), 200);
    EXPECT_THROW(row(list, 201), std::runtime_error) << "only events with a scene entry";

    set("kSetupTCEventSetting/kTCEventNow", 0, 7);
    ASSERT_TRUE(waitUntil([&] { return list.selectedItem() && list.selectedItem()->number() == 7; }));
    set("kSetupTCEventSetting/kTCEventNow", 0, 0);
    ASSERT_TRUE(waitUntil([&] { return list.selectedItem() && list.selectedItem()->number() == 0; }));

    set("kSetupTCEventSetting/kTCEventNumValid", 0, 5);
    set("kSetupTCEvent/kTCEventSceneNumber", 4, 1);
    entry(0, 0).property("lib_title");
    EXPECT_EQ(row(list, 4).cellText(3, 0), "Initial Data");
    EXPECT_FALSE(row(list, 4).cellText(1, 0).isEmpty());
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
        EXPECT_TRUE(row(internal, number).isValid()) << number;
        EXPECT_EQ(entry(0, number).property("lib_title"), QString::asprintf("Scene %03d", number));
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

    constexpr int kTitle = 1;
    constexpr int kMark = 2;
    const QPixmap unprotected = row(internal, 5).cellPixmap(kMark, false).copy();
    press(*scene, "onoffProtect");
    EXPECT_TRUE(row(internal, 5).isProtected());
    internal.viewport()->grab();
    const QPixmap key = row(internal, 5).cellPixmap(kMark, false);
    EXPECT_FALSE(key.isNull());
    EXPECT_NE(key.toImage(), unprotected.toImage()) << "the key shows";
    EXPECT_FALSE(store.isEnabled());
    EXPECT_FALSE(clear.isEnabled());
    {
        DialogAnswers answers;
        answers.click(QMessageBox::Ok);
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
    EXPECT_EQ(get("kInputFader/kFader", 0), get("kInputFader/kFader", 1));
}

TEST_F(LibraryWindowsTest, TheRecallSafeSwitchSparesItsChannelAndTheLinkedPatchComesBack)
{
    set("kPatchInInput/kPatchIn", 0, 7);
    entry(1, 12).setProperty("lib_store", 1);
    set("kInputFader/kFader", 1, 500);
    set("kInputFader/kFader", 2, 500);
    entry(0, 8).setProperty("lib_store", 1);
    entry(0, 8).setProperty("lib_in_patch_num", 12);

    QWidget& view = openSelectedChannel(2);
    auto& safe = find<COnOffButton>(view, "delayRecall");
    ASSERT_TRUE(waitUntil([&] { return !safe.isClicked(); }));
    QTest::mouseClick(&safe, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return get("kSetupRecallSafeIn/kRecallSafeOn", 2) == 1; }));

    set("kInputFader/kFader", 1, 100);
    set("kInputFader/kFader", 2, 100);
    set("kPatchInInput/kPatchIn", 0, 2);
    QWidget* scene = open(AddOnIds::kLibTemplateAddOn, kSceneEditor, true);
    ASSERT_TRUE(scene);
    confirm(PrefConfirmRecall, false);
    click(*scene, find<CListWidge>(*scene, "cListInternal"), 8);
    press(*scene, "onoffRecall");
    EXPECT_EQ(get("kInputFader/kFader", 1), 500);
    EXPECT_EQ(get("kInputFader/kFader", 2), 100) << "CH 3 is recall safe";
    EXPECT_EQ(get("kPatchInInput/kPatchIn", 0), 7);
}

} // namespace
