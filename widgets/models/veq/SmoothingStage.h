#pragma once

#include "widgets/models/filters/FilterSection.h"

#include <array>

/// The slow filters of the equaliser's level detector. They lie beside the signal, so no curve shows them.
struct SmoothingStage {
    static constexpr double kCornerHz = 2;

    explicit SmoothingStage(double fs)
    {
        for (FilterSection& filter : filters)
            filter.designOnePoleLowPass(kCornerHz, fs);
    }

    std::array<FilterSection, 2> filters;
};
