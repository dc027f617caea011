/*
 * Drives the equaliser's window on unit 4 with mouse and menu, then compares the controls with the
 * parameters in memory. The fixture opens the window before each test, and its helpers turn a
 * frequency and gain into a graph position, trigger undo and click the bar under the graph. The
 * tests cover dragging a band, the filter types, the flat button, the drive switch, folding and
 * the level meters.
 */
#include "tests/effects/EffectTest.h"
#include "tests/support/Input.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CHotspotLabel.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/graphs/CPixmapMeter.h"
#include "widgets/graphs/veq/CVEQGraph.h"

#include <QMenu>
#include <QTimer>
#include <QWindow>

namespace {

constexpr int kFlatGain = 180;
// Pixels of height the window loses when the graph is folded away.
constexpr int kFold = 192;

struct Equaliser : EffectTest {
    void SetUp() override
    {
        EffectTest::SetUp();
        m_window = openEffect(kEqualiser, 4);
        // A fatal failure in SetUp keeps the test body from running, so the tests use the window
        // without checking it.
        ASSERT_TRUE(m_window);
    }

    /// Where the graph draws a band's pointer, on its first axes.
    static QPoint pointAt(double hz, double dB)
    {
        // The frequency axis is logarithmic over three decades: 20 Hz falls on x 28 and 20 kHz on
        // 28 + 474 = 502. The gain axis runs downwards from +18 dB at y 21 to -18 dB at y 161, so
        // 0 dB lies at y 91.
        return {28 + int(474 * std::log10(hz / 20) / 3), 21 + int(140 * (18 - dB) / 36)};
    }

    void undo()
    {
        QMenu* menu = menuItem("Edit")->menu();
        // The menu is never popped up here, so the signals around a real showing are sent by hand
        // for whatever listens to them. The first action is taken to be undo.
        emit menu->aboutToShow();
        menu->actions().at(0)->trigger();
        emit menu->aboutToHide();
        settle();
    }

    void clickBar(int x)
    {
        auto* bar = child<CHotspotLabel>(m_window, "closeBarLabel");
        QTest::mouseClick(bar, Qt::LeftButton, {}, {x, bar->height() / 2});
        settle();
    }

