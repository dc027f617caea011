#include "tests/curves/GraphTest.h"
#include "widgets/graphs/CCompCurve.h"
#include "widgets/graphs/CGEQCurve.h"
#include "widgets/graphs/CGateCurve.h"

namespace {

using CurvesTest = GraphTest;

/// Of a dynamics curve of one pixel a decibel.
int outputAt(TCurveGraph& graph, int inputDb)
{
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
    EXPECT_NEAR(outputAt(curve, 10), -10, 1);
    set("kMixComp/kCompRatio", 0, 15);
    EXPECT_NEAR(outputAt(curve, 10), -30, 1);
    savePicture(curve, "limiter");
    set("kMixComp/kCompKnee", 0, 5);
    EXPECT_NEAR(outputAt(curve, -28), -34, 1);
    savePicture(curve, "soft_limiter");
    set("kMixComp/kCompGain", 0, 120);
    EXPECT_NEAR(outputAt(curve, 10), -18, 1);
    set("kMixComp/kCompRatio", 0, 5);
    set("kMixComp/kCompType", 0, 1);
    EXPECT_NEAR(outputAt(curve, -50), -58, 1);
    savePicture(curve, "expander");
    set("kMixComp/kCompType", 0, 2);
    EXPECT_EQ(outputAt(curve, -68), 19) << "below the window there is no curve";
    savePicture(curve, "compander");

    bind(curve, 0);
    EXPECT_NEAR(outputAt(curve, 10), -10, 1) << "another channel";
}

TEST_F(CurvesTest, TheGateDropsBelowItsThresholdAndTheDuckerAboveIt)
{
    CGateCurve curve;
    place(curve, "dynamics.png", "FEkInputGate/kGateThreshold", 3);
    set("kInputGate/kGateRange", 3, -20);
    EXPECT_EQ(outputAt(curve, -45), -65);
    EXPECT_EQ(outputAt(curve, -10), -10);
    savePicture(curve, "gate");
    set("kInputGate/kGateType", 3, 1);
    EXPECT_EQ(outputAt(curve, -45), -45);
    EXPECT_EQ(outputAt(curve, -10), -30);
    set("kInputGate/kGateThreshold", 3, -50);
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

TEST_F(CurvesTest, GeqBellsStandOverTheirBandsAndHangFromTheTopWhenItOnlyCuts)
{
    CGEQCurve curve;
    place(curve, "geq.png", "FEkGEQ/kGEQGain1", 2);
    const auto columnOf = [&](int band) { return qRound(GeqAxes::x(GeqAxes::pointOfBand(band - 1), curve.width())); };
    EXPECT_EQ(curveRow(curve, columnOf(18)), -1);

    set("kGEQ/kGEQGain18", 2, 100);
    set("kGEQ/kGEQGain5", 2, -150);
    set("kGEQ/kGEQGain26", 2, 40);
    EXPECT_NEAR(curveRow(curve, columnOf(18)), 30, 2);
    EXPECT_NEAR(curveRow(curve, columnOf(5)), 105, 2);
    savePicture(curve, "geq");

    set("kGEQ/kGEQLimitType", 2, 3);
    set("kGEQ/kGEQGain5", 2, -240);
    EXPECT_NEAR(curveRow(curve, columnOf(5)), 72, 2);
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
    paste(curve, records.first(15));
    EXPECT_EQ(get("kGEQ/kGEQGain1", 4), 30);
    EXPECT_EQ(get("kGEQ/kGEQGain31", 4), 10);
    paste(curve, records);
    EXPECT_EQ(get("kGEQ/kGEQGain31", 4), -60);

    curve.process(nullptr, kPaste, 0);
    EXPECT_EQ(get("kGEQ/kGEQGain1", 4), 30);
    curve.reset2defaults(0);
    EXPECT_EQ(get("kGEQ/kGEQGain31", 4), 0);
}
