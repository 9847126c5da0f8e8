#include "waits.h"

#include "reentry.h"
#include "services.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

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
