/*
 * Feeds random mouse and keyboard input into a window through Qt's own event entry points. Every
 * action runs inside perform(), which notes the depth of the event loop and afterwards delivers
 * what the action left pending. act() picks a gesture by whether a button is held, so a drag
 * carries over from one step to the next. A gesture that opens a menu or dialog with a loop of its
 * own returns only when that closes, so a timer calls act() from inside the nested loop.
 */
#include "tests/stress/Monkey.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTest>

namespace {

constexpr int kShortMove = 12;
constexpr int kLongMove = 400;
constexpr int kMostNotches = 5;
constexpr int kAimingAttempts = 200;

constexpr Qt::Key kKeys[] = {Qt::Key_Up,       Qt::Key_Down,   Qt::Key_Left,      Qt::Key_Right, Qt::Key_PageUp,
                             Qt::Key_PageDown, Qt::Key_Home,   Qt::Key_End,       Qt::Key_Tab,   Qt::Key_Space,
                             Qt::Key_Return,   Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Delete};
constexpr std::string_view kCharacters = "0123456789-.eAz&<%";
/// With Control: undo, the clipboard, the File menu, and opening and closing windows.
constexpr std::string_view kShortcuts = "zzzzacvxnosqw23";

} // namespace

Monkey::Monkey(QWidget& window, Chance& chance, const QString& onlyFile)
    : m_window(window), m_chance(chance), m_onlyFile(onlyFile)
{
    watchForNestedLoop();
}

void Monkey::step()
{
    perform([this] { act(); });
}

void Monkey::perform(const std::function<void()>& action)
{
    // The caller's depth counts as ground level: watchForNestedLoop() acts only above it.
    const QScopedValueRollback level(m_loopLevel, thread()->loopLevel());
    action();
    QCoreApplication::processEvents();
    // processEvents() leaves deferred deletions waiting, so objects given to deleteLater() would
    // pile up without this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Monkey::leave()
{
    perform([this] {
        // The button goes up first, so that no drag is left unfinished. front() then names the
        // next popup or dialog after each close.
        release();
        while (&front() != &m_window)
            front().close();
        activateFront();
        m_pointer = m_window.mapToGlobal(m_window.rect().bottomRight());
        sendMouse(QEvent::MouseMove, Qt::NoButton);
    });
}

void Monkey::watchForNestedLoop()
{
    // A new timer each time, since one that is still being served does not fire again.
    QTimer::singleShot(1, this, &Monkey::watchForNestedLoop);
    // An action begun at depth 0 opens a dialog whose loop runs at depth 1, so the timer acts on
    // it. The level is 1 during that act(), and a second dialog, at depth 2, is answered in the
    // same way.
    if (thread()->loopLevel() > m_loopLevel && &front() != &m_window) {
        const QScopedValueRollback level(m_loopLevel, thread()->loopLevel());
        act();
    }
}

void Monkey::act()
{
    if (auto* dialog = qobject_cast<QFileDialog*>(&front()))
        return chooseFile(*dialog);
    activateFront();

    using Action = void (Monkey::*)();
    // Repeats are weights: of seven choices three press, two type, one double-clicks and one turns
    // the wheel.
    constexpr Action kWithFreeHand[] = {&Monkey::press,     &Monkey::press, &Monkey::press, &Monkey::doubleClick,
                                        &Monkey::turnWheel, &Monkey::type,  &Monkey::type};
    // Half of these let go, so a drag takes two further actions on average, the release included.
    constexpr Action kWithButtonHeld[] = {&Monkey::release, &Monkey::release, &Monkey::release, &Monkey::release,
                                          &Monkey::move,    &Monkey::move,    &Monkey::move,    &Monkey::type};
    (this->*(m_heldButton ? m_chance.among(kWithButtonHeld) : m_chance.among(kWithFreeHand)))();
}

void Monkey::chooseFile(QFileDialog& dialog)
{
    if (m_chance.oneIn(3))
        return dialog.reject();
    // The object name belongs to Qt's own widget dialog, so this needs native file dialogs to be
    // off.
    dialog.findChild<QLineEdit*>("fileNameEdit")->setText(m_onlyFile);
    // accept() is protected in QFileDialog but public in QDialog. It is virtual, so the file
    // dialog's version still runs.
    static_cast<QDialog&>(dialog).accept();
}

QWidget& Monkey::front() const
{
    for (QWidget* widget : {QApplication::activePopupWidget(), QApplication::activeModalWidget()}) {
        if (widget)
            return *widget;
    }
    return m_window;
}

void Monkey::activateFront()
{
    // The monkey may have chosen Quit, which only hides the window of a test.
    m_window.show();
    // Off the screen there is no window manager to do this when a dialog or a popup has gone.
    if (QWidget& top = front(); QGuiApplication::focusWindow() != top.windowHandle()) {
        top.windowHandle()->requestActivate();
        QCoreApplication::processEvents();
    }
}

void Monkey::aim()
{
    // Once in ten times the main window is the target even behind a popup or dialog, which tries
    // clicks outside them.
    QWidget& top = m_chance.oneIn(10) ? m_window : front();
    m_pointerWindow = top.windowHandle();
    const auto pointIn = [this](QSize size) {
        return QPoint{m_chance.between(0, size.width()), m_chance.between(0, size.height())};
    };
    const QList<QWidget*> widgets = top.findChildren<QWidget*>();
    // Each attempt has one chance in 200 of giving up, so now and then any point of the window
    // will do, as when no widget passes.
    for (int attempt = 0; attempt < kAimingAttempts && !widgets.isEmpty() && !m_chance.oneIn(kAimingAttempts);
         ++attempt) {
        const QWidget* widget = m_chance.among(widgets);
        if (!widget->isVisible() || widget->window() != &top)
            continue;
        m_pointer = widget->mapToGlobal(pointIn(widget->size()));
        // Fails where a child or sibling covers the widget, where its parent clips it, and on the
        // far edges, which pointIn() includes.
        if (top.childAt(top.mapFromGlobal(m_pointer)) == widget)
            return;
    }
    m_pointer = top.mapToGlobal(pointIn(top.size()));
}

Qt::KeyboardModifiers Monkey::anyModifiers()
{
    constexpr Qt::KeyboardModifiers kModifiers[] = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier,
                                                    Qt::ShiftModifier | Qt::ControlModifier};
    return m_chance.oneIn(4) ? m_chance.among(kModifiers) : Qt::NoModifier;
}

