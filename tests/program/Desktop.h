#pragma once

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

struct xcb_connection_t;

/// A desktop of the test's own: an X server, a window manager without decorations, a home folder, and xdotool as the
/// user's hands. Whatever it starts ends with it, or with the test's process.
class Desktop {
public:
    /// A program on the desktop. Its output and its errors are read as one.
    class Program : public QProcess {
    public:
        Program(const Desktop& desktop, const QString& program, const QStringList& arguments);
        ~Program() override;
    };

    /// False, with the reason as a test failure, when the desktop does not come up.
    [[nodiscard]] bool start(QSize screenSize);
    QString homeFile(const QString& name) const { return m_home.filePath(name); }

    // The server has the input when these return, and programs get it in this order. A press of a button or a key
    // waits until no client holds the pointer: a popup, or one that is closing, would take the press for itself. Qt's
    // popups hold the keyboard together with the pointer.
    void click(QPoint at);
    void drag(QPoint from, QPoint to);
    void mouseDown(QPoint at);
    void moveTo(QPoint to);
    void mouseUp();
    /// Such as "ctrl+s".
    void press(const QString& keys);
    /// Keys for the menu or popup that is open and holds the input.
    void pressInPopup(const QString& keys);
    /// Into the focused field, where a popup that opens while the text is typed passes the rest on to it.
    void type(const QString& text);

    /// The title of the window that gets the keys.
    QString focusedTitle() const;
    QImage picture() const;

    /// True while a client holds the pointer: a pressed button, an open menu or popup, a drag.
    bool pointerIsHeld() const;
    /// True once a program has begun a drag since forgetDrag(): it then owns the selection that drops are read from.
    bool dragHasBegun() const;
    void forgetDrag();

private:
    void setUpEnvironment();
    bool startServer(QSize screenSize);
    bool startWindowManager();
    bool connect();
    void waitUntilPointerIsFree();
    void xdotool(const QStringList& arguments);

    struct Disconnect {
        void operator()(xcb_connection_t* connection) const;
    };

    const QTemporaryDir m_home;
    QProcessEnvironment m_environment;
    std::optional<Program> m_server;
    std::optional<Program> m_windowManager;
    /// The test's own connection to the server, through which it looks at what the hands cannot see.
    std::unique_ptr<xcb_connection_t, Disconnect> m_connection;
    uint32_t m_dragSelection = 0;
};
