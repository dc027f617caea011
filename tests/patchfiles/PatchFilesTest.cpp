/*
 * Checks the five files in which names and patches leave and enter the console. Exports are
 * compared byte by byte, since every line has a fixed place; imports get damaged copies of an
 * export, and the memory is then read back. The tests build their damage from the same arithmetic,
 * header length plus line number times line length, so a change of format has to be made in these
 * constants too. An import is followed by settle() before its effect is read.
 */
#include "addons/vx9t_patchlist_addon/PatchCodes.h"
#include "addons/vx9t_patchlist_addon/PatchListCsv.h"
#include "tests/support/ConsoleTest.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

namespace {

using namespace PatchListCsv;

// The values index kFiles and kHeaderLines, so the three have to keep the same order.
enum File { kInName, kStName, kFxName, kInPatch, kOutPatch };

constexpr char kName[] = "kNameInputChannel/kNameShort";
constexpr char kInputPatch[] = "kPatchInInput/kPatchIn";
constexpr char kSlotOut1In[] = "kPatchInSlotOutSrc/kSlotOut1";
constexpr char kSlotOut2In[] = "kPatchInSlotOutSrc/kSlotOut2";
constexpr char kSlotOut1Out[] = "kPatchOutSlotOutSrc/kSlotOut1";
constexpr char kEffectInRight[] = "kPatchOutEffectSrc/kEffectIn2";
constexpr char kMonitorInsert[] = "kPatchMonitorInsertInput/kPatchIn";
// Header lengths in bytes with CR LF: "IN,NAME" and its line end make 9, "OUT PATCH,SOURCE" and
// its line end make 18.
constexpr int kHeaderLines[] = {9, 9, 9, 17, 18};
// A line such as "CH 1,AD 1" has a port of 4 bytes, a comma, a source of 4 and CR LF, which makes
// 11.
constexpr int kPatchLine = 11;

// The first character goes into the highest byte; shortName() takes the word apart in the same
// order.
int nameValue(const char (&name)[5])
{
    return int(uint32_t(uint8_t(name[0])) << 24 | uint32_t(uint8_t(name[1])) << 16 | uint8_t(name[2]) << 8 |
               uint8_t(name[3]));
}

class PatchFiles : public ConsoleTest {
protected:
    /// Line `number`, counted from 1, of a patch file, without its CR LF.
    static QByteArray patchLine(const QByteArray& image, int file, int number)
    {
        return image.mid(kHeaderLines[file] + (number - 1) * kPatchLine, kPatchLine - 2);
    }
    // Skips the port and the comma, 5 bytes, and replaces 4. The source must have exactly 4 bytes,
    // or all later lines move and the line arithmetic no longer finds them.
    static void setSource(QByteArray& image, int file, int number, QByteArrayView source)
    {
        image.replace(kHeaderLines[file] + (number - 1) * kPatchLine + 5, 4, source.toByteArray());
    }
    static QByteArray nameFile(QByteArrayView lines) { return "IN,NAME\r\n" + lines.toByteArray(); }

