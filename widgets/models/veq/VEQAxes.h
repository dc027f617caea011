#pragma once

#include "widgets/models/veq/VEQBands.h"

#include <QRect>

/// The frequencies and levels that the vintage-EQ graph shows, and their place on it.
struct VEQAxes {
    static constexpr QRect kFrame{28, 21, 474, 140};
    /// The pixels that the scales are spread over.
    static constexpr QRect kInside = kFrame.adjusted(1, 1, -1, -1);
    static constexpr QColor kColour{103, 119, 132};

    /// The ticks of the level scale stay in place at every zoom.
    static constexpr int kLevelSteps = 8;
    static constexpr int levelTickPosition(int step) { return step * kInside.height() / kLevelSteps; }

    // `bins` is the length of the axis in pixels.
    static int FreqToBin(double f, double low, double high, int bins)
    {
        // By the decades that one pixel spans: the highest frequency then falls just short of `bins`.
        return VEQ::truncated(std::log10(f / low) / (std::log10(high / low) / bins));
    }
    static double BinToFreq(int bin, double low, double high, int bins)
    {
        return low * std::pow(high / low, double(bin) / bins);
    }
    static int LevToBin(double level, double top, double bottom, int bins)
    {
        return VEQ::truncated((top - level) * bins / (top - bottom));
    }
    static double BinToLev(int bin, double top, double bottom, int bins) { return top - bin * (top - bottom) / bins; }

    // The same for these axes, spread over `size`.
    int xOf(double f, QSize size) const { return FreqToBin(f, lowHz, highHz, size.width()); }
    int yOf(double level, QSize size) const { return LevToBin(level, topDb, bottomDb, size.height()); }
    double frequencyAt(int x, QSize size) const { return BinToFreq(x, lowHz, highHz, size.width()); }
    double levelAt(int y, QSize size) const { return BinToLev(y, topDb, bottomDb, size.height()); }

    bool operator==(const VEQAxes&) const = default;

    double lowHz = 20;
    double highHz = 20000;
    double topDb = 18;
    double bottomDb = -18;
};
