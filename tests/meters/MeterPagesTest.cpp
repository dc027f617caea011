// The four meter pages: what their meters are addressed to, what they show and what the controls change.

#include "memapi/MemoryAccess.h"
#include "memapi/ValueTable.h"
#include "tests/meters/MeterWindowFixture.h"
#include "tests/support/Input.h"
#include "tests/support/Meters.h"
#include "tests/support/Waiting.h"
#include "widgets/controls/CFader.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CTKTabWidget.h"
#include "widgets/controls/StateDisplayWidget.h"
#include "widgets/graphs/CMeter.h"

#include <QFrame>
#include <QImage>
#include <QTest>

#include <cstring>

namespace {

// Tab ids. The fixture also uses them as indexes into its menu items and page names, so their
// values must keep to that order.
constexpr int kInputs = 0;
constexpr int kOutputs = 1;
constexpr int kInputReduction = 2;
constexpr int kOutputReduction = 3;
constexpr int kOver = 8191;
constexpr int kFullScale = 4095;

// Shorthands for the tests below, which find a meter by its column's place on the page and feed it
// by address.
class MeterPagesTest : public MeterWindowFixture {
protected:
    // Has a side effect: the window switches to that tab. Editors returned earlier stay usable
    // after the switch, which lets tests hold several pages at once.
    QWidget& page(int tab) { return editorOn(choosePage(tab), tab); }

    /// Delivers a reading to the meters of that address, such as "02kMeterInputRaw/kMeterInPostFader".
    void feed(const QString& address, int level)
    {
        // The first two characters are the channel in hexadecimal, the rest is the name:
        // "3fkMeterInputRaw/kMeterInPostOn" feeds channel 63.
        feedMeter(memory(), address.mid(2).toLatin1(), address.left(2).toInt(nullptr, 16), level);
    }
};

/// The text that a label shows for a fader value: the console's text without its unit.
QString faderText(IMemAPI& memory, int value)
{
    QString text = valueText(memory, Table::Level, value);
    // A text of four characters loses its last two, a text of any other length its last three.
    text.chop(text.size() == 4 ? 2 : 3);
    return text;
}

} // namespace

TEST_F(MeterPagesTest, EachPointReaddressesTheColumnsOfItsKindOnly)
{
    // Level channels count within their kind, clip channels within their block. Input column 63 is
    // level 3f, but its lamp is 0f, since its block starts at column 48. Output column 35 is
    // stereo channel 3, as stereo starts at 32, while its lamp is 0b because matrix and stereo
    // share a block that starts at 24. A null clip means that the column has no lamp.
    const struct {
        const char* point;
        int value;
        int tab;
        int column;
        const char* level;
        const char* clip;
    } cases[] = {
        {"kMeterSetupInpPoint", 3, kInputs, 2, "02kMeterInputRaw/kMeterInPostFader",
         "02kMeterSigmaClip/kMeterInput1_24"},
        {"kMeterSetupInpPoint", 0, kInputs, 24, "18kMeterInputRaw/kMeterInPreAtt",
         "00kMeterSigmaClip/kMeterInput25_48"},
        {"kMeterSetupInpPoint", 4, kInputs, 63, "3fkMeterInputRaw/kMeterInPostOn",
         "0fkMeterSigmaClip/kMeterStIn_FxRtn"},
        {"kMeterSetupOutPoint", 2, kOutputs, 0, "00kMeterMixRaw/kMeterOutPostFader", "00kMeterSigmaClip/kMeterMix"},
        {"kMeterSetupOutPoint", 2, kOutputs, 24, "00kMeterMatrixRaw/kMeterOutPostFader",
         "00kMeterSigmaClip/kMeterMatrix_Stereo"},
        {"kMeterSetupOutPoint", 4, kOutputs, 35, "03kMeterStereoRaw/kMeterOutPostDelay",
         "0bkMeterSigmaClip/kMeterMatrix_Stereo"},
        {"kMeterSetupCuePoint", 1, kOutputs, 38, "02kMeterMonitorRaw/kMeterMonPostDelay", nullptr},
        {"kMeterSetupCuePoint", 1, kOutputs, 40, "01kMeterCueRaw/kMeterCuePostDelay", nullptr},
    };
    QWidget& inputs = page(kInputs);
    QWidget& outputs = page(kOutputs);
    // The columns are fetched once: a new point changes the addresses of the meters, not the
    // widgets.
    const QList inputColumns = columns(inputs);
    const QList outputColumns = columns(outputs);
    ASSERT_EQ(outputColumns.size(), 41);
    for (const auto& [point, value, tab, column, levelAddress, clipAddress] : cases) {
        set((QString("kSetupMeterSetup/") + point).toLatin1(), 0, value);
        // The meters take their new addresses from the events that the write causes, so these must
        // be delivered before the addresses are read.
        settle();
        QFrame& frame = *(tab == kInputs ? inputColumns : outputColumns)[column];
        EXPECT_EQ(level(frame).namedAddress(), levelAddress) << point << " " << value;
        EXPECT_EQ(clip(frame) ? clip(frame)->namedAddress() : QString(), clipAddress ? clipAddress : QString());
    }
    // The last cases changed the cue point only.
    EXPECT_EQ(level(*outputColumns[35]).namedAddress(), "03kMeterStereoRaw/kMeterOutPostDelay");
    set("kSetupMeterSetup/kMeterSetupOutPoint", 0, 0);
    settle();
    // Conversely, the output point just set to 0 must leave the cue columns at the point of the
    // last case.
    EXPECT_EQ(level(*outputColumns[39]).namedAddress(), "00kMeterCueRaw/kMeterCuePostDelay");
}

