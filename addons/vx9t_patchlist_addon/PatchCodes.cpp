#include "addons/vx9t_patchlist_addon/PatchCodes.h"

#include <initializer_list>

namespace PatchCodes {
namespace {

enum class Form {
    /// The prefix, then the numbers 1, 2 ... right-aligned in the room that is left; a room of one place holds
    /// them as a hexadecimal digit ("GEQA").
    Numbered,
    /// The prefix, then the unit 1, 2 ... and L or R, left first ("ST1L", "ST1R").
    Sided,
    /// The prefix is the code.
    Literal,
};

struct CodeRun {
    const char* prefix;
    int count = 1;
    Form form = Form::Literal;
};

constexpr CodeRun numbered(const char* prefix, int count)
{
    return {prefix, count, Form::Numbered};
}

constexpr CodeRun sided(const char* prefix, int count)
{
    return {prefix, count, Form::Sided};
}

QByteArray codeOf(const CodeRun& run, int index)
{
    const QByteArray prefix(run.prefix);
    switch (run.form) {
    case Form::Numbered: {
        const int room = kCodeLength - int(prefix.size());
        return prefix + QByteArray::number(index + 1, room == 1 ? 16 : 10).toUpper().rightJustified(room, ' ');
    }
    case Form::Sided:
        return prefix + QByteArray::number(index / 2 + 1) + (index % 2 == 0 ? 'L' : 'R');
    case Form::Literal:
        return prefix;
    }
    return {};
}

std::vector<QByteArray> listOf(std::initializer_list<std::initializer_list<CodeRun>> parts)
{
    std::vector<QByteArray> result;
    for (const auto& runs : parts) {
        for (const CodeRun& run : runs) {
            for (int index = 0; index < run.count; ++index)
                result.push_back(codeOf(run, index));
        }
    }
    return result;
}

// Runs that several lists share
constexpr std::initializer_list<CodeRun> kSlotOutputs{numbered("S1", 16), numbered("S2", 16), numbered("S3", 16),
                                                      numbered("S4", 16)};
constexpr std::initializer_list<CodeRun> kGeqs{numbered("GEQ", 12)};
constexpr std::initializer_list<CodeRun> kStereoOuts{{"STAL"}, {"STAR"}, {"STBL"}, {"STBR"}};
/// The insert outputs of the input channels, stereo inputs, mixes, matrices, stereo and monitor outputs.
constexpr std::initializer_list<CodeRun> kInsertOutputs{
    numbered("IC", 48), sided("IS", 8), numbered("IM", 24), numbered("IMT", 8), {"ISAL"}, {"ISAR"},
    {"ISBL"},           {"ISBR"},       {"ISML"},           {"ISMR"},           {"ISMC"}};

} // namespace

const std::vector<QByteArray>& codes(List list)
{
    static const std::vector<QByteArray> kLists[] = {
        listOf({{numbered("CH", 48), sided("ST", 8), sided("FX", 8)}}),
        listOf({{numbered("IC", 48), sided("IS", 8), sided("IF", 8)}}),
        listOf({kSlotOutputs}),
        listOf({{sided("FX", 16)}}),
        listOf({kGeqs}),
        listOf({{sided("2D", 6)}}),
        listOf({{numbered("MX", 24), numbered("MT", 8)}, kStereoOuts}),
        listOf({{{"MONL"}, {"MONR"}, {"MONC"}}}),
        listOf({{{"NONE"}, numbered("AD", 48), sided("AD", 8)},
                kSlotOutputs,
                {sided("FX", 16)},
                kGeqs,
                {sided("2D", 6), sided("2A", 4)}}),
        listOf({{{"NONE"}, numbered("MX", 24)}, kInsertOutputs}),
        listOf({{{"NONE"}, numbered("MX", 24), numbered("MT", 8)},
                kStereoOuts,
                {numbered("DI", 48), sided("DS", 8)},
                kInsertOutputs,
                {{"MONL"}, {"MONR"}, {"MONC"}, {"OSC "}, {"TB  "}}}),
        listOf({{{"NONE"}}, kInsertOutputs}),
    };
    return kLists[int(list)];
}

} // namespace PatchCodes
