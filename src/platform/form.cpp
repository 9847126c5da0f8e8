#include "form.h"

#include "deferred.h"
#include "keyboardhandback.h"
#include "keys.h"
#include "menus.h"
#include "panel3d.h"
#include "reentry.h"
#include "steadypalettestyle.h"
#include "units.h"
#include "waits.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QEventLoop>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QThread>
#include <QToolBar>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace vz {

namespace {

QPointer<Form> g_activeForm;
// The top-level window that the window system activated last; nullptr while another
// application has the activation.
QPointer<QWidget> g_lastActiveWindow;

bool usable(const QWidget* widget)
{
    return widget && widget->isEnabled() && widget->isVisibleTo(widget->window());
}

bool insideBars(const QWidget* widget, const QWidget* form)
{
    for (const QWidget* w = widget; w && w != form; w = w->parentWidget()) {
        if (qobject_cast<const QToolBar*>(w) || qobject_cast<const QMenuBar*>(w)
            || qobject_cast<const QStatusBar*>(w))
            return true;
    }
    return false;
}

QString accessKeyText(const QWidget* widget)
{
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->buddy() ? label->text() : QString();
    if (auto* frame = qobject_cast<const Frame3D*>(widget))
        return frame->useMnemonic() ? frame->caption() : QString();
    return {};
}

// Alt with a letter (Shift or not) is a command, never a typed character. AltGr comes as
// no modifier, or as Ctrl+Alt, and its characters stay typable.
bool isAltCommand(const QKeyEvent& event)
{
    const auto held = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return held == Qt::AltModifier && !event.text().isEmpty() && event.text().at(0).isPrint();
}

// Left and Right from an open menu pass over a title with no menu of its own (the Help
// title): the bar would light it and close the menu, leaving a title lit that holds no
// keys, so that the next Esc reached the window. The bar still takes the steps itself,
// so that the menu reached opens with its first entry chosen. A title lit with no menu
// open holds the keys, and steps onto every title.
bool stepOverBareTitles(QMenuBar* bar, QKeyEvent* key)
{
    static bool stepping = false;
    QAction* current = bar->activeAction();
    if (stepping || !current || !QApplication::activePopupWidget()
        || (key->key() != Qt::Key_Left && key->key() != Qt::Key_Right))
        return false;
    const QList<QAction*> titles = bar->actions();
    const qsizetype count = titles.size();
    const qsizetype at = titles.indexOf(current);
    if (at < 0)
        return false;
    const qsizetype step = (key->key() == Qt::Key_Right) == bar->isLeftToRight() ? 1 : count - 1;
    QAction* target = nullptr;
    for (qsizetype n = 1; n < count && !target; ++n) {
        QAction* title = titles[(at + n * step) % count];
        if (title->isVisible() && title->isEnabled() && !title->isSeparator() && title->menu()
            && title->menu()->isEnabled())
            target = title;
    }
    key->accept();
    if (!target)
        return true; // no other menu: the open one stays
    stepping = true;
    for (qsizetype n = 0; n < count && bar->activeAction() != target; ++n) {
        QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
        QCoreApplication::sendEvent(bar, &again);
    }
    stepping = false;
    return true;
}

void focusFirstInside(QWidget* container)
{
    for (QWidget* w = container->nextInFocusChain(); w && w != container; w = w->nextInFocusChain()) {
        if (container->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && usable(w)) {
            w->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
}

} // namespace

// One application-wide filter: Qt's own activation also fires after message boxes and
// on returns from other applications, and keys must reach the form before its controls.
class FormEvents : public QObject {
public:
    static void install()
    {
        static QPointer<QCoreApplication> installedOn;
        if (!qApp || installedOn == qApp)
            return;
        installedOn = qApp;
        qApp->installEventFilter(new FormEvents(qApp));
        if (!qobject_cast<Application*>(qApp))
            qWarning() << "forms need vz::Application: windows may be deleted under their handlers";
    }

    static void windowActivated(QWidget* window, QWidget* previous)
    {
        // A form whose show was not followed by its activation owes nothing any more.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* form = qobject_cast<Form*>(top); form && form != window)
                form->m_activationOwed = false;
        }
        if (auto* form = qobject_cast<Form*>(window))
            form->windowActivated(previous);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && watched->isWindowType()) {
            // A window-system close (title bar, Alt+F4) of a form whose close is running:
            // Qt's widget would answer "closed" and the native window would go at once,
            // from under the box that close shows.
            if (Form* form = formOf(static_cast<QWindow*>(watched)); form && form->m_inClose) {
                event->ignore();
                return true;
            }
            return false;
        }
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::WindowActivate:
            // A window system's activation that comes late (asked for by a click on a
            // window that has closed since, or on one a modal form now blocks) is no
            // switch: with no window manager the focus requests of ours race the
            // clicks' own.
            if (widget->isWindow() && !isStaleActivation(widget)) {
                QWidget* previous = g_lastActiveWindow;
                g_lastActiveWindow = widget;
                KeyboardHandBack::activated(widget);
                if (KeyboardHandBack::answersHandBack(widget))
                    previous = nullptr;
                if (previous != widget)
                    windowActivated(widget, previous);
            }
            break;
        case QEvent::WindowDeactivate:
            if (widget->isWindow() && !QApplication::activeWindow()) {
                g_lastActiveWindow = nullptr;
                KeyboardHandBack::deactivated(widget);
            }
            break;
        case QEvent::Show:
            if (widget->isWindow()) {
                // Every window of ours, its dialogs and boxes too, draws the focus from the
                // start, as the access keys are underlined from the start: the toolkit
                // would wait for the first Tab.
                if (widget->windowType() != Qt::Popup)
                    widget->setAttribute(Qt::WA_KeyboardFocusChange);
                if (!event->spontaneous())
                    KeyboardHandBack::shown(widget);
            }
            break;
        case QEvent::Hide:
            // A spontaneous hide is the window manager's (a window minimised).
            if (widget->isWindow() && !event->spontaneous())
                KeyboardHandBack::hidden(widget);
            break;
        case QEvent::FocusIn:
            if (auto* form = qobject_cast<Form*>(widget->window()))
                form->focusMovedTo(widget);
            break;
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (auto* form = qobject_cast<Form*>(widget->window())) {
                auto* key = static_cast<QKeyEvent*>(event);
                if (event->spontaneous() && event->type() != QEvent::KeyRelease)
                    form->catchUpWithInput();
                if (form->refusesButtonKey(widget, key)) {
                    // Taking the override keeps shortcuts off; the press and release that
                    // follow are swallowed.
                    key->accept();
                    return event->type() != QEvent::ShortcutOverride;
                }
                // A key the menu bar gets (passed on by its open menu, or an access key
                // handed to it) is the bar's own: the window has seen it already or was
                // never meant to.
                if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
                    // A title's access key handed to the bar opens that title: no
                    // control's shortcut with the same key (one lying under a panel,
                    // say) may take it on the way.
                    if (event->type() == QEvent::ShortcutOverride && form->menuAccessTarget(*key)) {
                        key->accept();
                        return true;
                    }
                    return event->type() == QEvent::KeyPress && stepOverBareTitles(bar, key);
                }
                if (event->type() != QEvent::KeyRelease)
                    return form->filterKey(widget, key, event->type() == QEvent::ShortcutOverride);
            } else if (event->type() == QEvent::KeyPress && widget->testAttribute(Qt::WA_InputMethodEnabled)
                       && isAltCommand(*static_cast<QKeyEvent*>(event))) {
                // A text box of a dialog: its buttons' access keys are shortcuts, already
                // tried.
                event->accept();
                return true;
            }
            break;
        case QEvent::Shortcut:
            // The form gives access keys to the controls in sight; the toolkit's own
            // access key of a control lying under another would still press it and
            // click it a moment later, when the user has gone on.
            if (auto* form = qobject_cast<Form*>(widget->window());
                form && widget != form && !insideBars(widget, form) && isCoveredInWindow(widget)) {
                event->accept();
                return true;
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (event->spontaneous())
                KeyboardHandBack::pressed(widget->window());
            break;
        case QEvent::MouseButtonRelease:
            if (auto* form = qobject_cast<Form*>(widget->window())) {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                if (mouse->button() == Qt::RightButton && form->filterRightRelease(widget, *mouse))
                    return true;
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    using QObject::QObject;

    static bool isStaleActivation(const QWidget* window)
    {
        if (!window->isVisible())
            return true;
        const QWidget* modal = QApplication::activeModalWidget();
        return modal && modal != window && !modal->isAncestorOf(window);
    }

    static Form* formOf(const QWindow* window)
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* form = qobject_cast<Form*>(top); form && form->windowHandle() == window)
                return form;
        }
        return nullptr;
    }
};

