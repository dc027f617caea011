/*
 * Drives the recall safe editor through its buttons, grids and undo, and checks the result both in
 * the console's memory and on the screen. The fixture starts the program, and a test then calls
 * openThroughScene(), which stores the page in m_window; find() and press() look there by object
 * name, so they need that call first. The last test instead fills m_window with an editor that it
 * creates itself on a memory of its own. Values written with set() reach the widgets through
 * notifications, which is why checks of widgets follow settle() or waitUntil().
 */
#include "addons/common/AddOnIds.h"
#include "interfaces/IClientServices.h"
#include "interfaces/IEditorExtensions.h"
#include "interfaces/IGenericEditorPluginInterface.h"
#include "tests/recallsafe/UnansweringMemory.h"
#include "tests/support/EditorTest.h"
#include "tests/support/Input.h"
#include "tests/support/Pictures.h"
#include "utilities/Theme.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/grid/CGrid.h"

#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

// Bit 0 of kRecallSafeMode, the value that a channel has in a new show. The other bits stand for
// single grid columns, so a channel with column 3 added reads 1 | 1 << 3 = 9.
constexpr int kAllBit = 1;

class RecallSafeTest : public EditorTest {
protected:
    void SetUp() override
    {
        start();
        services().CloseEditorWindow(nullptr);
    }

    /// As the user opens it: the RECALL SAFE page of the scene window.
    QWidget& openThroughScene()
    {
        // Failures here throw instead of using ASSERT_TRUE, which expands to a plain return and
        // cannot be used in a function that returns a reference.
        QWidget* scene = choose("Windows/Scene/Recall Safe");
        if (!scene || scene->objectName() != "SceneWindow")
            throw std::runtime_error("The scene window does not open");
        m_window = scene->findChild<QWidget*>("RecallSafe");
        if (!m_window)
            throw std::runtime_error("The page holds no recall safe editor");
        settle();
        return *m_window;
    }

    // Searches the whole tree below the given widget, or below m_window if none is given. A widget
    // of another type with the same name does not match, and a missing one throws, so callers can
    // use the reference unchecked.
    template <typename Widget = QWidget>
    Widget& find(const QString& name, QWidget* within = nullptr)
    {
        auto* widget = (within ? within : m_window.data())->findChild<Widget*>(name);
        if (!widget)
            throw std::runtime_error("There is no " + name.toStdString());
        return *widget;
    }

    // Waits until the button no longer reports a click, both before and after its own, so that two
    // presses in a row stay separate.
    void press(const QString& name)
    {
        auto& button = find<COnOffButton>(name);
        EXPECT_TRUE(waitUntil([&] { return !button.isClicked(); })) << qPrintable(name);
        QTest::mouseClick(&button, Qt::LeftButton);
        settle();
        EXPECT_TRUE(waitUntil([&] { return !button.isClicked(); })) << qPrintable(name);
    }
    void undo()
    {
        // Takes the undo item by its position, so it must remain the first action of the Edit
        // menu.
        menuItem("Edit")->menu()->actions().at(0)->trigger();
        settle();
    }
    /// The value of an input port of the patch, by the name that the console gives it.
    int inputPort(const QString& name)
    {
        constexpr int kInputPorts = 15;
        // Searches backwards from text to value by asking the memory for the name of each value
        // from 0 to 255; the first match wins. The text is a new string in each pass, so no name
        // is carried over from the value before.
        for (int value = 0; value < 256; ++value) {
            QString text;
            memory().MAPI_valueToText(0, kInputPorts, &text, nullptr, value, 0, 0, 0);
            if (text == name)
                return value;
        }
        throw std::runtime_error("There is no port " + name.toStdString());
    }
    QWidget& inputSection() { return find("input_frame"); }

    // A QPointer, because the window can be destroyed before the fixture; it then reads null
    // instead of dangling.
    QPointer<QWidget> m_window;
};

