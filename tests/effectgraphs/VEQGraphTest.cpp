/*
 * Exercises the vintage equaliser's graph through the mouse, the console's memory and its own
 * commands. Pointers are dragged between positions that pointAt() computes, and the results are
 * read back as raw parameters, scale labels or coloured pixels. The fixture loads the equaliser
 * before binding the graph, so the graph takes its ranges from the right effect. Other cases cover
 * the sample rate, the document's dirty flag, undo, and copying and pasting.
 */
#include "tests/effectgraphs/EffectGraphTest.h"
#include "tests/support/Input.h"
#include "tests/support/Pictures.h"
#include "utilities/Images.h"
#include "utilities/TDocuSaveLoad.h"
#include "widgets/controls/CDial.h"
#include "widgets/graphs/veq/CVEQGraph.h"
#include "widgets/graphs/veq/VEQScales.h"

#include <QTest>

namespace {

class VintageEqGraph : public EffectGraphTest {
protected:
    static constexpr int kEqualiserCode = 52;
    // A raw gain counts tenths of a dB from -18, so 180 is 0 dB, 270 is +9 and 360 is the upper
    // limit.
    static constexpr int kZeroDb = 180;
    static constexpr int kDrive = 27;

    // The effect parameters of a band.
    static int typeOf(int band) { return 4 * band - 3; }
    // Bands count from 1 and take four parameters in a row: band 3 has 9 to 12, and its gain is
    // 11.
    static int frequencyOf(int band) { return 4 * band - 2; }
    static int gainOf(int band) { return 4 * band - 1; }
    static int switchOf(int band) { return 4 * band; }

    VintageEqGraph()
    {
        loadEffect(kEqualiserCode);
        // Loading the effect is a change in itself, so the flag is cleared before the graph is
        // bound. Anything that sets it afterwards comes from the binding.
        document().DSL_setDocumentDirty(false);
        graph.setPixmap(NS_Utilities::loadPixmap("vx9t_ql774_VEQGraphbackground.png"));
        graph.setNamedAddress("FEkEffect");
        bind(graph, kUnit);
    }

    NS_Utilities::TDocuSaveLoad& document()
    {
        return dynamic_cast<NS_Utilities::TDocuSaveLoad&>(*memory().MAPI_qself());
    }

    /// On the first axes: three decades from 20 Hz, and 18 dB either way.
    static QPoint pointAt(double hz, double dB)
    {
        // For 1000 Hz and 9 dB this gives x = 28 + 268 = 296 and y = 21 + 35 = 56. The axes are
        // fixed here and do not follow the graph's zoom.
        return {28 + int(474 * std::log10(hz / 20) / 3), 21 + int(140 * (18 - dB) / 36)};
    }

    static QString labelsOf(const std::vector<VEQ::Tick>& ticks)
    {
        QString labels;
        for (const VEQ::Tick& tick : ticks)
            labels += tick.label + ' ';
        return labels.simplified();
    }

    int pixelsAround(QPoint point, const QColor& colour)
    {
        // The square is 5 by 5 pixels, which absorbs the rounding of a computed point on a curve.
        return countPixels(graph, colour, {point - QPoint(2, 2), point + QPoint(2, 2)});
    }

