/*
 * Moves data to or from the desk as a row of requests, each of which waits for its answer before
 * the next goes out. run() lets one transfer in at a time, sends the edits still marked for the
 * desk and hands over to transferAll(), which takes the stored elements first and the library
 * kinds after them. Callers learn the reason of a failure from job.result, since the return value
 * says only that it failed or was aborted. Cancelling takes effect between two requests, not
 * during one.
 */
#include "console/link/Synchroniser.h"

#include "console/library/LibraryKinds.h"
#include "memapi/IMPClientProgressHandler.h"
#include "memapi/MemoryAccess.h"

#include <QCoreApplication>

namespace Console {
namespace {

std::vector<const Element*> elementsToTransfer(bool withLibraries)
{
    std::vector<const Element*> elements;
    for (const Element& element : catalogue().elements()) {
        if (element.isStored() && (withLibraries || element.number != Elements::kLibrary))
            elements.push_back(&element);
    }
    return elements;
}

HRESULT fail(const Synchroniser::Job& job, HRESULT reason)
{
    job.result = reason;
    return E_FAIL;
}

} // namespace

HRESULT Synchroniser::run(const Job& job)
{
    // A code that differs from the result, so that the caller tells it from a transfer that broke off.
    if (!(m_memory.MAPI_online() & kConsoleReachable))
        return fail(job, Link::kDeskUnreachable);
    // Test and set in one step. stepDone() runs the event loop, so a second call can arrive even
    // on the same thread while a transfer is under way.
    if (m_running.exchange(true))
        return fail(job, Link::kDeskBusy);
    // Cleared only once the run is claimed, so that a refused call does not wipe out the
    // cancelling of the running one.
    m_cancelled = false;
    sendPendingChanges();
    const HRESULT result = transferAll(job);
    m_running = false;
    return result;
}

// Gets going only if job.result is S_OK on entry, as stopped() reads any other value as a wish to
// abort.
HRESULT Synchroniser::transferAll(const Job& job)
{
    const std::vector elements = elementsToTransfer(job.withLibraries);
    const int steps = int(elements.size()) + (job.withLibraries ? kLibraryKinds : 0);
    int step = 0;
    const auto stepDone = [&](const QString& title) {
        if (job.progress)
            job.progress->reportProgress(0, ++step, steps, title.toStdU16String().c_str());
        QCoreApplication::processEvents();
    };
    const auto stopped = [&] { return job.result != S_OK || m_cancelled || m_memory.MAPI_closingDown(false) == S_OK; };

    for (const Element* element : elements) {
        if (stopped())
            return E_ABORT;
        if (const HRESULT result = transfer(*element, job.toDesk); result != S_OK)
            return fail(job, result);
        if (!job.toDesk)
            m_memory.MAPI_flushUndoBuffers();
        stepDone(element->name.sliced(1));
    }
    if (!job.withLibraries)
        return S_OK;

    // The banks from the desk replace the editor's only once all of them have come, and then all at once.
    std::vector<DocumentContent::LibraryEntry> entries =
        job.toDesk ? m_libraries.internalEntries() : std::vector<DocumentContent::LibraryEntry>();
    // `entries` was filled before the loop, so edits that the event loop lets in between two banks
    // are not sent.
    for (int kind = 0; kind < kLibraryKinds; ++kind) {
        if (stopped())
            return E_ABORT;
        const HRESULT result = job.toDesk ? sendBank(kind, entries) : fetchBank(kind, entries);
        if (result != S_OK)
            return fail(job, result);
        stepDone(QStringLiteral("Library"));
    }
    if (!job.toDesk) {
        if (!m_libraries.replaceInternalEntries(entries))
            return fail(job, E_FAIL);
        // One report for all entries, as after a load.
        m_libraries.changed(-1, -1, false);
    }
    return S_OK;
}

// A kind without entries still sends its bank, as an empty list.
HRESULT Synchroniser::sendBank(int kind, const std::vector<DocumentContent::LibraryEntry>& entries)
{
    std::vector<EntryBytes> bank;
    for (const DocumentContent::LibraryEntry& each : entries) {
        if (each.kind == kind)
            bank.push_back({each.number, {each.bytes.begin(), each.bytes.end()}});
    }
    return m_link.request(Message{Command::PutBank, 0, kind, 0, packEntries(bank)});
}

HRESULT Synchroniser::fetchBank(int kind, std::vector<DocumentContent::LibraryEntry>& entries)
{
    std::vector<int> values;
    if (const HRESULT result = m_link.request(Message{Command::GetBank, 0, kind}, &values); result != S_OK)
        return result;
    const std::optional bank = unpackEntries(values);
    if (!bank)
        return E_FAIL;
    for (const EntryBytes& each : *bank) {
        const auto* bytes = reinterpret_cast<const char*>(each.bytes.data());
        entries.push_back({kind, each.number, QByteArray(bytes, qsizetype(each.bytes.size()))});
    }
    return S_OK;
}

HRESULT Synchroniser::transfer(const Element& element, bool toDesk)
{
    Message message{toDesk ? Command::Put : Command::Get, 0, element.number};
    if (toDesk) {
        // Held for the copy only, as request() waits for an answer that needs the lock to be
        // received.
        const TMemoryLock lock(m_memory);
        const std::span values = m_store.values().of(element);
        message.values.assign(values.begin(), values.end());
    }
    return m_link.request(std::move(message));
}

void Synchroniser::sendPendingChanges()
{
    const TMemoryLock lock(m_memory);
    for (const Element& element : catalogue().elements()) {
        // The tally bounds the loop: with marks at positions 2 and 5 it ends after position 5. The
        // lock keeps other threads from adding marks meanwhile.
        for (int position = 0; m_store.hasMarks(element.number, kCommitMark); ++position) {
            if (const Cell cell = element.cellAt(position); m_store.takeMarks(cell, kCommitMark))
                m_link.sendChange(cell, m_store.values()[cell]);
        }
    }
}

} // namespace Console
