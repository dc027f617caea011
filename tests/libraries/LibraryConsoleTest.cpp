/*
 * Drives the console's library entries through their Qt properties and checks which numbers exist,
 * which writes are taken, cut or refused, and what undo brings back. Entries come from
 * MAPI_libraryObject; those that need data take the buffer of entry 000 and are then changed and
 * read back by property name. Refused writes raise no error, so the tests find them by reading the
 * old value again. The label lists behind the cells are checked for their size, ends and
 * uniqueness. The coder test at the end works without a console and sends records through the
 * encoder and back.
 */
#include "console/coder/QdfCoder.h"
#include "memapi/ValueTable.h"
#include "tests/support/ConsoleTest.h"

#include <QMetaProperty>

#include <set>

namespace {

constexpr int kScenes = 0;
constexpr int kInputPatches = 1;
constexpr int kGates = 7;

class LibraryConsoleTest : public ConsoleTest {
protected:
    // Gives null when the console refuses the kind or number, which the tests use to prove that an
    // entry does not exist. Callers must not delete the object, since asking again returns the
    // same one.
    QObject* entry(int kind, int number, bool fileEntry = false, LibraryEntryInfo* info = nullptr)
    {
        QObject* object = nullptr;
        return memory().MAPI_libraryObject(kind, short(number), &object, info, fileEntry, 0) == S_OK ? object : nullptr;
    }
    /// A file entry with the data of entry 000 and that title.
    QObject& filled(int kind, int number, const QString& title)
    {
        QObject& target = *entry(kind, number, true);
        // The buffer goes first because it brings its own title, which would replace one set
        // before. The two writes are also separate undo steps, and the undo test relies on that.
        // The entry is dereferenced unchecked, so kind and number must exist.
        target.setProperty("lib_buffer", entry(kind, 0)->property("lib_buffer"));
        target.setProperty("lib_title", title);
        return target;
    }
    QStringList labels(int tableId)
    {
        QStringList out;
        EXPECT_EQ(memory().MAPI_stringList(tableId, &out), S_OK) << tableId;
        return out;
    }
};

TEST_F(LibraryConsoleTest, AnswersEveryEntryOfEveryKindInBothBanks)
{
    // Scenes run from 0 to 200, gates from 0 to 99 and kinds from 0 to 11. The cases sit on both
    // sides of these limits, and each must give the same answer in both banks.
    const std::tuple<int, int, bool> cases[] = {
        {kScenes, 0, true},   {kScenes, 200, true}, {kScenes, 201, false}, {kScenes, -1, false}, {kGates, 99, true},
        {kGates, 100, false}, {11, 7, true},        {12, 0, false},        {-1, 0, false},
    };
    for (const auto& [kind, number, exists] : cases) {
        for (const bool fileEntry : {false, true})
            EXPECT_EQ(entry(kind, number, fileEntry) != nullptr, exists) << kind << ' ' << number;
    }
    LibraryEntryInfo info;
    entry(kScenes, 5, false, &info);
    // Numbers in files start at 1, although the file bank does answer for number 0, as the first
    // case above shows.
    EXPECT_EQ(std::tuple(info.first, info.last, info.firstInFiles), std::tuple(0, 200, 1));
    // The two banks hold separate objects for one number, while repeated requests within a bank
    // give the same object.
    EXPECT_NE(entry(kScenes, 5, false), entry(kScenes, 5, true));
    EXPECT_EQ(entry(kScenes, 5), entry(kScenes, 5));

    for (int kind = 0; kind < 12; ++kind) {
        QObject& initial = *entry(kind, 0);
        EXPECT_EQ(initial.property("lib_title"), "Initial Data") << kind;
        EXPECT_TRUE(initial.property("lib_read_only").toBool());
        // The attributes alone take some 150 bytes; the rest are the kind's cells.
        EXPECT_GT(initial.property("lib_buffer").toByteArray().size(), 400) << kind;
        // Entry 0 is filled and read-only in the console's bank alone; its counterpart in the file
        // bank is empty and writable.
        EXPECT_FALSE(entry(kind, 0, true)->property("lib_valid").toBool());
        EXPECT_FALSE(entry(kind, 0, true)->property("lib_read_only").toBool());
    }
}

TEST_F(LibraryConsoleTest, DeclaresEveryPropertyWithAWriteFunction)
{
    QStringList names{"lib_valid",
                      "lib_read_only",
                      "lib_protect",
                      "lib_buffer",
                      "lib_clear",
                      "lib_title",
                      "lib_comment",
                      "lib_data_time",
                      "lib_recallsafeonoff",
                      "lib_recallorsafe",
                      "lib_tx_on",
                      "lib_in_patch_num",
                      "lib_out_patch_num",
                      "lib_ha_patch_num",
                      "lib_in_patch_string",
                      "lib_out_patch_string",
                      "lib_ha_patch_string",
                      "lib_midi_msg",
                      "lib_remote",
                      "lib_transport",
                      "lib_remote_string",
                      "lib_transport_string",
                      "lib_undo",
                      "lib_has_undo",
                      "lib_clear_undo",
                      "lib_store",
                      "lib_recall_lib",
                      "lib_recallstoreerr"};
    for (int output = 0; output < 12; ++output)
        names << "lib_gpi_" + QString::number(output);
    // setProperty on an undeclared name quietly creates a dynamic property that reads back well,
    // so a missing declaration would go unnoticed in the other tests. The meta object lists only
    // declared properties and shows the gap.
    const QMetaObject& meta = *entry(kScenes, 1)->metaObject();
    for (const QString& name : names) {
        const int index = meta.indexOfProperty(name.toLatin1().constData());
        EXPECT_TRUE(index >= 0 && meta.property(index).isWritable()) << qPrintable(name);
    }

    // An empty entry holds nothing, not even empty texts.
    QObject& empty = *entry(kScenes, 9);
    for (const char* name : {"lib_title", "lib_comment", "lib_data_time", "lib_buffer", "lib_midi_msg", "lib_gpi_0",
                             "lib_in_patch_num", "lib_remote_string", "lib_protect"})
        EXPECT_FALSE(empty.property(name).isValid()) << name;
}

TEST_F(LibraryConsoleTest, EntriesTakeTheirAttributesAndUndoOneStep)
{
    QObject& scene = filled(kScenes, 3, "Verse");
    EXPECT_EQ(scene.property("lib_title"), "Verse");
    EXPECT_TRUE(scene.property("lib_has_undo").toBool());
    // Takes back the title alone, the last write made by filled(), and so uncovers the title that
    // came with the buffer. A second undo changes nothing, because a single step is kept.
    scene.setProperty("lib_undo", 1);
    EXPECT_EQ(scene.property("lib_title"), "Initial Data");
    scene.setProperty("lib_undo", 1);
    EXPECT_EQ(scene.property("lib_title"), "Initial Data");

    scene.setProperty("lib_title", "A title that is far too long");
    // Titles hold 16 characters, so the cut falls just behind the blank after "is".
    EXPECT_EQ(scene.property("lib_title"), "A title that is ");
    scene.setProperty("lib_title", "");
    EXPECT_EQ(scene.property("lib_title"), "");
    // An empty title in a filled entry must differ from the missing title of an empty entry, so it
    // may not be null.
    EXPECT_FALSE(scene.property("lib_title").toString().isNull());

    const QByteArray words = scene.property("lib_midi_msg").toByteArray();
    ASSERT_EQ(words.size(), 40);
    // Index 19 is the last of the 20 words, and 259 is the end word. The cast reads the words in
    // the byte order of the machine.
    EXPECT_EQ(reinterpret_cast<const uint16_t*>(words.constData())[19], 259);
    // Four bytes are only two words; a short write must not shrink the message, whose length stays
    // at 40 bytes.
    scene.setProperty("lib_midi_msg", words.left(4));
    EXPECT_EQ(scene.property("lib_midi_msg").toByteArray().size(), 40);

    // The order matters, since a refused write leaves the value of the row before it: GPI 5 keeps
    // 4 and transport 99 keeps 2. Patch 100 is the "none" line of the patch list and reads back as
    // -2, as does 101 beyond the list.
    const std::tuple<const char*, int, QVariant> writes[] = {
        {"lib_in_patch_num", 12, 12}, {"lib_in_patch_num", 100, -2}, {"lib_in_patch_num", 101, -2},
        {"lib_gpi_11", 4, 4},         {"lib_gpi_11", 5, 4},          {"lib_transport", 2, 2},
        {"lib_transport", 99, 2},     {"lib_tx_on", 1, true},
    };
    for (const auto& [name, written, read] : writes) {
        scene.setProperty(name, written);
        EXPECT_EQ(scene.property(name), read) << name << ' ' << written;
    }
    EXPECT_EQ(scene.property("lib_transport_string"), labels(Table::TransportTargets)[2]);

    // The link was last left at -2, so there is no patch whose title could be shown.
    EXPECT_FALSE(scene.property("lib_in_patch_string").isValid());
    QObject& patch = *entry(kInputPatches, 12);
    patch.setProperty("lib_buffer", entry(kInputPatches, 0)->property("lib_buffer"));
    patch.setProperty("lib_title", "Band");
    scene.setProperty("lib_in_patch_num", 12);
    // The text is the title of the linked entry in the console's bank, found through the number
    // alone.
    EXPECT_EQ(scene.property("lib_in_patch_string"), "Band");
}

TEST_F(LibraryConsoleTest, OnlyTheReadOnlyEntryRefusesWritesAndDamageIsRefusedWhole)
{
    QObject& initial = *entry(kScenes, 0);
    const QByteArray bytes = initial.property("lib_buffer").toByteArray();
    // One damaged sample below gets 0xFF as its first byte. This makes sure that the sample really
    // differs from the good data.
    EXPECT_NE(bytes.front(), char(0xFF));
    initial.setProperty("lib_title", "Mine");
    initial.setProperty("lib_clear", 1);
    initial.setProperty("lib_buffer", QByteArray());
    EXPECT_EQ(initial.property("lib_title"), "Initial Data");

    // The list moves protected entries by copying and clearing them.
    QObject& guarded = filled(kScenes, 4, "Guarded");
    guarded.setProperty("lib_protect", 1);
    guarded.setProperty("lib_buffer", filled(kScenes, 5, "Other").property("lib_buffer"));
    EXPECT_EQ(guarded.property("lib_title"), "Other");
    // The flag is part of the copied data: entry 5 was unprotected, so the copy switches
    // protection off. It has to be set again before the clear can show anything about protected
    // entries.
    EXPECT_FALSE(guarded.property("lib_protect").toBool());
    guarded.setProperty("lib_protect", 1);
    guarded.setProperty("lib_clear", 1);
    EXPECT_FALSE(guarded.property("lib_valid").toBool());

    QObject& target = filled(kScenes, 6, "Kept");
    QByteArray foreign = bytes;
    // Otherwise good data now carries the number of the gate kind and must not enter a scene.
    foreign[2] = char(kGates);
    // A text whose length is damaged must be refused before anything is allocated for it.
    QByteArray hugeTitle = bytes;
    // Puts 0x7fffffff, over two billion, where the title's length stands, high byte first. The
    // literal holds no zero byte, so all four bytes are copied and the buffer keeps its size.
    hugeTitle.replace(3, 4, "\x7f\xff\xff\xff");
    // Besides the huge length: a single byte, a wrong first byte, an end cut by three bytes, extra
    // bytes behind good data, and the wrong kind. A reader that stopped after the last field would
    // miss the extra bytes.
    const QByteArray damaged[] = {
        hugeTitle,      "x",    QByteArray(1, char(0xFF)) + bytes.mid(1), bytes.left(bytes.size() - 3),
        bytes + "more", foreign};
    for (const QByteArray& data : damaged) {
        target.setProperty("lib_buffer", data);
        EXPECT_EQ(target.property("lib_title"), "Kept") << data.left(8).toHex().constData();
    }
    // An empty buffer is no damage: it clears the entry.
    target.setProperty("lib_buffer", QByteArray());
    EXPECT_FALSE(target.property("lib_valid").toBool());
}

TEST_F(LibraryConsoleTest, ListsOfTheCells)
{
    const QStringList midi = labels(Table::MidiWords);
    // The index of a label is the word's value: 256 byte values from 00 to FF, then the four named
    // words 256 to 259.
    ASSERT_EQ(midi.size(), 260);
    EXPECT_EQ(QStringList(midi.mid(254)), (QStringList{"FE", "FF", "SW", "ENC/FAD", "NOP", "END"}));
    for (const int table : {Table::MidiWords, Table::PatchEntries, Table::HeadAmpEntries, Table::RemoteTargets,
                            Table::TransportTargets}) {
        const QStringList all = labels(table);
        // A label that occurs twice would make the way back from text to number ambiguous.
        EXPECT_EQ(std::set(all.begin(), all.end()).size(), size_t(all.size())) << table;
    }
    for (const int table : {Table::PatchEntries, Table::HeadAmpEntries}) {
        // One hundred numbers from 000, and "none" at index 100.
        EXPECT_EQ(labels(table).size(), 101);
        EXPECT_EQ(labels(table).front(), "000");
        EXPECT_EQ(labels(table).back(), "none");
    }
    EXPECT_EQ(labels(Table::RemoteTargets).front(), "OFF");
    EXPECT_EQ(labels(Table::TransportTargets).front(), "OFF");
}

TEST(QdfCoderTest, FramesRecordsAndRefusesDamage)
{
    CQdfDataEncoder encoder;
    // Record type 0 is refused, and after a refused start there is nothing to finish, so End gives
    // null.
    EXPECT_FALSE(encoder.Start("head", 4, 0));
    unsigned size = 0;
    EXPECT_EQ(encoder.End(&size), nullptr);
    ASSERT_TRUE(encoder.Start("head", 4, 16));
    encoder.SetData(16, -3, "abc", 3);
    encoder.SetData(16, 7, nullptr, 0);
    const void* bytes = encoder.End(&size);
    // QByteArray makes its own copy, so the checks below do not depend on how long the encoder
    // keeps its memory.
    const QByteArray image(static_cast<const char*>(bytes), size);

    CQdfDataDecoder decoder;
    ASSERT_TRUE(decoder.Start(0, image.constData(), size, 0));
    EXPECT_EQ(decoder.headerText(), "head");
    EXPECT_EQ(decoder.recordType(), 16);
    unsigned short type = 0;
    short number = 0;
    unsigned length = 0;
    const void* data = decoder.GetData(&type, &number, &length);
    ASSERT_TRUE(data);
    EXPECT_EQ(std::tuple(type, number, QByteArray(static_cast<const char*>(data), length)),
              std::tuple(16, -3, QByteArray("abc")));
    // A record without bytes must still give a pointer that is not null, because null marks the
    // end and a reading loop would stop too early.
    EXPECT_TRUE(decoder.GetData(&type, &number, &length));
    EXPECT_EQ(std::tuple(number, length), std::tuple(7, 0U));
    EXPECT_FALSE(decoder.GetData(&type, &number, &length));
    // Running out of records is a normal end and must not look like damage.
    EXPECT_FALSE(decoder.damaged());

    // Flips the lowest bit of each byte in turn, and also cuts the image to each shorter length,
    // down to nothing. Start must notice all of it before handing out a record. The same decoder
    // serves every try, so nothing may linger from the good run above.
    for (qsizetype at = 0; at < image.size(); ++at) {
        QByteArray flipped = image;
        flipped[at] = char(flipped[at] ^ 0x01);
        EXPECT_FALSE(decoder.Start(0, flipped.constData(), unsigned(flipped.size()), 0)) << at;
        EXPECT_FALSE(decoder.GetData(&type, &number, &length));
        EXPECT_TRUE(decoder.damaged());
        EXPECT_FALSE(decoder.Start(0, image.constData(), unsigned(at), 0)) << at;
    }
}

} // namespace
