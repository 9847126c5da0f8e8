#include "waits.h"

#include "reentry.h"
#include "services.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <deque>
#include <vector>

QT_BEGIN_NAMESPACE
// Qt's entry for a key from the window system (QTest's too): shortcut override, shortcuts
// and access keys, then the window and its focus widget, as for a typed key.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                                    const QString& text, bool autorep, ushort count);
QT_END_NAMESPACE

namespace vz {

namespace {

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::NativeGesture:
    case QEvent::Gesture:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::WhatsThis:
        return true;
    default:
        return false;
    }
}

bool isKey(QEvent::Type type)
{
    return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
}

// The top-level window a key event was sent to, or through.
QWindow* keyWindow(QObject* receiver)
{
    if (receiver->isWindowType())
        return static_cast<QWindow*>(receiver);
    if (receiver->isWidgetType())
        return static_cast<QWidget*>(receiver)->window()->windowHandle();
    return nullptr;
}

// Whether the newest modal window keeps keys from window (Qt's rule, for that one modal).
bool blockedByModal(const QWindow* window)
{
    const QWindow* modal = QGuiApplication::modalWindow();
    if (!modal || modal == window || modal->isAncestorOf(window, QWindow::IncludeTransients))
        return false;
    if (modal->modality() == Qt::ApplicationModal)
        return true;
    return window->isAncestorOf(modal, QWindow::IncludeTransients);
}

// Keys typed during a wait, kept in the order typed and handed to their windows once no
// wait runs, each through Qt's own path for a typed key. While keys are kept, later keys
// for the same windows queue behind them, so none overtakes another.
class HeldKeys : public QObject {
public:
    using QObject::QObject;

    // Takes a key event aimed at window. Its shortcut override is taken too, so that no
    // shortcut fires for it now: the press follows and is kept.
    void take(QWindow* window, QKeyEvent* key);
    bool keptFor(const QWindow* window) const;
    void replayWhenFree();

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    struct Key {
        QPointer<QWindow> window;
        QEvent::Type type;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        bool autoRepeat;
        ushort count;
    };
    // A stuck key repeats for as long as it is held down: once this many key events are
    // kept, presses are dropped with their repeats' releases; a few releases more have
    // room, so that a kept press keeps its release.
    static constexpr std::size_t kMaxPresses = 256;
    static constexpr std::size_t kMaxKeys = kMaxPresses + 64;

    void replay();
    void filterApplication(bool on);

    std::deque<Key> m_keys;
    std::vector<int> m_overflowing; // keys whose repeated presses found no room
    QPointer<QWindow> m_replayingTo;
    bool m_replaying = false;
    bool m_scheduled = false;
    bool m_filtering = false;
};

HeldKeys& heldKeys();

void noteCloseAsked(QWindow* window);

// Installed on the application while a wait runs: it sees every event first.
class InputDropper : public QObject {
public:
    std::vector<QPointer<QWindow>> heldCloses;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        // The window system's close (the title bar) reaches the window's handle; a
        // widget's close() made by the program's own code goes to the widget directly.
        if (event->type() == QEvent::Close && receiver->isWindowType()) {
            auto* window = static_cast<QWindow*>(receiver);
            event->ignore();
            if (std::find(heldCloses.begin(), heldCloses.end(), window) == heldCloses.end())
                heldCloses.emplace_back(window);
            noteCloseAsked(window);
            return true;
        }
        // A dialog opened during the wait must stay answerable.
        if (!isUserInput(event->type()) || belongsToNewModal(receiver))
            return false;
        // Keys are the user's type-ahead and act after the wait; clicks and the rest are
        // dropped, as aimed at a screen that has changed since.
        if (isKey(event->type())) {
            if (QWindow* window = keyWindow(receiver)) {
                heldKeys().take(window, static_cast<QKeyEvent*>(event));
                return true;
            }
        }
        event->ignore();
        return true;
    }

private:
    QPointer<QWidget> m_modalAtStart = QApplication::activeModalWidget();

    bool belongsToNewModal(QObject* receiver) const
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == m_modalAtStart)
            return false;
        if (receiver->isWindowType())
            return static_cast<QWindow*>(receiver) == modal->windowHandle();
        return receiver->isWidgetType() && static_cast<QWidget*>(receiver)->window() == modal;
    }
};

