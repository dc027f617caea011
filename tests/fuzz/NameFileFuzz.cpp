#include "addons/vx9t_patchlist_addon/PatchListCsv.h"
#include "tests/fuzz/Fuzz.h"
#include "tests/support/ConsoleTest.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace PatchListCsv;

// A data line of a patch file: a port code, a comma, a source text and CR LF.
constexpr int kCodeAndComma = 5;
constexpr int kLongestSource = 31;

/// Whether the lines after the header hold no source text longer than a patch file allows: only such a text may leave
/// a patch file half applied.
bool noTooLongSource(QByteArrayView image)
{
    for (const QByteArrayView line : QByteArray(image.toByteArray()).split('\n')) {
        if (line.size() > kCodeAndComma + kLongestSource + 1)
            return false;
    }
    return true;
}

class NameFileFuzz : public ConsoleTest {
protected:
    /// All that the five files carry, as they would be written now.
    QByteArray state()
    {
        QByteArray images;
        for (int file = 0; file < kFileCount; ++file)
            images += buildCsvFile(memory(), file);
        return images;
    }
    std::vector<QByteArray> writtenFiles()
    {
        std::vector<QByteArray> files;
        for (int file = 0; file < kFileCount; ++file) {
            files.push_back(buildCsvFile(memory(), file));
            EXPECT_EQ(files.back().size(), kFiles[size_t(file)].size) << kFiles[size_t(file)].name;
        }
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
    for (int round = 0; round < Fuzz::scaled(5000) && !HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const QByteArray bytes = Fuzz::anyInput(chance, corpus);
        const int file = chance.below(kFileCount);
        const PatchListCsvFile& kind = kFiles[size_t(file)];
        const QByteArray before = state();

        int result = 0;
        if (chance.oneIn(4)) {
            // From the disk only the file's size is read, however long the file is.
            const QString path = folder.filePath(kind.name);
            if (QFile out(path); out.open(QIODevice::WriteOnly))
                out.write(bytes);
            ASSERT_EQ(readCsvFile(memory(), file, path), 0);
        } else {
            result = parseCsvFile(memory(), file, bytes);
        }
        const QByteArray after = state();
        if (!bytes.startsWith(kind.header)) {
            EXPECT_EQ(after, before) << "a file with a bad header changed the console";
        } else if (!kind.holdsNames() && result < 0 && noTooLongSource(bytes.left(kind.size))) {
            EXPECT_EQ(after, before) << "a refused patch file was half applied";
        }
        applied += after != before;

        // Whatever was applied can be written and read back as it is.
        const QByteArray image = buildCsvFile(memory(), file);
        EXPECT_EQ(image.size(), kind.size);
        EXPECT_EQ(parseCsvFile(memory(), file, image), 0);
        EXPECT_EQ(state(), after);
    }
    EXPECT_GT(applied, 0);
}
