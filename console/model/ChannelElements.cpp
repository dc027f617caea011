/*
 * Builds the catalogue rows for the input, mix, matrix and stereo channels and for the DCAs. Small
 * functions return the parameter rows of one block, such as an equaliser or a gate, and separate
 * or mirrored wraps them into an element for one kind of channel. That choice decides whether
 * paired channels share the element's values or keep their own. channelElements joins the rows
 * that are special to a kind with those that all four kinds have in common.
 */
#include "console/model/CatalogueRows.h"

namespace Console {
namespace {

using namespace Types;
using enum Data;

// Indexed by ChannelKind, so a name has to stand at the value of its kind.
constexpr std::array kKindNames{"Input", "Mix", "Matrix", "Stereo"};
// The gate uses this as it is, with a default of 0, while the compressor starts the same range at
// 10.
constexpr ParameterType kAttack{0, 120, 0, Table::AttackTime};
constexpr ParameterType kRelease{0, 160, 92, Table::ReleaseTime};
constexpr ParameterType kDivergence{0, 100, 50};
constexpr ParameterType kFadeTenths{0, 600};

/// An element whose channels are each on their own. "%1" in the name stands for the kind.
ElementRow separate(ChannelKind kind, const QString& name, int number, Data data, ParameterRows parameters)
{
    // "k%1Delay" becomes "kMixDelay" for a mix. A name without the mark, such as "kInputPhase",
    // passes through unchanged.
    return {QString(name).replace("%1", kKindNames[kind]), number, kChannelCounts[kind], data, std::move(parameters)};
}

/// An element whose channels follow their partner while they are paired.
ElementRow mirrored(ChannelKind kind, const QString& name, int number, Data data, ParameterRows parameters)
{
    ElementRow row = separate(kind, name, number, data, std::move(parameters));
    // The row names the element that holds the pair switches of its kind, and how many channels,
    // counted from 0, follow them. The pair switches themselves are therefore made with separate.
    row.mirroring = {Elements::kPair[kind], kChannelCounts[kind]};
    return row;
}

/// The strips of the ST IN and FX RTN channels show each side of these elements.
ElementRow exceptStereoInputs(ElementRow row)
{
    // Lowering the count to the first stereo input leaves the mono channels below it mirrored. A
    // kind with fewer channels than that keeps its own count.
    row.mirroring.channels = std::min(row.mirroring.channels, kFirstStereoInput);
    return row;
}

int inputPairDefault(int channel)
{
    // The stereo inputs start paired, as 1, and the mono channels unpaired, as 0.
    return channel >= kFirstStereoInput;
}

int inputPanDefault(int channel)
{
    if (channel < kFirstStereoInput)
        return 0;
    // Of a stereo pair, the even channel starts at the minimum and the odd one at the maximum, so
    // the two sides begin fully apart. Mono channels start in the centre.
    return channel % 2 ? kPan.maximum : kPan.minimum;
}

int numberedName(const char* prefix, int channel)
{
    // Channels count from 0 but names from 1, padded to two places: channel 0 gives "ch 1" and
    // channel 11 gives "ch12". Either way a two-letter prefix makes four characters.
    return nameWord(QString::asprintf("%s%2d", prefix, channel + 1).toStdString());
}

int sidedName(const char* prefix, char firstPair, int channel)
{
    // Two channels share a digit or letter and differ in the side. With "st" and '1', channel 0
    // gives "st1L" and channel 3 gives "st2R".
    return nameWord(std::string(prefix) + char(firstPair + channel / 2) + "LR"[channel % 2]);
}

int inputName(int channel)
{
    if (channel < kFirstStereoInput)
        return numberedName("ch", channel);
    // The first channel of the group is subtracted, so that the numbering starts again at 1 for
    // the effect returns.
    return channel < kFirstEffectReturn ? sidedName("st", '1', channel - kFirstStereoInput)
                                        : sidedName("fx", '1', channel - kFirstEffectReturn);
}

ParameterRows shortName(int (*defaultName)(int))
{
    // A plain function pointer is enough because the default depends on nothing but the channel.
    // Lambdas passed here must not capture anything.
    return {{"kNameShort", kWord.byChannel(defaultName)}};
}

/// Four bands from number `first` on; the outer two can be shelves or filters.
ParameterRows eqBands(int first, const std::array<int, 4>& frequencies)
{
    const auto named = [](const char* pattern, int band) { return QString(pattern).arg(band); };
    // The last band follows from the number of frequencies. With `first` at 5 and four frequencies
    // it is 8, so bands 5 and 8 get the type and filter switches.
    const int last = first + int(frequencies.size()) - 1;
    ParameterRows rows{{named("kEQ%1Type", first), {0, 2}},
                       {named("kEQ%1Type", last), {0, 2}},
                       {named("kEQ%1HPFOn", first)},
                       {named("kEQ%1LPFOn", last)}};
    for (int band = first; band <= last; ++band) {
        rows.push_back({named("kEQ%1Muted", band)});
        rows.push_back({named("kEQ%1Q", band), kQ});
        // The frequencies count from 0 whatever the first band is: band 6 of a block that starts
        // at 5 takes entry 1.
        rows.push_back({named("kEQ%1F", band), kFrequency.startingAt(frequencies[band - first])});
        rows.push_back({named("kEQ%1G", band), {-180, 180, 0, Table::EqGain}});
    }
    return rows;
}

ParameterRows equaliser(ChannelKind kind)
{
    // The type is spelled out because a braced list cannot be an operand of +.
    const ParameterRows rows =
        ParameterRows{{"kEQFlat"}, {"kEQType"}, {"kEQOn", kSwitchedOn}} + eqBands(1, {36, 72, 96, 112});
    // Mixes and stereo outputs have eight bands, made of two blocks of four. The second block
    // brings its own outer bands, with shelves and filters at 5 and 8.
    return kind == kMix || kind == kStereo ? rows + eqBands(5, {24, 54, 84, 104}) : rows;
}

ParameterRows gate()
{
    // The table gives a number its unit. The threshold is in tenths, so it runs from -72.0 to 0 dB
    // and starts at -40.0, while the range counts whole decibels and starts at -60.
    return {
        {"kGateOn"},
        {"kGateKeyIn", {0, 13}},
        {"kGateThreshold", {-720, 0, -400, Table::TenthsOfDb}},
        {"kInputFilterOn"},
        {"kInputFilterType", {0, 2}},
        {"kInputFilterFreq", kFrequency},
        {"kInputFilterQ", kQ},
        {"kGateType"},
        {"kGateAttack", kAttack},
        {"kGateRange", {-70, 0, -60, Table::WholeDb}},
        {"kGateHold", {0, 132, 68, Table::HoldTime}},
        {"kGateDecay", kRelease},
    };
}

ParameterRows compressor(ChannelKind kind)
{
    // The gain and knee have these types while kCompType is below the first compander type; from
    // there on CellValues::typeOf answers with others. Inputs have fewer key sources to choose
    // from, up to 13 instead of 17.
    return {
        {"kCompOn"},
        {"kCompKeyIn", {0, kind == kInput ? 13 : 17}},
        {"kCompThreshold", {-540, 0, -200, Table::TenthsOfDb}},
        {"kCompType", {0, 3}},
        {"kCompAttack", kAttack.startingAt(10)},
        {"kCompRelease", kRelease},
        {"kCompRatio", {0, 15, 7, Table::Ratio}},
        {"kCompGain", {0, 180, 0, Table::CompGain}},
        {"kCompKnee", {0, 5, 2, Table::Knee}},
    };
}

ParameterRows surround()
{
    // The left-right position starts in the centre, at 0, but the rear-front position starts at
    // its upper end, 63.
    return {
        {"kSurroundLFE", kLevel},
        {"kSurroundDiv", kDivergence},
        {"kSurroundDivRear", kDivergence},
        {"kSurroundDivLink", kSwitchedOn},
        {"kSurroundLink"},
        {"kSurroundPattLink", {0, 7}},
        {"kSurroundLeftRight", {-63, 63}},
        {"kSurroundRearFront", {-63, 63, 63}},
    };
}

ParameterRows mixSends()
{
    ParameterRows rows;
    // Each mix adds three rows in the order on, position, level, so the rows of mix 3 start at
    // index 6. The three rows that apply to the sends as a whole come after the last mix.
    for (int mix = 1; mix <= kChannelCounts[kMix]; ++mix) {
        const QString send = QStringLiteral("kMix%1").arg(mix);
        rows.insert(rows.end(), {{send + "On", kSwitchedOn}, {send + "Pos"}, {send + "Level", kLevel}});
    }
    return rows + ParameterRows{{"kInputToMixLoc"}, {"kFixedMixPan"}, {"kFollowPan"}};
}

/// One pan for each pair of the buses, with "0102", "0304" ... in place of "%1".
ParameterRows busPans(const QString& pattern, ChannelKind buses)
{
    ParameterRows rows;
    // The step of two visits the odd bus of each pair, and the strict comparison makes sure that
    // bus + 1 still exists.
    for (int bus = 1; bus < kChannelCounts[buses]; bus += 2)
        rows.push_back({pattern.arg(QString::asprintf("%02d%02d", bus, bus + 1)), kPan});
    return rows;
}

ParameterRows fadeTime()
{
    return {{"kFadeLevelOn"}, {"kFadeTime", kFadeTenths}, {"kFadeStartOffset", kFadeTenths}};
}

ElementRows commonElements(ChannelKind kind)
{
    const bool input = kind == kInput;
    // Stereo outputs start paired, mixes and matrices do not, and for inputs it depends on the
    // channel.
    const ParameterType pair = input ? kSwitch.byChannel(inputPairDefault) : kSwitch.startingAt(kind == kStereo);
    // Elements with a number from Elements can be recognised by it elsewhere, as
    // CellValues::typeOf does with the compressors, so those numbers must stay with their rows.
    // Delay and pair are the two elements here that a channel does not share with its partner.
    // Input faders start at 0, all others at unity.
    return {
        exceptStereoInputs(mirrored(kind, "k%1Comp", Elements::kCompressor[kind], Scene, compressor(kind))),
        mirrored(kind, "k%1CompPair", kAnyNumber, Scene, {{"kPair"}}),
        mirrored(kind, "k%1CompLink", kAnyNumber, Scene, {{"kLink", {0, 8}}}),
        mirrored(kind, "k%1EQ", Elements::kEq[kind], Scene, equaliser(kind)),
        mirrored(kind, "k%1EQLink", kAnyNumber, Scene, {{"kLink", {0, 8}}}),
        separate(kind, "k%1Delay", kAnyNumber, Scene, {{"kDelayOn"}, {"kDelayTime", {0, 100000, 0, Table::DelayTime}}}),
        mirrored(kind, "k%1Insert", kAnyNumber, Scene, {{"kInsertOn"}, {"kInsertLocation", {0, 3}}}),
        mirrored(kind, "k%1Fader", Elements::kFader[kind], Scene,
                 {{"kFader", kLevel.startingAt(input ? 0 : Level::kUnity)}}),
        mirrored(kind, "k%1On", Elements::kOn[kind], Scene, {{"kChannelOn", kSwitchedOn}}),
        separate(kind, "k%1Pair", Elements::kPair[kind], Scene, {{"kPair", pair}}),
        mirrored(kind, "k%1DCA", Elements::kDcaGroups[kind], Scene, {{"kDCAAssign", kMask}}),
        mirrored(kind, input ? "kInputMute" : "k%1Group", Elements::kMuteGroups[kind], Scene, {{"kMuteAssign", kMask}}),
        mirrored(kind, "k%1FadeTime", kAnyNumber, Scene, fadeTime()),
        mirrored(kind, "kMuteSafe%1", kAnyNumber, Setup, {{"kMuteSafeOn"}}),
        mirrored(kind, input ? "kSetupRecallSafeIn" : "kSetupRecallSafe%1", kAnyNumber, Setup,
                 {{"kRecallSafeOn"}, {"kRecallSafeMode", kMask.startingAt(1)}}),
        mirrored(kind, "kSetupCue%1", kAnyNumber, Transient, {{"kCueOn"}}),
    };
}

ElementRows inputElements()
{
    // Phase, pan, surround, the pans of the mix sends and the name stay separate, so the two
    // channels of a pair can differ in them. The high-pass filter and the gate are mirrored for
    // the mono channels only, like the compressor.
    return {
        separate(kInput, "kInputPhase", kAnyNumber, Scene, {{"kPhase"}}),
        mirrored(kInput, "kInputAttenuator", Elements::kInputAttenuator, Scene,
                 {{"kAtt", {-960, 240, 0, Table::TenthsOfDb}}}),
        mirrored(kInput, "kInputMS", kAnyNumber, Scene, {{"kMSDecodeOn"}, {"kSGain", {-120, 120, 0, Table::SideGain}}}),
        exceptStereoInputs(mirrored(kInput, "kInputHPF", Elements::kInputHpf, Scene,
                                    {{"kEQHPFOn"}, {"kEQHPFFreq", {4, 63, 28, Table::Frequency}}})),
        exceptStereoInputs(mirrored(kInput, "kInputGate", Elements::kInputGate, Scene, gate())),
        mirrored(kInput, "kInputGatePair", kAnyNumber, Scene, {{"kPair"}}),
        mirrored(kInput, "kInputDirectOut", kAnyNumber, Scene, {{"kDirectOutOn"}}),
        separate(kInput, "kInputPan", kAnyNumber, Scene, {{"kChannelPan", kPan.byChannel(inputPanDefault)}}),
        mirrored(kInput, "kInputToStereo", kAnyNumber, Scene, {{"kToStereoOn", kSwitchedOn}}),
        mirrored(kInput, "kInputLCR", kAnyNumber, Scene, {{"kLCROn"}, {"kLCRControl", {0, 1000}}}),
        separate(kInput, "kInputSurround", kAnyNumber, Scene, surround()),
        mirrored(kInput, "kInputToMix", kAnyNumber, Scene, mixSends()),
        separate(kInput, "kInputToMixPan", kAnyNumber, Scene, busPans("kMix%1Pan", kMix)),
        separate(kInput, "kNameInputChannel", Elements::kInputName, Setup, shortName(inputName)),
    };
}

ElementRows outputElements()
{
    // Balances and names are separate for the three kinds of outputs. The stereo outputs count
    // their pairs with letters, so channel 0 is called "stAL", which keeps it apart from the input
    // "st1L".
    return {
        mirrored(kMix, "kMixLCR", kAnyNumber, Scene, {{"kLCROn"}, {"kLCRControl", {0, 1000}}}),
        mirrored(kMix, "kMixToStereo", kAnyNumber, Scene,
                 {{"kMixToStereoOn"}, {"kMixToStereoPre"}, {"kMixToStereoPan", kPan}}),
        mirrored(kMix, "kMixPostToStereo", kAnyNumber, Scene, {{"kPostToStereo"}}),
        separate(kMix, "kMixType", Elements::kMixType, Scene, {{"kMixTypeFix"}}),
        separate(kMix, "kMixBalance", kAnyNumber, Scene, {{"kBalance", kPan}}),
        separate(kMatrix, "kMatrixBalance", kAnyNumber, Scene, {{"kBalance", kPan}}),
        separate(kStereo, "kStereoBalance", kAnyNumber, Scene, {{"kBalance", kPan}}),
        separate(kMix, "kNameMixModule", kAnyNumber, Setup, shortName([](int n) { return numberedName("mx", n); })),
        separate(kMatrix, "kNameMatrixModule", kAnyNumber, Setup,
                 shortName([](int n) { return numberedName("mt", n); })),
        separate(kStereo, "kNameStereoOutModule", kAnyNumber, Setup,
                 shortName([](int n) { return sidedName("st", 'A', n); })),
    };
}

/// The send block finds a level's on and pre switches two and one element numbers below it.
ElementRows matrixSends(ChannelKind kind, int firstNumber)
{
    // Both functions have the same signature, so one pointer can stand for either. The two sides
    // of a stereo output keep their own sends, while paired mixes share theirs.
    const auto sends = kind == kStereo ? separate : mirrored;
    // The three sends take consecutive numbers from firstNumber on, and that order must stay. The
    // pans are separate for either kind.
    return {
        sends(kind, "k%1ToMatrixOn", firstNumber, Scene, {{"kToMatrixOn", kSwitchedOn}}),
        sends(kind, "k%1ToMatrixPre", firstNumber + 1, Scene, {{"kToMatrixPre", {0, 2}}}),
        sends(kind, "k%1ToMatrixLevel", firstNumber + 2, Scene,
              {{"kToMatrix%1Level", kLevel, kChannelCounts[kMatrix]}}),
        separate(kind, "k%1ToMatrixPan", kAnyNumber, Scene, busPans("kToMatrixPan%1", kMatrix)),
    };
}

ElementRows dcaElements()
{
    // DCAs are not a ChannelKind, so their rows are written out directly and set no mirroring.
    // With eight of them the number has one digit, and the names run from "DCA1" to "DCA8".
    constexpr int kDcas = 8;
    return {
        {"kDCAFader", kAnyNumber, kDcas, Scene, {{"kFader", kLevel.startingAt(Level::kUnity)}}},
        {"kDCAFadeTime", kAnyNumber, kDcas, Scene, fadeTime()},
        {"kDCAName", kAnyNumber, kDcas, Scene,
         shortName([](int n) { return nameWord("DCA" + std::to_string(n + 1)); })},
        {"kDCAMute", kAnyNumber, kDcas, Scene, {{"kDCAMuteOn"}}},
        {"kSetupCueDCA", kAnyNumber, kDcas, Transient, {{"kCueOn"}}},
        {"kSetupRecallSafeDCA", Elements::kSetupDcaSafe, kDcas, Setup, {{"kRecallSafeOn"}}},
        {"kSceneRecallSafeDCA", Elements::kSceneDcaSafe, kDcas, Setup, {{"kRecallSafeOn"}}},
    };
}

} // namespace

ElementRows channelElements()
{
    ElementRows rows = inputElements() + outputElements() + matrixSends(kMix, Elements::kMixToMatrix) +
                       matrixSends(kStereo, Elements::kStereoToMatrix) + dcaElements();
    // The mirrored rows above refer to the pair elements by number, before this loop adds those
    // elements.
    for (const ChannelKind kind : kChannelKinds)
        rows = std::move(rows) + commonElements(kind);
    return rows;
}

} // namespace Console
