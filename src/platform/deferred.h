#pragma once
// Focus handlers and keys sent by code run after the handler that caused them has
// ended, in the order they were raised. Qt runs focusInEvent inside setFocus(), so
// forms post such work here instead.

#include <deque>
#include <functional>

namespace vz {

class DeferredQueue {
public:
    static DeferredQueue& instance();

    // Runs after the current handler, from the event loop (or at the next drain).
    void post(std::function<void()> work);
    // Runs everything queued now, and whatever that queues, in FIFO order.
    void drain();
    bool empty() const { return m_queue.empty(); }

private:
    std::deque<std::function<void()>> m_queue;
    bool m_scheduled = false;
};

// "Let pending events run": the deferred queue, then Qt's own pending events.
void letPendingEventsRun();

} // namespace vz