TEST_F(RecallSafeTest, TheScenePageShowsTheWholeEditorWhoseRowsScrollTogether)
{
    openThroughScene();
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_GE(m_window->width(), 697);
    EXPECT_GE(m_window->height(), 516);
    // Mostly the first and last rows of a group, so that a group that is shifted or of the wrong
    // length shows up at its border.
    const std::pair<const char*, const char*> labels[] = {
        {"input_ch_1", "CH 1"},       {"input_ch_64", "FX4R"},      {"input_ch_65", "AD 1"},  {"input_ch_120", "AD4R"},
        {"input_ch_121", "ExtHA1-1"}, {"input_ch_184", "ExtHA8-8"}, {"output_ch_1", "MIX 1"}, {"output_ch_10", "MIX10"},
        {"output_ch_25", "MTRX1"},    {"output_ch_36", "ST BR"},
    };
    for (const auto& [name, text] : labels)
        EXPECT_EQ(find<QLabel>(name).text(), text) << name;
    savePicture(*m_window, "recall-safe");

    // Scrolled to the end, the last row's label, switch and cells are level.
    auto* view = &find<QScrollArea>("input_frame_view", &inputSection());
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    QApplication::processEvents();
    auto& grid = find<CGrid>("input_safe_cGrid");
    QRect cell;
    // Cells are given as column and row, both from 0, while object names count from 1: row 183
    // belongs to input_ch_184.
    grid.index2PixelRect({0, 183}, cell);
    const int rowY = grid.mapTo(m_window, cell.topLeft()).y();
    EXPECT_EQ(find("input_ch_184").mapTo(m_window, QPoint()).y(), rowY);
    EXPECT_EQ(find("ha_safe_onoff_184").mapTo(m_window, QPoint()).y(), rowY);
    EXPECT_TRUE(view->viewport()->rect().contains(find("input_ch_184").mapTo(view->viewport(), QPoint())));
    EXPECT_EQ(grid.size(), QSize(132, 2848));

    // The keyboard cursor takes the view with it.
    auto& outputGrid = find<CGrid>("output_safe_cGrid");
    QScrollBar* outputView = find<QScrollArea>("output_frame_view", &find("output_frame")).verticalScrollBar();
    outputGrid.setFocus();
    // From the first of the 36 output rows, 35 steps down reach the last one.
    for (int row = 0; row < 35; ++row)
        QTest::keyClick(&outputGrid, Qt::Key_Down);
    EXPECT_EQ(outputView->value(), outputView->maximum());

    // The grids follow every channel, whoever changes it: STEREO B L is the output grid's row 34.
    const auto showsBall = [&](QPoint cell) {
        QRect rect;
        outputGrid.index2PixelRect(cell, rect);
        return outputGrid.grab().toImage().pixelColor(rect.center()) == Theme::kGreen;
    };
    EXPECT_FALSE(showsBall({2, 34}));
    set("kSetupRecallSafeStereo/kRecallSafeMode", 2, kAllBit | 1 << 2);
    // Rows 0 to 23 are MIX, 24 to 31 MATRIX and 32 to 35 STEREO, so stereo channel 2 is row 32 + 2
    // = 34. Bit 2 of its mode is column 2.
    EXPECT_TRUE(waitUntil([&] { return showsBall({2, 34}); }));
    EXPECT_EQ(find<CGrid>("output_safe_cGrid").size(), QSize(125, 554));
}

// One "set all" button, with the bit it sets and sample cells, each a parameter and a channel
// counted from 0.
struct ColumnCase {
    const char* button;
    int bit;
    /// Cells that take the bit, and cells that do not.
    std::vector<std::pair<const char*, int>> set;
    // Channels to which the column does not apply; they must keep kAllBit alone.
    std::vector<std::pair<const char*, int>> spared;
};

// Inputs and outputs number their bits differently: delay is bit 6 for inputs but 4 for outputs,
// and fader is 5 against 3.
const ColumnCase kColumns[] = {
    {"input_set_all_gate",
     3,
     {{"kSetupRecallSafeIn/kRecallSafeMode", 0}, {"kSetupRecallSafeIn/kRecallSafeMode", 55}},
     {{"kSetupRecallSafeIn/kRecallSafeMode", 56}, {"kSetupRecallSafeIn/kRecallSafeMode", 63}}},
    {"input_set_all_delay", 6, {{"kSetupRecallSafeIn/kRecallSafeMode", 0}}, {}},
    {"input_set_all_fader", 5, {{"kSetupRecallSafeIn/kRecallSafeMode", 63}}, {}},
    {"output_set_all_delay", 4, {{"kSetupRecallSafeMix/kRecallSafeMode", 0}}, {}},
    {"output_set_all_fader", 3, {{"kSetupRecallSafeStereo/kRecallSafeMode", 3}}, {}},
    {"output_set_all_tomatrix",
     5,
     {{"kSetupRecallSafeMix/kRecallSafeMode", 23}, {"kSetupRecallSafeStereo/kRecallSafeMode", 0}},
     {{"kSetupRecallSafeMatrix/kRecallSafeMode", 0}, {"kSetupRecallSafeMatrix/kRecallSafeMode", 7}}},
    {"output_set_all_chtomix",
     6,
     {{"kSetupRecallSafeMix/kRecallSafeMode", 0}},
     {{"kSetupRecallSafeMatrix/kRecallSafeMode", 0}, {"kSetupRecallSafeStereo/kRecallSafeMode", 1}}},
};

