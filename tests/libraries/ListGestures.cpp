/*
 * Drives list widgets in tests through synthetic mouse, key and drag events instead of calling
 * their handlers. Click positions come from a row and a column, in viewport coordinates, and both
 * editing gestures start from the same double click. A drag is carried by hand: the QDrag made by
 * the source list is taken over and its data sent to the target list.
 */
#include "tests/libraries/ListGestures.h"

#include "tests/support/Input.h"
#include "tests/support/Pictures.h"
#include "tests/support/Waiting.h"
#include "widgets/controls/CPopup.h"
#include "widgets/controls/CPopupItem.h"
#include "widgets/controls/CPopupLabel.h"
#include "widgets/controls/list/CListWidge.h"

#include <QDrag>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

template <typename Event>
bool send(QWidget& widget, QPoint point, QDrag& carried)
{
    Event event(point, carried.supportedActions(), carried.mimeData(), Qt::LeftButton, {});
    QApplication::sendEvent(&widget, &event);
    return event.isAccepted();
}

} // namespace

namespace ListGestures {

QPoint pointIn(CListWidge& list, CListWidgeItem& row, int column, int x)
{
    // Scrolling comes first because it can move the row, which would make a rectangle read earlier
    // stale.
    list.scrollToItem(&row);
    return {list.columnViewportPosition(column) + x, list.itemRect(&row).center().y()};
}

void doubleClick(CListWidge& list, CListWidgeItem& row, int column, int x)
{
    const QPoint point = pointIn(list, row, column, x);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, point);
}

void typeInto(CListWidge& list, CListWidgeItem& row, int column, const QString& typed)
{
    doubleClick(list, row, column);
    auto* box = list.findChild<QLineEdit*>("Edit");
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(box && box->isVisible());
    box->selectAll();
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
}

void choose(CListWidge& list, CListWidgeItem& row, int column, int index, int x, const char* picture)
{
    doubleClick(list, row, column, x);
    auto* popup = list.findChild<CPopup*>("popup");
    ASSERT_TRUE(popup && waitUntil([&] { return popup->PopupItem() && popup->PopupItem()->isVisible(); }));
    // The guarded pointer turns null if closing destroys the item, so the last wait accepts either
    // deletion or hiding.
    const QPointer<CPopupItem> grid = popup->PopupItem();
    ASSERT_LT(index, grid->cells().size());
    if (picture)
        savePicture(*grid, picture);
    QTest::mouseClick(grid->cells()[index], Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return !grid || !grid->isVisible(); }));
}

bool dragOnto(CListWidge& from, CListWidgeItem& target, int y)
{
    CListWidgeItem* picked = from.selectedItem();
    if (!picked)
        return false;
    const QPoint start = pointIn(from, *picked, 1);
    QTest::mousePress(from.viewport(), Qt::LeftButton, {}, start);
    moveMouse(*from.viewport(), start + QPoint(0, 1));
    std::unique_ptr<QDrag> carried(from.findChild<QDrag*>());
    if (carried) {
        // Dropping the pending deferred delete and the parent leaves the unique_ptr as sole owner,
        // so the drag outlives the release below.
        QCoreApplication::removePostedEvents(carried.get(), QEvent::DeferredDelete);
        carried->setParent(nullptr);
    }
    QTest::mouseRelease(from.viewport(), Qt::LeftButton, {}, {-1, -1});
    if (!carried)
        return false;
    CListWidge& onto = *target.listView();
    onto.scrollToItem(&target);
    // y counts from the row's top edge: with the top at 40, a y of 3 gives 43.
    const QPoint point(onto.columnViewportPosition(1) + 10, onto.itemRect(&target).top() + y);
    QWidget& view = *onto.viewport();
    // Each stage is sent only if the one before was accepted, so a refused enter never reaches the
    // drop.
    return send<QDragEnterEvent>(view, point, *carried) && send<QDragMoveEvent>(view, point, *carried) &&
           send<QDropEvent>(view, point, *carried);
}

} // namespace ListGestures
