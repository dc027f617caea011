/*
 * Links the console memory to a simulated desk and checks what passes between them: single changes
 * while online, whole transfers in both directions, and raw messages. The fixture is itself the
 * progress handler of its transfers, so it counts their steps and can post an interruption into
 * the middle of one. Most checks compare the list of stored values in memory with the same list
 * read from the desk. Changes travel through the event loop, so a test waits or settles before it
 * looks at the other end. The last tests use a fixture without a cable and cover a console that
 * has no port.
 */
#include "console/PelmarIMemAPI.h"
#include "memapi/CSimpleNotifier.h"
#include "memapi/IMPClientProgressHandler.h"
#include "tests/console/Cells.h"
#include "tests/support/DeskCable.h"

#include <QSignalSpy>

#include <set>

namespace {

using Console::Cell;
using Console::Command;
using Console::Message;
using State = SimulatedDesk::State;

// Passed as the direction of MAPI_totalRecall: true writes the memory to the desk, false reads the
// desk into the memory.
constexpr bool kToDesk = true;
constexpr bool kFromDesk = false;

class ConsoleDesk : public ConsoleTest, public IMPClientProgressHandler {
protected:
    SimulatedDesk& desk() { return m_cable.desk(); }

    Cell cell(const char* name, int channel = 0)
    {
        const auto address = cellOf(memory(), name, channel);
        return {address.element, address.parameter, channel};
    }

    // Follows the order of storedCells(), so that the result can be compared position by position
    // with storedValues() of the memory.
    std::vector<int> deskValues()
    {
        std::vector<int> values;
        for (const Cell stored : storedCells())
            values.push_back(desk().value(stored));
        return values;
    }

    // Runs one transfer with this fixture as progress handler. Both counters are cleared first,
    // because reportProgress() expects the steps to start at 1 again. The transfer gets the
    // address of m_result, which therefore works both ways: the transfer leaves its result there,
    // and a test can write to it meanwhile to stop the transfer.
    HRESULT synchronise(bool toDesk, unsigned options = 0)
    {
        m_result = m_step = 0;
        return memory().MAPI_totalRecall(nullptr, toDesk, options, this, &m_result);
    }

    int reportProgress(int, int step, int total, const char16_t* text) override
    {
        // Steps must arrive as 1, 2, 3 without gaps or repeats. After the transfer m_step is the
        // last step reported, which shows how far it came.
        EXPECT_EQ(step, ++m_step);
        EXPECT_NE(text[0], 0);
        m_total = total;
        if (step == kInterruptedStep && m_interruption)
            QMetaObject::invokeMethod(qApp, std::exchange(m_interruption, {}), Qt::QueuedConnection);
        // Posted and not called, so it runs when the transfer next lets the event loop work and
        // not inside this callback. The exchange empties m_interruption, so a later transfer in
        // the same test runs undisturbed.
        return 0;
    }
    int setStopCode(int, int) override { return 0; }

