/*
 * Saves and opens scene files through the file object and checks the rows, the displayed name and
 * the dirty flag afterwards. The dialogs are answered from a queue, so the answers have to be set
 * up before the call that asks for them, in the order the dialogs appear. Files are written to a
 * temporary folder, decoded again with the coder classes, or built by hand to hold damage or
 * records of other kinds.
 */
#include "console/coder/QdfCoder.h"
#include "tests/libraries/LibraryFixture.h"

#include <QTemporaryDir>

namespace {

constexpr int kTitle = 1;
constexpr int kSceneRecords = 16;
constexpr int kGateRecords = 50;
constexpr char kHeader[] = "VX9T [WIN, 2.1.3.69]";

struct Record {
    int type;
    int number;
    QByteArray bytes;
};

// The type in the header is given apart from the types of the records, so a test can build a scene
// file that also carries other records.
QByteArray image(int type, const std::vector<Record>& records)
{
    CQdfDataEncoder encoder;
    // The size without the closing zero of the literal, which is not part of the header text.
    EXPECT_TRUE(encoder.Start(kHeader, sizeof(kHeader) - 1, uchar(type)));
    for (const Record& record : records)
        encoder.SetData(uchar(record.type), short(record.number), record.bytes.constData(),
                        unsigned(record.bytes.size()));
    unsigned size = 0;
    const void* bytes = encoder.End(&size);
    return {static_cast<const char*>(bytes), qsizetype(size)};
}

std::vector<Record> decode(const QByteArray& bytes)
{
    CQdfDataDecoder decoder;
    EXPECT_TRUE(decoder.Start(0, bytes.constData(), unsigned(bytes.size()), 0));
    std::vector<Record> records;
    unsigned short type = 0;
    short number = 0;
    unsigned length = 0;
    // Stops at a null pointer and not at length 0, so records without bytes stay in the result.
    while (const void* data = decoder.GetData(&type, &number, &length))
        records.push_back({type, number, QByteArray(static_cast<const char*>(data), length)});
    return records;
}

class LibraryFileTest : public LibraryFixture {
protected:
    LibraryFileTest() { setUpLists(0); }

