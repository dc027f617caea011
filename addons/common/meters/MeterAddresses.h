#pragma once

// The relative addresses of the meter pages: a channel field ("%02x") goes in front of each. The level addresses of
// a kind of channel are listed in the order of its meter point, the value of the console's point parameter.
namespace MeterAddresses {

inline constexpr char kInputFader[] = "kInputFader/kFader";
inline constexpr char kMixFader[] = "kMixFader/kFader";
inline constexpr char kMatrixFader[] = "kMatrixFader/kFader";
inline constexpr char kStereoFader[] = "kStereoFader/kFader";

inline constexpr char kInputPointLabels[] = "PRE ATT;PRE GATE;PRE FADER;POST FADER;POST ON;";
inline constexpr char kOutputPointLabels[] = "PRE EQ;PRE FADER;POST FADER;POST ON;POST DELAY;";
inline constexpr char kMonitorCuePointLabels[] = "PRE DELAY;POST DELAY;";

inline constexpr const char* kInputLevels[] = {
    "kMeterInputRaw/kMeterInPreAtt",    "kMeterInputRaw/kMeterInPreGate", "kMeterInputRaw/kMeterInPreFader",
    "kMeterInputRaw/kMeterInPostFader", "kMeterInputRaw/kMeterInPostOn",
};
inline constexpr char kInput1To24Clip[] = "kMeterSigmaClip/kMeterInput1_24";
inline constexpr char kInput25To48Clip[] = "kMeterSigmaClip/kMeterInput25_48";
inline constexpr char kStInFxRtnClip[] = "kMeterSigmaClip/kMeterStIn_FxRtn";

inline constexpr const char* kMixLevels[] = {
    "kMeterMixRaw/kMeterOutPreEQ",  "kMeterMixRaw/kMeterOutPreFader",  "kMeterMixRaw/kMeterOutPostFader",
    "kMeterMixRaw/kMeterOutPostOn", "kMeterMixRaw/kMeterOutPostDelay",
};
inline constexpr const char* kMatrixLevels[] = {
    "kMeterMatrixRaw/kMeterOutPreEQ",  "kMeterMatrixRaw/kMeterOutPreFader",  "kMeterMatrixRaw/kMeterOutPostFader",
    "kMeterMatrixRaw/kMeterOutPostOn", "kMeterMatrixRaw/kMeterOutPostDelay",
};
inline constexpr const char* kStereoLevels[] = {
    "kMeterStereoRaw/kMeterOutPreEQ",  "kMeterStereoRaw/kMeterOutPreFader",  "kMeterStereoRaw/kMeterOutPostFader",
    "kMeterStereoRaw/kMeterOutPostOn", "kMeterStereoRaw/kMeterOutPostDelay",
};
inline constexpr char kMixClip[] = "kMeterSigmaClip/kMeterMix";
inline constexpr char kMatrixStereoClip[] = "kMeterSigmaClip/kMeterMatrix_Stereo";

inline constexpr const char* kMonitorLevels[] = {"kMeterMonitorRaw/kMeterMonPreDelay",
                                                 "kMeterMonitorRaw/kMeterMonPostDelay"};
inline constexpr const char* kCueLevels[] = {"kMeterCueRaw/kMeterCuePreDelay", "kMeterCueRaw/kMeterCuePostDelay"};

// Gain reduction, in the order of the input page's modes: compressor, then gate.
inline constexpr const char* kInputReductions[] = {"kMeterInputRaw/kMeterInCompGR", "kMeterInputRaw/kMeterInGateGR"};
inline constexpr const char* kMixReduction[] = {"kMeterMixRaw/kMeterOutCompGR"};
inline constexpr const char* kMatrixReduction[] = {"kMeterMatrixRaw/kMeterOutCompGR"};
inline constexpr const char* kStereoReduction[] = {"kMeterStereoRaw/kMeterOutCompGR"};

} // namespace MeterAddresses