    static constexpr int kInterruptedStep = 5;
    /// Runs from the event loop in the middle of the next transfer.
    std::function<void()> m_interruption;
    HRESULT m_result = S_OK;
    int m_step = 0;
    int m_total = 0;

private:
    // Built after the console in the base class and destroyed before it, so the memory it refers
    // to outlives it.
    DeskCable m_cable{memory()};
};

TEST_F(ConsoleDesk, OnlineChangesTravelBothWays)
{
    EXPECT_EQ(memory().MAPI_online(), kOnline);
    changeEveryCell(memory());
    EXPECT_TRUE(waitUntil([&] { return deskValues() == storedValues(memory()); }));

    // The other direction: the value is set at the desk alone. Its top bit is set, so it is
    // negative as an int and all 32 bits have to survive the way.
    desk().setValue(cell("kNameMixModule", 3), int(0xE4202020));
    EXPECT_TRUE(waitUntil([&] { return get("kNameMixModule", 3) == int(0xE4202020); }));
}

TEST_F(ConsoleDesk, OfflineEditsStayApartUntilTheyAreSynchronised)
{
    const std::vector defaults = deskValues();
    memory().MAPI_setOnline(kConsoleReachable);
    changeEveryCell(memory());
    const std::vector edited = storedValues(memory());
    memory().MAPI_setOnline(kOnline);
    // Gives anything that going online might send the time to arrive before the desk is read.
    settle();

    // The memory falls back to the defaults and the desk still has them, so neither the offline
    // edits nor the return online had reached the desk.
    EXPECT_EQ(synchronise(kFromDesk), S_OK);
    EXPECT_EQ(m_step, m_total);
    EXPECT_TRUE(storedValues(memory()) == defaults);
    EXPECT_TRUE(deskValues() == defaults);

    memory().MAPI_setOnline(kConsoleReachable);
    changeEveryCell(memory());
    // Makes the desk differ from the memory in a further cell, which the transfer has to
    // overwrite. The same edits from the same defaults give the same values again, hence the
    // comparison with `edited`.
    desk().setValue(cell("kMixFader"), 1);
    EXPECT_EQ(synchronise(kToDesk), S_OK);
    EXPECT_TRUE(storedValues(memory()) == edited);
    EXPECT_TRUE(deskValues() == edited);
}

TEST_F(ConsoleDesk, ReadingTheDeskSetsLimitsFirstAndEndsUndo)
{
    memory().MAPI_setOnline(kConsoleReachable);
    // Leaves a step that could be undone, so that the failing undo at the end proves that the
    // transfer dropped it.
    memory().MAPI_save4undo(memory().MAPI_fsNotifier(nullptr));
    desk().setValue(cell("kGEQ/kGEQLimitType"), 3);
    // Below what the default limit type allows. It survives only if the limit type is taken over
    // before the gain; otherwise it would be clamped.
    desk().setValue(cell("kGEQ/kGEQGain9"), -240);
    desk().setValue(cell("kBackupLibrary/kLibLast"), 7);

    constexpr unsigned kWithoutLibraries = 1;
    EXPECT_EQ(synchronise(kFromDesk, kWithoutLibraries), S_OK);
    EXPECT_EQ(get("kGEQ/kGEQGain9"), -240);
    // The desk holds 7 here, but the option leaves the libraries out, so the memory keeps its 0.
    EXPECT_EQ(get("kBackupLibrary/kLibLast"), 0);
    EXPECT_EQ(memory().MAPI_performUndoRedo(false), E_FAIL);
}

TEST_F(ConsoleDesk, TheInternalBanksTravelWholeAndADamagedOneChangesNothing)
{
    memory().MAPI_setOnline(kConsoleReachable);
    QObject* scene = nullptr;
    ASSERT_EQ(memory().MAPI_libraryObject(0, 5, &scene, nullptr, false, 0), S_OK);
    scene->setProperty("lib_store", 1);
    scene->setProperty("lib_title", "Odd");
    const QByteArray stored = scene->property("lib_buffer").toByteArray();
    ASSERT_EQ(synchronise(kToDesk), S_OK);
    const std::vector onDesk = desk().entry(0, 5);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(onDesk.data()), qsizetype(onDesk.size())), stored);

    // Clears the entry in the memory alone, so the bytes compared below can only have come back
    // from the desk.
    scene->setProperty("lib_clear", 1);
    ASSERT_EQ(synchronise(kFromDesk), S_OK);
    EXPECT_EQ(scene->property("lib_buffer").toByteArray(), stored);

    scene->setProperty("lib_clear", 1);
    // Three bytes are no valid entry. Although the desk still holds the good scene in another
    // bank, nothing of this read may be applied, and the cleared scene has to stay cleared.
    desk().setEntry(1, {3, {1, 2, 3}});
    EXPECT_EQ(synchronise(kFromDesk), E_FAIL);
    EXPECT_EQ(m_result, E_FAIL);
    EXPECT_FALSE(scene->property("lib_valid").toBool());
}

TEST_F(ConsoleDesk, StopEndsTheTransferAfterTheRunningElement)
{
    desk().setTransferDelay(std::chrono::milliseconds(1));
    // Writing to the result variable during the transfer is one way to stop it;
    // MAPI_cancelRecall() below is the other. Both end in E_ABORT.
    m_interruption = [this] { m_result = ERROR_CANCELLED; };
    EXPECT_EQ(synchronise(kToDesk), E_ABORT);
    EXPECT_EQ(m_result, ERROR_CANCELLED);
    EXPECT_EQ(m_step, kInterruptedStep);

    m_interruption = [this] { memory().MAPI_cancelRecall(); };
    EXPECT_EQ(synchronise(kFromDesk), E_ABORT);
    // A stop must not linger: the next transfer runs to its end.
    EXPECT_EQ(synchronise(kToDesk), S_OK);
}

TEST_F(ConsoleDesk, AVanishedDeskEndsTheTransferAndIsFoundAgain)
{
    m_interruption = [this] { desk().setState(State::Unreachable); };
    EXPECT_EQ(synchronise(kFromDesk), E_FAIL);
    EXPECT_EQ(m_result, ERROR_TIMEOUT);
    EXPECT_EQ(memory().MAPI_online(), kOnlineEditing);
    // The first loss was noticed during a transfer and gave a timeout. This attempt starts with
    // the desk already known to be gone and reports another result.
    EXPECT_EQ(synchronise(kFromDesk), E_FAIL);
    // Not the result itself, so that the editor tells an unreachable desk from a broken transfer.
    EXPECT_EQ(m_result, 1167);

    // A busy desk still answers, so the console goes online again, but a transfer is refused with
    // a result of its own.
    desk().setState(State::Busy);
    ASSERT_TRUE(waitUntil([&] { return isOnline(memory()); }));
    EXPECT_EQ(synchronise(kToDesk), E_FAIL);
    EXPECT_EQ(m_result, -666);

    desk().setState(State::Ready);
    EXPECT_EQ(synchronise(kFromDesk), S_OK);
}

