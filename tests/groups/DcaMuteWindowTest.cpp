// The DCA/Mute group window: the two group windows as pages of one tab window, each loaded once, inside the call that
// first shows its page.

#include "addons/common/AddOnIds.h"
#include "interfaces/IEditorExtensions.h"
#include "interfaces/IGenericEditorPluginInterface.h"
#include "tests/support/EditorTest.h"
#include "tests/support/Input.h"
#include "tests/support/Pictures.h"
#include "widgets/controls/CTKTabBar.h"
#include "widgets/controls/CTKTabWidget.h"
#include "widgets/controls/grid/CGrid.h"

#include <QDataStream>
#include <QPointer>
#include <QStackedWidget>
#include <QTest>

#include <memory>

namespace {

// The values serve as indexes into kItems, kPageEditors, the tab bar and the widget stack, so all
// of them must keep this order.
enum Page { kDcaPage, kMutePage };

constexpr const char* kItems[] = {"DCA Group Assign", "Mute Group Assign"};
/// The object names of the two group windows.
constexpr const char* kPageEditors[] = {"DCAMuteGroupAssign", "MuteGroupAssign"};

// Starts with no window open. The static helpers take the group window as an argument, so they
// also work on one that is not the active editor.
class DcaMuteWindow : public EditorTest {
protected:
    void SetUp() override
    {
        start();
        services().CloseEditorWindow(nullptr);
    }

    // Goes through the menu, so it opens the window if there is none and otherwise switches the
    // page of the open one.
    QWidget& choosePage(Page page)
    {
        choose(QString("Windows/DCA/Mute Group/") + kItems[page]);
        return groupWindow();
    }
    // Throws when another window or none is active, since a reference cannot report that.
    QWidget& groupWindow()
    {
        QWidget* window = activeEditor();
        if (!window || window->windowTitle() != "DCA/Mute Group")
            throw std::runtime_error("The group window is not open");
        return *window;
    }

    static CTKTabWidget& tabs(QWidget& groups) { return *groups.findChild<CTKTabWidget*>("cPelmarDcaMuteTabWidget"); }
    static QWidget& page(QWidget& groups, Page page)
    {
        return *groups.findChild<QStackedWidget*>("widgetStack1")->widget(page);
    }
    // Looks only at direct children of the page and returns a list, so a test can tell a page not
    // yet loaded (empty) from one loaded once (one entry) or twice.
    static QList<QWidget*> editorsOn(QWidget& groups, Page shown)
    {
        return page(groups, shown).findChildren<QWidget*>(kPageEditors[shown], Qt::FindDirectChildrenOnly);
    }
    // Does not settle afterwards, so a caller can check what happened inside the click itself.
    static void clickTab(QWidget& groups, Page page)
    {
        auto& bar = *tabs(groups).findChild<CTKTabBar*>();
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(page).center());
    }

    /// Closes every window and opens those of the layout.
    void reopen(const QByteArray& layout)
    {
        // The old windows must be gone before the layout is read, or they would be found beside
        // the restored ones. Loading only takes in the layout; restoring then opens its windows.
        services().CloseEditorWindow(nullptr);
        settle();
        QDataStream stream(layout);
        services().LoadWindowLayout(stream);
        services().RestoreWindowLayout(false);
        settle();
    }
    static QByteArray layoutOnTab(const QVariant& tab)
    {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        // One window's entry, whose values must stand in the order in which a layout is read. The
        // first names the editor and its add-on, the second is its rectangle, and the third
        // carries the tab under test.
        stream << QVariant(QString("1;%1").arg(QUuid(AddOnIds::kDcaMuteAddOn).toString()))
               << QVariant(QRect(20, 20, 666, 598)) << tab << QVariant(0U) << QVariant() << QVariant() << QVariant()
               << QVariant();
        return bytes;
    }
};