struct WaitState {
    int depth = 0;
    std::vector<QPointer<QWindow>> closesAsked; // held or not yet handed on
    std::unique_ptr<InputDropper> dropper;
    struct Held {
        QPointer<QObject> context;
        std::function<void()> work;
    };
    std::vector<Held> held;
};

WaitState& state()
{
    static WaitState s;
    return s;
}

HeldKeys& heldKeys()
{
    static QPointer<HeldKeys> keys;
    if (!keys)
        keys = new HeldKeys(QCoreApplication::instance());
    return *keys;
}

void HeldKeys::take(QWindow* window, QKeyEvent* key)
{
    key->accept();
    if (key->type() == QEvent::ShortcutOverride)
        return;
    const int code = key->key();
    const bool overflowing = std::find(m_overflowing.begin(), m_overflowing.end(), code) != m_overflowing.end();
    if (key->type() == QEvent::KeyPress) {
        if (m_keys.size() >= kMaxPresses) {
            if (!overflowing)
                m_overflowing.push_back(code);
            return;
        }
    } else {
        if (!key->isAutoRepeat())
            std::erase(m_overflowing, code);
        if ((overflowing && key->isAutoRepeat()) || m_keys.size() >= kMaxKeys)
            return;
    }
    m_keys.push_back({window, key->type(), code, key->modifiers(), key->text(), key->isAutoRepeat(),
                      ushort(std::max(1, key->count()))});
    filterApplication(true);
}

bool HeldKeys::keptFor(const QWindow* window) const
{
    return std::any_of(m_keys.begin(), m_keys.end(), [window](const Key& k) { return k.window == window; });
}

void HeldKeys::replayWhenFree()
{
    if (m_keys.empty() || m_scheduled)
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_scheduled = false;
            replay();
        },
        Qt::QueuedConnection);
}

void HeldKeys::replay()
{
    // A key being replayed runs its handler to the end before the next one; a wait keeps
    // them all, and its end calls again.
    if (m_replaying || waitInProgress())
        return;
    m_replaying = true;
    while (!m_keys.empty() && !waitInProgress()) {
        const Key& next = m_keys.front();
        // A window closed meanwhile takes its keys with it.
        if (!next.window || !next.window->isVisible()) {
            m_keys.pop_front();
            continue;
        }
        // A box shown after the wait has its own keys; the window's follow once it closes.
        if (blockedByModal(next.window))
            break;
        const Key key = next;
        m_keys.pop_front();
        m_replayingTo = key.window;
        runGuarded([&key] {
            qt_handleKeyEvent(key.window, key.type, key.key, key.modifiers, key.text, key.autoRepeat, key.count);
        });
    }
    m_replayingTo = nullptr;
    m_replaying = false;
    if (m_keys.empty()) {
        m_overflowing.clear();
        filterApplication(false);
    }
}

void HeldKeys::filterApplication(bool on)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (on == m_filtering || !app)
        return;
    m_filtering = on;
    if (on)
        app->installEventFilter(this);
    else
        app->removeEventFilter(this);
}

bool HeldKeys::eventFilter(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::WindowUnblocked) {
        if (receiver->isWindowType() && keptFor(static_cast<QWindow*>(receiver)))
            replayWhenFree();
        return false;
    }
    // During a wait the wait's own filter decides.
    if (!isKey(event->type()) || waitInProgress())
        return false;
    QWindow* window = keyWindow(receiver);
    if (!window || (m_replaying && window == m_replayingTo) || !keptFor(window))
        return false;
    take(window, static_cast<QKeyEvent*>(event));
    return true;
}

void noteCloseAsked(QWindow* window)
{
    auto& asked = state().closesAsked;
    std::erase_if(asked, [](const QPointer<QWindow>& w) { return w.isNull(); });
    if (std::find(asked.begin(), asked.end(), window) == asked.end())
        asked.emplace_back(window);
}

void runWhenFree(QPointer<QObject> context, std::function<void()> work)
{
    if (!context)
        return;
    if (waitInProgress()) {
        state().held.push_back({context, std::move(work)});
        return;
    }
    runGuarded(work);
}

