/*
 * Compares the equaliser's model with closed forms, band by band and as a total, without any
 * drawing. Settings go in through setParameter() with a tag and a value in real units, and
 * response() gives the curve of one band or of all. The fixture sets the sample rate and resets
 * the model, so a band that a test leaves alone adds nothing to the total. The last test covers
 * the converters between raw and real values.
 */
#include "widgets/models/veq/VEQModel.h"

#include "tests/effectgraphs/ClosedForms.h"
#include "widgets/models/veq/VEQParam.h"

#include <complex>

using namespace ClosedForms;

namespace {

class VintageEqModel : public testing::Test {
protected:
    static constexpr double kRate = 48000;

    VintageEqModel()
    {
        model.setSampleRate(kRate);
        model.setParameter(VEQ::kResetTag, 0);
    }

    void setBand(short band, float typeOrQ, float frequency, float gain)
    {
        // The peaking bands have a Q where the outer ones have a type, so the second argument goes
        // to one of two tags.
        const VEQ::BandInfo info = VEQ::bandInfo(band);
        model.setParameter(VEQ::isPeakingBand(band) ? info.qTag : info.typeTag, typeOrQ);
        model.setParameter(info.frequencyTag, frequency);
        model.setParameter(info.gainTag, gain);
    }

    void expectCurve(short which, auto&& power)
    {
        expectResponse([&](double f) { return model.response(f, which); }, power);
    }

