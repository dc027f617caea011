#include "memapi/MemAPITask.h"

#include "memapi/MemoryAccess.h"
#include "memapi/TObserverProxy.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

constexpr int kIdleWaitMs = 750;
/// The lock is mostly held for some microseconds, so the worker looks again soon, and then less and less often.
constexpr std::chrono::microseconds kFirstLockRetry{20};
constexpr std::chrono::microseconds kLongestLockRetry{1000};
constexpr int kPassesPerCycle = 2;

} // namespace

MemAPITask::~MemAPITask()
{
    MemAPITask::requestTermination();
    wait();
}

void MemAPITask::run()
{
    const int elementCount = m_memory ? m_memory->MAPI_elementCount(nullptr) : 0;
    while (takeWakeRequests()) {
        for (int pass = 0; pass < kPassesPerCycle; ++pass) {
            for (int element = 0; element < elementCount && !m_terminate; ++element)
                processSingleElement(element);
        }
    }
}

void MemAPITask::requestTermination()
{
    m_terminate = true;
    alert();
}

void MemAPITask::processSingleElement(int element)
{
    if (!m_memory || !lockUnlessTerminating())
        return;
    const unsigned observeMask = m_memory->MAPI_observeMask(nullptr);
    const unsigned commitMask = m_memory->MAPI_commitMask(nullptr);
    const bool changed = m_memory->MAPI_elementChanged(element, commitMask | observeMask) == S_OK;
    m_memory->MAPI_lock(false);
    if (!changed)
        return;

    const int parameterCount = m_memory->MAPI_parameterCount(element, nullptr);
    const int channelCount = m_memory->MAPI_channelCount(element, nullptr);
    for (int parameter = 0; parameter < parameterCount; ++parameter) {
        for (int channel = 0; channel < channelCount; ++channel) {
            if (!lockUnlessTerminating())
                return;
            processCell(element, parameter, channel, commitMask, observeMask);
            m_memory->MAPI_lock(false);
        }
    }
}

void MemAPITask::processCell(short element, short parameter, short channel, unsigned commitMask, unsigned observeMask)
{
    // Asking clears the mark, so both are always asked.
    const bool committed = m_memory->MAPI_cellChanged(element, parameter, channel, commitMask, 1) == S_OK;
    const bool observed = m_memory->MAPI_cellChanged(element, parameter, channel, observeMask, 1) == S_OK;
    if (committed || observed)
        alertProxy(element, parameter, channel);
    if (int value = 0;
        committed && !m_terminate && m_memory->MAPI_readCell(&value, element, parameter, channel) == S_OK)
        m_memory->MAPI_commitCell(element, parameter, channel, value);
}

void MemAPITask::alert() const
{
    if (m_wakeCount++ > 0)
        return;
    // Under the mutex, so that the wake cannot fall between the worker's test and its wait.
    const QMutexLocker locker(&m_wakeMutex);
    m_wakeCondition.wakeAll();
}

bool MemAPITask::alertProxy(int element, int parameter, int channel)
{
    if (!m_memory)
        return false;
    const TMemoryLock lock(*m_memory);
    TObserverProxy* observer = m_memory->MAPI_findObserver(observerKey(element, parameter, channel), nullptr);
    if (!observer || m_memory->MAPI_blocked() == S_OK)
        return false;
    observer->activate(nullptr);
    return true;
}

bool MemAPITask::takeWakeRequests()
{
    const QMutexLocker locker(&m_wakeMutex);
    while (!m_terminate && m_wakeCount.exchange(0) == 0)
        m_wakeCondition.wait(&m_wakeMutex, kIdleWaitMs);
    return !m_terminate;
}

bool MemAPITask::lockUnlessTerminating()
{
    for (auto retry = kFirstLockRetry; !m_terminate; retry = std::min(2 * retry, kLongestLockRetry)) {
        if (m_memory->MAPI_tryLock() == S_OK)
            return true;
        std::this_thread::sleep_for(retry);
    }
    return false;
}
