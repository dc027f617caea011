/*
 * Plays the far end of a MIDI link: callers queue received bytes and reports of their own edits
 * under one mutex, and a single thread works them off. Each round of run() moves the recordings
 * on, handles the inbox, which may fill the outbox, and then sends the outbox with the mutex
 * released around each output call. Replies carry the serial of their request, while changes made
 * at the desk go out with serial 0. What the editor sends is stored without an echo.
 */
#include "host/desk/SimulatedDesk.h"

#include <string_view>

using namespace Console;
using namespace std::chrono_literals;

namespace {

constexpr auto kRecordingLength = 3s;
constexpr auto kRecordingReportInterval = 50ms;

/// The unit that an effect trigger tells to record, if the message is one.
std::optional<int> unitToRecord(std::span<const uint8_t> message)
{
    // The offsets count from the byte after 0xF0.
    constexpr size_t kLength = 24;
    constexpr size_t kCommandOffset = 13;
    // Follows the eight characters of the command directly: 13 + 8 = 21.
    constexpr size_t kUnitOffset = 21;
    constexpr std::string_view kRecord = "FRZREC__";

    message = withoutStartByte(message);
    // The length comes first, since subspan() and the index below are undefined past the end.
    if (message.size() != kLength || !std::ranges::equal(message.subspan(kCommandOffset, kRecord.size()), kRecord) ||
        message[kUnitOffset] >= kEffectUnits)
        return {};
    return message[kUnitOffset];
}

bool isTransferAnswer(const Message& message)
{
    // Only answer() copies a serial from a request; change() and setEntry() write 0. The reply to
    // a ping is therefore delayed too, if the ping had a serial.
    return message.serial != 0;
}

} // namespace

SimulatedDesk::SimulatedDesk(Output output)
    : m_output(std::move(output)), m_thread([this](const std::stop_token& stop) { run(stop); })
{
}

void SimulatedDesk::receive(std::span<const uint8_t> message)
{
    const Lock lock(m_mutex);
    // Dropped, not kept: the message gets no answer once the desk can be reached again.
    if (m_state == State::Unreachable)
        return;
    m_inbox.emplace_back(message.begin(), message.end());
    m_wake.notify_one();
}

int SimulatedDesk::value(Cell cell) const
{
    const Lock lock(m_mutex);
    return m_values[cell];
}

void SimulatedDesk::setValue(Cell cell, int value)
{
    const Lock lock(m_mutex);
    change(cell, m_values.typeOf(cell).accept(value));
    // After the cell itself, because the type of a dependent may follow from the value just
    // stored. A dependent is reported only if accepting it anew alters it.
    for (const Cell dependent : CellValues::dependentsOf(cell))
        change(dependent, m_values.typeOf(dependent).accept(m_values[dependent]));
    m_wake.notify_one();
}

std::vector<uint8_t> SimulatedDesk::entry(int kind, int number) const
{
    const Lock lock(m_mutex);
    const auto found = m_entries.find({kind, number});
    return found == m_entries.end() ? std::vector<uint8_t>() : found->second;
}

void SimulatedDesk::setEntry(int kind, const EntryBytes& entry)
{
    const Lock lock(m_mutex);
    if (entry.bytes.empty())
        m_entries.erase({kind, entry.number});
    else
        m_entries[{kind, entry.number}] = entry.bytes;
    // Goes out even if the bytes are the same as before, and with empty bytes for a cleared entry.
    m_outbox.push_back({Command::Entry, 0, kind, 0, packEntries({&entry, 1})});
    m_wake.notify_one();
}

bool SimulatedDesk::quiet() const
{
    const Lock lock(m_mutex);
    // Messages being sent are in neither queue, so the flag stands for them. Handling the inbox
    // needs none, as the mutex is held throughout.
    return m_inbox.empty() && m_outbox.empty() && !m_speaking;
}

void SimulatedDesk::setState(State state)
{
    const Lock lock(m_mutex);
    m_state = state;
}

void SimulatedDesk::setTransferDelay(std::chrono::milliseconds delay)
{
    const Lock lock(m_mutex);
    m_transferDelay = delay;
}

