/*
 * Checks the patch list window: its rows, the names and popups in them, and the export and import
 * of its CSV files. Labels and name editors are counted through the whole window, with the outputs
 * starting at 64, whereas the popup helpers count inputs and outputs each from 0. Folders, answers
 * and errors are queued on the user object in the order in which the window will ask for them,
 * before the button is pressed. The expected bytes of an export are built from the console's
 * memory, so one comparison covers names and patches together.
 */
#include "addons/common/AddOnIds.h"
#include "addons/vx9t_patchlist_addon/PatchListCsv.h"
#include "interfaces/IGenericEditorPluginInterface.h"
#include "tests/patch/PatchTest.h"
#include "tests/support/Pictures.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CPopup.h"
#include "widgets/controls/CPopupItem.h"
#include "widgets/controls/CPopupLabel.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

#include <csignal>
#include <map>
#include <sys/resource.h>

namespace {

constexpr char kInputPatch[] = "kPatchInInput/kPatchIn";
constexpr char kShortName[] = "kNameInputChannel/kNameShort";
constexpr int kTalkbackRow = 39;
constexpr int kOscillatorRow = 40;
/// Room for less than the first file, INNAME.CSV.
constexpr rlim_t kFullDisk = 100;

class PatchListTest : public PatchTest {
protected:
    // Throws instead of using ASSERT, which needs a function that returns void; this one has to
    // return a window.
    QWidget& openList()
    {
        QWidget* window = choose("Windows/Patch/Patch List");
        if (!window || window->objectName() != "PatchList")
            throw std::runtime_error("Windows/Patch/Patch List opens no patch list");
        settle();
        return *window;
    }

    static QList<QFrame*> inputRows(QWidget& window) { return window.findChildren<QFrame*>("baseFrameIn"); }
    static QList<QFrame*> outputRows(QWidget& window) { return window.findChildren<QFrame*>("baseFrameOut"); }
    // The row is the position in the list of input frames; the output helper below starts again at
    // 0, so MIX 5 is output row 4.
    static CPopup& inputPopup(QWidget& window, int row) { return *inputRows(window).at(row)->findChild<CPopup*>(); }
    static CPopup& outputPopup(QWidget& window, int row) { return *outputRows(window).at(row)->findChild<CPopup*>(); }

    // Leaves the popup open. The caller has to cancel it or click an entry before opening it
    // again.
    QStringList openEntries(CPopup& popup)
    {
        QTest::mouseClick(&popup, Qt::LeftButton);
        // The list of entries need not exist as soon as the click returns, so it is waited for
        // before its cells are read.
        EXPECT_TRUE(waitUntil([&] { return popup.PopupItem(); }));
        QStringList texts;
        for (const CPopupLabel* cell : popup.PopupItem()->cells())
            texts.append(cell->text());
        return texts;
    }

    void pick(CPopup& popup, const QString& entry)
    {
        openEntries(popup);
        const QList<CPopupLabel*> cells = popup.PopupItem()->cells();
        // The whole text has to match, so "S1-1" would not find "S1-10". A missing entry fails
        // here, before the iterator is used.
        const auto cell = std::ranges::find(cells, entry, &CPopupLabel::text);
        ASSERT_NE(cell, cells.end()) << qPrintable(entry);
        QTest::mouseClick(*cell, Qt::LeftButton);
        settle();
    }

    void press(QWidget& window, const char* name)
    {
        // A button takes no press while it still shows the last one.
        auto* button = window.findChild<COnOffButton*>(name);
        ASSERT_TRUE(waitUntil([button] { return !button->isClicked(); }));
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }

    /// Chooses the folder, then answers the overwrite questions with those buttons.
    void exportTo(QWidget& window, const QString& folder, const std::vector<const char*>& answers = {})
    {
        // The folder comes first because it is asked for first. The answers must be as many as the
        // questions the export will ask.
        user.chooseFile(folder);
        for (const char* button : answers)
            answer(button);
        press(window, "exportButton");
    }

