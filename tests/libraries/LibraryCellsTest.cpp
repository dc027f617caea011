/*
 * Checks how list cells turn library properties into text and pixmaps, and how edits travel back
 * into those properties. The text functions for triggers, scenes and MIDI words are called
 * directly, without a console. The scene tests set a property on file entry 5 and read the
 * matching cell, or edit the cell and read the property. The event cells follow console values
 * instead, so their texts are polled. Image checks compare with pixmaps from a cache shared by the
 * whole process, which the last test empties.
 */
#include "addons/vx9t_libtemplate_addon/CItemElemMidi.h"
#include "addons/vx9t_libtemplate_addon/CItemElemNonLibId.h"
#include "addons/vx9t_libtemplate_addon/CItemElemNonLibTrigger.h"
#include "addons/vx9t_libtemplate_addon/CItemElemPixGroup.h"
#include "addons/vx9t_libtemplate_addon/CItemElemPixNo.h"
#include "addons/vx9t_libtemplate_addon/CItemElemStringVariable.h"
#include "addons/vx9t_libtemplate_addon/CellTexts.h"
#include "addons/vx9t_libtemplate_addon/ListCellPixmapCache.h"
#include "memapi/CSimpleNotifier.h"
#include "tests/libraries/LibraryFixture.h"

namespace {

using namespace NSLibraryCommon;

// Columns of a scene row. A GPI cell is reached by adding its output number to the first one, so
// lib_gpi_4 belongs to column 11 + 4 = 15.
enum Cell { kMark = 2, kSafe = 3, kInputLink = 4, kMidi = 9, kTx = 10, kFirstGpi = 11 };
constexpr int kScenes = 0;
constexpr int kInputPatches = 1;

TEST(CellTextsTest, TriggerTimesScenesAndMidiWords)
{
    // The top two bits choose the format. Both clear gives a time with one byte per field, both
    // set gives the manual text whatever the low bits hold, and only the highest set gives seconds
    // counted in tenths, so 25 reads 2.5SEC.
    const std::pair<uint32_t, QString> triggers[] = {
        {0x01020304, "01:02:03.04"},
        {0xC0000000, "[MANUAL]"},
        {0xC0001234, "[MANUAL]"},
        {0x80000000 | 25, QChar(0x20AC) + QString(" 2.5SEC")},
        {0x80000000, QChar(0x20AC) + QString(" 0.0SEC")},
    };
    for (const auto& [value, text] : triggers)
        EXPECT_EQ(triggerText(value), text) << value;
    // Scene numbers are held one higher than shown: 5 reads 004, and 0 means no scene and gives a
    // null string.
    EXPECT_TRUE(sceneText(0).isNull());
    EXPECT_EQ(sceneText(5), "004");

    // Word 259 ends the text and prints nothing, so the 0x11 behind it stays hidden. Values
    // without a name print in hex with at least two digits, and 25 words are cut to the 20 a
    // message can hold.
    const std::pair<std::vector<uint16_t>, QString> messages[] = {
        {{0xB0, 0x07, 257, 259}, "B0 07 ENC/FAD "},
        {{0xF0, 258, 259, 0x11}, "F0 NOP "},
        {{256, 0x1AB}, "SW 1AB "},
        {std::vector<uint16_t>(25, 0x7F), QString("7F ").repeated(20)},
    };
    for (const auto& [words, text] : messages)
        EXPECT_EQ(midiText(words), text);
    EXPECT_TRUE(midiText({}).isNull());
    // The way back from label to word must work for names and for hex pairs alike.
    EXPECT_EQ(midiWord("ENC/FAD"), 257);
    EXPECT_EQ(midiWord("F0"), 0xF0);
}

/// Cells of scene rows on the real console, as the lists paint and edit them.
class LibraryCellsTest : public LibraryFixture {
protected:
    LibraryCellsTest()
    {
        setUpLists(kScenes);
        // An entry without data has no attributes to show or edit, so file entry 5 first takes the
        // buffer of entry 0.
        QObject& target = entry(kScenes, 5, true);
        target.setProperty("lib_buffer", entry(kScenes, 0, false).property("lib_buffer"));
    }

