#pragma once
// The base of every window. It raises the window's own activation (first show, return
// from a modal form of ours, the user's switch from another form of ours; never after
// a message box or dialog, never on a return from another application), asks the window
// system for the focus when shown (no window manager may give it) and, for any window of
// the program that hides while holding it, gives it back to the window that window was
// shown over, draws the focus and the default button's look from the start, runs focus
// handlers and keys sent by code from the deferred queue, gives the window key preview,
// default (Enter) and cancel (Esc) buttons, access keys in which the window's own
// controls win over its menu bar, and the Options menu on a right-button release.
//
// A form is never destroyed while one of its own handlers is on the stack: every event
// delivered to the form or to anything it owns (controls, timers, actions, boxes), and
// every piece of deferred work of the form, runs inside a HandlerScope that counts on the
// form. A deferred delete of the form, or of anything inside it, that arrives while the
// count is above zero (a close from inside a nested run: letting events run, a wait, a
// message box or a modal form) is held and posted again once the count is back at zero.
// A handler that let events run asks isClosing() and returns at once when its form went.

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QVarLengthArray>
#include <functional>
#include <vector>

class QAction;
class QEventLoop;
class QWindow;
class QKeyEvent;
class QMouseEvent;

namespace vz {

class Form : public QMainWindow {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // True from the moment a close of the form was accepted until it is shown again: a
    // handler that let events run, waited or showed a box returns at once when its form
    // is closing, as the form is unloaded once that handler ends.
    bool isClosing() const { return m_closing; }
    // How many handlers of the form (or of anything it owns) are running now.
    int handlerDepth() const { return m_handlerDepth; }

    // Shows the form application-modal and returns once it has been closed or hidden;
    // the form of ours that was active before is then activated.
    void showModal();
    bool isShownModal() const { return m_modalLoop != nullptr; }

    // An access key that several usable controls share moves the focus to the next of
    // them instead of clicking one; Enter then presses the focused button.
    //
    // Enter anywhere clicks the default button, unless the focus is on another command
    // button, which is clicked instead; Esc clicks the cancel button. Either may be
    // reassigned at any time, or cleared with nullptr.
    void setDefaultButton(QAbstractButton* button);
    QAbstractButton* defaultButton() const { return m_default; }
    void setCancelButton(QAbstractButton* button);
    // The push button drawn as the default: the focused one, or else the default button.
    QPushButton* defaultLook() const { return m_defaultLook; }
    QAbstractButton* cancelButton() const { return m_cancel; }

    // A right-button release over a listed control (or anything inside it) pops the
    // menu up at the pointer. The form itself may be listed.
    void setPopupMenu(QMenu* menu) { m_popup = menu; }
    QMenu* popupMenu() const { return m_popup; }
    void addPopupControl(QWidget* control);
    // A control with mouse handling of its own: a right-button release over it (or
    // anything inside it) pops up nothing, even inside a listed control, and goes no
    // further.
    void addPopupExclusion(QWidget* control);

