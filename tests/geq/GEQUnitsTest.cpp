/*
 * Checks which unit a GEQ window shows and what moves it. The Active Unit window and the console's
 * selection drive one another, while locked windows keep a unit of their own and leave the
 * selection alone. That unit travels as zero-based private data, which is also how views return to
 * their units from a saved show. The helpers look inside m_window, so it must point to the window
 * under test.
 */
#include "interfaces/IEditorExtensions.h"
#include "tests/geq/GEQTest.h"

namespace {

TEST_F(GEQTest, TheActiveUnitFollowsAndMovesTheConsolesSelection)
{
    set(kSelection, 0, 6);
    setGain(1, 6, 45);
    openActiveUnit();
    EXPECT_EQ(m_window->windowTitle(), "GEQ Editor");
    EXPECT_EQ(litUnits(), QList<int>{7});
    EXPECT_EQ(faders()[0]->value(), 45);
    EXPECT_TRUE(find("library").isEnabled());

    // Takes in both ends of the range, 1 and 12; the selection stores them as 0 and 11.
    for (const int unit : {3, 12, 1}) {
        click(QString("module_%1").arg(unit));
        EXPECT_EQ(get(kSelection), unit - 1);
        EXPECT_EQ(litUnits(), QList<int>{unit});
    }
    setGain(1, 9, -30);
    set(kSelection, 0, 9);
    EXPECT_TRUE(waitForUnit());
    EXPECT_EQ(litUnits(), QList<int>{10});
    EXPECT_TRUE(waitUntil([&] { return faders()[0]->value() == -30; }));
}

TEST_F(GEQTest, ALockedWindowStartsOnItsUnitAndMovesOnlyItself)
{
    set(kSelection, 0, 8);
    // Channel 4 is unit 5 and band 2 is faders()[1], hence the 60 expected there.
    setGain(2, 4, 60);
    setGain(2, 2, -90);
    openUnit(5);
    EXPECT_EQ(m_window->windowTitle(), "GEQ Editor [Locked]");
    EXPECT_EQ(litUnits(), QList<int>{5});
    EXPECT_TRUE(waitUntil([&] { return faders()[1]->value() == 60; }));
    EXPECT_FALSE(find("library").isEnabled());

    click("module_3");
    EXPECT_EQ(litUnits(), QList<int>{3});
    EXPECT_TRUE(waitUntil([&] { return faders()[1]->value() == -90; }));
    EXPECT_EQ(get(kSelection), 8);
    QVariant stored;
    dynamic_cast<IEditorExtensions*>(m_window)->SavePrivateData(&stored);
    EXPECT_EQ(stored, QVariant(2));
}

TEST_F(GEQTest, AFreshAdditionalViewStartsOnTheConsolesUnitAndKeepsOnlyAUnitOfTheRange)
{
    set(kSelection, 0, 10);
    openFrom("Windows/GEQ Editor/Additional View");
    EXPECT_EQ(m_window->windowTitle(), "GEQ Editor [Locked]");
    EXPECT_EQ(litUnits(), QList<int>{11});

    auto* extensions = dynamic_cast<IEditorExtensions*>(m_window);
    // 12 is one past the last zero-based unit, and "3" is a string rather than a number. None of
    // these may move the view from unit 11.
    for (const QVariant& damaged : {QVariant(99), QVariant(12), QVariant(-1), QVariant("3"), QVariant()})
        extensions->RestorePrivateData(&damaged);
    settle();
    EXPECT_EQ(litUnits(), QList<int>{11});
    const QVariant unit(4);
    extensions->RestorePrivateData(&unit);
    EXPECT_TRUE(waitForUnit());
    EXPECT_EQ(litUnits(), QList<int>{5});
    EXPECT_EQ(get(kSelection), 10);
}

TEST_F(GEQTest, ViewsComeBackOnTheirUnitsFromASavedShow)
{
    set(kSelection, 0, 1);
    for (const int unit : {4, 9}) {
        openFrom("Windows/GEQ Editor/Additional View");
        click(QString("module_%1").arg(unit));
    }
    openActiveUnit();
    set(kSelection, 0, 6);

    const QString file = m_folder.filePath("show.vx9t");
    DialogAnswers user;
    user.chooseFile(file);
    choose("File/Save As...");
    quit();
    start(file);

    QList<QList<int>> shown;
    // The restart made new windows, so m_window is pointed at them in turn before the helpers are
    // used.
    for (QWidget* editor : editors()) {
        m_window = editor;
        EXPECT_TRUE(waitForUnit());
        shown << litUnits();
    }
    // The Active Unit follows the console's selection, which a show does not keep.
    EXPECT_EQ(shown, QList<QList<int>>({{4}, {9}, {get(kSelection) + 1}}));
}

} // namespace
