/*
 * Exercises the controls of one GEQ window against the parameters behind them, in both directions:
 * input must change the stored value, and a value set from outside must reach the controls.
 * GEQWindowTest opens the Active Unit window on channel 2, which is unit 3, switched on. Stored
 * values are compared right after the input has settled, while displays that follow a parameter
 * are polled with waitUntil. Gains are whole tenths, so 30 is shown as +3.0.
 */
#include "tests/geq/GEQTest.h"
#include "tests/support/Input.h"
#include "utilities/Images.h"
#include "widgets/controls/StateDisplayWidget.h"
#include "widgets/graphs/CGEQCurve.h"

#include <QPointer>

namespace {

/// Whether the curve draws anything over the grid of the background.
bool drawsBars(QWidget& curve)
{
    const QImage face = curve.grab().toImage();
    // Cuts out the part of the background that lies under the curve, so that both images share
    // pixel coordinates.
    const QImage grid = NS_Utilities::loadPixmap("vx9t_geq_greq_bak.png").copy(curve.geometry()).toImage();
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            // Blue must exceed the grid's by more than 60, so small differences in rendering do
            // not count as a bar: over a grid value of 40, a pixel counts from 101.
            if (qBlue(face.pixel(x, y)) > qBlue(grid.pixel(x, y)) + 60)
                return true;
        }
    }
    return false;
}

class GEQWindowTest : public GEQTest {
protected:
    void SetUp() override
    {
        // The base starts the program and closes its windows, so it must run before any parameter
        // is set. The selection and the switch come before the window, which then opens on unit 3.
        GEQTest::SetUp();
        set(kSelection, 0, 2);
        set("kGEQ/kGEQOn", 2, 1);
        openActiveUnit();
    }
};

TEST_F(GEQWindowTest, FadersBendTheCurveAndTypedGainsSetTheirBand)
{
    // Later steps index these lists directly, so a wrong count has to end the test here.
    ASSERT_EQ(faders().size(), kBands);
    ASSERT_EQ(gainLabels().size(), kBands);
    auto& curve = find<CGEQCurve>("the_curve");
    EXPECT_FALSE(drawsBars(curve));

    CFader& fader = *faders()[9];
    const QPoint thumb = fader.sliderRect().center();
    // Moves up in two steps to the top edge of the fader, and up means a positive gain.
    // faders()[9] is band 10.
    drag(fader, {thumb, thumb - QPoint(0, 10), {thumb.x(), 0}});
    settle();
    EXPECT_GT(gain(10, 2), 0);
    EXPECT_TRUE(drawsBars(curve));

    type(*gainLabels()[20], "+3.0");
    EXPECT_EQ(gain(21, 2), 30);
    EXPECT_EQ(gainLabels()[20]->text(), "+3.0");
    // Both bands raised above must return to 0 before the curve is bare again.
    setGain(10, 2, 0);
    setGain(21, 2, 0);
    EXPECT_TRUE(waitUntil([&] { return !drawsBars(curve); }));
}

TEST_F(GEQWindowTest, AClickOnAFaderKeepsItsGainAndTheWheelAndKeysStepIt)
{
    // Gains that share a pixel of the thumb's travel with their neighbours.
    constexpr int kBand = 5;
    CFader& fader = *faders()[kBand - 1];
    for (const int tenths : {-143, -10, 11, 32, 144}) {
        SCOPED_TRACE(tenths);
        setGain(kBand, 2, tenths);
        // The thumb's position is read next, so the fader must already show the new gain.
        ASSERT_TRUE(waitUntil([&] { return fader.value() == tenths; }));
        const QPoint thumb = fader.sliderRect().center();
        QTest::mousePress(&fader, Qt::LeftButton, {}, thumb);
        // A move to the same point makes this a drag without travel. Taking the gain from the
        // pixel would round it to a neighbour's; it has to stay exact.
        moveMouse(fader, thumb);
        QTest::mouseRelease(&fader, Qt::LeftButton, {}, thumb);
        settle();
        EXPECT_EQ(gain(kBand, 2), tenths);
    }

    constexpr int kPage = 10;
    setGain(kBand, 2, 0);
    ASSERT_TRUE(waitUntil([&] { return fader.value() == 0; }));
    // One notch is one page of 10 tenths: from 0 up to 10, then two notches down to -10.
    turnWheel(fader, 1);
    EXPECT_EQ(gain(kBand, 2), kPage);
    turnWheel(fader, -2);
    EXPECT_EQ(gain(kBand, 2), -kPage);
    fader.setFocus();
    // The steps build on one another from -10: Up gives -9, PageUp 1, Down 0, and End and Home go
    // to the limits of -150 and 150.
    const std::pair<Qt::Key, int> kKeys[] = {
        {Qt::Key_Up, 1 - kPage}, {Qt::Key_PageUp, 1}, {Qt::Key_Down, 0}, {Qt::Key_End, -150}, {Qt::Key_Home, 150}};
    for (const auto& [key, tenths] : kKeys) {
        QTest::keyClick(&fader, key);
        EXPECT_EQ(gain(kBand, 2), tenths) << key;
    }
    EXPECT_TRUE(waitUntil([&] { return gainLabels()[kBand - 1]->text() == "+15.0"; }));
}

