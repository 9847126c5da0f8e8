#pragma once
// The computer's clock.

#include "services.h"

#include <QElapsedTimer>

namespace vz {

class SystemClock : public Clock {
public:
    SystemClock();
    QDateTime now() const override;
    qint64 elapsedMs() const override;
    void sleepMs(int ms) override;

private:
    QElapsedTimer m_started;
};

} // namespace vz
