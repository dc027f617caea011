/*
 * Feeds level readings to bar, pixmap and threshold meters and checks the rows or the image that
 * they show. Readings take two routes: feed hands the bytes straight to a meter's process, while
 * feedMeter goes through the console memory and so also tests addresses and channel bindings.
 * Plain white and black pixmaps from dress make lit rows easy to tell, and litRows turns them into
 * text for comparison. Being at rest is a state of its own, apart from a reading of zero, and
 * meters return to it when the editor goes offline.
 */
#include "tests/support/Meters.h"

#include "tests/curves/GraphTest.h"
#include "widgets/graphs/CMeter.h"
#include "widgets/graphs/CPixmapMeter.h"
#include "widgets/graphs/CThresholdMeter.h"

#include <thread>

using namespace MeterScales;

namespace {

using MetersTest = GraphTest;

void feed(TBoundMeter& meter, int level, int peak = 0)
{
    // Level and peak each travel as 14 bits in two bytes of seven, the high one first: 0x100
    // becomes 2, 0 and 0xFF becomes 1, 127.
    const uint8_t reading[] = {uint8_t(level >> 7), uint8_t(level & 127), uint8_t(peak >> 7), uint8_t(peak & 127)};
    meter.process(reading, kValueChanged, 0);
}

QPixmap plain(QSize size, const QColor& colour)
{
    // A new pixmap has undefined content until it is filled.
    QPixmap image(size);
    image.fill(colour);
    return image;
}

void dress(CMeter& meter, CMeter::EMeterSelector selector, QSize size)
{
    meter.setMeterSelector(selector);
    meter.setMeterImage(plain(size, Qt::white));
    meter.setMeterBgndImage(plain(size, Qt::black));
}

/// The runs of lit rows from the top, such as "10-12 50-120".
QString litRows(CMeter& meter)
{
    const QImage face = meter.grab().toImage();
    // The check for a valid pixel makes the rows above and below the image count as unlit, so runs
    // that touch an edge are opened and closed too. Only column 0 is looked at.
    const auto isLit = [&](int y) { return face.valid(0, y) && face.pixelColor(0, y) == Qt::white; };
    QString runs;
    for (int y = 0; y < face.height(); ++y) {
        if (isLit(y) && !isLit(y - 1))
            runs += QString(" %1-").arg(y);
        if (isLit(y) && !isLit(y + 1))
            runs += QString::number(y);
    }
    return runs.trimmed();
}

} // namespace

TEST_F(MetersTest, ABarLightsTheRowsOfItsScale)
{
    // On the tall bar the top three rows are kept for the over code, and a peak marker takes three
    // rows: at full scale it is 3-5. A peak below the level, such as -40 under -30, does not show.
    // The 60-row bar has a marker of a single row. Sigma is all or nothing from full scale on, and
    // the GR bar grows downwards as the code falls and ignores the peak.
    const struct {
        CMeter::EMeterSelector selector;
        QSize size;
        int level;
        int peak;
        const char* rows;
    } cases[] = {
        {CMeter::eMtr_Normal, {11, 121}, 0, 0, ""},
        {CMeter::eMtr_Normal, {11, 121}, codeOfDb(-30) - 1, 0, "91-120"},
        {CMeter::eMtr_Normal, {11, 121}, codeOfDb(-30), codeOfDb(-40), "90-120"},
        {CMeter::eMtr_Normal, {11, 121}, codeOfDb(-30), kFullScaleCode, "3-5 90-120"},
        {CMeter::eMtr_Normal, {11, 121}, kOverCode - 1, 0, "3-120"},
        {CMeter::eMtr_Normal, {11, 121}, kOverCode, 0, "0-120"},
        {CMeter::eMtr_Normal, {11, 60}, codeOfDb(-50), codeOfDb(-30), "45-45 55-59"},
        {CMeter::eMtr_Sigma, {11, 3}, kFullScaleCode - 1, 0, ""},
        {CMeter::eMtr_Sigma, {11, 3}, kFullScaleCode, 0, "0-2"},
        {CMeter::eMtr_GR, {11, 111}, kFullScaleCode, kOverCode, ""},
        {CMeter::eMtr_GR, {11, 111}, codeOfDb(-2), kOverCode, "0-8"},
        {CMeter::eMtr_GR, {11, 111}, 0, 0, "0-110"},
    };
    for (const auto& [selector, size, level, peak, rows] : cases) {
        CMeter meter;
        dress(meter, selector, size);
        // An eMtr_GR meter fed with 0 is lit from top to bottom, so this also shows that a fresh
        // meter does not take a missing reading for zero.
        EXPECT_EQ(litRows(meter), "") << "at rest";
        feed(meter, level, peak);
        EXPECT_EQ(litRows(meter), rows) << selector << " at " << level;
    }
}

