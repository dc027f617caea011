/*
 * Follows a changed console cell to the notifiers bound to it: an alert posts an event, and the
 * notifier reads and reports the value once the event loop runs. Most tests bind a notifier, call
 * settle() to use up its first report, then change cells and compare what the valueChanged slots
 * collected. Slots connected before that settle() also see the first value. Later tests call the
 * observer registry, the preferences association and the response handler directly, without
 * waiting for events.
 */
#include "memapi/CSimpleNotifier.h"
#include "memapi/MemAPITask.h"
#include "memapi/StdIMemAPI.h"
#include "memapi/TObserverProxy.h"
#include "memapi/TResponseHandler.h"
#include "platform/appserver/TMarshallEvent.h"
#include "tests/support/ConsoleTest.h"
#include "tests/support/Preferences.h"

#include <gmock/gmock.h>

#include <map>
#include <thread>

namespace {

using testing::IsEmpty;

constexpr char kFader[] = "kInputFader/kFader";

// Returns a notifier that is bound but has not reported yet: its first value waits in a posted
// event. An address that starts with FE takes its channel from the bind, while the tree test below
// puts the channel in the first two digits.
std::unique_ptr<CSimpleNotifier> faderNotifier(IMemAPI& memory, int channel)
{
    auto notifier = std::make_unique<CSimpleNotifier>();
    notifier->setNamedAddress("FEkInputFader/kFader");
    memory.MAPI_bindChannel(notifier.get(), channel);
    return notifier;
}

using DispatchTest = ConsoleTest;

TEST_F(DispatchTest, ABurstFromAnotherThreadQueuesOneEventAndShowsTheLastValue)
{
    const auto notifier = faderNotifier(memory(), 3);
    // Uses up the event of the bind, which would otherwise add a first value to `shown` and take
    // the place of the event the burst should queue.
    settle();
    std::vector<int> shown;
    QObject::connect(notifier.get(), &CSimpleNotifier::valueChanged, [&](int value) { shown.push_back(value); });

    const auto cell = cellOf(memory(), kFader, 3);
    MemAPITask& worker = *memory().MAPI_memAPITask(nullptr);
    // The count is not tied to this notifier, so only its growth says something about the burst.
    const int queuedBefore = TMarshallEvent::outstanding();
    std::thread([&] {
        for (int value = 1; value <= 1000; ++value) {
            writeValue(memory(), cell, value);
            worker.alertProxy(cell.element, cell.parameter, cell.channel);
            // The test thread sits in join() and handles no events, so the first alert's event is
            // still pending at each later one, and none may add a second.
            ASSERT_EQ(notifier->pendingEvents(), 1);
        }
    }).join();
    EXPECT_EQ(TMarshallEvent::outstanding() - queuedBefore, 1);
    settle();
    // The value is read at delivery, not at the alert: 1000 writes end in a single report of 1000.
    EXPECT_EQ(shown, std::vector{1000});
}

TEST_F(DispatchTest, BindingATreeQueuesOneEventThatGivesEachProxyItsFirstValueInTurn)
{
    QObject tree;
    std::map<int, CSimpleNotifier*> notifiers;
    std::vector<int> shown;
    // The channels are out of order on purpose, so that the result tells creation order from
    // channel order.
    for (const int channel : {2, 0, 1, 3}) {
        set(kFader, channel, 100 + channel);
        auto* notifier = notifiers[channel] = new CSimpleNotifier(&tree);
        notifier->setNamedAddress(QString::asprintf("%02d", channel) + kFader);
        QObject::connect(notifier, &CSimpleNotifier::valueChanged, [&](int value) { shown.push_back(value); });
    }
    // A value may end a proxy whose own is still to come.
    QObject::connect(notifiers[0], &CSimpleNotifier::valueChanged, [&] { delete notifiers[1]; });
    settle();
    const int queuedBefore = TMarshallEvent::outstanding();
    // The 0 does not reach these notifiers: each address names its own channel, as the values 102,
    // 100 and 103 show.
    memory().MAPI_bindChannel(&tree, 0);
    EXPECT_EQ(TMarshallEvent::outstanding() - queuedBefore, 1);
    EXPECT_THAT(shown, IsEmpty());
    settle();
    // Channel 2 reports 102, then channel 0 reports 100 and its second slot deletes the notifier
    // of channel 1, so 101 is skipped and 103 follows. The recording slot was connected first, so
    // it still sees the 100.
    EXPECT_EQ(shown, (std::vector{102, 100, 103}));
}

TEST_F(DispatchTest, AnUpdateFromTheMemoryIsNotWrittenBack)
{
    // Its report differs from what the memory holds, so a write would show.
    struct Halving : CSimpleNotifier {
        // Applied to values on their way from the memory to the slot: 800 is reported as 400, and
        // a write-back would leave 400 in the cell.
        int clipWithinRange(int value) const override { return value / 2; }
    } notifier;
    notifier.setNamedAddress("FEkInputFader/kFader");
    bind(notifier);
    int shown = 0;
    QObject::connect(&notifier, &CSimpleNotifier::valueChanged, [&](int value) { shown = value; });
    set(kFader, 0, 800);
    EXPECT_EQ(shown, 400);
    EXPECT_EQ(get(kFader), 800);
}

TEST_F(DispatchTest, ProxiesComeAndGoWhileTheirCellsChangeWithoutPause)
{
    constexpr int kChannels = 4;
    std::jthread writer([&](const std::stop_token& stop) {
        auto cell = cellOf(memory(), kFader);
        for (unsigned step = 0; !stop.stop_requested(); ++step) {
            cell.channel = step % kChannels;
            writeValue(memory(), cell, step % 1000);
            memory().MAPI_memAPITask(nullptr)->alertProxy(cell.element, cell.parameter, cell.channel);
            std::this_thread::yield();
        }
    });

    // Seven slots and four channels share no factor, so within 28 rounds each slot is filled once
    // for each channel.
    std::array<std::unique_ptr<CSimpleNotifier>, 7> notifiers;
    std::array<int, 7> shown{};
    for (size_t round = 0; round < 2000; ++round) {
        const size_t slot = round % notifiers.size();
        // The assignment destroys the slot's former notifier, possibly while the writer is
        // alerting the same cell.
        notifiers[slot] = faderNotifier(memory(), round % kChannels);
        QObject::connect(notifiers[slot].get(), &CSimpleNotifier::valueChanged,
                         [&, slot](int value) { shown[slot] = value; });
        // Moves a notifier that may still have an event pending to another channel. Early slots
        // can be empty: round 1 picks slot 3, which is not filled until round 3.
        if (const auto& other = notifiers[round * 3 % notifiers.size()])
            memory().MAPI_bindChannel(other.get(), (round + 1) % kChannels);
        // Delivers events between the changes, so that reports, binds and deletions interleave
        // instead of piling up until the end.
        QCoreApplication::processEvents();
    }
    // Assigning to a jthread requests the old thread's stop and joins it. The cells must be still
    // before settle() delivers the last values, or the comparison below would race the writer.
    writer = {};
    settle();
    // A later round may have rebound the notifier, so its present channel decides which cell is
    // compared.
    for (size_t slot = 0; slot < notifiers.size(); ++slot)
        EXPECT_EQ(shown[slot], get(kFader, notifiers[slot]->channel));
}

TEST_F(DispatchTest, ASlotMayDeleteItsNotifier)
{
    auto notifier = faderNotifier(memory(), 0);
    // The notifier is destroyed while it is still emitting, so nothing that runs after the
    // emission may touch it.
    QObject::connect(notifier.get(), &CSimpleNotifier::valueChanged, [&] { notifier.reset(); });
    settle();
    EXPECT_FALSE(notifier);
}

// Uses a memory of its own instead of the fixture's, so that it can be released while the notifier
// and its queued event live on.
TEST(Dispatch, AnEventThatOutlivesTheMemoryIsDropped)
{
    auto memory = ComPtr<IMemAPI>::query(ComPtr<IUnknown>::adopt(MemAPI_Factory()).get());
    const auto notifier = faderNotifier(*memory, 0);
    ASSERT_EQ(notifier->pendingEvents(), 1);
    QObject::connect(notifier.get(), &CSimpleNotifier::valueChanged, [] { FAIL(); });
    memory.reset();
    EXPECT_TRUE(waitUntil([] { return TMarshallEvent::outstanding() == 0; }));
}

TEST_F(DispatchTest, NothingIsAnnouncedWhileSuspendedAndNothingPostedOnceClosing)
{
    const auto notifier = faderNotifier(memory(), 0);
    settle();
    MemAPITask& worker = *memory().MAPI_memAPITask(nullptr);
    const auto alert = [&] { return worker.alertProxy(notifier->element, notifier->parameter, notifier->channel); };
    {
        const TNotificationPause outer(memory());
        // This inner pause is a temporary that ends with the statement. The outer one must still
        // hold, so ending one of two nested pauses does not resume the alerts.
        std::ignore = TNotificationPause(memory());
        EXPECT_FALSE(alert());
    }
    EXPECT_TRUE(alert());

    memory().MAPI_closingDown(true);
    MAPI_postObserverEvent(&memory(), notifier.get());
    EXPECT_EQ(notifier->pendingEvents(), 0);
}

TEST_F(DispatchTest, CellDataReachesTheProxiesLowByteFirst)
{
    struct Reader : TMemProxyBasic {
        void process(const uint8_t* data, int, uint32_t) override { bytes.assign(data, data + 4); }
        std::vector<uint8_t> bytes;
    } reader;
    const ObserverKey key = cellOf(memory(), kFader).key();
    memory().MAPI_registerObserver(&reader, key, nullptr);
    TCellDataEvent event(0x04030201);
    // sendEvent() delivers before it returns and leaves ownership with the caller, so the event
    // can live on the stack and no settle() is needed.
    QCoreApplication::sendEvent(memory().MAPI_findObserver(key, nullptr), &event);
    EXPECT_EQ(reader.bytes, (std::vector<uint8_t>{1, 2, 3, 4}));
}

TEST_F(DispatchTest, TheRegistryKeepsItsObserversAndLendsOnlyTheBorrowedKey)
{
    struct Counter : TMemProxyBasic {
        void process(const uint8_t*, int, uint32_t) override { ++calls; }
        int calls = 0;
    } counter;
    const auto announce = [&](ObserverKey key) { memory().MAPI_findObserver(key, nullptr)->activate(nullptr); };

    // The worker may still hold an observer that a proxy has just left.
    const ObserverKey key = cellOf(memory(), kFader).key();
    memory().MAPI_registerObserver(&counter, key, nullptr);
    TObserverProxy* observer = memory().MAPI_findObserver(key, nullptr);
    announce(key);
    memory().MAPI_unregisterObserver(&counter, key);
    EXPECT_EQ(memory().MAPI_findObserver(key, nullptr), observer);
    announce(key);
    // Only the first announcement counts: after the unregistration the same observer is still
    // found, but no longer calls the counter.
    EXPECT_EQ(counter.calls, 1);

    const auto lent = std::make_unique<TObserverProxy>();
    memory().MAPI_registerObserver(&counter, StdIMemAPI::kBorrowedObserverKey, lent.get());
    EXPECT_EQ(memory().MAPI_findObserver(StdIMemAPI::kBorrowedObserverKey, nullptr), lent.get());
    memory().MAPI_unregisterObserver(&counter, StdIMemAPI::kBorrowedObserverKey);
    // A lent observer stays owned by the test, so the registry must forget it on unregistration,
    // unlike the one above.
    EXPECT_EQ(memory().MAPI_findObserver(StdIMemAPI::kBorrowedObserverKey, nullptr), nullptr);

    const ObserverKey unseen = observerKey(2047, 2047, 2047);
    memory().MAPI_closingDown(true);
    // Registration while closing reports success yet creates no observer, as the lookup shows.
    EXPECT_EQ(memory().MAPI_registerObserver(&counter, unseen, nullptr), S_OK);
    EXPECT_EQ(memory().MAPI_findObserver(unseen, nullptr), nullptr);
}

TEST_F(DispatchTest, TheConsoleLinkTakesItsMidiChannelFromThePreferencesWithinItsRange)
{
    struct Preferences : TestPreferences {
        QVariant GetPreference(int id) override { return id == PrefMidiChannel ? channel : QVariant(); }
        int channel = 0;
    } preferences;
    const auto& base = dynamic_cast<StdIMemAPI&>(memory());
    // Channels 0 to 7 are taken as they are; 8, 9 and -1 fall back to 0.
    for (const auto& [preferred, used] : {std::pair{5, 5}, {7, 7}, {8, 0}, {9, 0}, {-1, 0}}) {
        preferences.channel = preferred;
        EXPECT_EQ(memory().MAPI_associate(nullptr, &preferences, 0, nullptr), S_OK);
        EXPECT_EQ(base.midiCommunicationChannel(), used) << preferred;
    }

    preferences.channel = 3;
    memory().MAPI_associate(nullptr, &preferences, 0, nullptr);
    // A refused call must change nothing: the preferences and channel 3 set just before stay in
    // force.
    EXPECT_EQ(memory().MAPI_associate(nullptr, nullptr, 1, nullptr), E_INVALIDARG);
    EXPECT_EQ(memory().MAPI_prefs(), &preferences);
    EXPECT_EQ(base.midiCommunicationChannel(), 3);
    memory().MAPI_associate(nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(base.midiCommunicationChannel(), 0);
}

TEST_F(DispatchTest, AResponseHandlerGivesTheReplyOrTimesOut)
{
    constexpr int kLongerThanAnyTest = 1'000'000;
    auto* answered = new TResponseHandler(memory());
    // The reply may arrive before or after wait() begins, and both must yield 5. The long timeout
    // keeps a lost reply from passing as a quick one.
    const std::jthread console([answered] { answered->msgReceived(5); });
    EXPECT_EQ(answered->wait(nullptr, 0, kLongerThanAnyTest), 5);

    EXPECT_EQ((new TResponseHandler(memory()))->wait(nullptr, 0, 1), ERROR_TIMEOUT);
    // There is no port to send through.
    EXPECT_EQ((new TResponseHandler(memory()))->wait("\xF0\xF7", 2, kLongerThanAnyTest), ERROR_TIMEOUT);
    // A reply that comes before the wait is kept, but it does not make a failed send succeed.
    for (const auto& [data, length, succeeds] : {std::tuple{"", 0, true}, std::tuple{"\xF0\xF7", 2, false}}) {
        // With no data there is nothing to send, so the early reply counts; with two bytes the
        // send fails first and the reply is ignored.
        auto* early = new TResponseHandler(memory());
        early->msgReceived(S_OK);
        EXPECT_EQ(SUCCEEDED(early->wait(data, length, kLongerThanAnyTest)), succeeds) << length;
    }
    settle();
}

} // namespace
