/*
 * Lists the names of the signals that can key a channel's dynamics: six fixed sources, then the
 * post-EQ signals of the channel's group, which therefore start at value 6. An index that is no
 * channel gets the fixed sources alone.
 */
#include "addons/vx9t_selectedChannel_addon/KeyInSources.h"

#include "addons/vx9t_selectedChannel_addon/ChannelKind.h"

namespace {

constexpr int kInputGroupSize = 8;
constexpr int kMixGroupSize = 12;
constexpr int kStereoInputCount = Channels::kStereoInputs.strips();

/// The channels of the group that `channel` belongs to.
QStringList neighbours(int channel, bool pairMode)
{
    QStringList names;
    const auto addRun = [&](const char* prefix, int first, int count) {
        for (int number = first + 1; number <= first + count; ++number)
            names << prefix + QString::number(number);
    };

    const int kind = kindRangeOf(channel).kind;
    if (kind == kInputChannel) {
        // Integer division finds the start of the group of eight: index 13 gives 8, so the group
        // is 8 to 15.
        const int first = channel / kInputGroupSize * kInputGroupSize;
        for (int index = first; index < first + kInputGroupSize; ++index)
            addRun("CH", Channels::shownInputNumber(index, pairMode), 1);
    } else if (kind & kInputSide) {
        // Effect returns take this branch too and are offered the stereo inputs.
        for (int number = 1; number <= kStereoInputCount; ++number)
            names << QStringLiteral("STIN%1L").arg(number) << QStringLiteral("STIN%1R").arg(number);
    } else if (kind == kMix) {
        // The fifteenth MIX has offset 14, which rounds down to 12 and gives MIX13 to MIX24.
        addRun("MIX", (channel - kFirstMix) / kMixGroupSize * kMixGroupSize, kMixGroupSize);
    } else if (kind & kOutputSide) {
        addRun("MTRX", 0, kMatrixCount);
        names << "ST AL"
              << "ST AR"
              << "ST BL"
              << "ST BR";
    }
    return names;
}

} // namespace

QStringList keyInSources(int channel, bool pairMode)
{
    QStringList sources{"SELF PRE EQ", "SELF POST EQ", "MIX21 OUT", "MIX22 OUT", "MIX23 OUT", "MIX24 OUT"};
    for (const QString& name : neighbours(channel, pairMode))
        sources << name + " POST EQ";
    return sources;
}
