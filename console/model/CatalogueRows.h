#pragma once

#include "console/model/Catalogue.h"

// The form in which the catalogue is written down.
namespace Console {

/// One parameter, or a run whose names have 1, 2, 3 ... in place of "%1".
struct ParameterRow {
    QString name;
    ParameterType type = Types::kSwitch;
    int runLength = 0;
};
using ParameterRows = std::vector<ParameterRow>;

inline constexpr int kAnyNumber = 0;

struct ElementRow {
    QString name;
    int number = kAnyNumber;
    int channels = 0;
    Data data = Data::Transient;
    ParameterRows parameters;
    Mirroring mirroring = {};
};
using ElementRows = std::vector<ElementRow>;

template <typename Row>
std::vector<Row> operator+(std::vector<Row> rows, const std::vector<Row>& more)
{
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

/// What the input, MIX, MATRIX and STEREO channels have.
ElementRows channelElements();
/// Groups, racks, patches, setup and meters.
ElementRows globalElements();

} // namespace Console