TEST_F(MeterPagesTest, AReadingMovesItsColumnAtItsPointAndAnOverLightsOnlyItsLamp)
{
    const QList inputColumns = columns(page(kInputs));
    CMeter& ch3 = level(*inputColumns[2]);
    set("kSetupMeterSetup/kMeterSetupInpPoint", 0, 2);
    settle();
    // The first reading fed ends the console's own, whose last may still be shown.
    feed("02kMeterInputRaw/kMeterInPreFader", 0);
    // At point 2 the meter is addressed to the pre-fader reading, so a full post-fader reading of
    // the same channel must not reach it.
    feed("02kMeterInputRaw/kMeterInPostFader", kFullScale);
    settle();
    EXPECT_FALSE(isLit(ch3)) << "a post-fader reading at PRE FADER";

    set("kSetupMeterSetup/kMeterSetupInpPoint", 0, 3);
    settle();
    // Clears the neighbour first, so that its dark column below cannot depend on an earlier
    // reading of the console.
    feed("03kMeterInputRaw/kMeterInPostFader", 0);
    feed("02kMeterInputRaw/kMeterInPostFader", kFullScale);
    EXPECT_TRUE(waitUntil([&] { return isLit(ch3); }));
    EXPECT_FALSE(isLit(level(*inputColumns[3])));

    // These zeros cover the lamps most easily confused with channel 3: the two beside it, columns
    // 1 and 3, and channel 02 of the other two blocks, columns 26 and 50.
    for (const char* clip : {"01kMeterSigmaClip/kMeterInput1_24", "03kMeterSigmaClip/kMeterInput1_24",
                             "02kMeterSigmaClip/kMeterInput25_48", "02kMeterSigmaClip/kMeterStIn_FxRtn"})
        feed(clip, 0);
    feed("02kMeterSigmaClip/kMeterInput1_24", kOver);
    EXPECT_TRUE(waitUntil([&] { return isLit(*clip(*inputColumns[2])); }));
    for (int column : {1, 3, 26, 50})
        EXPECT_FALSE(isLit(*clip(*inputColumns[column]))) << column;
}

