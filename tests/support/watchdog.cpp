#include "support/watchdog.h"

#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace vz {

Watchdog::Watchdog(const QString& what, std::chrono::milliseconds limit)
{
    // Formed now: the thread that would have to form it later is the one that hangs.
    const QByteArray text = QStringLiteral("\nwatchdog: %1 did not end within %2 ms\n")
                                .arg(what)
                                .arg(limit.count())
                                .toUtf8();
    m_thread = std::thread([this, text, limit] {
        std::unique_lock lock(m_mutex);
        if (m_done.wait_for(lock, limit, [this] { return m_finished; }))
            return;
        [[maybe_unused]] const ssize_t written = ::write(2, text.constData(), size_t(text.size()));
        std::_Exit(EXIT_FAILURE);
    });
}

Watchdog::~Watchdog()
{
    {
        std::lock_guard lock(m_mutex);
        m_finished = true;
    }
    m_done.notify_one();
    m_thread.join();
}

} // namespace vz
