/*
 * Tests how a show is saved, opened, replaced and closed, by working the program's menus, keys and
 * dialogs and then looking at files, titles and values. Answers to dialogs are queued in m_user
 * before the step that brings the dialogs up, in the order in which they appear. What a file
 * really holds is found by quitting and starting again with it. The last test needs no fixture and
 * runs the installed program as a process of its own.
 */
#include "tests/editor/SampleEditorTest.h"
#include "utilities/TDocuSaveLoad.h"

#include <QDir>
#include <QProcess>
#include <QWindow>

#include <csignal>
#include <sys/resource.h>

using namespace Sample;
using testing::HasSubstr;

namespace {

constexpr char kFader[] = "kInputFader/kFader";

// A file that is missing or cannot be opened gives an empty array, so it compares equal to "".
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file is closed when the function returns, so the bytes are complete for whoever opens it
// next. A failed ASSERT leaves this function only, not the test that called it.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

struct ShowFiles : SampleEditorTest {
    /// A show in m_path with the fader at 100, and since then moved to 200.
    void startWithUnsavedChange()
    {
        start();
        set(kFader, 0, 100);
        // The show has no file yet, so the first save asks for one.
        m_user.chooseFile(m_path);
        press(Qt::CTRL | Qt::Key_S);
        // Taken while the fader is at 100, so m_saved stays the reference for a file that was not
        // written again.
        m_saved = contents(m_path);
        set(kFader, 0, 200);
        // The mark may appear a while after the change, so the title is waited for.
        EXPECT_TRUE(waitUntil([this] { return title() == "tour.vx9t* - VX9T Editor"; }));
    }

    /// The change is still there and marked, the file is untouched, and Save still goes to it without a question.
    void expectNothingLost()
    {
        // The value, the mark and the file are checked first, because the save below changes the
        // last two. faderIn() then restarts the program, which makes this a check for the end of a
        // test.
        EXPECT_EQ(get(kFader), 200);
        EXPECT_EQ(title(), "tour.vx9t* - VX9T Editor");
        EXPECT_EQ(contents(m_path), m_saved);
        choose("File/Save");
        EXPECT_EQ(title(), "tour.vx9t - VX9T Editor");
        EXPECT_EQ(faderIn(m_path), 200);
    }

    // Leaves the program running with the show from path, so a test can go on from there.
    int faderIn(const QString& path)
    {
        quit();
        start(path);
        return get(kFader);
    }

    // Asks the native window, whose title has the star filled in; QWidget::windowTitle() would
    // keep Qt's placeholder "[*]" if the title has one.
    QString title() { return window().windowHandle()->title(); }

    Console::Cell fader(int channel)
    {
        const auto cell = cellOf(memory(), kFader, channel);
        return {cell.element, cell.parameter, channel};
    }

    // Writes twice and ends at the old value, for example 100, 101, 100. The second line reads the
    // value again, so it undoes the first step.
    void stepThereAndBack()
    {
        const auto cell = cellOf(memory(), kFader, 0);
        writeValue(memory(), cell, readValue(memory(), cell) + 1);
        writeValue(memory(), cell, readValue(memory(), cell) - 1);
    }

    void storeScene(int number)
    {
        QObject* scene = nullptr;
        // Ends the function on failure, before scene could be used while it is null.
        ASSERT_EQ(memory().MAPI_libraryObject(0, short(number), &scene, nullptr, false, 0), S_OK);
        scene->setProperty("lib_store", 1);
    }

