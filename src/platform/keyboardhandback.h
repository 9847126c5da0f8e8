#pragma once
// Where no window manager runs, a window that hides leaves the keyboard with nobody: the
// window system gives it to the screen's root, and keys then reach a window only while
// the pointer lies over it. So any window of ours that held the activation when it hid (a
// message box, a dialog of the toolkit's, the help window, a form) hands it back to the
// window it was shown over, or, where that one is gone, to the window of ours used last
// that is still shown. So does a window that hides while the keys are on their way to it:
// a press on its Close asked the window system to activate it, and the window system
// then takes the keys along with it. A window manager hands them back itself, to the
// same window: that activation is then no change and raises nothing.
//
// The forms' application-wide event filter tells it what happens to the top-level
// windows; nothing else calls it.

#include <functional>

class QWidget;
class QWindow;

namespace vz {

class KeyboardHandBack {
public:
    static void activated(QWidget* window);
    // The toolkit takes the activation from a window just before its hide event: the
    // window is known to have held it until the events of that moment have run.
    static void deactivated(QWidget* window);
    // A press of the user's into the window: where it is not active, the toolkit asks the
    // window system to activate it.
    static void pressed(QWidget* window);
    static void shown(QWidget* window);
    static void hidden(QWidget* window);
    // The activation that answers a hand-back is no switch between windows, however late
    // the window system delivers it (other windows may have been active meanwhile).
    static bool answersHandBack(const QWidget* window);
};

// How the keyboard is handed back: a request to the window system to activate a window.
// A real display answers it only later, when the program next waits for events; a
// stand-in for such a display replaces the request (an empty function restores it).
void setActivationRequest(std::function<void(QWindow*)> request);

} // namespace vz
