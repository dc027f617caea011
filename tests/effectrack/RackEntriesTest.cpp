/*
 * Checks how the rack add-on answers for its numbered entries, where 1 to 8 stand for the units
 * and 9 for the rack as a whole. The same numbering is followed through editor records, windows
 * made directly and items chosen in the menu. A unit whose type has an editor of its own is handed
 * to that editor's add-on, and other units fall back on the rack's window. Entries count from 1,
 * while cells and load() count units from 0.
 */
#include "interfaces/IEditorExtensions.h"
#include "tests/effectrack/RackTest.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMdiArea>
#include <QtEndian>

#include <memory>

namespace {

using RackEntries = RackTest;

// A flag above the entry number: 0x4001 & 0x3FFF gives entry 1, and 0x4009 gives entry 9. With it
// set, a unit whose type has no editor gets no record instead of the rack's.
constexpr int kHighMark = 0x4000;

TEST_F(RackEntries, UnitEntriesAnswerForTheEditorOfTheUnitsTypeOrElseForTheRack)
{
    // Unit 1 runs the hall reverb, which the test's add-on edits; unit 4 runs a type without an editor.
    enum class Answer { None, Delegated, Unit, Rack };
    struct Case {
        int index;
        bool forMenu;
        Answer answer;
    };
    constexpr Case kCases[] = {
        {1, false, Answer::Delegated},
        {1, true, Answer::Unit},
        {4, false, Answer::Unit},
        {kHighMark | 1, false, Answer::Delegated},
        {kHighMark | 4, false, Answer::None},
        {kHighMark | 9, false, Answer::Rack},
        {9, true, Answer::Rack},
        {0, false, Answer::None},
        {10, false, Answer::None},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.index);
        HRESULT result = S_FALSE;
        EditorDescriptor* record =
            c.forMenu ? rack().GetMenuEditorInfo(c.index, &result) : rack().GetEditorInfo(c.index, &result);
        EXPECT_EQ(result, record ? S_OK : E_FAIL);
        ASSERT_EQ(record != nullptr, c.answer != Answer::None);
        if (!record)
            continue;
        const int entry = c.index & 0x3FFF;
        if (c.answer == Answer::Delegated) {
            EXPECT_EQ(record->addOnId, QUuid(HallRecorder::kId));
            // The add-on associated unit + 1 as the item, so unit 0 comes back as item 1, the
            // number of its entry.
            EXPECT_EQ(record->item, entry);
            // A record is released through its delegate when it has one, otherwise through the
            // rack as at the end of the loop.
            record->delegate->ReleaseEditorInfo(record);
            continue;
        }
        EXPECT_EQ(record->delegate, nullptr);
        EXPECT_EQ(*record->caption, QString("Effect Editor - %1").arg(entry));
        EXPECT_EQ(record->menuGroup, 300);
        // Entry 9 takes 800 and so sorts ahead of the units: entry 1 gives 801, entry 4 gives 804.
        EXPECT_EQ(record->menuOrder, 800 + (entry == 9 ? 0 : entry));
        if (c.answer == Answer::Rack) {
            EXPECT_EQ(*record->menuPath, "&Windows[/]Effect Editor[/]Effect Editor");
            EXPECT_EQ(*record->shortcut, QKeySequence("Ctrl+8"));
        } else {
            EXPECT_TRUE(record->menuPath->startsWith(QString("&Windows[/]Effect Editor[/]%1 - ").arg(entry)));
            EXPECT_STREQ(record->windowTag, "FX__EDIT");
            EXPECT_EQ(bool(record->flags & EditorSeparatorBefore), entry == 1);
        }
        rack().ReleaseEditorInfo(record);
    }

    // A new type counts at the next request.
    load(3, HallRecorder::kHallCode);
    // Unit 3 is entry 4, which had no delegate in the cases above. Code 0 then takes the delegate
    // away from entry 1.
    EditorDescriptor* record = rack().GetEditorInfo(4, nullptr);
    ASSERT_TRUE(record && record->delegate);
    record->delegate->ReleaseEditorInfo(record);
    load(0, 0);
    record = rack().GetEditorInfo(1, nullptr);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->delegate, nullptr);
    rack().ReleaseEditorInfo(record);
}