    QString path(const QString& name) const { return folder.filePath(name); }
    void store(const QString& name, const QByteArray& bytes) const
    {
        QFile out(path(name));
        // ASSERT needs a function that returns void, and a failure leaves only this function, not
        // the calling test. The file is flushed and closed when out goes out of scope, so it is
        // complete on return.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QByteArray contents(const QString& name) const
    {
        QFile in(path(name));
        // A file that cannot be opened reads as empty, just like one without content.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    void fillFileRow(int number, const QString& title)
    {
        QObject& target = entry(0, number, true);
        target.setProperty("lib_buffer", entry(0, 0, false).property("lib_buffer"));
        target.setProperty("lib_title", title);
    }
    /// The titles of the rows that hold data, as "number:title".
    static QStringList filled(CListWidge& list)
    {
        QStringList titles;
        for (CListWidgeItem* each : list.rows()) {
            if (each->isValid())
                titles << QString::number(each->number()) + ':' + each->cellText(kTitle, 0);
        }
        return titles;
    }
    QStringList filled() { return filled(*fileList); }
    void saveAs(const QString& name)
    {
        answers.chooseFile(path(name));
        file.saveFileAs();
    }
    void open(const QString& name)
    {
        answers.chooseFile(path(name));
        file.openFile();
    }

    QTemporaryDir folder;
    // The rows that two of the tests fill, in list order. The numbers cover both ends of the file
    // bank, 1 and 200.
    const QStringList kSaved{"1:Intro", "5:Verse", "200:Outro"};
};

TEST_F(LibraryFileTest, SavesClosesAndOpensEveryRow)
{
    answers.click(QMessageBox::Ok);
    file.saveFile();
    EXPECT_EQ(answers.texts, QStringList{"There is currently no data to save"});

    fillFileRow(1, "Intro");
    fillFileRow(5, "Verse");
    fillFileRow(200, "Outro");
    saveAs("a.VX9");
    EXPECT_EQ(display->text(), "a.VX9");
    EXPECT_FALSE(file.DSL_documentDirty());

    const std::vector records = decode(contents("a.VX9"));
    // Rows without data are written too, as records of no bytes, so the file has one record for
    // each number from 1 to 200 and only three of them carry data.
    ASSERT_EQ(records.size(), 200U);
    for (int number = 1; const Record& record : records) {
        EXPECT_EQ(record.type, kSceneRecords);
        EXPECT_EQ(record.number, number);
        EXPECT_EQ(record.bytes.isEmpty(), number != 1 && number != 5 && number != 200) << number;
        ++number;
    }

    // The save has just cleared the dirty flag, so no answer is queued: closing must not ask
    // anything.
    EXPECT_TRUE(file.closeFile(true));
    EXPECT_EQ(display->text(), "NO FILE");
    EXPECT_TRUE(filled().isEmpty());
    open("a.VX9");
    EXPECT_EQ(filled(), kSaved);
    EXPECT_EQ(display->text(), "a.VX9");
    EXPECT_FALSE(file.DSL_documentDirty());
}

TEST_F(LibraryFileTest, AFileOfAnotherKindOrDamagedChangesNothing)
{
    fillFileRow(1, "Intro");
    fillFileRow(5, "Verse");
    fillFileRow(200, "Outro");
    saveAs("a.VX9");
    const QByteArray saved = contents("a.VX9");
    QByteArray flipped = saved;
    // Changes one bit in the middle, leaving length and header as they were.
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x10);
    // A well-formed file whose only fault for this list is its kind.
    store("gate.VX9", image(kGateRecords, {{kGateRecords, 1, "x"}}));
    store("notes.VX9", "These are not the scenes you are looking for.\n");
    store("short.VX9", saved.left(saved.size() - 10));
    store("flipped.VX9", flipped);
    const QStringList bank = filled(*internal);
    // Comparing two empty lists would prove nothing about the console's bank.
    ASSERT_FALSE(bank.isEmpty());

    for (const char* name : {"gate.VX9", "notes.VX9", "short.VX9", "flipped.VX9"}) {
        // Messages pile up over the test, so they are dropped here to compare only the one from
        // this file.
        answers.texts.clear();
        answers.chooseFile(path(name)).click(QMessageBox::Ok);
        file.openFile();
        EXPECT_EQ(answers.texts, QStringList{"Different Kinds of Data!"}) << name;
        EXPECT_EQ(filled(), kSaved) << name;
        EXPECT_EQ(filled(*internal), bank) << name;
        EXPECT_EQ(display->text(), "a.VX9") << name;
        EXPECT_FALSE(file.DSL_documentDirty()) << name;
    }
}

TEST_F(LibraryFileTest, ReadsWhatItKnowsAndPassesOverTheRest)
{
    const QByteArray scene = entry(0, 0, false).property("lib_buffer").toByteArray();
    // Types 241 and 244 are not scenes, and numbers 0 and 201 lie outside the rows 1 to 200. Only
    // the record for row 7 is left, and the others must not make the file fail.
    store("mixed.VX9", image(kSceneRecords, {{241, 1, "other"},
                                             {kSceneRecords, 0, scene},
                                             {244, 2, {}},
                                             {kSceneRecords, 7, scene},
                                             {kSceneRecords, 201, scene}}));
    open("mixed.VX9");
    EXPECT_EQ(filled(), QStringList{"7:Initial Data"});
    EXPECT_EQ(display->text(), "mixed.VX9");

    // A file of zero bytes opens as a document without data, although the decoder itself refuses
    // empty input. It also replaces the rows of the file before it.
    store("empty.VX9", {});
    open("empty.VX9");
    EXPECT_TRUE(filled().isEmpty());
    EXPECT_EQ(display->text(), "empty.VX9");
    EXPECT_FALSE(file.DSL_documentDirty());
}

TEST_F(LibraryFileTest, AFailedSaveKeepsTheRows)
{
    fillFileRow(5, "Verse");
    store("taken.VX9", "old");
    // No declines to replace the existing file, and Ok closes the message that follows.
    answers.chooseFile(path("taken.VX9")).click(QMessageBox::No).click(QMessageBox::Ok);
    file.saveFileAs();
    EXPECT_EQ(answers.texts.last(), "Document \"" + path("taken.VX9") + "\" not saved.");
    EXPECT_EQ(contents("taken.VX9"), "old");

    // Yes to saving, then a save that does not happen: the rows must stay.
    answers.click(QMessageBox::Yes).chooseFile(path("taken.VX9")).click(QMessageBox::No).click(QMessageBox::Ok);
    // A save that fails must stop the close as well; going on would drop the only copy of the
    // rows.
    EXPECT_FALSE(file.closeFile(true));
    EXPECT_EQ(filled(), QStringList{"5:Verse"});
    EXPECT_TRUE(file.DSL_documentDirty());

    CLibTemplateFile unknown;
    unknown.attachList(fileList);
    // Kind 12 is the first one past the known kinds 0 to 11, so there is nothing that could be
    // saved.
    unknown.fillFileList(12);
    answers.chooseFile(path("unknown.VX9")).click(QMessageBox::Ok);
    unknown.saveFileAs();
    EXPECT_EQ(answers.texts.last(), "Document \"" + path("unknown.VX9") + "\" not saved.");
    // The failed save must not leave an empty or partial file behind.
    EXPECT_FALSE(QFile::exists(path("unknown.VX9")));
}

} // namespace
