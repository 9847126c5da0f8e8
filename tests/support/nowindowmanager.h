#pragma once
// The window system as it is with no window manager running (a kiosk session, a virtual
// display): a window that is shown does not become active by itself, only by the
// program's own request (activateWindow). Modal windows, which the toolkit activates
// itself, are left alone. The offscreen platform otherwise activates every window it
// shows, and would hide a window left without the focus.

#include <QObject>

namespace vz {

class NoWindowManager : public QObject {
public:
    NoWindowManager();
    ~NoWindowManager() override;
    NoWindowManager(const NoWindowManager&) = delete;
    NoWindowManager& operator=(const NoWindowManager&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace vz
