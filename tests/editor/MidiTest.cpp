/*
 * Checks which MIDI ports the editor selects, how that choice is shown and kept, and what passes
 * between console and desk. Most tests use the simulated desk behind the session's site, while the
 * last puts a recording host in its place and feeds events in by hand. Changes travel through the
 * event loop, so the tests wait for a state instead of reading it at once. Terminating the
 * component takes the proxy away, so it must be fetched anew after the next initialising.
 */
#include "interfaces/IMIDIPortAccessor.h"
#include "interfaces/IPrefsQuery.h"
#include "platform/com/TaskMemory.h"
#include "platform/transport/TMIDIProxyInOut.h"
#include "tests/editor/SampleEditorTest.h"
#include "utilities/ComHelpers.h"
#include "utilities/Settings.h"

#include <QLabel>
#include <QSignalSpy>

#include <thread>

namespace {

constexpr char kFader[] = "kInputFader/kFader";

// The number goes into the first field of the id, from which ControlPort() reads it back.
QUuid portGuid(int id)
{
    return QUuid(id, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0);
}

/// A host with the inputs 7 and 8 and the output 9, which notes what it is asked to do.
struct RecordingHost final : TComObject<IMPEventOutput, IMPMidiPorts, IMPMidiIO> {
    RecordingHost() : TComObject("RecordingHost") {}

    HRESULT EnumeratePorts(bool output, PortList* out) override
    {
        // Allocated as task memory because the list passes to the caller. Two places are enough
        // for either direction.
        out->records = static_cast<PortRecord*>(CoTaskMemAlloc(2 * sizeof(PortRecord)));
        // The count serves as the index, so it must be zero on entry. Both inputs bear the same
        // name, which leaves the number in front as the only way to tell them apart.
        for (const int id : output ? std::vector{9} : std::vector{7, 8})
            out->records[out->count++] = {id, portGuid(id), CreateOLEString(u"USB MIDI")};
        return S_OK;
    }

    HRESULT ControlPort(int operation, const GUID* port, const char16_t*, const GUID*, IUnknown*, int) override
    {
        controls.emplace_back(operation, port->data1);
        return S_OK;
    }

    HRESULT SendEvents(MidiEventRecord* records, int) override
    {
        // Turned into text at once, as in 9:7d10f7 for three bytes sent to port 9, so nothing
        // refers to the record after the call.
        lastSent = QByteArray::number(records->portId) + ':' +
                   QByteArrayView(records->data, records->length).toByteArray().toHex();
        return S_OK;
    }

    std::vector<std::pair<int, int>> controls;
    QByteArray lastSent;
};

struct Events final : IMPEventEnumerator {
    HRESULT GetFirst(int* count, MidiEventRecord* record, bool* more, uint32_t mask) override
    {
        // Does not rewind: an event leaves the queue when it is delivered.
        return GetNext(count, record, more, mask);
    }

    HRESULT GetNext(int* count, MidiEventRecord* record, bool* more, uint32_t) override
    {
        // The queue must hold at least one event here, so a caller has to stop when the flag for
        // more is false.
        const auto [portId, bytes] = queue.takeFirst();
        // An empty message goes out with null data and a length of 0, so that the receiver has to
        // cope with this as well.
        auto* data = bytes.empty() ? nullptr : static_cast<uint8_t*>(CoTaskMemAlloc(bytes.size()));
        std::ranges::copy(bytes, data);
        *record = {
            .type = MidiEventRecord::kSystemExclusive, .portId = portId, .length = int(bytes.size()), .data = data};
        *count = 1;
        *more = !queue.isEmpty();
        return S_OK;
    }

    QList<std::pair<int, std::vector<uint8_t>>> queue;
};

struct EditorMidi : SampleEditorTest {
    Console::Cell fader(int channel)
    {
        const auto cell = cellOf(memory(), kFader, channel);
        return {cell.element, cell.parameter, channel};
    }

    // Sends on channel 0 from the editor and on channel 1 from the desk, so that one direction
    // cannot pass for the other. The value must differ from the one used before, or the waits
    // would be met at once.
    void expectChangesToTravelBothWays(int value)
    {
        waitUntilOnline();
        set(kFader, 0, value);
        EXPECT_TRUE(waitUntil([&] { return desk().value(fader(0)) == value; }));
        desk().setValue(fader(1), value);
        EXPECT_TRUE(waitUntil([&] { return get(kFader, 1) == value; }));
    }