    const QString m_path = m_folder.filePath("tour.vx9t");
    QByteArray m_saved;
    DialogAnswers m_user;
};

TEST_F(ShowFiles, ValuesWindowsPlacesStackingAndPrivateStatesReturn)
{
    // Listed from bottom to top: opening them in this order gives the stacking that is expected
    // after the restart. kSingle is open from the start, so its turn only raises it.
    const std::tuple<int, QRect, QVariant> windows[] = {
        {kKept, {500, 40, 340, 260}, 0x15U}, {kSingle, {20, 300, 400, 180}, "text"}, {kMany, {200, 100, 610, 420}, 70}};
    start();
    EXPECT_EQ(title(), "Untitled 1 - VX9T Editor");
    set(kFader, 5, 777);
    for (const auto& [index, place, note] : windows) {
        QWidget* editor = open(index);
        frameOf(editor)->setGeometry(place);
        editor->setProperty("note", note);
    }
    // Chosen without an extension, but opened below as "tour.vx9t", so saving has to add it.
    m_user.chooseFile(m_folder.filePath("tour"));
    press(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    // No answer is queued, as a show that was just saved should close without a question.
    EXPECT_TRUE(window().close());

    quit();
    start(m_path);
    EXPECT_EQ(title(), "tour.vx9t - VX9T Editor");
    EXPECT_EQ(get(kFader, 5), 777);
    ASSERT_THAT(shown(), ElementsAre(kKept, kSingle, kMany));
    // editors() has the same order as shown(), which the ASSERT above has found to hold three
    // windows, so takeFirst() pairs each with its row and never meets an empty list.
    for (QList<QWidget*> reopened = editors(); const auto& [index, place, note] : windows) {
        const QWidget* editor = reopened.takeFirst();
        EXPECT_EQ(frameOf(editor)->geometry(), place);
        EXPECT_EQ(editor->property("note"), note);
    }
}

TEST_F(ShowFiles, NewAndOpenReplaceValuesAndWindows)
{
    startWithUnsavedChange();
    open(kMany);
    // Yes saves the fader at 200 and the window kMany into m_path, and both are expected when that
    // file is opened again below.
    m_user.click(QMessageBox::Yes);
    press(Qt::CTRL | Qt::Key_N);
    EXPECT_EQ(title(), "Untitled 2 - VX9T Editor");
    EXPECT_EQ(get(kFader), 0);
    EXPECT_THAT(shown(), ElementsAre(kSingle));

    // The new show must not go into the old one's file.
    set(kFader, 0, 300);
    // The new show has no file, so Save must ask, and the choice is cancelled. Had it gone to
    // m_path instead, the fader would read 300 further down, not 200.
    m_user.chooseFile({});
    choose("File/Save");

    open(kKept);
    // No drops the 300 and the window kKept.
    m_user.click(QMessageBox::No).chooseFile(m_path);
    press(Qt::CTRL | Qt::Key_O);
    EXPECT_EQ(title(), "tour.vx9t - VX9T Editor");
    EXPECT_EQ(get(kFader), 200);
    EXPECT_THAT(shown(), ElementsAre(kSingle, kMany));
}

TEST_F(ShowFiles, TheMarkFollowsChangesThatNoInputBrings)
{
    // The host also looks a little after input and after changes of windows, which must not hide a fault here: the
    // show is started with its file, so that no dialog brings input, and a window is moved until the host has looked.
    start();
    m_user.chooseFile(m_path);
    choose("File/Save");
    quit();
    start(m_path);
    waitUntilOnline();
    QWidget& frame = *frameOf(editors().front());
    frame.move(frame.pos() + QPoint(10, 10));
    ASSERT_TRUE(waitUntil([this] { return window().isWindowModified(); }));
    auto& document = dynamic_cast<NS_Utilities::TDocuSaveLoad&>(*memory().MAPI_qself());
    // What is changed, how, and whether the show must be marked afterwards.
    const std::tuple<const char*, std::function<void()>, bool> changes[] = {
        {"from the desk", [&] { desk().setValue(fader(2), 300); }, true},
        {"of a library entry", [&] { storeScene(4); }, true},
        // As a window does in one call that steps a value there and back to make its controls read a new range.
        {"that is no edit", [&] { stepThereAndBack(), document.DSL_setDocumentDirty(false); }, false},
    };
    for (const auto& [what, change, marked] : changes) {
        // Saving first takes the mark away, so that the last change cannot hide behind the one
        // before.
        choose("File/Save");
        ASSERT_EQ(title(), "tour.vx9t - VX9T Editor");
        change();
        // For the change that must leave no mark, the wait below is fulfilled at once. Settling
        // first gives a wrong mark time to appear.
        settle();
        EXPECT_TRUE(waitUntil([&] { return window().isWindowModified() == marked; })) << what;
        EXPECT_EQ(session().isDirty(), marked) << what;
    }
}

TEST_F(ShowFiles, SaveAsLeavesTheOldFileAndFollowsTheNew)
{
    startWithUnsavedChange();
    const QString other = m_folder.filePath("other.vx9t");
    m_user.chooseFile(other);
    choose("File/Save As...");
    set(kFader, 0, 300);
    choose("File/Save");
    // The old file still has the fader at 100, although 200 went into the new one with Save As and
    // 300 with the Save after it.
    EXPECT_EQ(contents(m_path), m_saved);
    EXPECT_EQ(faderIn(other), 300);
}

TEST_F(ShowFiles, CancellingAnywhereLosesNothing)
{
    startWithUnsavedChange();
    const QString taken = m_folder.filePath("taken.vx9t");
    // An existing file with foreign contents, so that Save As has something to ask about before it
    // overwrites.
    write(taken, "someone else's");

    // From here on the user backs out at a different point each time: at the question about
    // saving, in the file dialog after No, in Save As, at the question about overwriting, and on
    // quitting.
    m_user.click(QMessageBox::Cancel);
    choose("File/New");
    m_user.click(QMessageBox::Cancel);
    choose("File/Open...");
    m_user.click(QMessageBox::No).chooseFile({});
    choose("File/Open...");
    m_user.chooseFile({});
    choose("File/Save As...");
    m_user.chooseFile(taken).click(QMessageBox::No).click(QMessageBox::Ok);
    choose("File/Save As...");
    m_user.click(QMessageBox::Cancel);
    press(Qt::CTRL | Qt::Key_Q);

    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(contents(taken), "someone else's");
    expectNothingLost();
}

TEST_F(ShowFiles, ClosingSavesOnlyOnYesAndOnlyEndsOnceSaved)
{
    start();
    set(kFader, 0, 100);
    // Yes followed by a cancelled choice of file saves nothing, so the window must refuse to
    // close.
    m_user.click(QMessageBox::Yes).chooseFile({});
    EXPECT_FALSE(window().close());
    m_user.click(QMessageBox::Yes).chooseFile(m_path);
    EXPECT_TRUE(window().close());
    EXPECT_EQ(faderIn(m_path), 100);

    set(kFader, 0, 200);
    // No closes without saving, so the file still gives 100 and not 200.
    m_user.click(QMessageBox::No);
    EXPECT_TRUE(window().close());
    EXPECT_EQ(faderIn(m_path), 100);
}

TEST_F(ShowFiles, ADamagedFileIsReportedAndChangesNothing)
{
    startWithUnsavedChange();
    open(kMany);
    QByteArray flipped = m_saved;
    // One changed bit in the middle leaves the size and both ends as they were, so only a check of
    // the contents can notice it.
    flipped[flipped.size() / 2] ^= 1;
    // Bytes 8 to 11 become the largest 32-bit number; a length read from there would be about 4
    // GB. The copy is needed because replace() works in place.
    const QByteArray hugeLength = QByteArray(m_saved).replace(8, 4, "\xff\xff\xff\xff");

    const QString bad = m_folder.filePath("bad.vx9t");
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("some text"), m_saved.first(10), m_saved.chopped(1), flipped, hugeLength}) {
        write(bad, bytes);
        // No gives up the unsaved change, yet it must survive, because the file that should
        // replace it cannot be read.
        m_user.click(QMessageBox::No).chooseFile(bad).click(QMessageBox::Ok);
        choose("File/Open...");
        EXPECT_EQ(contents(bad), bytes);
    }
    EXPECT_THAT(m_user.texts.last().toStdString(), HasSubstr("bad.vx9t' is damaged"));
    EXPECT_THAT(shown(), ElementsAre(kSingle, kMany));
    expectNothingLost();
}

