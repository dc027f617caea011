#pragma once

#include <QProcess>
#include <QSize>

#include <memory>

struct xcb_connection_t;

/// An X server of our own on a free display, so that its processor time is that of our programs alone.
class XServer {
public:
    explicit XServer(QSize screen);
    ~XServer();

    /// For a program to be shown on this server.
    QProcessEnvironment environment() const;
    double processorMs() const;

private:
    QProcess m_server;
    QString m_display;
};

/// Hears every property change of the windows on the screen's root, from when it is made.
class PropertyWatch {
public:
    explicit PropertyWatch(const XServer& server);
    ~PropertyWatch();

    /// The names of the properties that have changed since the last call, once for each change.
    QStringList changes();

private:
    xcb_connection_t* m_connection;
};
