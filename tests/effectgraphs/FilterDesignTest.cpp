/*
 * Designs filter sections and compares their response in dB with the power that a closed form
 * gives for the same corner, gain and Q. Shelves, Butterworth passes and peaks are described over
 * a frequency ratio warped by the tangent, while the one-pole filters are described on the plain
 * frequency. The shelf and pass tests reuse one section across designs, so anything an earlier
 * design leaves behind shows up as a mismatch.
 */
#include "tests/effectgraphs/ClosedForms.h"
#include "widgets/models/filters/FilterSection.h"
#include "widgets/models/filters/PeakSection.h"

using namespace ClosedForms;

namespace {

constexpr double kRate = 48000;
constexpr double kCorners[] = {50, 1000, 15000};

// The power is a function of the frequency in Hz, so callers do the warping themselves. A miss
// ends this sweep, but the caller's loops go on to the next design.
void expectSection(const FilterSection& section, auto&& power)
{
    expectResponse([&](double f) { return section.responseDb(f, kRate); }, power);
}

TEST(FilterDesign, ShelvesMatchTheirPrototypes)
{
    const struct {
        const char* name;
        void (FilterSection::*design)(double, double, double);
        // The prototypes place the corner differently: for a 12 dB boost, lowShelf stands at 2.7
        // dB there and lowShelfAbove at 9.3 dB.
        double (*power)(double x, double g);
    } shelves[] = {
        {"low 1", &FilterSection::designLowShelf1, [](double x, double g) { return lowShelf(1, x, g); }},
        {"low 2", &FilterSection::designLowShelf2, [](double x, double g) { return lowShelf(2, x, g); }},
        {"high 1", &FilterSection::designHighShelf1, [](double x, double g) { return highShelf(1, x, g); }},
        {"high 2", &FilterSection::designHighShelf2, [](double x, double g) { return highShelf(2, x, g); }},
        {"above", &FilterSection::designLowShelf1Above, lowShelfAbove},
    };
    FilterSection section;
    for (const auto& shelf : shelves) {
        for (const double corner : kCorners) {
            // A gain of 0 dB must leave the section flat, and -18 dB must give the reciprocal of
            // the 18 dB boost.
            for (const double dB : {-18.0, 0.0, 12.0}) {
                SCOPED_TRACE(testing::Message() << shelf.name << ", " << corner << " Hz, " << dB << " dB");
                (section.*shelf.design)(corner, dB, kRate);
                expectSection(section, [&](double f) {
                    return mirrored(shelf.power(warpedRatio(f, corner, kRate), gainOf(dB)), dB);
                });
            }
        }
    }
}

TEST(FilterDesign, PassFiltersMatchTheirPrototypesWhateverWasDesignedBefore)
{
    FilterSection section;
    for (const double corner : kCorners) {
        // The orders rise and fall so that a low order also follows a higher one, whose extra
        // stages must not linger.
        for (const int order : {2, 5, 1, 4}) {
            SCOPED_TRACE(testing::Message() << corner << " Hz, order " << order);
            section.designLowPass(order, corner, kRate);
            expectSection(section, [&](double f) { return lowPass(order, warpedRatio(f, corner, kRate)); });
            section.designHighPass(order, corner, kRate);
            expectSection(section, [&](double f) { return highPass(order, warpedRatio(f, corner, kRate)); });
        }
        section.designOnePoleLowPass(corner, kRate);
        expectSection(section, [&](double f) { return onePoleLowPass(f, corner, kRate); });
        section.designOnePoleHighPass(corner, kRate);
        expectSection(section, [&](double f) { return onePoleHighPass(f, corner, kRate); });
    }
    // The last design was a high-pass, whose power at 0 Hz is zero. Its logarithm would be minus
    // infinity, so the response is expected to stop at -100 dB.
    EXPECT_EQ(section.responseDb(0, kRate), -100);
}

TEST(FilterDesign, PeaksMatchTheirPrototypeWithTheCompensatedQ)
{
    const struct {
        // In the fourth row the factor is 1.25513 - 0.0301 - 0.4817 = 0.74333, which turns a Q of
        // 2 into about 1.487.
        double rate, centre, q, compensatedQ;
    } peaks[] = {
        {48000, 1000, 1, 1},
        {44100, 2000, 1024, 1024}, // not above the threshold, though the factor would be below 1
        {44100, 3000, 1, 1},       // a factor above 1
        {44100, 10000, 2, 2 * (1.25513 - 0.0301 - 0.4817)},
        {48000, 10000, 2, 2 * (1.25686 - 0.02143 - 0.4103)},
        {88200, 20000, 4, 4 * (1.29486 - 0.0634 - 0.4924)},
        {96000, 20000, 4, 4 * (1.21531 - 0.04764 - 0.4008)},
        {44100, 22000, 0.25, 0.1},
    };
    for (const auto& band : peaks) {
        SCOPED_TRACE(testing::Message() << band.centre << " Hz at " << band.rate);
        PeakSection section;
        section.design(band.centre, band.rate, band.q, 9);
        const auto power = [&](double f) {
            return peak(warpedRatio(f, band.centre, band.rate), band.compensatedQ, gainOf(9));
        };
        // Boost and cut are read with the same k(), and the cut mirrors the boost, so its negated
        // response must trace the same peak.
        expectResponse([&](double f) { return section.boostResponseDb(f, band.rate, section.k()); }, power);
        expectResponse([&](double f) { return -section.cutResponseDb(f, band.rate, section.k()); }, power);
    }
}

} // namespace
