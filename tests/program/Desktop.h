#pragma once

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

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

    // The server has the input when these return, and programs get it in this order.
    void click(QPoint at);
    void drag(QPoint from, QPoint to);
    /// A drag that carries something: it moves on after the program has taken it up, and again over the target.
    void carry(QPoint from, QPoint to);
    /// Such as "ctrl+s".
    void press(const QString& keys);
    void type(const QString& text);

    /// The title of the window that gets the keys.
    QString focusedTitle() const;
    QImage picture() const;

private:
    void setUpEnvironment();
    bool startServer(QSize screenSize);
    bool startWindowManager();
    void xdotool(const QStringList& arguments);

    const QTemporaryDir m_home;
    QProcessEnvironment m_environment;
    std::optional<Program> m_server;
    std::optional<Program> m_windowManager;
};