// ---------------------------------------------------------------- handler scopes

namespace {

bool onUserInterfaceThread(const QObject* object)
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && object->thread() == app->thread() && QThread::currentThread() == app->thread();
}

} // namespace

HandlerScope::HandlerScope(QObject* receiver)
{
    if (!receiver || !onUserInterfaceThread(receiver))
        return;
    // Every event passes here: only windows are asked whether they are forms.
    for (QObject* o = receiver; o; o = o->parent()) {
        if (!o->isWidgetType() || !static_cast<QWidget*>(o)->isWindow())
            continue;
        if (auto* form = qobject_cast<Form*>(o)) {
            ++form->m_handlerDepth;
            m_forms.append(QPointer<Form>(form));
        }
    }
}

HandlerScope::~HandlerScope()
{
    for (const QPointer<Form>& form : m_forms) {
        if (!form || --form->m_handlerDepth > 0)
            continue;
        // The last handler has ended: what was held is deleted once control is back in
        // the event loop, as a delete asked for now would be.
        const auto held = std::move(form->m_heldDeletes);
        form->m_heldDeletes.clear();
        for (const QPointer<QObject>& object : held) {
            if (object)
                QCoreApplication::postEvent(object, new QDeferredDeleteEvent());
        }
    }
}

bool HandlerScope::holdDelete(QObject* object)
{
    if (!object || !onUserInterfaceThread(object))
        return false;
    for (QObject* o = object; o; o = o->parent()) {
        auto* form = qobject_cast<Form*>(o);
        if (!form || form->m_handlerDepth <= 0)
            continue;
        auto& held = form->m_heldDeletes;
        if (std::find(held.begin(), held.end(), object) == held.end())
            held.emplace_back(object);
        return true;
    }
    return false;
}