void release()
{
    auto held = std::move(state().held);
    state().held.clear();
    for (auto& item : held) {
        if (!item.context)
            continue;
        QPointer<QObject> context = item.context;
        QMetaObject::invokeMethod(
            context.data(), [context, work = std::move(item.work)] { runWhenFree(context, work); },
            Qt::QueuedConnection);
    }
}

} // namespace

void paintPending()
{
    if (!QCoreApplication::instance())
        return;
    // Widgets post what makes them paint (polish and layout requests, then update
    // requests); sending those now paints them.
    for (QEvent::Type type : {QEvent::PolishRequest, QEvent::LayoutRequest, QEvent::UpdateLater,
                              QEvent::UpdateRequest}) {
        QCoreApplication::sendPostedEvents(nullptr, type);
    }
}

bool closeHeld(const QWidget* window)
{
    if (!window || !window->windowHandle())
        return false;
    const auto& asked = state().closesAsked;
    return std::find(asked.begin(), asked.end(), window->windowHandle()) != asked.end();
}

bool waitInProgress()
{
    return state().depth > 0;
}

void whenNotWaiting(QObject* context, std::function<void()> work)
{
    if (!context)
        return;
    if (waitInProgress()) {
        state().held.push_back({context, std::move(work)});
        return;
    }
    QPointer<QObject> guard(context);
    QMetaObject::invokeMethod(
        context, [guard, work = std::move(work)] { runWhenFree(guard, work); }, Qt::QueuedConnection);
}

WaitScope::WaitScope()
    : m_active(QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
{
    // Windows and their events belong to the user-interface thread alone.
    if (!m_active)
        return;
    WaitState& s = state();
    if (s.depth++ == 0) {
        s.dropper = std::make_unique<InputDropper>();
        QCoreApplication::instance()->installEventFilter(s.dropper.get());
    }
    paintPending();
}

WaitScope::~WaitScope()
{
    if (!m_active)
        return;
    WaitState& s = state();
    if (--s.depth > 0)
        return;
    std::vector<QPointer<QWindow>> closes;
    if (s.dropper) {
        closes = std::move(s.dropper->heldCloses);
        s.dropper.reset(); // leaves the application's filters
    }
    for (const QPointer<QWindow>& window : closes) {
        if (!window)
            continue;
        s.held.push_back({window.data(), [window] {
                              std::erase(state().closesAsked, window);
                              // Asked again through the window system, as the title bar did.
                              if (window && window->isVisible())
                                  window->close();
                          }});
    }
    release();
    // After the closes: a window closed by then drops its keys.
    heldKeys().replayWhenFree();
}

void pauseMs(int ms)
{
    WaitScope scope;
    if (Clock* clock = services().clock)
        clock->sleepMs(ms);
}

void idleEventLoop(int ms)
{
    if (ms <= 0)
        return;
    if (!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread()) {
        QThread::msleep(static_cast<unsigned long>(ms));
        return;
    }
    WaitScope scope;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(ms);
    loop.exec();
}

struct WaitWaker::State {
    QEventLoop* loop = nullptr; // touched on the user-interface thread only
};

WaitWaker::WaitWaker() : m_state(std::make_shared<State>()) {}

WaitWaker::~WaitWaker() = default;

void WaitWaker::wake()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    std::weak_ptr<State> weak = m_state;
    QMetaObject::invokeMethod(
        app,
        [weak] {
            if (auto s = weak.lock(); s && s->loop)
                s->loop->quit();
        },
        Qt::QueuedConnection);
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs, const std::shared_ptr<WaitWaker>& waker)
{
    if (done())
        return true;
    const QDeadlineTimer deadline(std::max(0, timeoutMs), Qt::PreciseTimer);
    const bool mainThread = QCoreApplication::instance()
                            && QThread::currentThread() == QCoreApplication::instance()->thread();
    WaitScope scope;
    while (!done()) {
        const qint64 remaining = deadline.remainingTime();
        if (remaining <= 0)
            break;
        if (!mainThread || !waker) {
            QThread::msleep(static_cast<unsigned long>(std::min<qint64>(remaining, 5)));
            continue;
        }
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(int(remaining));
        // A wake posted before this point is delivered inside exec(), where it quits.
        waker->m_state->loop = &loop;
        loop.exec();
        waker->m_state->loop = nullptr;
    }
    return done();
}

} // namespace vz