    QWidget* m_window = nullptr;
};

TEST_F(Equaliser, DraggingABandPointerMovesItsDials)
{
    auto* graph = child<CVEQGraph>(m_window, "VEQGraphBG");
    const int gain = parameter(11, 4);
    // Upwards means a smaller y, so the gain must rise. The 28 pixels are 28 * 36 / 140 = 7.2 dB
    // on the graph's first axes.
    drag(*graph, {pointAt(398, 0), pointAt(398, 0) + QPoint(0, -14), pointAt(398, 0) + QPoint(0, -28)});
    settle();
    EXPECT_GT(parameter(11, 4), gain);
    EXPECT_EQ(child<CDial>(m_window, "volumeDialG3")->value(), parameter(11, 4));
}

TEST_F(Equaliser, TheLowBandsPassFiltersHaveNoGain)
{
    // Types 0 and 1 are the pass filters, with the gain dial disabled and its label hidden; 2 and
    // 3 bring both back.
    for (int type : {0, 1, 2, 3}) {
        setParameter(1, 4, type);
        EXPECT_EQ(child<QWidget>(m_window, "volumeDialG1")->isEnabled(), type >= 2) << type;
        EXPECT_EQ(child<QWidget>(m_window, "G1Label")->isVisible(), type >= 2) << type;
    }
}

TEST_F(Equaliser, AShortFlatIsOneStepOfUndo)
{
    // Two bands are moved off the flat value, so a single undo has to bring back both and not just
    // the last one written.
    setParameter(7, 4, 250);
    setParameter(15, 4, 100);
    click(child<COnOffButton>(m_window, "flatToggle"));
    EXPECT_EQ(parameter(7, 4), kFlatGain);
    EXPECT_EQ(parameter(15, 4), kFlatGain);
    EXPECT_FALSE(child<QTimer>(m_window, "flatTimer")->isActive());
    undo();
    EXPECT_EQ(parameter(7, 4), 250);
    EXPECT_EQ(parameter(15, 4), 100);
}

TEST_F(Equaliser, HoldingFlatRepeatsTheDefaultUntilItIsReleased)
{
    auto* flat = child<COnOffButton>(m_window, "flatToggle");
    const int defaultFrequency = parameter(2, 4);
    QTest::mousePress(flat, Qt::LeftButton, {}, flat->rect().center());
    // The parameter is moved away twice while the button stays down. One return could come from
    // the press itself; the second needs the repeat.
    for (int round = 0; round < 2; ++round) {
        setParameter(2, 4, defaultFrequency + 10);
        EXPECT_TRUE(waitUntil([&] { return parameter(2, 4) == defaultFrequency; })) << "round " << round;
    }
    // Off the button the release gives no click.
    moveMouse(*flat, {-40, -40});
    QTest::mouseRelease(flat, Qt::LeftButton, {}, {-40, -40});
    settle();
    EXPECT_FALSE(child<QTimer>(m_window, "flatTimer")->isActive());
}

TEST_F(Equaliser, TheTypeButtonAndItsIndicatorBothSwitchDriveAndClean)
{
    auto* indicator = child<COnOffButton>(m_window, "driveCleanToggle");
    const int type = parameter(27, 4);
    click(child<COnOffButton>(m_window, "typeToggle"));
    EXPECT_NE(parameter(27, 4), type);
    EXPECT_EQ(indicator->isOn(), parameter(27, 4) != 0);
    click(child<COnOffButton>(m_window, "typeToggle"));
    EXPECT_EQ(parameter(27, 4), type);
    // Through the window, which hands the click to whatever lies under the pointer.
    QWidget* top = m_window->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, indicator->mapTo(top, indicator->rect().center()));
    settle();
    // This click bypasses the click helper, so the wait for the switch to accept a new press is
    // repeated here.
    EXPECT_TRUE(waitUntil([indicator] { return !indicator->isClicked(); }));
    EXPECT_NE(parameter(27, 4), type) << "The indicator is a switch of its own";
    EXPECT_EQ(indicator->isOn(), parameter(27, 4) != 0);
}

TEST_F(Equaliser, TheBarFoldsTheGraphAwayAndItStaysFoldedWhenOpenedAgain)
{
    const int height = m_window->height();
    // Only the middle of the bar reacts, so 10 pixels from its left edge must change nothing.
    clickBar(10);
    EXPECT_EQ(m_window->height(), height) << "Beside the bar's middle";
    clickBar(m_window->width() / 2);
    EXPECT_EQ(m_window->height(), height - kFold);
    EXPECT_FALSE(child<QWidget>(m_window, "VEQGraphBG")->isVisible());
    EXPECT_FALSE(child<QWidget>(m_window, "zoomInButton")->isVisible());

    // Opening the entry again must give the same window, not a second one, and must not unfold it.
    EXPECT_EQ(openEntry(kEqualiser, 4), m_window);
    EXPECT_EQ(m_window->height(), height - kFold);
    EXPECT_FALSE(child<QWidget>(m_window, "VEQGraphBG")->isVisible());
    clickBar(m_window->width() / 2);
    EXPECT_EQ(m_window->height(), height);
    EXPECT_TRUE(child<QWidget>(m_window, "VEQGraphBG")->isVisible());
    EXPECT_TRUE(child<QWidget>(m_window, "zoomOutButton")->isVisible());
}

TEST_F(Equaliser, TheLevelMetersReachEveryPicture)
{
    for (const char* name : {"LevelMeterL", "LevelMeterR"}) {
        const auto* meter = child<CPixmapMeter>(m_window, name);
        std::set<int> pictures;
        // Steps through the 16-bit range in 4096 codes, the last being 65520, and the set keeps
        // each picture index once.
        for (int code = 0; code <= 0xFFFF; code += 16)
            pictures.insert(meter->meterLevelIndex(uint16_t(code)));
        EXPECT_EQ(pictures.size(), 12U) << name;
    }
}

} // namespace
