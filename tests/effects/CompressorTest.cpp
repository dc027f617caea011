/*
 * Opens compressor editors on a unit and checks that clicks on their switches reach the right
 * parameter, meter or lamp. Dual models have controls per channel, told apart by a suffix in the
 * object name, while the single ones use one set for both sides. The meter tests read back which
 * widgets are visible or checked, and the others compare parameters with the displays that show
 * them.
 */
#include "tests/effects/EffectTest.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CRadioButton.h"
#include "widgets/controls/StateDisplayWidget.h"
#include "widgets/graphs/CPixmapMeter.h"

#include <QRegularExpression>

namespace {

struct Compressor : EffectTest {
    /// The meter of a channel or side that is shown, with its address.
    QString shownMeter(QWidget* window, const QString& side)
    {
        // Collects each visible kind instead of stopping at the first, so a result with one entry
        // proves that the others are hidden. The address loses its part before the slash; the Off
        // meter has none, which leaves "OffMeter " with its trailing space.
        QStringList shown;
        for (const char* kind : {"GRMeter", "VUMeter", "OffMeter"}) {
            const auto* meter = child<CPixmapMeter>(window, qPrintable(QString("mrvcp_%1%2").arg(kind, side)));
            if (meter && meter->isVisible())
                shown << QString("%1 %2").arg(kind, meter->namedAddress().section('/', 1));
        }
        return shown.join(", ");
    }

    /// The one radio that is on in a channel's group.
    QString checkedRadio(QWidget* window, const QString& side)
    {
        // Two radios on at once would both be listed, so comparing with a single name also checks
        // that they exclude each other.
        QStringList on;
        for (const char* mode : {"Push_10Radio", "Push_20Radio", "GRRadio", "OffRadio"})
            if (child<CRadioButton>(window, qPrintable(QString("mrvcp_%1%2").arg(mode, side)))->isChecked())
                on << mode;
        return on.join(", ");
    }
};

TEST_F(Compressor, EachChannelOfTheDualVorn80ChoosesItsOwnMeter)
{
    QWidget* window = openEffect(kVorn80, 5);
    ASSERT_TRUE(window);
    for (const char* side : {"_1", "_2"}) {
        // "_1" without its underscore gives kMeterGR1, and "_2" gives kMeterGR2.
        EXPECT_EQ(shownMeter(window, side), "GRMeter kMeterGR" + QString(side).mid(1));
        EXPECT_EQ(checkedRadio(window, side), "GRRadio");
    }
    click(child<CRadioButton>(window, "mrvcp_Push_10Radio_2"));
    click(child<CRadioButton>(window, "mrvcp_Push_20Radio_2"));
    EXPECT_EQ(checkedRadio(window, "_2"), "Push_20Radio");
    // The level meter of the second channel is kMeterVU4, not 2; the single model below uses 3 and
    // 4 for left and right.
    EXPECT_EQ(shownMeter(window, "_2"), "VUMeter kMeterVU4");
    EXPECT_EQ(child<CPixmapMeter>(window, "mrvcp_VUMeter_2")->channel, 4);
    EXPECT_EQ(shownMeter(window, "_1"), "GRMeter kMeterGR1");
    click(child<CRadioButton>(window, "mrvcp_OffRadio_1"));
    EXPECT_EQ(checkedRadio(window, "_1"), "OffRadio");

    // Opened again, the window is only raised and bound anew, which shows every bound widget.
    EXPECT_EQ(openEntry(kVorn80, 5), window);
    // The choice has to be applied again after the binding, or the meters it had hidden would be
    // listed here too.
    EXPECT_EQ(shownMeter(window, "_1"), "OffMeter ");
    EXPECT_EQ(shownMeter(window, "_2"), "VUMeter kMeterVU4");
}

TEST_F(Compressor, TheSingleVorn80SwitchesBothMeters)
{
    QWidget* window = openEffect(kVorn80s, 2);
    ASSERT_TRUE(window);
    EXPECT_EQ(shownMeter(window, "_L"), "GRMeter kMeterGR1");
    EXPECT_EQ(shownMeter(window, "_R"), "GRMeter kMeterGR2");
    click(child<CRadioButton>(window, "mrvcp_Push_20Radio"));
    // One radio without a suffix serves both sides, so each click has to change the left and the
    // right meter.
    EXPECT_EQ(shownMeter(window, "_L"), "VUMeter kMeterVU3");
    EXPECT_EQ(shownMeter(window, "_R"), "VUMeter kMeterVU4");
    click(child<CRadioButton>(window, "mrvcp_OffRadio"));
    EXPECT_EQ(shownMeter(window, "_L"), "OffMeter ");
    EXPECT_EQ(shownMeter(window, "_R"), "OffMeter ");
    EXPECT_EQ(checkedRadio(window, ""), "OffRadio");
}

TEST_F(Compressor, KneeSwitchesStepTheKneeOfTheirChannel)
{
    QWidget* window = openEffect(kVorn70, 3);
    ASSERT_TRUE(window);
    // Parameter 8 is the second channel's knee, on unit 3. It starts at 2, the last step, so that
    // the next click must wrap round to 0.
    setParameter(8, 3, 2);
    auto* knee = child<StateDisplayWidget>(window, "stateDisplayWidget2");
    ASSERT_EQ(knee->value(), 2);
    click(child<COnOffButton>(window, "tollan_swKneeButton_2"));
    EXPECT_EQ(parameter(8, 3), 0);
    EXPECT_EQ(knee->value(), 0);
    click(child<COnOffButton>(window, "tollan_swKneeButton_1"));
    // The first channel's knee is parameter 2 and goes from 0 to 1, while parameter 8 stays where
    // the other switch left it.
    EXPECT_EQ(parameter(2, 3), 1) << "The first channel's knee";
    EXPECT_EQ(parameter(8, 3), 0);
}

TEST_F(Compressor, EitherLinkSwitchTogglesTheLinkThatBothShow)
{
    QWidget* window = openEffect(kVorn70, 3);
    ASSERT_TRUE(window);
    for (const char* button : {"tollan_swLinkButton_1", "tollan_swLinkButton_2"}) {
        // Read anew for each button, as the second click starts from what the first one left: if
        // that turned the link on, this one turns it off.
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
    // The single model has no second channel to link, so neither the lamp nor the switch may
    // exist.
    EXPECT_FALSE(window->findChild<QWidget*>("linkLED"));
    EXPECT_FALSE(window->findChild<QWidget*>("tollan_swLinkButton_1"));
    // The console's texts end in their units.
    EXPECT_TRUE(child<CLabelDisplay>(window, "tollan_ratioLabel")->text().endsWith(":1"));
    // A letter left in the text would be part of a unit, so a label reading "-12 dB" would fail.
    for (const char* label : {"tollan_thresholdLabel", "tollan_attackLabel", "tollan_outputLabel"})
        EXPECT_FALSE(child<CLabelDisplay>(window, label)->text().contains(QRegularExpression("[a-zA-Z]"))) << label;
}

} // namespace
