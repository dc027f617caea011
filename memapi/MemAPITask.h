#pragma once

#include "memapi/IMemAPI.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

/// The worker that turns the console's change marks into notifications and commits. The console library runs it.
/// It only ever tries the memory lock and holds it for one cell, so the GUI thread never waits long.
class VX9T_EXPORT MemAPITask : public QThread {
public:
    explicit MemAPITask(IMemAPI* memory) : m_memory(memory) {}
    ~MemAPITask() override;

    void run() override;
    virtual void requestTermination();
    virtual void processSingleElement(int element);

    /// Asks for a scan. Any thread.
    void alert() const;
    /// Announces one cell now, on the calling thread. False when it has no observer or notifications are suspended.
    bool alertProxy(int element, int parameter, int channel);
    bool wakeRequest() const { return m_wakeCount > 0; }

private:
    bool takeWakeRequests();
    bool lockUnlessTerminating();
    void processCell(short element, short parameter, short channel, unsigned commitMask, unsigned observeMask);

    IMemAPI* m_memory;
    mutable QMutex m_wakeMutex;
    mutable QWaitCondition m_wakeCondition;
    mutable std::atomic<int> m_wakeCount = 0;
    std::atomic<bool> m_terminate = false;
};
