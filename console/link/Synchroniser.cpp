#include "console/link/Synchroniser.h"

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
    if (m_running.exchange(true))
        return fail(job, Link::kDeskBusy);
    m_cancelled = false;
    sendPendingChanges();
    const HRESULT result = transferAll(job);
    m_running = false;
    return result;
}

HRESULT Synchroniser::transferAll(const Job& job)
{
    const std::vector elements = elementsToTransfer(job.withLibraries);
    for (int step = 0; const Element* element : elements) {
        if (job.result != S_OK || m_cancelled || m_memory.MAPI_closingDown(false) == S_OK)
            return E_ABORT;
        if (const HRESULT result = transfer(*element, job.toDesk); result != S_OK)
            return fail(job, result);
        if (!job.toDesk)
            m_memory.MAPI_flushUndoBuffers();
        if (job.progress) {
            const std::u16string title = element->name.sliced(1).toStdU16String();
            job.progress->reportProgress(0, ++step, int(elements.size()), title.c_str());
        }
        QCoreApplication::processEvents();
    }
    return S_OK;
}

HRESULT Synchroniser::transfer(const Element& element, bool toDesk)
{
    Message message{toDesk ? Command::Put : Command::Get, 0, element.number};
    if (toDesk) {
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
        for (int position = 0; m_store.hasMarks(element.number, kCommitMark); ++position) {
            if (const Cell cell = element.cellAt(position); m_store.takeMarks(cell, kCommitMark))
                m_link.sendChange(cell, m_store.values()[cell]);
        }
    }
}

} // namespace Console
