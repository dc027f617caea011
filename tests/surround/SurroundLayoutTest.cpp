#include "addons/vx9t_surround_addon/SurroundLayout.h"

#include <gtest/gtest.h>

namespace {

using namespace SurroundLayout;

/// The bus of every position and of the LFE, as bus 0 carries speaker 0, bus 1 speaker 1, and so on.
std::array<int, kPositionCount + 1> busesIn(int mode, int busGroup, std::array<int, 8> assignment)
{
    std::array<int, kPositionCount + 1> buses{};
    for (int position = 0; position <= kLfe; ++position)
        buses[size_t(position)] = busOf(mode, position, busGroup, assignment);
    return buses;
}

constexpr std::array kInOrder{0, 1, 2, 3, 4, 5, 6, 7};

TEST(SurroundLayout, EachModeFeedsItsPositionsFromTheBusesThatCarryTheirSpeakers)
{
    struct Case {
        int mode;
        int busGroup;
        std::array<int, 8> assignment;
        std::array<int, kPositionCount + 1> buses; // tl, tc, tr, bl, bc, br, LFE
    };
    const Case cases[] = {
        {0, 0, kInOrder, {-1, -1, -1, -1, -1, -1, -1}},
        {1, 0, {0, 2, 1, 3, 7, 7, 7, 7}, {0, 1, 2, -1, 3, -1, -1}},
        {1, 1, {0, 2, 1, 3, 7, 7, 7, 7}, {8, 9, 10, -1, 11, -1, -1}},
        {2, 0, kInOrder, {0, 4, 1, 2, -1, 3, 5}},
        {3, 0, kInOrder, {0, 4, 1, 2, 5, 3, 6}},
        // A speaker that no bus carries has no bus.
        {2, 0, {0, 1, 2, 3, 7, 5, 7, 7}, {0, -1, 1, 2, -1, 3, 5}},
        // Outside the modes that the tables know, nothing is read from them.
        {4, 0, kInOrder, {-1, -1, -1, -1, -1, -1, -1}},
        {-1, 0, kInOrder, {-1, -1, -1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(busesIn(c.mode, c.busGroup, c.assignment), c.buses) << "mode " << c.mode << " group " << c.busGroup;
    EXPECT_EQ(busOf(3, 7, 0, kInOrder), kNoBus);
    EXPECT_EQ(busOf(3, -1, 0, kInOrder), kNoBus);
}

TEST(SurroundLayout, ModesOutsideTheRangeHaveNoSpeakersButTheHighestEnablesAsSixOne)
{
    EXPECT_STREQ(mode(2).speakers[kBottomCentre].image, "--");
    EXPECT_STREQ(mode(3).speakers[kBottomCentre].image, "bs");
    EXPECT_STREQ(mode(1).speakers[kBottomCentre].image, "s");
    for (const int outside : {-1, 4, 9}) {
        for (const Speaker& speaker : mode(outside).speakers)
            EXPECT_FALSE(speaker.present()) << outside;
    }
    EXPECT_EQ(controlMode(4), 4);
    EXPECT_EQ(controlMode(5), kStereo);
    EXPECT_EQ(controlMode(-1), kStereo);
    EXPECT_STREQ(knobBackground(4), "6-1");
    EXPECT_STREQ(knobBackground(-3), "stereo");
    EXPECT_STREQ(knobBackground(5), "stereo");
}

} // namespace
