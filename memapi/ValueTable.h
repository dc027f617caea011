#pragma once

/// The ids of the tables that turn values into texts (MAPI_valueToText) and lists (MAPI_stringList).
namespace Table {
enum Id : int {
    VuAdjust = -10,
    WholeDb = -9,
    TenthsOfDb = -8,
    GeqGain = -7,
    DelayTime = -6,
    EqGain = -5,
    HeadAmpGain = -3,
    AttackTime = -2,
    Decimal = 0,
    SurroundMode = 1,
    Pan = 2,
    Level = 3,
    HoldTime = 4,
    ReleaseTime = 5,
    Ratio = 6,
    CompanderGain = 7,
    Knee = 8,
    Q = 9,
    Frequency = 10,
    InsertSendPorts = 14,
    InputPorts = 15,
    EffectInputSources = 16,
    OutputSources = 17,
    GeqSources = 18,
    MidiWords = 20, ///< of a library entry's MIDI message
    ChannelLabel = 23,
    DirectOutPorts = 24,
    OutputPorts = 25,
    SideGain = 30,
    EffectOutputTargets = 37,
    PatchEntries = 256, ///< the entries of the patch libraries, then "none"
    HeadAmpEntries = 257,
    RemoteTargets = 258,
    TransportTargets = 259,
    EffectTypes = 260,
    CompGain = 1000,
    CompanderWidth = 1001,
};
} // namespace Table
