/*
 * Drives each kind of notifier through a pan or name cell and checks both directions: what a cell
 * change reports and what the notifier writes. bind() attaches a notifier, or the widget that owns
 * one, to a channel, and a second bind() moves it there. Cells are then changed with set() and
 * read back with get().
 */
#include "memapi/CSimpleNotifierRange.h"
#include "memapi/CValueRangeProxy.h"
#include "memapi/TNameObserver.h"
#include "memapi/TParamInfo.h"
#include "tests/support/ConsoleTest.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

namespace {

constexpr char kPan[] = "kInputPan/kChannelPan";

using NotifierTest = ConsoleTest;

TEST_F(NotifierTest, ReportsItsFirstValueAfterTheCallAndThenOnlyChanges)
{
    QSpinBox receiver;
    receiver.setValue(9);
    auto* notifier = CSimpleNotifier::Create(memory(), &receiver, "FEkInputPan/kChannelPan", 2, SLOT(setValue(int)));
    EXPECT_EQ(receiver.value(), 9);
    settle();
    EXPECT_EQ(receiver.value(), 0);

    const QSignalSpy reports(notifier, &CSimpleNotifier::valueChanged);
    // Binding the receiver moves the notifier it owns from channel 2 to 3, so the 11 written to
    // channel 2 must not be reported.
    bind(receiver, 3);
    set(kPan, 2, 11);
    set(kPan, 3, 22);
    EXPECT_EQ(reports, QList<QVariantList>{{22}});
}

TEST_F(NotifierTest, CopiesPastesAndResets)
{
    CSimpleNotifier notifier;
    notifier.setNamedAddress("FEkInputPan/kChannelPan");
    double value = 0, min = 0, max = 0;
    bool ok = false;
    notifier.setMemAPIaddress(1, 1, 1);
    // Not bound yet, so there is no memory to read or write and both calls must return false.
    EXPECT_FALSE(notifier.getInformation(value, min, max, ok) || notifier.setInformation(1));

    bind(notifier, 3);
    // The fraction is cut towards zero: -2.9 is stored as -2, which ends the record as fffffffe.
    notifier.setInformation(-2.9);
    QByteArray record;
    QDataStream out(&record, QIODevice::WriteOnly);
    notifier.copyParameters(out, 0);
    EXPECT_EQ(record.toHex(),
              QByteArray("0003") + QString::asprintf("%04x0000", notifier.element).toLatin1() + "fffffffe");

    bind(notifier, 5);
    // The record was copied from channel 3, but the value lands on channel 5, where the notifier
    // is bound now.
    notifier.pasteParameters(QDataStream(record), 0);
    EXPECT_EQ(get(kPan, 5), -2);
    // A cut record would read as parameter 0, value 0.
    notifier.pasteParameters(QDataStream(record.left(8)), 0);
    EXPECT_EQ(get(kPan, 5), -2);
    notifier.reset2defaults(0);
    EXPECT_EQ(get(kPan, 5), 0);
}

TEST_F(NotifierTest, ARangeProxyStepsWithinItsRangeAndKeepsToItselfWhilePassive)
{
    CValueRangeProxy proxy;
    proxy.setNamedAddress("FEkInputPan/kChannelPan");
    proxy.setRange(0, 3);
    bind(proxy);
    for (int step = 0; step < 5; ++step)
        proxy.incValue();
    // The upper end is exclusive: with the range 0 to 3, five steps up stop at 2.
    EXPECT_EQ(get(kPan), 2);

    proxy.disableActiveMode();
    proxy.decValue();
    EXPECT_EQ(get(kPan), 2);
    set(kPan, 0, 0);
    // While passive, the step down from 2 changed only the proxy's own value to 1, and the 0
    // written to the cell did not reach it.
    EXPECT_EQ(proxy.getValue(), 1);
}

TEST_F(NotifierTest, ARunOfChannelsIsWatchedUntilItIsDisconnected)
{
    CSimpleNotifierRange run;
    run.setNamedAddress("FEkInputPan/kChannelPan");
    run.setChannelCount(3);
    run.setAlwaysUpdate(true);
    bind(run, 4);
    const QSignalSpy reports(&run, &CSimpleNotifier::valueChanged);
    set(kPan, 7, 1);
    set(kPan, 6, 1);
    run.disconnectMemAPI();
    set(kPan, 5, 1);
    // The run covers channels 4 to 6. Channel 7 lies outside and channel 5 changes after the
    // disconnection, so only the change of channel 6 counts.
    EXPECT_EQ(reports.size(), 1);
}

TEST_F(NotifierTest, ANameFollowsItsEditorBothWays)
{
    constexpr char kName[] = "kNameInputChannel/kNameShort";
    QLineEdit editor;
    TNameObserver::CreateAndConnect(&editor, "FEkNameInputChannel/kNameShort", false);
    bind(editor, 1);
    editor.clear();
    QTest::keyClicks(&editor, "AB\r");
    settle();
    // A short name fills one word, first letter in the high byte, padded with spaces: 41 and 42
    // are A and B, 20 is a space.
    EXPECT_EQ(get(kName, 1), 0x41422020);
    set(kName, 1, 0x4B69E900);
    // The other way, the bytes 4B 69 E9 are read as Latin-1 and the zero byte ends the name.
    EXPECT_EQ(editor.text(), "Kié");
}

TEST_F(NotifierTest, ANameTouchesAndWatchesOnlyItsOwnWords)
{
    TNameObserver observer(nullptr, "FEkEffect/kTitle3", 0, 4);
    bind(observer);
    const int nextWord = get("kEffect/kTitle4");
    observer.setLongName("0123456789abcdef");
    // With a length of 4 only "0123" is stored, and the next word must keep its old content.
    EXPECT_EQ(get("kEffect/kTitle3"), 0x30313233);
    EXPECT_EQ(get("kEffect/kTitle4"), nextWord);
    set("kEffect/kTitle3", 0, 0x41424344);
    EXPECT_EQ(observer.getName(), "ABCD");
}

} // namespace