TEST_F(DcaMuteWindow, EachItemShowsItsPageOfTheOneWindowAndEachPageIsLoadedOnce)
{
    const auto openWithShortcut = [this]() -> QWidget& {
        QTest::keyClick(&window(), Qt::Key_1, Qt::ControlModifier | Qt::AltModifier);
        settle();
        return groupWindow();
    };
    // A QPointer, so that the check after closing can see the window deleted.
    QPointer<QWidget> first = &openWithShortcut();
    EXPECT_EQ(tabs(*first).tabId(), kDcaPage);
    EXPECT_EQ(tabs(*first).titleString(), "DCA GROUP ASSIGN;MUTE GROUP ASSIGN");
    ASSERT_EQ(editorsOn(*first, kDcaPage).size(), 1);
    EXPECT_TRUE(editorsOn(*first, kDcaPage).front()->isVisible());
    EXPECT_TRUE(editorsOn(*first, kMutePage).isEmpty()) << "loaded before it is shown";
    savePicture(*first, "dca-mute-1");
    EXPECT_EQ(&choosePage(kMutePage), first);
    EXPECT_EQ(tabs(*first).tabId(), kMutePage);
    ASSERT_EQ(editorsOn(*first, kMutePage).size(), 1);
    EXPECT_TRUE(editorsOn(*first, kMutePage).front()->isVisible());
    services().CloseEditorWindow(first);
    settle();
    EXPECT_FALSE(first);

    // Reopened, the window loads a page inside the click on its tab.
    QWidget& groups = openWithShortcut();
    // Nothing settles between this click and the count, so a page loaded later from the event loop
    // would fail.
    clickTab(groups, kMutePage);
    ASSERT_EQ(editorsOn(groups, kMutePage).size(), 1) << "not loaded inside the click";
    EXPECT_TRUE(editorsOn(groups, kMutePage).front()->isVisible());
    EXPECT_EQ(tabs(groups).tabId(), kMutePage);

    // Chooses the Mute page twice in a row and then goes back, so both a repeated choice and a
    // switch run on loaded pages. The counts after the loop must still be 1.
    for (const Page shown : {kDcaPage, kMutePage, kMutePage, kDcaPage}) {
        EXPECT_EQ(&choosePage(shown), &groups);
        EXPECT_EQ(tabs(groups).tabId(), shown);
        EXPECT_TRUE(editorsOn(groups, shown).front()->isVisible());
    }
    for (const Page loaded : {kDcaPage, kMutePage})
        EXPECT_EQ(editorsOn(groups, loaded).size(), 1);
    // The pages are no windows of the workspace, and leave no frame behind.
    EXPECT_EQ(editors(), QList<QWidget*>{&groups});

    // The host bound the page's editor as it opened it.
    choosePage(kMutePage);
    savePicture(groups, "dca-mute-2");
    auto& grid = *editorsOn(groups, kMutePage).front()->findChild<CGrid*>("mutg_in_cGrid");
    QRect cell;
    // Fills cell with the rectangle of column 0, row 2. Column 0 is input channel 0 and row 2 is
    // bit 2, so the click must store 1 << 2, which is 4.
    grid.index2PixelRect({0, 2}, cell);
    drag(grid, {cell.center()});
    settle();
    EXPECT_EQ(get("kInputMute/kMuteAssign", 0), 1 << 2);
}