    template <typename Type>
    Type& cell(int column)
    {
        // Casting to a reference throws std::bad_cast when the column holds another cell type, so
        // a wrong column fails right here.
        return dynamic_cast<Type&>(*row(*fileList, 5).cell(column));
    }
    QObject& fileEntry() { return entry(kScenes, 5, true); }
    bool edit(CBaseListItemElem& edited)
    {
        QRect rect;
        return edited.edit(&row(*fileList, 5), fileList, rect, &memory(), {});
    }
    static QImage imageOf(const QString& name, bool selected = false)
    {
        // QPixmap has no comparison by content, hence the QImage on both sides of the checks.
        return ListCellPixmapCache::instance().pixmap(name, selected).toImage();
    }
};

TEST_F(LibraryCellsTest, ImageCellsFollowTheirProperties)
{
    auto& mark = cell<CItemElemPix>(kMark);
    auto& readOnly = dynamic_cast<CItemElemPix&>(*row(*internal, 0).cell(kMark));
    EXPECT_TRUE(row(*internal, 0).isReadOnly());
    EXPECT_FALSE(row(*fileList, 5).isProtected());
    fileEntry().setProperty("lib_protect", 1);
    EXPECT_TRUE(row(*fileList, 5).isProtected());
    // Called for the side effect: painting brings state up to date, here to 1 for the protected
    // file row and 2 for the read-only row.
    mark.pixmap(false);
    readOnly.pixmap(false);
    EXPECT_EQ(mark.state, 1);
    EXPECT_EQ(readOnly.state, 2);
    EXPECT_FALSE(edit(mark));

    // The row stays protected from here on, so the edits below also show that protection does not
    // block the tx, GPI and safe cells.
    auto& tx = cell<CItemElemPix>(kTx);
    EXPECT_EQ(tx.pixmap(true).toImage(), imageOf("scne_bak_blank_big.png", true));
    EXPECT_TRUE(edit(tx));
    EXPECT_TRUE(fileEntry().property("lib_tx_on").toBool());
    EXPECT_EQ(tx.pixmap(false).toImage(), imageOf("scene_bak_tx.png"));
    EXPECT_EQ(tx.pixmap(true).toImage(), imageOf("scene_bak_tx.png", true));
    EXPECT_TRUE(edit(tx));
    EXPECT_FALSE(fileEntry().property("lib_tx_on").toBool());
    EXPECT_EQ(tx.state, 0);

    auto& gpi = cell<CItemElemPixNo>(kFirstGpi + 4);
    // The image number is one above the value, so 4 paints 005. As 4 is also the highest value,
    // the next edit wraps round to 0.
    fileEntry().setProperty("lib_gpi_4", 4);
    EXPECT_EQ(gpi.pixmap(false).toImage(), imageOf("scne_bak_gpi_005.png"));
    EXPECT_TRUE(edit(gpi));
    EXPECT_EQ(fileEntry().property("lib_gpi_4").toInt(), 0);

    auto& safe = cell<CItemElemPixGroup>(kSafe);
    // The group counts only while the first flag is on: with it off, even group 1 paints blank.
    const std::tuple<int, int, const char*> groups[] = {
        {0, 1, "scne_bak_blank_big.png"}, {1, 0, "scne_bak_safe.png"}, {1, 1, "scne_bak_recall.png"}};
    for (const auto& [on, group, image] : groups) {
        fileEntry().setProperty("lib_recallsafeonoff", on);
        fileEntry().setProperty("lib_recallorsafe", group);
        EXPECT_EQ(safe.pixmap(false).toImage(), imageOf(image)) << image;
    }
    // The edit starts from the last case of the loop, on with group 1. It switches the flag off
    // and leaves the group alone, so reordering the cases would change this check.
    EXPECT_TRUE(edit(safe));
    EXPECT_FALSE(fileEntry().property("lib_recallsafeonoff").toBool());
    EXPECT_TRUE(fileEntry().property("lib_recallorsafe").toBool());
}

TEST_F(LibraryCellsTest, TextCellsShowLinksAndMessages)
{
    auto& link = cell<CItemElemStringVariable>(kInputLink);
    CLibTemplateListItem& shown = row(*fileList, 5);
    // The link names an input patch in the console's own bank, not in the file bank, so that is
    // where entry 12 gets its data.
    QObject& linked = entry(kInputPatches, 12, false);
    linked.setProperty("lib_buffer", entry(kInputPatches, 0, false).property("lib_buffer"));
    linked.setProperty("lib_title", "Band");

    // A collapsed row shows just the number, an expanded one adds the title. -2 is no link, and 13
    // points at an entry without data; both lose their number when expanded.
    const std::tuple<int, bool, QString> links[] = {{-2, false, " - "},
                                                    {-2, true, " - [NO DATA!]"},
                                                    {12, false, "12"},
                                                    {12, true, "12 - Band"},
                                                    {13, true, " - [NO DATA!]"}};
    for (const auto& [number, wide, text] : links) {
        fileEntry().setProperty("lib_in_patch_num", number);
        shown.setExpanded(wide);
        EXPECT_EQ(link.text(0), text) << number << wide;
    }
    EXPECT_EQ(row(*fileList, 6).cellText(kInputLink, 0), " - ");

    auto& midi = cell<CItemElemMidi>(kMidi);
    // Positions count from 1. Position 3 still holds the end word, so the 0x11 stored at 4 does
    // not appear in the text.
    EXPECT_TRUE(midi.setCellValue(0xF0, 1));
    EXPECT_TRUE(midi.setCellValue(258, 2));
    EXPECT_TRUE(midi.setCellValue(0x11, 4));
    EXPECT_EQ(midi.text(0), "F0 NOP ");
    // Positions 0 and 21 lie just outside the message, which stays at 20 words of two bytes, 40
    // bytes in all.
    EXPECT_FALSE(midi.setCellValue(0x22, 0));
    EXPECT_FALSE(midi.setCellValue(0x22, 21));
    EXPECT_EQ(fileEntry().property("lib_midi_msg").toByteArray().size(), 40);
    // Row 6 has no data, so even a valid position is refused.
    EXPECT_FALSE(row(*fileList, 6).setCellValue(kMidi, 0x22, 1));
}

TEST_F(LibraryCellsTest, EventCellsFollowTheConsoleOutsideTheWindow)
{
    constexpr int kEvent = 3;
    auto* row = new CLibTemplateListItem(kEvent, internal, &memory(), false);
    auto* trigger = new CItemElemNonLibTrigger(1, row, "FEkSetupTCEvent/kTCEventTime", 0, 0, kEvent);
    auto* scene = new CItemElemNonLibId(2, row, "FEkSetupTCEvent/kTCEventSceneNumber", 0, 0, kEvent);
    row->insertCell(1, trigger);
    row->insertCell(2, scene);
    set("kSetupTCEvent/kTCEventTime", kEvent, 0x01020304);
    set("kSetupTCEvent/kTCEventSceneNumber", kEvent, 5);
    // The cells may take up the values some time after set() returns, so both texts are polled.
    EXPECT_TRUE(waitUntil([&] { return row->cellText(1, 0) == "01:02:03.04" && row->cellText(2, 0) == "004"; }));
    set("kSetupTCEvent/kTCEventSceneNumber", kEvent, 0);
    EXPECT_TRUE(waitUntil([&] { return row->cellText(2, 0).isEmpty(); }));
    // Binding the window to a channel must leave the events alone.
    EXPECT_TRUE(window.findChildren<CSimpleNotifier*>().isEmpty());
    scene->setEnabled(false);
    EXPECT_TRUE(row->cellText(2, 0).isNull());
}

TEST(ListCellPixmapCacheTest, KeepsTwoHalvesAnImageUntilCleared)
{
    ListCellPixmapCache& cache = ListCellPixmapCache::instance();
    // Earlier tests in the same process may have filled the shared cache, and the counts below
    // need it empty.
    cache.clear();
    const QPixmap normal = cache.pixmap("scne_bak_key.png", false);
    const QPixmap selected = cache.pixmap("scne_bak_key.png", true);
    // Repeats the first request. It must be answered from the cache, so the count stays at 2, one
    // normal and one selected pixmap.
    cache.pixmap("scne_bak_key.png", false);
    EXPECT_EQ(cache.size(), 2);
    EXPECT_EQ(normal.size(), QSize(54, 24));
    EXPECT_NE(normal.toImage(), selected.toImage());
    cache.clear();
    EXPECT_EQ(cache.size(), 0);
}

} // namespace
