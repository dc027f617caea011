/*
 * Runs whole editor sessions from start to end, over and over, and checks that no server users,
 * widgets or add-on records are left. The parameters choose whether the host calls from the GUI
 * thread or another one, and whether a dialog is open when the session ends. One buffer carries
 * the document from round to round, so each round also proves the save and load of the one before.
 * The tests on plugins change the add-on folder before a start and look at what the editor makes
 * of it.
 */
#include "platform/appserver/CAppServer.h"
#include "tests/editor/SampleEditorTest.h"

#include <QBuffer>
#include <QDir>
#include <QMenu>
#include <QMenuBar>

#include <future>

using namespace Sample;

namespace {

constexpr int kRounds = 6;

struct Circumstances {
    bool hostThread;
    bool dialogOpen;
};

struct EditorLifeCycle : SampleEditorTest, testing::WithParamInterface<Circumstances> {
    /// Runs a step of the host's on its thread, while the GUI thread runs its event loop.
    void asHost(const std::function<void()>& step)
    {
        if (!GetParam().hostThread)
            return step();
        // The destructor of this future waits for the step, so what the step captured by reference
        // stays alive even if the wait below gives up.
        const std::future<void> done = std::async(std::launch::async, step);
        // Polls without blocking, because the step may itself be waiting for the GUI thread, whose
        // events must go on.
        EXPECT_TRUE(waitUntil([&] { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    }
};

TEST_P(EditorLifeCycle, RunsManyTimesOverAndLeavesNothing)
{
    QWidget area;
    area.show();
    QBuffer document;
    document.open(QIODevice::ReadWrite);

    for (int round = 0; round < kRounds; ++round) {
        std::unique_ptr<EditorSession> editor;
        asHost([&] {
            editor = EditorSession::start(m_component);
            editor->showPage(&area, {800, 600});
            // Without a pause, so that from another thread all of this is queued at once.
            editor->removePage();
            editor->showPage(&area, {800, 600});
            editor->resizePage({900, 700});
            // The rewind happens in each round, but the first has nothing to load yet.
            if (document.seek(0); round > 0) {
                EXPECT_TRUE(editor->load(document));
            }
        });
        IMemAPI& memory = *editor->site().editorMemory();
        IClientServices& services = *editor->site().editorServices();
        // Read again after the session has ended, so the log must outlive it.
        const Log& log = *static_cast<Log*>(services.QueryService(kLogService));
        ASSERT_TRUE(waitUntil([&] { return memory.MAPI_online() == kOnline; }));
        ::settle(memory);

        // Every round adds one window and one step of the fader to the document.
        const auto fader = cellOf(memory, "kInputFader/kFader");
        EXPECT_EQ(readValue(memory, fader), round);
        // In round 2 these are three windows: the default one and the two added by rounds 0 and 1.
        // The fader reads 2 accordingly.
        EXPECT_EQ(area.findChildren<QMdiSubWindow*>().size(), 1 + round);
        // The resizing was called last, so it must win over the 800 by 600 of the showing, even
        // when all calls were queued together.
        EXPECT_EQ(area.findChild<QMenuBar*>()->parentWidget()->size(), QSize(900, 700));
        QWidget* opened = nullptr;
        services.OpenEditor(kId, kMany, &opened, nullptr, true);
        writeValue(memory, fader, round + 1);
        asHost([&] { EXPECT_TRUE(document.seek(0) && editor->save(document)); });

        // The desk keeps talking until the very end.
        for (int value = 0; value < 200; ++value)
            editor->site().ports().desk().setValue({fader.element, fader.parameter, 1}, value);
        std::future<void> ending;
        // For a host on the GUI thread the reset is deferred and runs inside wait(), on this very
        // thread. Otherwise it runs on a thread of its own, and waiting here would block the
        // events that it needs.
        const auto end = [&] {
            ending =
                std::async(GetParam().hostThread ? std::launch::async : std::launch::deferred, [&] { editor.reset(); });
            if (!GetParam().hostThread)
                ending.wait();
        };
        if (GetParam().dialogOpen) {
            QMenu* menu = nullptr;
            services.GetPopupMenu("&Run", &menu);
            // Queued before the dialog exists, so that it runs in the dialog's own event loop. The
            // trigger below returns when the dialog has been closed by the ending session.
            QMetaObject::invokeMethod(&area, end, Qt::QueuedConnection);
            menu->actions().first()->trigger();
            EXPECT_TRUE(log.calls.contains("answered closing"));
        } else {
            end();
        }
        // The users must be gone while this thread still handles events. Only then may it block on
        // the ending, which has long finished in the deferred case.
        ASSERT_TRUE(waitUntil([] { return CAppServer::userCount() == 0; }));
        ending.wait();
        EditorSession::waitForDisposal();
        EXPECT_THAT(QApplication::allWidgets(), ElementsAre(&area));
        EXPECT_EQ(log.recordsOut, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(, EditorLifeCycle,
                         testing::Values(Circumstances{false, false}, Circumstances{false, true},
                                         Circumstances{true, false}, Circumstances{true, true}),
                         [](const auto& info) {
                             // Test names may hold just letters, digits and underscores, so the
                             // circumstances are spelled out, as in HostThreadWithDialog.
                             return std::string(info.param.hostThread ? "HostThread" : "GuiThread") +
                                    (info.param.dialogOpen ? "WithDialog" : "");
                         });

using EditorPlugins = SampleEditorTest;

TEST_F(EditorPlugins, FilesThatAreNoAddOnAreSkipped)
{
    const QDir folder(pluginFolder());
    QFile text(folder.filePath("x.dll"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Not a library.");
    text.close();
    // A real library that offers no factory, next to a .dll that is plain text and a real add-on
    // whose name does not end in .dll.
    ASSERT_TRUE(QFile::copy(folder.filePath("../libvx9t_transport.so"), folder.filePath("no_factory.dll")));
    ASSERT_TRUE(QFile::copy(folder.filePath("below/SAMPLE.DLL"), folder.filePath("sample.dll.bak")));
    start();
    // Two entries mean that none of the three files has added to the menu.
    EXPECT_EQ(menuItem("Run")->menu()->actions().size(), 2);
}

TEST_F(EditorPlugins, AShowOpensWithoutItsAddOnsOrWithoutAny)
{
    const QString path = m_folder.filePath("show.vx9t");
    DialogAnswers user;
    start();
    user.chooseFile(path);
    choose("File/Save");

    // The first pass removes the folder of one add-on and the second the whole plugin folder,
    // which is then made anew and left empty.
    for (const QString& gone : {pluginFolder() + "/below", pluginFolder()}) {
        // The editor must have ended before the libraries that it loaded are deleted.
        quit();
        QDir(gone).removeRecursively();
        QDir().mkpath(pluginFolder());
        start(path);
        QCoreApplication::processEvents();
        EXPECT_TRUE(window().windowTitle().startsWith("show.vx9t"));
        EXPECT_THAT(shown(), IsEmpty());
        EXPECT_FALSE(menuItem("Windows"));
    }
}

} // namespace