TEST_F(DcaMuteWindow, ALayoutReopensOnItsPageAndADamagedOneOnTheDcaPage)
{
    // The Mute page is saved because a damaged layout falls back to the DCA page; restoring that
    // one would prove nothing.
    choosePage(kMutePage);
    QByteArray layout;
    QDataStream stream(&layout, QIODevice::WriteOnly);
    services().SaveWindowLayout(stream);
    reopen(layout);
    QWidget& reopened = groupWindow();
    EXPECT_EQ(tabs(reopened).tabId(), kMutePage);
    ASSERT_EQ(editorsOn(reopened, kMutePage).size(), 1);
    EXPECT_TRUE(editorsOn(reopened, kMutePage).front()->isVisible());
    EXPECT_EQ(editors(), QList<QWidget*>{&reopened}) << "the pages are saved as windows of their own";
    IGenericEditorPluginInterface* addOn = nullptr;
    dynamic_cast<IEditorExtensions&>(reopened).GetAddOn(&addOn);
    // Both items are refused with E_FAIL, and the refusal must leave the Mute page showing.
    for (const int item : {0, 3}) {
        EXPECT_EQ(addOn->SelectEditorItem(&reopened, item), E_FAIL);
        EXPECT_EQ(tabs(reopened).tabId(), kMutePage) << "item " << item;
    }

    // Tab 7 lies beyond the two pages. The tab bar and the stack are checked separately, since
    // they could disagree.
    reopen(layoutOnTab(QVariant(7)));
    QWidget& damaged = groupWindow();
    EXPECT_EQ(tabs(damaged).tabId(), kDcaPage);
    EXPECT_EQ(damaged.findChild<QStackedWidget*>("widgetStack1")->currentIndex(), kDcaPage);

    auto& extensions = dynamic_cast<IEditorExtensions&>(damaged);
    EXPECT_EQ(extensions.RestorePrivateData(nullptr), E_FAIL);
    // Unlike a null pointer, an unusable value is accepted with S_OK and read as the DCA page. 2
    // is one past the last page. The string "1" and the unsigned 1U would name the Mute page as
    // numbers, but their type is not int.
    for (const QVariant& tab : {QVariant(2), QVariant(-1), QVariant(QString("1")), QVariant(1U)}) {
        EXPECT_EQ(extensions.RestorePrivateData(&tab), S_OK);
        QVariant saved;
        extensions.SavePrivateData(&saved);
        EXPECT_EQ(saved, QVariant(int(kDcaPage))) << qPrintable(tab.toString());
    }
    // None of the values above may have loaded the Mute page, not even for a moment.
    EXPECT_TRUE(editorsOn(damaged, kMutePage).isEmpty());
}

TEST_F(DcaMuteWindow, ASecondWindowOpensPagesOfItsOwn)
{
    QWidget& first = choosePage(kDcaPage);
    QPointer<QWidget> page = editorsOn(first, kDcaPage).front();
    IGenericEditorPluginInterface* addOn = nullptr;
    dynamic_cast<IEditorExtensions&>(first).GetAddOn(&addOn);
    {
        // Created without a parent, so the test owns this window, and it is deleted at the end of
        // the block together with its pages.
        const std::unique_ptr<QWidget> second(addOn->CreateEditor(1, nullptr));
        ASSERT_EQ(editorsOn(*second, kDcaPage).size(), 1);
        EXPECT_NE(editorsOn(*second, kDcaPage).front(), page);
    }
    // Checked after the second window is gone: the first window's page must have survived that and
    // still sit in its own stack. The local variable hides the function of the same name, hence
    // the qualified call.
    EXPECT_TRUE(page && page->parentWidget() == &DcaMuteWindow::page(first, kDcaPage)) << "taken by the other";
}

TEST_F(DcaMuteWindow, EveryWidthShowsAllOfBothPages)
{
    // Visits both pages, leaving the DCA page in front, before the sizes are read. Minimum and
    // maximum share the height 598, so only the width can change.
    QWidget& groups = choosePage(kMutePage);
    choosePage(kDcaPage);
    EXPECT_EQ(groups.minimumSize(), QSize(578, 598));
    EXPECT_EQ(groups.maximumSize(), QSize(1160, 598));
    EXPECT_EQ(groups.size(), QSize(666, 598));
    // The narrowest width, the one the window opens with and the widest.
    for (const int width : {578, 666, 1160}) {
        groups.resize(width, 598);
        for (const Page shown : {kDcaPage, kMutePage}) {
            clickTab(groups, shown);
            settle();
            QWidget& content = *editorsOn(groups, shown).front()->findChild<QWidget*>("page");
            // Maps the content into the page's coordinates, where a part that is cut off lies
            // outside the page's rectangle.
            const QRect placed(content.mapTo(&page(groups, shown), QPoint()), content.size());
            EXPECT_TRUE(page(groups, shown).rect().contains(placed)) << width << " wide, page " << shown;
            // The page may itself reach past the window, so it is checked against the window as
            // well.
            const QRect area(page(groups, shown).mapTo(&groups, QPoint()), page(groups, shown).size());
            EXPECT_TRUE(groups.rect().contains(area)) << width << " wide";
        }
    }
}

} // namespace
