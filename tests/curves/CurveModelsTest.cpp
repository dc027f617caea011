/*
 * Checks the arithmetic behind the curve displays: dynamics transfer, equaliser responses, graphic
 * equaliser bells and meter scales. The helpers build bands and turn them into a response in
 * decibels, so that an expected value can be written as a sum the reader can redo. Shape tables
 * and graphic equaliser curves are compared as raw integers instead, with 512 units to the
 * decibel.
 */
#include "widgets/models/Dynamics.h"
#include "widgets/models/EqDisplayEngine.h"
#include "widgets/models/GeqResponse.h"
#include "widgets/models/MeterScales.h"

#include <gtest/gtest.h>

using namespace ResponseShapes;

namespace {

TEqEntry band(TEqEntry::Type type, int frequency, double db = 0, int qCode = 40, int group = 0)
{
    return {.group = uint8_t(group),
            .type = type,
            .gain = int(db * kHundredthsPerDb),
            .frequency = uint16_t(frequency),
            .qCode = uint8_t(qCode),
            .family = kStandard,
            .enabled = true};
}

constexpr TEqEntry kUnity{.unity = true, .enabled = true};

/// In dB, with one column for each frequency index unless `columns` says otherwise.
std::vector<double> responseOf(const std::vector<TEqEntry>& bands, int columns = EqAxes::kIndexCount)
{
    // The bands are copied into the entries without a check, so a list must fit there; `count`
    // tells the engine how many are in use.
    T_EQ_DATASET data{.count = uint8_t(bands.size()), .magnitude = true};
    std::ranges::copy(bands, data.entries.begin());
    std::vector<double> response;
    for (const int value : EqDisplayEngine(columns, data))
        response.push_back(double(value) / kUnitsPerDb);
    return response;
}

double amplitude(double db)
{
    return std::pow(10, db / 20);
}

} // namespace

TEST(CurveModels, CompressorOutputs)
{
    using Transfer = TCompressorTransfer;
    // A ratio is a table position, 5 for 2:1 and 15 for infinite. An input of -15 is 5 over the
    // threshold of -20 and comes out 2.5 over it, and -17.5 is cut towards zero to -17. The
    // expander doubles the distance below the threshold, so -30 gives -40.
    constexpr int kTwoToOne = 5;
    constexpr int kInfinite = 15;
    const struct {
        const char* what;
        Transfer transfer;
        int input;
        int output;
    } cases[] = {
        {"1:1 ignores the knee", {Transfer::kCompressor, -20, 0, 5, 65}, -20, -14},
        {"below the threshold", {Transfer::kCompressor, -20, kTwoToOne}, -21, -21},
        {"above it, towards zero", {Transfer::kCompressor, -20, kTwoToOne}, -15, -17},
        {"a limiter", {Transfer::kCompressor, -20, kInfinite}, 18, -20},
        {"a ratio beyond the table", {Transfer::kCompressor, -20, 99}, 18, -20},
        {"the middle of the softest knee", {Transfer::kCompressor, -20, kInfinite, 5}, -20, -26},
        {"its last step", {Transfer::kCompressor, -20, kInfinite, 5}, -34, -36},
        {"beyond it", {Transfer::kCompressor, -20, kInfinite, 5}, -35, -35},
        {"an expander", {Transfer::kExpander, -20, kTwoToOne}, -30, -40},
        {"an infinite one", {Transfer::kExpander, -20, kInfinite}, -21, -120},
        {"its floor", {Transfer::kExpander, -20, kInfinite}, -72, -128},
        {"a compander lifts full scale to 0", {Transfer::kHardCompander, -20, kTwoToOne, 9, 180, 180}, 0, 0},
        {"and stays there", {Transfer::kHardCompander, -20, kTwoToOne, 9, 180, 180}, 18, 0},
        {"less its gain", {Transfer::kHardCompander, -20, kTwoToOne, 9, 120, 180}, 0, -6},
        {"5:1 below its width", {Transfer::kHardCompander, -20, kTwoToOne, 9, 180, 180}, -34, -40},
        {"or 1.5:1", {Transfer::kSoftCompander, -20, kTwoToOne, 9, 180, 180}, -34, -26},
        {"an unknown type", {7}, -30, 0},
    };
    for (const auto& [what, transfer, input, output] : cases)
        EXPECT_EQ(transfer.output(input), output) << what;
}