TEST_F(RackEntries, CreateEditorDropsTheHighMarkAndMakesAUnitWindowOnlyWithTheMemory)
{
    struct Case {
        int index;
        bool withMemory;
        const char* title; ///< null for no window
    };
    constexpr Case kCases[] = {
        {kHighMark | 9, true, "Effect Editor"},
        {kHighMark | 3, true, "Effect Editor [Locked]"},
        {10, true, nullptr},
        {3, false, nullptr},
        {9, false, "Effect Editor"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.index);
        rack().Initialise(c.withMemory ? &memory() : nullptr, &services());
        HRESULT result = S_FALSE;
        const std::unique_ptr<QWidget> window(rack().CreateEditor(c.index, &result));
        EXPECT_EQ(result, c.title ? S_OK : E_FAIL);
        ASSERT_EQ(window != nullptr, c.title != nullptr);
        if (window) {
            EXPECT_EQ(window->windowTitle(), c.title);
        }
    }
    // The last case leaves the rack without the memory, so it is given back before the fixture is
    // torn down.
    rack().Initialise(&memory(), &services());
}

TEST_F(RackEntries, UnitItemsOpenTheTypesEditorOrALockedRackWindow)
{
    qApp->setProperty("lastCall", "");
    choose("Windows/Effect Editor/1 - LUMERA HALL");
    EXPECT_EQ(qApp->property("lastCall").toString(), "hall 1 item 1");

    struct Case {
        QString item;
        Qt::KeyboardModifiers keys;
        int unit;
    };
    const Case kCases[] = {{"4 - EFFECT 1", {}, 3}, {"1 - LUMERA HALL", Qt::ControlModifier, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.item.toStdString());
        QAction* item = menuItem("Windows/Effect Editor/" + c.item);
        ASSERT_TRUE(item);
        // trigger() carries no keys, so Control is pressed on the main window beforehand. While it
        // is held, unit 1 opens the rack window although its type has an editor.
        if (c.keys)
            QTest::keyPress(&window(), Qt::Key_Control, c.keys);
        item->trigger();
        if (c.keys)
            QTest::keyRelease(&window(), Qt::Key_Control);
        settle();
        QWidget* locked = activeEditor();
        ASSERT_TRUE(locked);
        EXPECT_EQ(locked->windowTitle(), "Effect Editor [Locked]");
        EXPECT_FALSE(find(locked, "library_button").isEnabled());
        EXPECT_TRUE(waitUntil([&] { return litUnits(locked) == QList{c.unit + 1}; }));
        // Closed before the next round, so that activeEditor() cannot return this window again.
        locked->close();
        settle();
    }
}

TEST_F(RackEntries, UnitItemsReadTheUnitsEffectNamesSimplified)
{
    // Four characters a word, the first in the top byte.
    const QByteArray name = " A  B&C         ";
    // Reading big-endian puts the first character on top: " A  " becomes 0x20412020. Index 5 is
    // the sixth unit, hence item 6 below.
    for (int word = 0; word < 4; ++word)
        set(qPrintable(QString("kEffect/kTitle%1").arg(word + 1)), 5,
            int(qFromBigEndian<quint32>(name.data() + 4 * word)));
    settle();
    QAction* item = menuItem("Windows/Effect Editor/6 - A BC");
    ASSERT_TRUE(item);
    // The inner run of spaces shrinks to one. The ampersand is doubled because Qt takes a single
    // one in an action's text as the mark of a mnemonic.
    EXPECT_EQ(item->text(), "6 - A B&&C");
}

} // namespace

namespace {

/// The whole program, with the effect add-ons.
class RackWithEditors : public EditorTest {
protected:
    void SetUp() override
    {
        start();
        services().CloseEditorWindow(nullptr);
    }
};

TEST_F(RackWithEditors, UnitItemsOpenTheEffectEditorsOfTheirTypesLockedToTheUnit)
{
    // This fixture has no load(), so the 1 is added here: code 45 is sent as 46. Unit 2 is entry
    // 3.
    memory().MAPI_extension(0)->MAPI_requestEffectType(HallRecorder::kHallCode + 1, 2);
    settle();
    QWidget* hall = choose("Windows/Effect Editor/3 - LUMERA HALL");
    ASSERT_TRUE(hall);
    EXPECT_EQ(hall->windowTitle(), "LUMERA Hall [Unit 3] [Locked]");
}

} // namespace
