/*
 * Folds and shows rows of the strip windows through the View menu and the context menu, then
 * checks which rows remain, their positions and the window's height. The helpers read the result
 * from the widgets, while later tests also use the editor interfaces to detach the memory and to
 * save or restore the fold mask. Further tests reopen a saved show and call a restore from another
 * thread.
 */
#include "interfaces/IEditorExtensions.h"
#include "tests/strips/StripTest.h"
#include "tests/support/Dialogs.h"
#include "utilities/layerBase.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include <thread>

namespace {

class StripFolding : public StripTest {
protected:
    static void chooseFromContextMenu(QWidget& editor, const QString& text)
    {
        // Queued before the event is sent, because the open menu holds up sendEvent. The lambda
        // captures by reference, so it has to run before this function returns.
        QTimer::singleShot(0, &editor, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_TRUE(menu);
            for (QAction* item : menu->actions()) {
                if (item->text() == text)
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
            }
            // Closing the menu lets sendEvent return even when no item matched.
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, {}, editor.mapToGlobal(QPoint()));
        QApplication::sendEvent(&part(editor, "fadFader"), &event);
    }

    /// The names of the rows in view. They must fill the window's height without gap or overlap, in every strip.
    static QStringList shownRows(QWidget& editor)
    {
        QStringList names;
        // The list starts anew for each strip, so the result names the rows of the last one, while
        // the height checks cover all of them.
        for (const QWidget* outline : editor.findChildren<QWidget*>("frmMainOutline")) {
            names.clear();
            int y = 0;
            // Children come in the order they were added, which must be top to bottom for the
            // running y to match.
            for (const QWidget* row : outline->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!row->isVisible() || row->height() == 0)
                    continue;
                EXPECT_EQ(row->y(), y) << qPrintable(row->objectName());
                y += row->height();
                names << row->objectName();
            }
            EXPECT_EQ(y, editor.height());
        }
        return names;
    }

    QString layerNames()
    {
        QStringList names;
        for (const QAction* item : menuItem("View")->menu()->actions()) {
            // Show All is not checkable and so stays out of the list.
            if (item->isCheckable() && item->text().startsWith("Show "))
                names << item->text().sliced(5);
        }
        return names.join(',');
    }
};

} // namespace

TEST_F(StripFolding, ExactlyTheChosenRowsGoAndComeBackInAnyOrder)
{
    QWidget& editor = strips("CH 1-24");
    const QStringList allRows = shownRows(editor);
    const int fullFrame = editor.parentWidget()->height();
    const auto without = [&](const QStringList& gone) {
        QStringList rows = allRows;
        rows.removeIf([&](const QString& row) { return gone.contains(row); });
        return rows;
    };

    chooseFromContextMenu(editor, "Show Source");
    choose("View/Show +48V");
    choose("View/Show MIX 5-8");
    chooseFromContextMenu(editor, "Show Pan/Balance");
    settle();
    EXPECT_EQ(shownRows(editor), without({"Patch_Input", "switch_48v", "Pan"}));
    // Four parts go, 119 pixels in all, yet three rows leave the list: folding MIX 5-8 shortens a
    // row that stays in view.
    EXPECT_EQ(editor.parentWidget()->height(), fullFrame - 17 - 13 - 35 - 54);

    choose("View/Show Source");
    EXPECT_EQ(shownRows(editor), without({"switch_48v", "Pan"}));
    choose("View/Fold All");
    EXPECT_EQ(shownRows(editor), QStringList({"Channel_No", "Fader"}));
    choose("View/Show All");
    EXPECT_EQ(shownRows(editor), allRows);
    EXPECT_EQ(editor.parentWidget()->height(), fullFrame);
}

TEST_F(StripFolding, EachWindowListsItsLayersAndTakesTheHeightOfItsRows)
{
    const QString mixes = "MIX 1-4,MIX 5-8,MIX 9-12,MIX 13-16,MIX 17-20,MIX 21-24";
    // Caption, layers in menu order, and the editor's height folded and unfolded. FX RTN offers
    // five layers fewer than ST IN but has the same two heights.
    const std::tuple<const char*, QString, int, int> cases[] = {
        {"ST IN", "Source,+48V,HA Gain,HPF,Phase,Insert,Direct Out,Gate,Comp,EQ,Delay," + mixes + ",Pan/Balance", 274,
         815},
        {"FX RTN", "Source,+48V,HA Gain,HPF,Phase,EQ," + mixes + ",Pan/Balance", 274, 815},
        {"MIX", "EQ,Comp,Insert,Delay,Matrix 1-4,Matrix 5-8,To ST,Mix Pan,Vari/Fix", 262, 526},
        {"MATRIX", mixes + ",Stereo,EQ,Comp,Insert,Delay", 285, 646},
        {"STEREO", "EQ,Comp,Insert,Delay,Matrix 1-4,Matrix 5-8,Balance", 262, 501},
    };
    for (const auto& [caption, layers, folded, unfolded] : cases) {
        const QWidget& editor = strips(caption);
        EXPECT_EQ(layerNames(), layers);
        choose("View/Fold All");
        EXPECT_EQ(editor.height(), folded) << caption;
        choose("View/Show All");
        EXPECT_EQ(editor.height(), unfolded) << caption;
    }
}

