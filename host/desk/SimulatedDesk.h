#pragma once

#include "console/model/CellValues.h"
#include "console/model/Message.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

/// A mixing desk at the far end of a MIDI cable, with its own copy of the parameters and its own thread. It speaks
/// only when it is spoken to or changed. Any thread may call it, and no call waits for the desk's thread.
class SimulatedDesk {
public:
    /// Takes one whole system-exclusive message, 0xF0 to 0xF7. Called on the desk's thread, under none of its locks.
    using Output = std::function<void(std::span<const uint8_t> message)>;

    enum class State {
        Ready,
        Busy,        ///< refuses to synchronise
        Unreachable, ///< hears and says nothing
    };

    explicit SimulatedDesk(Output output);
    /// Waits for a running call of the output, so hold no lock that the output takes, such as the memory lock.
    ~SimulatedDesk() = default;

    /// One system-exclusive message from the editor, with or without its leading 0xF0. A malformed one is dropped.
    void receive(std::span<const uint8_t> message);

    // What an operator at the desk sees and does. The cell must exist.
    int value(Console::Cell cell) const;
    void setValue(Console::Cell cell, int value);
    /// The bytes of an internal library entry, empty while it holds nothing. The desk keeps the entries without
    /// reading them.
    std::vector<uint8_t> entry(int kind, int number) const;
    /// Empty bytes clear the entry.
    void setEntry(int kind, const Console::EntryBytes& entry);

    /// Whether the desk has said all it had to, and the editor has had it.
    bool quiet() const;

    void setState(State state);
    /// Slows a synchronisation down by this much for each element.
    void setTransferDelay(std::chrono::milliseconds delay);

private:
    using Clock = std::chrono::steady_clock;
    using Lock = std::unique_lock<std::mutex>;

    void run(const std::stop_token& stop);
    void handle(std::span<const uint8_t> bytes);
    void answer(const Console::Message& request);
    void take(const Console::Message& message);
    void change(Console::Cell cell, int value);
    void takeEntries(int kind, const std::vector<int>& values);
    void advanceRecordings();

    const Output m_output;
    mutable std::mutex m_mutex;
    std::condition_variable_any m_wake;
    Console::CellValues m_values;
    /// By kind and number; only entries that hold data.
    std::map<std::pair<int, int>, std::vector<uint8_t>> m_entries;
    State m_state = State::Ready;
    std::chrono::milliseconds m_transferDelay{0};
    std::deque<std::vector<uint8_t>> m_inbox;
    std::deque<Console::Message> m_outbox;
    /// While messages taken from the outbox are being sent.
    bool m_speaking = false;
    /// When each effect unit that is recording began.
    std::map<int, Clock::time_point> m_recordings;
    Clock::time_point m_nextRecordingReport;
    /// Last, so that it starts after the rest and ends before it.
    std::jthread m_thread;
};
