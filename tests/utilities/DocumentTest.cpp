/*
 * Saves and loads a small document in a temporary folder, with the answers to file dialogs and
 * questions queued beforehand, and compares the bytes on disk with what was edited. The base class
 * runs the dialogs and the file handling and calls the document's overrides for the body. Several
 * tests make a step fail or be refused and check that the old file, the edited text and the dirty
 * state survive. A last test checks the header comparison on plain strings.
 */
#include "tests/support/Dialogs.h"
#include "tests/support/Waiting.h"
#include "utilities/TDocuSaveLoad.h"

#include <QDir>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace {

// The smallest document that the base class can save and load: its body is the file's raw bytes,
// with no header of its own.
class Note : public NS_Utilities::TDocuSaveLoad {
public:
    Note()
    {
        // The order counts: the first extension is the native one, and index 1 in the export test
        // picks ".TXT".
        DSL_registerExtension(".VX9", "Console File.");
        DSL_registerExtension(".TXT", "Text");
    }

    void edit(const QByteArray& text)
    {
        body = text;
        DSL_setDocumentDirty(true);
    }

    HRESULT DSL_write(QDataStream& stream, int) override
    {
        stream.writeRawData(body.data(), int(body.size()));
        // The bytes are already in the stream when the result is returned, so a failing code
        // stands for a body that breaks off after output has begun.
        return writeResult;
    }
    HRESULT DSL_read(QDataStream& stream, int) override
    {
        body = stream.device()->readAll();
        return S_OK;
    }
    // Refuses a file that begins with "?". An empty file yields no byte and is accepted.
    HRESULT DSL_loadTest(QDataStream& stream, int) override { return yesOrNo(stream.device()->read(1) != "?"); }
    void DSL_clearDocument(int) override { body.clear(); }
    void DSL_documentLoaded(const QString& path) override
    {
        // Binds the document to the file: later saves go to this path without a file dialog.
        m_fileName = path;
        DSL_setDocumentDirty(false);
        DSL_setDocumentSaved(true);
    }
    QString DSL_documentTitle() override { return "Notes"; }
    QString DSL_documentKind() override { return "Note"; }
    const char* DSL_applicationName() override { return "Test"; }
    void DSL_reserved() override {}
    using TDocuSaveLoad::DSL_documentName;

    QByteArray body;
    HRESULT writeResult = S_OK;
};

class DocumentTest : public testing::Test {
protected:
    QString path(const char* name) const { return folder.filePath(name); }

    QByteArray contents(const char* name) const
    {
        QFile file(path(name));
        // The marker keeps a missing file apart from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : "(missing)";
    }

