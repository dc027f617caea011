#pragma once

#include "tests/stress/Chance.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <functional>

class QFileDialog;

/// A user who clicks, drags, turns the wheel and types at random. The events enter where the window system's do, so
/// grabs, popups, modality and shortcuts all apply. It carries on inside the event loops of menus and dialogs.
class Monkey : public QObject {
public:
    /// It opens and saves no other file than `onlyFile`.
    Monkey(QWidget& window, Chance& chance, const QString& onlyFile);

    /// One movement of a hand. A drag takes several, so anything may happen in the middle of one.
    void step();
    /// Does something else in the monkey's name: it deals with the questions that come up.
    void perform(const std::function<void()>& action);
    /// Closes what is left open, and takes the mouse out of the way.
    void leave();

private:
    void watchForNestedLoop();
    void act();
    void chooseFile(QFileDialog& dialog);

    /// The popup, dialog or window that takes input.
    QWidget& front() const;
    void activateFront();
    /// Puts the pointer on one of the widgets in view, each as likely as the next however small it is.
    void aim();
    Qt::KeyboardModifiers anyModifiers();

    void sendMouse(QEvent::Type type, Qt::MouseButton button);
    void sendKey(Qt::Key key, Qt::KeyboardModifiers modifiers);
    void press();
    void move();
    void release();
    void doubleClick();
    void turnWheel();
    void type();

    QWidget& m_window;
    Chance& m_chance;
    const QString m_onlyFile;
    /// The depth of the event loop in which the running action began.
    int m_loopLevel = 0;
    QPointer<QWindow> m_pointerWindow;
    /// On the screen.
    QPoint m_pointer;
    int m_timeMs = 0;
    Qt::MouseButton m_heldButton = Qt::NoButton;
};
