#pragma once

#include <QObject>

class IClientServices;
class IMemAPI;

/// Brings the "&Synchronization" menu up to date each time it is about to show.
class SurroundQObject : public QObject {
    Q_OBJECT

public:
    static constexpr char kMenu[] = "&Synchronization";
    // Where the host puts the two items, by their menu order.
    static constexpr int kResynchronizeItem = 0;
    static constexpr int kOfflineEditItem = 1;

    SurroundQObject(IClientServices& services, IMemAPI& memory) : m_services(services), m_memory(memory) {}

public slots:
    /// "Offline Edit" is checked while the editor does not edit online; "Re-Synchronize..." is enabled only while it
    /// does and the console is reachable.
    void menuAboutToShow();

private:
    IClientServices& m_services;
    IMemAPI& m_memory;
};