namespace {

// The form whose window receives a key or mouse button event of the user's.
Form* formTakingInput(QObject* receiver, const QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        break;
    default:
        return nullptr;
    }
    if (!event->spontaneous() || !receiver->isWidgetType())
        return nullptr;
    return qobject_cast<Form*>(static_cast<QWidget*>(receiver)->window());
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    installSteadyPaletteStyle();
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::DeferredDelete) {
        if (HandlerScope::holdDelete(receiver))
            return true;
        // The receiver is going: no scope may count on it.
        return QApplication::notify(receiver, event);
    }
    // Work that the user's key or click queued (focus handlers, keys sent by code) runs
    // as soon as the event has been handled, before anything is painted, so that what
    // the key changed is drawn with it and never one key behind.
    QPointer<Form> form = formTakingInput(receiver, event);
    // Read before the event is handled: a widget that passes it on resends it as its own.
    // Alt let go leaves a lit title in the menu bar.
    const bool userInput = event->spontaneous()
        && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease
            || event->type() == QEvent::MouseButtonRelease);
    bool result = false;
    {
        HandlerScope scope(receiver);
        result = QApplication::notify(receiver, event);
    }
    if (form && form->handlerDepth() == 0 && !waitInProgress())
        form->catchUpWithInput();
    if (userInput)
        Form::giveKeysBackFromMenuBar();
    return result;
}