    // A key typed by code: handled after the current handler, by whichever widget has
    // the focus then, with key preview first.
    void sendKey(int keyCode, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Work that runs after the current handler, in order with focus handlers and keys.
    void postDeferred(std::function<void()> work);
    // A control's got-focus and lost-focus handlers run from the deferred queue, only
    // when the form's focused control really changes.
    void setGotFocusHandler(QWidget* control, std::function<void()> handler);
    void setLostFocusHandler(QWidget* control, std::function<void()> handler);

    // The form of ours activated last (nullptr when none is).
    static Form* activeForm();

    // The controls an Alt key press reaches, in the order Tab visits them: usable ones
    // only, shown and not lying under another control.
    QList<QWidget*> accessKeyTargets(const QKeyEvent& event) const;

    // What the window system reports when the user switches from `from` (another form, a
    // dialog or message box, or nullptr for another application) to `to`.
    static void simulateSwitch(QWidget* from, Form* to);

protected:
    virtual void onActivate() {}
    // The form itself got the focus (none of its controls can take it).
    virtual void onGotFocus() {}
    // Key preview: runs before the focused control sees the key; true consumes it.
    virtual bool onKeyDown(int keyCode, Qt::KeyboardModifiers modifiers);
    // A typed character, after onKeyDown; true consumes it.
    virtual bool onKeyPress(QChar character);
    // Whether Enter or Space on a focused command button clicks it; a window refuses
    // while a stray key there would do harm. The key is then swallowed.
    virtual bool buttonTakesKeys(const QAbstractButton* button) const;
    // Asked before the form closes; false keeps it open. fromTitleBar is true when the
    // user closed it from the title bar, false when code closed it. A close that arrives
    // while another runs (during a box the query or the unload shows) is refused without
    // asking: the running one decides.
    virtual bool onQueryClose(bool fromTitleBar);
    // The form is closing for good (not asked when the close was refused).
    virtual void onUnload() {}

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class FormEvents;
    friend class HandlerScope;
    friend class Application;

    void windowActivated(QWidget* previous);
    // takeFocus: the form was shown and asks the window system for the focus first.
    void postActivation(bool takeFocus = false);
    void raiseActivation();
    bool hasFocusableControl() const;
    void focusMovedTo(QWidget* widget);
    void drawDefaultLook();
    // Before and after a key or click of the user's: the focus handlers due by then run.
    void catchUpWithInput();
    // After a key or click of the user's: a menu bar left with the focus once its menus
    // closed gives it back to the control of its window that had it.
    static void giveKeysBackFromMenuBar();
    // To the control that had the keys before the bar or menu holder took them.
    void giveKeysBackFrom(QWidget* holder);
    bool filterKey(QWidget* receiver, QKeyEvent* event, bool shortcutOverride);
    bool refusesButtonKey(QWidget* receiver, QKeyEvent* event) const;
    QWidget* accessKeyTarget(const QKeyEvent& event) const;
    // The menu bar's title an Alt key opens when no control of the window takes it.
    QAction* menuAccessTarget(const QKeyEvent& event) const;
    // True when the release is to go no further (an excluded control).
    bool filterRightRelease(QWidget* receiver, const QMouseEvent& event);

    struct FocusHandlers {
        std::function<void()> gotFocus;
        std::function<void()> lostFocus;
    };

    QPointer<QAbstractButton> m_default;
    QPointer<QPushButton> m_defaultLook;
    QPointer<QAbstractButton> m_cancel;
    QPointer<QMenu> m_popup;
    QList<QPointer<QWidget>> m_popupControls;
    QList<QPointer<QWidget>> m_popupExclusions;
    QHash<QWidget*, FocusHandlers> m_focusHandlers;
    QPointer<QWidget> m_activeControl;
    QEventLoop* m_modalLoop = nullptr;
    // Set by a show: the window system's activation that follows it is the same one.
    bool m_activationOwed = false;
    // The menu bar held the keys when the user's last key or click had been handled.
    bool m_barHeldKeys = false;
    bool m_closing = false;
    // Set while a close of the form runs (its query and its unload, with any box they show).
    bool m_inClose = false;
    int m_handlerDepth = 0;
    // Deferred deletes of the form or its contents, held until its handlers have ended.
    std::vector<QPointer<QObject>> m_heldDeletes;
};

// Counts a running handler on every form that owns the receiver (the receiver itself
// when it is a form, and each form above it). Deferred work of a form that is not
// delivered as an event to the form opens one itself.
class HandlerScope {
public:
    explicit HandlerScope(QObject* receiver);
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

    // A deferred delete of object, or of anything inside it, while a form above it (or
    // object itself) runs a handler: held on that form, and true.
    static bool holdDelete(QObject* object);

private:
    QVarLengthArray<QPointer<Form>, 2> m_forms;
};

// The application object of every program with forms: each event is delivered inside a
// HandlerScope of its receiver, and a deferred delete aimed at a busy form (or at
// anything inside one) waits until that form's handlers have ended.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Lets pending events run inside a handler of caller; false when caller was closed
// meanwhile, and the handler then returns at once.
bool letPendingEventsRun(const Form& caller);

// Places a widget by its designed geometry in twips.
void placeTwips(QWidget* widget, double left, double top, double width, double height);

// Whether another control of the window lies over the control's centre, so that the
// user cannot see or reach it there.
bool isCoveredInWindow(const QWidget* control);

// A panel laid over a window's controls that hides while it holds the focus would hand it
// on down the Tab order: the focus goes back to back instead, the control that had it
// before the panel showed. False when back is gone, lies in the panel or cannot take it.
bool giveFocusBack(QWidget* back, const QWidget* panel);

} // namespace vz
