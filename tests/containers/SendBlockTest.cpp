/*
 * Tests a block of small send faders that are drawn and clicked as one widget. setUp() gives each
 * background layer and each fader state its own colour, binds the block to a channel and shows it,
 * so a test can click a point and then read either the parameter or a pixel. onBar() works out the
 * point for a send's place. Places count from 0 while numbered sends count from 1, so place 6 is
 * kMix7.
 */
#include "tests/support/ConsoleTest.h"
#include "tests/support/Input.h"
#include "tests/support/Pictures.h"
#include "utilities/Theme.h"
#include "widgets/controls/CCompositeAux.h"
#include "widgets/controls/CLabelDisplay.h"

#include <QTest>

namespace {

constexpr int kMargin = 9;
constexpr int kBarWidth = 32;
constexpr int kHeader = 9;
constexpr QColor kOnPost = Theme::kGreen;
constexpr QColor kOnPre = Theme::kAmber;
constexpr QColor kOffPost = Theme::kLine;
constexpr QColor kOffPre = Theme::kDim;

QPixmap filled(int width, int height, const QColor& colour)
{
    QPixmap picture(width, height);
    picture.fill(colour);
    return picture;
}

QColor layerColour(int layer)
{
    return {10 + 6 * layer, 14, 40};
}

class SendBlockTest : public ConsoleTest {
protected:
    void setUp(CCompositeAux::EAddressingMode mode, int sends, const QString& address, int channel)
    {
        QPixmap background = filled(kMargin + kBarWidth, 214, Theme::kPanel);
        QPainter painter(&background);
        // Layer 0 is only 33 high, so layer n starts at 9 + 35n - 2: layer 1 at 42, layer 5 at
        // 182. That leaves 32 pixels up to 214, in step with the heights given to setLayerList()
        // below.
        for (int layer = 0; layer < 6; ++layer)
            painter.fillRect(0, layer ? kHeader + 35 * layer - 2 : kHeader, background.width(), 35, layerColour(layer));
        painter.end();

        block.setAddrMode(mode);
        block.setNumChildren(sends);
        block.setNamedAddress(address);
        block.setTableId(Table::Level);
        block.setMargin(kMargin);
        block.setHeaderHeight(kHeader);
        block.setHeaderList("1;3;3;3;3;3");
        block.setLayerList("33;35;35;35;35;32");
        block.setPixmap(background);
        block.setThumbImage(filled(kBarWidth, 7, kOnPost));
        block.setOnPreFader(filled(kBarWidth, 7, kOnPre));
        block.setOffPostFader(filled(kBarWidth, 7, kOffPost));
        block.setOffPreFader(filled(kBarWidth, 7, kOffPre));
        block.setThumbNailPostImage(filled(2, 7, Qt::white));
        block.setThumbNailPreImage(filled(2, 7, Theme::kRed));
        block.resize(background.size());
        bind(strip, channel);
        strip.show();
    }
    void setUpInput(int channel) { setUp(CCompositeAux::eInputs, 24, "FEkInputToMix/kMix%1Level", channel); }

    /// A point of the bar in that place, `x` pixels from its left edge.
    static QPoint onBar(int place, int x)
    {
        // A layer holds four bars, 8 pixels apart, and the last 3 reaches the middle of a 7 pixel
        // bar. Place 6 gives y = 9 + 1 + 35 + 16 + 3 = 64.
        return {kMargin + x, kHeader + 1 + 35 * (place / 4) + 8 * (place % 4) + 3};
    }
    QColor colourAt(QPoint point) { return block.grab().toImage().pixelColor(point); }
    void click(QPoint point) { drag(block, {point}); }