TEST_F(MetersTest, ABarRepaintsOnlyTheRowsThatChangeAndNeverItsParent)
{
    QWidget parent;
    CMeter meter(&parent);
    dress(meter, CMeter::eMtr_Normal, {11, 121});
    feed(meter, codeOfDb(-30), codeOfDb(-1));
    parent.show();
    // The watches drain pending events when they are made, so the first painting after show is not
    // counted.
    RepaintWatch repaints(meter);
    RepaintWatch parentRepaints(parent);

    // One code more still falls on the same row, and the peak stays on rows 3-5, so there is
    // nothing to paint.
    feed(meter, codeOfDb(-30) + 1, kFullScaleCode);
    EXPECT_TRUE(repaints.take().isEmpty());
    feed(meter, codeOfDb(-28), kFullScaleCode);
    // The top of the bar moves from row 90 to row 84, three rows a decibel, and only these six
    // rows are due.
    EXPECT_EQ(repaints.take(), QRect(0, 84, 11, 6));
    meter.setPeakHoldEnabled(false);
    // Without peak hold only the marker's rows 3-5 have to be cleared.
    EXPECT_EQ(repaints.take(), QRect(0, 3, 11, 3));
    EXPECT_TRUE(parentRepaints.take().isEmpty());
}

TEST_F(MetersTest, AReadingFromAnotherThreadIsShownOnTheGuiThread)
{
    CMeter meter;
    dress(meter, CMeter::eMtr_Normal, {11, 121});
    meter.setMemAPI(&memory());
    std::thread([&] { feed(meter, kOverCode); }).join();
    // The thread has ended and process has run, yet the reading waits until this thread settles.
    EXPECT_EQ(meter.value(), 0);
    settle();
    EXPECT_EQ(litRows(meter), "0-120");
}

TEST_F(MetersTest, APixmapMeterPicksItsCellByBoundsAndCategory)
{
    // The red value of each one-pixel cell is its own number, counted row by row, so a grabbed
    // pixel tells which cell is shown.
    QImage cells(3, 2, QImage::Format_RGB32);
    for (int cell = 0; cell < 6; ++cell)
        cells.setPixel(cell % 3, cell / 3, qRgb(cell, 0, 0));
    CPixmapMeter meter;
    meter.setBoundList("100;;200;300;400");
    meter.setSubDirection(CPixmapMeter::RowImages);
    meter.setnSubImages(3);
    meter.setnImageCategories(2);
    meter.setCombinedImage(QPixmap::fromImage(cells));
    meter.show();
    EXPECT_EQ(meter.size(), QSize(1, 1));

    const auto cellFor = [&](int level) {
        feed(meter, level);
        return qRed(meter.grab().toImage().pixel(0, 0));
    };
    // The bounds are hexadecimal, and a bound itself belongs to the upper cell: 0xFF gives 0 and
    // 0x100 gives 1. The over code passes more bounds than there are cells and stays on the last,
    // 2.
    EXPECT_EQ(cellFor(0xFF), 0);
    EXPECT_EQ(cellFor(0x100), 1);
    EXPECT_EQ(cellFor(kOverCode), 2);
    meter.setCurrentImage(1);
    // With two categories 2 is out of range, and category 1 stays in force: its row starts at cell
    // 3, and passing the single bound adds 1.
    meter.setCurrentImage(2);
    meter.setBoundList("100");
    EXPECT_EQ(cellFor(kOverCode), 3 + 1);
}

TEST_F(MetersTest, MetersOpenedOnlineMoveAndRestWhenTheEditorGoesOffline)
{
    QWidget window;
    CMeter level(&window);
    level.setMeterImage(loadPixmap("level.png"));
    level.setMeterBgndImage(loadPixmap("level_unlit.png"));
    level.setNamedAddress("FEkMeterInputRaw");
    CMeter reduction(&window);
    dress(reduction, CMeter::eMtr_GR, {11, 111});
    reduction.setNamedAddress("FEkMeterInputRaw/kMeterInCompGR");
    reduction.move(20, 0);
    CPixmapMeter needle(&window);
    needle.setnSubImages(52);
    needle.setMeterTableId(1101);
    needle.setNamedAddress("FEkMeterInputRaw");
    set("kInputComp/kCompOn", 2, 1);
    set("kInputComp/kCompThreshold", 2, -540);
    memory().MAPI_setOnline(kOnline);
    bind(window, 2);

    // A value of 1 is the floor that a resting reading can give, so only more than 1 proves a
    // signal.
    ASSERT_TRUE(waitUntil([&] { return level.value() > 1 && needle.currentSubImage() > 0; }));
    const int first = level.value();
    ASSERT_TRUE(waitUntil([&] { return level.value() != first && litRows(reduction).startsWith("0-"); }));

    // Before the console has had a chance to send a resting reading.
    memory().MAPI_setOnline(kConsoleReachable);
    // Nothing settles in between: the meters must be at rest as soon as the call returns.
    EXPECT_EQ(level.value(), 0);
    EXPECT_EQ(litRows(reduction), "");
    EXPECT_EQ(needle.currentSubImage(), 0);
}

