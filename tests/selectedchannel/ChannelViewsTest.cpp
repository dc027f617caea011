/*
 * Checks which channel a view shows and who may change it. The main view and the console's
 * selection drive each other, while an additional view is locked to a channel of its own and
 * leaves the selection alone. The tests also change the channel in the middle of typing or
 * dragging, and save and reload a show to see what the views keep.
 */
#include "interfaces/IEditorExtensions.h"
#include "tests/selectedchannel/SelectedChannelTest.h"
#include "tests/support/Input.h"

namespace {

TEST_F(SelectedChannelTest, TheMainViewMovesTheConsolesSelection)
{
    // Going back from the first channel must stay there: a wrap to the end would not leave 1 after
    // the next step.
    click("ChannelPrev");
    click("ChannelNext");
    EXPECT_EQ(get(kSelection), 1);
    pick("channelSelectPopup", "ST BR");
    click("ChannelNext");
    EXPECT_EQ(get(kSelection), 99);

    // Channels run from 0 to 99, so 100 and -1 are ignored and 70 stands, which is MIX 7 because
    // 70 - 64 is 6.
    for (const int channel : {70, 100, -1})
        m_view->setProperty("channel", channel);
    settle();
    EXPECT_EQ(get(kSelection), 70);
    EXPECT_EQ(text("ch_label"), "MIX 7");
}

TEST_F(SelectedChannelTest, ASelectionThatOvertakesAChannelChangeIsNotLost)
{
    for (int passes = 0; passes < 4; ++passes) {
        m_view->setProperty("channel", kMix1 + passes);
        // Letting 0 to 3 passes of the event loop go by puts the console's change at different
        // moments of the view's own. The later selection has to win.
        for (int pass = 0; pass < passes; ++pass)
            QCoreApplication::processEvents();
        writeValue(memory(), cellOf(memory(), kSelection), passes);
        m_view->property("channel");
        settle();
        EXPECT_EQ(text("ch_label"), QString("CH %1").arg(passes + 1));
    }
}

TEST_F(SelectedChannelTest, ANameBeingTypedStaysWithItsChannel)
{
    auto& editor = find<QLineEdit>("customname_display");
    QTest::mouseClick(&editor, Qt::LeftButton);
    editor.selectAll();
    QTest::keyClicks(&editor, "Kick");
    // Return was not pressed, so the change of channel itself has to store the name.
    select(1);
    EXPECT_EQ(editor.text(), "ch 2");
    select(0);
    EXPECT_EQ(editor.text(), "Kick");
}

TEST_F(SelectedChannelTest, ADragDoesNotCarryOverToTheNextChannel)
{
    QWidget& fader = find("stereoFader");
    const QPoint cap(10, fader.height() - 10);
    QTest::mousePress(&fader, Qt::LeftButton, {}, cap);
    moveMouse(fader, cap - QPoint(0, 100));
    select(1);
    // The button is still down from the drag on channel 0, and this movement must not write to
    // channel 1.
    moveMouse(fader, cap - QPoint(0, 150));
    QTest::mouseRelease(&fader, Qt::LeftButton);
    EXPECT_GT(get("kInputFader/kFader", 0), 0);
    EXPECT_EQ(get("kInputFader/kFader", 1), 0);
}

TEST_F(SelectedChannelTest, LockedViewsKeepTheirChannelsAlsoInASavedShow)
{
    select(5);
    for (const int channel : {70, kMatrix1}) {
        m_view = choose("Windows/Selected Channel/Additional View");
        EXPECT_EQ(m_view->windowTitle(), "Selected Channel [Locked]");
        EXPECT_EQ(text("channelSelectPopup"), "CH 6");
        EXPECT_FALSE(find("eqLibraryButton").isEnabled() || find("gateCue").isEnabled());
        m_view->setProperty("channel", channel);
    }
    for (const QVariant& damaged : {QVariant(100), QVariant(-1), QVariant("x"), QVariant()})
        dynamic_cast<IEditorExtensions*>(m_view)->RestorePrivateData(&damaged);
    EXPECT_EQ(get(kSelection), 5);
    select(9);

    const QString file = m_folder.filePath("show.vx9t");
    DialogAnswers user;
    user.chooseFile(file);
    choose("File/Save As...");
    quit();
    start(file);

    QStringList labels;
    // The widget in m_view went with the first run, so the views are looked up afresh. The main
    // view is back at CH 1 although 9 was selected, and the locked ones return to their channels.
    for (QWidget* editor : editors())
        labels << editor->findChild<QLabel*>("ch_label")->text();
    EXPECT_EQ(labels, QStringList({"CH 1", "MIX 7", "MTRX 1"}));
}

TEST_F(SelectedChannelTest, LibraryButtonsOpenTheirListsAndDoNotStayLit)
{
    for (const char* button : {"csLibraryButton", "gateLibraryButton"}) {
        click(button);
        EXPECT_FALSE(lit(button)) << button;
    }
    EXPECT_EQ(editors().size(), 3);
}

} // namespace