class RecallSafeColumns : public RecallSafeTest, public testing::WithParamInterface<ColumnCase> {};

TEST_P(RecallSafeColumns, SetAllSetsTheColumnsBitOnItsChannelsOnlyAsOneUndoStep)
{
    const ColumnCase& column = GetParam();
    openThroughScene();
    press(column.button);
    for (const auto& [name, channel] : column.set)
        EXPECT_EQ(get(name, channel), kAllBit | 1 << column.bit) << name << " " << channel;
    for (const auto& [name, channel] : column.spared)
        EXPECT_EQ(get(name, channel), kAllBit) << name << " " << channel;
    // A single undo must restore the whole column, however many channels the press changed.
    undo();
    for (const auto& [name, channel] : column.set)
        EXPECT_EQ(get(name, channel), kAllBit) << name << " " << channel;

    // The matching clear button differs only in its name, as input_set_all_gate and
    // input_clr_all_gate do. The undo has already taken the column's bit away, so this checks that
    // clearing leaves kAllBit alone.
    press(QString(column.button).replace("_set_", "_clr_"));
    for (const auto& [name, channel] : column.set)
        EXPECT_EQ(get(name, channel), kAllBit) << name << " " << channel;
}

INSTANTIATE_TEST_SUITE_P(, RecallSafeColumns, testing::ValuesIn(kColumns));

TEST_F(RecallSafeTest, ThePanelsSetAllLightsAllButDcaNameAndEachPressIsAnUndoStep)
{
    openThroughScene();
    // Read before the press, since the test requires this one value to stay as it was.
    const int dcaName = get("kSetupRecallSafeMuteMaster/kRecallSafeOn", 1);
    press("other_set_all");
    int lit = 0;
    // Only direct children count, which leaves out buttons in nested frames such as those of the
    // channel lists.
    for (auto* button : find("background").findChildren<COnOffButton*>(QString(), Qt::FindDirectChildrenOnly))
        lit += button->isCheckable() && button->isOn() && button->objectName() != "dca_name";
    EXPECT_EQ(lit, 37);
    EXPECT_EQ(get("kSetupRecallSafeGEQ/kRecallSafeOn", 11), 1);
    EXPECT_EQ(get("kSetupRecallSafeMIDIRemote/kRecallSafeOn", 7), 1);
    EXPECT_EQ(get("kSetupRecallSafeMuteMaster/kRecallSafeOn", 0), 1);
    EXPECT_EQ(get("kSetupRecallSafeMuteMaster/kRecallSafeOn", 1), dcaName);

    // The second press records the values that it leaves as they are.
    press("other_set_all");
    undo();
    // The first undo takes back only the second press, which changed nothing, so the value is
    // still 1. The next one takes back the first press and gives 0.
    EXPECT_EQ(get("kSetupRecallSafeDCA/kRecallSafeOn", 7), 1);
    undo();
    EXPECT_EQ(get("kSetupRecallSafeDCA/kRecallSafeOn", 7), 0);
    EXPECT_FALSE(find<COnOffButton>("eff_3").isOn());
}