TEST(CurveModels, SmoothingKeepsACornerAndStraightensStairs)
{
    // A corner of 100 dB, then steps of 1 dB every three points. The line must stay within a
    // decibel of the input, which keeps the corner sharp, yet climb by about a third at each point
    // along the stairs.
    const std::vector levels{-120, -120, -20, -20, -20, -19, -19, -19, -18, -18, -18, -17, -17, -17};
    const std::vector<double> line = withoutStairs(levels);
    for (size_t i = 0; i < levels.size(); ++i)
        EXPECT_LT(std::abs(line[i] - levels[i]), 1);
    for (size_t i = 6; i < 11; ++i)
        EXPECT_NEAR(line[i] - line[i - 1], 1.0 / 3, 0.1);
}

TEST(CurveModels, ShapesHaveTheirKnownLengthsAndValues)
{
    // A smaller gain makes a shorter peak: 1 dB has 241 - 118 = 123 values, and the limit has the
    // full 241. A gain of 99 is held to 24 dB, and -32768 is the lowest value that 16 bits can
    // hold.
    const struct {
        Shape shape;
        size_t length;
        size_t position;
        int value;
    } cases[] = {
        {peak(40, 1), 241 - 118, 0, 512},
        {peak(40, 6), 241 - 76, 0, 6 * 512},
        {peak(40, 12), 241 - 48, 0, 12 * 512},
        {peak(40, 99), 241, 0, 24 * 512},
        {scalablePeak(0), 241, 0, 512},
        {scalablePeak(80), 241 - 92, 0, 512},
        {scalablePeak(88), 241 - 108, 0, 512},
        {notch(0), 241 - 34, 0, -32768},
        {notch(112), 241 - 230, 0, -32768},
        {highPass(kStandard, 34), 333, 240, -1586},
        {highPass(kStandard, 34), 333, 0, -32768},
        {highPass(kFirstOrder, 34), 386, 240, -1541},
        {lowShelf(kStandard, 1), 349, 240, 130},
        {lowShelf(kStandard, 36), 432, 240, 6661},
        {lowShelf(kStandard, 36), 432, 0, 36 * 256},
        {geqBell(0, 1), 271 - 220, 0, 512},
        {geqBell(0, 24), 271 - 88, 0, 24 * 512},
        {geqBell(3, 6), 271 - 161, 0, 6 * 512},
        {geqBell(7, 12), 271 - 112, 0, 12 * 512},
    };
    for (int row = 0; const auto& [shape, length, position, value] : cases) {
        SCOPED_TRACE(row++);
        EXPECT_EQ(shape.size(), length);
        EXPECT_EQ(shape[position], value);
    }
    // In decibels the corner goes from -10240 / 512 = -20 to 12330 / 512, about 24, between these
    // two Q codes.
    EXPECT_EQ(highPass(kStandard, 0)[kCornerPosition], -10240);
    EXPECT_EQ(highPass(kStandard, 88)[kCornerPosition], 12330);
}

TEST(CurveModels, APeakReachesItsGainAndACutMirrorsIt)
{
    for (const auto type : {TEqEntry::kPeak, TEqEntry::kScalablePeak}) {
        for (const int columns : {32, 255, 571}) {
            const auto boost = responseOf({band(type, 100, 7.5)}, columns);
            const auto cut = responseOf({band(type, 100, -7.5)}, columns);
            // Index 100 of 0 to 254 is scaled to the column count: column 12 of 32, or 224 of 571.
            // The value there must be exactly 7.5, so a coarse display may not miss the top of the
            // peak.
            EXPECT_EQ(boost[100 * (columns - 1) / 254], 7.5);
            EXPECT_LT(boost.back(), 0.1);
            EXPECT_TRUE(std::ranges::equal(boost, cut, {}, {}, std::negate()));
        }
    }
}

TEST(CurveModels, FiltersAndShelvesFaceTheirOwnEnd)
{
    const auto lowCut = responseOf({band(TEqEntry::kHighPass, 127, 0, kFlatFilterQCode)});
    EXPECT_NEAR(lowCut[127], -3.1, 0.01);
    EXPECT_NEAR(lowCut[127 - 80], -40, 0.01);
    EXPECT_EQ(lowCut.back(), 0);
    const auto highCut = responseOf({band(TEqEntry::kLowPass, 127, 0, kFlatFilterQCode)});
    // Index 127 is the middle of 0 to 254, so a low pass there is the high pass read backwards.
    EXPECT_TRUE(std::equal(lowCut.begin(), lowCut.end(), highCut.rbegin()));

    EXPECT_NEAR(responseOf({band(TEqEntry::kLowShelf, 127, -6)}).front(), -6, 0.01);
    EXPECT_NEAR(responseOf({band(TEqEntry::kHighShelf, 127, 6)}).back(), 6, 0.01);

    TEqEntry muted = band(TEqEntry::kLowShelf, 127, 6);
    muted.muted = true;
    EXPECT_EQ(responseOf({muted}).front(), 0);
    EXPECT_EQ(responseOf({band(TEqEntry::kLowShelf, 127, 0)}).front(), 0);
}

