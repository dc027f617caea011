/*
 * Drives the reverb graph with a simulated mouse and with changes of the effect's parameters, then
 * checks the stored values, the zoom and the painted pixels. A gesture runs through press(),
 * moveBy() and release(), which share the held knob and the last mouse position, so press() has to
 * come first. Parameter changes travel the other way, from the console's memory to the graph. The
 * graph starts at zoom 4 with the values that loading the effect left in the unit.
 */
#include "tests/effectgraphs/EffectGraphTest.h"
#include "tests/support/Input.h"
#include "tests/support/Pictures.h"
#include "utilities/Images.h"
#include "widgets/controls/CTextSlider.h"
#include "widgets/graphs/reverb/CReverbGraph.h"
#include "widgets/graphs/reverb/ReverbKnob.h"
#include "widgets/models/reverb/ReverbColours.h"

#include <QSignalSpy>
#include <QTest>

using namespace Reverb;
using namespace ReverbBox;

namespace {

class ReverbGraph : public EffectGraphTest {
protected:
    static constexpr int kHallCode = 45;

    ReverbGraph()
    {
        loadEffect(kHallCode);
        setUp(graph);
    }

    /// As a reverb's window does it.
    void setUp(CReverbGraph& target)
    {
        // The picture holds one grid per zoom, stacked from top to bottom, so zoom 2 is cut out
        // two heights down. The resize must precede the copy, because the target's own rectangle
        // selects the strip.
        const auto showGrid = [&target](int zoom) {
            const QPixmap grids = NS_Utilities::loadPixmap("vx9t_revb_ReverbGrid1.png");
            target.resize(grids.width(), grids.height() / int(kZoomLengths.size()));
            target.setPixmap(grids.copy(target.rect().translated(0, zoom * target.height())));
        };
        showGrid(target.getZoom());
        QObject::connect(&target, &CReverbGraph::zoomUpdated, showGrid);
        target.setNamedAddress("FEkEffect/");
        bind(target, kUnit);
    }

    // The name must belong to an existing child, since the result is dereferenced at once.
    ReverbKnob& knob(const char* name) { return *graph.findChild<ReverbKnob*>(name); }

    void press(const char* name)
    {
        // The knob's rectangle is in the graph's coordinates, and the press goes to the graph
        // itself. The offset keeps the mouse just inside the knob's corner.
        held = &knob(name);
        mouse = held->rect().topLeft() + QPoint(10, 4);
        QTest::mousePress(&graph, Qt::LeftButton, {}, mouse);
    }
    void moveBy(QPoint way)
    {
        // The position accumulates, so a second move continues from the first and release()
        // happens where the mouse ended.
        moveMouse(graph, mouse += way);
        settle();
    }
    void release()
    {
        QTest::mouseRelease(&graph, Qt::LeftButton, {}, mouse);
        settle();
    }

    /// The highlight outside the knob that is or was held.
    int markerPixels()
    {
        // The knob may reach over the edge of the graph, so its rectangle is clipped before its
        // pixels are counted.
        return countPixels(graph, kHighlight, graph.rect()) -
               countPixels(graph, kHighlight, held->rect() & graph.rect());
    }
    // The fill is looked up for the highest diffusion, so the count is meaningful while the effect
    // keeps that setting.
    int pixelsOfSlice(int band) { return countPixels(graph, kSliceFills[kDiffusionRange.max][band], graph.rect()); }

