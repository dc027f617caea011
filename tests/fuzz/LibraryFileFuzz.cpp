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

/// What a library file may change: the bytes of each row of the FILE list, by number.
using Rows = std::map<int, QByteArray>;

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

    Rows rows() const
    {
        Rows bytes;
        for (CListWidgeItem* row : fileList->rows()) {
            if (QByteArray buffer; row->getBuffer(buffer))
                bytes[row->number()] = buffer;
        }
        return bytes;
    }
    QByteArray written()
    {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QDataStream stream(&out);
        EXPECT_EQ(file.DSL_write(stream, 0), S_OK);
        return out.data();
    }
    /// As opening the file does once it has the name: the trial read, then the read. False when refused.
    bool open(const QByteArray& bytes)
    {
        const QString path = folder.filePath("in.VX9");
        if (QFile out(path); !out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return ADD_FAILURE(), false;
        QFile in(path);
        if (FAILED(file.DSL_okToLoad(nullptr, 0, in)))
            return false;
        file.DSL_clearDocument(0);
        QDataStream stream(&in);
        stream.setVersion(QDataStream::Qt_3_3);
        EXPECT_EQ(file.DSL_read(stream, 0), S_OK) << "a file that passed its trial read was refused";
        return true;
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
    for (int round = 0; round < Fuzz::scaled(3000) && !HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const QByteArray bytes = Fuzz::anyInput(chance, corpus);
        decodedRecords(bytes);

        // Each refusal starts from other rows, so that one which clears them first shows.
        if (chance.oneIn(2))
            open(chance.among(corpus));
        const Rows before = rows();
        const int boxes = closer.boxes;
        if (!open(bytes)) {
            ++refused;
            EXPECT_EQ(rows(), before);
            EXPECT_EQ(closer.boxes, boxes + 1) << "a refusal tells the user once";
            continue;
        }
        EXPECT_EQ(closer.boxes, boxes);
        const Rows loaded = rows();
        ASSERT_TRUE(open(written()));
        EXPECT_EQ(rows(), loaded);
    }
    EXPECT_GT(refused, 0);
}