void SimulatedDesk::run(const std::stop_token& stop)
{
    const auto hasWork = [this] { return !m_inbox.empty() || !m_outbox.empty(); };
    for (Lock lock(m_mutex); !stop.stop_requested();) {
        // While a unit records, the wait ends at the next report at the latest, or at once if that
        // time is past. A stop request ends either wait.
        m_recordings.empty() ? m_wake.wait(lock, stop, hasWork)
                             : m_wake.wait_until(lock, stop, m_nextRecordingReport, hasWork);
        advanceRecordings();
        for (const std::vector<uint8_t>& message : std::exchange(m_inbox, {}))
            handle(message);

        m_speaking = true;
        // Emptying the queue first lets other threads add to it while the mutex is released; their
        // messages go out in the next round.
        for (const Message& message : std::exchange(m_outbox, {})) {
            // The predicate is never true, so only the delay or a stop ends this wait. The mutex
            // is free meanwhile, and calls from other threads go on.
            if (isTransferAnswer(message))
                m_wake.wait_for(lock, stop, m_transferDelay, [] { return false; });
            // Tested after the delay, so that a desk made unreachable during it stays silent.
            if (m_state == State::Unreachable || stop.stop_requested())
                continue;
            // The output may call the desk again, for example receive(), which would deadlock on a
            // mutex still held here.
            lock.unlock();
            m_output(message.encode());
            lock.lock();
        }
        m_speaking = false;
    }
}

void SimulatedDesk::handle(std::span<const uint8_t> bytes)
{
    if (const std::optional message = Message::decode(bytes)) {
        if (message->command == Command::Change)
            take(*message);
        else if (message->command == Command::Entry)
            takeEntries(message->element, message->values);
        else if (isRequest(message->command))
            answer(*message);
    } else if (const std::optional unit = unitToRecord(bytes)) {
        // A second trigger for the same unit starts its recording over.
        m_recordings[*unit] = Clock::now();
        change({Elements::kEffectState, EffectState::kRecordTimer, *unit}, 0);
    }
}

void SimulatedDesk::answer(const Message& request)
{
    Message reply{Command::Done, request.serial, request.element};
    // A busy desk still answers a ping. Single changes and entries do not pass through here, so it
    // takes those as well.
    if (request.command != Command::Ping && m_state == State::Busy) {
        reply.command = Command::Busy;
    } else if (request.command == Command::Put) {
        take(request);
    } else if (request.command == Command::Get) {
        const std::span values = m_values.of(catalogue().element(request.element));
        reply.command = Command::Values;
        reply.values.assign(values.begin(), values.end());
    } else if (request.command == Command::PutBank) {
        // The bank replaces the whole kind: an entry that the request leaves out is gone
        // afterwards.
        std::erase_if(m_entries, [&](const auto& each) { return each.first.first == request.element; });
        takeEntries(request.element, request.values);
    } else if (request.command == Command::GetBank) {
        std::vector<EntryBytes> bank;
        for (const auto& [place, bytes] : m_entries) {
            if (place.first == request.element)
                bank.push_back({place.second, bytes});
        }
        reply.command = Command::Bank;
        reply.values = packEntries(bank);
    }
    m_outbox.push_back(std::move(reply));
}

void SimulatedDesk::take(const Message& message)
{
    // Only types and limits are held to their range. What depends on one may arrive before it, and must survive.
    const Element& element = catalogue().element(message.element);
    for (int position = message.position; const int value : message.values) {
        const Cell cell = element.cellAt(position++);
        m_values[cell] = CellValues::dependentsOf(cell).empty() ? value : m_values.typeOf(cell).accept(value);
    }
}

void SimulatedDesk::takeEntries(int kind, const std::vector<int>& values)
{
    const std::optional entries = unpackEntries(values);
    for (const EntryBytes& each : entries.value_or(std::vector<EntryBytes>())) {
        if (each.bytes.empty())
            m_entries.erase({kind, each.number});
        else
            m_entries[{kind, each.number}] = each.bytes;
    }
}

void SimulatedDesk::change(Cell cell, int value)
{
    // The exchange stores the value and yields the old one, so setting an equal value sends
    // nothing.
    if (std::exchange(m_values[cell], value) != value)
        m_outbox.push_back(
            {Command::Change, 0, cell.element, catalogue().element(cell.element).positionOf(cell), {value}});
}

void SimulatedDesk::advanceRecordings()
{
    const Clock::time_point now = Clock::now();
    if (now < m_nextRecordingReport)
        return;
    m_nextRecordingReport = now + kRecordingReportInterval;
    for (const auto& [unit, start] : m_recordings) {
        // After 1.5 of the 3 seconds this is 0.5, half of the timer's end value. The minimum holds
        // a late round at 1.0.
        const double done = std::min(std::chrono::duration<double>(now - start) / kRecordingLength, 1.0);
        change({Elements::kEffectState, EffectState::kRecordTimer, unit}, int(done * EffectState::kRecordTimerEnd));
    }
    // Uses the same time as the loop above, so a unit is removed only after its timer has been set
    // to the end value.
    std::erase_if(m_recordings, [now](const auto& recording) { return now - recording.second >= kRecordingLength; });
}
