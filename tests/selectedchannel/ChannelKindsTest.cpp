/*
 * Walks the selected channel view through the kinds of channel and checks which sections, values,
 * lists and enabled controls each one gets. Channels are selected by one index that runs across
 * inputs, mixes, matrices and stereo outputs, while the cells count within their own kind. Some
 * tests read control states, others measure the grabbed picture. The lists of names are filtered
 * in place and compared as joined text, so their order matters.
 */
#include "memapi/ValueTable.h"
#include "tests/selectedchannel/SelectedChannelTest.h"
#include "tests/support/Pictures.h"
#include "utilities/Theme.h"

namespace {

// One row for each kind of channel, with what the view must show once it is selected.
struct Kind {
    const char* name;
    // The index across all channels, as against faderChannel within the fader's own table: MIX 3
    // is 66 here and 2 there.
    int index;
    const char* label;
    const char* fader;
    int faderChannel;
    /// Those of kOptional that it shows.
    const char* shows;
};

// The names in a row's shows must stand in this same order, because the visible ones are kept in
// sequence and compared as one string.
const QStringList kOptional = QString("HAGroup hpfGroup gateGroup msdecodeGroup compGroup delayGroup insertText "
                                      "stereoGroup balanceGroup mixDial_1 mixDial_9 preButton_1 dca_1 eqHPF elink_1 "
                                      "elink_1Out elink_7Out csInPatchPopup csOutPatchPopup csOutPatch2Popup "
                                      "preFader preEq postPoint csrEdit")
                                  .split(' ');

// Shared by CH48 and ST1L, which must show the same sections.
constexpr char kLiveInput[] = "HAGroup hpfGroup gateGroup msdecodeGroup compGroup delayGroup insertText stereoGroup "
                              "mixDial_1 mixDial_9 preButton_1 dca_1 elink_1 csInPatchPopup preEq csrEdit";

constexpr Kind kKinds[] = {
    {"input", 47, "CH48", "kInputFader/kFader", 47, kLiveInput},
    {"mix", 66, "MIX 3", "kMixFader/kFader", 2,
     "compGroup delayGroup insertText stereoGroup mixDial_1 eqHPF elink_1Out csOutPatchPopup preFader postPoint "
     "csrEdit"},
    {"return", 56, "FX1L", "kInputFader/kFader", 56,
     "HAGroup hpfGroup stereoGroup mixDial_1 mixDial_9 preButton_1 dca_1 elink_1 csInPatchPopup preEq csrEdit"},
    {"matrix", 95, "MTRX 8", "kMatrixFader/kFader", 7,
     "compGroup delayGroup insertText eqHPF elink_7Out csOutPatch2Popup"},
    {"stereo-input", 48, "ST1L", "kInputFader/kFader", 48, kLiveInput},
    {"stereo", 99, "ST BR", "kStereoFader/kFader", 3,
     "compGroup delayGroup insertText balanceGroup mixDial_1 eqHPF elink_1Out csOutPatch2Popup preFader"},
};

/// Names the shown controls that lie on each other or reach out of the window.
QStringList collisions(QWidget& view)
{
    QStringList found;
    std::vector<std::pair<QWidget*, QRect>> controls;
    for (QWidget* widget : view.findChildren<QWidget*>()) {
        // A widget that contains others overlaps them by nature, so just the innermost ones are
        // compared.
        if (!widget->isVisible() || widget->findChild<QWidget*>() || widget->objectName().startsWith("eqBand") ||
            widget->objectName() == "sendsGroup")
            continue;
        // Positions are relative to each widget's parent, so they are mapped to the view to make
        // them comparable.
        const QRect place(widget->mapTo(&view, QPoint()), widget->size());
        if (!view.rect().contains(place))
            found << widget->objectName();
        // Holds the controls visited so far. The current one is added after the loop, so each pair
        // is tested once and no control against itself.
        for (const auto& [other, otherPlace] : controls) {
            // A pair button fills the gap between two sends to the last pixel.
            if (place.adjusted(1, 1, -1, -1).intersects(otherPlace))
                found << widget->objectName() + " on " + other->objectName();
        }
        controls.emplace_back(widget, place);
    }
    return found;
}

TEST_F(SelectedChannelTest, EachKindShowsItsOwnSectionsAndValues)
{
    // The level rises by 20 for each kind, from 443 for the first to 543 for the sixth, so a
    // display left over from the kind before would not match.
    for (int level = 423; const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        set(kind.fader, kind.faderChannel, level += 20);
        select(kind.index);

        QStringList visible = kOptional;
        visible.removeIf([&](const QString& name) { return !shown(name); });
        EXPECT_EQ(visible.join(' '), kind.shows);
        EXPECT_EQ(text("ch_label"), kind.label);
        EXPECT_EQ(text("channelSelectPopup"), kind.label);
        EXPECT_EQ(text("faderFaderDisplay"), valueText(memory(), Table::Level, level));
        // An effect return has no insert, so its list shows dashes.
        EXPECT_EQ(text("insertPosPopup"), kind.index == 56 ? "---" : "PRE EQ");
        EXPECT_EQ(collisions(*m_view).join(", "), "");
        savePicture(*m_view, QString("selected-channel-") + kind.name);
    }
}

/// Whether the place shows the lines on the ground that mark an absent section, rather than a card or a bare gap.
bool markedAbsent(const QImage& picture, const QRect& place)
{
    // Bare ground would have a share near 1 and a card that covers it one near 0; lines drawn on
    // the ground fall between. For the field of 209 by 240 used below, between 15048 and 47652 of
    // its 50160 pixels must be ground.
    constexpr double kLeastGround = 0.3;
    constexpr double kMostGround = 0.95;
    int ground = 0;
    // The bottom and right of a QRect are its last pixels and belong to it, hence the inclusive
    // loops.
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x)
            ground += picture.pixelColor(x, y) == Theme::kGround;
    }
    // The cast keeps the division from being done in integers, which would give 0 for a partly
    // covered place.
    const double share = double(ground) / (place.width() * place.height());
    return share > kLeastGround && share < kMostGround;
}