    // Declared before its child `block`, so that the block is destroyed first; otherwise the strip
    // would try to delete a member.
    QWidget strip;
    CCompositeAux block{&strip};
};

TEST_F(SendBlockTest, DraggingSetsTheLevelAndBorrowsTheLabel)
{
    setUpInput(5);
    CLabelDisplay label;
    label.setText("L21");
    QObject::connect(&block, &CCompositeAux::alternativeDisplayBegin, &label, &CLabelDisplay::altDisplayBegin);
    QObject::connect(&block, &CCompositeAux::alternativeDisplayEnd, &label, &CLabelDisplay::altDisplayEnd);
    QObject::connect(&block, &CCompositeAux::textualValueChange, &label, &CLabelDisplay::setText);

    // The drag belongs to the bar it began on: ending over the next one, far past the right edge,
    // sets Mix 7 to its maximum and leaves Mix 8 alone.
    drag(block, {onBar(6, 4), onBar(7, 200)});
    EXPECT_EQ(get("kInputToMix/kMix7Level", 5), 1023);
    EXPECT_EQ(get("kInputToMix/kMix8Level", 5), 0);
    EXPECT_EQ(label.text(), "+10.00dB");
    EXPECT_TRUE(waitUntil([&] { return label.text() == "L21"; }));

    // Half the width gives 1023 * 16 / 32 = 511.5, cut to 511.
    click(onBar(6, kBarWidth / 2));
    EXPECT_EQ(get("kInputToMix/kMix7Level", 5), 511);
    drag(block, {onBar(6, 2), onBar(6, 30)}, Qt::ShiftModifier);
    EXPECT_EQ(get("kInputToMix/kMix7Level", 5), 511);

    // A second button in the middle of a drag must not leave the label borrowed.
    QTest::mousePress(&block, Qt::LeftButton, {}, onBar(6, 3));
    QTest::mouseClick(&block, Qt::MiddleButton, {}, onBar(6, 3));
    QTest::mouseRelease(&block, Qt::LeftButton, {}, onBar(6, 3));
    EXPECT_TRUE(waitUntil([&] { return label.text() == "L21"; }));
}

TEST_F(SendBlockTest, AClickLeftOfABarSwitchesTheSendAsOneUndoStep)
{
    setUpInput(5);
    set("kInputToMix/kMix2Level", 5, 512);
    set("kInputToMix/kMix2Pos", 5, 1);
    // A level of 512 makes the bar 16 pixels long, and the 2 pixel marker covers its end, 14 and
    // 15.
    EXPECT_EQ(colourAt(onBar(1, 13)), kOnPre);
    EXPECT_EQ(colourAt(onBar(1, 15)), Theme::kRed);
    EXPECT_EQ(colourAt(onBar(1, 16)), layerColour(0));

    click(onBar(1, -5));
    settle();
    EXPECT_EQ(get("kInputToMix/kMix2On", 5), 0);
    EXPECT_EQ(colourAt(onBar(1, 0)), kOffPre);
    set("kInputToMix/kMix2Pos", 5, 0);
    EXPECT_EQ(colourAt(onBar(1, 0)), kOffPost);

    // Press and release on different switches change neither and add no undo step, so the undo
    // below takes back the single click before.
    drag(block, {onBar(1, -5), onBar(2, -5)});
    EXPECT_EQ(get("kInputToMix/kMix2On", 5), 0);
    EXPECT_EQ(get("kInputToMix/kMix3On", 5), 1);

    memory().MAPI_performUndoRedo(false);
    settle();
    EXPECT_EQ(colourAt(onBar(1, 0)), kOnPost);
}

TEST_F(SendBlockTest, ALampLeftOfTheBarShowsTheSwitchAtEveryLevel)
{
    setUpInput(5);
    // The lamp sits in the margin, so it tells on from off even at level 0, when the bar has no
    // length.
    const QPoint lamp = onBar(2, -3);
    for (const int level : {0, 512}) {
        SCOPED_TRACE(level);
        set("kInputToMix/kMix3Level", 5, level);
        set("kInputToMix/kMix3On", 5, 1);
        EXPECT_EQ(colourAt(lamp), kOnPost);
        set("kInputToMix/kMix3On", 5, 0);
        EXPECT_EQ(colourAt(lamp), kOffPost);
    }
    EXPECT_EQ(colourAt(onBar(2, -kMargin)), layerColour(0));
}

TEST_F(SendBlockTest, FoldingALayerClosesUpTheOthers)
{
    setUpInput(0);
    for (int send = 1; send <= 24; ++send) {
        set(qPrintable(QString("kInputToMix/kMix%1Level").arg(send)), 0, 42 * send);
        set(qPrintable(QString("kInputToMix/kMix%1Pos").arg(send)), 0, send > 12);
        set(qPrintable(QString("kInputToMix/kMix%1On").arg(send)), 0, send % 5 != 0);
    }
    savePicture(block, "sends");

    // A set bit keeps its layer, so the cleared bit 1 folds layer 1. Layer 2 moves up into its
    // place, and a click on place 4 now reaches Mix 9 instead of Mix 5.
    block.setLayerCollapsed(0b11'1101);
    EXPECT_EQ(block.height(), 214 - 35);
    click(onBar(4, 0));
    EXPECT_EQ(get("kInputToMix/kMix9Level"), 0);
    EXPECT_EQ(get("kInputToMix/kMix5Level"), 42 * 5);
    EXPECT_EQ(colourAt(onBar(4, 1)), layerColour(2));
    savePicture(block, "sends-folded");

    // Bits 6 and 7 belong to no layer, so none is left and the header goes as well.
    block.setLayerCollapsed(0b1100'0000);
    EXPECT_EQ(block.height(), 0);
}

TEST_F(SendBlockTest, AFixedSendShowsNominalPostFaderAndKeepsItsLevel)
{
    setUpInput(0);
    set("kInputToMix/kMix5Pos", 0, 1);
    // The range is a first place and a count: 4 to 9 are fixed, while 3 and 10 still take the
    // click. Mix 5 shows a long post-fader bar although it is set to pre at level 0.
    block.setFixed(true, 4, 6);
    EXPECT_EQ(colourAt(onBar(4, 22)), kOnPost);
    for (const int place : {3, 4, 9, 10})
        click(onBar(place, 8));
    EXPECT_EQ(get("kInputToMix/kMix4Level"), 255);
    EXPECT_EQ(get("kInputToMix/kMix5Level"), 0);
    EXPECT_EQ(get("kInputToMix/kMix10Level"), 0);
    EXPECT_EQ(get("kInputToMix/kMix11Level"), 255);

    block.setFixed(false, 0, 16);
    EXPECT_EQ(colourAt(onBar(4, 22)), layerColour(1));
}

TEST_F(SendBlockTest, AMatrixStripReachesEveryMixAndItsSwitches)
{
    // Here the place picks the mix and the strip's channel picks the matrix: place 17 on channel 2
    // reaches kToMatrix3Level of mix 17.
    setUp(CCompositeAux::eMatrix, 24, "%1kMixToMatrixLevel/@kToMatrix1Level", 2);
    click(onBar(17, 8));
    EXPECT_EQ(get("kMixToMatrixLevel/kToMatrix3Level", 17), 255);

    for (const auto& [tap, colour] : {std::pair{2, kOnPre}, {1, kOnPost}}) {
        set("kMixToMatrixPre/kToMatrixPre", 17, tap);
        EXPECT_EQ(colourAt(onBar(17, 0)), colour);
    }
    click(onBar(17, -1));
    EXPECT_EQ(get("kMixToMatrixOn/kToMatrixOn", 17), 0);

    // The event is never delivered; its position tells realMemoryProxy() which send is meant.
    QMouseEvent press(QEvent::MouseButtonPress, onBar(17, 8), QPointF(), Qt::LeftButton, Qt::LeftButton, {});
    block.realMemoryProxy(&press)->reset2AltDefaults(0);
    EXPECT_EQ(get("kMixToMatrixLevel/kToMatrix3Level", 17), 823);
}

TEST_F(SendBlockTest, HidesOnAChannelWithoutSuchSends)
{
    setUp(CCompositeAux::eMix, 8, "FEkMixToMatrixLevel/kToMatrix%1Level", 30);
    EXPECT_TRUE(block.isHidden());
    // Visibility has to be worked out again at each bind, so that the same block comes back on a
    // channel that has the sends.
    bind(strip, 3);
    EXPECT_TRUE(block.isVisible());
}

} // namespace
