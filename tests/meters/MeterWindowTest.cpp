// The meter window: one window of four tabs, whose pages are loaded once, on their first showing.

#include "interfaces/IEditorExtensions.h"
#include "platform/appserver/TMarshallEvent.h"
#include "tests/meters/MeterWindowFixture.h"
#include "tests/support/Meters.h"
#include "tests/support/Pictures.h"
#include "tests/support/Waiting.h"
#include "widgets/controls/CTKTabBar.h"
#include "widgets/controls/CTKTabWidget.h"
#include "widgets/graphs/CMeter.h"

#include <QBuffer>
#include <QDataStream>
#include <QTest>

namespace {

using MeterWindowTest = MeterWindowFixture;

// Choosing a tab returns before the switch is over, as marshalled events may still be under way.
// The tests therefore poll this through waitUntil before they look at a page.
bool isIdle()
{
    return TMarshallEvent::outstanding() == 0;
}

} // namespace

TEST_F(MeterWindowTest, EachItemSwitchesTheOneWindowToItsPageLoadedOnce)
{
    QTest::keyClick(&window(), Qt::Key_9, Qt::ControlModifier);
    settle();
    QWidget* meters = activeEditor();
    ASSERT_TRUE(meters);
    EXPECT_EQ(meters->windowTitle(), "Meter");
    EXPECT_EQ(tabs(*meters).tabId(), 0);
    // The same 64 frames are polled below until the level meter of each has lit, so a page that
    // was rebuilt in the meantime would not do.
    const QList inputs = columns(editorOn(*meters, 0));
    EXPECT_EQ(inputs.size(), 64);
    waitUntilOnline();
    EXPECT_TRUE(waitUntil([&] {
        return std::ranges::all_of(inputs, [](QFrame* column) { return isLit(level(*column)); });
    })) << "with the console's own signal every input moves";
    // This has to run before another tab is chosen, since choosing one loads its page.
    for (int tab = 1; tab < 4; ++tab)
        EXPECT_TRUE(editorsOn(*meters, tab).isEmpty()) << "page " << tab << " is loaded too early";

    // The order covers a first showing of tabs 1, 2 and 3, a return to 0 and a second visit to 2.
    // Comparing addresses shows that each choice reuses the window opened by the shortcut.
    for (const int tab : {1, 2, 3, 0, 2}) {
        EXPECT_EQ(&choosePage(tab), meters);
        EXPECT_TRUE(waitUntil(isIdle)) << "the tabs go on switching";
        EXPECT_EQ(tabs(*meters).tabId(), tab);
        EXPECT_TRUE(editorOn(*meters, tab).isVisible());
    }
    for (int tab = 0; tab < 4; ++tab) {
        // Tab 2 has been chosen twice by now, so a page loaded at each showing would be counted
        // twice here.
        EXPECT_EQ(editorsOn(*meters, tab).size(), 1);
        choosePage(tab);
        savePicture(*meters, QString("meters-%1").arg(tab + 1));
    }
    // The pages are no windows of the workspace.
    EXPECT_EQ(std::ranges::count_if(editors(), [](QWidget* editor) { return editor->objectName() == "Meter"; }), 1);
    for (QWidget* editor : editors())
        EXPECT_FALSE(std::ranges::count(kPageNames, editor->objectName())) << qPrintable(editor->objectName());
}

TEST_F(MeterWindowTest, AFirstOpeningOnALaterTabLoadsTheInputsFirstAndThatPageOnly)
{
    QWidget& meters = choosePage(3);
    EXPECT_TRUE(waitUntil(isIdle));
    EXPECT_EQ(tabs(meters).tabId(), 3);
    // Nobody asked for tab 0, yet its page is loaded along with that of tab 3, while 1 and 2 stay
    // empty.
    EXPECT_EQ(editorsOn(meters, 0).size(), 1);
    EXPECT_EQ(editorsOn(meters, 3).size(), 1);
    EXPECT_TRUE(editorsOn(meters, 1).isEmpty());
    EXPECT_TRUE(editorsOn(meters, 2).isEmpty());

    // A click on a tab loads its page too.
    auto& bar = *tabs(meters).findChild<CTKTabBar*>();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(1).center());
    // The wait asks for the editor as well as for idleness, so it cannot end merely because no
    // event is outstanding.
    EXPECT_TRUE(waitUntil([&] { return !editorsOn(meters, 1).isEmpty() && isIdle(); }));
    EXPECT_EQ(tabs(meters).tabId(), 1);
}

TEST_F(MeterWindowTest, ALayoutReopensItsTabAndADamagedOneKeepsThePage)
{
    choosePage(3);
    QByteArray layout;
    QBuffer buffer(&layout);
    buffer.open(QIODevice::ReadWrite);
    QDataStream stream(&buffer);
    // One stream object both writes and reads the layout, so the version set here holds for both
    // directions.
    stream.setVersion(QDataStream::Qt_3_3);
    services().SaveWindowLayout(stream);
    services().CloseEditorWindow(nullptr);
    settle();

    // Saving left the position at the end of the buffer; without the rewind the load would find no
    // data.
    buffer.seek(0);
    services().LoadWindowLayout(stream);
    services().RestoreWindowLayout(false);
    settle();
    const QList reopened = editors();
    const auto found = std::ranges::find(reopened, "Meter", &QWidget::objectName);
    ASSERT_NE(found, reopened.end());
    QWidget& meters = **found;
    EXPECT_TRUE(waitUntil(isIdle));
    EXPECT_EQ(tabs(meters).tabId(), 3);
    EXPECT_TRUE(editorOn(meters, 3).isVisible());

    auto& extensions = dynamic_cast<IEditorExtensions&>(meters);
    // 7 lies past the last tab and -1 before the first, while the string "2" would name a real tab
    // but has the wrong type. Each is answered with S_OK and leaves tab 3 in place.
    for (const QVariant& damaged : {QVariant(7), QVariant(-1), QVariant(QString("2"))}) {
        EXPECT_EQ(extensions.RestorePrivateData(&damaged), S_OK);
        settle();
        QVariant saved;
        extensions.SavePrivateData(&saved);
        EXPECT_EQ(saved, QVariant(3)) << qPrintable(damaged.toString());
    }
}

TEST_F(MeterWindowTest, AClosedWindowLeavesNoMeterBehindAndOpensAgain)
{
    // The QPointer turns null when the window is destroyed, which is what the wait below looks
    // for.
    QPointer meters = &choosePage(1);
    services().CloseEditorWindow(meters);
    settle();
    EXPECT_TRUE(waitUntil([&] { return !meters; }));
    // A meter that kept its subscription would now be called after its death.
    feedMeter(memory(), "kMeterMixRaw/kMeterOutPreEQ", 0, 4095);
    settle();

    QWidget& again = choosePage(1);
    QFrame& mix1 = *columns(editorOn(again, 1)).front();
    set("kSetupMeterSetup/kMeterSetupOutPoint", 0, 0);
    feedMeter(memory(), "kMeterMixRaw/kMeterOutPreEQ", 0, 4095);
    // The feed that met no window above must light the first column of the new one, so the
    // reopened page has subscribed afresh.
    EXPECT_TRUE(waitUntil([&] { return isLit(level(mix1)); }));
}