TEST_F(MeterPagesTest, WithPeakHoldTheMarkStaysAtTheHighestLevel)
{
    constexpr int kReadings = 12;
    QWidget& inputs = page(kInputs);
    QTest::mouseClick(inputs.findChild<COnOffButton*>("onoff_peakhold"), Qt::LeftButton);
    settle();
    EXPECT_EQ(get("kSetupMeterSetup/kMeterSetupPeakHold"), 1);
    // This test feeds no readings itself, so the movement it watches has to come from the console.
    waitUntilOnline();

    // The top lit row is the mark: from then on it may only rise.
    CMeter& ch1 = level(*columns(inputs).front());
    // Scans from the top for the first row that differs from the unlit picture, and returns the
    // height if none does. Both images are converted to 32 bits per pixel so that whole rows can
    // be compared byte by byte, with no padding at their ends.
    const auto topLitRow = [&] {
        const QImage shown = ch1.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage unlit = ch1.meterBgndImage().toImage().convertToFormat(QImage::Format_RGB32);
        int y = 0;
        while (y < shown.height() &&
               std::memcmp(shown.constScanLine(y), unlit.constScanLine(y), shown.bytesPerLine()) == 0)
            ++y;
        return y;
    };
    QImage last = ch1.grab().toImage();
    // Compares with the picture of the previous call and keeps the new one in its place, so each
    // true stands for one further change of the meter.
    const auto changed = [&] {
        const QImage shown = ch1.grab().toImage();
        return shown != std::exchange(last, shown);
    };
    // A reading taken before the switch may still be on its way.
    constexpr int kStale = 2;
    for (int reading = 0; reading < kStale; ++reading)
        ASSERT_TRUE(waitUntil(changed));
    int highest = topLitRow();
    for (int reading = 0; reading < kReadings; ++reading) {
        ASSERT_TRUE(waitUntil(changed));
        // Rows count downwards, so a higher mark has a smaller number. Once the mark has reached
        // row 30, a later top at row 35 fails.
        EXPECT_LE(topLitRow(), highest) << "the mark fell";
        highest = std::min(highest, topLitRow());
    }
}

TEST_F(MeterPagesTest, PullingAFaderDownInAStripLowersItsMeterAfterTheFaderOnly)
{
    constexpr int kPreFader = 2;
    constexpr int kPostFader = 3;
    constexpr int kNominal = 823;
    QFrame& ch3 = *columns(page(kInputs))[2];
    set("kInputFader/kFader", 2, kNominal);
    set("kSetupMeterSetup/kMeterSetupInpPoint", 0, kPostFader);
    waitUntilOnline();
    // Makes sure that a signal is present before the fader moves; without it the meter could be
    // dark below for want of input.
    EXPECT_TRUE(waitUntil([&] { return isLit(level(ch3)); }));

    QWidget& strips = *choose("Windows/INPUT CH/CH 1-24");
    // Strip names count from 1, so ChannelStrip3 is the channel at index 2. The meter window stays
    // alive behind this one, and `ch3` is still read below.
    auto& fader = *strips.findChild<QWidget*>("ChannelStrip3")->findChild<CFader*>("fadFader");
    // From the middle of the handle to the lowest pixel row, which pulls the fader to its foot.
    drag(fader, {fader.sliderRect().center(), {fader.width() / 2, fader.height() - 1}});
    settle();
    EXPECT_LT(get("kInputFader/kFader", 2), kNominal);
    EXPECT_EQ(label(ch3).text(), faderText(memory(), get("kInputFader/kFader", 2)));
    EXPECT_TRUE(waitUntil([&] { return !isLit(level(ch3)); })) << "a fader at its foot passes nothing";

    set("kSetupMeterSetup/kMeterSetupInpPoint", 0, kPreFader);
    // The fader is still down. The meter lighting up again shows that the signal never stopped and
    // that only the point decides what the fader does to it.
    EXPECT_TRUE(waitUntil([&] { return isLit(level(ch3)); })) << "before the fader";
}

