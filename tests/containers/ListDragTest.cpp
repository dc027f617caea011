/*
 * Drags rows within a list and into a second one, delivering enter, move and drop events by hand.
 * pickUp selects rows and keeps the resulting drag in the fixture, and hover and dropOn send its
 * data to a target, so a drag must have been picked up first and can serve several drops. The
 * outcome is read from the titles, where a dot marks an empty row. The tests cover moves, copies,
 * marks, refusals, confirmations, damaged data and scrolling.
 */
#include "tests/containers/ListFixture.h"
#include "tests/support/Input.h"
#include "tests/support/Pictures.h"
#include "widgets/controls/list/CListWidgeDrag.h"

#include <QDrag>
#include <QScrollBar>
#include <QTest>

namespace {

// Heights within a row.
constexpr int kTop = 2;
// Within the same list a drop here replaces, while the other two heights insert above or below the
// row.
constexpr int kMiddle = 12;
constexpr int kBottom = 21;

/// The offscreen platform ends every drag at once, so these tests carry its data to the target themselves.
class ListDragTest : public ListFixture {
protected:
    /// False when no drag starts.
    bool pickUpSelection()
    {
        const QPoint start = pointIn(static_cast<TitleRow&>(*list->selectedItem()));
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, start);
        moveMouse(*list->viewport(), start + QPoint(0, 1));
        QDrag* drag = list->findChild<QDrag*>();
        if (drag) {
            // The finished drag is already due for deletion. Cancelling that and removing its
            // parent leaves the unique_ptr as the sole owner.
            QCoreApplication::removePostedEvents(drag, QEvent::DeferredDelete);
            drag->setParent(nullptr);
        }
        // If no drag started, this also drops the data of an earlier one.
        carried.reset(drag);
        // The release lies outside the viewport, so it does not land on a row.
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, {-1, -1});
        return drag;
    }
    bool pickUp(int first, int last)
    {
        select(first, last);
        return pickUpSelection();
    }

    template <typename Event>
    bool send(QWidget& widget, QPoint point)
    {
        // The event refers to the data of the carried drag, which must therefore exist and outlive
        // the call.
        Event event(point, carried->supportedActions(), carried->mimeData(), Qt::LeftButton, {});
        QApplication::sendEvent(&widget, &event);
        return event.isAccepted();
    }
    bool hover(QWidget& widget, QPoint point)
    {
        return send<QDragEnterEvent>(widget, point) && send<QDragMoveEvent>(widget, point);
    }
    /// False when the list refuses the drag there.
    bool dropOn(TitleRow& target, int y)
    {
        QWidget& view = *target.listView()->viewport();
        const QPoint point = pointIn(target, 60, y);
        // The drop is sent only after enter and move have both been accepted.
        return hover(view, point) && send<QDropEvent>(view, point);
    }

    std::unique_ptr<QDrag> carried;
};

TEST_F(ListDragTest, AnInsertMovesTheBlockAndClosesUpTheOthers)
{
    row(6).title.clear();
    // Row 8 only shifts to make room, which its protection must not prevent.
    row(8).guarded = true;
    // Rows f, empty and h are carried. Above row 10 they land after j, while i and j move up to
    // close the gap. The last three targets touch the block itself, so the order stays as it was.
    const std::tuple<int, int, const char*> cases[] = {
        {10, kTop, "abcdeijf.hkl"},   {11, kBottom, "abcdeijklf.h"}, {2, kBottom, "abcf.hdeijkl"},
        {0, kTop, "f.habcdeijkl"},    {8, kTop, "abcdef.hijkl"},     {4, kBottom, "abcdef.hijkl"},
        {6, kBottom, "abcdef.hijkl"},
    };
    for (const auto& [target, y, expected] : cases) {
        ASSERT_TRUE(pickUp(5, 7));
        EXPECT_TRUE(dropOn(row(target), y));
        EXPECT_EQ(titles(*list), expected);
        // Taking the move back gives the next case the same starting order.
        list->Undo(true);
        EXPECT_EQ(titles(*list), "abcdef.hijkl") << "undoing " << expected;
    }
}

