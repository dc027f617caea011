#include "addons/vx9t_patchlist_addon/PatchListCsv.h"
#include "tests/fuzz/Fuzz.h"
#include "tests/support/ConsoleTest.h"

#include <QFile>
#include <QTemporaryDir>

#include <optional>

namespace {

using namespace PatchListCsv;

// A patch line: a port code of four bytes, a comma, the source text up to the CR, and an LF.
constexpr int kCodeLength = 4;
constexpr int kCodeAndComma = kCodeLength + 1;
constexpr int kLongestSource = 31;
constexpr char kCr = '\r';
constexpr char kLf = '\n';
/// How many lines further on a line of the second patch files of the corpus finds the port that it takes as its source.
constexpr size_t kShift = 7;

/// The data lines of an image, each without its CR: after the header and the byte after it, and an LF after that;
/// each line ends at a CR, which an LF may follow. What follows the last CR is no line.
std::vector<QByteArray> dataLines(QByteArrayView image, QByteArrayView header)
{
    qsizetype position = header.size() + 1;
    if (position < image.size() && image[position] == kLf)
        ++position;
    std::vector<QByteArray> lines;
    for (qsizetype end; position < image.size() && (end = image.indexOf(kCr, position)) >= 0;) {
        lines.push_back(image.sliced(position, end - position).toByteArray());
        position = end + 1 < image.size() && image[end + 1] == kLf ? end + 2 : end + 1;
    }
    return lines;
}

/// A patch file that is applied as a damaged one is: its lines up to the first too long source text, then those of
/// the file as it was written before, which change nothing.
struct PatchTwin {
    QByteArray image;
    bool stopped = false;
};

/// The twin of `image`, or none for a file that must change nothing: one in which a line does not name the port of
/// its line in `before`, or lacks its CR.
std::optional<PatchTwin> twinOf(const PatchListCsvFile& kind, QByteArrayView image, const QByteArray& before)
{
    const std::vector<QByteArray> was = dataLines(before, kind.header);
    const std::vector<QByteArray> read = dataLines(image, kind.header);
    if (read.size() < was.size())
        return std::nullopt;
    PatchTwin twin{QByteArray(kind.header) + "\r\n"};
    for (size_t line = 0; line < was.size(); ++line) {
        if (!read[line].startsWith(was[line].first(kCodeAndComma)))
            return std::nullopt;
        twin.stopped = twin.stopped || read[line].size() - kCodeAndComma > kLongestSource;
        twin.image += (twin.stopped ? was[line] : read[line]) + "\r\n";
    }
    return twin;
}

/// Lengthens the text of one line, before its CR, to about the longest that a source may be. Byte mutations seldom do
/// that without damaging a port code, for any run of bytes long enough holds a CR.
void lengthenLine(Chance& chance, QByteArray& bytes)
{
    constexpr int kFewest = kLongestSource - 2 * kCodeLength;
    constexpr int kMost = kLongestSource + kCodeLength;
    const qsizetype cr = bytes.indexOf(kCr, chance.below(std::max<qsizetype>(bytes.size(), 1)));
    if (cr > 0)
        bytes.insert(cr, QByteArray(chance.between(kFewest, kMost), char(chance.between(' ', '~'))));
}

class NameFileFuzz : public ConsoleTest {
protected:
    /// All that the five files carry, as they would be written now.
    std::vector<QByteArray> state()
    {
        std::vector<QByteArray> images;
        for (int file = 0; file < kFileCount; ++file)
            images.push_back(buildCsvFile(memory(), file));
        return images;
    }
    /// The five files as the console holds them at first, and the patch files once more after each line has been
    /// given the port of a line further on as its source, so that the corpus holds patches that differ from the
    /// console's.
    std::vector<QByteArray> writtenFiles()
    {
        std::vector<QByteArray> files = state();
        for (int file = 0; file < kFileCount; ++file)
            EXPECT_EQ(files[size_t(file)].size(), kFiles[size_t(file)].size) << kFiles[size_t(file)].name;
        for (int file = 0; file < kFileCount; ++file) {
            const PatchListCsvFile& kind = kFiles[size_t(file)];
            if (kind.holdsNames())
                continue;
            const std::vector<QByteArray> lines = dataLines(files[size_t(file)], kind.header);
            QByteArray shifted = QByteArray(kind.header) + "\r\n";
            for (size_t line = 0; line < lines.size(); ++line)
                shifted += lines[line].first(kCodeAndComma) + lines[(line + kShift) % lines.size()].first(kCodeLength) +
                           "\r\n";
            EXPECT_EQ(parseCsvFile(memory(), file, shifted), 0);
            files.push_back(buildCsvFile(memory(), file));
            EXPECT_NE(files.back(), files[size_t(file)]);
            EXPECT_EQ(parseCsvFile(memory(), file, files[size_t(file)]), 0);
        }
        EXPECT_EQ(state(), std::vector(files.begin(), files.begin() + kFileCount));
        return files;
    }
};

} // namespace

