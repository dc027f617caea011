/*
 * Converts between fader pixels and level values by plain proportion, clamping what lies beyond
 * the ends.
 */
#include "console/texts/FaderLaw.h"

#include "console/model/Catalogue.h"

#include <cmath>

namespace Console {
namespace {

int rescale(int value, int fromLength, int toLength)
{
    return int(std::lround(double(std::clamp(value, 0, fromLength)) * toLength / fromLength));
}

} // namespace

bool isFader(int element, int parameter)
{
    return parameter >= 0 && catalogue().findParameter(element, u"kFader") == parameter;
}

int faderPosition(int level, int travel)
{
    return rescale(level, Level::kMaximum, travel);
}

int faderLevel(int position, int travel)
{
    // Rounding could bring the unity pixel back as a neighbouring level, so that pixel is matched
    // first and gives unity exactly.
    return position == faderPosition(Level::kUnity, travel) ? Level::kUnity
                                                            : rescale(position, travel, Level::kMaximum);
}

} // namespace Console
