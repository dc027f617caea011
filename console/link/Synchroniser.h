#pragma once

#include "console/link/Link.h"

#include <atomic>

class IMPClientProgressHandler;

namespace Console {

/// Copies the scene and setup data between the editor and the desk, element by element.
class Synchroniser {
public:
    struct Job {
        bool toDesk;
        bool withLibraries;
        IMPClientProgressHandler* progress; ///< may be null
        HRESULT& result;                    ///< non-zero stops the transfer; gets the reason of a failure
    };

    Synchroniser(IMemAPI& memory, Store& store, Link& link) : m_memory(memory), m_store(store), m_link(link) {}

    /// Runs the event loop between the elements. Do not hold the memory lock. S_OK, E_ABORT or E_FAIL.
    HRESULT run(const Job& job);
    /// Any thread.
    void cancel() { m_cancelled = true; }

private:
    HRESULT transferAll(const Job& job);
    HRESULT transfer(const Element& element, bool toDesk);
    void sendPendingChanges();

    IMemAPI& m_memory;
    Store& m_store;
    Link& m_link;
    std::atomic<bool> m_running = false;
    std::atomic<bool> m_cancelled = false;
};

} // namespace Console
