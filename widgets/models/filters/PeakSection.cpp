/*
 * Designs a band-pass from frequency and Q, and draws a boost or a cut from it. The design also
 * stores the k for its gain, but the responses take k as an argument, so one design can be drawn
 * at other gains. Before any design the band-pass is 0, which leaves both responses at 0 dB.
 */
#include "widgets/models/filters/PeakSection.h"

#include "widgets/models/filters/FilterMath.h"

#include <algorithm>
#include <limits>

using namespace FilterMath;

namespace {

/// The bilinear transform narrows a band towards the Nyquist frequency. These fitted factors widen it again.
struct QCompensation {
    // Exclusive: 48000 Hz itself takes the next row. The search stops at the first match, so the
    // rows must rise.
    double belowRate;
    double aboveFrequency;
    double constant;
    double perOctaveOfQ;
    double perHz;
};

constexpr QCompensation kCompensations[] = {
    {48000, 2000, 1.25513, 0.0301, 4.817e-05},
    {88200, 2000, 1.25686, 0.02143, 4.103e-05},
    {96000, 4000, 1.29486, 0.0317, 2.462e-05},
    {std::numeric_limits<double>::infinity(), 4000, 1.21531, 0.02382, 2.004e-05},
};
constexpr double kLowestCompensatedQ = 0.1;

double compensatedQ(double f, double fs, double q)
{
    const auto row = std::ranges::find_if(kCompensations, [fs](const auto& each) { return fs < each.belowRate; });
    if (row == std::end(kCompensations) || f <= row->aboveFrequency)
        return q;
    // At 44100 Hz, a Q of 1 at 10000 Hz gets 1.25513 - 0.4817, about 0.77. A factor above 1 would
    // narrow the band and is ignored.
    const double factor = row->constant - row->perOctaveOfQ * std::log2(q) - row->perHz * f;
    return factor > 1 ? q : std::max(q * factor, kLowestCompensatedQ);
}

} // namespace

void PeakSection::design(double f, double fs, double q, double dB)
{
    const double centre = prewarp(f, fs);
    const double width = centre / compensatedQ(f, fs, q);
    const double square = centre * centre;
    const double scale = 1 + width + square;
    m_gain = width / scale;
    m_feedback1 = 2 * (square - 1) / scale;
    m_feedback2 = (1 - width + square) / scale;
    // The band-pass is 1 at f, so the gain there is 1 + k: 20 dB gives 9.
    m_k = dbToGain(std::abs(dB)) - 1;
}

Complex PeakSection::bandPass(double f, double fs) const
{
    const Complex z = unitDelay(f, fs);
    return m_gain * (1.0 - z * z) / (1.0 + z * (m_feedback1 + z * m_feedback2));
}

double PeakSection::boostResponseDb(double f, double fs, double k) const
{
    return toDb(1.0 + k * bandPass(f, fs));
}

double PeakSection::cutResponseDb(double f, double fs, double k) const
{
    return toDb(1.0 / (1.0 + k * bandPass(f, fs)));
}
