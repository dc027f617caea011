/*
 * Checks the FILE and INTERNAL DATA lists against the console's entries: which rows and cells a
 * kind shows, how cells are edited, and what a drop copies, empties or moves. Apart from the test
 * with a hidden list, each test calls setUpLists first, because the lists have no rows before it.
 * Actions go through the fixture's gestures, while results are read both as cell text and as
 * properties of the entries, so a test can tell a wrong display from wrong data.
 */
#include "addons/vx9t_libtemplate_addon/CItemElemPix.h"
#include "addons/vx9t_libtemplate_addon/CItemElemPixNo.h"
#include "tests/libraries/LibraryFixture.h"
#include "tests/support/Pictures.h"

#include <QScrollBar>
#include <QTest>

namespace {

// Names without a value count on from the one before: kInputLink is 4, kTime 8, kMidi 9, kTx 10
// and kFirstGpi 11.
enum Cell { kNumber, kTitle, kMark, kSafe, kInputLink, kComment = 7, kTime, kMidi, kTx, kFirstGpi, kRemote = 23 };
enum Kind { kScenes = 0, kInputPatches = 1, kOutputChannels = 4, kGates = 7 };
constexpr int kGpiColumn = 11;
constexpr int kGpiWidth = 20;
constexpr int kFaderWord = 257;
constexpr int kReadOnlyState = 2;

class LibraryListsTest : public LibraryFixture {
protected:
    /// Gives a FILE row the data of entry 000 and that title.
    void fillFileRow(int number, const QString& title)
    {
        QObject& target = entry(kind, number, true);
        target.setProperty("lib_buffer", entry(kind, 0, false).property("lib_buffer"));
        // The title is written after the data, so that a title carried by the copied buffer does
        // not end up in the row.
        target.setProperty("lib_title", title);
    }
    QString fileTitles(int first, int last)
    {
        QStringList titles;
        for (int number = first; number <= last; ++number)
            titles << text(*fileList, number, kTitle);
        return titles.join(',');
    }
};

TEST_F(LibraryListsTest, ListsHoldEveryEntryOfTheirKind)
{
    setUpLists(kScenes);
    EXPECT_EQ(internal->columnCount(), 14);
    // INTERNAL DATA runs from 000 to 200, which is 201 rows. The FILE list starts at 001 and so
    // has one fewer.
    EXPECT_EQ(internal->rows().size(), 201U);
    EXPECT_EQ(fileList->rows().size(), 200U);
    EXPECT_EQ(internal->firstChild()->number(), 0);
    EXPECT_EQ(fileList->firstChild()->number(), 1);
    EXPECT_EQ(text(*internal, 200, kNumber), "200");
    EXPECT_EQ(text(*internal, 0, kTitle), "Initial Data");
    EXPECT_EQ(text(*internal, 1, kTitle), "[NO DATA!]");
    EXPECT_FALSE(text(*internal, 0, kTime).isEmpty());

    // Grabbing the viewport paints it, and the mark's state is read after that paint.
    internal->viewport()->grab();
    EXPECT_EQ(static_cast<CItemElemPix*>(row(*internal, 0).cell(kMark))->state, kReadOnlyState);
    EXPECT_FALSE(row(*internal, 0).cellPixmap(kMark, false).isNull());
    // The answer is queued before the double click that brings the message box up.
    answers.click(QMessageBox::Ok);
    doubleClick(*internal, 0, kTitle);
    EXPECT_TRUE(waitUntil([&] { return answers.texts == QStringList{"Read only or Protected"}; }));
    savePicture(window, "library-scenes");
}

TEST_F(LibraryListsTest, OtherKindsShowNumberTitleAndMark)
{
    setUpLists(kGates);
    EXPECT_EQ(internal->columnCount(), 3);
    // These entries run from 000 to 099.
    EXPECT_EQ(internal->rows().size(), 100U);
    EXPECT_EQ(text(*internal, 99, kNumber), "099");
    EXPECT_EQ(text(*internal, 0, kTitle), "Initial Data");
    EXPECT_FALSE(row(*internal, 0).cellPixmap(kMark, false).isNull());
    EXPECT_TRUE(row(*internal, 0).dragEnabled());
    savePicture(window, "library-gates");
}

TEST_F(LibraryListsTest, TheFirstOutputChannelEntryCannotBeDragged)
{
    setUpLists(kOutputChannels);
    EXPECT_FALSE(row(*internal, 0).dragEnabled());
    EXPECT_TRUE(row(*internal, 1).dragEnabled());
}

TEST_F(LibraryListsTest, AFileRowIsEditedCellByCell)
{
    setUpLists(kScenes);
    // Input patch 12 gets data and a title of its own, so that the link cell can show a title once
    // the list is wide.
    QObject& linked = entry(kInputPatches, 12, false);
    linked.setProperty("lib_buffer", entry(kInputPatches, 0, false).property("lib_buffer"));
    linked.setProperty("lib_title", "Band");

    select(*internal, 0, 0);
    ASSERT_TRUE(dragOnto(*internal, row(*fileList, 5)));
    EXPECT_EQ(text(*fileList, 5, kTitle), "Initial Data");
    EXPECT_TRUE(file.DSL_documentDirty());
    // The drop has set the flag; clearing it makes the next check prove that typing sets it too.
    file.DSL_setDocumentDirty(false);

    typeInto(*fileList, 5, kTitle, "Verse");
    EXPECT_EQ(text(*fileList, 5, kTitle), "Verse");
    EXPECT_TRUE(file.DSL_documentDirty());
    fileList->Undo(true);
    EXPECT_EQ(text(*fileList, 5, kTitle), "Initial Data");
    typeInto(*fileList, 5, kTitle, "Verse");
    typeInto(*fileList, 5, kComment, "Opening with the whole band");
    EXPECT_EQ(text(*fileList, 5, kComment), "Opening with the whole band");

    doubleClick(*fileList, 5, kTx);
    EXPECT_TRUE(entry(kScenes, 5, true).property("lib_tx_on").toBool());
    const int gpi = 3;
    for (const int state : {1, 2, 3, 4, 0}) {
        // The cell holds outputs of 20 pixels side by side, so output 3 is hit in its middle at 3
        // * 20 + 10 = 70. Five double clicks take it through 1, 2, 3 and 4 and back to 0.
        doubleClick(*fileList, 5, kGpiColumn, gpi * kGpiWidth + kGpiWidth / 2);
        EXPECT_EQ(entry(kScenes, 5, true).property("lib_gpi_3").toInt(), state);
    }
    choose(*fileList, 5, kMidi, kFaderWord, 10, "library-midi-popup");
    EXPECT_EQ(text(*fileList, 5, kMidi), "ENC/FAD ");
    // A click after the last word adds one; a click on a word replaces it.
    choose(*fileList, 5, kMidi, 0x22, 300);
    // The cell now reads "ENC/FAD 22 ". At 5 pixels the click meets the first word, which B0
    // replaces, while 22 stays.
    choose(*fileList, 5, kMidi, 0xB0, 5);
    EXPECT_EQ(text(*fileList, 5, kMidi), "B0 22 ");
    choose(*fileList, 5, kInputLink, 12, 10, "library-link-popup");
    EXPECT_EQ(text(*fileList, 5, kInputLink), "12");
    doubleClick(*fileList, 5, kGpiColumn, 2 * kGpiWidth + kGpiWidth / 2);
    savePicture(window, "library-edited");

    // The extra 100 pixels make the rows expand, and an expanded link cell adds the linked entry's
    // title to its number.
    fileList->resize(fileList->width() + 100, fileList->height());
    ASSERT_TRUE(row(*fileList, 5).getExpanded());
    EXPECT_EQ(text(*fileList, 5, kInputLink), "12 - Band");
    // Clearing the linked patch changes the scene's cell as well: the number disappears and the
    // title reads as no data.
    linked.setProperty("lib_clear", 1);
    EXPECT_EQ(text(*fileList, 5, kInputLink), " - [NO DATA!]");
    savePicture(window, "library-wide");
}

TEST_F(LibraryListsTest, DropsOntoFileRowsMakeTheFileDirty)
{
    setUpLists(kScenes);
    fillFileRow(3, "Chorus");
    file.DSL_setDocumentDirty(false);
    // Nothing was stored in scene 7, so the drop carries an empty entry and leaves row 3 without
    // data. That counts as a change of the file.
    select(*internal, 7, 7);
    ASSERT_TRUE(dragOnto(*internal, row(*fileList, 3)));
    EXPECT_FALSE(row(*fileList, 3).isValid());
    EXPECT_TRUE(file.DSL_documentDirty());
}

TEST_F(LibraryListsTest, AnInsertMovesAProtectedEntryWhole)
{
    setUpLists(kScenes);
    for (const auto& [number, title] : {std::pair{1, "one"}, {2, "two"}, {3, "three"}, {4, "four"}})
        fillFileRow(number, title);
    entry(kScenes, 2, true).setProperty("lib_protect", 1);
    select(*fileList, 4, 4);
    // A drop 2 pixels below the row's top inserts before it, unlike the default of 12. Row 4
    // becomes row 1 and the old rows 1 to 3 move down by one, so the protection of 2 has to arrive
    // at 3.
    ASSERT_TRUE(dragOnto(*fileList, row(*fileList, 1), 2));
    EXPECT_EQ(fileTitles(1, 5), "four,one,two,three,[NO DATA!]");
    EXPECT_FALSE(entry(kScenes, 2, true).property("lib_protect").toBool());
    EXPECT_TRUE(entry(kScenes, 3, true).property("lib_protect").toBool());
}

TEST_F(LibraryListsTest, AReadOnlyRowIsKnownBeforeItIsPainted)
{
    // This list is never shown, so the read-only state cannot come from painting a cell.
    CListWidge hidden;
    LibraryListFiller lists;
    lists.memApi = &memory();
    lists.list = &hidden;
    lists.fill(kGates);
    EXPECT_TRUE(row(hidden, 0).isReadOnly());
    EXPECT_FALSE(row(hidden, 1).isReadOnly());
}

TEST_F(LibraryListsTest, AColumnAtTheLeftEdgeIsStillEdited)
{
    setUpLists(kScenes);
    fillFileRow(2, "Bridge");
    fileList->resize(800, fileList->height());
    // Scrolling by the width of column 0 puts the title column at x = 0. The list was narrowed to
    // 800 first, so that there is something to scroll.
    fileList->horizontalScrollBar()->setValue(fileList->columnWidth(0));
    ASSERT_EQ(fileList->columnViewportPosition(kTitle), 0);
    typeInto(*fileList, 2, kTitle, "Coda");
    EXPECT_EQ(text(*fileList, 2, kTitle), "Coda");
    EXPECT_EQ(row(*fileList, 2).cellRect(kTitle).width(), fileList->columnWidth(kTitle));
}

TEST_F(LibraryListsTest, TheLongestTextsFitTheirColumns)
{
    setUpLists(kScenes);
    const QFontMetrics metrics(fileList->font());
    const std::pair<QString, int> texts[] = {
        {"MAIN STAGE VERSE", 115},    {"Full band with the brass section", 230},
        {"12/31/2026 23:59:59", 130}, {QString("ENC/FAD ").repeated(2) + QString("B0 ").repeated(18), 480},
        {"12 - INPUT PATCH 12", 140}, {"FAST FORWARD", 130},
    };
    // Four pixels of each width are kept free: a column of 115 accepts a text narrower than 111.
    for (const auto& [text, width] : texts)
        EXPECT_LT(metrics.horizontalAdvance(text), width - 4) << qPrintable(text);
}

} // namespace