TEST_F(ListDragTest, MarksShowWhereTheRowsWouldLand)
{
    ASSERT_TRUE(pickUp(5, 7));
    // A block cannot be dropped on its own rows.
    EXPECT_FALSE(hover(*list->viewport(), pointIn(row(5))));
    EXPECT_TRUE(hover(*list->viewport(), pointIn(row(10), 60, kTop)));
    // The gap above row 10 is marked on row 9, as the lower edge of that row.
    EXPECT_EQ(row(9).getDragLocation(), CListWidgeItem::kInsertBelow);
    list->setLineThick(3); // a thicker bottom line lifts the mark below a row with it
    const QImage marked = list->viewport()->grab().toImage();
    EXPECT_EQ(marked.pixelColor(pointIn(row(9), 140, 22)), list->getColSelectBack());
    EXPECT_EQ(marked.pixelColor(pointIn(row(9), 140, 23)), list->getColHoriLines());
    list->setLineThick(1);
    EXPECT_TRUE(hover(*other->viewport(), pointIn(row(*other, 2), 60, kTop)));
    // In the other list even the upper edge means replace, since nothing is inserted there.
    EXPECT_EQ(row(*other, 2).getDragLocation(), CListWidgeItem::kReplace);
    savePicture(window, "list-marks");

    // The row last hovered over disappears, and the next move must still clear the mark on its
    // neighbour.
    delete &row(10);
    EXPECT_TRUE(hover(*list->viewport(), pointIn(row(1))));
    EXPECT_EQ(row(9).getDragLocation(), CListWidgeItem::kNoMark);
    QDragLeaveEvent leave;
    QApplication::sendEvent(list->viewport(), &leave);
    EXPECT_EQ(row(1).getDragLocation(), CListWidgeItem::kNoMark);
}

TEST_F(ListDragTest, ADropThatWouldLoseAnEntryChangesNothing)
{
    row(10).guarded = true;
    row(2).readOnly = true;
    // A copy that the drops below must not make impossible to take back.
    ASSERT_TRUE(pickUp(0, 0));
    ASSERT_TRUE(dropOn(row(*other, 3), kMiddle));
    settle();
    list->setFocus();
    answers.click(QMessageBox::Ok).click(QMessageBox::Ok).click(QMessageBox::Ok);
    ASSERT_TRUE(pickUp(5, 7));
    // Three rows from 8 on would overwrite the guarded row 10.
    dropOn(row(8), kMiddle);
    // Inserting above row 1 would push the read-only row 2 down.
    dropOn(row(1), kTop);
    select(5, 5);
    // Rows 5 and 7 without 6 leave a gap, which an insert does not accept.
    click(row(7), Qt::ControlModifier);
    ASSERT_TRUE(pickUpSelection());
    dropOn(row(9), kTop);
    EXPECT_EQ(answers.texts, (QStringList{"(10) Is Read only or Protected", "(2) Is Read only or Protected",
                                          "Unsupported Operation: Separated rows cannot be inserted."}));

    row(8).readable = false;
    ASSERT_TRUE(pickUp(5, 7));
    // Closing the gap would have to move row 8, which cannot be read.
    dropOn(row(9), kBottom);
    EXPECT_EQ(titles(*list), "abcdefghijkl");
    // The refused drops must leave the undo step of the earlier copy in place.
    EXPECT_TRUE(other->isUndoAvailable(false));
    EXPECT_FALSE(pickUp(7, 9));
    // One row that may not be dragged holds back the whole selection.
    row(4).setDragEnabled(false);
    EXPECT_FALSE(pickUp(3, 5));
}

