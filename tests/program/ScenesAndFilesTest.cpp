// Scenes, library files and the name and patch files, made and read back in the program as a user does it.

#include "tests/program/ProgramTest.h"
#include "widgets/controls/list/CListWidge.h"
#include "widgets/controls/list/CListWidgeItem.h"

#include <QDir>

namespace {

constexpr char kFader[] = "ChannelStrip1/fadFader";
constexpr char kName[] = "ChannelStrip1/nameEdName";
constexpr char kInternalList[] = "cListInternal";
constexpr char kFileList[] = "cListFile";
constexpr int kFileRow = 1;
// Differs from the stored number, so that the original cannot be mistaken for the copy.
constexpr int kCopiedScene = 9;
constexpr char kStore[] = "onoffStore";
constexpr char kRecall[] = "onoffRecall";
constexpr int kSceneKind = 0;
constexpr int kStoredScene = 5;
constexpr char kQuestion[] = "Confirmation";
constexpr char kSaveDialog[] = "Choose a filename to save under";
constexpr const char* kPatchFiles[] = {"INNAME.CSV", "STNAME.CSV", "FXNAME.CSV", "INPATCH.CSV", "OUTPATCH.CSV"};

// Keeps the program and the map side by side. Scenes and names are changed in the program only,
// and the map serves for finding places until it is restarted with the file that the program
// saved. What a test then reads from the map has therefore passed through that file.
class ScenesAndFilesTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        launch({});
        ASSERT_TRUE(waitForTitle("Untitled 1 - VX9T Editor"));
        // The title can be there before the contents are drawn, so the fader is awaited as well
        // before any test clicks.
        ASSERT_TRUE(waitUntilShown({kFader}));
    }

    /// Turns an option of the Options menu on, as the map shows it.
    void switchOn(const QString& option)
    {
        // Choosing a checkable item toggles it, so one that is already on must be left alone.
        // chooseByKeys() switches both editors and so keeps them alike.
        if (!menuItem(option)->isChecked())
            chooseByKeys(option);
        ASSERT_TRUE(menuItem(option)->isChecked());
    }

    /// The place of a row of the map's list on the screen.
    QRect placeOfRow(const char* list, int number)
    {
        // The cast throws when the control at that path is not a list.
        auto& rows = dynamic_cast<CListWidge&>(control(list));
        for (CListWidgeItem* row : rows.rows()) {
            // Dummy rows are passed over even if their number matches. The rectangle counts from
            // the list's viewport: a row at (0, 40) in a viewport at (100, 200) lies at (100, 240)
            // on the screen.
            if (!row->getDummyItem() && row->number() == number)
                return rows.itemRect(row).translated(placeOf(*rows.viewport()).topLeft());
        }
        throw std::runtime_error("No row " + std::to_string(number));
    }

    void openSceneMemory()
    {
        // The program gets the shortcut and the map opens the same window through its menu, so
        // that the rows and buttons of the map lie where the program has them.
        m_desktop.press("ctrl+alt+3");
        ASSERT_TRUE(isShownWithCaption(choose("Windows/Scene/Scene Memory")));
    }

    void closeWindow()
    {
        // Both editors close the window, or the places read from the map afterwards would no
        // longer match the screen.
        m_desktop.press("ctrl+w");
        choose("Windows/Close");
    }

    /// Selects the scene in the internal list, and presses a command that asks first.
    testing::AssertionResult command(const char* button, int scene)
    {
        // The click selects the row that the button then acts on. The map supplies the places
        // only; its own scenes stay as they were.
        m_desktop.click(placeOfRow(kInternalList, scene).center());
        click(button);
        return answerQuestion(kQuestion, "y");
    }

    /// Saves the show under that name, and starts the map with it.
    void saveAndLoadIntoTheMap(const QString& name)
    {
        m_desktop.press("ctrl+s");
        ASSERT_TRUE(answerFileDialog(kSaveDialog, name));
        // The new title shows that the show has been saved under its name. Quitting earlier could
        // bring up the question about unsaved changes, which quitByKeyboard() is not told to
        // answer here.
        ASSERT_TRUE(waitForTitle(name + ".vx9t - VX9T Editor"));
        quitByKeyboard();
        // The map is ended and started anew with the file, so references to its widgets from
        // before this call must not be used after it.
        quit();
        start(m_desktop.homeFile(name + ".vx9t"));
    }

    QVariant sceneProperty(int number, const char* name)
    {
        QObject* entry = nullptr;
        EXPECT_EQ(memory().MAPI_libraryObject(kSceneKind, short(number), &entry, nullptr, false, 0), S_OK);
        // Without an entry this gives an invalid value, which equals no title, so the caller's
        // comparison fails as well.
        return entry ? entry->property(name) : QVariant();
    }
};

} // namespace