    void initialiseWith(IUnknown* site, IMPEventOutput* output)
    {
        uint32_t flags = kLiveInputFlag;
        ASSERT_EQ(session().component().Initialise(site, output, nullptr, nullptr, &flags), S_OK);
    }
};

TEST_F(EditorMidi, TheDeskIsAttachedAtFirstAndStaysAsTheUserLeftIt)
{
    const QString item = "Options/Attach Simulated Desk";
    const auto status = [this] { return window().findChild<QLabel*>("status")->text(); };
    start();
    EXPECT_TRUE(menuItem(item)->isChecked());
    EXPECT_EQ(status(), "Simulated desk attached");
    expectChangesToTravelBothWays(100);
    EXPECT_TRUE(session().isDirty());

    choose(item);
    EXPECT_TRUE(
        waitUntil([&] { return !(memory().MAPI_online() & kConsoleReachable) && status() == "No desk attached"; }));
    quit();
    start();
    // A new start follows what the user chose last, both in the menu and in the ports themselves.
    EXPECT_FALSE(menuItem(item)->isChecked() || session().site().ports().isAttached());
    choose(item);
    expectChangesToTravelBothWays(200);
}

TEST_F(EditorMidi, PortsOfAnotherDeviceLeaveTheDeskDetachedUntilOneChoice)
{
    const QString item = "Options/Attach Simulated Desk";
    const auto status = [this] { return window().findChild<QLabel*>("status")->text(); };
    {
        // The block ends before start(), and with it the settings object, whose destructor writes
        // out what is still pending.
        QSettings stored = NS_Utilities::preferenceSettings();
        stored.setValue(preferenceKey(PrefMidiInPort), portGuid(7).toString());
        stored.setValue(preferenceKey(PrefMidiOutPort), portGuid(9).toString());
    }
    start();
    EXPECT_FALSE(menuItem(item)->isChecked());
    EXPECT_EQ(status(), "No desk attached");
    // One choice must be enough: the item starts unchecked, so this attaches the desk in place of
    // the stored ports.
    choose(item);
    EXPECT_TRUE(menuItem(item)->isChecked());
    expectChangesToTravelBothWays(100);
}

TEST_F(EditorMidi, AttachingTheDeskAsksForItAtTheNextTick)
{
    const QString item = "Options/Attach Simulated Desk";
    start();
    waitUntilOnline();
    choose(item);
    ASSERT_TRUE(waitUntil([this] { return !(memory().MAPI_online() & kConsoleReachable); }));
    // The port refuses to send now, and the console asks only now and then whether that has changed.
    const QSignalSpy ticks(memory().MAPI_qself(), SIGNAL(frequentServiceEvent()));
    choose(item);
    std::optional<qsizetype> ticksUntilOnline;
    ASSERT_TRUE(waitUntil([&] {
        // The count is taken in the moment the console is seen to be reachable. Taken after the
        // wait, it could include later ticks.
        if (memory().MAPI_online() & kConsoleReachable)
            ticksUntilOnline = ticks.size();
        return ticksUntilOnline.has_value();
    }));
    EXPECT_LE(*ticksUntilOnline, 1);
}

TEST_F(EditorMidi, TheStatusLineFollowsThePortsWhoeverSelectsThem)
{
    const auto status = [this] { return window().findChild<QLabel*>("status")->text(); };
    start();
    // The host also looks a little after changes of windows: it has looked once this one has been marked.
    QWidget& frame = *frameOf(editors().front());
    frame.move(frame.pos() + QPoint(10, 10));
    ASSERT_TRUE(waitUntil([this] { return window().isWindowModified(); }));
    for (const bool attach : {false, true}) {
        // Null ids select no port, so the first pass detaches the desk and the second attaches it
        // again.
        const QUuid ports[] = {attach ? DeskPorts::kInput : QUuid(), attach ? DeskPorts::kOutput : QUuid()};
        {
            // As the editor does when a show's layout is loaded with other preferred ports.
            const TMemoryLock lock(memory());
            // The lock covers the selection alone and is released with the block, before the wait
            // below runs the event loop.
            memory().MAPI_ioProxy(0)->selectPorts(ports, 0);
        }
        const char* expected = attach ? "Simulated desk attached" : "No desk attached";
        EXPECT_TRUE(waitUntil([&] { return status() == expected; })) << expected;
    }
}

TEST_F(EditorMidi, ThePortsComeBackAfterASetupChangeAndASecondInitialise)
{
    start();
    services().RefreshMidiPorts();
    const uint8_t message[] = {0xF0, 0x01, 0xF7};
    // Right after the refresh the proxy accepts no message. The ports come back through the
    // notification that follows.
    EXPECT_FALSE(memory().MAPI_ioProxy(0)->sendSysEx(3, message));
    // The notification comes from a thread of its own, which has ended before settle() runs the
    // events that it caused.
    std::thread([&] { EXPECT_EQ(session().site().listener()->OnNotify({MidiSetupChangedId}), S_FALSE); }).join();
    settle();
    expectChangesToTravelBothWays(100);

    // The desk is delivering while its proxy is taken away.
    for (int value = 0; value < 500; ++value)
        desk().setValue(fader(2), value);
    session().component().Terminate();
    EXPECT_FALSE(session().site().listener() || session().site().ports().isAttached() || memory().MAPI_ioProxy(0));
    initialiseWith(session().site().unknown(), &session().site().ports());
    // The second initialising keeps what is there: the show is still unsaved, and the add-on is
    // not initialised again.
    EXPECT_TRUE(session().isDirty());
    EXPECT_EQ(log().calls.count("initialise"), 1);
    expectChangesToTravelBothWays(200);
}

TEST_F(EditorMidi, TheHostsTotalRecallReachesTheDesk)
{
    start();
    waitUntilOnline();
    // The console counts as reachable but not as online, so the change to 300 is left for the
    // recall to bring over.
    memory().MAPI_setOnline(kConsoleReachable);
    set(kFader, 0, 300);
    memory().MAPI_setOnline(kOnline);
    EXPECT_EQ(ComPtr<IMPServices>::query(&session().component())->TotalRecall(true, nullptr, 0), S_OK);
    // Read without waiting, so the recall must have delivered the value before it returned.
    EXPECT_EQ(desk().value(fader(0)), 300);
}

TEST_F(EditorMidi, AProxyOpensChangesAndClosesPortsAndPassesOnlyWholeMessages)
{
    using std::pair;
    start();
    // Lives on the stack, so the Terminate() at the end has to let go of it before the test
    // returns.
    RecordingHost host;
    // The host has several interfaces, each with its own IUnknown, and the cast says which of them
    // is meant.
    initialiseWith(static_cast<IMPEventOutput*>(&host), &host);
    TMIDIProxyInOut& proxy = *memory().MAPI_ioProxy(0);
    auto& ports = dynamic_cast<IMIDIPortAccessor&>(proxy);
    EXPECT_EQ(ports.portIdByName("7;USB MIDI", false), portGuid(7));
    EXPECT_EQ(ports.portName(portGuid(9)), "9;USB MIDI");
    EXPECT_EQ(ports.portName(portGuid(1)), "<unknown port name>");

    for (const int input : {7, 7, 8, 1, 7}) {
        const QUuid ids[] = {portGuid(input), portGuid(9)};
        proxy.selectPorts(ids, 0);
    }
    // The first selection opens 9 and 7, and repeating it does nothing. Going to 8 is a change,
    // the unknown port 1 closes 8, and the last selection opens 7 again.
    EXPECT_THAT(host.controls, ElementsAre(pair(1, 9), pair(1, 7), pair(3, 8), pair(0, 8), pair(1, 7)));

    const uint8_t exclusive[] = {0xF0, 0x7D, 0x10, 0xF7};
    const uint8_t note[] = {0x90, 0x40, 0x7F};
    EXPECT_TRUE(proxy.sendSysEx(4, exclusive) && proxy.sendSysEx(3, note));
    // Refused are a length of 0, a length of 1 and a message without data.
    EXPECT_FALSE(proxy.sendSysEx(0, exclusive) || proxy.sendSysEx(1, exclusive) || proxy.sendSysEx(4, nullptr));
    // The leading 0xF0 is not sent along. The note was accepted after this message, yet it does
    // not show up at the host as the last one sent.
    EXPECT_EQ(host.lastSent, "9:7d10f7");

    // An answer of the desk's shows by making it reachable.
    std::vector answer = Console::Message{Console::Command::Done}.encode();
    // The host passes exclusive messages without their first byte, so the answer is brought into
    // that form.
    answer.erase(answer.begin());
    const auto filter = ComPtr<IMPEventFilter>::query(&session().component());
    Events events;
    // None of these may count as an answer: the first comes from a port that is not selected, the
    // second is empty and the third lacks its last byte.
    events.queue = {{8, answer}, {7, {}}, {7, {answer.begin(), answer.end() - 1}}};
    filter->FilterEvents(&events, {.flags = kLiveInputFlag});
    events.queue.append({7, answer});
    // Without the live flag the filter must leave the queue alone, since the next call still needs
    // to find the answer there.
    filter->FilterEvents(&events, {});
    EXPECT_FALSE(memory().MAPI_online() & kConsoleReachable);
    filter->FilterEvents(&events, {.flags = kLiveInputFlag});
    EXPECT_TRUE(memory().MAPI_online() & kConsoleReachable);

    host.controls.clear();
    session().component().Terminate();
    // The list was cleared before, so this is exactly what Terminate() does: it closes the output
    // first and then the input.
    EXPECT_THAT(host.controls, ElementsAre(pair(0, 9), pair(0, 7)));
}

} // namespace
