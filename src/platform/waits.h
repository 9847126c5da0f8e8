#pragma once
// Every wait the program makes (the pauses after an answer, a sound played to its end,
// the steps of an animation) goes through here. When a wait begins, whatever the windows
// changed so far is painted; while it lasts the windows keep painting (uncovered, moved,
// redrawn) and the processor idles in the event loop. The user's keys are kept: once the
// outermost wait has ended they are handed on in the order typed, each as if typed then
// (shortcuts, access keys, the form's key preview, default and cancel buttons, and the
// control that has the focus by then); a window closed meanwhile drops its own, and a
// window that a box shown after the wait blocks gets them once the box has closed. Clicks
// and other pointer input are dropped, not kept. A dialog opened during the wait takes
// its own keys and clicks at once. Work that would otherwise step into the middle of the
// waiting handler is held until no wait runs: the ticks of timer controls, the deferred
// focus handlers and keys sent by code, and a window's close from its title bar.

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

namespace vz {

// Lets ms pass through the installed clock, as a wait.
void pauseMs(int ms);

// Paints every change still waiting to be painted, in every window, now.
void paintPending();

// True while a wait runs (any number of them nested).
bool waitInProgress();

// True from the moment the window system asked window to close during a wait until that
// close is handed on, after the wait. Long work in steps can stop at its next step.
bool closeHeld(const QWidget* window);

// Runs work from the event loop once no wait runs; dropped when context has gone.
void whenNotWaiting(QObject* context, std::function<void()> work);

// Marks the scope of a wait: paints what is pending, then keeps the user's keys, drops
// the rest of the user's input and holds close requests until the outermost scope ends. Clocks and players wrap their
// event loops in one; a scope does not itself wait.
class WaitScope {
public:
    WaitScope();
    ~WaitScope();
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;

private:
    bool m_active;
};

// Runs the event loop, as a wait, for ms of real time.
void idleEventLoop(int ms);

// For a wait on work of another thread: wake() may be called from any thread and makes
// waitUntil look at its condition again.
class WaitWaker {
public:
    WaitWaker();
    ~WaitWaker();
    void wake();

private:
    friend bool waitUntil(const std::function<bool()>&, int, const std::shared_ptr<WaitWaker>&);
    struct State;
    std::shared_ptr<State> m_state;
};

// Runs the event loop, as a wait, until done() holds (looked at again after each wake)
// or timeoutMs have passed; returns done().
bool waitUntil(const std::function<bool()>& done, int timeoutMs, const std::shared_ptr<WaitWaker>& waker);

} // namespace vz
