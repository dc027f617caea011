/*
 * Drives the parametric EQ curve with simulated mouse drags and checks both the parameters that
 * they write and the row at which the curve is then drawn. The fixture holds one curve, bound at
 * first to input channel 0; binding it to a higher channel turns it to a mix or a matrix. Tests
 * name points by stored frequency and gain, which pointOf converts to pixels, and dragHandle
 * settles after the drag so that the values can be read at once. Comparing copyOf before and after
 * a gesture shows that it wrote nothing.
 */
#include "tests/curves/GraphTest.h"
#include "tests/support/Input.h"
#include "widgets/graphs/CEqCurve.h"
#include "widgets/graphs/EqParameters.h"

#include <QTest>

#include <gmock/gmock.h>

namespace {

constexpr int kFirstMix = 64;
constexpr int kFirstMatrix = 88;
// The bound channel picks the entry: 5 reaches kInputEQ, 66 channel 2 of kMixEQ and 88 channel 0
// of kMatrixEQ.
constexpr char kAnyEq[] = "FEkInputEQ;18FEkMixEQ;08FEkMatrixEQ;04FEkStereoEQ";

class EqCurveTest : public GraphTest {
protected:
    EqCurveTest()
    {
        curve.setHandleImage(loadPixmap("eq_handles.png"));
        curve.setnHandleImages(9);
        place(curve, "eq.png", kAnyEq);
    }

    /// For a frequency and a gain as the console stores them.
    QPoint pointOf(int frequency, int gain) const
    {
        // The curve's conversions count in finer steps than the console: a frequency of 60 goes in
        // as 120 and a gain of 120 as 1200.
        return {curve.FreqMemToXPos(2 * frequency), curve.GainMemToYPos(10 * gain)};
    }

    void dragHandle(QPoint from, QPoint to, Qt::KeyboardModifiers keys = {})
    {
        drag(curve, {from, to}, keys);
        settle();
    }

    CEqCurve curve;
};

} // namespace

TEST_F(EqCurveTest, AFlatEqLiesOnZeroForEveryKindAndType)
{
    using namespace EqParameters;
    for (const Element element : {kInputEq, kMixEq, kMatrixEq, kStereoEq}) {
        for (const int type : {0, 1}) {
            writeValue(memory(), {element, 0, 1}, type);
            const auto data =
                element == kInputEq ? disp_GetParamINEQ(memory(), 0) : disp_GetParamOUTEQ(memory(), element, 0);
            EXPECT_THAT(EqDisplayEngine(100, data), testing::Each(0)) << element << ", type " << type;
        }
    }
}

TEST_F(EqCurveTest, DraggingAHandleWritesItsBandAndTheStripsCurveFollows)
{
    CEqCurve strip;
    place(strip, "eq_strip.png", "FEkInputEQ");
    EXPECT_EQ(curveRow(strip, 15), 12);

    // A press five pixels off the middle still takes the handle. The offset is not kept: the band
    // ends at the pointer, hence a gain of exactly 120.
    dragHandle(pointOf(72, 0) + QPoint(5, -5), pointOf(60, 120));
    EXPECT_NEAR(get("kInputEQ/kEQ2F"), 60, 1);
    EXPECT_EQ(get("kInputEQ/kEQ2G"), 120);
    EXPECT_NEAR(curveRow(strip, 15), 6, 1);

    // Far outside the widget the values stop at their limits, and the handle can be picked up
    // again at that corner below.
    dragHandle(pointOf(96, 0), {9999, 9999});
    EXPECT_EQ(get("kInputEQ/kEQ3F"), 124);
    EXPECT_EQ(get("kInputEQ/kEQ3G"), -180);
    EXPECT_EQ(get("kBackupKeySelect/kKeySelectEQUpper"), 0);

    dragHandle(pointOf(124, -180), pointOf(88, -80));
    set("kInputEQ/kEQ4Type", 0, EqParameters::kShelf);
    set("kInputEQ/kEQ4G", 0, 60);
    savePicture(curve, "eq");
    savePicture(strip, "eq_strip");

    bind(curve, 1);
    // Row 75 is the zero line of the large curve; smaller rows are boosts, larger ones cuts.
    EXPECT_EQ(curveRow(curve, pointOf(60, 0).x()), 75) << "another channel";
}

