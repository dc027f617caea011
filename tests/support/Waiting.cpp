#include "tests/support/Waiting.h"

#include "memapi/MemoryAccess.h"
#include "platform/appserver/TMarshallEvent.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace {

/// Only a failing test waits this long, so it can allow for a sanitized build on a loaded machine.
constexpr int kPatienceMs = 60'000;
constexpr int kPollMicroseconds = 200;

bool isQuiet(IMemAPI& memory)
{
    // The worker clears a mark and posts its events under one lock, so nothing is between the two while we look.
    const TMemoryLock lock(memory);
    const unsigned marks = memory.MAPI_observeMask(nullptr) | memory.MAPI_commitMask(nullptr);
    for (short element = 0; element < memory.MAPI_elementCount(nullptr); ++element) {
        if (memory.MAPI_elementChanged(element, marks) == S_OK)
            return false;
    }
    return TMarshallEvent::outstanding() == 0;
}

} // namespace

bool waitUntil(const std::function<bool()>& condition)
{
    for (const QDeadlineTimer deadline(kPatienceMs); !deadline.hasExpired(); QThread::usleep(kPollMicroseconds)) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (condition())
            return true;
    }
    return false;
}

void settle(IMemAPI& memory)
{
    EXPECT_TRUE(waitUntil([&] { return isQuiet(memory); })) << "The memory never came to rest";
}
