#pragma once

#include "widgets/models/filters/FilterSection.h"

/// The low shelves before and after the equaliser's drive. The second undoes the first, so no curve shows them.
struct EmphasisStage {
    void design(double f, double dB, double fs)
    {
        preShelf.designLowShelf1(f, -dB, fs);
        postShelf.designLowShelf1(f, dB, fs);
    }

    FilterSection preShelf;
    FilterSection postShelf;
};
