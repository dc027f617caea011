/*
 * Requests meters from the console and checks the codes they receive offline, online and while
 * other meters are being stopped or deleted. Listeners record the raw bytes, and codes() turns
 * these into 13-bit or 12-bit levels for the comparisons. Time passes in ticks of the console, so
 * a test waits for a number of ticks or until the console no longer ticks. The last two tests need
 * no signal: they check the scale tables and the conversion from decibels to codes.
 */
#include "tests/support/Meters.h"

#include "console/meters/LevelCode.h"
#include "tests/console/Listener.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

namespace {

using namespace testing;

class ConsoleMeters : public ConsoleTest {
protected:
    // The listener belongs to m_meters, so the reference stays good until the fixture ends. A test
    // may delete it earlier, since a QObject then leaves its parent by itself.
    Listener& meter(const char* name, int channel)
    {
        auto* listener = new Listener({}, &m_meters);
        const auto cell = cellOf(memory(), name, channel);
        EXPECT_EQ(memory().MAPI_reqMeterData(true, listener, cell.element, cell.parameter, cell.channel), S_OK);
        return *listener;
    }

    /// Until the console has nothing left to do by itself.
    void waitUntilAsleep()
    {
        ASSERT_TRUE(waitUntil([this] { return !dynamic_cast<PelmarIMemAPI&>(memory()).isTicking(); }));
    }

    void waitForTicks(int count)
    {
        // Counts from this call on; earlier ticks are not included.
        const QSignalSpy ticks(memory().MAPI_qself(), SIGNAL(frequentServiceEvent()));
        ASSERT_TRUE(waitUntil([&] { return ticks.size() >= count; }));
    }

