/*
 * Adds up the bells of the bands whose gain isn't 0, point by point; a cut is the mirrored bell of
 * the same boost.
 */
#include "widgets/models/GeqResponse.h"

#include "widgets/models/ResponseShapes.h"

using namespace GeqAxes;

namespace {

/// A band narrows by one class at each of these gains, in tenths of a dB.
constexpr std::array kNarrowingGains{11, 36, 61, 86, 161, 171, 181};

ResponseShapes::Shape bellOfGain(int magnitude)
{
    // A gain of 120 tenths is under 161, 171 and 181, so its class is 3. Larger gains get lower
    // classes.
    const auto qClass = std::ranges::count_if(kNarrowingGains, [=](int gain) { return magnitude < gain; });
    return ResponseShapes::geqBell(int(qClass), magnitude / kTenthsPerDb);
}

} // namespace

std::array<int, kPointCount> TGeqResponse::lcd_GEQGrfGainDataAdd() const
{
    const int high = cutOnly ? 0 : kSpanDb / 2 * kUnitsPerDb;
    const int low = high - kSpanDb * kUnitsPerDb;
    std::array<int, kPointCount> response{};
    for (int band = 0; band < kBandCount; ++band) {
        if (gains[band] == 0)
            continue;
        const ResponseShapes::Shape bell = bellOfGain(std::abs(gains[band]));
        const int sign = gains[band] > 0 ? 1 : -1;
        for (int point = 0; point < kPointCount; ++point) {
            const int distance = std::abs(point - pointOfBand(band));
            // Limited after each band and not at the end, so what one band loses at the edge
            // doesn't offset the next.
            if (distance < std::ssize(bell))
                response[point] = std::clamp(response[point] + sign * bell[distance], low, high);
        }
    }
    return response;
}
