// The built program, used from outside through an X server, a mouse and a keyboard.
//
// A second editor, inside the test's process, serves as the map: it tells where a control lies and how it must look,
// and it reads the saved file.

#include "tests/program/Desktop.h"
#include "tests/support/EditorTest.h"

#include <QMdiArea>

namespace {

// Object names, each below the one before.
constexpr char kFader[] = "ChannelStrip1/fadFader";
constexpr char kName[] = "ChannelStrip1/nameEdName";
constexpr char kStripEqCurve[] = "ChannelStrip1/cEqCurve1";
constexpr char kEqGain[] = "eqGroup/eqG_2";
constexpr char kMuteGroup2[] = "muteGroup/mute_2";
constexpr char kMuteGroup5[] = "muteGroup/mute_5";

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class WalkthroughTest : public EditorTest {
protected:
    void SetUp() override
    {
        start();
        choose("Windows/Selected Channel/Main View");
        ASSERT_TRUE(m_desktop.start(window().size()));
    }

    void TearDown() override
    {
        if (const QString folder = qEnvironmentVariable("VX9T_PICTURES"); !folder.isEmpty())
            m_desktop.picture().save(folder + "/walkthrough.png");
    }

    QWidget& control(const QString& path)
    {
        QWidget* found = &workspace();
        for (const QString& name : path.split('/')) {
            found = found->findChild<QWidget*>(name);
            if (!found)
                throw std::runtime_error("No control at " + path.toStdString());
        }
        return *found;
    }

    QRect placeOf(const char* path) { return {control(path).mapTo(&window(), QPoint()), control(path).size()}; }

    /// Only for controls without live text, which the two platforms may render differently.
    bool looksAsOnTheMap(const char* path)
    {
        const QRect place = placeOf(path);
        return m_desktop.picture().copy(place).convertToFormat(QImage::Format_RGB888) ==
               window().grab(place).toImage().convertToFormat(QImage::Format_RGB888);
    }

    testing::AssertionResult waitFor(const std::function<bool()>& condition)
    {
        bool holds = false;
        std::ignore = waitUntil([&] { return (holds = condition()) || m_editor->state() == QProcess::NotRunning; });
        return testing::AssertionResult(holds) << "The focus is in \"" << qPrintable(m_desktop.focusedTitle())
                                               << "\". The editor said: " << m_editor->readAll().constData();
    }

    testing::AssertionResult waitForTitle(const QString& title)
    {
        return waitFor([&] { return m_desktop.focusedTitle() == title; });
    }

    testing::AssertionResult waitUntilShown(const std::vector<const char*>& paths)
    {
        return waitFor([&] { return std::ranges::all_of(paths, [&](auto path) { return looksAsOnTheMap(path); }); });
    }

    testing::AssertionResult waitUntilChanged(const char* path)
    {
        return waitFor([&] { return !looksAsOnTheMap(path); });
    }

    void launch(const QStringList& arguments) { m_editor.emplace(m_desktop, VX9T_EDITOR_PROGRAM, arguments); }

    void quitByKeyboard()
    {
        m_desktop.press("ctrl+q");
        ASSERT_TRUE(waitUntil([&] { return m_editor->state() == QProcess::NotRunning; }));
        EXPECT_EQ(m_editor->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(m_editor->exitCode(), 0);
        // Qt's warnings and the sanitizers' reports would be here.
        EXPECT_EQ(m_editor->readAll().toStdString(), "");
    }

    void replaceText(const QString& text)
    {
        m_desktop.press("ctrl+a");
        m_desktop.type(text);
        m_desktop.press("Return");
    }

    Desktop m_desktop;

private:
    std::optional<Desktop::Program> m_editor;
};

TEST_F(WalkthroughTest, AShowComesBackAsItWasSaved)
{
    const int closedFader = get("kInputFader/kFader");
    const int flatGain = get("kInputEQ/kEQ2G");

    launch({});
    ASSERT_TRUE(waitForTitle("Untitled 1 - VX9T Editor"));
    ASSERT_TRUE(waitUntilShown({kFader}));

    const QRect fader = placeOf(kFader);
    m_desktop.drag({fader.center().x(), fader.bottom() - 8}, fader.center());
    ASSERT_TRUE(waitUntilChanged(kFader));
    ASSERT_TRUE(waitForTitle("Untitled 1* - VX9T Editor"));

    m_desktop.click(placeOf(kName).center());
    replaceText("Kick");

    m_desktop.press("ctrl+3");
    ASSERT_TRUE(waitUntilShown({kEqGain, kMuteGroup2, kMuteGroup5}));
    const QRect dial = placeOf(kEqGain);
    m_desktop.drag({dial.center().x(), dial.top() + 3}, {dial.right(), dial.center().y()});
    ASSERT_TRUE(waitUntilChanged(kStripEqCurve));

    // Each click on a group button is an undo step; a drag is none.
    m_desktop.click(placeOf(kMuteGroup2).center());
    m_desktop.click(placeOf(kMuteGroup5).center());
    ASSERT_TRUE(waitUntilChanged(kMuteGroup5));
    m_desktop.press("ctrl+z");
    ASSERT_TRUE(waitUntilShown({kMuteGroup5}));

    m_desktop.press("ctrl+s");
    ASSERT_TRUE(waitForTitle("Choose a filename to save under"));
    replaceText("show");
    ASSERT_TRUE(waitForTitle("show.vx9t - VX9T Editor"));

    // The file holds what was done, and that is what the screen shows.
    const QString file = m_desktop.homeFile("show.vx9t");
    quit();
    start(file);
    ASSERT_EQ(editors().size(), 2);
    EXPECT_GT(get("kInputFader/kFader"), closedFader);
    EXPECT_EQ(control(kName).property("text").toString(), "Kick");
    EXPECT_GT(get("kInputEQ/kEQ2G"), flatGain);
    EXPECT_EQ(get("kInputMute/kMuteAssign"), 0b10);
    const std::vector touched{kFader, kStripEqCurve, kEqGain, kMuteGroup2, kMuteGroup5};
    ASSERT_TRUE(waitUntilShown(touched));
    ASSERT_NO_FATAL_FAILURE(quitByKeyboard());
    ASSERT_TRUE(waitUntil([&] { return !looksAsOnTheMap(kFader); }));

    launch({file});
    ASSERT_TRUE(waitForTitle("show.vx9t - VX9T Editor"));
    ASSERT_TRUE(waitUntilShown(touched));

    // Saved again, it has every value and every window as before.
    const QByteArray firstSaved = contentOf(file);
    ASSERT_TRUE(QFile::remove(file));
    m_desktop.press("ctrl+s");
    ASSERT_TRUE(waitFor([&] { return QFile::exists(file); }));
    EXPECT_TRUE(contentOf(file) == firstSaved);
    quitByKeyboard();
}

} // namespace
