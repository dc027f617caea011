/*
 * Checks which editor a button of the selected channel view opens, and with which arguments. The
 * add-ons installed beside the view leave the call as text in the application's property
 * "lastCall", which is compared with a table.
 */
#include "tests/selectedchannel/SelectedChannelTest.h"

namespace {

class ChannelCallsTest : public SelectedChannelTest {
protected:
    ChannelCallsTest()
    {
        installOnly({{"vx9t_host_addon.dll"},
                     {"vx9t_selectedChannel_addon.dll"},
                     {"vx9t_library_recorder.dll"},
                     {"vx9t_pairing_recorder.dll"}});
    }
};

TEST_F(ChannelCallsTest, ButtonsOpenTheLibraryOrThePairOfTheShownChannel)
{
    struct Call {
        int channel;
        const char* button;
        const char* expected;
    };
    // The number of a pair button counts from 1 and the pair passed on from 0: pair_button_24
    // gives 23, followed by 64, the index of the first mix.
    constexpr Call kCalls[] = {
        {0, "csLibraryButton", "editor 1"},
        {kMix1, "csLibraryButton", "editor 2"},
        {0, "gateLibraryButton", "editor 3"},
        {kStereoA, "compLibraryButton", "editor 4"},
        {56, "eqLibraryButton", "editor 5"},
        {kMatrix1, "eqLibraryButton", "editor 6"},
        {kMix1 + 1, "pair_button",
         "editor 2 FEkInputPair/kPair;18FEkMixPair/kPair;08FEkMatrixPair/kPair;04FEkStereoPair/kPair 65"},
        {48, "pair_button", ""},
        {48, "pair_button_24", "editor 2 FEkMixPair/kPair 23 64"},
        {kStereoA, "pair_button_2", "editor 2 FEkMatrixPair/kPair 1 88"},
    };
    for (const Call& call : kCalls) {
        SCOPED_TRACE(call.button);
        select(call.channel);
        // Cleared before each click, so that an empty expectation proves that no call was made.
        qApp->setProperty("lastCall", "");
        // A click opens something but must not leave the button switched over.
        const bool wasLit = lit(call.button);
        click(call.button);
        EXPECT_EQ(qApp->property("lastCall").toString(), call.expected);
        EXPECT_EQ(lit(call.button), wasLit);
    }
}

} // namespace
