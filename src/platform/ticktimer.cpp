#include "ticktimer.h"

#include "waits.h"

#include <algorithm>

namespace vz {

namespace {
bool clockTicksHeld = false;
}

void TickTimer::holdClockTicks(bool held)
{
    clockTicksHeld = held;
}

TickTimer::TickTimer(QObject* parent)
    : QObject(parent)
{
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &TickTimer::tick);
}

void TickTimer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    update();
}

void TickTimer::setInterval(int ms)
{
    m_timer.setInterval(std::max(0, ms));
    m_timer.stop();
    update();
}

void TickTimer::tick()
{
    if (clockTicksHeld)
        return;
    if (!waitInProgress()) {
        emit timeout();
        return;
    }
    // One tick, however many fell in the wait, once the wait is over.
    if (m_tickHeld)
        return;
    m_tickHeld = true;
    whenNotWaiting(this, [this] {
        m_tickHeld = false;
        if (m_enabled)
            emit timeout();
    });
}

void TickTimer::update()
{
    // A QTimer of 0 ms would fire at every pass of the event loop.
    if (m_enabled && m_timer.interval() > 0) {
        if (!m_timer.isActive())
            m_timer.start();
    } else {
        m_timer.stop();
    }
}

} // namespace vz