TEST_F(RecallSafeTest, AChannelsHeadAmpSafeIsThatOfTheConverterItsPatchReaches)
{
    openThroughScene();
    auto& channel1 = find<COnOffButton>("ha_safe_onoff_1");
    auto& ad1 = find<COnOffButton>("ha_safe_onoff_65");
    set("kPatchInInput/kPatchIn", 0, inputPort("AD 1"));
    settle();
    // The switch of row 1 and that of AD 1 in row 65 share one value, so pressing either must
    // light both.
    press("ha_safe_onoff_1");
    EXPECT_TRUE(ad1.isOn());
    EXPECT_EQ(get("kSetupRecallSafeHA/kRecallSafeOn", 72), 1);

    set("kPatchInInput/kPatchIn", 0, inputPort("AD 9"));
    ASSERT_TRUE(waitUntil([&] { return !channel1.isOn(); }));
    // AD 1 is row 65, so AD 9 is row 65 + 8 = 73. Channel 1 is now patched there and must follow
    // this switch.
    press("ha_safe_onoff_73");
    EXPECT_TRUE(waitUntil([&] { return channel1.isOn(); }));

    set("kPatchInInput/kPatchIn", 0, inputPort("FX1L"));
    EXPECT_TRUE(waitUntil([&] { return channel1.isHidden(); }));
    set("kPatchInInput/kPatchIn", 0, inputPort("AD 1"));
    // AD 1 is still safe from the first press, so the switch returns lit without another press.
    EXPECT_TRUE(waitUntil([&] { return !channel1.isHidden() && channel1.isOn() == ad1.isOn(); }));

    // An external unit wired to the second eight slot inputs.
    set("kSetupKW612/kKW612Port", 2, 2);
    set("kPatchInInput/kPatchIn", 1, inputPort("S1-9"));
    settle();
    // S1-9 is the first input of the second eight, and the unit wired there has index 2, the
    // third. Its first head amp is in row 121 + 2 * 8 = 137.
    press("ha_safe_onoff_2");
    EXPECT_EQ(find<QLabel>("input_ch_137").text(), "ExtHA3-1");
    EXPECT_TRUE(find<COnOffButton>("ha_safe_onoff_137").isOn());
}

TEST_F(RecallSafeTest, ASceneRecallSparesTheEqOfTheChannelWhoseEqIsMadeSafeHere)
{
    constexpr int kScene = 8;
    constexpr int kChannel5 = 4;
    constexpr int kChannel6 = 5;
    constexpr int kStoredGain = 30;
    constexpr int kStoredFader = 500;
    openThroughScene();
    for (const int channel : {kChannel5, kChannel6}) {
        set("kInputEQ/kEQ1G", channel, kStoredGain);
        set("kInputFader/kFader", channel, kStoredFader);
    }
    QObject* scene = nullptr;
    ASSERT_EQ(memory().MAPI_libraryObject(0, kScene, &scene, nullptr, false, 0), S_OK);
    // Writing this property makes the library object store the current values in the scene;
    // lib_recall_lib below recalls them.
    scene->setProperty("lib_store", 1);
    settle();
    for (const int channel : {kChannel5, kChannel6}) {
        set("kInputEQ/kEQ1G", channel, 0);
        set("kInputFader/kFader", channel, 0);
    }

    // Not the whole channel: its EQ only.
    auto& grid = find<CGrid>("input_safe_cGrid");
    // The click in column 0 takes kAllBit away and the one in column 2 adds the EQ bit: 1, then 0,
    // then 4. With kAllBit left on, the fader would not show that only the EQ is spared.
    for (const QPoint cell : {QPoint(0, kChannel5), QPoint(2, kChannel5)}) {
        QRect rect;
        grid.index2PixelRect(cell, rect);
        drag(grid, {rect.center()});
        settle();
    }
    // The mode only says which parts are spared; this switch sets kRecallSafeOn, which is a
    // separate parameter.
    press("chsafe_onoff_5");
    EXPECT_EQ(get("kSetupRecallSafeIn/kRecallSafeMode", kChannel5), 1 << 2);
    EXPECT_EQ(get("kSetupRecallSafeIn/kRecallSafeOn", kChannel5), 1);

    scene->setProperty("lib_recall_lib", 1);
    settle();
    EXPECT_EQ(scene->property("lib_recallstoreerr").toString(), "");
    // The EQ keeps the 0 set after the store, while the fader of the same channel returns to 500.
    // Channel 6, which is not safe, gets its EQ gain of 30 back.
    EXPECT_EQ(get("kInputEQ/kEQ1G", kChannel5), 0);
    EXPECT_EQ(get("kInputFader/kFader", kChannel5), kStoredFader);
    EXPECT_EQ(get("kInputEQ/kEQ1G", kChannel6), kStoredGain);
}

