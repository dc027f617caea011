// A show made by hand in the program, saved, and opened again.

#include "tests/program/ProgramTest.h"

namespace {

// Object names, each below the one before.
constexpr char kFader[] = "ChannelStrip1/fadFader";
constexpr char kName[] = "ChannelStrip1/nameEdName";
constexpr char kStripEqCurve[] = "ChannelStrip1/cEqCurve1";
constexpr char kEqGain[] = "eqGroup/eqG_2";
constexpr char kMuteGroup2[] = "muteGroup/mute_2";
constexpr char kMuteGroup5[] = "muteGroup/mute_5";

class WalkthroughTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        choose("Windows/Selected Channel/Main View");
    }
};

} // namespace

TEST_F(WalkthroughTest, AShowComesBackAsItWasSaved)
{
    const int closedFader = get("kInputFader/kFader");
    const int flatGain = get("kInputEQ/kEQ2G");

    launch({});
    ASSERT_TRUE(waitForTitle("Untitled 1 - VX9T Editor"));
    ASSERT_TRUE(waitUntilShown({kFader}));
    // An image read through Qt's plug-ins would have loaded every one of them, each with its libraries.
    const QStringList imagePlugins = mappedFiles().filter("/imageformats/");
    EXPECT_TRUE(imagePlugins.isEmpty()) << qPrintable(imagePlugins.join(", "));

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
    const QStringList touched{kFader, kStripEqCurve, kEqGain, kMuteGroup2, kMuteGroup5};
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
