/*
 * Types numbers into value fields and checks what reaches the memory, what the field then shows
 * and what the Edit menu offers to undo. startTyping opens the box and leaves the entry open,
 * typeNumber finishes it with Return, and editItem and pressKeys look at the undo state and drive
 * it.
 */
#include "tests/strips/StripTest.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QTest>

namespace {

/// The unit of the head amps of the first ports.
constexpr int kHeadAmpUnit = 9;

class NumberEntry : public StripTest {
protected:
    /// Opens the field's number box and types into it, without Return.
    static QLineEdit& startTyping(QWidget& field, const QString& number)
    {
        QTest::mouseDClick(&field, Qt::LeftButton);
        auto* box = field.findChild<QLineEdit*>();
        // The box stays as a hidden child after an entry, so finding one is not enough.
        if (!box || box->isHidden())
            throw std::runtime_error("The field opens no box");
        QTest::keyClicks(box, number);
        return *box;
    }

    void typeNumber(QWidget& field, const QString& number)
    {
        QTest::keyClick(&startTyping(field, number), Qt::Key_Return);
        settle();
    }

    struct Item {
        QString text;
        bool enabled;
    };

    /// The Undo or the Redo item as the Edit menu shows it, which is then closed again.
    Item editItem(bool redo)
    {
        QMenu* menu = menuItem("Edit")->menu();
        const QAction* item = menu->actions().at(redo ? 1 : 0);
        const Item shown{item->text(), item->isEnabled()};
        emit menu->aboutToHide();
        return shown;
    }

    void pressKeys(QKeyCombination keys)
    {
        window().activateWindow();
        // Shortcuts reach the active window, so the key has to wait for it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        QTest::keyClick(window().windowHandle(), keys.key(), keys.keyboardModifiers());
        settle();
    }

    QWidget& selectedChannel() { return *choose("Windows/Selected Channel/Main View"); }
};

} // namespace

TEST_F(NumberEntry, AFrequencyIsTypedInKilohertzOnlyWhereTheRangeReachesThem)
{
    QWidget& input = strip("CH 1-24", 1);
    // Typed in hertz: 1 means 1 Hz, not 1 kHz, and lands on step 4, the same as 10 does. 1000 ends
    // at 63.
    const std::pair<const char*, int> highPass[] = {{"10", 4}, {"1", 4}, {"1.5", 4}, {"1000", 63}, {"100", 32}};
    for (const auto& [typed, value] : highPass) {
        typeNumber(part(input, "txstSlideDelay_2"), typed);
        EXPECT_EQ(get("kInputHPF/kEQHPFFreq"), value) << typed;
    }

    QWidget& view = selectedChannel();
    // Here 5 and 0.5 are kilohertz, while 50 is taken as hertz; the nearest step shows as 5.01kHz,
    // 501Hz or 50.1Hz.
    const std::tuple<const char*, int, const char*> equaliser[] = {
        {"5", 100, "5.01kHz"}, {"0.5", 60, "501Hz"}, {"50", 20, "50.1Hz"}};
    for (const auto& [typed, value, shown] : equaliser) {
        typeNumber(part(view, "eqF_2Display"), typed);
        EXPECT_EQ(get("kInputEQ/kEQ2F"), value) << typed;
        EXPECT_EQ(textOf(view, "eqF_2Display"), shown) << typed;
    }
}

TEST_F(NumberEntry, AClickOnTheEmptyWorkspaceEndsTheEntryUnchanged)
{
    QWidget& input = strip("CH 1-24", 1);
    QLineEdit& box = startTyping(part(input, "lblHaGain"), "20");
    QWidget& ground = *workspace().viewport();
    const QPoint empty = ground.rect().bottomRight() - QPoint(5, 5);
    // A window at that corner would take the click and spoil the test.
    ASSERT_EQ(ground.childAt(empty), nullptr);

    QTest::mouseClick(&ground, Qt::LeftButton, {}, empty);
    settle();
    // The entry ended without Return, so 20 is dropped and both the label and the memory stay at
    // 0.
    EXPECT_TRUE(box.isHidden());
    EXPECT_EQ(textOf(input, "lblHaGain"), "0dB");
    EXPECT_EQ(get("kKW612/kKW612Gain1", kHeadAmpUnit), 0);
}

TEST_F(NumberEntry, UndoIsGreyUntilAValueIsTypedAndThenNamesItsControl)
{
    EXPECT_FALSE(editItem(false).enabled);
    EXPECT_FALSE(editItem(true).enabled);

    // The channel column counts strips from 0, but a head amp is found by its unit, so CH 3 uses
    // Gain3 of unit 9.
    const struct {
        int strip; ///< 0 for the selected channel
        const char* field;
        const char* parameter;
        int channel;
        const char* name;
    } cases[] = {
        {3, "lblHaGain", "kKW612/kKW612Gain3", kHeadAmpUnit, "HA Gain CH 3"},
        {2, "labelSliderValue", "kInputFader/kFader", 1, "FADER CH 2"},
        {0, "HPFDialDisplay", "kInputHPF/kEQHPFFreq", 0, "HPF FREQ CH 1"},
    };
    for (const auto& [number, field, parameter, channel, name] : cases) {
        SCOPED_TRACE(name);
        QWidget& owner = number ? strip("CH 1-24", number) : selectedChannel();
        const int before = get(parameter, channel);
        typeNumber(part(owner, field), "24");
        // Without a change there would be nothing to undo and the checks below would mean little.
        ASSERT_NE(get(parameter, channel), before);
        const Item undo = editItem(false);
        EXPECT_EQ(undo.text, QString("&Undo ") + name);
        EXPECT_TRUE(undo.enabled);

        pressKeys(Qt::CTRL | Qt::Key_Z);
        EXPECT_EQ(get(parameter, channel), before);
        const Item redo = editItem(true);
        EXPECT_EQ(redo.text, QString("&Redo ") + name);
        EXPECT_TRUE(redo.enabled);
    }
    // Each round took its own edit back, so nothing is left to undo and the text loses the name.
    EXPECT_EQ(editItem(false).text, "&Undo");
    EXPECT_FALSE(editItem(false).enabled);
}
