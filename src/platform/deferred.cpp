#include "deferred.h"

#include "reentry.h"
#include "waits.h"

#include <QCoreApplication>
#include <QTimer>

namespace vz {

DeferredQueue& DeferredQueue::instance()
{
    static DeferredQueue queue;
    return queue;
}

void DeferredQueue::post(std::function<void()> work)
{
    m_queue.push_back(std::move(work));
    if (!m_scheduled && QCoreApplication::instance()) {
        m_scheduled = true;
        // Focus handlers and keys sent by code belong after the handler that raised
        // them, so a wait inside that handler holds them.
        whenNotWaiting(QCoreApplication::instance(), [this] {
            m_scheduled = false;
            drain();
        });
    }
}

void DeferredQueue::drain()
{
    // Each item is removed before it runs, so a nested drain (a message box shown by
    // one of them) only carries on with the rest and nothing runs twice.
    while (!m_queue.empty()) {
        auto work = std::move(m_queue.front());
        m_queue.pop_front();
        runGuarded(work);
    }
}

void letPendingEventsRun()
{
    DeferredQueue::instance().drain();
    QCoreApplication::processEvents();
    DeferredQueue::instance().drain();
}

} // namespace vz
