#include "tests/effects/EffectTest.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/StateDisplayWidget.h"

#include <QRegularExpression>

namespace {

struct Compressor : EffectTest {};

TEST_F(Compressor, KneeSwitchesStepTheKneeOfTheirChannel)
{
    QWidget* window = openEffect(kVorn70, 3);
    ASSERT_TRUE(window);
    setParameter(8, 3, 2);
    auto* knee = child<StateDisplayWidget>(window, "stateDisplayWidget2");
    ASSERT_EQ(knee->value(), 2);
    click(child<COnOffButton>(window, "tollan_swKneeButton_2"));
    EXPECT_EQ(parameter(8, 3), 0);
    EXPECT_EQ(knee->value(), 0);
    click(child<COnOffButton>(window, "tollan_swKneeButton_1"));
    EXPECT_EQ(parameter(2, 3), 1) << "The first channel's knee";
    EXPECT_EQ(parameter(8, 3), 0);
}

TEST_F(Compressor, EitherLinkSwitchTogglesTheLinkThatBothShow)
{
    QWidget* window = openEffect(kVorn70, 3);
    ASSERT_TRUE(window);
    for (const char* button : {"tollan_swLinkButton_1", "tollan_swLinkButton_2"}) {
        const int before = parameter(13, 3);
        click(child<COnOffButton>(window, button));
        EXPECT_EQ(parameter(13, 3), 1 - before) << button;
        EXPECT_EQ(child<StateDisplayWidget>(window, "linkLED")->value(), 1 - before);
        EXPECT_EQ(child<StateDisplayWidget>(window, "linkLED_2")->value(), 1 - before);
    }
}

TEST_F(Compressor, OnlyTheRatioLabelsCarryTheirUnit)
{
    QWidget* window = openEffect(kVorn70s, 1);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->findChild<QWidget*>("linkLED"));
    EXPECT_FALSE(window->findChild<QWidget*>("tollan_swLinkButton_1"));
    // The console's texts end in their units.
    EXPECT_TRUE(child<CLabelDisplay>(window, "tollan_ratioLabel")->text().endsWith(":1"));
    for (const char* label : {"tollan_thresholdLabel", "tollan_attackLabel", "tollan_outputLabel"})
        EXPECT_FALSE(child<CLabelDisplay>(window, label)->text().contains(QRegularExpression("[a-zA-Z]"))) << label;
}

} // namespace