// ---------------------------------------------------------------- Form

Form::Form(QWidget* parent) : QMainWindow(parent)
{
    FormEvents::install();
}

Form::~Form()
{
    // The controls outlive this body; their destruction must not reach the handler map.
    for (auto it = m_focusHandlers.cbegin(); it != m_focusHandlers.cend(); ++it)
        disconnect(it.key(), &QObject::destroyed, this, nullptr);
    if (m_modalLoop)
        m_modalLoop->quit();
}

Form* Form::activeForm()
{
    return g_activeForm;
}

void Form::simulateSwitch(QWidget* from, Form* to)
{
    if (!to)
        return;
    g_lastActiveWindow = to;
    FormEvents::windowActivated(to, from);
}

bool Form::onKeyDown(int, Qt::KeyboardModifiers)
{
    return false;
}

bool Form::onKeyPress(QChar)
{
    return false;
}

bool Form::onQueryClose(bool)
{
    return true;
}

void Form::showModal()
{
    if (m_modalLoop)
        return;
    QPointer<Form> previous = g_activeForm;
    if (previous == this || (previous && !previous->isVisible()))
        previous = nullptr;
    // The form that opened this one, when the last activation went astray.
    if (!previous && parentWidget())
        previous = qobject_cast<Form*>(parentWidget()->window());
    if (isVisible())
        hide(); // modality takes effect only from a show
    setWindowModality(Qt::ApplicationModal);
    QPointer<Form> self(this);
    QEventLoop loop;
    m_modalLoop = &loop;
    show();
    // A form may close itself while it is being shown; then there is nothing to wait for.
    if (self && isVisible())
        loop.exec(QEventLoop::DialogExec);
    if (self) {
        m_modalLoop = nullptr;
        setWindowModality(Qt::NonModal);
    }

    // The window system reactivates the opener too; that activation finds this form
    // hidden and raises nothing, so the opener's activation is raised here, once.
    if (previous && previous->isVisible()) {
        HandlerScope scope(previous);
        previous->activateWindow();
        previous->raiseActivation();
    }
}

void Form::setDefaultButton(QAbstractButton* button)
{
    m_default = button;
    drawDefaultLook();
}

void Form::drawDefaultLook()
{
    // As on the desktop, Enter presses a focused command button, so that one looks like
    // the default; with the focus elsewhere the window's default button does. The keys
    // themselves are handled by filterKey.
    QWidget* focus = m_activeControl;
    auto* focused = qobject_cast<QPushButton*>(focus && focus->window() == this ? focus : nullptr);
    QPushButton* look = focused ? focused : qobject_cast<QPushButton*>(m_default.data());
    if (m_defaultLook == look)
        return;
    if (m_defaultLook)
        m_defaultLook->setDefault(false);
    m_defaultLook = look;
    if (look)
        look->setDefault(true);
}

void Form::setCancelButton(QAbstractButton* button)
{
    m_cancel = button;
}

void Form::addPopupExclusion(QWidget* control)
{
    if (control && !m_popupExclusions.contains(control))
        m_popupExclusions.append(control);
}

void Form::addPopupControl(QWidget* control)
{
    if (control && !m_popupControls.contains(control))
        m_popupControls.append(control);
}

void Form::sendKey(int keyCode, Qt::KeyboardModifiers modifiers)
{
    QPointer<Form> self(this);
    DeferredQueue::instance().post([self, keyCode, modifiers] {
        if (!self)
            return;
        HandlerScope scope(self);
        const KeyStroke stroke = keyStrokeFor(keyCode, modifiers);
        if (stroke.key == Qt::Key_unknown)
            return;
        QWidget* target = QApplication::focusWidget();
        if (!target)
            target = self->focusWidget();
        if (!target)
            target = self;
        QPointer<QWidget> receiver(target);
        QKeyEvent press(QEvent::KeyPress, stroke.key, stroke.modifiers, stroke.text);
        QApplication::sendEvent(receiver, &press);
        if (receiver) {
            QKeyEvent release(QEvent::KeyRelease, stroke.key, stroke.modifiers, stroke.text);
            QApplication::sendEvent(receiver, &release);
        }
    });
}

