// The windows' map of the channels against the console's own numbers.
#include "addons/common/Channels.h"
#include "console/model/Catalogue.h"
#include "console/model/Numbers.h"
#include "tests/console/Listener.h"
#include "tests/support/ConsoleTest.h"

namespace {

using ChannelMap = ConsoleTest;
using Address = IMemAPI::TSingleBaseAddress;

// The windows and the console model keep separate tables of the same channel numbers, and this
// holds one against the other. A kind that is moved or resized in one table alone fails here.
TEST(ChannelMapNumbers, CountTheChannelsAsTheConsoleDoes)
{
    EXPECT_EQ(Channels::kStereoInputs.first, Console::kFirstStereoInput);
    EXPECT_EQ(Channels::kEffectReturns.first, Console::kFirstEffectReturn);
    EXPECT_EQ(Channels::kOverallCount, Console::kOverallChannels);
    for (const Console::ChannelKind kind : Console::kChannelKinds) {
        EXPECT_EQ(Channels::kParts[kind].first, Console::kFirstChannels[kind]) << kind;
        EXPECT_EQ(Channels::kParts[kind].count, Console::kChannelCounts[kind]) << kind;
    }
    const Console::Catalogue& catalogue = Console::catalogue();
    // The number of DCAs is read from the catalogue entry of their fader element, found by name,
    // and not from the table of kinds used above.
    EXPECT_EQ(Channels::kDcas.count, catalogue.element(catalogue.findElement(u"kDCAFader")).channels);
}

TEST_F(ChannelMap, EachSideOfAStripReachesItsOwnChannel)
{
    const struct {
        const Channels::Kind& kind;
        const char* cell;
        int elementFirst; // where the kind begins in the channels of that element
    } cases[] = {
        {Channels::kInputs, "kInputPan/kChannelPan", Channels::kInputs.first},
        {Channels::kStereoInputs, "kInputPan/kChannelPan", Channels::kStereoInputs.first},
        {Channels::kEffectReturns, "kInputPan/kChannelPan", Channels::kEffectReturns.first},
        {Channels::kMixes, "kMixFader/kFader", 0},
        {Channels::kMatrices, "kMatrixFader/kFader", 0},
        {Channels::kStereoOuts, "kStereoFader/kFader", 0},
        {Channels::kDcas, "kDCAFader/kFader", 0},
    };
    for (const auto& [kind, cell, elementFirst] : cases) {
        // The last strip shows a wrong start, stride or count at once. With 8 channels and 2 sides
        // there are 4 strips; strip 3 is bound to channel 3 * 2 = 6, and its sides must reach
        // channels 6 and 7.
        const int lastStrip = kind.strips() - 1;
        for (int side = 0; side < kind.sides(); ++side) {
            // Strips are bound to the channel of their first side.
            Listener proxy(kind.fields[side] + QString(cell));
            memory().MAPI_bindChannel(&proxy, lastStrip * kind.sides());
            // Counted back from the end of the kind: elementFirst + count - sides is the first
            // side of the last strip, and side steps on from there. Comparing whole addresses also
            // catches the right channel of a wrong element.
            EXPECT_EQ(Address(proxy.address()), cellOf(memory(), cell, elementFirst + kind.count - kind.sides() + side))
                << proxy.namedAddress().toStdString();
        }
    }
}

TEST_F(ChannelMap, AnAddressByPartReachesEachPartAndNoMore)
{
    const QString everyFader =
        Channels::byPart({"kInputFader/kFader", "kMixFader/kFader", "kMatrixFader/kFader", "kStereoFader/kFader"});
    // An empty entry and a missing one at the end both mean that the part has no cell, so the
    // mixes and the stereo outs must stay unconnected here.
    const QString matrixOnly = Channels::byPart({"kInputFader/kFader", "", "kMatrixFader/kFader"});
    const struct {
        const QString& address;
        int boundTo;
        const char* cell; // null when the proxy stays unconnected
        // Channel within the element. It restarts at 0 for mixes, matrices and stereo outs, while
        // the effect returns keep their overall number because they share the input element.
        int channel = 0;
    } cases[] = {
        {everyFader, Channels::kEffectReturns.end() - 1, "kInputFader/kFader", Channels::kEffectReturns.end() - 1},
        {everyFader, Channels::kMixes.first, "kMixFader/kFader"},
        {everyFader, Channels::kMixes.end() - 1, "kMixFader/kFader", Channels::kMixes.count - 1},
        {everyFader, Channels::kMatrices.first, "kMatrixFader/kFader"},
        {everyFader, Channels::kStereoOuts.end() - 1, "kStereoFader/kFader", Channels::kStereoOuts.count - 1},
        {everyFader, Channels::kOverallCount, nullptr},
        {matrixOnly, Channels::kMixes.first, nullptr},
        {matrixOnly, Channels::kMatrices.end() - 1, "kMatrixFader/kFader", Channels::kMatrices.count - 1},
        {matrixOnly, Channels::kStereoOuts.first, nullptr},
    };
    for (const auto& [address, boundTo, cell, channel] : cases) {
        Listener proxy(address);
        memory().MAPI_bindChannel(&proxy, boundTo);
        EXPECT_EQ(proxy.isConnected(), cell != nullptr) << address.toStdString() << ' ' << boundTo;
        // An unconnected proxy must also hold the default address, not that of a neighbouring
        // part.
        EXPECT_EQ(Address(proxy.address()), cell ? cellOf(memory(), cell, channel) : Address())
            << address.toStdString() << ' ' << boundTo;
    }
}

} // namespace
