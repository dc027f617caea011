#include "addons/vx9t_libtemplate_addon/CLibTemplateFile.h"
#include "addons/vx9t_libtemplate_addon/LibraryColumns.h"
#include "addons/vx9t_libtemplate_addon/LibraryListFiller.h"
#include "addons/vx9t_libtemplate_addon/ListCellPixmapCache.h"
#include "console/coder/QdfCoder.h"
#include "tests/fuzz/Fuzz.h"
#include "tests/support/ConsoleTest.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/list/CListWidge.h"
#include "widgets/controls/list/CListWidgeItem.h"

#include <QApplication>
#include <QBuffer>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {

/// The bytes of each row of a list, by number.
using Rows = std::map<int, QByteArray>;

/// What opening a library file may change: the FILE list and its name; and what it never changes: the console's
/// entries in the INTERNAL DATA list.
struct Shown {
    Rows file;
    QString name;
    bool dirty = false;
    Rows internal;

    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& shown, std::ostream* out)
{
    *out << qPrintable(shown.name) << (shown.dirty ? ", changed" : "") << ", file rows";
    for (const auto& [number, bytes] : shown.file)
        *out << ' ' << number << ':' << bytes.size();
    *out << ", " << shown.internal.size() << " internal rows";
}

/// Closes every message box at once, and counts them.
class BoxCloser {
public:
    BoxCloser()
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++boxes;
                box->done(QMessageBox::Ok);
            }
        });
        m_poll.start(0);
    }

    int boxes = 0;

private:
    QTimer m_poll;
};

// The gate library, whose entries are small enough to keep a corpus of whole files.
constexpr int kGateLibrary = 7;

/// The FILE list of a library beside the console's list of its entries.
class LibraryFileFuzz : public ConsoleTest {
protected:
    LibraryFileFuzz()
    {
        for (CListWidge* list : {internal.data(), fileList.data()}) {
            list->setColTitles(NSLibraryCommon::kLibraryTitles);
            list->setColSizes(NSLibraryCommon::kLibrarySizes);
        }
        filler.memApi = &memory();
        filler.list = internal;
        filler.fill(kGateLibrary);
        file.attachList(fileList);
        file.attachMemAPI(&memory());
        file.attachDisplay(display);
        file.fillFileList(kGateLibrary);
    }
    ~LibraryFileFuzz() override
    {
        delete fileList;
        delete internal;
        ListCellPixmapCache::instance().clear();
    }

    static Rows rows(const CListWidge& list)
    {
        Rows bytes;
        for (CListWidgeItem* row : list.rows()) {
            if (QByteArray buffer; row->getBuffer(buffer))
                bytes[row->number()] = buffer;
        }
        return bytes;
    }
    Shown shown() const { return {rows(*fileList), display->text(), file.DSL_documentDirty(), rows(*internal)}; }
    QByteArray written()
    {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QDataStream stream(&out);
        EXPECT_EQ(file.DSL_write(stream, 0), S_OK);
        return out.data();
    }
    /// Stores the bytes as `name` and opens that file as the Open button does once it is chosen. False when refused.
    bool open(const QByteArray& bytes, const QString& name = QStringLiteral("in.VX9"))
    {
        const QString path = folder.filePath(name);
        if (QFile out(path); !out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return ADD_FAILURE(), false;
        return file.openFile(path) == S_OK;
    }
    /// Library files of one and of a few entries, as the program writes them.
    std::vector<QByteArray> writtenFiles()
    {
        QByteArray entry;
        EXPECT_TRUE(!internal->rows().empty() && internal->rows().front()->getBuffer(entry));
        std::vector<QByteArray> files;
        for (const std::vector<int>& numbers :
             {std::vector{1}, std::vector{1, 5, 128}, std::vector{2, 3, 4, 5, 6, 7}}) {
            for (CListWidgeItem* row : fileList->rows()) {
                const bool filled = std::ranges::count(numbers, row->number()) > 0;
                row->setBuffer(filled ? entry : QByteArray());
            }
            files.push_back(written());
        }
        file.DSL_clearDocument(0);
        return files;
    }

    QTemporaryDir folder;
    QWidget window;
    QPointer<CLabelDisplay> display = new CLabelDisplay(&window);
    QPointer<CListWidge> fileList = new CListWidge(&window);
    QPointer<CListWidge> internal = new CListWidge(&window);
    CLibTemplateFile file;
    LibraryListFiller filler;
};

/// Every record that the coder gives lies inside an image of exactly the file's size.
int decodedRecords(const QByteArray& bytes)
{
    const auto image = std::make_unique<char[]>(size_t(std::max<qsizetype>(bytes.size(), 1)));
    std::copy(bytes.begin(), bytes.end(), image.get());
    CQdfDataDecoder decoder;
    if (!decoder.Start(0, image.get(), unsigned(bytes.size()), 0))
        return -1;
    int records = 0;
    unsigned short type = 0;
    short number = 0;
    unsigned length = 0;
    while (const auto* data = static_cast<const char*>(decoder.GetData(&type, &number, &length))) {
        EXPECT_TRUE(data >= image.get() && length <= unsigned(image.get() + bytes.size() - data));
        ++records;
        if (records > bytes.size())
            return ADD_FAILURE() << "more records than bytes", -1;
    }
    return decoder.damaged() ? -1 : records;
}

} // namespace

TEST_F(LibraryFileFuzz, ADamagedFileIsRefusedAndChangesNothingOrLoadsAsItIsWrittenAgain)
{
    Chance chance(Fuzz::seed());
    const std::vector<QByteArray> corpus = Fuzz::corpus("library", writtenFiles());
    BoxCloser closer;
    int refused = 0;
    Fuzz::Rounds rounds(18000);
    for (; rounds.more() && !HasFailure(); ++rounds) {
        SCOPED_TRACE("round " + std::to_string(rounds.done()));
        const QByteArray bytes = Fuzz::anyInput(chance, corpus);
        decodedRecords(bytes);

        // Each refusal starts from other rows and another name, so that one which clears them first shows.
        if (chance.oneIn(2)) {
            EXPECT_TRUE(open(chance.among(corpus), "good.VX9"));
        }
        const Shown before = shown();
        const int boxes = closer.boxes;
        if (!open(bytes)) {
            ++refused;
            EXPECT_EQ(shown(), before);
            EXPECT_EQ(closer.boxes, boxes + 1) << "a refusal tells the user once";
            continue;
        }
        EXPECT_EQ(closer.boxes, boxes);
        const Shown loaded = shown();
        EXPECT_EQ(loaded.name, "in.VX9");
        EXPECT_FALSE(loaded.dirty);
        EXPECT_EQ(loaded.internal, before.internal);
        ASSERT_TRUE(open(written(), "again.VX9"));
        EXPECT_EQ(rows(*fileList), loaded.file);
    }
    rounds.report();
    EXPECT_GT(refused, 0);
}

TEST_F(LibraryFileFuzz, AFileLargerThanAnyBankIsRefusedUnread)
{
    // Sparse, so that it takes no room on the disk; read whole, it would be an allocation above the limit.
    constexpr qint64 kAboveTheLimit = (qint64(64) << 20) + 1;
    const QString path = folder.filePath("huge.VX9");
    QFile huge(path);
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(kAboveTheLimit));
    huge.close();
    EXPECT_TRUE(open(writtenFiles().back(), "good.VX9"));
    const Shown before = shown();
    BoxCloser closer;
    EXPECT_NE(file.openFile(path), S_OK);
    EXPECT_EQ(closer.boxes, 1);
    EXPECT_EQ(shown(), before);
}