TEST_F(GEQWindowTest, OneRangeIsLitAndTheScalesFollowIt)
{
    // The position in this list is the value of kGEQLimitType, so b_15 is 0 and b_24 is 3.
    const char* kRanges[] = {"b_15", "b_12", "b_6", "b_24"};
    const QImage boostScale = NS_Utilities::loadPixmap("vx9t_geq_greq_bak_top_left_+20_-20.png").toImage();
    const QImage cutScale = NS_Utilities::loadPixmap("vx9t_geq_greq_bak_top_left_0_-40.png").toImage();
    for (const int limit : {3, 1, 0, 2}) {
        SCOPED_TRACE(limit);
        click(kRanges[limit]);
        EXPECT_EQ(get("kGEQ/kGEQLimitType", 2), limit);
        // The count proves that one button is lit, and the check after it that it is the one
        // clicked.
        int litCount = 0;
        for (const char* range : kRanges)
            litCount += lit(range);
        EXPECT_EQ(litCount, 1);
        EXPECT_TRUE(lit(kRanges[limit]));
        auto& faderScale = find<StateDisplayWidget>("fader_scale_bgnd");
        EXPECT_TRUE(waitUntil([&] { return faderScale.value() == limit; }));
        const QImage shown = find<StateDisplayWidget>("top_left_scale").combinedImage().toImage();
        // Range 3 alone has the scale from 0 to -40; the other three share the one from +20 to
        // -20.
        EXPECT_EQ(shown, limit == 3 ? cutScale : boostScale);
    }
}

TEST_F(GEQWindowTest, AUnitThatIsOffGreysEveryFader)
{
    // Asks for the faders afresh at each call, so it can be polled.
    const auto greyed = [this] {
        return std::ranges::count_if(faders(), [](const CFader* fader) { return fader->usesDisabledImage(); });
    };
    EXPECT_EQ(greyed(), 0);
    click("geq_on_off_switch");
    EXPECT_EQ(get("kGEQ/kGEQOn", 2), 0);
    EXPECT_TRUE(waitUntil([&] { return greyed() == kBands; }));
    set("kGEQ/kGEQOn", 2, 1);
    EXPECT_TRUE(waitUntil([&] { return greyed() == 0; }));
}

TEST_F(GEQWindowTest, AnotherUnitShowsItsOwnSwitchRangeAndInsert)
{
    const auto greyed = [this] {
        return std::ranges::count_if(faders(), [](const CFader* fader) { return fader->usesDisabledImage(); });
    };
    const QImage cutScale = NS_Utilities::loadPixmap("vx9t_geq_greq_bak_top_left_0_-40.png").toImage();
    constexpr int kCutOnly = 3;
    constexpr int kMixPoint = 60;
    constexpr int kInputPoint = 30;
    set("kGEQ/kGEQLimitType", 3, kCutOnly);
    set("kPatchOutGEQSrc/kGEQIn", 3, kMixPoint);
    set("kPatchInGEQSrc/kGEQIn", 2, kInputPoint);
    // Both references stay in use across the clicks below, since changing the unit keeps the same
    // window and controls.
    auto& insert = find<CPopup>("insert");
    auto& faderScale = find<StateDisplayWidget>("fader_scale_bgnd");
    EXPECT_TRUE(waitUntil([&] { return insert.currentSelection() == kInputPoint; }));

    // Unit 4 is channel 3, which was never switched on here, so its faders are expected grey.
    click("module_4");
    EXPECT_TRUE(waitUntil([&] { return greyed() == kBands; }));
    EXPECT_TRUE(waitUntil([&] { return faderScale.value() == kCutOnly; }));
    EXPECT_EQ(find<StateDisplayWidget>("top_left_scale").combinedImage().toImage(), cutScale);
    EXPECT_TRUE(waitUntil([&] { return insert.currentSelection() == kMixPoint; }));

    click("module_3");
    EXPECT_TRUE(waitUntil([&] { return greyed() == 0; }));
    EXPECT_TRUE(waitUntil([&] { return faderScale.value() == 0; }));
    EXPECT_TRUE(waitUntil([&] { return insert.currentSelection() == kInputPoint; }));
}

TEST_F(GEQWindowTest, FlatAsksAndThenZeroesTheGains)
{
    DialogAnswers user;
    user.click(QMessageBox::No);
    setGain(4, 2, 50);
    click("eqflat");
    EXPECT_EQ(user.texts, QStringList{"Reset GEQ Gains?"});
    EXPECT_EQ(gain(4, 2), 50);
    EXPECT_FALSE(lit("eqflat"));

    // The first round must also clear band 4, still at 50 from the refused question. The second
    // covers the last band, 31.
    for (const int band : {7, 31}) {
        user.click(QMessageBox::Yes);
        setGain(band, 2, -40);
        click("eqflat");
        EXPECT_EQ(gain(band, 2), 0);
        EXPECT_EQ(gain(4, 2), 0);
        EXPECT_FALSE(lit("eqflat"));
    }

    // A window that goes while the question is open takes the answer with it.
    setGain(4, 2, 50);
    user.then([this](QDialog&) { services().CloseEditorWindow(m_window); });
    // A QPointer becomes null when the window is deleted, which the plain pointer m_window cannot
    // show.
    const QPointer<QWidget> window = m_window;
    click("eqflat");
    EXPECT_FALSE(window);
    EXPECT_EQ(gain(4, 2), 50);
    EXPECT_EQ(get("kGEQ/kGEQFlat", 2), 0);
}

class GEQLibraryTest : public GEQTest {
protected:
    // The set of installed libraries is chosen in the constructor because SetUp, which runs after
    // it, starts the program.
    GEQLibraryTest() { installOnly({{"vx9t_host_addon.dll"}, {"vx9t_geq_addon.dll"}, {"vx9t_library_recorder.dll"}}); }
};

TEST_F(GEQLibraryTest, TheLibraryButtonOpensTheGEQLibrary)
{
    openActiveUnit();
    // Overwrites any earlier record, so that the value checked below can only come from this
    // click.
    qApp->setProperty("lastCall", "");
    click("library");
    EXPECT_EQ(qApp->property("lastCall").toString(), "editor 10");
    EXPECT_FALSE(lit("library"));
}

} // namespace
