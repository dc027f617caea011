/*
 * Carries out the user's steps on the launched program and compares what it shows with a second
 * editor in the test's own process, the map. Places are read from the map's widgets and used as
 * screen coordinates, which works because the screen is given the size of the map's window. Since
 * the program runs on its own, results are awaited through waitFor(), which gives up early when
 * the program has ended. Menu choices are made in both editors, while mouse and typing helpers act
 * on the program alone.
 */
#include "tests/program/ProgramTest.h"

#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

namespace {

constexpr qsizetype kFieldsBeforePath = 5;

/// The steps of the arrow keys from a menu's first item to `item`, which pass over what they cannot stop at.
int stepsTo(const QMenu& menu, const QAction* item)
{
    // Some styles let the arrow keys stop at disabled items, and then those cost a step too.
    const bool disabledStops = menu.style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled, nullptr, &menu);
    int steps = 0;
    for (const QAction* each : menu.actions()) {
        if (each == item)
            return steps;
        // For the items A, separator, B the way to B is one step: A adds one and the separator
        // nothing. Counting starts at the first item because a menu opened by key has it selected.
        steps += each->isVisible() && !each->isSeparator() && (each->isEnabled() || disabledStops);
    }
    throw std::runtime_error("No such item in " + menu.title().toStdString());
}

/// The items from one of `items` down to `item`, or none.
QList<QAction*> itemsDownTo(const QList<QAction*>& items, const QAction* item)
{
    for (QAction* each : items) {
        if (each == item)
            return {each};
        // Goes depth first, and the chain is put together on the way back. For an item in a
        // submenu it is the menu bar's entry, the submenu's entry, then the item.
        if (QList<QAction*> below = each->menu() ? itemsDownTo(each->menu()->actions(), item) : QList<QAction*>();
            !below.isEmpty()) {
            below.prepend(each);
            return below;
        }
    }
    return {};
}

} // namespace

void ProgramTest::SetUp()
{
    start();
    // The map has to exist first, as its window gives the size of the screen.
    ASSERT_TRUE(m_desktop.start(window().size()));
}

void ProgramTest::TearDown()
{
    // The picture is taken here because the desktop is a member of the test and still runs until
    // the test object is destroyed.
    if (const QString folder = qEnvironmentVariable("VX9T_PICTURES"); !folder.isEmpty()) {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        m_desktop.picture().save(QString("%1/%2.png").arg(folder, test->name()));
    }
}

void ProgramTest::launch(const QStringList& arguments)
{
    // m_editor is declared after m_desktop and so is destroyed before it, which lets the program
    // end while its X server is still there.
    m_editor.emplace(m_desktop, VX9T_EDITOR_PROGRAM, arguments);
}

