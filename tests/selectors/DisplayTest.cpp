/*
 * Checks the controls that mainly show something: strips of pictures, the time display and the
 * movie widget. Pictures are recognised by comparing the painted widget with the rows of its
 * strip, or by the colour of a pixel. Several tests feed a control before it is visible, from
 * another thread or before its files can be found, and expect it to catch up later.
 */
#include "tests/selectors/FormTest.h"
#include "widgets/controls/CMovieWidget.h"
#include "widgets/controls/CPixmapSwitcher.h"
#include "widgets/controls/CTimeDisplay.h"
#include "widgets/controls/StateDisplayWidget.h"

#include <QTemporaryDir>

#include <thread>

namespace {

using DisplayTest = FormTest;

template <typename Display>
void giveStrip(Display& display)
{
    display.setCombinedImage(NS_Utilities::loadPixmap("types.png"));
    display.setnSubImages(4);
}

TEST_F(DisplayTest, AStateDisplayShowsTheRowOfItsValueOrOfAComparison)
{
    auto& plain = add<StateDisplayWidget>("FEkInputPan/kChannelPan");
    auto& lamp = add<StateDisplayWidget>("FEkInputPan/kChannelPan");
    giveStrip(plain);
    giveStrip(lamp);
    lamp.setBooleanLogic(true);
    lamp.setCmpValue(2);
    open();

    // The columns are the value, the row of the plain display and that of the lamp. The plain one
    // limits the value to the rows 0 to 3, so 7 gives 3 and -5 gives 0. The lamp shows row 1 for
    // its comparison value, 2, and row 0 otherwise.
    for (const auto [value, plainRow, lampRow] : {std::array{1, 1, 0}, {2, 2, 1}, {7, 3, 0}, {-5, 0, 0}}) {
        set("kInputPan/kChannelPan", 0, value);
        EXPECT_EQ(rowShown(plain, "types.png", 4), plainRow) << value;
        EXPECT_EQ(rowShown(lamp, "types.png", 4), lampRow) << value;
    }
}

TEST_F(DisplayTest, AStateDisplayWritesOnlyWhenToldAndReportsItsOverallChannel)
{
    auto& display = add<StateDisplayWidget>("FEkInputComp/kCompType;18FEkMixComp/kCompType");
    // Channel 66 is the third MIX bus, 66 - 64 = 2, so the second address applies.
    open(66);
    display.setValue(3);
    // Setting the value changes the picture and leaves the console as it was.
    EXPECT_EQ(get("kMixComp/kCompType", 2), 0);
    display.setValueFromData(1);
    settle();
    EXPECT_EQ(display.value(), 1);

    const QSignalSpy clicks(&display, &StateDisplayWidget::clicked);
    QTest::mouseClick(&display, Qt::RightButton);
    QTest::mouseClick(&display, Qt::LeftButton);
    // The right button does not count, and the left one reports 66, not the element 2.
    EXPECT_EQ(clicks, QList<QVariantList>{{66}});
}

TEST_F(DisplayTest, ASwitcherShowsTheTabThatWasPressed)
{
    for (const bool asPixmap : {false, true}) {
        auto& switcher = add<CPixmapSwitcher>();
        giveStrip(switcher);
        switcher.setUsesPalleteBitmap(asPixmap);
        switcher.setTabbed(true);
        switcher.setTabArea({10, 0, 40, 16});
        EXPECT_EQ(rowShown(switcher, "types.png", 4), 0);

        const QSignalSpy changes(&switcher, &CPixmapSwitcher::indexChanged);
        // Four tabs share 40 pixels from x = 10, so each is 10 wide. Both 34 and 35 lie in tab 2,
        // as (35 - 10) / 10 rounds down, and the second click changes nothing. The edge at 10 and
        // the point at 60 choose no tab.
        for (const int x : {34, 35, 10, 60})
            QTest::mouseClick(&switcher, Qt::LeftButton, {}, {x, 8});
        EXPECT_EQ(rowShown(switcher, "types.png", 4), 2);
        switcher.setCurrentImage(4);
        switcher.toggleImage();
        switcher.toggleImage();
        // Picture 4 does not exist and is ignored, after which toggling goes from 2 to 3 and round
        // to 0.
        EXPECT_EQ(changes, (QList<QVariantList>{{2}, {3}, {0}}));
    }
}

TEST_F(DisplayTest, TheTimeDisplayPaintsTheLatestCounterOnceVisible)
{
    CTimeDisplay display;
    display.setUpdateFrequency(0);
    const uint8_t counter[] = {1, 2, 3, 4};
    // The counter arrives on another thread, which is joined before the display is asked to
    // update.
    std::thread([&] { display.process(counter, kValueChanged, 0); }).join();
    display.updateIfNeeded();
    // While hidden, the display keeps its old text.
    EXPECT_EQ(display.text(), "00:00:00.00");

    display.show();
    EXPECT_TRUE(waitUntil([&] { return display.text() == "01:02:03.04"; }));
}

TEST_F(DisplayTest, TheTimeDisplayRunsWithTheConsoleAndMarksDroppedFrames)
{
    auto& display = add<CTimeDisplay>("00kSetupTCEventSetting/kTCEventNow");
    open();
    // Binds a second time after open(), and the display has to go on running.
    bind(form);
    const QString first = display.text();
    EXPECT_TRUE(waitUntil([&] { return display.text() != first; }));
    EXPECT_FALSE(display.text().endsWith('.'));

    set("kSetupTCEventParams/kTCEventFrameRate", 0, 3);
    EXPECT_TRUE(waitUntil([&] { return display.text().endsWith('.'); }));
}

/// A GIF of one pixel.
void writeAnimation(const QString& path, const QColor& colour)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    // The colour's name without its # is six hexadecimal digits, which become three bytes of the
    // file. The file is closed on return, before a widget reads it.
    file.write("GIF89a" + QByteArray::fromHex("01000100800000" + colour.name().mid(1).toLatin1() +
                                              "0000002c00000000010001000002024401003b"));
}

TEST_F(DisplayTest, TheMovieWidgetLoadsOnceItHasAFolder)
{
    const QTemporaryDir folder;
    writeAnimation(folder.filePath("a.gif"), Qt::red);
    writeAnimation(folder.filePath("b.gif"), Qt::blue);
    auto& widget = add<CMovieWidget>();
    const auto colourShown = [&] { return widget.movie()->currentImage().pixelColor(0, 0); };
    widget.setImageFileNameList("a.gif;b.gif");
    widget.toggleMovie(true);
    // The second file is already chosen, but without a folder there is nothing to load.
    EXPECT_FALSE(widget.movie());

    widget.setPathPrefix(folder.path());
    ASSERT_TRUE(widget.movie());
    EXPECT_EQ(colourShown(), Qt::blue);
    widget.playBackSpeed(false);
    widget.toggleMovie(false);
    // There are two movies, 0 and 1, so this is ignored and the red one stays.
    widget.setCurrentMovie(2);
    EXPECT_EQ(colourShown(), Qt::red);
    // Half speed, in per cent, outlasts the change of movie.
    EXPECT_EQ(widget.movie()->speed(), 50);
}

} // namespace
