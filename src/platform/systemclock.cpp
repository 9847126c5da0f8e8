#include "systemclock.h"

#include "waits.h"

namespace vz {

SystemClock::SystemClock()
{
    m_started.start();
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

qint64 SystemClock::elapsedMs() const
{
    return m_started.elapsed();
}

void SystemClock::sleepMs(int ms)
{
    idleEventLoop(ms);
}

} // namespace vz