    /// Answers the next overwrite question with that button, and keeps its text.
    void answer(const char* button)
    {
        // This runs long after answer() has returned. Only the pointer to the button's name is
        // kept, so the name has to outlive the export, as string literals do.
        user.then([this, button](QDialog& dialog) {
            EXPECT_EQ(dialog.objectName(), "export_confirm");
            // Equal minimum and maximum sizes mean that the dialog cannot be resized.
            EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
            EXPECT_GE(dialog.width(), 534);
            questions.append(dialog.findChild<QLabel*>("warning_text")->text());
            QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
        });
    }

    /// What the console holds now, as the five files would carry it.
    std::vector<QByteArray> images()
    {
        std::vector<QByteArray> files;
        for (int file = 0; file < PatchListCsv::kFileCount; ++file)
            files.push_back(PatchListCsv::buildCsvFile(memory(), file));
        return files;
    }

    static QByteArray contents(const QString& folder, int file)
    {
        QFile device(QDir(folder).filePath(PatchListCsv::kFiles[file].name));
        // A file that cannot be opened gives empty bytes, so a missing file simply differs from
        // the expected contents.
        return device.open(QIODevice::ReadOnly) ? device.readAll() : QByteArray();
    }

    // Puts the same bytes into all five files, so that a file the export has not touched can be
    // told from a replaced one.
    static void fill(const QString& folder, const QByteArray& bytes)
    {
        for (const auto& file : PatchListCsv::kFiles) {
            QFile device(QDir(folder).filePath(file.name));
            ASSERT_TRUE(device.open(QIODevice::WriteOnly));
            device.write(bytes);
        }
    }

