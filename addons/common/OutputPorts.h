#pragma once

#include "memapi/ValueTable.h"

#include <QString>

#include <optional>
#include <span>

class IMemAPI;

namespace NSPatchCommon {

/// No element.
inline constexpr int kNoElement = -1;

/// One kind of output port. What feeds a port is stored in one of two elements, by the side that the source is on.
struct PortKind {
    int inputSideElement;
    int outputSideElement;
    int portsPerUnit; ///< a unit is a channel of the elements, its ports are their parameters
    int unitCount;
    Table::Id sourceTable;
    const char* cellName; ///< follows "kPatchIn" or "kPatchOut"; "%1" is the port of the unit, from 1

    constexpr int portCount() const { return portsPerUnit * unitCount; }
};

inline constexpr PortKind kSlotOutputs{123, 130, 16, 4, Table::OutputSources, "SlotOutSrc/kSlotOut%1"};
inline constexpr PortKind kEffectInputs{124, 131, 2, 8, Table::EffectInputSources, "EffectSrc/kEffectIn%1"};
inline constexpr PortKind kGeqInputs{125, 132, 1, 12, Table::GeqSources, "GEQSrc/kGEQIn"};
inline constexpr PortKind kTwoTrackOutputs{126, 133, 1, 6, Table::OutputSources, "D2trSrc/kD2trOut"};

// The insert points of the input channels, the outputs and the monitor, each of which keeps what returns to it in one
// element. Only the GEQ's question reads them.
inline constexpr PortKind kInputInsertReturns{122, kNoElement, 1, 56, Table::InputPorts, nullptr};
inline constexpr PortKind kOutputInsertReturns{128, kNoElement, 1, 36, Table::InputPorts, nullptr};
inline constexpr PortKind kMonitorInsertReturns{129, kNoElement, 1, 3, Table::InputPorts, nullptr};

/// What feeds each input channel, which an effect output's question names beside those returns.
inline constexpr PortKind kInputPatches{121, kNoElement, 1, 64, Table::InputPorts, nullptr};

/// Where the ports of one kind begin in a list of ports.
struct PortRange {
    const PortKind& kind;
    int firstValue;
};

/// What feeds port `port` of the kind, from whichever side feeds it; 0 when it is free.
int portSource(IMemAPI& memory, const PortKind& kind, int port);

/// The name of what feeds the port that `value` stands for, as the source table reads for `textChannel`; empty where
/// the table has none. Nothing when the port is free or lies in none of the ranges.
std::optional<QString> portUser(IMemAPI& memory, std::span<const PortRange> ranges, int value, int textChannel = 0);

} // namespace NSPatchCommon