    CReverbGraph graph;
    ReverbKnob* held = nullptr;
    QPoint mouse;
};

TEST_F(ReverbGraph, DraggingTheTimeStretchesTheSlicesAndZoomsOnlyOnRelease)
{
    CTextSlider slider;
    slider.setNamedAddress("FEkEffect/kEffectParam1");
    bind(slider, kUnit);
    graph.setAutoZoom(true);
    ASSERT_EQ(graph.getZoom(), 4);
    const int sliceBefore = pixelsOfSlice(0);
    savePicture(graph, "reverb");

    // 70 pixels are one second.
    press("ReverbTineKnob");
    // One second takes the decay from 2.9 s to 3.9 s, which is setting 36. The 9 pixels downwards
    // must not matter.
    moveBy({70, 9});
    EXPECT_EQ(effect(1), 36);
    EXPECT_EQ(slider.value(), 36);
    EXPECT_EQ(knob("ReverbTineKnob").text(), "3.90s");
    EXPECT_GT(pixelsOfSlice(0), sliceBefore * 1.2);
    EXPECT_GT(markerPixels(), kDepth);
    EXPECT_EQ(graph.getZoom(), 4);
    savePicture(graph, "reverb-time");

    release();
    EXPECT_EQ(graph.getZoom(), 5);
    EXPECT_EQ(markerPixels(), 0);
}

TEST_F(ReverbGraph, HoldingTheInitialDelayShowsTheShortestAxis)
{
    QSignalSpy zooms(&graph, &CReverbGraph::zoomUpdated);
    press("ReverbInitialDelayKnob");
    moveBy({45, 0});
    EXPECT_EQ(effect(2), 1000);
    savePicture(graph, "reverb-initial-delay");

    QTest::mouseClick(&graph, Qt::RightButton, {}, mouse);
    EXPECT_EQ(graph.getZoom(), 0) << "another button does not end the drag";
    release();
    // Exactly two changes are expected: to zoom 0 on the press and back to 4 on the release. The
    // right click in between must add none.
    EXPECT_EQ(zooms, (QList<QVariantList>{{0}, {4}}));

    // The graph must hand back the very setting it was given, so a rounding loss on the way
    // through its own units would show here.
    for (int raw = 1; raw <= 1250; raw += 7) {
        setEffect(2, raw);
        ASSERT_EQ(graph.GetParameter(kInitialDelay), raw);
    }
}

TEST_F(ReverbGraph, AKnobWhoseReleaseWasSwallowedLetsGoAtTheNextMove)
{
    press("ReverbInitialDelayKnob");
    moveBy({45, 0});
    ASSERT_EQ(graph.getZoom(), 0);
    // A dialog that opens during the press takes the release.
    moveMouse(graph, mouse, Qt::NoButton);
    EXPECT_EQ(graph.getZoom(), 4);
    EXPECT_EQ(markerPixels(), 0);

    // This drag ends where the knob was first pressed but starts on empty ground. A knob is picked
    // up by the press, not by the mouse passing over it.
    drag(graph, {{480, 20}, mouse - QPoint(45, 0)});
    settle();
    EXPECT_EQ(effect(2), 1000) << "a drag beside the knobs moves none";
}

TEST_F(ReverbGraph, EachKnobWritesItsOwnParameterAndFollowsTheMouse)
{
    // The rows run on one graph, so each starts from what the earlier ones left. In the first, 0.3
    // of 2.9 s is 0.87 s, or 61 pixels at 70 a second, and a drag of 58 already lands on a ratio
    // of 0.5.
    const struct {
        const char* name;
        int parameter;
        QPoint way;
        int raw;
        bool marked = true;
    } drags[] = {
        {"ReverbHiRatioKnob", 3, {-58, 0}, 4},           // 0.8 to 0.5 of 2.9 s
        {"ReverbLowRatioKnob", 4, {-38, 0}, 9},          // 1.2 to 1.0
        {"ReverbDiffusionKnob", 5, {-140, 0}, 5, false}, // half the track
        {"ReverbDelayKnob", 7, {-6, 0}, 36},             // an onset of 186 ms to 94 ms
        {"ReverbRoomSizeKnob", 6, {-60, 0}, 20},         // ten steps are 0.7 of the time
        {"ReverbLowFreqKnob", 8, {-30, 30}, 11},         // 800 Hz, a decade down
        {"ReverbHPFKnob", 9, {40, -20}, 20},             // 20 Hz, a decade up
        {"ReverbLPFKnob", 10, {26, -26}, 26},            // 2.8 kHz to the end
    };
    for (const auto& each : drags) {
        SCOPED_TRACE(each.name);
        const int startX = knob(each.name).rect().x();
        press(each.name);
        moveBy(each.way);
        EXPECT_EQ(effect(each.parameter), each.raw);
        // A sideways drag moves the knob by its full x. The filter knobs follow a rising diagonal,
        // so they move by half of x minus y: {40, -20} gives (40 + 20) / 2 = 30 pixels.
        EXPECT_NEAR(knob(each.name).rect().x() - startX, (each.way.x() - each.way.y()) / (each.way.y() ? 2 : 1), 4);
        EXPECT_EQ(markerPixels() > 0, each.marked);
        savePicture(graph, each.name);
        release();
    }
}

TEST_F(ReverbGraph, NoChangeLeavesAStaleCurve)
{
    const int changes[][2] = {{1, 20}, {2, 900}, {3, 0}, {4, 0}, {5, 3}, {6, 25}, {7, 63}, {8, 50}, {9, 30}, {10, 0}};
    for (const auto& [parameter, raw] : changes) {
        const QImage before = pictureOf(graph);
        setEffect(parameter, raw);
        // A second graph on the same unit has no earlier state to reuse, so it shows what the
        // first should look like. The comparison with the picture before makes sure that the
        // change was visible at all.
        CReverbGraph fresh;
        setUp(fresh);
        EXPECT_NE(pictureOf(graph), before) << parameter;
        EXPECT_EQ(pictureOf(graph), pictureOf(fresh)) << parameter;
    }
}

TEST_F(ReverbGraph, AKnobWhoseRangeIsOffTheAxisIsDisabled)
{
    graph.setZoom(-3);
    press("ReverbRoomSizeKnob");
    // The drag would shorten the room if the knob took it, so an unchanged 30 shows that the press
    // was refused.
    moveBy({-100, 0});
    EXPECT_EQ(effect(6), 30);
    EXPECT_EQ(markerPixels(), 0);
    release();

    graph.setZoom(2);
    EXPECT_TRUE(knob("ReverbRoomSizeKnob").isEnabled());
}

TEST_F(ReverbGraph, AutoZoomFollowsTheDeskUntilAPressBesideTheKnobs)
{
    setEffect(1, 57);
    EXPECT_EQ(graph.getZoom(), 4) << "it is off";
    graph.setAutoZoom(true);
    setEffect(1, 55);
    EXPECT_EQ(graph.getZoom(), 6);

    // A press beside the knobs ends the automatic zoom, so the short decay that follows leaves the
    // axis at zoom 6.
    QTest::mouseClick(&graph, Qt::LeftButton, {}, {480, 20});
    setEffect(1, 0);
    EXPECT_EQ(graph.getZoom(), 6);
}

TEST_F(ReverbGraph, ATypeShowsItsPresetWithoutWritingAndUnknownTypesAreIgnored)
{
    graph.setReverbType(CReverbGraph::Woody_Room);
    for (const int unknown : {-1, 6})
        graph.setReverbType(CReverbGraph::revType(unknown));
    EXPECT_EQ(graph.reverbType(), CReverbGraph::Woody_Room);
    EXPECT_EQ(graph.GetParameter(kType), kRoom);
    EXPECT_EQ(graph.GetParameter(kRoomSize), 23);
    EXPECT_EQ(graph.getZoom(), 2);
    // The graph shows a room size of 23 while the unit still holds 30: the preset stays in the
    // display.
    EXPECT_EQ(effect(6), 30);
}

TEST_F(ReverbGraph, TheKnobUnderTheMouseCopiesResetsAndPastesItsCell)
{
    setEffect(10, 20);
    const QPoint at = knob("ReverbLPFKnob").rect().center();
    // The proxy is chosen by the position of the mouse event, so the event is built on the centre
    // of the knob whose cell is wanted.
    QMouseEvent click(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, {});
    TMemProxy* proxy = graph.realMemoryProxy(&click);
    ASSERT_TRUE(proxy);

    QByteArray record;
    QDataStream out(&record, QIODevice::WriteOnly);
    proxy->copyParameters(out, 0);
    proxy->reset2defaults(0);
    EXPECT_EQ(effect(10), 9);
    proxy->pasteParameters(QDataStream(record), 0);
    EXPECT_EQ(effect(10), 20);
}

} // namespace