    // The texts add up over a whole test; a test that exports several times clears them before
    // each round.
    QStringList questions;
};

TEST_F(PatchListTest, TheRowsStandInColumnsOfTwentyFourWithTheirLabelsNamesAndPopups)
{
    QWidget& window = openList();
    savePicture(window, "patch-list");
    const auto columns = [](const QList<QFrame*>& rows) {
        // Rows with the same x form a column, and the map sorts by x, so the sizes come out from
        // left to right. The 64 inputs give 24, 24 and 16, the 41 outputs 24 and 17.
        std::map<int, int> counts;
        for (const QFrame* row : rows)
            ++counts[row->x()];
        std::vector<int> sizes;
        for (const auto& [x, count] : counts)
            sizes.push_back(count);
        return sizes;
    };
    EXPECT_EQ(columns(inputRows(window)), (std::vector{24, 24, 16}));
    EXPECT_EQ(columns(outputRows(window)), (std::vector{24, 17}));

    // Label, name and popup face side by side inside the row, each text within its field.
    QList<QFrame*> rows = inputRows(window) + outputRows(window);
    for (const QFrame* row : rows) {
        const auto* label = row->findChild<CLabelDisplay*>();
        const auto* name = row->findChild<CNameEditor*>();
        const auto* popup = row->findChild<CPopup*>();
        EXPECT_LE(label->geometry().right(), name->x()) << qPrintable(label->text());
        EXPECT_LE(name->geometry().right(), popup->x()) << qPrintable(label->text());
        EXPECT_TRUE(row->rect().contains(popup->geometry())) << qPrintable(label->text());
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << qPrintable(label->text());
        EXPECT_LE(popup->fontMetrics().horizontalAdvance(popup->text()), popup->width()) << qPrintable(popup->text());
    }

    // Rows are counted from the first output. From row 36 on the label is white and the name
    // cannot be edited; ST BR, just before it, still can.
    const std::tuple<int, const char*, QColor, bool> kOutputs[] = {
        {0, "MIX 1", QColor(255, 150, 0), false},    {24, "MTRX 1", QColor(255, 150, 0), false},
        {35, "ST BR", QColor(255, 150, 0), false},   {36, "MONITOR L", Qt::white, true},
        {kTalkbackRow, "TALKBACK", Qt::white, true}, {kOscillatorRow, "OSC", Qt::white, true},
    };
    for (const auto& [row, text, colour, readOnly] : kOutputs) {
        // The label and name helpers count the inputs first, so TALKBACK, output row 39, is row
        // 103 here.
        EXPECT_EQ(rowLabel(window, 64 + row).text(), text);
        EXPECT_EQ(rowLabel(window, 64 + row).palette().color(QPalette::WindowText), colour) << text;
        EXPECT_EQ(nameEditor(window, 64 + row).isReadOnly(), readOnly) << text;
    }
    EXPECT_EQ(rowLabel(window, 2).text(), "CH 3");
}

TEST_F(PatchListTest, TheNamesAndTheInputLabelsFollowTheConsole)
{
    QWidget& window = openList();
    CNameEditor& editor = nameEditor(window, 64 + 4);
    QTest::mouseClick(&editor, Qt::LeftButton);
    editor.selectAll();
    QTest::keyClicks(&editor, "Drum");
    QTest::keyClick(&editor, Qt::Key_Return);
    settle();
    // Four characters share one integer, the first in the highest byte: D is 0x44, r 0x72, u 0x75
    // and m 0x6D.
    EXPECT_EQ(get("kNameMixModule/kNameShort", 4), 0x4472756D);

    set(kShortName, 2, 0x4B69636B);
    settle();
    EXPECT_EQ(nameEditor(window, 2).text(), "Kick");
    set("kSetupPairMode/kPairMode", 0, 1);
    settle();
    // The new pair mode relabels row 1 while the window is open; the last effect return keeps its
    // label.
    EXPECT_EQ(rowLabel(window, 1).text(), "CH25");
    EXPECT_EQ(rowLabel(window, 63).text(), "FX4R");
}

TEST_F(PatchListTest, AnInputPopupOffersTheSourcesButNoGeqAndAsksBeforeItPatches)
{
    QWidget& window = openList();
    CPopup& popup = inputPopup(window, 2);
    const QStringList entries = openEntries(popup);
    // One more than the 146 columns of the input patch grid, which leaves out the GEQ returns as
    // well.
    EXPECT_EQ(entries.size(), 147);
    EXPECT_TRUE(entries.filter("GEQ").isEmpty());
    // The popup is still open from reading its entries and has to be closed before pick() opens it
    // again.
    popup.cancel();

    confirm(true, false);
    user.click(QMessageBox::No);
    pick(popup, "AD 7");
    EXPECT_EQ(get(kInputPatch, 2), 3);
    // After a No the popup must return to the source in force and not keep showing the entry that
    // was picked.
    EXPECT_EQ(popup.text(), "AD 3");
    user.click(QMessageBox::Yes);
    pick(popup, "AD 7");
    EXPECT_EQ(get(kInputPatch, 2), 7);

    QWidget& grid = open("Input Patch");
    // A grid opened later has to show the patch made in the list. The qualified name is needed
    // because the local variable hides the helper.
    EXPECT_TRUE(showsBall(PatchTest::grid(grid), 6, 2));
}

TEST_F(PatchListTest, AnOutputPopupShowsTheFirstPortThatItsBusFeedsAndNoneClearsThemAll)
{
    set("kPatchOutSlotOutSrc/kSlotOut3", 1, 5);
    set("kPatchOutEffectSrc/kEffectIn1", 0, 5);
    set("kPatchOutSlotOutSrc/kSlotOut1", 0, 192);
    set("kPatchOutSlotOutSrc/kSlotOut2", 0, 191);
    QWidget& window = openList();
    CPopup& mix5 = outputPopup(window, 4);
    // Bus 5 feeds a slot output and an effect input, and the popup shows the first. Slot output 1
    // is entry 1, so output 3 would be entry 3; index 1 adds the sixteen entries of a slot and
    // gives 19.
    EXPECT_EQ(mix5.currentSelection(), 19);
    EXPECT_EQ(outputPopup(window, kTalkbackRow).currentSelection(), 1);
    EXPECT_EQ(outputPopup(window, kOscillatorRow).currentSelection(), 2);

    EXPECT_EQ(openEntries(mix5).size(), 87);
    mix5.cancel();
    // The matrix popup is sixteen entries shorter, 71 against 87, because only the MIX buses are
    // offered the effect inputs.
    EXPECT_EQ(openEntries(outputPopup(window, 24)).size(), 71);
    outputPopup(window, 24).cancel();

    // The popup showed just one of the two ports, but NONE has to release both.
    pick(mix5, "NONE");
    EXPECT_EQ(get("kPatchOutSlotOutSrc/kSlotOut3", 1), 0);
    EXPECT_EQ(get("kPatchOutEffectSrc/kEffectIn1", 0), 0);

    CPopup& talkback = outputPopup(window, kTalkbackRow);
    pick(talkback, "S1-5");
    EXPECT_EQ(get("kPatchOutSlotOutSrc/kSlotOut5", 0), 192);
    // Picking a port moves the source: the one it fed before is cleared, and the new one takes the
    // talkback value 192.
    EXPECT_EQ(get("kPatchOutSlotOutSrc/kSlotOut1", 0), 0);
    EXPECT_TRUE(showsBall(PatchTest::grid(open("Output Patch")), 4, kTalkbackRow));
}

TEST_F(PatchListTest, AnExportWritesTheFiveFilesAndAnImportBringsEveryNameAndPatchBack)
{
    QWidget& window = openList();
    set(kShortName, 4, 0x4B69636B);
    set("kPatchOutSlotOutSrc/kSlotOut7", 2, 12);
    // Taken after the two changes above and before the export, so it serves both as the expected
    // files and as the state the import must restore.
    const std::vector<QByteArray> exported = images();
    const QString folder = m_folder.path();
    exportTo(window, folder);
    for (int file = 0; file < PatchListCsv::kFileCount; ++file) {
        EXPECT_EQ(contents(folder, file).size(), PatchListCsv::kFiles[file].size);
        EXPECT_EQ(contents(folder, file), exported[file]) << PatchListCsv::kFiles[file].name;
    }

    QWidget& inputs = open("Input Patch");
    user.click(QMessageBox::Yes);
    QTest::mouseClick(inputs.findChild<COnOffButton*>("clearAllButton"), Qt::LeftButton);
    settle();
    set(kShortName, 4, 0x536E6172);
    set(kShortName, 60, 0x52657662);
    set("kPatchOutSlotOutSrc/kSlotOut7", 2, 3);
    set("kPatchOutD2trSrc/kD2trOut", 1, 33);
    // Shows that the console really was altered. Without this, the comparison after the import
    // could pass although nothing had been read.
    ASSERT_EQ(get(kInputPatch, 0), 0);

    user.chooseFile(folder);
    press(window, "importButton");
    EXPECT_EQ(images(), exported);
    // The next import starts where the export went.
    EXPECT_EQ(QDir(user.folders.value(1)), QDir(folder));
}

TEST_F(PatchListTest, AnExportAsksBeforeItReplacesAFileAndStopsWhereItIsCancelled)
{
    QWidget& window = openList();
    const std::vector<QByteArray> now = images();
    struct Case {
        std::vector<const char*> answers;
        std::vector<bool> replaced;
    };
    // The flags stand in the order of the files. One y2a_button settles all five with a single
    // question, n_button spares only its own file, and c_button at the fourth question leaves that
    // file and the last one as they were.
    const Case kCases[] = {
        {{"y2a_button"}, {true, true, true, true, true}},
        {{"y_button", "y_button", "n_button", "y_button", "y_button"}, {true, true, false, true, true}},
        {{"y_button", "y_button", "y_button", "c_button"}, {true, true, true, false, false}},
    };
    // The %1 in the folder name is a place marker of QString::arg. A message that ran the path
    // through a further arg() would replace it, so the question has to show it unchanged.
    const QString folder = QDir(m_folder.path()).filePath("a%1b");
    QDir().mkpath(folder);
    for (const Case& test : kCases) {
        SCOPED_TRACE(int(test.answers.size()));
        fill(folder, "old");
        questions.clear();
        exportTo(window, folder, test.answers);
        for (int file = 0; file < PatchListCsv::kFileCount; ++file)
            EXPECT_EQ(contents(folder, file), test.replaced[file] ? now[file] : "old") << file;
        // As many questions as answers: none was asked beyond the expected ones, and no answer is
        // left over for the next case.
        ASSERT_EQ(questions.size(), int(test.answers.size()));
    }
    EXPECT_EQ(questions.first(), "The file " + folder + "/INNAME.CSV already exists.\nDo you want to overwrite it?")
        << qPrintable(questions.first());
}

TEST_F(PatchListTest, AFileThatCannotBeWrittenStopsTheExportWithOneError)
{
    QWidget& window = openList();
    const QString folder = m_folder.path();
    // A folder in the way of the second file: it cannot be replaced by a file.
    QDir(folder).mkdir("STNAME.CSV");
    user.chooseFile(folder);
    // The first file does not exist yet and is written without a question. The folder named
    // STNAME.CSV counts as existing, so this answer goes to it, and the Ok below to the error that
    // follows.
    answer("y2a_button");
    user.click(QMessageBox::Ok);
    press(window, "exportButton");
    ASSERT_EQ(user.captions, QStringList{"Error"});
    EXPECT_TRUE(user.texts.first().contains(folder + "/STNAME.CSV")) << qPrintable(user.texts.first());
    EXPECT_EQ(contents(folder, 0).size(), PatchListCsv::kFiles[0].size);
    // Starts at 2 because entry 1 exists as the folder; the files after the failure must not have
    // been begun.
    for (int file = 2; file < PatchListCsv::kFileCount; ++file)
        EXPECT_FALSE(QFile::exists(QDir(folder).filePath(PatchListCsv::kFiles[file].name)));
}

TEST_F(PatchListTest, AFullDiskStopsTheExportWithOneErrorAndKeepsTheOldFiles)
{
    QWidget& window = openList();
    const QString folder = m_folder.path();
    fill(folder, "old");
    user.chooseFile(folder);
    answer("y2a_button");
    user.click(QMessageBox::Ok);
    // Writing past the file size limit raises this signal, which ends the process by default. Once
    // it is ignored, the write fails with an error that the export can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. The hard limit stays as it was, so the soft one can be
    // raised again without privileges.
    const rlimit full{kFullDisk, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    press(window, "exportButton");
    // The limit holds for the whole process, so it is lifted right after the press and before an
    // ASSERT could leave the test.
    setrlimit(RLIMIT_FSIZE, &usual);

    ASSERT_EQ(user.captions, QStringList{"Error"});
    EXPECT_TRUE(user.texts.first().contains(folder + "/INNAME.CSV")) << qPrintable(user.texts.first());
    // Even the file that failed must still hold its old bytes, so it may be replaced only once the
    // new contents are complete.
    for (int file = 0; file < PatchListCsv::kFileCount; ++file)
        EXPECT_EQ(contents(folder, file), "old") << file;
}

TEST_F(PatchListTest, TheButtonsDoNothingBeforeTheWindowHasItsMemory)
{
    IGenericEditorPluginInterface* addOn = nullptr;
    ASSERT_EQ(services().FindAddOn(AddOnIds::kPatchListAddOn, &addOn), S_OK);
    // Created straight from the add-on and never given a memory, unlike a window opened from the
    // menu. The pointer owns it, since the workspace does not know it.
    std::unique_ptr<QWidget> window(addOn->CreateEditor(1, nullptr));
    window->show();
    // A dialog would fail the test.
    press(*window, "importButton");
    press(*window, "exportButton");
}

} // namespace
