/*
 * Checks how the arrangement of editor windows is saved and restored, by working on the bytes of
 * the layout themselves. Expected layouts are joined from records and closed by an end mark, and
 * damaged ones are made by cutting or patching such bytes. Restoring is only requested by post()
 * and carried out by the event loop, so load() adds a settle(), while tests on interruptions act
 * between the two. Some tests also take the page away and show it again, which must bring the same
 * windows back.
 */
#include "tests/editor/SampleEditorTest.h"

#include <QMenuBar>
#include <QScrollBar>

using namespace Sample;

namespace {

// One window of the layout is four variants in this order. A variant writes its type along with
// its value, so the state must be unsigned: a signed 0 would give other bytes than those the
// editor saves.
QByteArray record(const QVariant& key, const QVariant& geometry, const QVariant& note = {}, const QVariant& state = 0U)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << key << geometry << note << state;
    return bytes;
}

QString key(int index, const QUuid& addOn = kId)
{
    return QString("%1;%2").arg(index).arg(addOn.toString());
}

// Four invalid variants mark the end. The state has to be passed as well, because its default is a
// valid 0.
const QByteArray kEnd = record({}, {}, {}, {});

struct EditorLayout : SampleEditorTest {
    void SetUp() override { start(); }

    QByteArray save()
    {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        services().SaveWindowLayout(stream);
        return bytes;
    }

    void post(const QByteArray& bytes)
    {
        services().CloseEditorWindow(nullptr);
        QDataStream stream(bytes);
        services().LoadWindowLayout(stream);
        services().RestoreWindowLayout(false);
    }

    void load(const QByteArray& bytes)
    {
        post(bytes);
        settle();
    }

    // The menu bar sits in the page, and the page's parent is the area that was handed to
    // showPage().
    QWidget* hostArea() { return window().findChild<QMenuBar*>()->parentWidget()->parentWidget(); }
};

TEST_F(EditorLayout, HoldsTheShownWindowsOfTheWorkspace)
{
    QWidget* single = activeEditor();
    frameOf(single)->move(40, 50);
    single->setProperty("note", 7);
    // Neither a closed window, nor one that was not shown, nor one moved into another window may
    // appear in the layout, which leaves just the first.
    open(kKept)->close();
    open(kHandedOver, false);
    services().ReparentEditorWindow(open(kMany, false), single, {}, true);
    EXPECT_EQ(save(), record(key(kSingle), QRect(40, 50, 300, 200), 7, uint(single->windowState().toInt())) + kEnd);
}

TEST_F(EditorLayout, KeepsThePlacesOfScrolledMinimisedAndMaximisedWindows)
{
    frameOf(activeEditor())->move(3000, 20);
    workspace().horizontalScrollBar()->setValue(500);
    QMdiSubWindow* minimised = frameOf(open(kKept));
    minimised->move(60, 70);
    minimised->showMinimized();
    load(save());
    ASSERT_THAT(shown(), testing::UnorderedElementsAre(kSingle, kKept));
    // The one that was out of view comes back into it.
    const QRect single = frameOf(open(kSingle, false))->geometry();
    // The window is pulled in until its right edge is the last visible column. Its top was in view
    // and stays at 20.
    EXPECT_EQ(QPoint(single.right(), single.top()), QPoint(workspace().viewport()->width() - 1, 20));
    // The window was moved to 60 while the workspace was scrolled by 500, so its place is 60 + 500
    // = 560.
    EXPECT_EQ(frameOf(open(kKept, false))->pos(), QPoint(560, 70));
    EXPECT_EQ(open(kKept, false)->size(), QSize(300, 200));

    frameOf(open(kKept))->showMaximized();
    settle();
    load(save());
    EXPECT_TRUE(frameOf(activeEditor())->isMaximized());
}