QStringList ProgramTest::mappedFiles() const
{
    QStringList files;
    const QString maps = contentOf(QString("/proc/%1/maps").arg(m_editor->processId()));
    // A line with the path "/opt/a b.so" splits into seven fields. Those from the sixth on are
    // joined again, so a single space in a path survives.
    for (const QString& line : maps.split('\n', Qt::SkipEmptyParts)) {
        // Address, permissions, offset, device, inode, and the path when there is one.
        if (const QStringList fields = line.simplified().split(' '); fields.size() > kFieldsBeforePath)
            files << fields.mid(kFieldsBeforePath).join(' ');
    }
    // A library is usually mapped in several pieces, each with a line of its own.
    files.removeDuplicates();
    return files;
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ProgramTest::quitByKeyboard(const QString& answer)
{
    // Taken before the key is pressed, so that the question can be told by any change of title,
    // whatever its own title is.
    const QString title = m_desktop.focusedTitle();
    m_desktop.press("ctrl+q");
    if (!answer.isEmpty()) {
        // The answer must not be sent earlier, or it would go to the main window as a menu key.
        ASSERT_TRUE(waitFor([&] { return m_desktop.focusedTitle() != title; }));
        m_desktop.press("alt+" + answer);
    }
    ASSERT_TRUE(waitUntil([&] { return m_editor->state() == QProcess::NotRunning; }));
    EXPECT_EQ(m_editor->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_editor->exitCode(), 0);
    // Qt's warnings and the sanitizers' reports would be here.
    EXPECT_EQ(m_editor->readAll().toStdString(), "");
}

QWidget& ProgramTest::control(const QString& path)
{
    QWidget* found = &workspace();
    for (const QString& name : path.split('/')) {
        // findChild() searches all descendants, so a path may leave out the widgets in between.
        // Each name is looked up only below the one found before.
        found = found->findChild<QWidget*>(name);
        if (!found)
            throw std::runtime_error("No control at " + path.toStdString());
    }
    return *found;
}

QRect ProgramTest::placeOf(const QString& path)
{
    return placeOf(control(path));
}

QRect ProgramTest::placeOf(const QWidget& widget) const
{
    return {widget.mapTo(&const_cast<ProgramTest*>(this)->window(), QPoint()), widget.size()};
}

QWidget& ProgramTest::frameOf(const QWidget& editor)
{
    // The map's editors are expected to sit directly in a subwindow of the MDI area; one without
    // such a parent throws.
    auto* frame = qobject_cast<QMdiSubWindow*>(editor.parentWidget());
    if (!frame)
        throw std::runtime_error("The editor has no frame");
    return *frame;
}

QRect ProgramTest::titleBarOf(const QWidget& editor) const
{
    const QWidget* frame = &frameOf(editor);
    const QRect place = placeOf(*frame);
    return {place.topLeft(), QSize(place.width(), frame->style()->pixelMetric(QStyle::PM_TitleBarHeight))};
}

bool ProgramTest::looksAsOnTheMap(const QRect& place)
{
    // Both pictures are brought to three bytes per pixel, so that the unused fourth byte cannot
    // make equal colours differ.
    return m_desktop.picture().copy(place).convertToFormat(QImage::Format_RGB888) ==
           window().grab(place).toImage().convertToFormat(QImage::Format_RGB888);
}

testing::AssertionResult ProgramTest::waitFor(const std::function<bool()>& condition)
{
    bool holds = false;
    // waitUntil() also stops once the program has ended, so its result does not tell which of the
    // two happened. The condition's last value is kept apart for that.
    std::ignore = waitUntil([&] { return (holds = condition()) || m_editor->state() == QProcess::NotRunning; });
    return testing::AssertionResult(holds) << "The focus is in \"" << qPrintable(m_desktop.focusedTitle())
                                           << "\". The editor said: " << m_editor->readAll().constData();
}

testing::AssertionResult ProgramTest::carry(QPoint from, const QRect& target)
{
    // Farther than the distance at which a press becomes a drag.
    constexpr QPoint kTakeUp{0, 12};
    // Taken before the drag, as the target's mark is recognised only by a difference from this
    // picture.
    const QImage unmarked = m_desktop.picture().copy(target);
    m_desktop.forgetDrag();
    m_desktop.mouseDown(from);
    m_desktop.moveTo(from + kTakeUp);
    auto taken = waitFor([&] { return m_desktop.dragHasBegun(); }) << "No drag began";
    if (taken) {
        // Moving on to the target before the drag has begun could leave the program with no drag
        // to offer it, so this waits for the selection's owner.
        m_desktop.moveTo(target.center());
        taken = waitFor([&] { return m_desktop.picture().copy(target) != unmarked; }) << "The target shows no mark";
    }
    // The button is released after a failure too. Otherwise the pointer would stay held, and the
    // next click would wait for it in vain.
    m_desktop.mouseUp();
    return taken;
}

testing::AssertionResult ProgramTest::waitForTitle(const QString& title)
{
    return waitFor([&] { return m_desktop.focusedTitle() == title; });
}

testing::AssertionResult ProgramTest::waitUntilShown(const QStringList& paths)
{
    return waitFor([&] { return std::ranges::all_of(paths, [&](auto& path) { return looksAsOnTheMap(path); }); });
}

testing::AssertionResult ProgramTest::waitUntilChanged(const QString& path)
{
    return waitFor([&] { return !looksAsOnTheMap(path); });
}

testing::AssertionResult ProgramTest::waitForFile(const QString& path)
{
    // A file that exists but is still empty does not count, as the program may have just created
    // it.
    return waitFor([&] { return QFileInfo(path).size() > 0; }) << "No file " << qPrintable(path);
}

testing::AssertionResult ProgramTest::isShownWithCaption(QWidget* editor)
{
    // These conditions concern the map alone, and waiting would not change them, so they fail at
    // once.
    if (!editor || editor != activeEditor() || frameOf(*editor).windowTitle().isEmpty())
        return testing::AssertionFailure() << "The map opened no captioned window";
    return waitFor([&] { return looksAsOnTheMap(titleBarOf(*editor)); })
           << "Not shown as on the map: " << qPrintable(frameOf(*editor).windowTitle());
}

QWidget* ProgramTest::chooseByKeys(const QString& path)
{
    QAction* item = menuItem(path);
    if (!item)
        throw std::runtime_error("No menu item " + path.toStdString());
    return chooseByKeys(*item);
}

QWidget* ProgramTest::chooseByKeys(QAction& item)
{
    const QList<QAction*> items = itemsDownTo(window().findChild<QMenuBar*>()->actions(), &item);
    if (items.isEmpty())
        throw std::runtime_error("The menu bar does not lead to " + item.text().toStdString());
    // A title such as "&Windows" becomes "alt+w", the form in which xdotool takes keys.
    m_desktop.press(QKeySequence::mnemonic(items.first()->text()).toString(QKeySequence::PortableText).toLower());
    for (qsizetype level = 1; level < items.size(); ++level) {
        const auto& menu = *items[level - 1]->menu();
        for (int step = stepsTo(menu, items[level]); step > 0; --step)
            m_desktop.pressInPopup("Down");
        // "Right" opens a submenu, and "Return" chooses the item at the last level.
        m_desktop.pressInPopup(level + 1 < items.size() ? "Right" : "Return");
    }
    // The map follows only now, because the trigger may change which items are visible or enabled,
    // and the steps above were counted from the state before it.
    item.trigger();
    settle();
    return activeEditor();
}

void ProgramTest::replaceText(const QString& text)
{
    m_desktop.press("ctrl+a");
    m_desktop.type(text);
    // A file dialog may have opened the list of names that complete the text, which passes the key on.
    m_desktop.pressInPopup("Return");
}

testing::AssertionResult ProgramTest::answerFileDialog(const QString& title, const QString& name)
{
    // When the dialog does not come, nothing is typed, as the text would land in whatever window
    // has the focus.
    if (auto shown = waitForTitle(title); !shown)
        return shown;
    replaceText(name);
    return waitUntilFocusLeaves(title);
}

testing::AssertionResult ProgramTest::answerQuestion(const QString& title, const QString& button)
{
    if (auto shown = waitForTitle(title); !shown)
        return shown;
    m_desktop.press("alt+" + button);
    return waitUntilFocusLeaves(title);
}

testing::AssertionResult ProgramTest::waitUntilFocusLeaves(const QString& title)
{
    // Keys go to the window that has the focus when they are pressed: it would still be the dialog's, or for a moment
    // none, until the window manager has given it back.
    return waitFor([&] {
        const QString focused = m_desktop.focusedTitle();
        return !focused.isEmpty() && focused != title;
    });
}