    void store(const char* name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The document must be clean here, or loading first asks whether to save the changes and finds
    // no answer queued for it.
    void open(const char* name)
    {
        user.chooseFile(path(name));
        ASSERT_EQ(note.DSL_load(nullptr, 0), S_OK);
    }

    QTemporaryDir folder;
    DialogAnswers user;
    Note note;
};

// The chosen "b.c" becomes "b.TXT", its suffix replaced. In "x.y/z" the dot belongs to the folder,
// so ".VX9" is added to the name. The save after that needs no dialog, since the document is now
// bound.
TEST_F(DocumentTest, AnExportLeavesTheDocumentUnboundAndANativeSaveBindsIt)
{
    QDir(folder.path()).mkdir("x.y");
    note.edit("one");
    user.chooseFile(path("b.c"), 1);
    EXPECT_EQ(note.DSL_save(nullptr, 0), S_OK);
    EXPECT_EQ(contents("b.TXT"), "one");
    EXPECT_EQ(note.DSL_documentName(), "Untitled 1");
    EXPECT_TRUE(note.DSL_documentDirty());

    user.chooseFile(path("x.y/z"));
    EXPECT_EQ(note.DSL_save(nullptr, 0), S_OK);
    note.edit("two");
    EXPECT_EQ(note.DSL_save(nullptr, 0), S_OK);
    EXPECT_EQ(contents("x.y/z.VX9"), "two");
    EXPECT_FALSE(note.DSL_documentDirty());
}

TEST_F(DocumentTest, OverwritesOnlyWithConsentAndKeepsTheSpellingOfTheName)
{
    store("show.vx9", "old");
    note.edit("new");
    // Declining the overwrite brings a second message, which the Ok answers; the two captions
    // below belong to these dialogs.
    user.chooseFile(path("show.vx9")).click(QMessageBox::No).click(QMessageBox::Ok);
    EXPECT_EQ(note.DSL_save(nullptr, 0), E_FAIL);
    EXPECT_EQ(contents("show.vx9"), "old");
    EXPECT_EQ(user.captions, QStringList({"Overwrite File? - Note", "Notes - Note"}));

    user.chooseFile(path("show.vx9")).click(QMessageBox::Yes);
    EXPECT_EQ(note.DSL_save(nullptr, 0), S_OK);
    EXPECT_EQ(contents("show.vx9"), "new");
}

TEST_F(DocumentTest, AFullDiskKeepsTheOldFileAndIsReported)
{
    store("show.VX9", "old");
    // The signal for exceeding the file size limit would end the process. Ignored, it lets the
    // write fail with "File too large" instead.
    std::signal(SIGXFSZ, SIG_IGN);
    // The small document fails only when its buffer is flushed, the large one while it is written.
    for (const int size : {4000, 100'000}) {
        // The failed save of the first pass leaves the document dirty, and loading would then ask
        // about the changes.
        note.DSL_setDocumentDirty(false);
        open("show.VX9");
        note.edit(QByteArray(size, 'x'));

        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit drops to 2000 bytes. The hard limit stays, so the usual value can be
        // restored before the checks run.
        const rlimit full{2000, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        user.click(QMessageBox::Ok);
        const HRESULT result = note.DSL_save(nullptr, 0);
        setrlimit(RLIMIT_FSIZE, &usual);

        EXPECT_EQ(result, E_FAIL) << size;
        EXPECT_EQ(contents("show.VX9"), "old");
        EXPECT_EQ(user.texts.last(), "Document \"" + path("show.VX9") + "\" not saved.\n\nFile too large");
        EXPECT_TRUE(note.DSL_documentDirty());
    }
}

TEST_F(DocumentTest, AFailingBodyKeepsTheOldFileAndGivesItsOwnCode)
{
    store("show.VX9", "old");
    open("show.VX9");
    note.edit("half");
    note.writeResult = E_OUTOFMEMORY;
    EXPECT_EQ(note.DSL_save(nullptr, 0), E_OUTOFMEMORY);
    EXPECT_EQ(contents("show.VX9"), "old");
    EXPECT_FALSE(note.DSL_documentSaved());
}

// The three loads stop at the question, at an empty file choice and at the test of the contents.
// The first two count as aborted, the last as failed.
TEST_F(DocumentTest, ALoadThatIsCancelledOrRefusedKeepsTheChanges)
{
    store("foreign.VX9", "?");
    note.edit("mine");
    user.click(QMessageBox::Cancel);
    EXPECT_EQ(note.DSL_load(nullptr, 0), E_ABORT);
    user.click(QMessageBox::No).chooseFile({});
    EXPECT_EQ(note.DSL_load(nullptr, 0), E_ABORT);
    user.click(QMessageBox::No).chooseFile(path("foreign.VX9")).click(QMessageBox::Ok);
    EXPECT_EQ(note.DSL_load(nullptr, 0), E_FAIL);

    EXPECT_EQ(user.texts.first(), "Save changes to Untitled 1?");
    EXPECT_EQ(user.texts.last(), "Different Kinds of Data!");
    EXPECT_EQ(note.body, "mine");
    EXPECT_TRUE(note.DSL_documentDirty());
}

TEST_F(DocumentTest, TheFileDialogsStartInTheDocumentsFolderThenInTheLastOneUsed)
{
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", folder.path().toLocal8Bit());
    QDir(folder.path()).mkpath("Documents");
    QDir(folder.path()).mkpath("shows");
    store("shows/a.VX9", "a");
    open("shows/a.VX9");
    user.chooseFile({});
    note.DSL_saveAs(nullptr, 0);
    // Restored before the check, so a failure leaves no changed home folder to later tests.
    qputenv("HOME", home);
    EXPECT_EQ(user.folders, QStringList({path("Documents"), path("shows")}));
}

TEST(DocumentHeader, IsCheckedByKindAndMajorVersion)
{
    // The kind is found despite an empty field before it, but its case must match. Version 2.9
    // goes with 2.5 because both have major version 2, while 3.0 does not.
    EXPECT_TRUE(Note::DSL_checkFileFormat(QString("LIB"), "VX9;;2.5;x;LIB"));
    EXPECT_FALSE(Note::DSL_checkFileFormat(QString("lib"), "VX9;2.5;x;LIB"));
    EXPECT_TRUE(Note::DSL_checkFileFormat(2.9F, "VX9;2.5;x;LIB"));
    EXPECT_FALSE(Note::DSL_checkFileFormat(3.0F, "VX9;2.5;x;LIB"));
    EXPECT_FALSE(Note::DSL_checkFileFormat(2.0F, "VX9;2.5;;LIB"));
}

} // namespace