void Form::postDeferred(std::function<void()> work)
{
    QPointer<Form> self(this);
    DeferredQueue::instance().post([self, work = std::move(work)] {
        if (!self)
            return;
        HandlerScope scope(self);
        runGuarded(work);
    });
}

void Form::setGotFocusHandler(QWidget* control, std::function<void()> handler)
{
    if (!control)
        return;
    if (!m_focusHandlers.contains(control))
        connect(control, &QObject::destroyed, this, [this, control] { m_focusHandlers.remove(control); });
    m_focusHandlers[control].gotFocus = std::move(handler);
}

void Form::setLostFocusHandler(QWidget* control, std::function<void()> handler)
{
    if (!control)
        return;
    if (!m_focusHandlers.contains(control))
        connect(control, &QObject::destroyed, this, [this, control] { m_focusHandlers.remove(control); });
    m_focusHandlers[control].lostFocus = std::move(handler);
}

void Form::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) {
        m_closing = false;
        m_activationOwed = true;
        postActivation(true);
    }
}

void Form::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    if (m_modalLoop && isHidden())
        m_modalLoop->quit();
}

void Form::closeEvent(QCloseEvent* event)
{
    // A close that arrives while one is running (from a box its unload shows: the title
    // bar again, Alt+F4, a posted close) is refused; the running close decides.
    ReentryGuard closing(m_inClose);
    if (!closing) {
        event->ignore();
        return;
    }
    bool mayClose = true;
    const bool fromTitleBar = event->spontaneous();
    runGuarded([&] { mayClose = onQueryClose(fromTitleBar); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    m_closing = true;
    runGuarded([&] { onUnload(); });
    event->accept();
}

void Form::windowActivated(QWidget* previous)
{
    g_activeForm = this;
    if (m_activationOwed) {
        m_activationOwed = false;
        return;
    }
    // Only a switch from another form of ours that is still shown: a hidden one has just
    // closed (a modal one raises the activation itself), and dialogs, message boxes and
    // other applications raise nothing.
    auto* from = qobject_cast<Form*>(previous);
    if (!from || from == this || !from->isVisible())
        return;
    postActivation();
}

void Form::postActivation(bool takeFocus)
{
    QPointer<Form> self(this);
    DeferredQueue::instance().post([self, takeFocus] {
        if (!self || !self->isVisible())
            return;
        HandlerScope scope(self);
        if (takeFocus) {
            // Where no window manager runs, nothing but the program gives a shown
            // window the focus; the window system's activation that follows is the one
            // raised here already.
            self->activateWindow();
        }
        self->raiseActivation();
    });
}

void Form::raiseActivation()
{
    g_activeForm = this;
    QPointer<Form> self(this);
    runGuarded([this] { onActivate(); });
    if (!self || !isVisible() || hasFocusableControl())
        return;
    // Nothing of the form can take the focus, so the form takes it itself.
    setFocus(Qt::ActiveWindowFocusReason);
    if (self)
        focusMovedTo(this);
}

bool Form::hasFocusableControl() const
{
    const auto widgets = findChildren<QWidget*>();
    for (const QWidget* w : widgets) {
        if (w->window() == this && (w->focusPolicy() & Qt::TabFocus) && usable(w))
            return true;
    }
    return false;
}

void Form::giveKeysBackFromMenuBar()
{
    // In a window where no control had the focus, the toolkit leaves it with the bar
    // (after a switch between menus) or with the menu that has just closed, and the
    // letters typed next would open titles or choose entries unseen. The bar holds the
    // keys only while a title is drawn lit, in every window of ours, active or not: with
    // no window manager keys reach the window under the pointer.
    if (QApplication::activePopupWidget())
        return;
    if (auto* menu = qobject_cast<QMenu*>(QApplication::focusWidget())) {
        if (auto* form = qobject_cast<Form*>(QApplication::activeWindow()))
            form->giveKeysBackFrom(menu);
    }
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* form = qobject_cast<Form*>(top);
        if (!form || !form->isVisible())
            continue;
        auto* bar = qobject_cast<QMenuBar*>(form->menuWidget());
        if (bar && menuBarHoldsKeys(bar)) {
            form->m_barHeldKeys = true;
            continue;
        }
        // A bar left from a window that was not active clears its own focus, and has no
        // control of the window's to give it back to.
        const bool barLeft = std::exchange(form->m_barHeldKeys, false);
        QWidget* focus = form->focusWidget();
        if (qobject_cast<QMenuBar*>(focus) || (barLeft && !focus))
            form->giveKeysBackFrom(focus);
    }
}

void Form::giveKeysBackFrom(QWidget* holder)
{
    QWidget* control = m_activeControl;
    if (control && usable(control) && (control == this || isAncestorOf(control)))
        control->setFocus(Qt::OtherFocusReason);
    else if (holder)
        holder->clearFocus();
}

void Form::catchUpWithInput()
{
    // A focus change made by code in a window that is not active brings no focus-in
    // event, and the handlers of one that did may still wait in the deferred queue;
    // either way the user's next key would overtake them (a key handed on to the
    // answer box, say, and lost there). They run first.
    if (QWidget* focus = focusWidget(); focus && focus != m_activeControl)
        focusMovedTo(focus);
    DeferredQueue::instance().drain();
}

void Form::focusMovedTo(QWidget* widget)
{
    // The menu bar holds the focus only for a moment while it switches menus: the
    // window's control keeps the keys, and its focus handlers do not run.
    if (widget == m_activeControl || qobject_cast<QMenuBar*>(widget))
        return;
    QPointer<QWidget> old = m_activeControl;
    m_activeControl = widget;
    drawDefaultLook();
    QPointer<Form> self(this);
    auto post = [self](QWidget* control, std::function<void()> handler) {
        if (!handler)
            return;
        QPointer<QWidget> guard(control);
        DeferredQueue::instance().post([self, guard, handler = std::move(handler)] {
            if (!self || !guard)
                return;
            HandlerScope scope(self);
            runGuarded(handler);
        });
    };
    if (old) {
        if (auto it = m_focusHandlers.constFind(old); it != m_focusHandlers.constEnd())
            post(old, it->lostFocus);
    }
    if (widget == this) {
        post(this, [this] { onGotFocus(); });
        return;
    }
    if (auto it = m_focusHandlers.constFind(widget); it != m_focusHandlers.constEnd())
        post(widget, it->gotFocus);
}

bool Form::buttonTakesKeys(const QAbstractButton*) const
{
    return true;
}

bool Form::refusesButtonKey(QWidget* receiver, QKeyEvent* event) const
{
    const int key = event->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space)
        return false;
    auto* button = qobject_cast<QPushButton*>(receiver);
    if (!button)
        return false;
    bool takes = true;
    runGuarded([&] { takes = buttonTakesKeys(button); });
    return !takes;
}

