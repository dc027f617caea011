#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

/// The four-byte codes by which the name and patch files name connection points and the sources patched to them,
/// and the groups of connection points that the patch files hold.
namespace PatchCodes {

inline constexpr int kCodeLength = 4;

enum class List {
    // Connection points, one a line of a group
    InputChannelPorts,
    InputInsertPorts,
    SlotOutputPorts,
    EffectInputPorts,
    GeqInputPorts,
    TwoTrackOutputPorts,
    OutputInsertPorts,
    MonitorInsertPorts,
    // Sources, by the value that patches them
    InputSources,
    EffectInputSources,
    OutputSources,
    GeqInputSources,
};

/// Every code of a list, in its order.
const std::vector<QByteArray>& codes(List list);

/// The console's patch elements.
enum Element : uint16_t {
    kInputPatch = 121,
    kInputInsertReturn = 122,
    kSlotSourceIn = 123,
    kEffectSourceIn = 124,
    kGeqSourceIn = 125,
    kDigitalSourceIn = 126,
    /// The short names of the input channels.
    kInputName = 127,
    kOutputInsertReturn = 128,
    kMonitorInsertReturn = 129,
    kSlotSourceOut = 130,
    kEffectSourceOut = 131,
    kGeqSourceOut = 132,
    kDigitalSourceOut = 133,
};

/// The connection points of an element's parameters `firstParameter` to `lastParameter` on each of its channels, a
/// line each: channel by channel, and within a channel parameter by parameter.
struct PatchCodeGroup {
    Element element;
    uint16_t firstParameter;
    uint16_t lastParameter;
    List ports;
    List sources;

    int parameters() const { return lastParameter - firstParameter + 1; }
    /// As many as the group's ports, whatever channel count the console reports.
    int lines() const { return int(codes(ports).size()); }
};

inline constexpr PatchCodeGroup kGroups[] = {
    {kInputPatch, 0, 0, List::InputChannelPorts, List::InputSources},
    {kInputInsertReturn, 0, 0, List::InputInsertPorts, List::InputSources},
    {kSlotSourceIn, 0, 15, List::SlotOutputPorts, List::OutputSources},
    {kEffectSourceIn, 0, 1, List::EffectInputPorts, List::EffectInputSources},
    {kGeqSourceIn, 0, 0, List::GeqInputPorts, List::GeqInputSources},
    {kDigitalSourceIn, 0, 0, List::TwoTrackOutputPorts, List::OutputSources},
    {kOutputInsertReturn, 0, 0, List::OutputInsertPorts, List::InputSources},
    {kMonitorInsertReturn, 0, 0, List::MonitorInsertPorts, List::InputSources},
    {kSlotSourceOut, 0, 15, List::SlotOutputPorts, List::OutputSources},
    {kEffectSourceOut, 0, 1, List::EffectInputPorts, List::EffectInputSources},
    {kGeqSourceOut, 0, 0, List::GeqInputPorts, List::GeqInputSources},
    {kDigitalSourceOut, 0, 0, List::TwoTrackOutputPorts, List::OutputSources},
};

} // namespace PatchCodes
