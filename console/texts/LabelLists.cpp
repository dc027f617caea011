/*
 * Makes the names of list values from runs: a table is a row of runs, and a run joins its prefix
 * to what its label function makes of an index. Looking up one value walks the runs until the
 * value falls inside one, while the full list expands them all and is kept per table and
 * numbering. Both ways end in labelInRun, so a single label and the list entry for the same value
 * agree.
 */
#include "console/texts/LabelLists.h"

#include "console/model/EffectTypes.h"
#include "console/model/Ports.h"

#include <QMutex>

#include <map>

namespace Console {
namespace {

constexpr int kPortsPerSlot = 16;

/// A stretch of a list, with `first`, `first` + 1 ... as the argument of `label`.
struct Run {
    int count;
    const char* prefix;
    QString (*label)(int index);
    int first = 0;
};

QString number(int index)
{
    return QString::number(index + 1);
}

QString alignedNumber(int index)
{
    return number(index).rightJustified(2);
}

QString side(int index)
{
    // Indices go in left and right pairs: 0 is 1L, 1 is 1R and 2 is 2L.
    return number(index / 2) + "LR"[index % 2];
}

QString slotPort(int index)
{
    // Index 17 is the second port of the second slot and gives "2-2".
    return number(index / kPortsPerSlot) + '-' + number(index % kPortsPerSlot);
}

QString monitorSide(int index)
{
    return QChar("LRC"[index]);
}

// Tests the channel groups from the highest first index downwards, so the first match is the right
// one. This holds only while the constants rise in the order mono input, stereo input, effect
// return, mix, matrix, stereo. Three above the first stereo index gives "ST BR".
QString channel(int index)
{
    if (const int stereo = index - kFirstChannels[kStereo]; stereo >= 0)
        return QStringLiteral("ST ") + "AB"[stereo / 2] + "LR"[stereo % 2];
    if (index >= kFirstChannels[kMatrix])
        return "MTRX" + alignedNumber(index - kFirstChannels[kMatrix]);
    if (index >= kFirstChannels[kMix])
        return "MIX" + alignedNumber(index - kFirstChannels[kMix]);
    if (index >= kFirstEffectReturn)
        return "FX" + side(index - kFirstEffectReturn);
    return index >= kFirstStereoInput ? "ST" + side(index - kFirstStereoInput) : "CH" + alignedNumber(index);
}

QString effect(int code)
{
    return QString::asprintf("%02d: %s", code + 1, effectType(code).name.c_str());
}

constexpr Run single(const char* text)
{
    // The prefix is the whole text and the label adds nothing to it.
    return {1, text, [](int) { return QString(); }};
}

constexpr Run kNone = single("NONE");
constexpr Run kSlots{4 * kPortsPerSlot, "S", slotPort};
constexpr Run kEffects{2 * kEffectUnits, "FX", side};
constexpr Run kGeqs{kGeqUnits, "GEQ", number};
constexpr Run kDigitalTracks{6, "2D", side};
constexpr Run kInputInserts{Ports::kPatchableInputs, "INS ", channel};
constexpr Run kOutputInserts{Ports::kOutputChannels, "INS ", channel, kFirstChannels[kMix]};
constexpr Run kMonitorInserts{kMonitorChannels, "INS MON ", monitorSide};

// The order and lengths of the runs decide which value a name belongs to, so a change in one moves
// all that follow. In InputPorts NONE is 0, the 48 numbered AD ports are 1 to 48, and AD1L is 49.
const std::map<int, std::vector<Run>> kLists{
    {Table::SurroundMode, {single("STEREO"), single("3-1"), single("5-1"), single("6-1")}},
    {Table::ChannelLabel, {{kOverallChannels, "", channel}}},
    {Table::EffectTypes, {{kEffectCodes, "", effect}}},
    {Table::InputPorts,
     {kNone, {48, "AD", alignedNumber}, {8, "AD", side}, kSlots, kEffects, kGeqs, kDigitalTracks, {4, "2A", side}}},
    {Table::InsertSendPorts, {kNone, kSlots, kEffects, kGeqs, kDigitalTracks}},
    {Table::DirectOutPorts, {kNone, kSlots, kDigitalTracks}},
    {Table::OutputPorts, {kNone, kSlots, kEffects, kDigitalTracks}},
    {Table::OutputSources,
     {kNone,
      {Ports::kOutputChannels, "", channel, kFirstChannels[kMix]},
      {Ports::kPatchableInputs, "DIR ", channel},
      kInputInserts,
      kOutputInserts,
      kMonitorInserts,
      {kMonitorChannels, "MONITOR ", monitorSide},
      single("OSC"),
      single("TALKBACK")}},
    {Table::EffectInputSources,
     {kNone,
      {kChannelCounts[kMix], "", channel, kFirstChannels[kMix]},
      kInputInserts,
      kOutputInserts,
      kMonitorInserts}},
    {Table::GeqSources, {kNone, kInputInserts, kOutputInserts, kMonitorInserts}},
    {Table::EffectOutputTargets,
     {kNone, {kChannelCounts[kInput], "", channel}, kInputInserts, kOutputInserts, kMonitorInserts}},
};

QString labelInRun(const Run& run, int position, InputNumbering numbering)
{
    int index = run.first + position;
    // Even positions take the first half of the mono inputs, odd ones the second half. With 48 of
    // them, position 3 becomes 1 + 24 = 25, which reads CH26. Other channels keep their order.
    if (run.label == channel && numbering == InputNumbering::Interleaved && index < kFirstStereoInput)
        index = index / 2 + index % 2 * (kFirstStereoInput / 2);
    return run.prefix + run.label(index);
}

QStringList builtLabels(int tableId, InputNumbering numbering)
{
    QStringList labels;
    for (const Run& run : kLists.at(tableId)) {
        for (int position = 0; position < run.count; ++position)
            labels.append(labelInRun(run, position, numbering));
    }
    return labels;
}

} // namespace

bool isLabelList(int tableId)
{
    // Ask this before listLabel, whose at() throws for an id without a list.
    return kLists.contains(tableId);
}

QString listLabel(int tableId, int value, InputNumbering numbering)
{
    for (const Run& run : kLists.at(tableId)) {
        // A negative value is below the first count, so it ends here with an empty text.
        if (value < run.count)
            return value < 0 ? QString() : labelInRun(run, value, numbering);
        // In DirectOutPorts, value 65 loses 1 for NONE and 64 for the slots, and is position 0 of
        // the digital tracks, 2D1L.
        value -= run.count;
    }
    return {};
}

QStringList listLabels(int tableId, InputNumbering numbering)
{
    // Every popup of a list asks for it, and a window may hold hundreds: built once, their copies share it.
    static QMutex mutex;
    static std::map<std::pair<int, InputNumbering>, QStringList> built;
    const QMutexLocker locker(&mutex);
    const auto [place, isNew] = built.try_emplace({tableId, numbering});
    if (isNew)
        place->second = builtLabels(tableId, numbering);
    return place->second;
}

} // namespace Console