TEST_F(ListDragTest, TheOtherListAndAReadOnlySourceGetACopy)
{
    row(6).title.clear();
    row(*other, 2).title = "old";
    ASSERT_TRUE(pickUp(5, 7));
    dropOn(row(*other, 1), kTop);
    // Rows 1 to 3 are replaced. The empty middle row counts as an entry too and wipes out "old".
    EXPECT_EQ(titles(*other), ".f.h........");
    EXPECT_EQ(titles(*list), "abcdef.hijkl");
    EXPECT_EQ(selection(*other), (std::vector{1, 3}));

    settle();
    list->setFocus();
    row(0).readOnly = true;
    ASSERT_TRUE(pickUp(0, 1));
    dropOn(row(3), kTop);
    // Row 0 cannot give up its entry, so the insert turns into a copy over rows 3 and 4.
    EXPECT_EQ(titles(*list), "abcabf.hijkl");
}

TEST_F(ListDragTest, AReplaceAsksWhenStoringIsConfirmed)
{
    preferences.confirm = true;
    answers.click(QMessageBox::No).click(QMessageBox::Yes).click(QMessageBox::Yes);
    // Row 3 keeps its title, as the first answer is No.
    ASSERT_TRUE(pickUp(0, 0));
    dropOn(row(3), kMiddle);
    ASSERT_TRUE(pickUp(0, 1));
    dropOn(row(5), kMiddle);
    other->scrollToBottom();
    // Two rows are carried but only the last row is left, so after Yes just the first of them is
    // stored.
    dropOn(row(*other, 29), kMiddle);
    EXPECT_EQ(answers.texts, (QStringList{"Store to Scene Memory #003?", "Store to multiple locations",
                                          "Too many rows are selected. \nStore anyway?"}));
    EXPECT_EQ(titles(*list), "abcdeabhijkl");
    EXPECT_EQ(row(*other, 29).title, "a");

    answers.then([this](QDialog& question) {
        // The target row vanishes while the question is open, and the drop must cope with that
        // although the answer is Yes.
        other->clear();
        static_cast<QMessageBox&>(question).button(QMessageBox::Yes)->click();
    });
    dropOn(row(*other, 25), kMiddle);
}

TEST_F(ListDragTest, APayloadThatIsNotWholeIsRefused)
{
    row(2).title.clear();
    ASSERT_TRUE(pickUp(1, 2));
    QMimeData& data = *carried->mimeData();
    const QByteArray good = data.data("vx9t_type:3");
    EXPECT_EQ(good.toHex(), "08000000"
                            "0100000002000000"
                            "02000000"
                            "3e62"
                            "01000000"
                            "ff");

    // One byte too many, a repeated tail and two altered counts must each be refused as a whole.
    QList<QByteArray> bad{good + 'x', good + good.right(5), QByteArray(good).replace(12, 4, "\xff\xff\xff\xff"),
                          QByteArray(good).replace(12, 4, "\xfc\xff\xff\x7f")};
    // Every shorter length is tried, from empty to one byte short.
    for (qsizetype size = 0; size < good.size(); ++size)
        bad.append(good.left(size));
    for (const QByteArray& body : bad) {
        data.setData("vx9t_type:3", body);
        EXPECT_FALSE(dropOn(row(*other, 0), kMiddle)) << body.toHex().constData();
    }
    data.setData("vx9t_type:3", good);
    // Even the intact data is refused by a list that holds another content type.
    other->setContentType(4);
    EXPECT_FALSE(dropOn(row(*other, 0), kMiddle));
    EXPECT_EQ(titles(*other), "............");
}

TEST_F(ListDragTest, ScrollsAtTheLowerEdgeAndOverTheHeader)
{
    ASSERT_TRUE(pickUp(5, 7));
    const QScrollBar& bar = *list->verticalScrollBar();
    // Sent to the list and not to its viewport, because the header lies outside the viewport. One
    // hover is enough, as scrolling goes on without further moves.
    hover(*list, {60, list->height() - 1});
    EXPECT_TRUE(waitUntil([&] { return bar.value() >= 80; }));
    hover(*list, {60, list->viewport()->y() - 5});
    EXPECT_TRUE(waitUntil([&] { return bar.value() == 0; }));
}

} // namespace
