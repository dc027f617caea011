/*
 * Checks the tab widget and the sliding menu on their own, without a console. Clicks on the tab
 * bar must move the bar and the page stack together, unless a listener vetoes the change. The menu
 * is followed through a log of its signals and the colours it paints while sliding.
 */
#include "tests/support/Waiting.h"
#include "widgets/controls/CAnimMenu.h"
#include "widgets/controls/CTKTabWidget.h"

#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

namespace {

class TabWidgetTest : public testing::Test {
protected:
    TabWidgetTest()
    {
        window.resize(700, 200);
        tabs.setAnchor(true);
        stack.move(8, 25);
        for (int page = 0; page < 5; ++page)
            stack.addWidget(new QWidget);
        QObject::connect(&tabs, &CTKTabWidget::tabChanged, &stack, &QStackedWidget::setCurrentIndex);
        window.show();
    }

    void clickBarAt(int x) { QTest::mouseClick(&bar, Qt::LeftButton, {}, {x, 10}); }

    // The order matters: members are destroyed from the last to the first, so children go before
    // the parents that would otherwise delete them.
    QWidget window;
    CTKTabWidget tabs{&window};
    QStackedWidget stack{&tabs};
    CTKTabBar& bar = *tabs.findChild<CTKTabBar*>();
    QSignalSpy changes{&tabs, &CTKTabWidget::tabChanged};
};

TEST_F(TabWidgetTest, AVetoKeepsBarAndPageAndTheNextClickGoesThrough)
{
    clickBarAt(260);
    const QImage before = bar.grab().toImage();
    // Connected for a single signal, so the veto meets the next click and not the one after.
    QObject::connect(&tabs, &CTKTabWidget::aboutToShow, &tabs, &CTKTabWidget::cancelAboutToShow,
                     Qt::SingleShotConnection);
    // Tab 2 begins at 260, so one pixel to the left is tab 1.
    clickBarAt(259);
    EXPECT_EQ(bar.grab().toImage(), before);
    EXPECT_EQ(stack.currentIndex(), 2);

    clickBarAt(259);
    EXPECT_NE(bar.grab().toImage(), before);
    EXPECT_EQ(stack.currentIndex(), 1);
    EXPECT_EQ(changes, (QList<QVariantList>{{2}, {1}}));
}

TEST_F(TabWidgetTest, TheFirstTabIsReportedOnceAndThereIsNoneBeyondTheLast)
{
    for (const int x : {660, 10, 10})
        clickBarAt(x);
    // The click at 660 lies past the last tab. The first click at 10 is reported although page 0
    // is already showing, the second is not.
    EXPECT_EQ(changes, QList<QVariantList>{{0}});
}

TEST_F(TabWidgetTest, StretchesToItsParentAndStretchesItsStack)
{
    tabs.setAnchorMarginBottom(15);
    tabs.setWidgetStackMarginRight(4);
    // The height is 200 - 15 = 185. The stack starts at x = 8 and keeps 4 free at the right, so it
    // is 690 - 8 - 4 = 678 wide.
    EXPECT_EQ(tabs.size(), QSize(690, 185));
    EXPECT_EQ(bar.geometry(), QRect(5, 0, 680, 20));
    EXPECT_EQ(stack.size(), QSize(678, 150));
}

TEST_F(TabWidgetTest, TheBaseLineBeyondTheTabsIsInTheBarsTextColour)
{
    QPalette colours = tabs.palette();
    colours.setColor(QPalette::WindowText, Qt::yellow);
    tabs.setPalette(colours);
    const QImage picture = bar.grab().toImage();
    // The line fills the two lowest rows of the bar, which is 20 high. The colour is set on the
    // tab widget, and the bar inherits it.
    for (const int y : {18, 19})
        EXPECT_EQ(picture.pixelColor(660, y), Qt::yellow) << y;
    EXPECT_EQ(picture.pixelColor(660, 17), tabs.tabBGColour());
}

class AnimMenuTest : public testing::Test {
protected:
    AnimMenuTest()
    {
        // One colour for each phase, so that a single pixel tells which picture covers a row.
        menu.setCloseImage(filled(Qt::black));
        menu.setMoveImage(filled(Qt::red));
        menu.setOpenImage(filled(Qt::green));
        QObject::connect(&menu, &CAnimMenu::stateChanged, [this](int status) { log << QString::number(status); });
        QObject::connect(&menu, &CAnimMenu::showMenu, [this](bool show) { log << (show ? "show" : "hide"); });
    }

    static QPixmap filled(const QColor& colour)
    {
        QPixmap picture(10, 8);
        picture.fill(colour);
        return picture;
    }

    QColor rowColour(int y) { return menu.grab().toImage().pixelColor(0, y); }

    CAnimMenu menu;
    QStringList log;
};

TEST_F(AnimMenuTest, SlidesOpenAndShut)
{
    menu.startAnimation();
    // Runs one step by hand, which brings the moving picture two rows down, over rows 0 and 1.
    QMetaObject::invokeMethod(&menu, "animProc");
    EXPECT_EQ(rowColour(1), Qt::red);
    EXPECT_EQ(rowColour(2), Qt::black);

    // The menu is already sliding, and the log shows that this second start adds no further 1.
    menu.startAnimation();
    ASSERT_TRUE(waitUntil([&] { return menu.getOpen(); }));
    EXPECT_EQ(rowColour(7), Qt::green);
    menu.startAnimation();
    ASSERT_TRUE(waitUntil([&] { return menu.getClosed(); }));
    // The numbers are the states: 1 opening, 2 open, 3 closing and 0 closed. The menu's contents
    // are shown after it is open and hidden before it begins to close.
    EXPECT_EQ(log.join(' '), "1 2 show hide 3 0");
}

TEST_F(AnimMenuTest, AJumpEndsTheSlide)
{
    menu.startAnimation();
    menu.setOpen(true);
    EXPECT_EQ(rowColour(7), Qt::green);
    // The jump reports the same end as a slide that ran its course.
    EXPECT_EQ(log.join(' '), "1 2 show");
}

} // namespace