TEST_F(ShowFiles, TheFirstNewShowAfterAShowOpenedAtTheStartIsUntitled1)
{
    // The start without a file has used up a number, but in the program that starts again with a
    // file the count begins anew.
    startWithUnsavedChange();
    quit();
    start(m_path);
    press(Qt::CTRL | Qt::Key_N);
    EXPECT_EQ(title(), "Untitled 1 - VX9T Editor");
}

TEST_F(ShowFiles, AMissingOrDamagedArgumentGivesANewShowThatIsNotSavedOverIt)
{
    for (const bool exists : {false, true}) {
        if (exists)
            write(m_path, "VX9TSHOW and nothing good");
        // Queued before the start, because the message about the file comes up during it. The
        // cancelled choice is for the Save below, which must ask since the show is untitled.
        m_user.click(QMessageBox::Ok).chooseFile({});
        start(m_path);
        EXPECT_THAT(m_user.texts.last().toStdString(), HasSubstr(m_path.toStdString()));
        EXPECT_EQ(title(), "Untitled 1 - VX9T Editor");
        EXPECT_THAT(shown(), ElementsAre(kSingle));
        choose("File/Save");
        quit();
        EXPECT_EQ(contents(m_path), exists ? "VX9TSHOW and nothing good" : "");
    }
}

