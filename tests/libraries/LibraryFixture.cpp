/*
 * Builds the two-list window that the list tests share and wraps the gestures on it, so that a
 * test names a row by its number and column instead of by pixels. The constructor sets colours and
 * geometry; setUpLists then fills both lists with one kind, links them to each other and shows the
 * window, so it has to run before a test looks for rows. Wrappers that take a row number resolve
 * it through row, which records a failure for an absent one, and then hand over to ListGestures.
 */
#include "tests/libraries/LibraryFixture.h"

#include "addons/vx9t_libtemplate_addon/LibraryColumns.h"
#include "addons/vx9t_libtemplate_addon/ListCellPixmapCache.h"
#include "tests/libraries/ListGestures.h"

#include <QTest>

namespace {

constexpr int kListWidth = 1720;
constexpr int kListHeight = 300;
constexpr int kDisplayHeight = 14;

void dress(CListWidge& list, const QColor& selectedText)
{
    list.setFocusPolicy(Qt::ClickFocus);
    list.setAcceptDrops(true);
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    QPalette colours = list.palette();
    colours.setColor(QPalette::Base, {19, 21, 72});
    list.setPalette(colours);
    list.setColTitle({67, 68, 78});
    list.setcolTitleBorder(Qt::black);
    list.setColNormText({145, 204, 238});
    list.setColSelectBack({145, 204, 238});
    list.setColSelectText(selectedText);
    list.setHoriLines({35, 43, 102});
}

} // namespace

LibraryFixture::LibraryFixture()
{
    dress(*fileList, {17, 21, 79});
    dress(*internal, {19, 21, 72});
    display->setGeometry(0, 0, 170, kDisplayHeight);
    fileList->setGeometry(0, kDisplayHeight, kListWidth, kListHeight);
    internal->setGeometry(0, kDisplayHeight + kListHeight + 4, kListWidth, kListHeight);
    // The height is 2 * 300 + 14 + 4 = 618: the lower list starts at 14 + 300 + 4 = 318 and ends
    // exactly at the window's edge.
    window.resize(kListWidth, 2 * kListHeight + kDisplayHeight + 4);
}

LibraryFixture::~LibraryFixture()
{
    // The lists go before the members file and filler, which were given pointers to them. A
    // deleted child leaves its parent, so the window does not delete it a second time.
    delete fileList;
    delete internal;
    ListCellPixmapCache::instance().clear();
}

void LibraryFixture::setUpLists(int ofKind)
{
    kind = ofKind;
    const bool scenes = kind == 0;
    for (CListWidge* list : {internal.data(), fileList.data()}) {
        // The columns are set before the filler adds rows to them.
        list->setColTitles(scenes ? NSLibraryCommon::kSceneTitles : NSLibraryCommon::kLibraryTitles);
        list->setColSizes(scenes ? NSLibraryCommon::kSceneSizes : NSLibraryCommon::kLibrarySizes);
    }
    internal->setDoRecall(true);
    filler.memApi = &memory();
    filler.list = internal;
    filler.fill(kind);
    file.attachList(fileList);
    file.attachMemAPI(&memory());
    file.attachDisplay(display);
    file.fillFileList(kind);
    fileList->setOtherList(internal);
    internal->setOtherList(fileList);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

CLibTemplateListItem* LibraryFixture::find(CListWidge& list, int number)
{
    for (CListWidgeItem* each : list.rows()) {
        if (each->number() == number)
            return static_cast<CLibTemplateListItem*>(each);
    }
    // Null is an ordinary answer here; row turns it into a test failure.
    return nullptr;
}

CLibTemplateListItem& LibraryFixture::row(CListWidge& list, int number)
{
    CLibTemplateListItem* found = find(list, number);
    EXPECT_TRUE(found) << "no row " << number;
    return *found;
}

QString LibraryFixture::text(CListWidge& list, int number, int column)
{
    return row(list, number).cellText(column, 0);
}

QPoint LibraryFixture::pointIn(CListWidge& list, int number, int column, int x)
{
    return ListGestures::pointIn(list, row(list, number), column, x);
}

void LibraryFixture::doubleClick(CListWidge& list, int number, int column, int x)
{
    ListGestures::doubleClick(list, row(list, number), column, x);
}

void LibraryFixture::typeInto(CListWidge& list, int number, int column, const QString& typed)
{
    ListGestures::typeInto(list, row(list, number), column, typed);
}

void LibraryFixture::choose(CListWidge& list, int number, int column, int index, int x, const char* picture)
{
    ListGestures::choose(list, row(list, number), column, index, x, picture);
}

void LibraryFixture::select(CListWidge& list, int first, int last)
{
    waitForFocus(list);
    // The plain click drops any earlier selection and sets the anchor from which the shift-click
    // extends. With first equal to last, that one row stays selected.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, pointIn(list, first, 1));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ShiftModifier, pointIn(list, last, 1));
}

bool LibraryFixture::dragOnto(CListWidge& from, CListWidgeItem& target, int y)
{
    return ListGestures::dragOnto(from, target, y);
}

QObject& LibraryFixture::entry(int ofKind, int number, bool fileEntry)
{
    QObject* object = nullptr;
    EXPECT_EQ(memory().MAPI_libraryObject(ofKind, short(number), &object, nullptr, fileEntry, 0), S_OK);
    return *object;
}

void LibraryFixture::waitForFocus(QWidget& widget)
{
    // A widget gets the keyboard focus only in an active window, so activation comes first and the
    // result is awaited.
    window.activateWindow();
    widget.setFocus();
    EXPECT_TRUE(waitUntil([&] { return widget.hasFocus(); }));
}