void Monkey::sendMouse(QEvent::Type type, Qt::MouseButton button)
{
    // What QTest's gestures call. They refuse points outside the window, and do not notice when it is deleted.
    QWindow* window = m_pointerWindow ? m_pointerWindow.data() : m_window.windowHandle();
    // Qt expects the buttons as they are after the event, so press() sets m_heldButton before
    // calling and release() clears it.
    qt_handleMouseEvent(window, window->mapFromGlobal(m_pointer), m_pointer, m_heldButton, button, type, anyModifiers(),
                        ++m_timeMs);
}

void Monkey::press()
{
    aim();
    // Puts the clock past the double click interval, so that two presses in a row stay separate
    // clicks.
    m_timeMs += QApplication::doubleClickInterval();
    m_heldButton = m_chance.oneIn(12) ? Qt::RightButton : Qt::LeftButton;
    sendMouse(QEvent::MouseButtonPress, m_heldButton);
}

void Monkey::move()
{
    const int reach = m_chance.oneIn(4) ? kLongMove : kShortMove;
    m_pointer += QPoint{m_chance.between(-reach, reach), m_chance.between(-reach, reach)};
    sendMouse(QEvent::MouseMove, Qt::NoButton);
}

void Monkey::release()
{
    // Cleared before sending, since the handler may open a menu in whose loop act() must find the
    // hand free.
    if (const Qt::MouseButton button = std::exchange(m_heldButton, Qt::NoButton))
        sendMouse(QEvent::MouseButtonRelease, button);
}

void Monkey::doubleClick()
{
    press();
    release();
    activateFront();
    // The clock gets no extra interval here, so Qt sees a double click. The button stays down for
    // act() to drag or release.
    m_heldButton = Qt::LeftButton;
    sendMouse(QEvent::MouseButtonPress, m_heldButton);
}

void Monkey::turnWheel()
{
    aim();
    const QPoint turn(0, m_chance.between(-kMostNotches, kMostNotches) * QWheelEvent::DefaultDeltasPerStep);
    QWheelEvent event(m_pointerWindow->mapFromGlobal(m_pointer), m_pointer, {}, turn, Qt::NoButton, anyModifiers(),
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(m_pointerWindow, &event);
}

void Monkey::type()
{
    // Of 24 calls, 3 send a shortcut, 7 a character and 14 one of kKeys on average.
    if (m_chance.oneIn(8))
        sendKey(QTest::asciiToKey(m_chance.among(kShortcuts)), Qt::ControlModifier);
    else if (m_chance.oneIn(3))
        sendKey(QTest::asciiToKey(m_chance.among(kCharacters)), Qt::NoModifier);
    else
        sendKey(m_chance.among(kKeys), anyModifiers());
}

void Monkey::sendKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const char character = modifiers & Qt::ControlModifier ? '\0' : QTest::keyToAscii(key);
    // front() is asked again for the release, since the press may have opened or closed a window.
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        qt_handleKeyEvent(front().windowHandle(), type, key, modifiers, character ? QChar(character) : QString());
}