TEST_F(MeterPagesTest, FaderLabelsShowTheFaderWithoutItsUnit)
{
    const QList inputColumns = columns(page(kInputs));
    const QList outputColumns = columns(page(kOutputs));
    for (const int value : {823, 600, 1023, 0}) {
        set("kInputFader/kFader", 2, value);
        set("kMatrixFader/kFader", 1, value);
        settle();
        EXPECT_EQ(label(*inputColumns[2]).text(), faderText(memory(), value)) << value;
        // Matrix outputs start at column 24, so matrix channel 1 is column 25.
        EXPECT_EQ(label(*outputColumns[25]).text(), faderText(memory(), value)) << value;
    }
    // Every text of the fader's travel fits its label whole.
    constexpr int kFaderTop = 1023;
    const CLabelDisplay& shown = label(*inputColumns[2]);
    // Tries each of the 1024 fader values, and stops at the first text that is too wide.
    for (int value = 0; value <= kFaderTop; ++value) {
        const QString text = faderText(memory(), value);
        ASSERT_LE(shown.fontMetrics().horizontalAdvance(text), shown.contentsRect().width()) << qPrintable(text);
    }
    // The monitor and cue columns have a label too, but it must stay empty.
    for (int column = 36; column < 41; ++column)
        EXPECT_EQ(label(*outputColumns[column]).text(), "") << column;
    // The gain-reduction pages show the faders too.
    set("kInputFader/kFader", 2, 823);
    settle();
    EXPECT_EQ(label(*columns(page(kInputReduction))[2]).text(), faderText(memory(), 823));
}

TEST_F(MeterPagesTest, GateAndCompressorStayExactlyOneOn)
{
    QWidget& reduction = page(kInputReduction);
    auto& comp = *reduction.findChild<COnOffButton*>("onoff_comp");
    auto& gate = *reduction.findChild<COnOffButton*>("onoff_gate");
    auto& title = *reduction.findChild<StateDisplayWidget*>("label_CompGr");
    CMeter& ch1 = level(*columns(reduction).front());
    CMeter& st4r = level(*columns(reduction).back());

    // Starts with the state before any press. Pressing the button that is already on, gate in the
    // second case and comp in the fourth, must leave it on and not switch both off.
    const struct {
        COnOffButton* pressed;
        bool gateMode;
    } presses[] = {{nullptr, true}, {&gate, true}, {&comp, false}, {&comp, false}, {&gate, true}};
    for (const auto& [pressed, gateMode] : presses) {
        if (pressed) {
            QTest::mouseClick(pressed, Qt::LeftButton);
            // A button takes no second click while it still shows the first.
            EXPECT_TRUE(waitUntil([&] { return !pressed->isClicked(); }));
        }
        settle();
        const char* shown = gateMode ? "kMeterInputRaw/kMeterInGateGR" : "kMeterInputRaw/kMeterInCompGR";
        EXPECT_EQ(gate.isChecked(), gateMode) << (pressed ? qPrintable(pressed->objectName()) : "at first");
        EXPECT_EQ(comp.isChecked(), !gateMode);
        EXPECT_EQ(title.value(), gateMode ? 1 : 0);
        EXPECT_EQ(ch1.namedAddress(), QString("00") + shown);
        // 37 is hexadecimal for 55, the last column. Checking the first and last columns shows
        // that the whole row was readdressed.
        EXPECT_EQ(st4r.namedAddress(), QString("37") + shown);
    }
}

TEST_F(MeterPagesTest, OutputGainReductionIsAddressedOnceAtConnection)
{
    const QList outputColumns = columns(page(kOutputReduction));
    ASSERT_EQ(outputColumns.size(), 36);
    // The channel restarts with each kind: column 23 is MIX 17 in hexadecimal, column 31 is matrix
    // 31 - 24 = 7 and column 35 is stereo 35 - 32 = 3.
    EXPECT_EQ(level(*outputColumns[23]).namedAddress(), "17kMeterMixRaw/kMeterOutCompGR");
    EXPECT_EQ(level(*outputColumns[31]).namedAddress(), "07kMeterMatrixRaw/kMeterOutCompGR");
    EXPECT_EQ(level(*outputColumns[35]).namedAddress(), "03kMeterStereoRaw/kMeterOutCompGR");
}