TEST_F(StripFolding, TheRightSendsOfAStereoBusFoldAndMoveWithTheLeftOnes)
{
    QWidget& bus = strip("STEREO", 2);
    choose("View/Show Matrix 1-4");
    choose("View/Show Comp");
    // Both halves share y 99 and height 45, and the right one starts at x 39 where the left one
    // ends.
    EXPECT_EQ(part(bus, "CompositeAuxL").geometry(), QRect(0, 99, 39, 45));
    EXPECT_EQ(part(bus, "CompositeAuxR").geometry(), QRect(39, 99, 39, 45));
}

TEST_F(StripFolding, AWindowThatLosesItsMemoryAndGetsItBackKeepsItsFolds)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {{"MATRIX", "Stereo", "Stereo"},
                                                                       {"ST IN", "Gate", "Gate"}};
    for (const auto& [caption, layer, row] : cases) {
        QWidget& editor = strips(caption);
        choose(QString("View/Show ") + layer);
        auto& extensions = dynamic_cast<IEditorExtensions&>(editor);
        // A null pointer takes the memory away; the folds must survive until it is given back.
        EXPECT_EQ(extensions.SetMemAPI(nullptr), S_OK);
        EXPECT_EQ(extensions.SetMemAPI(&memory()), S_OK);
        settle();
        EXPECT_TRUE(part(editor, row).isHidden()) << caption;
    }
}

TEST_F(StripFolding, ASavedShowKeepsTheFolds)
{
    strips("CH 1-24");
    choose("View/Show HA Gain");
    choose("View/Show MIX 13-16");
    const QStringList rows = shownRows(strips("CH 1-24"));
    const QString file = m_folder.filePath("show.vx9t");
    DialogAnswers answers;
    answers.chooseFile(file);
    choose("File/Save");

    quit();
    start(file);
    ASSERT_EQ(editors().size(), 1);
    EXPECT_EQ(shownRows(*editors().first()), rows);
    // A set bit is a shown layer. Counted from 0 in the order in which ST IN lists them, HA Gain
    // is bit 2 and MIX 13-16 is bit 14.
    EXPECT_EQ(dynamic_cast<layerBase&>(*editors().first()).visibilityMask(), ~(1U << 2 | 1U << 14));
}

TEST_F(StripFolding, ARestoreMayComeFromAnyThreadAndLeavesTheDcaWindowWhole)
{
    const QVariant noNumber;
    auto& mixes = dynamic_cast<IEditorExtensions&>(strips("MIX"));
    // Joining blocks this thread, so the restore must return without waiting for it; settle then
    // lets the change take effect.
    std::thread([&] { EXPECT_EQ(mixes.RestorePrivateData(&noNumber), S_OK); }).join();
    settle();
    QVariant saved;
    mixes.SavePrivateData(&saved);
    EXPECT_EQ(saved.typeId(), QMetaType::UInt);
    // A variant that holds no number counts as mask 0, every layer folded.
    EXPECT_EQ(saved, 0U);
    EXPECT_EQ(mixes.RestorePrivateData(nullptr), E_FAIL);

    QWidget& dcas = strips("DCA");
    dynamic_cast<IEditorExtensions&>(dcas).RestorePrivateData(&noNumber);
    dynamic_cast<IEditorExtensions&>(dcas).SavePrivateData(&saved);
    // The DCA window has no layers to fold, so it reports the full mask and keeps its height.
    EXPECT_EQ(saved, layerBase::kAllLayers);
    EXPECT_EQ(dcas.height(), 263);
}

TEST_F(StripFolding, TheMenusTickTheShownRowsAndTheDcaWindowHasNone)
{
    strips("ST IN");
    choose("View/Show +48V");
    choose("View/Show MIX 9-12");
    QStringList ticked;
    for (const QAction* item : menuItem("View")->menu()->actions()) {
        // This loop picks items by text rather than by being checkable, so Show All has to be left
        // out by name. A minus marks an unticked row.
        if (item->text().startsWith("Show ") && item->text() != "Show All")
            ticked << (item->isChecked() ? "" : "-") + item->text().sliced(5);
    }
    EXPECT_EQ(ticked.join(','), "Source,-+48V,HA Gain,HPF,Phase,Insert,Direct Out,Gate,Comp,EQ,Delay,MIX 1-4,MIX 5-8,"
                                "-MIX 9-12,MIX 13-16,MIX 17-20,MIX 21-24,Pan/Balance");

    // No menu opens over the DCA strips, and the View menu has nothing to offer them.
    QWidget& dcas = strips("DCA");
    for (const QAction* item : menuItem("View")->menu()->actions())
        EXPECT_TRUE(item->isSeparator() || !item->isEnabled()) << qPrintable(item->text());
    bool opened = false;
    // The probe runs either in the loop of a menu that opened, which it then closes, or in settle
    // below. The flag is read after that.
    QTimer::singleShot(0, &dcas, [&] {
        opened = QApplication::activePopupWidget();
        if (opened)
            QApplication::activePopupWidget()->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, {}, dcas.mapToGlobal(QPoint()));
    QApplication::sendEvent(&dcas, &event);
    settle();
    EXPECT_FALSE(opened);
}