TEST_F(NameFileFuzz, ADamagedFileChangesOnlyWhatTheImportRulesApply)
{
    Chance chance(Fuzz::seed());
    const std::vector<QByteArray> corpus = Fuzz::corpus("names", writtenFiles());
    QTemporaryDir folder;
    int applied = 0;
    Fuzz::Rounds rounds(25000);
    for (; rounds.more() && !HasFailure(); ++rounds) {
        SCOPED_TRACE("round " + std::to_string(rounds.done()));
        QByteArray bytes = Fuzz::anyInput(chance, corpus);
        if (chance.oneIn(4))
            lengthenLine(chance, bytes);
        const int file = chance.below(kFileCount);
        const PatchListCsvFile& kind = kFiles[size_t(file)];
        const std::vector<QByteArray> before = state();

        std::optional<int> result;
        if (chance.oneIn(4)) {
            // As the import reads a file: from the disk, and only as far as the file's size.
            const QString path = folder.filePath(kind.name);
            if (QFile out(path); out.open(QIODevice::WriteOnly))
                out.write(bytes);
            ASSERT_EQ(readCsvFile(memory(), file, path), 0);
            bytes.truncate(kind.size);
        } else {
            result = parseCsvFile(memory(), file, bytes);
        }
        std::vector<QByteArray> after = state();
        for (int other = 0; other < kFileCount; ++other) {
            if (other != file) {
                EXPECT_EQ(after[size_t(other)], before[size_t(other)]) << "changed by " << kind.name;
            }
        }
        const QByteArray& was = before[size_t(file)];
        const QByteArray& now = after[size_t(file)];
        if (!bytes.startsWith(kind.header)) {
            EXPECT_EQ(now, was) << "a file with a bad header changed the console";
        } else if (const std::optional twin = kind.holdsNames() ? std::nullopt : twinOf(kind, bytes, was); twin) {
            if (result) {
                EXPECT_EQ(*result, twin->stopped ? -1 : 0);
            }
            // The same change again, from the state before, by a file without the lines from the stop on.
            EXPECT_EQ(parseCsvFile(memory(), file, was), 0);
            ASSERT_EQ(state(), before) << "the file as written before does not bring the console back";
            EXPECT_EQ(parseCsvFile(memory(), file, twin->image), 0);
            EXPECT_EQ(state()[size_t(file)], now) << "the import did not stop at a too long source text, or there only";
        } else if (!kind.holdsNames()) {
            EXPECT_EQ(now, was) << "a patch file with a wrong port or without a CR changed the console";
            EXPECT_NE(result, 0);
        }
        applied += now != was;

        // Whatever was applied can be written and read back as it is.
        EXPECT_EQ(parseCsvFile(memory(), file, now), 0);
        EXPECT_EQ(state(), after);
    }
    rounds.report();
    EXPECT_GT(applied, 0);
}
