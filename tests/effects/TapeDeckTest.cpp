/*
 * Checks the tape deck's window against memory and against the picture files it should be showing.
 * Tape types are written as parameters and must recolour the labels of their own side; the record
 * switch must change the meters' addresses and the panel pictures. Further tests cover the record
 * state of a second unit, the swap between the adjust dial and the right meters, and the transport
 * animation. Each test opens its own window, because some have to set the record state first.
 */
#include "tests/effects/EffectTest.h"
#include "tests/support/Pictures.h"
#include "utilities/Images.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/CMovieWidget.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CPixmapSwitcher.h"
#include "widgets/graphs/CPixmapMeter.h"

#include <QDir>
#include <QMovie>

namespace {

constexpr const char* kLeftLabels[] = {"lHighDisplay", "lHighDisplay_2", "lHighDisplay_2_2"};

struct TapeDeck : EffectTest {
    QString levelMeters(QWidget* window)
    {
        QStringList addresses;
        for (const char* name : {"LevelMeter1", "LevelMeter2"}) {
            // Describes a meter by the address part after the first slash and its channel, as in
            // "kMeterVU3 on 1". Channels count from 0, so that is unit 2.
            const auto* meter = child<CPixmapMeter>(window, name);
            addresses << QString("%1 on %2").arg(meter->namedAddress().section('/', 1)).arg(meter->channel);
        }
        return addresses.join(", ");
    }

    static bool shows(const QPixmap& shown, const char* image)
    {
        // Compares pixels, because two pixmaps loaded separately are different objects even when
        // they show the same picture.
        return pixelsOf(shown) == pixelsOf(NS_Utilities::loadPixmap(QString("vx9t_tvrl_%1.png").arg(image)));
    }

