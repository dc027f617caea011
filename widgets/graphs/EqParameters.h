#pragma once

#include "memapi/IMemAPI.h"
#include "widgets/models/EqDisplayEngine.h"

#include <optional>

/// How the console lays out its equalisers, and their translation into the display engine's data.
namespace EqParameters {

enum Element : int16_t { kInputHpf = 46, kInputEq = 47, kMixEq = 66, kMatrixEq = 85, kStereoEq = 99 };
enum HpfParameter : int16_t { kHpfOn, kHpfFrequency };

inline constexpr int kBandsPerBank = 4;
/// The settings before this one (flat, type and on) are not copied.
inline constexpr int kFirstBankParameter = 3;
/// Which bank the dials of an 8-band equaliser show.
inline constexpr IMemAPI::TSingleBaseAddress kBankSelection{.element = 270, .channel = 0, .parameter = 47};

inline constexpr int kIndexesPerFrequencyStep = 2;
inline constexpr int kHundredthsPerGainStep = 10;

/// The kinds of a bank's lowest and highest band. Any other value peaks.
enum OuterBandType : int { kShelf = 1, kFilter = 2 };

/// The parameter numbers of one band.
struct Band {
    int muted;
    int q;
    int frequency;
    int gain;
    /// Of the outer bands only.
    std::optional<int> type;
    std::optional<int> filterOn;
};

int bankCount(int element);
int lastParameter(int element);
/// Bands count from 0 through both banks.
Band band(int index);

/// The settings of one bank, in the engine's units.
struct T_EQ_4BAND_DATASET {
    struct BandSettings {
        int gain = 0;
        int frequency = 0;
        int qCode = 0;
        bool muted = false;
        int type = 0; ///< an OuterBandType
        bool filterOn = false;
    };

    TEqEntry::Type peakingType = TEqEntry::kPeak;
    std::array<BandSettings, kBandsPerBank> bands;
};

/// Fills the entries of one bank from `start` on, and returns how many it took: 4, or 5 with one for the unity term.
int disp_SetParam4Band(T_EQ_DATASET& data, const T_EQ_4BAND_DATASET& bank, int start);
/// An input's four bands and its high-pass filter.
VX9T_EXPORT T_EQ_DATASET disp_GetParamINEQ(IMemAPI& memory, int channel);
VX9T_EXPORT T_EQ_DATASET disp_GetParamOUTEQ(IMemAPI& memory, int element, int channel);

} // namespace EqParameters