    QString shortName(int channel)
    {
        const auto value = uint32_t(get(kName, channel));
        // The array has no terminating zero, so its size has to be given to fromLatin1().
        const char bytes[] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
        return QString::fromLatin1(bytes, sizeof bytes);
    }
};

/// The first parameter of each code group's element, by name.
constexpr const char* kGroupCells[] = {
    "kPatchInInput/kPatchIn",        "kPatchInInsertInput/kPatchIn",
    "kPatchInSlotOutSrc/kSlotOut1",  "kPatchInEffectSrc/kEffectIn1",
    "kPatchInGEQSrc/kGEQIn",         "kPatchInD2trSrc/kD2trOut",
    "kPatchOutInsertInput/kPatchIn", "kPatchMonitorInsertInput/kPatchIn",
    "kPatchOutSlotOutSrc/kSlotOut1", "kPatchOutEffectSrc/kEffectIn1",
    "kPatchOutGEQSrc/kGEQIn",        "kPatchOutD2trSrc/kD2trOut",
};

TEST_F(PatchFiles, TheCodeGroupsAgreeWithTheConsolesElementsCountsAndRanges)
{
    for (size_t index = 0; index < std::size(kGroupCells); ++index) {
        // The groups are matched by position, so kGroupCells must list the elements in the order
        // of kGroups.
        const PatchCodes::PatchCodeGroup& group = PatchCodes::kGroups[index];
        SCOPED_TRACE(kGroupCells[index]);
        const auto cell = cellOf(memory(), kGroupCells[index]);
        EXPECT_EQ(cell.element, group.element);
        // A group has one line for each parameter of each channel.
        EXPECT_EQ(memory().MAPI_channelCount(cell.element, nullptr) * group.parameters(), group.lines());
        // Values start at 0, so a maximum of n needs n + 1 source codes. One code too few would
        // leave a value that cannot be written.
        EXPECT_EQ(memory().MAPI_getMaxValue(cell.element, cell.parameter, 0, nullptr) + 1,
                  int(PatchCodes::codes(group.sources).size()));
    }
    EXPECT_EQ(cellOf(memory(), kName).element, PatchCodes::kInputName);
}

TEST_F(PatchFiles, AnExportHoldsEveryLineAtItsPlaceInTheFixedSize)
{
    set(kName, 0, nameValue("KICK"));
    set(kName, 63, nameValue("VOX "));
    set(kInputPatch, 2, 7);
    set(kSlotOut2In, 1, 192);
    set(kSlotOut1Out, 0, 191);
    set(kEffectInRight, 7, 119);

    std::array<QByteArray, kFileCount> images;
    for (int file = 0; file < kFileCount; ++file)
        images[file] = buildCsvFile(memory(), file);
    // 489 is a header of 9 and 48 lines of 10 bytes; the other name files hold 8 lines each. The
    // patch files hold 226 and 137 lines of 11 bytes: 17 + 2486 = 2503 and 18 + 1507 = 1525.
    EXPECT_EQ(images[kInName].size(), 489);
    EXPECT_EQ(images[kStName].size(), 89);
    EXPECT_EQ(images[kFxName].size(), 89);
    EXPECT_EQ(images[kInPatch].size(), 2503);
    EXPECT_EQ(images[kOutPatch].size(), 1525);
    EXPECT_TRUE(buildCsvFile(memory(), kFileCount).isEmpty());

    EXPECT_TRUE(images[kInName].startsWith("IN,NAME\r\n_01,KICK\r\n_02,"));
    // Channel 63 is the last effect name: 48 inputs come first, then 8 stereo names, then 8 for
    // the effects.
    EXPECT_TRUE(images[kFxName].endsWith("_08,VOX \r\n"));
    EXPECT_TRUE(images[kOutPatch].startsWith("OUT PATCH,SOURCE\r\n"));
    const std::pair<int, QByteArray> lines[] = {
        {1, "CH 1,AD 1"}, {3, "CH 3,AD 7"}, {65, "IC 1,NONE"}, {129, "S1 1,NONE"}, {146, "S2 2,TB  "}};
    for (const auto& [number, text] : lines)
        EXPECT_EQ(patchLine(images[kInPatch], kInPatch, number), text) << number;
    EXPECT_EQ(patchLine(images[kOutPatch], kOutPatch, 37), "MONL,NONE");
    EXPECT_EQ(patchLine(images[kOutPatch], kOutPatch, 40), "S1 1,OSC ");
    EXPECT_EQ(patchLine(images[kOutPatch], kOutPatch, 119), "FX8R,ISMC");
    EXPECT_TRUE(images[kOutPatch].endsWith("2D3R,NONE\r\n"));
}

TEST_F(PatchFiles, AnImportOfAnExportBringsBackEveryNameAndPatch)
{
    set(kName, 5, nameValue("GTR "));
    set(kName, 50, nameValue("KEYS"));
    set(kInputPatch, 2, 7);
    set(kSlotOut1Out, 3, 150);
    set(kMonitorInsert, 2, 120);
    QTemporaryDir folder;
    for (int file = 0; file < kFileCount; ++file)
        ASSERT_EQ(writeCsvFile(memory(), file, folder.filePath(kFiles[file].name)), 0);
    // Reads the values back so that input patch 3, which was not set above, is compared with
    // whatever it held.
    const std::vector<int> exported{get(kName, 5),       get(kName, 50),       get(kInputPatch, 2),
                                    get(kInputPatch, 3), get(kSlotOut1Out, 3), get(kMonitorInsert, 2)};

    set(kName, 5, nameValue("XXXX"));
    set(kName, 50, nameValue("YYYY"));
    set(kInputPatch, 2, 0);
    set(kInputPatch, 3, 0);
    set(kSlotOut1Out, 3, 0);
    set(kMonitorInsert, 2, 1);
    // All six cells have been overwritten since the export, so the old values can come only from
    // the files.
    for (int file = 0; file < kFileCount; ++file)
        EXPECT_EQ(readCsvFile(memory(), file, folder.filePath(kFiles[file].name)), 0);
    settle();
    EXPECT_EQ((std::vector{get(kName, 5), get(kName, 50), get(kInputPatch, 2), get(kInputPatch, 3),
                           get(kSlotOut1Out, 3), get(kMonitorInsert, 2)}),
              exported);
    EXPECT_EQ(shortName(50), "KEYS");

    EXPECT_EQ(readCsvFile(memory(), kInName, folder.filePath("MISSING.CSV")), -1);
    EXPECT_EQ(writeCsvFile(memory(), kInName, folder.filePath("no folder/INNAME.CSV")), -1);
}

TEST_F(PatchFiles, AFileIsReadNoFurtherThanItsSize)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(kFiles[kStName].name);
    ASSERT_EQ(writeCsvFile(memory(), kStName, path), 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    // This line is well formed and would rename channel 48, the first of the stereo names, if the
    // import read beyond the 89 bytes of the file.
    file.write("_01,LONG\r\n");
    file.close();
    const QString before = shortName(48);
    readCsvFile(memory(), kStName, path);
    settle();
    EXPECT_EQ(shortName(48), before);
}

struct NameCase {
    const char* lines;
    int channel;
    const char* name;
};

// Short names are padded and long ones cut to four characters. A number must have two digits and
// lie between 01 and 48, otherwise the line is passed over. Tabs vanish, a byte outside ASCII
// becomes a space, and blanks around the number do not matter. When a number comes twice the later
// line wins, even if it lacks its line end. The literal with \xE9 is split because the C after it
// would be read as another hex digit.
constexpr NameCase kNameLines[] = {
    {"_01,AB\r\n", 0, "AB  "},
    {"_02,SIXSIX\r\n", 1, "SIXS"},
    {"_5,ABCD\r\n_00,ABCD\r\n_49,ABCD\r\n", 4, nullptr},
    {"_05 ,ABCD\r\n", 4, "ABCD"},
    {"_06,A\tBC\r\n", 5, "ABC "},
    {"_07,A\xE9"
     "C\r\n",
     6, "A C "},
    {"_09,OLD \r\n_09,NEW ", 8, "NEW "},
    {"  _10,\nLF\r\n", 9, "LF  "},
};

TEST_F(PatchFiles, TheGoodLinesOfANameFileAreTakenInAnyOrder)
{
    for (const NameCase& line : kNameLines) {
        SCOPED_TRACE(line.lines);
        const QString before = shortName(line.channel);
        parseCsvFile(memory(), kInName, nameFile(line.lines));
        settle();
        // A null name in the table stands for a channel that keeps the name it had.
        EXPECT_EQ(shortName(line.channel), line.name ? QString(line.name) : before);
    }
    EXPECT_EQ(parseCsvFile(memory(), kInName, nameFile("_5,ABCD\r\n")), -1);
    EXPECT_EQ(parseCsvFile(memory(), kInName, "IN,NAMES_01,ABCD\r\n"), 0) << "the byte after the header is skipped";
    EXPECT_EQ(parseCsvFile(memory(), kInName, "IN,NAM"), -1);
    // The lines carry the header of the input names, so the import for the stereo names refuses
    // them.
    EXPECT_EQ(parseCsvFile(memory(), kStName, nameFile("_01,ABCD\r\n")), -1);
}

struct PatchCase {
    const char* why;
    int line;
    QByteArrayView source;
    /// The value of CH 1's input patch afterwards, or -1 for unchanged.
    int value;
};

TEST_F(PatchFiles, APatchFileAppliesTheCodesItKnowsAndNoneOfAFileWithAWrongPort)
{
    set(kInputPatch, 0, 1);
    const QByteArray exported = buildCsvFile(memory(), kInPatch);
    const PatchCase cases[] = {
        {"a code", 1, "AD 9", 9},
        {"a code of five bytes", 1, "AD 12\r\n", 1},
        {"an unknown code", 1, "XX 1", -1},
        {"a port that is misspelt", 2, "XXXX", -1},
    };
    for (const PatchCase& test : cases) {
        SCOPED_TRACE(test.why);
        QByteArray image = exported;
        setSource(image, kInPatch, 1, "AD 5");
        if (test.line == 2)
            image.replace(kHeaderLines[kInPatch] + kPatchLine, 4, "CH X");
        else
            image.replace(kHeaderLines[kInPatch] + 5, 6,
                          test.source.toByteArray() + (test.source.size() == 4 ? "\r\n" : ""));
        set(kInputPatch, 0, 3);
        // The cell holds 3 beforehand, a value that no case writes. "AD 12" gives 1, since only
        // its first four bytes, "AD 1", are looked up.
        parseCsvFile(memory(), kInPatch, image);
        settle();
        EXPECT_EQ(get(kInputPatch, 0), test.value < 0 ? 3 : test.value);
    }
}

TEST_F(PatchFiles, ShortSourcesArePaddedAndATooLongOneEndsTheImport)
{
    QByteArray image = buildCsvFile(memory(), kOutPatch);
    // Lines 40 and 41 are the first two outputs of slot 1.
    const qsizetype line40 = kHeaderLines[kOutPatch] + 39 * kPatchLine;
    image.replace(line40 + 5, 4 + 2 + 9, "OSC\r\nS1 2,TB");
    EXPECT_EQ(parseCsvFile(memory(), kOutPatch, image), 0);
    settle();
    EXPECT_EQ(get(kSlotOut1Out, 0), 191);
    EXPECT_EQ(get("kPatchOutSlotOutSrc/kSlotOut2", 0), 192);

    image = buildCsvFile(memory(), kOutPatch);
    setSource(image, kOutPatch, 37, "AD 2");
    image.replace(line40 + 5, 4, QByteArray(32, 'A'));
    EXPECT_EQ(parseCsvFile(memory(), kOutPatch, image), -1);
    settle();
    EXPECT_EQ(get(kMonitorInsert, 0), 2);
    EXPECT_EQ(get(kSlotOut1Out, 0), 191);
    EXPECT_EQ(parseCsvFile(memory(), kOutPatch, image.first(image.size() - 1)), -1) << "the last line lacks its CR";
}

struct ImportCase {
    const char* why;
    int file;
    /// Instead of the file's own header, or null.
    const char* header;
    /// Lines, counted from 1, and what they hold after their comma instead of the written text.
    std::vector<std::pair<int, QByteArray>> texts;
    /// A line whose port code is misspelt, or 0.
    int misspelt;
    /// The lines of `texts` that the import takes.
    std::vector<int> taken;
};

TEST_F(PatchFiles, AnImportedFileChangesOnlyWhatItsLinesBeforeTheFirstBadOneSay)
{
    // The import reads no more than a file's size, so a longer text needs room: seven lines without a source make it.
    const auto roomy = [](std::vector<std::pair<int, QByteArray>> texts) {
        // Each emptied source frees 4 bytes, 28 in all. A text of 32 bytes in place of 4 needs
        // just these 28, so the image ends exactly at the size limit of 1525. An empty source
        // leaves its port unchanged.
        for (int number = 131; number <= 137; ++number)
            texts.emplace_back(number, "");
        return texts;
    };
    // One byte below the limit: the text is accepted and its first four bytes, "MX 3", count as
    // the code.
    const QByteArray long31 = "MX 3" + QByteArray(27, 'x');
    const QByteArray long32 = "MX 3" + QByteArray(28, 'x');
    const ImportCase cases[] = {
        {"a name file with a bad header", kInName, "IN,NAMX", {{1, "ABCD"}}, 0, {}},
        {"a name file", kStName, nullptr, {{1, "AB"}, {8, "WXYZ"}}, 0, {1, 8}},
        {"a patch file with a bad header", kInPatch, "IN PATCH,SOURCF", {{1, "AD 9"}}, 0, {}},
        {"a patch file with a misspelt port", kInPatch, nullptr, {{1, "AD 9"}}, 226, {}},
        {"a source text of 31 bytes",
         kOutPatch,
         nullptr,
         roomy({{37, "AD 2"}, {40, long31}, {41, "MX 4"}}),
         0,
         {37, 40, 41}},
        {"a source text of 32 bytes",
         kOutPatch,
         nullptr,
         roomy({{37, "AD 7"}, {40, long32}, {41, "MX 6"}, {130, "MX 5"}}),
         0,
         {37}},
        {"a source text of 32 bytes that pushes the last line beyond the file's size",
         kOutPatch,
         nullptr,
         {{37, "AD 8"}, {40, long32}},
         0,
         {}},
    };
    QTemporaryDir folder;
    for (const ImportCase& test : cases) {
        SCOPED_TRACE(test.why);
        const PatchListCsvFile& kind = kFiles[size_t(test.file)];
        const int textAt = kind.holdsNames() ? 4 : 5;
        const int lineLength = kind.holdsNames() ? 10 : kPatchLine;
        const auto lineAt = [&](int number) { return kHeaderLines[test.file] + (number - 1) * lineLength; };
        // Exports of all five files serve as a picture of the memory, so a change in a place the
        // import should not touch shows up as well.
        std::vector<QByteArray> before;
        for (int file = 0; file < kFileCount; ++file)
            before.push_back(buildCsvFile(memory(), file));

        QByteArray image = before[size_t(test.file)];
        QByteArray expected = image;
        std::vector texts = test.texts;
        // Works from the last line to the first. A text of another length moves only what follows
        // it, so the places computed for earlier lines stay right.
        std::ranges::sort(texts, std::greater());
        for (const auto& [number, text] : texts) {
            // What an export will show for the text: "AB" becomes "AB" with two spaces, and a long
            // text is cut to its first four bytes.
            const QByteArray code = text.first(std::min<qsizetype>(text.size(), 4)).leftJustified(4, ' ');
            image.replace(lineAt(number) + textAt, 4, text);
            if (std::ranges::count(test.taken, number) == 0)
                continue;
            // If the memory already held this code, the case would pass without the import doing
            // anything.
            ASSERT_NE(expected.mid(lineAt(number) + textAt, 4), code) << "line " << number << " holds it already";
            expected.replace(lineAt(number) + textAt, 4, code);
        }
        if (test.misspelt)
            image[lineAt(test.misspelt) + 3] = 'X';
        if (test.header)
            image.replace(0, qsizetype(strlen(test.header)), test.header);

        const QString path = folder.filePath(kind.name);
        // The file object lives only as long as the if statement, so the data is written and the
        // file closed before the import opens it.
        if (QFile out(path); out.open(QIODevice::WriteOnly))
            out.write(image);
        // The result is 0 even for the damaged files, since this file can be read; only the
        // comparison below tells what was taken.
        ASSERT_EQ(readCsvFile(memory(), test.file, path), 0);
        settle();
        for (int file = 0; file < kFileCount; ++file)
            EXPECT_EQ(buildCsvFile(memory(), file), file == test.file ? expected : before[size_t(file)]) << file;
    }
}

} // namespace