    // Puts together two bytes of seven bits, the higher one first: 25, 25 gives 25 * 128 + 25 =
    // 3225. The pair at byte 0 is the level, the pair at byte 2 the held peak.
    static std::vector<int> codes(const Listener& meter, int firstByte = 0)
    {
        std::vector<int> result;
        for (const Listener::Bytes& bytes : meter.readings)
            result.push_back(bytes[firstByte] << 7 | bytes[firstByte + 1]);
        return result;
    }

private:
    // Destroyed before the base class, so the listeners go while the console still exists.
    QObject m_meters;
};

TEST_F(ConsoleMeters, OfflineEachMeterIsSentToRestOnceAndTheConsoleSleeps)
{
    const Listener& level = meter("kMeterMixRaw/kMeterOutPostOn", 0);
    const Listener& reduction = meter("kMeterInputRaw/kMeterInGateGR", 0);
    // The request itself delivers nothing; the rest value arrives later from the event loop.
    EXPECT_EQ(level.calls, 0);
    waitUntilAsleep();
    EXPECT_THAT(codes(level), ElementsAre(0));
    // A gain reduction rests at 4095, full scale, because its code falls as the reduction grows. A
    // level rests at 0.
    EXPECT_THAT(codes(reduction), ElementsAre(4095));

    QSignalSpy changes(memory().MAPI_qself(), SIGNAL(onlineChanged(bool)));
    memory().MAPI_setOnline(kConsoleReachable);
    memory().MAPI_setOnline(kConsoleReachable);
    waitUntilAsleep();
    // The second call asks for the state already reached and must not signal again. The one real
    // change sends the meters to rest once more.
    ASSERT_EQ(changes.size(), 1);
    EXPECT_FALSE(changes[0][0].toBool());
    EXPECT_THAT(codes(reduction), ElementsAre(4095, 4095));
}

TEST_F(ConsoleMeters, TheSignalGoesThroughTheChannel)
{
    set("kMixFader", 1, 0);
    set("kMixOn", 2, 0);
    set("kMixComp/kCompOn", 3, 1);
    set("kMixComp/kCompThreshold", 3, -540);
    set("kInputAttenuator", 30, 240);
    set("kInputFader", 30, 1023);
    const Listener& first = meter("kMeterMixRaw/kMeterOutPostOn", 0);
    const Listener& fadedOut = meter("kMeterMixRaw/kMeterOutPostFader", 1);
    const Listener& beforeSwitch = meter("kMeterMixRaw/kMeterOutPostFader", 2);
    const Listener& switchedOff = meter("kMeterMixRaw/kMeterOutPostOn", 2);
    const Listener& idleCompressor = meter("kMeterMixRaw/kMeterOutCompGR", 2);
    const Listener& compressor = meter("kMeterMixRaw/kMeterOutCompGR", 3);
    // This meter begins at input 25, which is channel 24, so its channel 6 is the overdriven
    // channel 30 from above.
    const Listener& clipping = meter("kMeterSigmaClip/kMeterInput25_48", 6);
    const Listener& clean = meter("kMeterSigmaClip/kMeterInput25_48", 7);
    memory().MAPI_setOnline(kOnline);
    waitForTicks(8);

    EXPECT_THAT(codes(first), Each(AllOf(Gt(0), Lt(4095))));
    // The test signal must move, not stand still.
    EXPECT_NE(codes(first).front(), codes(first).back());
    EXPECT_NE(codes(first), codes(beforeSwitch));
    EXPECT_EQ(codes(first, 2), codes(first)) << "without peak hold";
    EXPECT_THAT(codes(fadedOut), Each(0));
    // Channel 2 is switched off, but this point lies before the switch and still shows the signal.
    EXPECT_THAT(codes(beforeSwitch), Each(Gt(0)));
    EXPECT_THAT(codes(switchedOff), Each(0));
    EXPECT_THAT(codes(idleCompressor), Each(4095));
    // 3840 is 15 * 256, the start of the highest exponent, which is half the full amplitude. The
    // compressor therefore has to reduce by more than about 6 dB at some moment.
    EXPECT_THAT(codes(compressor), Contains(Lt(3840)));
    // 8191 is 4096 + 4095: the clip mark on top of full scale.
    EXPECT_THAT(codes(clipping), Contains(8191));
    EXPECT_THAT(codes(clean), Each(Lt(4095)));
}

TEST_F(ConsoleMeters, PeakHoldKeepsTheHighestLevel)
{
    set("kSetupMeterSetup/kMeterSetupPeakHold", 0, 1);
    const Listener& level = meter("kMeterMixRaw/kMeterOutPostFader", 0);
    memory().MAPI_setOnline(kOnline);
    waitForTicks(3);
    set("kMixFader", 0, 0);
    waitForTicks(1);
    EXPECT_EQ(codes(level).back(), 0);
    // The fader is down and the level is 0, yet the held value still equals the highest level
    // received so far.
    EXPECT_EQ(codes(level, 2).back(), std::ranges::max(codes(level)));
}

TEST_F(ConsoleMeters, NothingReachesAMeterThatWasStoppedOrDeleted)
{
    const char* name = "kMeterCueRaw/kMeterCuePreDelay";
    Listener& a = meter(name, 0);
    Listener& b = meter(name, 0);
    const Listener& elsewhere = meter(name, 1);
    delete &meter(name, 0);
    // Each of the two stops the other from inside its own call, so whichever comes first must be
    // the only one. The sum below leaves the order open.
    a.onProcess = [&] { memory().MAPI_reqMeterData(false, &b, 0, 0, 0); };
    b.onProcess = [&] { memory().MAPI_reqMeterData(false, &a, 0, 0, 0); };

    feedMeter(memory(), name, 0, 3225, 8191);
    waitUntilAsleep();
    EXPECT_EQ(a.calls + b.calls, 1);
    // 3225 is sent as 25, 25 and 8191 as 63, 127, seven bits to a byte.
    EXPECT_THAT((a.calls ? a : b).readings, ElementsAre(Listener::Bytes{25, 25, 63, 127}));
    EXPECT_EQ(elsewhere.calls, 0);
}

TEST_F(ConsoleMeters, AFrameOfManyMetersGoesOutInOrderAndLetsWhatIsPostedMeanwhileIn)
{
    // Many more than the console hands out at once.
    constexpr size_t kMeters = 200;
    std::vector<size_t> order;
    std::optional<size_t> postedCallRanAfter;
    for (size_t index = 0; index < kMeters; ++index)
        meter("kMeterMixRaw/kMeterOutPostOn", 0).onProcess = [&, index] {
            order.push_back(index);
            // The very first delivery posts a call to the event loop, which then notes how many
            // meters had been served when it ran.
            if (order.size() == 1)
                QMetaObject::invokeMethod(
                    memory().MAPI_qself(), [&] { postedCallRanAfter = order.size(); }, Qt::QueuedConnection);
        };
    memory().MAPI_setOnline(kOnline);
    ASSERT_TRUE(waitUntil([&] { return order.size() >= 2 * kMeters; }));

    // Position 200 must be meter 0 of the second frame, so a frame is finished before the next
    // begins, in the order of the requests.
    for (size_t position = 0; position < 2 * kMeters; ++position)
        ASSERT_EQ(order[position], position % kMeters) << position;
    ASSERT_TRUE(postedCallRanAfter);
    // Fewer than 200 means that the posted call ran inside the first frame: the console goes back
    // to the event loop between portions.
    EXPECT_LT(*postedCallRanAfter, kMeters);
}

TEST_F(ConsoleMeters, TheTimeCodeRunsOfflineAtItsFrameRate)
{
    set("kSetupTCEventParams", 0, 5);
    Listener display({});
    memory().MAPI_reqTimeCodeCounter(true, &display);
    // Asking twice with the same display must not double its calls: 22 ticks still give 22.
    memory().MAPI_reqTimeCodeCounter(true, &display);
    waitForTicks(22);
    EXPECT_EQ(display.calls, 22);
    // Arrays compare from the first element on, so this is the order of time. The last byte counts
    // frames and stays below 24.
    EXPECT_TRUE(std::ranges::is_sorted(display.readings));
    EXPECT_GE(display.readings.back(), (Listener::Bytes{0, 0, 1, 0}));
    EXPECT_THAT(display.readings, Each(ElementsAre(_, _, _, Lt(24))));
}

TEST_F(ConsoleMeters, TablesRiseInEqualStepsToFullScale)
{
    const auto table = [this](int id) {
        int count = -1;
        const uint16_t* codes = memory().MAPI_meterTable(id, count, nullptr);
        return std::vector<int>(codes, codes + count);
    };
    const std::map<int, size_t> lengths{{6, 7},     {1100, 40}, {1101, 51}, {1110, 19},
                                        {1120, 11}, {1130, 59}, {1131, 17}, {1140, 50}};
    for (const auto& [id, length] : lengths) {
        const std::vector codes = table(id);
        ASSERT_EQ(codes.size(), length);
        // Finds the first neighbours that do not rise; reaching the end means that the table rises
        // strictly.
        EXPECT_EQ(std::ranges::adjacent_find(codes, std::greater_equal()), codes.end()) << id;
        EXPECT_EQ(codes.back(), 4095);
    }
    // The entry three before the last is half the full amplitude.
    EXPECT_EQ(table(1110)[18 - 3], 3840);
    // 3225 is 12 * 256 + 153, the code for a tenth of the full amplitude, or -20 dB.
    EXPECT_EQ(table(1120)[10 - 5], 3225);
    EXPECT_THAT(table(5), IsEmpty());
}

TEST(LevelCodes, AreTheAmplitudeAsAFloatOfFourBitsOfExponentAndEightOfMantissa)
{
    constexpr double kFullScale = 1 << 24;
    constexpr int kMantissaSteps = 256;
    // The amplitude at which a code begins.
    const auto start = [](int code) {
        // The exponent is code / 256 and the mantissa 256 + code % 256. Code 3225 begins at 409 *
        // 2^12 = 1675264, just under a tenth of 2^24.
        return std::ldexp(kMantissaSteps + code % kMantissaSteps, code / kMantissaSteps);
    };
    // Off the whole dB, so that no level lies on a code's start, and fine enough to meet every code.
    constexpr double kLowestDb = -140.0009;
    constexpr double kStepDb = 1.0 / 512;
    constexpr double kOverDb = 6;
    std::set<int> met;
    for (double db = kLowestDb; db < kOverDb; db += kStepDb) {
        const int code = Console::levelCode(db);
        // Levels above 0 dB are taken as 0 dB, so the loop also checks that they stay at the
        // full-scale code.
        const double amplitude = kFullScale * std::pow(10.0, std::min(db, 0.0) / 20);
        met.insert(code);
        // Code 0 has no lower bound, since it also stands for everything softer than its start.
        // The full-scale code needs no upper one, as the next line allows.
        ASSERT_TRUE(code == 0 ? amplitude < start(1) : amplitude >= start(code)) << db;
        ASSERT_TRUE(code == Console::kFullScaleCode || amplitude < start(code + 1)) << db;
    }
    EXPECT_EQ(*met.rbegin(), Console::kFullScaleCode);
    // All codes from 0 to full scale were met, so no code is skipped.
    EXPECT_EQ(met.size(), size_t(Console::kFullScaleCode + 1));
    EXPECT_EQ(Console::levelCode(-std::numeric_limits<double>::infinity()), 0);
}

} // namespace