bool Form::filterKey(QWidget* receiver, QKeyEvent* event, bool shortcutOverride)
{
    // Qt hands a key the focused control ignored on to its parents; the form has seen
    // it already.
    const QWidget* focus = focusWidget();
    if (focus && focus != receiver && receiver->isAncestorOf(focus))
        return false;

    QWidget* accessTarget = accessKeyTarget(*event);
    QAction* menuTarget = accessTarget ? nullptr : menuAccessTarget(*event);
    if (shortcutOverride) {
        // Taking the override keeps the menu bar's shortcut from firing: the window's own
        // control wins, and the bar's titles are opened here, with Shift held or not.
        if (accessTarget || menuTarget) {
            event->accept();
            return true;
        }
        return false;
    }
    if (menuTarget) {
        event->accept();
        // A bar that cannot take the key (one of its menus open, its title out of sight)
        // hands it on to its window, which would hand it to the bar again without end.
        static bool handingToBar = false;
        if (handingToBar)
            return true;
        auto* bar = qobject_cast<QMenuBar*>(menuWidget());
        if (menuTarget->menu() && bar) {
            // The bar's own key handling opens the title with its first usable entry
            // chosen, so that one Enter runs it. Shift is left out, as the bar's titles
            // answer Alt with their letter alone.
            const int key = event->key();
            QKeyEvent press(QEvent::KeyPress, key, Qt::AltModifier, QString(QChar(char16_t(key))));
            handingToBar = true;
            QCoreApplication::sendEvent(bar, &press);
            handingToBar = false;
        } else {
            menuTarget->trigger();
        }
        return true;
    }
    if (accessTarget) {
        event->accept();
        const QList<QWidget*> sharing = accessKeyTargets(*event);
        if (sharing.size() > 1) {
            // The key names several controls: the focus moves on to the next of them.
            qsizetype at = -1;
            const QWidget* focus = focusWidget();
            for (qsizetype i = 0; i < sharing.size(); ++i) {
                if (focus && (sharing[i] == focus || sharing[i]->isAncestorOf(focus)))
                    at = i;
            }
            QWidget* next = sharing[(at + 1) % sharing.size()];
            if (next->focusPolicy() & Qt::TabFocus)
                next->setFocus(Qt::ShortcutFocusReason);
            else
                focusFirstInside(next);
            return true;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(accessTarget)) {
            if (button->isCheckable())
                button->setFocus(Qt::ShortcutFocusReason);
            button->click();
        } else if (auto* label = qobject_cast<QLabel*>(accessTarget)) {
            label->buddy()->setFocus(Qt::ShortcutFocusReason);
        } else {
            focusFirstInside(accessTarget);
        }
        return true;
    }

    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool noCtrlAlt = !(modifiers & (Qt::ControlModifier | Qt::AltModifier));
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && noCtrlAlt) {
        if (auto* button = qobject_cast<QPushButton*>(receiver); button && button->isEnabled()) {
            event->accept();
            button->click();
            return true;
        }
        if (usable(m_default)) {
            event->accept();
            m_default->click();
            return true;
        }
    }
    if (key == Qt::Key_Escape && noCtrlAlt) {
        // A title lit from the keyboard holds the keys; should one reach the window all the
        // same, Esc leaves the bar, and only the next one is the window's.
        if (auto* bar = qobject_cast<QMenuBar*>(menuWidget()); bar && menuBarHoldsKeys(bar)) {
            event->accept();
            QKeyEvent leave(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(bar, &leave);
            return true;
        }
    }
    if (key == Qt::Key_Escape && noCtrlAlt && usable(m_cancel)) {
        event->accept();
        m_cancel->click();
        return true;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return false;

    QPointer<Form> self(this);
    QPointer<QWidget> target(receiver);
    if (const int code = legacyKeyCode(*event)) {
        bool consumed = false;
        runGuarded([&] { consumed = onKeyDown(code, modifiers); });
        if (consumed || !self || !target) {
            event->accept();
            return true;
        }
    }
    if (isAltCommand(*event)) {
        // No control or menu took it: it does nothing, and no text box types it.
        event->accept();
        return true;
    }
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0) != QChar(0x7f)) {
        bool consumed = false;
        runGuarded([&] { consumed = onKeyPress(text.at(0)); });
        if (consumed || !self || !target) {
            event->accept();
            return true;
        }
    }
    return false;
}

