/*
 * Drags the marker of a surround pad and compares three views of its position: the values in the
 * console's memory, the text that the pad signals and the marker's pixels. The fixture binds the
 * pad to one input and keeps the latest text, while stored reads parameters 6 and 7 directly from
 * memory. Changes also go the other way, from memory to the pad. A press moves the marker only if
 * it lands on it, so the drags depend on where the earlier steps left it.
 */
#include "memapi/CSimpleNotifier.h"
#include "tests/curves/GraphTest.h"
#include "tests/support/Input.h"
#include "widgets/graphs/CSurround.h"

#include <QTest>

#include <gmock/gmock.h>

namespace {

constexpr int kChannel = 4;
/// Where the marker's middle is at the front centre, an input's default.
constexpr QPoint kFrontCentre(70, 6);

class SurroundTest : public GraphTest {
protected:
    SurroundTest()
    {
        pad.setProperty("m_imageBgnd", loadPixmap("pad.png"));
        pad.setProperty("m_imageMain", loadPixmap("marker.png"));
        pad.setProperty("nSubImages", 2);
        pad.setNamedAddress("FEkInputSurround");
        // Connected before the binding, so that the text of the first position is caught as well.
        QObject::connect(&pad, &CSurround::textualPositionChange, [this](const QString& shown) { text = shown; });
        bind(pad, kChannel);
    }

    IMemAPI::TSingleBaseAddress cell(int16_t parameter) const { return {pad.element, pad.channel, parameter}; }
    QPoint stored() { return {readValue(memory(), cell(6)), readValue(memory(), cell(7))}; }
    bool hasMarkerAt(QPoint point) { return qGreen(pad.grab().toImage().pixel(point)) > 200; }

    // Declared before the pad and so destroyed after it, because the pad's signal writes here.
    QString text;
    CSurround pad;
};

} // namespace

TEST_F(SurroundTest, ADragWritesBothCoordinatesTogether)
{
    EXPECT_EQ(text, "C F63");
    pad.setXY(0, 0);
    EXPECT_EQ(text, "C C");

    CSimpleNotifier watcher;
    watcher.setMemAPIaddress(pad.element, 6, kChannel);
    bind(watcher, kChannel);
    QList<QPoint> seen;
    QObject::connect(&watcher, &CSimpleNotifier::valueChanged, [&] { seen << stored(); });
    // The pointer leaves the pad at the top left, and both coordinates stop at their limits.
    drag(pad, {{70, 70}, {-20, -20}});
    settle();
    // The watcher listens to parameter 6 alone. Its single notice must already find 63 in
    // parameter 7, so y is never seen lagging behind x.
    EXPECT_THAT(seen, testing::ElementsAre(QPoint(-63, 63)));
    EXPECT_EQ(text, "L63 F63");
    EXPECT_TRUE(hasMarkerAt({5, 5}));

    drag(pad, {{70, 70}, {100, 100}});
    EXPECT_EQ(stored(), QPoint(-63, 63)) << "a press beside the marker";
}

TEST_F(SurroundTest, ItFollowsTheConsoleAndIsEmptyWhileDisabled)
{
    writeValue(memory(), cell(6), 30);
    writeValue(memory(), cell(7), -20);
    settle();
    EXPECT_EQ(text, "R30 R20");
    // From the centre at (70, 70), 30 to the right is column 100, and a stored y of -20 is 20 rows
    // down, row 90.
    EXPECT_TRUE(hasMarkerAt({100, 90}));
    savePicture(pad, "surround");

    pad.setEnabled(false);
    EXPECT_EQ(text, "");
    // The background holds two images of 141 rows, and the lower one serves the disabled pad.
    EXPECT_EQ(pixelsOf(pad.grab()), pixelsOf(loadPixmap("pad.png").toImage().copy(0, 141, 141, 141)));
    EXPECT_EQ(stored(), QPoint(30, -20));
}

TEST_F(SurroundTest, SignalsThatWereBlockedComeLater)
{
    pad.blockSignals(true);
    pad.setXY(5, 6);
    pad.blockSignals(false);
    settle();
    // For setXY y grows to the rear, so 6 reads R6, whereas the stored y grows to the front and 63
    // reads F63.
    EXPECT_EQ(text, "R5 R6");
}

TEST_F(SurroundTest, EveryFourthMoveLeavesAGhostThatFades)
{
    pad.setGhosts(2);
    QTest::mousePress(&pad, Qt::LeftButton, {}, kFrontCentre);
    EXPECT_TRUE(pad.userInteractionActive());
    for (int move = 1; move <= 13; ++move)
        moveMouse(pad, {40, 9 * move});
    // Moves 4, 8 and 12 leave ghosts but only two are kept, so the twelfth pushes out the fourth.
    // Move 6 never left one.
    EXPECT_FALSE(hasMarkerAt({40, 9 * 4})) << "the oldest has made room";
    EXPECT_FALSE(hasMarkerAt({40, 9 * 6}));
    EXPECT_TRUE(hasMarkerAt({40, 9 * 8}));
    EXPECT_TRUE(waitUntil([&] { return !hasMarkerAt({40, 9 * 8}) && !hasMarkerAt({40, 9 * 12}); }));
    // This is the marker itself, which does not fade.
    EXPECT_TRUE(hasMarkerAt({40, 9 * 13}));
}

TEST_F(SurroundTest, ADragWhoseReleaseWasSwallowedEndsWithTheNextMove)
{
    // A dialog that opens during the press takes the release.
    QTest::mousePress(&pad, Qt::LeftButton, {}, kFrontCentre);
    moveMouse(pad, {40, 30});
    const QPoint dropped = stored();
    // The move without a button ends the drag and does not carry the marker along: it stays at
    // (40, 30), so the press at (100, 100) misses it.
    moveMouse(pad, {100, 100}, Qt::NoButton);
    EXPECT_FALSE(pad.userInteractionActive());

    drag(pad, {{100, 100}, {10, 10}});
    EXPECT_EQ(stored(), dropped) << "a press beside the marker";
    drag(pad, {{40, 30}, {70, 70}});
    EXPECT_NE(stored(), dropped) << "a press on the marker";
}

TEST_F(SurroundTest, AnEffectStoresItsPositionFromZero)
{
    pad.setSurroundKind(CSurround::FxSurr);
    pad.setNamedAddress("FEkInputSurround/kSurroundDiv");
    bind(pad, kChannel);
    EXPECT_EQ(pad.position(), QPoint(50 - 63, 50 - 63));
    pad.setXY(-60, 7);
    // The stored value is the position plus 63: -60 becomes 3 and 7 becomes 70.
    EXPECT_EQ(get("kInputSurround/kSurroundDiv", kChannel), 3);
    EXPECT_EQ(get("kInputSurround/kSurroundDivRear", kChannel), 70);
}
