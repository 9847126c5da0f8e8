#pragma once
// A timer control: ticks every interval (1000 ms unless set) while enabled. An
// interval of 0 never ticks. Ticks that fall in a wait come as one tick after it.

#include <QObject>
#include <QTimer>

namespace vz {

class TickTimer : public QObject {
    Q_OBJECT
public:
    explicit TickTimer(QObject* parent = nullptr);

    // Enabling an enabled timer does not restart its count.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    // Restarts the count of an enabled timer.
    void setInterval(int ms);
    int interval() const { return m_timer.interval(); }
    bool isRunning() const { return m_timer.isActive(); }

    // Tests drive ticks themselves: while held, the clock's ticks are let go, so a slow
    // machine adds none to those a test counts.
    static void holdClockTicks(bool held);

signals:
    void timeout();

private:
    void update();
    void tick();

    QTimer m_timer;
    bool m_enabled = false;
    bool m_tickHeld = false;
};

} // namespace vz