QWidget* Form::accessKeyTarget(const QKeyEvent& event) const
{
    const QList<QWidget*> targets = accessKeyTargets(event);
    return targets.isEmpty() ? nullptr : targets.front();
}

QAction* Form::menuAccessTarget(const QKeyEvent& event) const
{
    const auto* bar = qobject_cast<const QMenuBar*>(menuWidget());
    if (!bar || !bar->isVisible())
        return nullptr;
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const int key = event.key();
    if (modifiers != Qt::AltModifier
        || !((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)))
        return nullptr;
    const QKeySequence wanted(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(key)));
    const auto titles = bar->actions();
    for (QAction* title : titles) {
        if (title->isVisible() && title->isEnabled() && !title->isSeparator()
            && QKeySequence::mnemonic(title->text()) == wanted)
            return title;
    }
    return nullptr;
}

QList<QWidget*> Form::accessKeyTargets(const QKeyEvent& event) const
{
    QList<QWidget*> targets;
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (modifiers != Qt::AltModifier)
        return targets;
    const int key = event.key();
    if (!((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)))
        return targets;
    const QKeySequence wanted(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(key)));
    const auto widgets = findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (w->window() != this || !usable(w) || insideBars(w, this) || isCoveredInWindow(w))
            continue;
        const QString text = accessKeyText(w);
        if (!text.isEmpty() && QKeySequence::mnemonic(text) == wanted)
            targets.append(w);
    }
    // In the order the Tab key visits them, so the focus moves as it would.
    if (targets.size() > 1) {
        QList<QWidget*> ordered;
        QWidget* start = const_cast<Form*>(this);
        for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
            for (QWidget* t : targets) {
                if ((t == w || t->isAncestorOf(w)) && !ordered.contains(t))
                    ordered.append(t);
            }
        }
        for (QWidget* t : targets) {
            if (!ordered.contains(t))
                ordered.append(t);
        }
        return ordered;
    }
    return targets;
}

