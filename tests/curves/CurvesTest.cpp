/*
 * Sets dynamics and graphic EQ parameters in the console's memory and reads the result off the
 * rendered curves, pixel by pixel. The fixture places a graph over its background and binds it to
 * a channel, whose parameters the drawing must then follow. Dynamics curves are read back in
 * decibels through outputAt, GEQ bars as row ranges through barOf, which expectBars compares with
 * a separately calculated response. Settings pile up within a test, so the order of the set calls
 * decides the later numbers.
 */
#include "tests/curves/GraphTest.h"
#include "widgets/graphs/CCompCurve.h"
#include "widgets/graphs/CGEQCurve.h"
#include "widgets/graphs/CGateCurve.h"
#include "widgets/models/GeqResponse.h"

namespace {

using CurvesTest = GraphTest;

/// Of a dynamics curve of one pixel a decibel.
int outputAt(TCurveGraph& graph, int inputDb)
{
    // Column 0 stands for -72 dB and row 0 for +18 dB: input 10 is column 82, and a curve at row
    // 28 there means -10. Where there is no curve, curveRow gives -1 and this gives 19.
    return 18 - curveRow(graph, inputDb + 72);
}

} // namespace

TEST_F(CurvesTest, EachParameterReshapesTheCompressor)
{
    CCompCurve curve;
    place(curve, "dynamics.png", "FEkInputComp/kCompThreshold;18FEkMixComp/kCompThreshold", 64);
    savePicture(curve, "compressor");
    set("kMixComp/kCompKnee", 0, 0);
    set("kMixComp/kCompRatio", 0, 5);
    EXPECT_NEAR(outputAt(curve, 10), -5, 1);
    set("kMixComp/kCompThreshold", 0, -300);
    // The threshold is in tenths, so -300 is -30 dB. The input lies 40 dB above it and ratio step
    // 5 halves that: -30 + 20 = -10.
    EXPECT_NEAR(outputAt(curve, 10), -10, 1);
    set("kMixComp/kCompRatio", 0, 15);
    EXPECT_NEAR(outputAt(curve, 10), -30, 1);
    savePicture(curve, "limiter");
    set("kMixComp/kCompKnee", 0, 5);
    // A hard knee would give -30 here; the soft one bends the curve about 4 dB lower around the
    // threshold.
    EXPECT_NEAR(outputAt(curve, -28), -34, 1);
    savePicture(curve, "soft_limiter");
    set("kMixComp/kCompGain", 0, 120);
    // The limiter holds -30, and 120 tenths of gain lift it to -18.
    EXPECT_NEAR(outputAt(curve, 10), -18, 1);
    set("kMixComp/kCompRatio", 0, 5);
    set("kMixComp/kCompType", 0, 1);
    // The input is 20 dB below the threshold, which the expander doubles: -30 - 40 + 12 of gain =
    // -58.
    EXPECT_NEAR(outputAt(curve, -50), -58, 1);
    savePicture(curve, "expander");
    set("kMixComp/kCompType", 0, 2);
    EXPECT_EQ(outputAt(curve, -68), 19) << "below the window there is no curve";
    savePicture(curve, "compander");

    // Channel 0 falls to the first address, the input compressor, which no set call has touched;
    // channel 64 was channel 0 of kMixComp.
    bind(curve, 0);
    EXPECT_NEAR(outputAt(curve, 10), -10, 1) << "another channel";
}

TEST_F(CurvesTest, TheGateDropsBelowItsThresholdAndTheDuckerAboveIt)
{
    CGateCurve curve;
    place(curve, "dynamics.png", "FEkInputGate/kGateThreshold", 3);
    set("kInputGate/kGateRange", 3, -20);
    // Unlike the threshold, the range is in whole decibels: -45 - 20 = -65.
    EXPECT_EQ(outputAt(curve, -45), -65);
    EXPECT_EQ(outputAt(curve, -10), -10);
    savePicture(curve, "gate");
    set("kInputGate/kGateType", 3, 1);
    EXPECT_EQ(outputAt(curve, -45), -45);
    EXPECT_EQ(outputAt(curve, -10), -30);
    set("kInputGate/kGateThreshold", 3, -50);
    // -50 is -5 dB, so an input of -10 is now below the threshold and the ducker leaves it alone.
    EXPECT_EQ(outputAt(curve, -10), -10);
}

TEST_F(CurvesTest, ACurveIsRedrawnOnlyForAChange)
{
    CGateCurve curve;
    place(curve, "dynamics.png", "FEkInputGate/kGateThreshold");
    RepaintWatch repaints(curve);
    curve.process(nullptr, kValueChanged, 0);
    EXPECT_TRUE(repaints.take().isEmpty());
    set("kInputGate/kGateRange", 0, -20);
    EXPECT_EQ(repaints.take(), curve.rect());
}

