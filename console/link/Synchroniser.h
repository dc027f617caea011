#pragma once

#include "console/library/LibraryBanks.h"
#include "console/link/Link.h"

#include <atomic>

class IMPClientProgressHandler;

namespace Console {

/// Copies the scene and setup data between the editor and the desk, element by element, and then, if asked, the
/// internal library banks, kind by kind. The file banks stay.
class Synchroniser {
public:
    struct Job {
        bool toDesk;
        bool withLibraries;
        IMPClientProgressHandler* progress; ///< may be null
        HRESULT& result;                    ///< non-zero stops the transfer; gets the reason of a failure
    };

    Synchroniser(IMemAPI& memory, Store& store, Link& link, LibraryBanks& libraries)
        : m_memory(memory), m_store(store), m_link(link), m_libraries(libraries)
    {
    }

    /// Runs the event loop between the elements. Do not hold the memory lock. S_OK, E_ABORT or E_FAIL.
    HRESULT run(const Job& job);
    /// Any thread.
    void cancel() { m_cancelled = true; }

private:
    HRESULT transferAll(const Job& job);
    HRESULT transfer(const Element& element, bool toDesk);
    HRESULT sendBank(int kind, const std::vector<DocumentContent::LibraryEntry>& entries);
    HRESULT fetchBank(int kind, std::vector<DocumentContent::LibraryEntry>& entries);
    void sendPendingChanges();

    IMemAPI& m_memory;
    Store& m_store;
    Link& m_link;
    LibraryBanks& m_libraries;
    std::atomic<bool> m_running = false;
    std::atomic<bool> m_cancelled = false;
};

} // namespace Console
