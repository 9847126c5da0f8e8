#pragma once
// Handlers that let pending events run can be entered again before they finish; a
// guard on a bool member turns the inner call away. Handlers called from the event
// loop go through runGuarded so that no exception escapes into Qt.

#include <functional>

namespace vz {

class ReentryGuard {
public:
    explicit ReentryGuard(bool& busy) : m_busy(busy), m_entered(!busy) { m_busy = true; }
    ~ReentryGuard()
    {
        if (m_entered)
            m_busy = false;
    }
    ReentryGuard(const ReentryGuard&) = delete;
    ReentryGuard& operator=(const ReentryGuard&) = delete;

    // False when the handler was already running: the caller returns at once.
    bool entered() const { return m_entered; }
    explicit operator bool() const { return m_entered; }

private:
    bool& m_busy;
    bool m_entered;
};

// Runs a handler; an exception is logged and stops there.
void runGuarded(const std::function<void()>& handler);

// The handler wrapped for a connection: each call goes through runGuarded.
std::function<void()> guardedSlot(std::function<void()> handler);

} // namespace vz