TEST_F(RecallSafeTest, EachClickInTheGridIsAnUndoStep)
{
    constexpr int kChannel3 = 2;
    constexpr int kEqBit = 1 << 2;
    openThroughScene();
    auto& grid = find<CGrid>("input_safe_cGrid");
    for (const QPoint cell : {QPoint(0, kChannel3), QPoint(2, kChannel3)}) {
        QRect rect;
        grid.index2PixelRect(cell, rect);
        drag(grid, {rect.center()});
        settle();
    }
    EXPECT_EQ(get("kSetupRecallSafeIn/kRecallSafeMode", kChannel3), kEqBit);

    // The steps come back in reverse order: first the EQ bit goes, 4 to 0, then kAllBit returns, 0
    // to 1.
    undo();
    EXPECT_EQ(get("kSetupRecallSafeIn/kRecallSafeMode", kChannel3), 0);
    undo();
    EXPECT_EQ(get("kSetupRecallSafeIn/kRecallSafeMode", kChannel3), kAllBit);
}

TEST_F(RecallSafeTest, ThePairModeRelabelsTheChannelRowsOnly)
{
    openThroughScene();
    const auto labels = [&] {
        QStringList texts;
        for (int row = 1; row <= 184; ++row)
            texts << find<QLabel>("input_ch_" + QString::number(row)).text();
        return texts;
    };
    const QStringList unpaired = labels();
    set("kSetupPairMode/kPairMode", 0, 1);
    settle();
    const QStringList paired = labels();
    // Paired, the channels are numbered across the two rows of 24.
    EXPECT_EQ(paired.mid(0, 4), QStringList({"CH 1", "CH25", "CH 2", "CH26"}));
    // Index 64 is row 65, AD 1, where the converters begin; their names do not depend on the
    // pairing.
    EXPECT_EQ(paired.mid(64), unpaired.mid(64));

    set("kSetupPairMode/kPairMode", 0, 0);
    settle();
    EXPECT_EQ(labels(), unpaired);
}

TEST_F(RecallSafeTest, TheGridCursorHighlightsItsRowsLabelFromTheSecondMoveOn)
{
    openThroughScene();
    auto& grid = find<CGrid>("input_safe_cGrid");
    auto& row0 = find<QLabel>("input_ch_1");
    // Taken before any cursor signal, as the colour to which a label must return when the cursor
    // leaves its row.
    const QColor normal = row0.palette().color(QPalette::WindowText);
    emit grid.cursorMoved(0, 0);
    EXPECT_EQ(row0.palette().color(QPalette::WindowText), normal);
    emit grid.cursorMoved(0, 5);
    EXPECT_NE(find<QLabel>("input_ch_6").palette().color(QPalette::WindowText), normal);
    emit grid.cursorMoved(0, 0);
    EXPECT_NE(row0.palette().color(QPalette::WindowText), normal);
    EXPECT_EQ(find<QLabel>("input_ch_6").palette().color(QPalette::WindowText), normal);
}

TEST_F(RecallSafeTest, AMemoryThatCannotTellTheHeadAmpOfAPatchHidesTheChannelsSwitches)
{
    IGenericEditorPluginInterface* addOn = nullptr;
    ASSERT_EQ(services().FindAddOn(AddOnIds::kRecallSafeAddOn, &addOn), S_OK);
    HRESULT result = E_FAIL;
    EXPECT_EQ(addOn->GetEditorInfo(2, &result), nullptr);
    EXPECT_EQ(result, E_FAIL);
    // Declared before the window, so that it is destroyed after it: the editor holds a pointer to
    // this memory until its own end.
    UnansweringMemory unanswering;
    const std::unique_ptr<QWidget> window(addOn->CreateEditor(1, &result));
    ASSERT_TRUE(window);
    // Lets find() search this window; the unique_ptr still owns it.
    m_window = window.get();
    IEditorExtensions* editor = addOn->GetEditorExtensions(window.get(), &result);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->SetMemAPI(&unanswering), S_OK);
    EXPECT_TRUE(waitUntil([&] {
        for (int row = 1; row <= 64; ++row) {
            // Uses isHidden() and not isVisible(): the test never shows the window, so its
            // children would count as invisible even if nobody had hidden them.
            if (!find("ha_safe_onoff_" + QString::number(row)).isHidden())
                return false;
        }
        return true;
    }));
    // Only the channels' switches depend on the patch. The converters' own, from row 65 on, and
    // the channel safe switches must stay.
    EXPECT_FALSE(find("ha_safe_onoff_65").isHidden());
    EXPECT_FALSE(find("chsafe_onoff_1").isHidden());
}

} // namespace