TEST_F(EqCurveTest, APressBesideTheHandlesOrWithControlMovesNothing)
{
    const QByteArray before = copyOf(curve);
    // Ten pixels off the middle is too far to take the handle, where five were not.
    dragHandle(pointOf(72, 0) + QPoint(0, 10), pointOf(60, 120));
    dragHandle(pointOf(72, 0), pointOf(60, 120), Qt::ControlModifier);
    EXPECT_EQ(copyOf(curve), before);
}

TEST_F(EqCurveTest, AHandleWhoseReleaseWasSwallowedIsLetGoAtTheNextMove)
{
    QTest::mousePress(&curve, Qt::LeftButton, {}, pointOf(72, 0));
    moveMouse(curve, pointOf(60, 120));
    // A dialog that opens during the press takes the release.
    moveMouse(curve, pointOf(60, 120), Qt::NoButton);
    settle();
    const QByteArray before = copyOf(curve);
    // A press with Control takes no handle itself, so a change here could only come from the
    // earlier grab still holding on.
    dragHandle(pointOf(60, 120), pointOf(90, -60), Qt::ControlModifier);
    EXPECT_EQ(copyOf(curve), before);
}

TEST_F(EqCurveTest, FiltersMoveOnlySideways)
{
    set("kInputEQ/kEQ4Type", 0, EqParameters::kFilter);
    set("kInputEQ/kEQ4G", 0, 100);
    // The handle of a filter is picked up on the zero line although the stored gain is 100, and
    // that gain survives the drag.
    dragHandle(pointOf(112, 0), pointOf(105, -90));
    EXPECT_NEAR(get("kInputEQ/kEQ4F"), 105, 1);
    EXPECT_EQ(get("kInputEQ/kEQ4G"), 100);
    EXPECT_EQ(curveRow(curve, 380), 75) << "the filter is still off";
    set("kInputEQ/kEQ4LPFOn", 0, 1);
    EXPECT_GT(curveRow(curve, 380), 120);

    dragHandle(pointOf(28, 0), pointOf(20, 150));
    EXPECT_NEAR(get("kInputHPF/kEQHPFFreq"), 20, 1);
    set("kInputHPF/kEQHPFOn", 0, 1);
    EXPECT_GT(curveRow(curve, 30), 100);
    savePicture(curve, "eq_filters");
}

TEST_F(EqCurveTest, GrabbingABandOfAMixSelectsItsBank)
{
    bind(curve, kFirstMix + 2);
    dragHandle(pointOf(54, 0), pointOf(54, -60));
    // Band 6 switches the key bank to upper, and band 3 further down switches it back.
    EXPECT_EQ(get("kBackupKeySelect/kKeySelectEQUpper"), 1);
    EXPECT_EQ(get("kMixEQ/kEQ6G", 2), -60);
    dragHandle(pointOf(96, 0), pointOf(96, 90));
    EXPECT_EQ(get("kBackupKeySelect/kKeySelectEQUpper"), 0);
    EXPECT_EQ(get("kMixEQ/kEQ3G", 2), 90);
    savePicture(curve, "eq_mix");
}

TEST_F(EqCurveTest, PasteStopsAtTheEndOfItsRecordsAndResetSparesTheHighPass)
{
    set("kInputHPF/kEQHPFOn", 0, 1);
    set("kMatrixEQ/kEQ4G", 0, 45);
    const QByteArray input = copyOf(curve);
    bind(curve, kFirstMatrix);
    const QByteArray matrix = copyOf(curve);

    bind(curve, 5);
    paste(curve, input);
    EXPECT_EQ(get("kInputHPF/kEQHPFOn", 5), 1);
    // The matrix records hold no high-pass values. They fill the input's bands by position, so
    // kEQ4G becomes 45, and end before the high-pass, which stays on.
    paste(curve, matrix);
    EXPECT_EQ(get("kInputEQ/kEQ4G", 5), 45);
    EXPECT_EQ(get("kInputHPF/kEQHPFOn", 5), 1);
    curve.reset2defaults(0);
    EXPECT_EQ(get("kInputEQ/kEQ4G", 5), 0);
    EXPECT_EQ(get("kInputHPF/kEQHPFOn", 5), 1);
}

TEST_F(EqCurveTest, TooNarrowOrTooWideItShowsOnlyItsBackground)
{
    for (const int width : {1, 2, 573}) {
        curve.setFixedWidth(width);
        // Column 0 is the only one that exists at a width of 1.
        EXPECT_EQ(curveRow(curve, 0), -1) << width;
    }
}
