#pragma once
// A deadline for a step that could hang: when the step has not ended in time the test
// program stops with the given text, so that a hang fails its case instead of holding
// the whole run.

#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace vz {

class Watchdog {
public:
    Watchdog(const QString& what, std::chrono::milliseconds limit);
    // Ends the watch: the step came back in time.
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread;
};

} // namespace vz