    VEQModel model;
};

TEST_F(VintageEqModel, OuterBandsFollowTheirType)
{
    constexpr double kCorner = 700;
    // This and the gain are static so that the lambdas below need no capture. A lambda with a
    // capture would not convert to the plain function pointer in the table.
    static const auto x = [](double f) { return warpedRatio(f, kCorner, kRate); };
    static const double g = gainOf(12);
    const struct {
        short band;
        float type;
        // The shelves are shifted so that the set frequency already has most of the gain: 12 dB
        // gives 1.01 / (0.01 + 0.063) there, or 11.4 dB, for both orders. Type 7 is out of range
        // and must act like type 3.
        double (*power)(double f);
    } cases[] = {
        {1, 0, [](double f) { return highPass(2, x(f)); }},
        {1, 1, [](double f) { return onePoleHighPass(f, kCorner, kRate); }},
        {1, 2, [](double f) { return lowShelf(1, x(f) / 10, g); }},
        {1, 3, [](double f) { return lowShelf(2, x(f) / std::sqrt(10), g); }},
        {1, 7, [](double f) { return lowShelf(2, x(f) / std::sqrt(10), g); }},
        {6, 0, [](double f) { return lowPass(2, x(f)); }},
        {6, 1, [](double f) { return onePoleLowPass(f, kCorner, kRate); }},
        {6, 2, [](double f) { return highShelf(1, x(f) * 10, g); }},
        {6, 3, [](double f) { return highShelf(2, x(f) * std::sqrt(10), g); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "band " << each.band << ", type " << each.type);
        setBand(each.band, each.type, kCorner, 12);
        expectCurve(each.band, each.power);
    }
    // Frequencies above 0.48 of the sample rate are read at that limit, here 23040 Hz.
    EXPECT_EQ(model.response(kRate, 6), model.response(0.48 * kRate, 6));
}

TEST_F(VintageEqModel, PeakingBandsWorkInParallelAndOuterBandsInSeries)
{
    setBand(1, 0, 60, 0);
    setBand(2, 2, 300, 6);
    setBand(3, 0.5, 500, 12);
    setBand(4, 4, 900, -9);
    setBand(5, 1, 1500, 18);
    model.setParameter(VEQ::bandInfo(5).onTag, 0);

    // At its centre a term is the gain less one, so a lone boost of 6 dB adds up to 1 + 0.995,
    // which is its full gain.
    const auto term = [](double f, double centre, double q, double dB) {
        const double x = warpedRatio(f, centre, kRate);
        return (gainOf(dB) - 1) / std::complex<double>(1, q * (x - 1 / x));
    };
    expectCurve(VEQ::kTotal, [&](double f) {
        // Boosts add up in the numerator and cuts in the denominator, where they count with their
        // positive size. Band 5 is missing because it is off. Multiplying three separate peaks
        // would give a different curve wherever the two boosts overlap.
        const auto peaks = (1.0 + term(f, 300, 2, 6) + term(f, 500, 0.5, 12)) / (1.0 + term(f, 900, 4, -9));
        return highPass(2, warpedRatio(f, 60, kRate)) * std::norm(peaks);
    });
    EXPECT_NEAR(model.response(900, 4), -9, 1e-6);
    EXPECT_NEAR(model.response(1500, 5), 18, 1e-6) << "a band that is off still has its own curve";
}

TEST_F(VintageEqModel, FlatTurnsOnlyFiltersThatAreOnIntoShelves)
{
    setBand(1, 0, 60, 3);
    setBand(3, 2, 500, 12);
    setBand(6, 0, 9000, 3);
    model.setParameter(VEQ::bandInfo(1).onTag, 0);
    model.setParameter(VEQ::kResetTag, VEQModel::kFlat);
    // Tags outside the known ones must change nothing, or the curve checked next would not be
    // flat.
    for (const int unknown : {-1, 36})
        model.setParameter(unknown, 0);

    // Band 6 is a pass filter that is on, so a flat total requires the reset to change it. Band 1
    // is off and keeps its type.
    expectCurve(VEQ::kTotal, [](double) { return 1; });
    EXPECT_EQ(model.bandType(1), VEQ::kSecondOrderPass);
    EXPECT_EQ(model.bandFrequency(3), 500);
    EXPECT_EQ(model.bandQ(3), 2);
}

TEST_F(VintageEqModel, TheStagesOfTheDriveLeaveTheCurveFlat)
{
    model.setParameter(VEQ::kEmphasisFrequencyTag, 300);
    model.setParameter(VEQ::kEmphasisGainTag, 10);
    const auto shelf = [](double f) { return lowShelf(1, warpedRatio(f, 300, kRate), gainOf(10)); };
    expectResponse([&](double f) { return model.emphasis().postShelf.responseDb(f, kRate); }, shelf);
    // The shelf before the drive is the inverse of the one after it, so the two cancel and the
    // total stays flat.
    expectResponse([&](double f) { return -model.emphasis().preShelf.responseDb(f, kRate); }, shelf);
    // A level of -3.01 dB is half the power, which puts the corner of the last smoothing filter at
    // 2 Hz.
    EXPECT_NEAR(model.smoothing().filters.back().responseDb(2, 44100), -3.01, 0.01);
    expectCurve(VEQ::kTotal, [](double) { return 1; });
}

TEST(VintageEqConverters, ConvertBothWaysAndSurviveForeignValues)
{
    const auto gain = VEQParam::create(VEQParam::kLinear, 0, 360, -18, 18);
    EXPECT_EQ(gain->toValue(180), 0);
    // The exact result would be 240.5, and the lower step is expected.
    EXPECT_EQ(gain->toRaw(6.05f), 240);

    const auto q = VEQParam::create(VEQParam::kLog, 0, 60, 0.5, 16);
    // The range of 0.5 to 16 is five octaves over 60 steps, so 12 steps double the value: 0.5
    // becomes 1.
    EXPECT_FLOAT_EQ(q->toValue(12), 1);
    EXPECT_EQ(q->toRaw(4.1f), 36);

    const auto frequency = VEQParam::create(VEQParam::kFrequencyTable, 0, 124, 16, 20000);
    EXPECT_EQ(frequency->toValue(72), 1000);
    EXPECT_EQ(frequency->toRaw(1000), 72);
    EXPECT_EQ(frequency->toRaw(20), 5);
    // The table goes on past the raw limit of 124 given here, up to index 136. A raw value beyond
    // the table reads its last entry.
    EXPECT_EQ(frequency->toRaw(50000), 136);
    EXPECT_EQ(frequency->toValue(1250), frequency->toValue(136));

    // With equal raw limits the position within the range would be a division by zero, so the
    // lower value is returned.
    for (const int kind : {VEQParam::kLinear, VEQParam::kLog})
        EXPECT_EQ(VEQParam::create(kind, 3, 3, 0.5, 16)->toValue(7), 0.5) << "an empty raw range";
}

} // namespace
