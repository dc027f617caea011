/*
 * Builds the rows for the rack, the patches, scene data, setup and meters, which globalElements()
 * joins into one list. A row gives a name, an element number or kAnyNumber, a channel count, a
 * storage class and the parameters. Parameters are numbered by their place in the row, and a name
 * with %1 takes as many numbers as its count, so the order must agree with the enums in Numbers.h.
 * Starting values that differ by channel come from the small functions at the top, handed over
 * through ParameterType::byChannel.
 */
#include "console/model/CatalogueRows.h"
#include "console/model/EffectTypes.h"
#include "console/model/Ports.h"

namespace Console {
namespace {

using namespace Types;
using enum Data;

constexpr int kHeadAmpUnits = 16;
constexpr int kHeadAmpPorts = 8;
constexpr ParameterType kInputPort{0, 158, 0, Table::InputPorts};
constexpr ParameterType kOutputSource{0, 192, 0, Table::OutputSources};
// The 24 MIX buses and the 95 insert points make 119, and 0 stands for none.
constexpr ParameterType kEffectSource{0, 119, 0, Table::EffectInputSources};
constexpr ParameterType kEffectTarget{0, Ports::kEffectTargets, 0, Table::EffectOutputTargets};
constexpr ParameterType kGeqSource{0, Ports::kInsertPoints, 0, Table::GeqSources};

/// An hour, minute, second and frame from the top byte down; or tenths of a second after the event before; or manual.
constexpr uint32_t kIntervalEvent = 0x80000000;
// This includes the interval bit, so telling the two kinds apart takes both top bits.
constexpr uint32_t kManualEvent = 0xC0000000;
// In 0x00011E0C, 01 is the minute, 1E is 30 seconds and 0C is 12 frames. The third event comes
// 15.0 seconds after the second, the last 2.5 seconds after the fifth.
constexpr std::array<uint32_t, 6> kFirstEvents{0x00000A00,   0x00011E0C, kIntervalEvent | 150,
                                               kManualEvent, 0x01000000, kIntervalEvent | 25};

int eventTimeDefault(int event)
{
    // Words with the top bit set become negative, which kWord allows because it spans all of
    // int32.
    return event < int(kFirstEvents.size()) ? int(kFirstEvents[event]) : 0;
}

int eventSceneDefault(int event)
{
    // Event 0 gets scene 2 and event 5 gets scene 7; events past the list get 0.
    return event < int(kFirstEvents.size()) ? event + 2 : 0;
}

int inputPatchDefault(int channel)
{
    // Channels 0 to 55 take ports 1 to 56, and channels 56 to 63 take the effect ports 121 to 128.
    return channel < kFirstEffectReturn ? Ports::kFirstAnalogue + channel
                                        : Ports::kFirstEffect + channel - kFirstEffectReturn;
}

/// The other end of the default input patch: the first four units come back on the effect returns.
template <int Side>
int effectTargetDefault(int unit)
{
    // Unit 3 with Side 1 gives channel 63, hence target 64, because targets count from 1. Unit 4
    // gives channel 64, which is no input, so units 4 to 7 start unpatched.
    const int channel = kFirstEffectReturn + 2 * unit + Side;
    return channel < kChannelCounts[kInput] ? channel + 1 : Ports::kNone;
}

// The channel is the number of a preference here.
int preferenceDefault(int channel)
{
    enum { kConfirmStore = 9, kConfirmRecall = 10, kConfirmPatchInUse = 12 };
    return channel == kConfirmStore || channel == kConfirmRecall || channel == kConfirmPatchInUse;
}

/// The first three units hold the three reverbs.
int effectTypeDefault(int unit)
{
    return unit <= kPlateReverb - kHallReverb ? kHallReverb + unit : 0;
}

// The word is a template argument because a channel default is a plain function pointer that
// receives only the channel. Going through effectTypeDefault keeps a unit's first title in step
// with its first type.
template <int Word>
int effectTitleDefault(int unit)
{
    return nameWord(effectType(effectTypeDefault(unit)).name, Word);
}

ParameterRows effect()
{
    // Titles take parameters 0 to 3, the mix 5, the type 10 and the 32 settings 11 to 42. A row
    // added or removed before them would shift the cells that the constants in Effect point at.
    return {
        {"kTitle1", kWord.byChannel(effectTitleDefault<0>)},
        {"kTitle2", kWord.byChannel(effectTitleDefault<1>)},
        {"kTitle3", kWord.byChannel(effectTitleDefault<2>)},
        {"kTitle4", kWord.byChannel(effectTitleDefault<3>)},
        {"kEffectBypass"},
        {"kEffectMix", {0, 100, 100}},
        {"kEffectBPM", {25, 300, 120}},
        {"kEffectUtility", kSwitchedOn},
        {"kSpare%1", kSwitch, 2},
        {"kEffectType", ParameterType{0, kRawVintageEq}.byChannel(effectTypeDefault)},
        {"kEffectParam%1", kSwitch, Effect::kSettings},
    };
}

ElementRows rackElements()
{
    // Link, on, flat and limit come before the gains, so the 31 gains are parameters 4 to 34, as
    // Geq::isGain expects. In kBackupEffect the timer must stay fifth, because
    // EffectState::kRecordTimer is 4.
    return {
        {"kGEQ",
         Elements::kGeq,
         kGeqUnits,
         Scene,
         {{"kGEQLink", {0, kGeqUnits / 2}},
          {"kGEQOn"},
          {"kGEQFlat"},
          {"kGEQLimitType", {0, 3}},
          {"kGEQGain%1", {-150, 150, 0, Table::GeqGain}, Geq::kBands},
          {"kSpare"}}},
        {"kEffect", Elements::kEffect, kEffectUnits, Scene, effect()},
        {"kBackupEffect",
         Elements::kEffectState,
         kEffectUnits,
         Transient,
         {{"kEffectMidiClkFlag"},
          {"kEffectRecFlag"},
          {"kEffectPlayFlag"},
          {"kEffectVUType"},
          {"kEffectRecTimer", {0, EffectState::kRecordTimerEnd}},
          {"kEffectVUAdjust", {0, 40, 20, Table::VuAdjust}}}},
        {"kSetupCueEffect", kAnyNumber, kEffectUnits, Transient, {{"kCueOn"}}},
        {"kKW612",
         kAnyNumber,
         kHeadAmpUnits,
         Setup,
         {{"kKW612Gain%1", {0, 60, 0, Table::HeadAmpGain}, kHeadAmpPorts},
          {"kKW612Phantom%1", kSwitch, kHeadAmpPorts}}},
        {"kSetupKW612", Elements::kHeadAmpSetup, kHeadAmpUnits, Setup, {{"kKW612Port", {0, 8}}}},
        {"kKW612Host", kAnyNumber, 1, Setup, {{"kKW612HostID", {0, 31}}}},
    };
}

ElementRows patchElements()
{
    using namespace Elements;
    // Only kPatchInInput and kBackupEffectDst start with connections; the others start at 0, none.
    // These two describe the same connections from both ends, so their default rules must change
    // together.
    return {
        {"kPatchInInput", kInputPatch, 64, Setup, {{"kPatchIn", kInputPort.byChannel(inputPatchDefault)}}},
        {"kPatchInInsertInput", kInputInsertReturn, 64, Setup, {{"kPatchIn", kInputPort}}},
        {"kPatchOutInsertInput", kOutputInsertReturn, 36, Setup, {{"kPatchIn", kInputPort}}},
        {"kPatchMonitorInsertInput", kMonitorInsertReturn, kMonitorChannels, Setup, {{"kPatchIn", kInputPort}}},
        {"kPatchInSlotOutSrc", kSlotSourceIn, 4, Setup, {{"kSlotOut%1", kOutputSource, 16}}},
        {"kPatchOutSlotOutSrc", kSlotSourceOut, 4, Setup, {{"kSlotOut%1", kOutputSource, 16}}},
        {"kPatchInEffectSrc", kEffectSourceIn, kEffectUnits, Setup, {{"kEffectIn%1", kEffectSource, 2}}},
        {"kPatchOutEffectSrc", kEffectSourceOut, kEffectUnits, Setup, {{"kEffectIn%1", kEffectSource, 2}}},
        {"kPatchInGEQSrc", kGeqSourceIn, kGeqUnits, Setup, {{"kGEQIn", kGeqSource}}},
        {"kPatchOutGEQSrc", kGeqSourceOut, kGeqUnits, Setup, {{"kGEQIn", kGeqSource}}},
        {"kPatchInD2trSrc", kDigitalSourceIn, 6, Setup, {{"kD2trOut", kOutputSource}}},
        {"kPatchOutD2trSrc", kDigitalSourceOut, 6, Setup, {{"kD2trOut", kOutputSource}}},
        {"kBackupEffectSrc", kEffectSourceView, kEffectUnits, Transient, {{"kEffectIn%1", kEffectSource, 2}}},
        {"kBackupEffectDst",
         kEffectTargetView,
         kEffectUnits,
         Transient,
         {{"kEffectOut1", kEffectTarget.byChannel(effectTargetDefault<0>)},
          {"kEffectOut2", kEffectTarget.byChannel(effectTargetDefault<1>)}}},
    };
}

ElementRows sceneElements()
{
    // kSetupRecallSafeHA has a channel for each port of each unit, 16 times 8. kTCEventNumValid
    // starts at the size of kFirstEvents, 6, and so follows that list.
    return {
        {"kSceneMuteMaster", kAnyNumber, 8, Scene, {{"kMuteMaster"}}},
        {"kSceneSurroundMode", Elements::kSurroundMode, 1, Scene, {{"kSurroundMode", {0, 3, 0, Table::SurroundMode}}}},
        {"kSceneFadeTimeEnable", kAnyNumber, 1, Scene, {{"kFadeLevelOn"}, {"kFadePanOn"}, {"kFadePanMode"}}},
        {"kSetupRecallSafeHA", kAnyNumber, kHeadAmpUnits * kHeadAmpPorts, Setup, {{"kRecallSafeOn"}}},
        {"kSetupRecallSafeGEQ", kAnyNumber, kGeqUnits, Setup, {{"kRecallSafeOn"}}},
        {"kSetupRecallSafeEffect", kAnyNumber, kEffectUnits, Setup, {{"kRecallSafeOn"}}},
        {"kSetupRecallSafeMIDIRemote", kAnyNumber, 8, Setup, {{"kRecallSafeOn"}}},
        {"kSetupRecallSafeMuteMaster", kAnyNumber, 2, Setup, {{"kRecallSafeOn"}}},
        {"kSetupTCEvent",
         Elements::kTimeCodeEvent,
         1000,
         Setup,
         {{"kTCEventTime", kWord.byChannel(eventTimeDefault)},
          {"kTCEventSceneNumber", ParameterType{0, 1000}.byChannel(eventSceneDefault)}}},
        {"kSetupTCEventSetting",
         kAnyNumber,
         1,
         Setup,
         {{"kTCEventNow", {0, 999}}, {"kTCEventNumValid", {0, 1000, int(kFirstEvents.size())}}}},
        {"kSetupTCEventParams", Elements::kTimeCodeFormat, 1, Setup, {{"kTCEventFrameRate", {0, 5}}}},
    };
}

ElementRows setupElements()
{
    // Channel n starts on bus n, which fits the range because the elements below have 8 channels.
    // The lambda captures nothing, so it converts to the function pointer that byChannel takes.
    constexpr ParameterType kBus = ParameterType{0, 7}.byChannel([](int channel) { return channel; });
    const ParameterRows busAssign{{"kSurr31BusAssign", kBus}, {"kSurr51BusAssign", kBus}, {"kSurr61BusAssign", kBus}};
    // kSampleRate holds an index into kSampleRates, not Hz, and starts at 1, which is 48000.
    // kMeterSetupPeakHold must stay fourth for kPeakHoldCell. The four selections and 43 spares
    // put kKeySelectEQUpper at parameter 47.
    return {
        {"kSetupPairMode", Elements::kPairMode, 3, Setup, {{"kPairMode"}}},
        {"kSetupSurrBusGroup", Elements::kSurroundBusGroup, 1, Setup, {{"kSurrBusGroup"}}},
        {"kSetupSurrBusAssign", Elements::kSurroundBusAssign, 8, Setup, busAssign},
        {"kBackupSurrBusAssign", kAnyNumber, 8, Setup, busAssign},
        {"kSetupCueKeyIn", kAnyNumber, 64, Transient, {{"kCueOn"}}},
        {"kSetupMeterSetup",
         Elements::kMeterSetup,
         1,
         Setup,
         {{"kMeterSetupInpPoint", {0, 4}},
          {"kMeterSetupOutPoint", {0, 4}},
          {"kMeterSetupCuePoint"},
          {"kMeterSetupPeakHold"}}},
        {"kSetupPreference",
         Elements::kPreference,
         16,
         Transient,
         {{"kPreference", kSwitch.byChannel(preferenceDefault)}}},
        {"kSetupSampleRate", Elements::kSampleRate, 1, Setup, {{"kSampleRate", {0, int(kSampleRates.size()) - 1, 1}}}},
        // The selection lives in channel 0; the others exist so that every strip's select key resolves.
        {"kBackupKeySelect",
         Elements::kKeySelect,
         64,
         Transient,
         {{"kKeySelectSelCh", {0, kOverallChannels - 1}},
          {"kKeySelectIn", {0, kChannelCounts[kInput] - 1}},
          {"kKeySelectEff", {0, kEffectUnits - 1}},
          {"kKeySelectGEQ", {0, kGeqUnits - 1}},
          {"kSpare%1", kSwitch, 43},
          {"kKeySelectEQUpper"}}},
        {"kBackupLibrary", Elements::kLibrary, 12, Setup, {{"kSpare"}, {"kLibLast", {-1, 999}}, {"kLibEditFlag"}}},
    };
}

// The order of the points decides their parameter numbers. The range of kMeter is 0 to 0, so
// accept() turns whatever is written into 0.
ParameterRows meters(const QString& prefix, std::initializer_list<const char*> points)
{
    ParameterRows rows;
    for (const char* point : points)
        rows.push_back({prefix + point, kMeter});
    return rows;
}

ElementRows meterElements()
{
    using Elements::kChannelMeter;
    const ParameterRows output =
        meters("kMeterOut", {"PreEQ", "PreFader", "PostFader", "PostOn", "PostDelay", "CompOut", "CompGR"});
    // The input points follow InputMeter::Parameter. For the effects, four levels come first, so
    // kMeterGR%1 takes 4 to 6 and kMeterVU%1 takes 7 to 12, matching EffectMeter::kFirstGain and
    // kFirstVu.
    return {
        {"kMeterInputRaw", kChannelMeter[kInput], kChannelCounts[kInput], Transient,
         meters("kMeterIn", {"PreAtt", "PreGate", "PreFader", "PostFader", "PostOn", "CompOut", "CompGR", "GateGR"})},
        {"kMeterMixRaw", kChannelMeter[kMix], kChannelCounts[kMix], Transient, output},
        {"kMeterMatrixRaw", kChannelMeter[kMatrix], kChannelCounts[kMatrix], Transient, output},
        {"kMeterStereoRaw", kChannelMeter[kStereo], kChannelCounts[kStereo], Transient, output},
        {"kMeterMonitorRaw", Elements::kMonitorMeter, kMonitorChannels, Transient,
         meters("kMeterMon", {"PreDelay", "PostDelay"})},
        {"kMeterCueRaw", Elements::kCueMeter, 2, Transient, meters("kMeterCue", {"PreDelay", "PostDelay"})},
        {"kMeterEffectRaw", Elements::kEffectMeter, kEffectUnits, Transient,
         meters("kMeterFx", {"InL", "InR", "OutL", "OutR"}) +
             ParameterRows{{"kMeterGR%1", kMeter, 3}, {"kMeterVU%1", kMeter, 6}}},
        {"kMeterSigmaClip", Elements::kClipMeter, 24, Transient,
         meters("kMeter", {"Input1_24", "Input25_48", "StIn_FxRtn", "Mix", "Matrix_Stereo"})},
    };
}

} // namespace

ElementRows globalElements()
{
    return rackElements() + patchElements() + sceneElements() + setupElements() + meterElements();
}

} // namespace Console