TEST_F(MeterPagesTest, PairsLightTheirHeartsAndThePairModeRenumbersTheStrips)
{
    QWidget& inputs = page(kInputs);
    QWidget& outputs = page(kOutputs);
    set("kInputPair/kPair", 2, 1);
    set("kMixPair/kPair", 0, 1);
    set("kSetupPairMode/kPairMode", 0, 1);
    settle();
    // Collects the value of each indicator with that address, so a comparison with a list also
    // checks how many there are: one heart per pair, but two indicators for the pair mode.
    const auto shown = [](QWidget& page, const QString& address) {
        QList<int> values;
        for (StateDisplayWidget* indicator : page.findChildren<StateDisplayWidget*>())
            if (indicator->namedAddress() == address)
                values << indicator->value();
        return values;
    };
    EXPECT_EQ(shown(inputs, "02kInputPair/kPair"), QList{1});
    EXPECT_EQ(shown(inputs, "04kInputPair/kPair"), QList{0});
    EXPECT_EQ(shown(outputs, "00kMixPair/kPair"), QList{1});
    EXPECT_EQ(shown(inputs, "00kSetupPairMode/kPairMode"), QList({1, 1}));
    EXPECT_EQ(shown(page(kInputReduction), "02kInputPair/kPair"), QList{1});
    // The fifth MIX heart lies in its own frame, past the gap after the fourth pair.
    const auto* heart = page(kOutputReduction).findChild<StateDisplayWidget*>("outgr_state4");
    ASSERT_TRUE(heart);
    EXPECT_EQ(heart->parentWidget()->objectName(), "outgr_stateFrame5");
    // The fifth pair has index 4: four steps of 50 from 78, plus the gap of 8, put it at x = 286.
    EXPECT_EQ(heart->parentWidget()->geometry(), QRect(78 + 4 * 50 + 8, 204, 8, 7));
    // A pair is addressed by its first channel, so index 4 gives 4 * 2 = 08.
    EXPECT_EQ(heart->namedAddress(), "08kMixPair/kPair");
}

TEST_F(MeterPagesTest, AFramePaintsTheMetersOfTheShownPageOnly)
{
    QWidget* pages[4];
    // Visits all four tabs so that their meters exist and could be painted; only then is the
    // output page brought back to the front.
    for (int tab = 3; tab >= 0; --tab)
        pages[tab] = &page(tab);
    QWidget& meters = choosePage(kOutputs);
    ASSERT_EQ(tabs(meters).tabId(), kOutputs);

    struct Counter : QObject {
        std::map<QObject*, int> paints;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // Adds 1 for a paint event and 0 for others. Returning false lets the event go on to
            // the meter, which would otherwise never paint.
            paints[watched] += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    QList<CMeter*> all;
    for (QWidget* page : pages)
        all += page->findChildren<CMeter*>();
    // 64 input columns with a lamp each make 128, the outputs have 41 levels and 36 lamps, and the
    // reduction pages add 56 and 36.
    EXPECT_EQ(all.size(), 297) << "levels, reductions and clip lamps";
    for (CMeter* meter : all)
        meter->installEventFilter(&counter);
    // Hidden meters get a full reading as well, so they have a reason to repaint and their zero
    // counts below mean something.
    for (CMeter* meter : all)
        feed(meter->namedAddress(), kFullScale);
    const QList shownMeters = pages[kOutputs]->findChildren<CMeter*>();
    EXPECT_TRUE(waitUntil(
        [&] { return std::ranges::all_of(shownMeters, [&](CMeter* meter) { return counter.paints[meter] > 0; }); }));
    // Checked only after each visible meter has painted, so the readings have had time to show.
    for (int tab : {kInputs, kInputReduction, kOutputReduction})
        for (CMeter* meter : pages[tab]->findChildren<CMeter*>())
            EXPECT_EQ(counter.paints[meter], 0) << qPrintable(meter->namedAddress());
}