TEST_F(SelectedChannelTest, WhatAKindLacksIsMarkedAbsentAndNoCardIsLeftEmpty)
{
    // An area of the sends in the view's coordinates. Channels below the first mix fill it, and
    // for the outputs it must be marked absent.
    constexpr QRect kLowerSends{610, 300, 209, 240};
    const QStringList sections = QString("HAGroup msdecodeGroup attGroup hpfGroup gateGroup compGroup delayGroup "
                                         "sendsGroup")
                                     .split(' ');
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        select(kind.index);
        const QImage picture = m_view->grab().toImage();
        for (const QString& name : sections) {
            SCOPED_TRACE(qPrintable(name));
            // The geometry is relative to the section's parent, so it fits the picture for
            // sections that lie directly in the view.
            EXPECT_EQ(markedAbsent(picture, find(name).geometry()), !shown(name));
        }
        const bool sendsToMixes = kind.index < kMix1;
        EXPECT_EQ(markedAbsent(picture, kLowerSends), !sendsToMixes);
    }
}

TEST_F(SelectedChannelTest, EachKindEnablesOnlyTheControlsThatItHas)
{
    const QStringList controls = QString("phaseOnOff faderVari faderFixed faderDirect faderDirectPopup insertGroup "
                                         "faderToStereo faderLCR faderPre eqUpper eqLower")
                                     .split(' ');
    constexpr char kInputSide[] = "phaseOnOff faderVari faderFixed";
    // The enabled names must follow the order of the list above. The effect return, 56, differs
    // from the other inputs by lacking the direct output and the insert.
    const std::pair<int, QString> kinds[] = {
        {47, kInputSide + QString(" faderDirect faderDirectPopup insertGroup faderToStereo faderLCR")},
        {48, kInputSide + QString(" faderDirect faderDirectPopup insertGroup faderToStereo faderLCR")},
        {56, kInputSide + QString(" faderToStereo faderLCR")},
        {66, "insertGroup faderToStereo faderLCR faderPre eqUpper eqLower"},
        {95, "insertGroup"},
        {99, "insertGroup eqUpper eqLower"},
    };
    for (const auto& [index, enabled] : kinds) {
        SCOPED_TRACE(index);
        select(index);
        QStringList found = controls;
        found.removeIf([&](const QString& name) { return !find(name).isEnabled(); });
        EXPECT_EQ(found.join(' '), enabled);
    }
}

TEST_F(SelectedChannelTest, TheReductionMetersAreLitOnlyWhileTheShownChannelsGateOrCompressorIsOn)
{
    set("kInputGate/kGateOn", 3, 1);
    set("kInputComp/kCompOn", 3, 1);
    set("kInputGate/kGateOn", 4, 0);
    set("kInputComp/kCompOn", 4, 0);
    set("kMixComp/kCompOn", 5, 1);
    // Channel 3 comes twice, with channel 4 between, so that the meters must go dark and light up
    // again as the selection moves.
    const std::tuple<int, bool, bool> cases[] = {
        {3, true, true}, {4, false, false}, {3, true, true}, {kMix1 + 5, false, true}, {4, false, false}};
    for (const auto& [index, gate, comp] : cases) {
        SCOPED_TRACE(index);
        select(index);
        // Outputs have no gate, so the gate value of the mix row is not checked.
        if (index < kMix1) {
            EXPECT_EQ(find("gateGRMeter").isEnabled(), gate);
        }
        EXPECT_EQ(find("compGRMeter").isEnabled(), comp);
    }
    set("kInputGate/kGateOn", 4, 1);
    // Channel 4 stays selected here: the meter must follow the cell without a new selection, and
    // may do so a little later.
    EXPECT_TRUE(waitUntil([&] { return find("gateGRMeter").isEnabled(); }));
}

// Stores the same numbers for an input and a mix, whose lists give them different texts: location
// 2 is PRE DELAY for the input and PRE FADER for the mix.
TEST_F(SelectedChannelTest, ListsFollowTheKindOfChannelAndThePairMode)
{
    set("kInputInsert/kInsertLocation", 9, 2);
    set("kMixInsert/kInsertLocation", 13, 2);
    set("kInputComp/kCompKeyIn", 9, 7);
    set("kMixComp/kCompKeyIn", 13, 7);

    select(kMix1 + 13);
    EXPECT_EQ(text("insertPosPopup"), "PRE FADER");
    EXPECT_EQ(text("compKeyInPopup"), "MIX14 POST EQ");
    select(9);
    EXPECT_EQ(text("insertPosPopup"), "PRE DELAY");
    EXPECT_EQ(text("compKeyInPopup"), "CH10 POST EQ");

    set("kSetupPairMode/kPairMode", 0, 1);
    // Index 9 is the tenth strip, which this mode numbers 24 + 10 / 2 = 29. The texts must change
    // while the channel stays selected.
    EXPECT_EQ(text("compKeyInPopup"), "CH29 POST EQ");
    EXPECT_EQ(text("ch_label"), "CH29");
    EXPECT_EQ(text("channelSelectPopup"), "CH29");

    // A value that only the longer list of an output has.
    set("kMatrixComp/kCompKeyIn", 0, 17);
    select(kMatrix1);
    EXPECT_EQ(text("compKeyInPopup"), "ST BR POST EQ");
}

} // namespace