TEST_F(ScenesAndFilesTest, AStoredSceneIsRecalledAfterAskingEachTime)
{
    // Read from the map before anything is moved, for comparison with the value in the saved show.
    const int closedFader = get("kInputFader/kFader");
    switchOn("Options/Confirm Store");
    switchOn("Options/Confirm Recall");

    ASSERT_NO_FATAL_FAILURE(openSceneMemory());
    ASSERT_TRUE(command(kStore, kStoredScene));
    closeWindow();

    const QRect fader = placeOf(kFader);
    // Grabs the fader near its lower end, where the handle lies while it is closed, and pulls it
    // up to the middle.
    m_desktop.drag({fader.center().x(), fader.bottom() - 8}, fader.center());
    // Shows that the drag took effect. Without this check the recall could seem to work although
    // there was nothing to restore.
    ASSERT_TRUE(waitUntilChanged(kFader));

    ASSERT_NO_FATAL_FAILURE(openSceneMemory());
    ASSERT_TRUE(command(kRecall, kStoredScene));
    closeWindow();
    // The map never moved its fader.
    ASSERT_TRUE(waitUntilShown({kFader}));

    saveAndLoadIntoTheMap("scenes");
    // The picture has already matched; this checks the saved value, too, which could differ
    // without being seen.
    EXPECT_EQ(get("kInputFader/kFader"), closedFader);
    EXPECT_EQ(sceneProperty(kStoredScene, "lib_title"), "Scene 005");
}

TEST_F(ScenesAndFilesTest, ThePatchListExportsFiveFilesAndImportsWhatWasChangedInThem)
{
    // Only the program gets the name "Kick". The click puts the focus in the field, which
    // replaceText() relies on.
    m_desktop.click(placeOf(kName).center());
    replaceText("Kick");
    ASSERT_TRUE(isShownWithCaption(chooseByKeys("Windows/Patch/Patch List")));
    // The folder lies in the desktop's home, which is temporary, so the files vanish with it.
    const QDir folder(m_desktop.homeFile("csv"));
    ASSERT_TRUE(folder.mkpath("."));

    click("exportButton");
    ASSERT_TRUE(answerFileDialog("Choose a folder where CSV files are saved.", folder.path()));
    for (const char* name : kPatchFiles)
        ASSERT_TRUE(waitForFile(folder.filePath(name)));
    QByteArray names = contentOf(folder.filePath("INNAME.CSV"));
    // Makes sure that the replacement below has something to replace; otherwise the file would be
    // written back unchanged.
    ASSERT_TRUE(names.contains("Kick"));

    // A name has four characters at most.
    QFile changed(folder.filePath("INNAME.CSV"));
    ASSERT_TRUE(changed.open(QIODevice::WriteOnly) && changed.write(names.replace("Kick", "Toms")) > 0);
    // Closing writes out what is still buffered, so that the import reads the whole file.
    changed.close();
    // The buttons are drawn released once the export has ended.
    ASSERT_TRUE(waitUntilShown({"exportButton", "importButton"}));
    click("importButton");
    ASSERT_TRUE(answerFileDialog("Choose a folder where CSV files are located.", folder.path()));
    closeWindow();
    ASSERT_TRUE(waitForTitle("Untitled 1* - VX9T Editor"));

    saveAndLoadIntoTheMap("patches");
    // "Toms" was never typed into either editor, so it can only have come from the changed file
    // through the import and the saved show.
    EXPECT_EQ(control(kName).property("text").toString(), "Toms");
}

TEST_F(ScenesAndFilesTest, ASceneCarriedIntoALibraryFileComesBackFromIt)
{
    ASSERT_NO_FATAL_FAILURE(openSceneMemory());
    ASSERT_TRUE(command(kStore, kStoredScene));

    // Carrying needs both lists in view, and the row numbers are looked up in the map, whose rows
    // lie in the same places.
    ASSERT_TRUE(carry(placeOfRow(kInternalList, kStoredScene).center(), placeOfRow(kFileList, kFileRow)));
    ASSERT_TRUE(answerQuestion(kQuestion, "y"));
    click("onoffFileSaveAs");
    ASSERT_TRUE(answerFileDialog(kSaveDialog, "scenes"));
    const QString file = m_desktop.homeFile("scenes.VX9");
    ASSERT_TRUE(waitForFile(file));
    // Closing the file and opening it again makes the list show what was read from disk, not what
    // was still in memory from the first carry.
    click("onoffFileClose");
    click("onoffFileOpen");
    ASSERT_TRUE(answerFileDialog("Choose a document to load", file));

    // What the file held goes into the show under another number.
    ASSERT_TRUE(carry(placeOfRow(kFileList, kFileRow).center(), placeOfRow(kInternalList, kCopiedScene)));
    // The drop into the internal list asks as well, and the scene is expected there only after the
    // answer.
    ASSERT_TRUE(answerQuestion(kQuestion, "y"));
    closeWindow();
    ASSERT_TRUE(waitForTitle("Untitled 1* - VX9T Editor"));
    saveAndLoadIntoTheMap("show");
    // The title names 5 while the entry is number 9, which shows that the carried scene arrived
    // with its contents.
    EXPECT_EQ(sceneProperty(kCopiedScene, "lib_title"), "Scene 005");
}