    CVEQGraph graph;
};

TEST_F(VintageEqGraph, ADraggedPointerBrightensItsCurveAndMovesTheDials)
{
    CDial gainDial;
    gainDial.setNamedAddress("FEkEffect/kEffectParam11");
    bind(gainDial, kUnit);
    const QColor bright = VEQ::bandInfo(3).bright;
    EXPECT_EQ(countPixels(graph, bright, {30, 22, 60, 138}), 0);

    // Beside band 3, at 398 Hz: the pointer keeps its distance from the mouse.
    const QPoint beside(4, 11);
    QTest::mousePress(&graph, Qt::LeftButton, {}, pointAt(398, 0) + beside);
    settle();
    // The press was 4 pixels to the right and 11 below, yet the gain stays at 0 dB: grabbing alone
    // must not pull the pointer to the mouse.
    EXPECT_EQ(effect(gainOf(3)), kZeroDb);
    moveMouse(graph, pointAt(1000, 9) + beside);
    settle();
    EXPECT_EQ(effect(frequencyOf(3)), 72);
    EXPECT_EQ(gainDial.value(), kZeroDb + 90);
    // An octave above its centre, a 9 dB peak with a Q of 1 still lifts by 4.9 dB, so the curve
    // passes here in its bright colour while held.
    const QPoint flank = pointAt(2000, 4.9);
    EXPECT_GT(pixelsAround(flank, bright), 0);

    setEffect(gainOf(1), kZeroDb + 70);
    setEffect(gainOf(2), kZeroDb - 100);
    setEffect(typeOf(2), 30);
    setEffect(gainOf(5), kZeroDb - 60);
    setEffect(typeOf(6), VEQ::kSecondOrderPass);
    setEffect(frequencyOf(6), 116);
    savePicture(graph, "vintage-eq");

    QTest::mouseRelease(&graph, Qt::LeftButton);
    EXPECT_EQ(pixelsAround(flank, bright), 0);
    EXPECT_GT(pixelsAround(flank, VEQ::bandInfo(3).dark), 0);
}

TEST_F(VintageEqGraph, APointerWhoseReleaseWasSwallowedLetsGoAtTheNextMove)
{
    const QColor bright = VEQ::bandInfo(3).bright;
    QTest::mousePress(&graph, Qt::LeftButton, {}, pointAt(398, 0));
    moveMouse(graph, pointAt(1000, 9));
    settle();
    ASSERT_GT(countPixels(graph, bright, graph.rect()), 0);
    // A dialog that opens during the press takes the release.
    moveMouse(graph, pointAt(1000, 9), Qt::NoButton);
    EXPECT_EQ(countPixels(graph, bright, graph.rect()), 0);

    // The line from the left edge passes into the frame, but only the press can pick up a pointer.
    drag(graph, {{5, 90}, pointAt(100, 0)});
    settle();
    EXPECT_EQ(effect(frequencyOf(3)), 72) << "the press was outside the frame";
}

TEST_F(VintageEqGraph, APassFilterMovesOnlySidewaysAndBandsThatAreOffNotAtAll)
{
    setEffect(typeOf(1), VEQ::kSecondOrderPass);
    graph.setG1Status(VEQ::kSecondOrderPass);
    // A decade is 158 pixels wide, so 79 to the left is half of one: 100 Hz becomes 31.6. The 40
    // pixels upwards would be about 10 dB, which a pass filter does not take.
    drag(graph, {pointAt(100, 0), pointAt(100, 0) + QPoint(-79, -40)});
    settle();
    EXPECT_EQ(effect(frequencyOf(1)), 12);
    EXPECT_EQ(effect(gainOf(1)), kZeroDb);

    drag(graph, {{5, 90}, {90, 40}});
    EXPECT_EQ(effect(frequencyOf(1)), 12) << "the press was outside the frame";

    setEffect(switchOf(1), 0);
    // The press is right on the pointer of band 1, which is now off, so band 2 has to answer. The
    // mouse ends far above the frame, and the gain stops at 360.
    drag(graph, {pointAt(31.6, 0), pointAt(31.6, 0) + QPoint(0, -300)});
    EXPECT_EQ(effect(gainOf(2)), 2 * kZeroDb) << "the nearest band that is on, up to its limit";
}

TEST_F(VintageEqGraph, ZoomRelabelsTheScaleAndRedrawsTheCurves)
{
    setEffect(gainOf(4), kZeroDb + 45);
    EXPECT_EQ(labelsOf(VEQ::levelTicks(graph.axes())), "+18 +14 +9 +5 0dB -5 -9 -14 -18");
    EXPECT_GT(pixelsAround(pointAt(1600, 1.9), Qt::white), 0);
    graph.doZoomIn();
    EXPECT_EQ(labelsOf(VEQ::levelTicks(graph.axes())), "+9.0 +6.8 +4.5 +2.3 0dB -2.3 -4.5 -6.8 -9.0");
    // With the scale halved to 9 dB, a level of 1.9 lies where 3.8 dB lay before, hence the
    // doubled argument to pointAt().
    EXPECT_GT(pixelsAround(pointAt(1600, 2 * 1.9), Qt::white), 0);

    for (int step = 0; step < 9; ++step)
        graph.doZoomIn();
    // Nine steps are more than the range holds, so the zoom must stop at 1.125 dB, four halvings
    // from 18. The way out stops at 72 dB.
    EXPECT_EQ(graph.axes().topDb, 1.125);
    for (int step = 0; step < 9; ++step)
        graph.doZoomOut();
    EXPECT_EQ(graph.axes().bottomDb, -72);
}

TEST_F(VintageEqGraph, ADoubleRateExtendsTheAxisAndKeepsTheFrequencies)
{
    EXPECT_EQ(labelsOf(VEQ::frequencyTicks(graph.axes())), "20 50 100 200 500 1k 2k 5k 10k 20k");
    // The 20 kHz tick belongs at 474, on the right edge, and is drawn slightly to its left.
    EXPECT_EQ(VEQ::frequencyTicks(graph.axes()).back().position, 471) << "inside the frame";
    setEffect(frequencyOf(1), 0);
    setEffect(gainOf(4), kZeroDb + 120);
    set("kSetupSampleRate/kSampleRate", 0, 3);
    EXPECT_EQ(labelsOf(VEQ::frequencyTicks(graph.axes())), "20 50 100 200 500 1k 2k 5k 10k 20k 40k");
    EXPECT_EQ(effect(frequencyOf(1)), 0);
    EXPECT_EQ(effect(frequencyOf(4)), 68);
    // The centre has to stay at 794.3 Hz with the full 12 dB. Coefficients kept from the former
    // rate would put the peak at another frequency.
    EXPECT_NEAR(graph.model().response(794.3, VEQ::kTotal), 12, 0.01) << "designed for the new rate";
    savePicture(graph, "vintage-eq-96k");
}

TEST_F(VintageEqGraph, NeitherOpeningItNorARateThatCameWithAShowIsAnEdit)
{
    EXPECT_FALSE(document().DSL_documentDirty());

    // As a load leaves it: the change is yet to be announced, and the document is clean.
    writeValue(memory(), cellOf(memory(), "kSetupSampleRate/kSampleRate"), 3);
    document().DSL_setDocumentDirty(false);
    settle();
    EXPECT_EQ(graph.model().sampleRate(), 96000);
    EXPECT_FALSE(document().DSL_documentDirty());

    set("kSetupSampleRate/kSampleRate", 0, 0);
    EXPECT_TRUE(document().DSL_documentDirty());
}

TEST_F(VintageEqGraph, FlatCanBeUndoneAndDefaultRestoresEverything)
{
    setEffect(typeOf(6), VEQ::kFirstOrderPass);
    setEffect(kDrive, 1);
    for (int band = 1; band <= 6; ++band)
        setEffect(gainOf(band), 20 * band);
    // The state is saved before doFlat(), and the undo below brings back exactly this: 20 * 5 =
    // 100 for band 5.
    memory().MAPI_save4undo(&graph);
    graph.doFlat();
    for (int band = 1; band <= 6; ++band) {
        EXPECT_EQ(effect(gainOf(band)), kZeroDb);
        // Band 6 was made a pass filter, which shapes the sound whatever its gain. It is the one
        // found switched off afterwards.
        EXPECT_EQ(effect(switchOf(band)), band != 6);
    }
    memory().MAPI_performUndoRedo(false);
    EXPECT_EQ(effect(gainOf(5)), 100);

    graph.doDefault();
    EXPECT_EQ(effect(gainOf(5)), kZeroDb);
    EXPECT_EQ(effect(typeOf(6)), VEQ::kFirstOrderShelf);
    EXPECT_EQ(effect(kDrive), 0);
}

TEST_F(VintageEqGraph, PasteStopsWhereTheRecordsEnd)
{
    setEffect(gainOf(1), 30);
    setEffect(gainOf(6), 60);
    QByteArray records;
    QDataStream out(&records, QIODevice::WriteOnly);
    graph.copyParameters(out, 0);
    ASSERT_EQ(records.size(), 12 * 10);
    graph.reset2AltDefaults(0);

    // Five bytes fewer leave the data ending inside a record. What comes before is applied, so
    // band 1 regains 30, while band 6 keeps the gain from the reset.
    graph.pasteParameters(QDataStream(records.chopped(5)), 0);
    EXPECT_EQ(effect(gainOf(1)), 30);
    EXPECT_EQ(effect(gainOf(6)), kZeroDb);
}

TEST_F(VintageEqGraph, SurvivesTheValuesOfAnotherEffect)
{
    constexpr int kHallCode = 45;
    constexpr int kCompressorCode = 50;
    loadEffect(kHallCode);
    setEffect(2, 1250);
    // Painting once with the reverb's values makes the graph cope with numbers that are no gains
    // or frequencies of its own.
    pictureOf(graph);
    // Now the converters take their ranges from a reverb and from unused switches.
    bind(graph, kUnit);
    for (const int code : {kCompressorCode, kEqualiserCode}) {
        loadEffect(code);
        settle();
        drag(graph, {pointAt(1000, 0), pointAt(50, 10)});
        EXPECT_GT(countPixels(graph, VEQAxes::kColour, VEQAxes::kFrame), 0);
    }
}

} // namespace
