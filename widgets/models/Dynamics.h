#pragma once

#include <span>
#include <vector>

/// The static transfer curve of a compressor. Levels are whole decibels.
struct TCompressorTransfer {
    enum Type : int { kCompressor, kExpander, kHardCompander, kSoftCompander };

    int type = kCompressor;
    int thresholdDb = 0;
    int ratio = 0;       ///< 0 (1:1) to 15 (infinite)
    int knee = 0;        ///< 0 (hard) to 5; for the companders, their width in dB less 1
    int gain = 0;        ///< tenths of a dB
    int gainMaximum = 0; ///< the companders' gain counts down from this

    int output(int inputDb) const;
    bool operator==(const TCompressorTransfer&) const = default;
};

/// The static transfer curve of a gate. Levels are whole decibels.
struct TGateTransfer {
    bool ducking = false;
    int thresholdDb = 0;
    int rangeDb = 0;

    int output(int inputDb) const { return (inputDb > thresholdDb) == ducking ? inputDb + rangeDb : inputDb; }
    bool operator==(const TGateTransfer&) const = default;
};

/// Takes the stairs out of a run of whole-decibel levels. No level moves by a whole decibel, so corners stay.
std::vector<double> withoutStairs(std::span<const int> levels);
