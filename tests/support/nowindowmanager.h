#pragma once
// The window system as it is with no window manager running (a kiosk session, a virtual
// display): a window that is shown does not become active by itself, only by the
// program's own request (activateWindow). Modal windows, which the toolkit activates
// itself, are left alone. The offscreen platform otherwise activates every window it
// shows, and would hide a window left without the focus.
//
// The keyboard's hand-back is answered as a real display answers it: not at once, but
// when the program next waits for events. A program that closes one window straight
// into another has shown the second by then. A window that a modal one blocks passes
// the activation on to the modal window, as the toolkit does on X11. A press into a
// window that is not active asks for its activation too, as the toolkit does on X11,
// answered as late. The display gives a window the keys when it is asked, not when the
// program learns of it: a window that hides before then takes them along to the
// screen's root, where no window of the program has them.

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <vector>

namespace vz {

class NoWindowManager : public QObject {
public:
    NoWindowManager();
    ~NoWindowManager() override;
    NoWindowManager(const NoWindowManager&) = delete;
    NoWindowManager& operator=(const NoWindowManager&) = delete;

    // Lets the program wait for events once, as it does between the user's actions: the
    // display answers what was asked of it meanwhile.
    static void waitForEvents();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answerRequests();

    std::vector<QPointer<QWindow>> m_requested;
    // The screen's root: the focus falls to it with a window that hides holding it.
    QWindow m_root;
};

} // namespace vz
