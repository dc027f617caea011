/*
 * Sets up a window with two lists and five command buttons, filled with rows that keep their data
 * in plain fields so that a test can read what a command did. The constructor makes the buttons
 * first, since setUp() hands them to both lists, and then puts the rows in. Tests look a row up by
 * number and turn it into a viewport point for a simulated click; titles(), selection() and
 * enabledButtons() condense the outcome into values that are easy to compare.
 */
#include "tests/containers/ListFixture.h"

#include "memapi/ValueTable.h"
#include "utilities/Theme.h"

#include <QTest>

TitleRow::TitleRow(int number, CListWidge& list, IMemAPI& memory) : CListWidgeItem(number, &list), m_memory(memory)
{
    // Read once, here, so setDoCentreSel() has to be called before the rows are made.
    setDragEnabled(!list.getDoCentreSel());
    list.insertItem(this);
}

QString TitleRow::cellText(int column, int)
{
    return column == 0 ? QString::asprintf("%03d", number()) : column == 1 ? title : QString::number(mode);
}

QPixmap TitleRow::cellPixmap(int, bool selected)
{
    QPixmap picture(50, 10);
    picture.fill(selected ? Theme::kRed : Theme::kGreen);
    return picture;
}

bool TitleRow::getBuffer(QByteArray& data)
{
    // setBuffer() cuts the first character off again with mid(1): "b" travels as ">b".
    data = '>' + title.toLatin1();
    return readable;
}

bool TitleRow::setCellValue(int, int value, int extra)
{
    // The popup from doubleClicked() works on mode % 100 with a base of 100, so choosing entry 2
    // leaves 102 here.
    mode = value + extra;
    return true;
}

QString TitleRow::recall()
{
    ++recalls;
    return isValid() ? QString() : "No data";
}

QString TitleRow::toggleProtect()
{
    guarded = !guarded;
    return {};
}

bool TitleRow::doubleClicked(int column, const QPoint&)
{
    CListWidge& list = *listView();
    // The column position and itemRect() count from the viewport, so its own offset is added to
    // get a rectangle relative to the list.
    const QRect cell =
        QRect(list.columnViewportPosition(column), list.itemRect(this).top(), list.columnWidth(column), height())
            .translated(list.viewport()->pos());
    if (column == 1)
        list.doEditBox(this, column, title, cell, 8);
    else
        list.doPopup(this, column, mode % 100, cell, Table::SurroundMode, &m_memory, 100, {50, 20});
    return true;
}

QString TitleRow::write(const QString& text)
{
    if (readOnly)
        return "Read only";
    // Only one earlier title is kept, and undo() empties it, so a second undo changes nothing. A
    // refused write does not touch it.
    m_before = std::exchange(title, text);
    return {};
}

ListFixture::ListFixture()
{
    // This points to a member, so the destructor passes null in its place while that member still
    // exists.
    memory().MAPI_associate(nullptr, &preferences, 0, nullptr);
    for (COnOffButton*& button : buttons) {
        button = new COnOffButton(&window);
        button->hide();
    }
    setUp(*list, *other);
    setUp(*other, *list);
    list->setGeometry(0, 0, 300, 340);
    other->setGeometry(320, 0, 300, 340);
    for (int number = 0; number < 12; ++number)
        row(number).title = QChar('a' + number);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    list->setFocus();
}

ListFixture::~ListFixture()
{
    memory().MAPI_associate(nullptr, nullptr, 0, nullptr);
}

void ListFixture::setUp(CListWidge& each, CListWidge& partner)
{
    each.setColTitles("No.;TITLE?SCENE TITLE;OUTPUT,MODE:LAMP");
    each.setColSizes("35.3;115?160.0;60.3:40.1");
    each.setColTitle({67, 68, 78});
    each.setSelectionMode(QAbstractItemView::ExtendedSelection);
    each.setContentType(3);
    each.setOtherList(&partner);
    // The order fixes what the indices mean: enabledButtons() pairs 0 to 4 with the letters of
    // "SRCUP".
    each.setStore(buttons[0]);
    each.setRecall(buttons[1]);
    each.setClear(buttons[2]);
    each.setUndo(buttons[3]);
    each.setProtect(buttons[4]);
    // A new row goes in above the earlier ones, so counting down leaves 0 at the top.
    for (int number = kRows - 1; number >= 0; --number)
        new TitleRow(number, each, memory());
}

TitleRow& ListFixture::row(CListWidge& in, int number)
{
    const RowList rows = in.visibleRows();
    // The result is dereferenced as it is, so the number must be in the list; of rows that share a
    // number the first is taken.
    CListWidgeItem* found = *std::ranges::find_if(rows, [&](CListWidgeItem* row) { return row->number() == number; });
    return static_cast<TitleRow&>(*found);
}

QPoint ListFixture::pointIn(TitleRow& row, int x, int y)
{
    return row.listView()->itemRect(&row).topLeft() + QPoint(x, y);
}

void ListFixture::click(TitleRow& row, Qt::KeyboardModifiers keys)
{
    QTest::mouseClick(row.listView()->viewport(), Qt::LeftButton, keys, pointIn(row));
}

void ListFixture::select(int first, int last)
{
    waitForFocus(*list);
    click(row(first));
    click(row(last), Qt::ShiftModifier);
}

void ListFixture::waitForFocus(QWidget& widget)
{
    // In place of a window manager, which does this when a message box closes.
    window.activateWindow();
    EXPECT_TRUE(waitUntil([&] { return widget.hasFocus(); }));
}

QString ListFixture::titles(CListWidge& in)
{
    QString all;
    for (int number = 0; number < 12; ++number)
        all += row(in, number).isValid() ? row(in, number).title : ".";
    return all;
}

std::vector<int> ListFixture::selection(CListWidge& in)
{
    std::vector<int> numbers;
    for (CListWidgeItem* selected : in.selectedRows())
        numbers.push_back(selected->number());
    return numbers;
}

QString ListFixture::enabledButtons() const
{
    QString initials;
    for (size_t index = 0; index < buttons.size(); ++index) {
        if (buttons[index]->isEnabled())
            initials += QChar("SRCUP"[index]);
    }
    return initials;
}