TEST_F(ShowFiles, AFullDiskKeepsTheOldFileAndTheMark)
{
    startWithUnsavedChange();
    // A write beyond the limit raises SIGXFSZ, which would end the test program. Ignored, it lets
    // the write fail with EFBIG, "File too large".
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before;
    getrlimit(RLIMIT_FSIZE, &before);
    // Early in the file, and so late that only the last buffered byte is refused.
    for (const rlim_t room : {rlim_t(1000), rlim_t(m_saved.size() - 1)}) {
        // Lowers the soft limit alone; with the hard limit kept, the old value can be set again.
        const rlimit small{room, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
        // Ok ends the failed Save; Yes and Ok belong to closing, which tries to save once more and
        // fails too.
        m_user.click(QMessageBox::Ok).click(QMessageBox::Yes).click(QMessageBox::Ok);
        choose("File/Save");
        const bool closed = window().close();
        // The limit holds for the whole process, so it is lifted before anything is checked or
        // reported.
        setrlimit(RLIMIT_FSIZE, &before);
        EXPECT_FALSE(closed);
        EXPECT_THAT(m_user.texts.last().toStdString(), HasSubstr("not saved.\n\nFile too large"));
    }
    expectNothingLost();
}

TEST(EditorProgram, AnswersHelpAndVersionWithoutADisplay)
{
    const std::tuple<QStringList, int, const char*> cases[] = {{{"--help"}, 0, "[FILE]"},
                                                               {{"--version"}, 0, "vx9t-editor 0."},
                                                               {{"a", "b"}, 1, "Usage"},
                                                               {{"--no"}, 1, "Unknown"}};
    for (const auto& [arguments, exitCode, text] : cases) {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // No such platform plug-in exists, so a program that made its QApplication before looking
        // at the arguments would abort instead of answering.
        environment.insert("QT_QPA_PLATFORM", "none at all");
        program.setProcessEnvironment(environment);
        // Puts standard error into the same text, so it does not matter which channel an answer
        // uses.
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QFileInfo(EditorSession::installedComponent()).dir().filePath("../bin/vx9t-editor"), arguments);
        ASSERT_TRUE(program.waitForFinished(-1));
        EXPECT_EQ(program.exitCode(), exitCode);
        EXPECT_THAT(program.readAll().toStdString(), HasSubstr(text));
    }
}

} // namespace