bool Form::focusNextPrevChild(bool next)
{
    // Tab passes over controls that lie under another one (a panel shown over them).
    QWidget* start = focusWidget();
    for (int steps = 0; steps < 500; ++steps) {
        if (!QMainWindow::focusNextPrevChild(next))
            return false;
        QWidget* now = focusWidget();
        if (!now || now == start || !isCoveredInWindow(now))
            return true;
    }
    return true;
}

bool Form::filterRightRelease(QWidget* receiver, const QMouseEvent& event)
{
    // Qt passes a release the control ignored on to its parents: one popup is enough.
    if (!m_popup || m_popup->isVisible())
        return false;
    const QPoint global = event.globalPosition().toPoint();
    // A release over an excluded control goes no further, also once Qt has passed it on
    // to a parent.
    for (const QPointer<QWidget>& excluded : m_popupExclusions) {
        if (excluded && excluded->isVisible() && (excluded == receiver || receiver->isAncestorOf(excluded))
            && excluded->rect().contains(excluded->mapFromGlobal(global)))
            return true;
    }
    for (QWidget* w = receiver; w; w = w->parentWidget()) {
        if (m_popupExclusions.contains(w))
            return true;
        if (w != this && (qobject_cast<QToolBar*>(w) || qobject_cast<QMenuBar*>(w)
                          || qobject_cast<QStatusBar*>(w)))
            return false;
        if (m_popupControls.contains(w)) {
            if (w->rect().contains(w->mapFromGlobal(global)))
                m_popup->popup(global);
            return false;
        }
        if (w == this)
            return false;
    }
    return false;
}

bool letPendingEventsRun(const Form& caller)
{
    QPointer<const Form> guard(&caller);
    letPendingEventsRun();
    return guard && !caller.isClosing();
}

void placeTwips(QWidget* widget, double left, double top, double width, double height)
{
    if (widget)
        widget->setGeometry(twipsRect(left, top, width, height));
}

bool isCoveredInWindow(const QWidget* control)
{
    if (!control || control->testAttribute(Qt::WA_TransparentForMouseEvents))
        return false;
    const QWidget* window = control->window();
    if (window == control)
        return false;
    const QPoint centre = control->mapTo(window, control->rect().center());
    const QWidget* top = window->childAt(centre);
    return top && top != control && !control->isAncestorOf(top);
}

bool giveFocusBack(QWidget* back, const QWidget* panel)
{
    if (!back || !back->isEnabled() || !back->isVisible() || panel->isAncestorOf(back))
        return false;
    back->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace vz