TEST_F(ConsoleDesk, ASilentDeskTakesTheEditorOffline)
{
    // Lets the signals of the first connection pass, so that the spy records just the loss of the
    // desk.
    settle();
    const QSignalSpy changes(memory().MAPI_qself(), SIGNAL(onlineChanged(bool)));
    desk().setState(State::Unreachable);
    ASSERT_TRUE(waitUntil([&] { return !changes.isEmpty(); }));
    EXPECT_EQ(memory().MAPI_online(), kOnlineEditing);
    EXPECT_FALSE(changes.last().at(0).toBool()) << "online editing without a desk is no online state";
}

TEST_F(ConsoleDesk, MalformedMessagesAreDroppedAtBothEnds)
{
    const Cell fader = cell("kMatrixFader", 7);
    const std::vector good = Message{Command::Change, 0, fader.element, 7, {5}}.encode();
    // These three are encoded properly but carry content that must be refused: two values from
    // channel 7 on, element 9999 and command 99.
    std::vector<std::vector<uint8_t>> bad{Message{Command::Change, 0, fader.element, 7, {5, 5}}.encode(),
                                          Message{Command::Change, 0, 9999, 0, {5}}.encode(),
                                          Message{Command(99), 0, fader.element, 7, {5}}.encode()};
    // Adds each shorter beginning of the good message, the empty one included, and a copy with the
    // lowest and one with the highest bit of each byte flipped: three bad messages per byte.
    for (size_t at = 0; at < good.size(); ++at) {
        bad.emplace_back(good.begin(), good.begin() + at);
        for (const int flip : {0x01, 0x80})
            bad.emplace_back(good)[at] ^= flip;
    }
    for (const std::vector<uint8_t>& message : bad) {
        EXPECT_EQ(memory().MAPI_readMIDI(message.data(), int(message.size()), true, false), E_FAIL);
        desk().receive(message);
    }
    EXPECT_EQ(get("kMatrixFader", 7), 823);
    // After all the bad input the link still works and both ends still agree.
    EXPECT_EQ(synchronise(kFromDesk), S_OK);
    EXPECT_TRUE(storedValues(memory()) == deskValues());
    EXPECT_EQ(desk().value(fader), 823);

    // The unharmed message is accepted in the same state, so the refusals above were due to the
    // damage and not to the set-up.
    EXPECT_EQ(memory().MAPI_readMIDI(good.data(), int(good.size()), true, false), S_OK);
    EXPECT_EQ(get("kMatrixFader", 7), 5);
}

TEST_F(ConsoleDesk, TheEffectTriggerRunsTheRecordingTimer)
{
    // The length is given because the data contains a zero byte, at which a plain C string would
    // end.
    const QByteArray trigger("\xF0\x43\x10\x3E\x0F\x00ModFxTrgFRZREC__\x05\x01\xF7", 25);
    EXPECT_EQ(memory().MAPI_sendMIDI(trigger.data(), int(trigger.size())), S_OK);
    std::set<int> seen;
    // insert() returns the place of the value even if it was seen before, so this compares the
    // latest reading while the set collects the different ones. More than two of them show that
    // the timer counts up and does not jump to its end.
    EXPECT_TRUE(waitUntil([&] { return *seen.insert(get("kBackupEffect/kEffectRecTimer", 5)).first == 262143; }));
    EXPECT_GT(seen.size(), 2);
}

using ConsoleWithoutDesk = ConsoleTest;

TEST_F(ConsoleWithoutDesk, SendingFails)
{
    const std::vector ping = Message().encode();
    EXPECT_EQ(memory().MAPI_sendMIDI(ping.data(), int(ping.size())), E_FAIL);
    // A transfer without a port fails cleanly even with no progress handler and no result
    // variable.
    EXPECT_EQ(memory().MAPI_totalRecall(nullptr, kToDesk, 0, nullptr, nullptr), E_FAIL);
}

TEST_F(ConsoleWithoutDesk, SleepsUntilAPortComesAndThenLinksAtOnce)
{
    const auto& console = dynamic_cast<PelmarIMemAPI&>(memory());
    ASSERT_TRUE(waitUntil([&] { return !console.isTicking(); }));
    const DeskCable cable(memory());
    // Checked without waiting: plugging in the cable alone has to wake the console.
    EXPECT_TRUE(console.isTicking()) << "it goes on asking whether the desk is there";
}

} // namespace
