// The tab window as the group window uses it: each page is loaded inside the call that asks for it.

#include "addons/common/AddOnIds.h"
#include "addons/common/tabs/CTabDialog.h"
#include "tests/meters/MeterWindowFixture.h"
#include "widgets/controls/CTKTabBar.h"
#include "widgets/controls/CTKTabWidget.h"

#include <QApplication>
#include <QTest>

namespace {

using TabDialogTest = MeterWindowFixture;

// The deferred member is not named here and keeps its default. The first test relies on that
// default to load inside the call; the second copies this look and sets the member.
constexpr NSTabCommon::CTabDialog::Look kImmediate{
    .layoutName = "layout",
    .stackName = "stack",
    .stack = {19, 42, 710, 530},
    .tabWidth = 130,
    .minimum = {760, 660},
    .background = {58, 58, 71},
    .anchorMarginBottom = 15,
};

} // namespace

TEST_F(TabDialogTest, AnImmediateWindowLoadsAPageBeforeItIsShown)
{
    NSTabCommon::CTabDialog dialog(2, &services(), kImmediate, nullptr, "tabs");
    dialog.addPage(AddOnIds::kInputMeterAddOn, "IN");
    dialog.addPage(AddOnIds::kOutputMeterAddOn, "OUT");
    // The dialog was made for two pages, so the third is dropped and the title string stays
    // "IN;OUT".
    dialog.addPage(AddOnIds::kInputGRMeterAddOn, "one too many");
    EXPECT_EQ(dialog.tabWidget().titleString(), "IN;OUT");

    dialog.showPage(1);
    EXPECT_TRUE(dialog.pageInfo(1).loaded) << "at once";
    EXPECT_FALSE(dialog.pageInfo(0).loaded);
    EXPECT_EQ(dialog.currentPage(), QVariant(1));
    // Index 2 would be the rejected page. The request is ignored and page 1 remains current.
    dialog.showPage(2);
    EXPECT_EQ(dialog.currentPage(), QVariant(1)) << "a page that does not exist";

    dialog.show();
    auto& bar = *dialog.tabWidget().findChild<CTKTabBar*>();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(0).center());
    // No wait stands between the click and this check, because the page has to be loaded by the
    // time the click returns.
    EXPECT_TRUE(dialog.pageInfo(0).loaded);
    EXPECT_EQ(dialog.currentPage(), QVariant(0));
    EXPECT_EQ(editorsOn(dialog, 0).size(), 1);
    EXPECT_TRUE(editorOn(dialog, 0).isVisible());
}

TEST_F(TabDialogTest, ARequestForAPageOfAWindowThatHasGoneDoesNothing)
{
    NSTabCommon::CTabDialog::Look deferred = kImmediate;
    deferred.deferred = true;
    auto* dialog = new NSTabCommon::CTabDialog(1, &services(), deferred, nullptr, "tabs");
    dialog->addPage(AddOnIds::kInputMeterAddOn, "IN");
    dialog->showPage(0);
    EXPECT_FALSE(dialog->pageInfo(0).loaded) << "not inside the call";
    // The dialog goes before the event loop has run, so the request for page 0 is still pending;
    // settle() then gives it the chance to arrive.
    delete dialog;
    settle();
    // The list of all widgets also holds those without a parent, so an editor left without an
    // owner would be found too.
    const QWidgetList all = QApplication::allWidgets();
    EXPECT_FALSE(std::ranges::count(all, "InputMeter", &QWidget::objectName)) << "an editor was opened for it";
}