/// The first and the last row of a column that the curve draws on, or (-1, -1).
std::pair<int, int> barOf(TCurveGraph& graph, int x)
{
    const QImage face = graph.grab().toImage();
    const QImage background = graph.pixmap().toImage();
    // Only the outermost rows are kept, so a gap inside a bar goes unnoticed.
    std::pair<int, int> rows{-1, -1};
    for (int y = 0; y < face.height(); ++y) {
        if (face.pixel(x, y) != background.pixel(x, y))
            rows = {rows.first < 0 ? y : rows.first, y};
    }
    return rows;
}

/// Each column's bar from the response at its point: rows from the centre up for a boost, down for a cut, and from the
/// top down for a cut where the unit only cuts.
void expectBars(TCurveGraph& graph, const TGeqResponse& settings)
{
    const auto response = settings.lcd_GEQGrfGainDataAdd();
    const int w = graph.width();
    const int h = graph.height();
    for (int x = 1; x <= w - 2; ++x) {
        const int value = response[(x - 1) * GeqAxes::kPointCount / w];
        // A value of 5120 gives a quarter of the height either way: half of h / 2 normally, and
        // 5120 of 20480 when only cutting. Values too small for one row come to length 0, for
        // which no bar is expected.
        const int length = settings.cutOnly ? std::abs(value) * h / 20480 : std::abs(value) * (h / 2) / 10240;
        // A boost ends at row h / 2 - 1 and a cut starts at h / 2 + 1, so the centre row stays
        // uncovered.
        const int top = value > 0 ? h / 2 - length : settings.cutOnly ? 0 : h / 2 + 1;
        const auto expected = length > 0 ? std::pair(top, top + length - 1) : std::pair(-1, -1);
        // The assertion leaves only this helper, at the first wrong column; the calling test goes
        // on.
        ASSERT_EQ(barOf(graph, x), expected) << "column " << x;
    }
    EXPECT_EQ(barOf(graph, 0).first, -1);
    EXPECT_EQ(barOf(graph, w - 1).first, -1);
}

TEST_F(CurvesTest, GeqBandsAreBarsFromTheCentreOrFromTheTopWhenItOnlyCuts)
{
    CGEQCurve curve;
    place(curve, "geq.png", "FEkGEQ/kGEQGain1", 2);
    TGeqResponse settings;
    expectBars(curve, settings);

    set("kGEQ/kGEQGain18", 2, 100);
    set("kGEQ/kGEQGain5", 2, -150);
    settings.gains[17] = 100;
    settings.gains[4] = -150;
    expectBars(curve, settings);
    // Turns round the mapping from column to point in expectBars.
    const int bandColumn = 1 + (GeqAxes::pointOfBand(17) * curve.width() + 270) / GeqAxes::kPointCount;
    EXPECT_NEAR(barOf(curve, bandColumn).first, curve.height() / 4, 1);
    savePicture(curve, "geq");

    set("kGEQ/kGEQLimitType", 2, 3);
    set("kGEQ/kGEQGain5", 2, -240);
    // The console holds every gain within the new range.
    settings = {.cutOnly = true};
    // The assignment above dropped the earlier gains, so they are all read back; index 0 is
    // kGEQGain1.
    for (int band = 0; band < GeqAxes::kBandCount; ++band)
        settings.gains[band] = get(QString("kGEQ/kGEQGain%1").arg(band + 1).toLatin1(), 2);
    EXPECT_EQ(settings.gains[4], -240);
    expectBars(curve, settings);
    savePicture(curve, "geq_cut_only");
}

TEST_F(CurvesTest, GeqGainsAreCopiedPastedAndReset)
{
    CGEQCurve curve;
    place(curve, "geq.png", "FEkGEQ/kGEQGain1");
    set("kGEQ/kGEQGain1", 0, 30);
    set("kGEQ/kGEQGain31", 0, -60);
    const QByteArray records = copyOf(curve);
    EXPECT_EQ(records.size(), 32 * 10);

    bind(curve, 4);
    set("kGEQ/kGEQGain31", 4, 10);
    // Fifteen bytes are one whole record of ten and half of the next, so gain 1 arrives while gain
    // 31 keeps its value.
    paste(curve, records.first(15));
    EXPECT_EQ(get("kGEQ/kGEQGain1", 4), 30);
    EXPECT_EQ(get("kGEQ/kGEQGain31", 4), 10);
    paste(curve, records);
    EXPECT_EQ(get("kGEQ/kGEQGain31", 4), -60);

    // A paste notice without data leaves the gains as they are.
    curve.process(nullptr, kPaste, 0);
    EXPECT_EQ(get("kGEQ/kGEQGain1", 4), 30);
    curve.reset2defaults(0);
    EXPECT_EQ(get("kGEQ/kGEQGain31", 4), 0);
}
