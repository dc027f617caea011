/*
 * Tests how the GEQ add-on describes its editors and how the Windows menu offers them. The first
 * test asks the add-on itself for descriptors, by an index that starts at 1, and hands each one
 * back after comparing it. The second reads the finished menu and opens windows from it.
 */
#include "interfaces/EditorDescriptor.h"
#include "interfaces/IGenericEditorPluginInterface.h"
#include "tests/geq/GEQTest.h"

#include <QKeySequence>
#include <QMenu>

namespace {

TEST_F(GEQTest, TheEntriesAreTwelveUnitsTheActiveUnitMoreViewsAndTheLink)
{
    IGenericEditorPluginInterface* addOn = nullptr;
    ASSERT_EQ(services().FindAddOn(AddOnIds::kGEQAddOn, &addOn), S_OK);
    // Indices 1 to 12 are the units, and 13 to 15 the three further entries.
    EXPECT_EQ(addOn->GetEditorCount(nullptr), 15);

    struct Entry {
        int index;
        const char* caption;
        const char* menuPath;
        const char* shortcut;
        uint16_t flags;
        const char* tag;
    };
    // Units 1 and 12 stand for both ends of their range. A null path or shortcut matches a
    // descriptor that has none, or an empty one.
    constexpr Entry kEntries[] = {
        {1, "GEQ Editor", nullptr, nullptr, EditorSingleInstance, "GEQ_EDIT"},
        {12, "GEQ Editor", nullptr, nullptr, EditorSingleInstance, "GEQ_EDIT"},
        {13, "GEQ Editor", "&Windows[/]GEQ Editor[/]Active Unit", "Ctrl+0", EditorSingleInstance, ""},
        {14, "GEQ Editor", "&Windows[/]GEQ Editor[/]Additional View", nullptr, EditorSeparatorBefore, ""},
        {15, "GEQ LINKING", nullptr, nullptr, EditorSingleInstance | EditorNotInWorkspace | EditorHandOver, ""},
    };
    for (const Entry& entry : kEntries) {
        SCOPED_TRACE(entry.index);
        // Starts as a failure, so that S_OK can only come from the call; the check of the indices
        // just outside the range starts the other way round.
        HRESULT result = E_FAIL;
        EditorDescriptor* record = addOn->GetMenuEditorInfo(entry.index, &result);
        ASSERT_TRUE(record);
        EXPECT_EQ(result, S_OK);
        EXPECT_EQ(*record->caption, entry.caption);
        EXPECT_EQ(record->menuPath ? *record->menuPath : QString(), QString(entry.menuPath));
        EXPECT_EQ(record->shortcut ? record->shortcut->toString() : QString(), QString(entry.shortcut));
        EXPECT_EQ(record->flags, entry.flags);
        EXPECT_STREQ(record->windowTag, entry.tag);
        EXPECT_EQ(record->menuGroup, 300);
        // The order follows the index, so entry 13 must have 1013.
        EXPECT_EQ(record->menuOrder, 1000 + entry.index);
        EXPECT_EQ(QUuid(record->addOnId), QUuid(AddOnIds::kGEQAddOn));
        addOn->ReleaseEditorInfo(record);
    }
    for (const int index : {0, 16}) {
        HRESULT result = S_OK;
        EXPECT_FALSE(addOn->GetEditorInfo(index, &result));
        EXPECT_EQ(result, E_FAIL);
    }
}

TEST_F(GEQTest, TheWindowsMenuOpensTheActiveUnitMoreViewsAndEachUnit)
{
    QStringList titles;
    for (const QAction* item : menuItem("Windows/GEQ Editor")->menu()->actions())
        titles << (item->isSeparator() ? "-" : item->text());
    // The first separator is the one that entry 14 asks for with EditorSeparatorBefore. The link,
    // entry 15, has no menu path and must not turn up here.
    QStringList expected{"Active Unit", "-", "Additional View", "-"};
    for (int unit = 1; unit <= 12; ++unit)
        expected << QString("GEQ%1").arg(unit);
    EXPECT_EQ(titles, expected);
    EXPECT_EQ(menuItem("Windows/GEQ Editor/Active Unit")->shortcut(), QKeySequence("Ctrl+0"));

    const QWidget* first = choose("Windows/GEQ Editor/Additional View");
    // Additional View lacks EditorSingleInstance, so choosing it again must give another window
    // instead of the first one.
    EXPECT_NE(choose("Windows/GEQ Editor/Additional View"), first);
    EXPECT_EQ(editors().size(), 2);
}

} // namespace