TEST_F(EditorLayout, OpensWhatItCanOfADamagedOne)
{
    const QRect place(10, 10, 250, 1);
    const QByteArray last = record(key(kKept), place, "a note");
    // Bad records must not end the reading: an unknown add-on, an unreadable key and an index past
    // the last come before the good one. The final record lacks three bytes and is dropped.
    load(record(key(1, QUuid::createUuid()), place) + record("no key", place) + record(key(kPastLast), place) +
         record(key(kMany), place) + last.chopped(3));
    ASSERT_THAT(shown(), ElementsAre(kMany));
    // The width is kept, while the stored height of 1 is raised to 100.
    EXPECT_EQ(activeEditor()->size(), QSize(250, 100));

    load(kEnd);
    EXPECT_THAT(shown(), ElementsAre(kSingle));
}

TEST_F(EditorLayout, TakesNestedStatesButBelievesNoAbsurdCountDepthOrPlace)
{
    // The right edge lies at INT_MIN, far to the left of the left edge at 0, so the width cannot
    // be computed without care for overflow.
    const QRect farAway(QPoint(0, INT_MAX), QPoint(INT_MIN, INT_MAX));
    const QVariant note = QVariantMap{{"columns", QVariantList{1, 2.5, QStringList{"a", "b"}}}};
    const QByteArray good = record(key(kMany), farAway, note);

    QByteArray endlessList = record(QVariantList{}, {});
    // A variant starts with four bytes of type and one null flag, so bytes 5 to 8 are the list's
    // count. It now promises 2147483647 elements, and none follow.
    endlessList.replace(5, 4, "\x7F\xFF\xFF\xFF");
    // Nine bytes are the type, the flag and a count of one, without the element. Repeated, each
    // list becomes the sole element of the one before, which nests them 100000 deep.
    const QByteArray listOfOne = record(QVariantList{0}, {}).first(9);
    for (const QByteArray& bad : {endlessList, listOfOne.repeated(100'000)}) {
        load(good + bad);
        ASSERT_THAT(shown(), ElementsAre(kMany));
        EXPECT_EQ(activeEditor()->property("note"), note);
        EXPECT_EQ(activeEditor()->size(), QSize(300, 200));
    }
}

TEST_F(EditorLayout, ComesBackWithThePage)
{
    QWidget* area = hostArea();
    // The notes make the comparison of the saved bytes cover the editors' own states and not just
    // their places.
    open(kKept)->setProperty("note", "kept");
    open(kMany)->setProperty("note", "many");
    const QByteArray before = save();
    session().removePage();
    EXPECT_FALSE(open(kSingle));
    session().showPage(area, area->size());
    settle();
    EXPECT_EQ(save(), before);

    // Only the very first showing opens the default editors.
    choose("Windows/Close All");
    session().removePage();
    session().showPage(area, area->size());
    settle();
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(EditorLayout, ReplacesOneThatIsQueuedOrHalfOpen)
{
    const QRect place(10, 10, 250, 150);
    const QByteArray first = record(key(kMany), place) + record(key(kKept), place) + kEnd;
    const QByteArray second = record(key(kTool), place) + kEnd;
    // Without a settle() in between, the first layout is still queued when the second arrives.
    post(first);
    load(second);
    EXPECT_THAT(shown(), ElementsAre(kTool));

    post(first);
    // Posted through the event loop this time, so that it arrives while the first layout is being
    // opened.
    QMetaObject::invokeMethod(
        qApp, [&] { post(second); }, Qt::QueuedConnection);
    settle();
    EXPECT_THAT(shown(), ElementsAre(kTool));
}

TEST_F(EditorLayout, SurvivesThePageGoingBeforeOrDuringAReopen)
{
    QWidget* area = hostArea();
    const QRect place(10, 10, 250, 150);
    const QByteArray two = record(key(kMany), place) + record(key(kKept), place) + kEnd;

    post(two);
    // The page goes before any window was opened, so both must come up with the next page.
    session().removePage();
    settle();
    session().showPage(area, area->size());
    settle();
    EXPECT_THAT(shown(), ElementsAre(kMany, kKept));

    post(two);
    // Here the removal falls into the reopening, and the next page shows just the second window of
    // the layout.
    QMetaObject::invokeMethod(
        qApp, [this] { session().removePage(); }, Qt::QueuedConnection);
    settle();
    session().showPage(area, area->size());
    settle();
    EXPECT_THAT(shown(), ElementsAre(kKept));
    EXPECT_NE(save(), kEnd);
}

} // namespace
