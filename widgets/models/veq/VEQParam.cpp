/*
 * Implements the conversions between raw cell values and real values, one class per curve, with
 * create() choosing among them. The linear and logarithmic kinds pass through a fraction of the
 * raw range, which fractionOf() and rawAt() map in each direction. The other two kinds use the
 * ranges only for middleRaw().
 */
#include "widgets/models/veq/VEQParam.h"

#include "widgets/models/veq/VEQBands.h"

namespace {

class LinearVEQParam : public VEQParam {
public:
    using VEQParam::VEQParam;

    float toValue(int raw) const override { return float(valMin() + fractionOf(raw) * (valMax() - valMin())); }
    int toRaw(float value) const override { return rawAt((value - valMin()) / (valMax() - valMin())); }
};

// Equal raw steps multiply the value by equal ratios, so both limits must be non-zero and of one
// sign. With raw 0 to 100 over 20 to 20000, a value of 200 lies a third of the way and gives 33.
class LogVEQParam : public VEQParam {
public:
    using VEQParam::VEQParam;

    float toValue(int raw) const override { return float(valMin() * std::pow(valMax() / valMin(), fractionOf(raw))); }
    int toRaw(float value) const override { return rawAt(std::log(value / valMin()) / std::log(valMax() / valMin())); }
};

class NullVEQParam : public VEQParam {
public:
    using VEQParam::VEQParam;

    float toValue(int raw) const override { return float(raw); }
    int toRaw(float value) const override { return VEQ::truncated(value); }
};

/// The console's frequency steps, from 15.85 Hz to 39.8 kHz.
class FreqTblVEQParam : public VEQParam {
public:
    using VEQParam::VEQParam;

    float toValue(int raw) const override
    {
        // Raw 72 gives 10 to the power 1.2 + 72 / 40 = 3, which is 1000 Hz.
        return float(std::pow(10.0, kFirstExponent + std::clamp(raw, 0, kLastStep) / kStepsPerDecade));
    }

    /// Rounds up.
    int toRaw(float value) const override
    {
        int step = 0;
        // Comparing with the float that toValue() returns lets each step convert back to itself.
        // 1000 Hz gives 72 and 1001 Hz gives 73; values past the last step give 136.
        while (step < kLastStep && value > toValue(step))
            ++step;
        return step;
    }

private:
    static constexpr double kFirstExponent = 1.2;
    static constexpr double kStepsPerDecade = 40;
    static constexpr int kLastStep = 136;
};

} // namespace

std::unique_ptr<VEQParam> VEQParam::create(int kind, int rawMin, int rawMax, float valMin, float valMax)
{
    switch (kind) {
    case kLinear:
        return std::make_unique<LinearVEQParam>(rawMin, rawMax, valMin, valMax);
    case kLog:
        return std::make_unique<LogVEQParam>(rawMin, rawMax, valMin, valMax);
    case kNull:
        return std::make_unique<NullVEQParam>(rawMin, rawMax, valMin, valMax);
    case kFrequencyTable:
        return std::make_unique<FreqTblVEQParam>(rawMin, rawMax, valMin, valMax);
    default:
        return nullptr;
    }
}

double VEQParam::fractionOf(int raw) const
{
    // Widened before subtracting, so that distant limits cannot overflow an int. A reversed range
    // works too: 25 in 100 to 0 gives 0.75.
    return m_rawMax == m_rawMin ? 0 : (double(raw) - m_rawMin) / (double(m_rawMax) - m_rawMin);
}

int VEQParam::rawAt(double fraction) const
{
    // The middle of 0 to 127 is 63.5 and becomes 63. A NaN fraction, as from an empty value range,
    // ends as 0.
    return VEQ::truncated(m_rawMin + fraction * (double(m_rawMax) - m_rawMin));
}