TEST_F(MetersTest, AMeterHearsOnlyItsPresentAddress)
{
    auto meter = std::make_unique<CMeter>();
    meter->setNamedAddress("FEkMeterInputRaw");
    bind(*meter, 1);
    // Binding again must end the hold on channel 1, whose over reading would otherwise show as 63.
    bind(*meter, 2);
    feedMeter(memory(), "kMeterInputRaw/kMeterInPreAtt", 1, kOverCode);
    EXPECT_LE(meter->value(), 1) << "at rest, or at the floor if the resting reading has come";
    feedMeter(memory(), "kMeterInputRaw/kMeterInPreAtt", 2, kOverCode);
    EXPECT_EQ(meter->value(), 63);

    meter->disconnectMemAPI();
    feedMeter(memory(), "kMeterInputRaw/kMeterInPreAtt", 2, 0);
    EXPECT_EQ(meter->value(), 63);
    bind(*meter, 2);
    meter.reset();
    // There is nothing left to compare: the reading must simply not reach the destroyed meter.
    feedMeter(memory(), "kMeterInputRaw/kMeterInPreAtt", 2, 0);
}

TEST_F(MetersTest, TheGateLampOfAStereoInputFollowsItsOwnChannel)
{
    constexpr int kRightOfFirstStereoInput = 49;
    CThresholdMeter lamp;
    lamp.setCombinedImage(loadPixmap("gate_lamp.png"));
    lamp.setNamedAddress("FBkMeterInputRaw/kMeterInGateGR");
    lamp.setStateNamedAddress("FEkInputGate/kGateOn");
    lamp.setThresholdNamedAddress("FEkInputGate/kGateThreshold");
    lamp.setThresholdLevel(kFullScaleCode);
    memory().MAPI_setOnline(kOnline);
    bind(lamp, 0);
    // Binding twice to the same channel must do no harm to what follows.
    bind(lamp, 0);
    const auto imageFor = [&](int gain) {
        feedMeter(memory(), "kMeterInputRaw/kMeterInGateGR", kRightOfFirstStereoInput, gain);
        return lamp.currentImage();
    };

    set("kInputGate/kGateOn", 0, 1);
    // Bound to 0, the lamp still takes both its reading and its gate switch from channel 49, so
    // switching on gate 0 leaves it at image 0.
    EXPECT_EQ(imageFor(kFullScaleCode), 0);
    set("kInputGate/kGateOn", kRightOfFirstStereoInput, 1);
    // The switch alone changes the lamp, using the reading that came before: image 2 from the
    // threshold up, image 1 one code below it.
    EXPECT_EQ(lamp.currentImage(), 2);
    EXPECT_EQ(imageFor(kFullScaleCode - 1), 1);
    EXPECT_EQ(pixelsOf(lamp.grab()), pixelsOf(loadPixmap("gate_lamp.png").toImage().copy(0, 8, 30, 8)));

    memory().MAPI_setOnline(kConsoleReachable);
    EXPECT_EQ(lamp.currentImage(), 0);
    bind(lamp, 0);
    EXPECT_EQ(imageFor(kFullScaleCode), 0) << "a console that can be reached is not yet online";
}

TEST_F(MetersTest, TheCompressorLampCountsTheStepsOfItsTable)
{
    CThresholdMeter lamp;
    lamp.setnSubImages(7);
    lamp.setNamedAddress("FEkMeterMixRaw/kMeterOutCompGR");
    lamp.setStateNamedAddress("FEkMixComp/kCompOn");
    lamp.setMeterThresholdTableId(6);
    set("kMixComp/kCompOn", 3, 1);
    bind(lamp, 3);
    memory().MAPI_setOnline(kOnline);
    // A reading of 0 would show image 6, so an absent reading is not taken for zero.
    EXPECT_EQ(lamp.currentImage(), 0) << "no reading has come yet";
    const std::pair<int, int> cases[] = {{kFullScaleCode, 0}, {kFullScaleCode - 1, 1}, {codeOfDb(-30), 5}, {0, 6}};
    for (const auto& [gain, image] : cases) {
        feedMeter(memory(), "kMeterMixRaw/kMeterOutCompGR", 3, gain);
        EXPECT_EQ(lamp.currentImage(), image) << gain;
    }
    set("kMixComp/kCompOn", 4, 1);
    // The last reading of channel 3 gave image 6 and must not carry over; the compressor of
    // channel 4 is on, so it is not the switch that keeps the lamp at 0.
    bind(lamp, 4);
    lamp.show();
    EXPECT_EQ(lamp.currentImage(), 0) << "nor has one for the new channel";
}
