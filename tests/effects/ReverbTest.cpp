/*
 * Runs the same zoom and panel tests on the hall, room and plate reverbs, then checks the hall's
 * graph knob and time slider against memory. A case holds what differs between the windows: the
 * prefix of the control names, the zoom-out button and the first span. The parameterised fixture
 * opens that kind on unit 2 and finds controls by prefix and part, while the hall test opens its
 * own window.
 */
#include "tests/effects/EffectTest.h"
#include "tests/support/Input.h"
#include "widgets/controls/CAnimMenu.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CPixmapSwitcher.h"
#include "widgets/controls/CPullDownMenu.h"
#include "widgets/controls/CTextSlider.h"
#include "widgets/graphs/reverb/CReverbGraph.h"
#include "widgets/graphs/reverb/ReverbKnob.h"

namespace {

// The zoom-out button is named in full because the room's spelling breaks the pattern, so prefix
// plus a common part would not find it in all three windows.
struct ReverbCase {
    EffectKind kind;
    const char* prefix;
    const char* decrement;
    const char* firstZoom;
};

void PrintTo(const ReverbCase& reverb, std::ostream* out)
{
    *out << reverb.prefix;
}

struct Reverb : EffectTest, testing::WithParamInterface<ReverbCase> {
    QString name(const char* part) const { return GetParam().prefix + QString(part); }

    template <typename Child>
    Child* part(const char* name)
    {
        // The parameter hides the function of the same name, so this-> is needed to reach it.
        return child<Child>(m_window, qPrintable(this->name(name)));
    }

    /// The zoom as the menu, the grid and the graph show it.
    QString zoom()
    {
        // The grid's picture number serves as the index into the menu's semicolon-separated list.
        // If the graph disagrees, the text returned matches no span, so the caller's comparison
        // fails and prints the reason.
        const int shown = part<CPixmapSwitcher>("Graph")->getCurrentImageID();
        if (part<CReverbGraph>("ReverbGraph")->getZoom() != shown)
            return "the graph differs from its grid";
        return part<CPullDownMenu>("ZoomPDMenu")->menuItemList().split(';').value(shown);
    }

    void SetUp() override
    {
        EffectTest::SetUp();
        m_window = openEffect(GetParam().kind, 2);
        ASSERT_TRUE(m_window);
    }

    QWidget* m_window = nullptr;
};

TEST_P(Reverb, ZoomsFromItsFirstSpanAndStopsAtBothEnds)
{
    EXPECT_EQ(zoom(), GetParam().firstZoom);
    auto* decrement = child<COnOffButton>(m_window, GetParam().decrement);
    auto* increment = part<COnOffButton>("IncZoomTgl");
    // More presses than there are steps to the end. The single step back up at the close also
    // shows that surplus presses are not stored: from 500ms one press must reach 1s at once.
    for (int press = 0; press < 9; ++press)
        click(increment);
    EXPECT_EQ(zoom(), "50s");
    for (int press = 0; press < 9; ++press)
        click(decrement);
    EXPECT_EQ(zoom(), "500ms");
    click(increment);
    EXPECT_EQ(zoom(), "1s");
}

TEST_P(Reverb, TheDialButtonSlidesThePanelAndTheLabelFollows)
{
    auto* slide = part<CAnimMenu>("AnimMenu");
    auto* panel = part<QFrame>("Params");
    auto* label = part<CPixmapSwitcher>("OpenCloseLabel");
    // Picture 1 of the label stands for open and picture 0 for closed.
    ASSERT_TRUE(slide->getOpen() && panel->isVisible() && label->getCurrentImageID() == 1) << "It opens at once";
    auto* dial = part<COnOffButton>("AnimDial");
    click(dial);
    EXPECT_FALSE(panel->isVisible()) << "The panel goes as the slide begins";
    EXPECT_EQ(label->getCurrentImageID(), 1);
    EXPECT_TRUE(dial->isOn()) << "The dial latches";
    // The label changes only when the slide has ended, so its picture is read after this wait.
    ASSERT_TRUE(waitUntil([&] { return slide->getClosed(); }));
    EXPECT_EQ(label->getCurrentImageID(), 0);
    click(dial);
    EXPECT_FALSE(dial->isOn());
    EXPECT_FALSE(panel->isVisible()) << "The panel comes when the slide ends";
    ASSERT_TRUE(waitUntil([&] { return slide->getOpen(); }));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(label->getCurrentImageID(), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Reverb,
                         testing::Values(ReverbCase{kHall, "largeHall", "largeHallDecZoomTgl", "4s"},
                                         ReverbCase{kRoom, "warmRoom", "warmRoomDecZomTgl", "1s"},
                                         ReverbCase{kPlate, "plate1", "plate1DecZoomTgl", "3s"}));

// Separate from the parameterised fixture, since these control names belong to the hall alone.
struct HallReverb : EffectTest {};

TEST_F(HallReverb, TheGraphsKnobsAndTheDeskMoveTheSliders)
{
    QWidget* window = openEffect(kHall, 3);
    ASSERT_TRUE(window);
    auto* graph = child<CReverbGraph>(window, "largeHallReverbGraph");
    auto* time = child<CTextSlider>(window, "largeHallParamReverbTime");
    const int before = parameter(1, 3);
    auto* knob = graph->findChild<ReverbKnob*>("ReverbTineKnob");
    ASSERT_TRUE(knob);
    const QPoint grip = knob->rect().topLeft() + QPoint(10, 4);
    // Pulls the knob 70 pixels to the right in two moves, which must lengthen the time.
    drag(*graph, {grip, grip + QPoint(35, 4), grip + QPoint(70, 9)});
    settle();
    EXPECT_GT(parameter(1, 3), before);
    EXPECT_EQ(time->value(), parameter(1, 3));

    // The time's text depends on the room size, which the desk changes.
    const QString text = time->valueText();
    // Picks a room size away from the present one, whatever that is: 20 becomes 2, and 5 becomes
    // 28. The time parameter itself is not written, so only its text can be expected to change.
    setParameter(6, 3, parameter(6, 3) > 10 ? 2 : 28);
    EXPECT_NE(time->valueText(), text);
}

} // namespace