TEST(CurveModels, AmplitudesAddWithinAGroupAndDecibelsBetweenGroups)
{
    const TEqEntry six = band(TEqEntry::kPeak, 100, 6);
    const TEqEntry nine = band(TEqEntry::kPeak, 100, 9);
    // Each peak contains the direct signal, which must count once, hence the minus 1: 1.995 +
    // 2.818 - 1 = 3.813, or about 11.6 dB. In separate groups the same two bands give 6 + 9 = 15.
    const double together = 20 * std::log10(amplitude(6) + amplitude(9) - 1);
    EXPECT_NEAR(responseOf({six, nine, kUnity})[100], together, 0.02);
    EXPECT_NEAR(responseOf({six, kUnity, nine, kUnity})[100], together, 0.02) << "unity counts once";
    EXPECT_NEAR(responseOf({six, kUnity, band(TEqEntry::kPeak, 100, 9, 40, 1)})[100], 15, 0.02);

    const TEqEntry cut = band(TEqEntry::kPeak, 100, -18);
    // Two cuts of -18 dB take 0.126 each from 1, which leaves 0.748, or about -2.5 dB.
    EXPECT_NEAR(responseOf({cut, cut, kUnity})[100], 20 * std::log10(1 - 2 * amplitude(-18)), 0.05);
}

TEST(CurveModels, GeqBandsAreWholeDecibelBellsWithinTheLimits)
{
    const auto responseAt = [](int band, int gain, bool cutOnly, int point) {
        // Gains are in tenths of a decibel but the bells come in whole ones: 5 is raised to 1 dB,
        // while 69 drops to 6.
        TGeqResponse geq{.cutOnly = cutOnly};
        geq.gains[band] = gain;
        return geq.lcd_GEQGrfGainDataAdd()[point];
    };
    EXPECT_EQ(responseAt(0, 5, false, 0), 512);
    EXPECT_EQ(responseAt(1, 69, false, 8), 6 * 512);
    EXPECT_EQ(responseAt(30, -150, false, 269), -15 * 512);
    // A cut stops at 20 dB, or at 24 with `cutOnly`, where a boost has no effect.
    EXPECT_EQ(responseAt(30, -240, false, 269), -20 * 512);
    EXPECT_EQ(responseAt(30, -240, true, 269), -24 * 512);
    EXPECT_EQ(responseAt(30, 60, true, 269), 0);
    EXPECT_GT(responseAt(1, 60, false, 12), responseAt(1, 61, false, 12)) << "the next class is narrower";
}

TEST(CurveModels, MeterScalesHaveTheirRowsAndHeights)
{
    using namespace MeterScales;
    const std::tuple<const Scale&, int, int> cases[] = {
        {s_meterLevels, 64, 121},         {s_meterLevels_SIGMA, 4, 3},     {s_meterLevels_Layer, 74, 160},
        {s_meterLevels_SelCh, 74, 202},   {s_meterLevels_CompOut, 64, 82}, {s_meterLevels_Effect, 74, 110},
        {s_meterLevels_GR, 45, 111},      {s_meterLevels_CompGR, 8, 30},   {s_meterLevels_GR_SelCh, 35, 69},
        {s_meterLevels_GR_Effect, 35, 88}};
    for (const auto& [scale, rows, pixels] : cases) {
        EXPECT_EQ(scale.rowCount(), rows);
        // The highest possible code stays on the last row, whose offset is the full height of the
        // scale.
        EXPECT_EQ(scale.indexOf(UINT16_MAX), rows - 1);
        EXPECT_EQ(scale.offset(rows - 1), pixels);
    }
    // The high bits of a code are an exponent, the low eight a mantissa.
    for (int db = kLowestDb; db <= 0; ++db) {
        const int code = codeOfDb(db);
        // The mantissa has an implied leading 256. Code 4096 is exponent 16 with mantissa 0 and
        // stands for 0 dB, since 256 * 2^(16 - 24) = 1. One mantissa step is at most 0.034 dB,
        // just inside the tolerance.
        EXPECT_NEAR(20 * std::log10(std::ldexp(256 + code % 256, code / 256 - 24)), db, 0.04);
    }
}