    static QColor colourOf(const QWidget* label) { return label->palette().color(QPalette::WindowText); }
};

TEST_F(TapeDeck, TheLeftTapeTypeColoursTheLeftLabels)
{
    QWidget* window = openEffect(kTapeDeck, 2);
    ASSERT_TRUE(window);
    // White and red alternate, so each step after the first has to change the colour. A label that
    // ignored the type could not pass.
    const struct {
        int type;
        QColor colour;
    } kCases[] = {{2, Qt::white}, {1, Qt::red}, {3, Qt::white}, {0, Qt::red}};
    for (const auto& [type, colour] : kCases) {
        setParameter(1, 2, type);
        for (const char* label : kLeftLabels)
            EXPECT_EQ(colourOf(child<QWidget>(window, label)), colour) << label << " for type " << type;
    }
    // Parameter 5 is the right side's type. The left side was last set to 0 and must stay red
    // while the right label turns white.
    setParameter(5, 2, 2);
    EXPECT_EQ(colourOf(child<QWidget>(window, "lHighDisplay_2_2_2_2")), QColor(Qt::white));
    EXPECT_EQ(colourOf(child<QWidget>(window, "lHighDisplay")), QColor(Qt::red)) << "The other side's";
}

TEST_F(TapeDeck, RecordingMovesTheLevelMetersAndFollowsTheRightTape)
{
    // Loading and opening are kept apart so that the record state can be cleared before the window
    // reads it.
    load(kTapeDeck, 2);
    set("kBackupEffect/kEffectVUType", 1, 0);
    QWidget* window = openEntry(kTapeDeck, 2);
    ASSERT_TRUE(window);
    // The two sides get different types, so the meter's picture tells which tape it follows:
    // TVVuMeter1_1 while not recording, TVVuMeter1_4 while recording.
    setParameter(1, 2, 0);
    setParameter(5, 2, 3);
    EXPECT_EQ(levelMeters(window), "kMeterVU3 on 1, kMeterVU4 on 1");
    EXPECT_TRUE(shows(child<CPixmapMeter>(window, "VuMeter1")->combinedImage(), "TVVuMeter1_1"));

    click(child<COnOffButton>(window, "recordToggleControl"));
    // The switch must reach memory at index 1, which is unit 2, and not just change its own
    // picture.
    EXPECT_EQ(get("kBackupEffect/kEffectVUType", 1), 1);
    EXPECT_EQ(levelMeters(window), "kMeterVU5 on 1, kMeterVU6 on 1");
    EXPECT_TRUE(shows(child<CPixmapMeter>(window, "VuMeter1")->combinedImage(), "TVVuMeter1_4"));
    EXPECT_TRUE(shows(child<CPixmapSwitcher>(window, "leftPixmapSwitcher")->combinedImage(), "TVcomb_r_left"));
    EXPECT_TRUE(shows(child<CPixmapSwitcher>(window, "rightPixmapSwitcher")->combinedImage(), "TVcomb_r_right"));

    // A second click must undo the first completely, addresses and picture alike.
    click(child<COnOffButton>(window, "recordToggleControl"));
    EXPECT_EQ(levelMeters(window), "kMeterVU3 on 1, kMeterVU4 on 1");
    EXPECT_TRUE(shows(child<CPixmapMeter>(window, "VuMeter1")->combinedImage(), "TVVuMeter1_1"));
}

TEST_F(TapeDeck, AWindowShowsTheRecordStateOfItsOwnUnit)
{
    // Unit 1 is set recording while the window opens on unit 3. A window reading the wrong index
    // would show the switch on.
    load(kTapeDeck, 1);
    set("kBackupEffect/kEffectVUType", 0, 1);
    QWidget* window = openEffect(kTapeDeck, 3);
    ASSERT_TRUE(window);
    EXPECT_FALSE(child<COnOffButton>(window, "recordToggleControl")->isOn());
    EXPECT_EQ(levelMeters(window), "kMeterVU3 on 2, kMeterVU4 on 2");
    EXPECT_TRUE(shows(child<CPixmapSwitcher>(window, "leftPixmapSwitcher")->combinedImage(), "TVswiss70_nr_left"));
}

TEST_F(TapeDeck, EachVuAdjustClickSwapsTheDialWithTheRightMeters)
{
    QWidget* window = openEffect(kTapeDeck, 5);
    ASSERT_TRUE(window);
    // The third click shows that the swap still works after it has been taken back once.
    for (bool adjusting : {true, false, true}) {
        click(child<COnOffButton>(window, "vuAdjustToggle"));
        EXPECT_EQ(child<CDial>(window, "vuAdjustDial")->isVisible(), adjusting);
        EXPECT_EQ(child<QWidget>(window, "lHighDisplay_2_2_2")->isVisible(), adjusting);
        EXPECT_EQ(child<QWidget>(window, "VuMeter2")->isVisible(), !adjusting);
        EXPECT_EQ(child<QWidget>(window, "LevelMeter2")->isVisible(), !adjusting);
    }
}

TEST_F(TapeDeck, TheTransportPlaysTheChosenAnimationAtTheChosenSpeed)
{
    QWidget* window = openEffect(kTapeDeck, 1);
    ASSERT_TRUE(window);
    auto* transport = child<CMovieWidget>(window, "tapeMovie");
    ASSERT_TRUE(transport->movie());
    EXPECT_TRUE(transport->movie()->fileName().endsWith("/tapeAnimOld.mng"));
    // QMovie gives its speed in per cent, so 50 is half speed and 100 is normal.
    EXPECT_EQ(transport->movie()->speed(), 50);
    click(child<COnOffButton>(window, "oldNewToggleControl"));
    click(child<COnOffButton>(window, "speedToggleControl"));
    // The movie is asked for again on every check, so the test does not depend on the widget
    // keeping one movie object.
    EXPECT_TRUE(transport->movie()->fileName().endsWith("/tapeAnimNew.mng"));
    EXPECT_EQ(transport->movie()->speed(), 100);
    EXPECT_EQ(transport->movie()->state(), QMovie::Running);

    for (const char* file : {"tapeAnimOld.mng", "tapeAnimNew.mng"}) {
        // Opened apart from the widget, so the frames can be stepped by hand without its timing.
        QMovie animation(QDir(transport->pathPrefix()).filePath(file));
        // It plays round for ever, so a turn ends where the first frame comes again.
        ASSERT_TRUE(animation.jumpToNextFrame()) << file;
        // The jump above has already reached the first frame, so counting starts at 1. Frames 1 to
        // 11 bring it to 12, and the return to frame 0 ends the loop; the limit of 100 stops a
        // file that never comes round.
        int frames = 1;
        while (animation.jumpToNextFrame() && animation.currentFrameNumber() != 0 && frames < 100)
            ++frames;
        EXPECT_EQ(frames, 12) << file;
    }
}

} // namespace
