// Random input over the whole program: from the main window, windows are opened and
// given random clicks, keys, drags, toolbar presses, menu choices and closes, offscreen,
// with the test doubles answering every box. Each run is fixed by its seed: the same
// seed gives the same sequence of input. The input is handed in from the event loop,
// one step a posted event, so a step may land inside any nested run of events (a
// handler letting events run, a wait, a modal form or dialog), as a user's input does.
// Part of the input is posted rather than sent, to arrive at the next such run.
//
// A failure prints the seed, the step and the last steps taken; under AddressSanitizer
// they are printed from its death callback, before the process ends. One seed can be run
// for longer by hand:
//
//     VZ_RANDOM_SEED=7 VZ_RANDOM_SECONDS=600 randominput_tests --gtest_filter='*ChosenSeed'

#include "activities/activitywindows.h"
#include "platform/deferred.h"
#include "platform/form.h"
#include "platform/programfolder.h"
#include "shell/activitywindow.h"
#include "shell/appstate.h"
#include "shell/startfrm.h"
#include "support/doubles.h"
#include "support/mainwindowscope.h"
#include "support/printingdoubles.h"
#include "support/programfolderfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHashSeed>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <random>
#include <thread>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define VZ_HAS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VZ_HAS_ASAN 1
#endif
#endif
#ifdef VZ_HAS_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

extern "C" const char* __asan_default_options()
{
    // handle_abort: the watchdog's abort reports where the user-interface thread stood.
    return "detect_leaks=0:handle_abort=1";
}

namespace vz {
namespace {

// ------------------------------------------------------------------ what was done

// The last steps, kept in fixed memory so that a dying process can still print them.
class StepRing {
public:
    static constexpr int kSize = 40;
    static constexpr int kLength = 200;

    void start(quint64 seed)
    {
        m_seed = seed;
        m_count = 0;
        m_live = true;
    }
    void stop() { m_live = false; }
    void add(const QString& text)
    {
        const QByteArray bytes = text.toUtf8();
        char* slot = m_slots[m_count % kSize].data();
        std::snprintf(slot, kLength, "%llu %s", static_cast<unsigned long long>(m_count), bytes.constData());
        ++m_count;
    }
    quint64 count() const { return m_count.load(); }

    // Written with plain writes: this also runs from a sanitizer's death callback.
    void print() const
    {
        if (!m_live)
            return;
        char line[kLength + 64];
        int n = std::snprintf(line, sizeof line, "\nrandom input: seed %llu, %llu events; the last ones:\n",
                              static_cast<unsigned long long>(m_seed), static_cast<unsigned long long>(m_count));
        write(2, line, std::size_t(n));
        const quint64 first = m_count > kSize ? m_count - kSize : 0;
        for (quint64 i = first; i < m_count; ++i) {
            n = std::snprintf(line, sizeof line, "  %s\n", m_slots[i % kSize].data());
            write(2, line, std::size_t(n));
        }
        n = std::snprintf(line, sizeof line, "again: VZ_RANDOM_SEED=%llu\n", static_cast<unsigned long long>(m_seed));
        write(2, line, std::size_t(n));
    }

private:
    std::array<std::array<char, kLength>, kSize> m_slots{};
    quint64 m_seed = 0;
    std::atomic<quint64> m_count = 0;
    std::atomic<bool> m_live = false;
};

StepRing g_ring;

void printRingOnDeath()
{
    g_ring.print();
}

#ifndef VZ_HAS_ASAN
void printRingOnSignal(int signal)
{
    g_ring.print();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
#endif

void installDeathReport()
{
#ifdef VZ_HAS_ASAN
    __sanitizer_set_death_callback(printRingOnDeath);
#else
    for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(signal, printRingOnSignal);
#endif
}

// A run that stops taking input (a handler that never returns, a loop that never ends)
// is stopped after a minute without a new event: the abort, raised on the user-interface
// thread, prints where it stood and the last events.
class Watchdog {
public:
    Watchdog() : m_target(pthread_self()), m_thread([this] { watch(); }) {}
    ~Watchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

private:
    void watch()
    {
        std::unique_lock lock(m_mutex);
        quint64 seen = g_ring.count();
        while (!m_wake.wait_for(lock, std::chrono::seconds(60), [this] { return m_done; })) {
            const quint64 now = g_ring.count();
            if (now == seen) {
                const char note[] = "\nrandom input: no event for a minute; stopping\n";
                write(2, note, sizeof note - 1);
                pthread_kill(m_target, SIGABRT);
                return;
            }
            seen = now;
        }
    }

    pthread_t m_target;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::thread m_thread;
};

// ------------------------------------------------------------------ where input goes

// A name for the control that does not depend on where it lies in memory: the chain of
// object names (or class names) from the window, with each one's place among its
// siblings.
QString controlPath(const QWidget* control)
{
    QStringList parts;
    for (const QObject* o = control; o; o = o->parent()) {
        QString part = o->objectName();
        if (part.isEmpty())
            part = QString::fromLatin1(o->metaObject()->className());
        if (const QObject* parent = o->parent())
            part += QLatin1Char('#') + QString::number(parent->children().indexOf(const_cast<QObject*>(o)));
        parts.prepend(part);
        if (o->isWidgetType() && static_cast<const QWidget*>(o)->isWindow())
            break;
    }
    return parts.join(QLatin1Char('/'));
}

QString describe(const QWidget* w)
{
    if (!w)
        return QStringLiteral("(none)");
    QString name = w->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(w->metaObject()->className());
    const QWidget* window = w->window();
    if (window == w)
        return name;
    QString windowName = window->objectName();
    if (windowName.isEmpty())
        windowName = QString::fromLatin1(window->metaObject()->className());
    return windowName + QLatin1Char('.') + name;
}

// The controls of a window a user can reach, in a fixed order.
QList<QWidget*> reachableControls(QWidget* window)
{
    QList<std::pair<QString, QWidget*>> found;
    const auto all = window->findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (w->window() == window && w->isVisible() && w->isEnabled() && !w->size().isEmpty())
            found.append({controlPath(w), w});
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<QWidget*> controls;
    for (const auto& [path, w] : found)
        controls.append(w);
    return controls;
}

QList<QWidget*> visibleWindows()
{
    QList<std::pair<QString, QWidget*>> found;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && !qobject_cast<QMenu*>(top))
            found.append({QString::fromLatin1(top->metaObject()->className()) + top->objectName() + top->windowTitle(), top});
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<QWidget*> windows;
    for (const auto& [key, w] : found)
        windows.append(w);
    return windows;
}

struct KeyChoice {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

const Qt::Key kSpecialKeys[] = {
    Qt::Key_Return, Qt::Key_Enter,    Qt::Key_Escape, Qt::Key_Tab,      Qt::Key_Backtab, Qt::Key_Space,
    Qt::Key_F1,     Qt::Key_Up,       Qt::Key_Down,   Qt::Key_Left,     Qt::Key_Right,   Qt::Key_Backspace,
    Qt::Key_Delete, Qt::Key_Home,     Qt::Key_End,    Qt::Key_PageUp,   Qt::Key_PageDown, Qt::Key_F2,
    Qt::Key_F5,     Qt::Key_F10,      Qt::Key_Insert, Qt::Key_Minus,    Qt::Key_Period,  Qt::Key_Comma,
};

QString keyName(const KeyChoice& k)
{
    return QKeySequence(QKeyCombination(k.modifiers, k.key)).toString();
}

// ------------------------------------------------------------------ the driver

class RandomInput : public QObject {
public:
    RandomInput(quint64 seed, qint64 milliseconds, TestServices& ts)
        : m_rng(seed), m_budgetMs(milliseconds), m_ts(ts)
    {
        // A modal box runs events while it is up, as the real one's loop does; no input
        // reaches other windows meanwhile. Its answer is any of its buttons.
        ts.prompter.onMessage = [this](const MessageBoxSpec& box) {
            log(QStringLiteral("  box '%1'").arg(box.title));
            answerBox(box);
        };
        ts.clock.afterSleep = [this](FakeClock&) { ++m_waits; };
    }

    // Runs until the time is up and every window but the main one is closed again.
    void run()
    {
        m_clock.start();
        post();
        m_loop.exec();
    }

    ~RandomInput() override
    {
        m_ts.prompter.onMessage = nullptr;
        m_ts.clock.afterSleep = nullptr;
    }

    quint64 steps() const { return m_steps; }
    int windowsOpened() const { return int(m_windowKinds.size()); }
    int waits() const { return m_waits; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return event->spontaneous();
        default:
            return false;
        }
    }

    bool event(QEvent* event) override
    {
        if (event->type() != kStepEvent)
            return QObject::event(event);
        post();
        if (m_inBox) {
            // A modal window opened while the box was up is closed, so that the box's
            // run can end.
            if (QApplication::activeModalWidget() != m_modalAtBox || QApplication::activePopupWidget())
                closeTopmost();
            return true;
        }
        if (m_depth >= kMaxDepth + 4)
            return true;
        ++m_depth;
        if (m_clock.elapsed() >= m_budgetMs || m_finishing)
            finishStep();
        else if (m_depth > kMaxDepth)
            closeTopmost(); // input deep inside nested runs only closes, so that they end
        else
            step();
        --m_depth;
        return true;
    }

private:
    static constexpr QEvent::Type kStepEvent = QEvent::Type(QEvent::User + 417);
    static constexpr int kMaxDepth = 6;

    void post() { QCoreApplication::postEvent(this, new QEvent(kStepEvent), Qt::LowEventPriority); }

    int below(int n) { return n <= 0 ? 0 : int(std::uniform_int_distribution<int>(0, n - 1)(m_rng)); }
    bool chance(int percent) { return below(100) < percent; }

    void log(const QString& text) { g_ring.add(text); }

    void answerBox(const MessageBoxSpec& box)
    {
        static const std::map<MsgButtons, std::vector<MsgAnswer>> kButtons = {
            {MsgButtons::Ok, {MsgAnswer::Ok}},
            {MsgButtons::OkCancel, {MsgAnswer::Ok, MsgAnswer::Cancel}},
            {MsgButtons::AbortRetryIgnore, {MsgAnswer::Abort, MsgAnswer::Retry, MsgAnswer::Ignore}},
            {MsgButtons::YesNoCancel, {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel}},
            {MsgButtons::YesNo, {MsgAnswer::Yes, MsgAnswer::No}},
            {MsgButtons::RetryCancel, {MsgAnswer::Retry, MsgAnswer::Cancel}},
        };
        // Events first: a box shown meanwhile takes its own answer before this one is queued.
        if (!m_inBox) {
            // The box is modal: input that was on its way to the windows is lost.
            m_inBox = true;
            m_modalAtBox = QApplication::activeModalWidget();
            qApp->installEventFilter(this);
            QCoreApplication::processEvents();
            qApp->removeEventFilter(this);
            m_inBox = false;
        }
        const auto& offered = kButtons.at(box.buttons);
        // Retry can be offered again and again; it is chosen seldom.
        MsgAnswer answer = offered[std::size_t(below(int(offered.size())))];
        if (answer == MsgAnswer::Retry && !chance(20))
            answer = offered.back();
        m_ts.prompter.queueAnswer(answer);
    }

    // One step of input, chosen by the seed.
    void step()
    {
        ++m_steps;
        // An input box gets a text now and then; otherwise it answers its default.
        if (chance(3))
            m_ts.prompter.queueInput(QStringList{QString(), QStringLiteral("7"), QStringLiteral("Smith"),
                                                 QStringLiteral("2026"), QStringLiteral("x\ry")}
                                         .at(below(5)));
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popupStep(popup);
            return;
        }
        QWidget* window = QApplication::activeModalWidget();
        if (!window) {
            const QList<QWidget*> windows = visibleWindows();
            if (windows.isEmpty()) {
                // Nothing left to give input to: the run ends, and fails below.
                log(QStringLiteral("no window shown"));
                m_finishing = true;
                return;
            }
            window = QApplication::activeWindow();
            if (!window || !window->isVisible() || qobject_cast<QMenu*>(window) || chance(10)) {
                window = windows.at(below(int(windows.size())));
                window->activateWindow();
                window->raise();
            }
        }
        const QString kind = QString::fromLatin1(window->metaObject()->className());
        if (!m_windowKinds.contains(kind))
            m_windowKinds.append(kind);

        const int roll = below(100);
        if (roll < 38)
            click(window);
        else if (roll < 66)
            key(window);
        else if (roll < 78)
            toolbarPress(window);
        else if (roll < 85)
            menuChoice(window);
        else if (roll < 92)
            drag(window);
        else if (roll < 95)
            letEventsRun();
        else
            closeWindow(window);
    }

    // Whether this input is posted, to arrive at the next run of events, or sent now.
    bool postThis() { return chance(30); }

    QWidget* pickControl(QWidget* window)
    {
        const QList<QWidget*> controls = reachableControls(window);
        if (controls.isEmpty())
            return window;
        return controls.at(below(int(controls.size())));
    }

    QPoint pickPoint(const QWidget* w)
    {
        return QPoint(below(std::max(1, w->width())), below(std::max(1, w->height())));
    }

    // What a real pointer at that point reaches: the topmost control there.
    static QWidget* receiverAt(QWidget* control, QPoint& pos)
    {
        QWidget* window = control->window();
        const QPoint inWindow = control->mapTo(window, pos);
        QWidget* receiver = window->childAt(inWindow);
        if (!receiver)
            receiver = window;
        pos = receiver->mapFrom(window, inWindow);
        return receiver;
    }

    void mouse(QEvent::Type type, QWidget* receiver, QPoint pos, Qt::MouseButton button, bool posted)
    {
        const QPoint global = receiver->mapToGlobal(pos);
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QPointer<QWidget> guard(receiver);
        QCursor::setPos(global);
        if (!guard)
            return;
        auto* e = new QMouseEvent(type, QPointF(pos), QPointF(global), button, buttons, Qt::NoModifier);
        QSpontaneKeyEvent::setSpontaneous(e);
        if (posted) {
            QCoreApplication::postEvent(receiver, e);
            return;
        }
        // As a test event is sent: at once, marked as coming from the window system.
        std::unique_ptr<QMouseEvent> now(e);
        QApplication::sendEvent(receiver, now.get());
    }

    void click(QWidget* window)
    {
        QWidget* control = pickControl(window);
        QPoint pos = pickPoint(control);
        QWidget* receiver = receiverAt(control, pos);
        const Qt::MouseButton button = chance(12) ? Qt::RightButton : Qt::LeftButton;
        const bool twice = chance(8);
        const bool posted = postThis();
        log(QStringLiteral("%1%2 %3 at %4,%5%6")
                .arg(button == Qt::RightButton ? QStringLiteral("right-") : QString(),
                     twice ? QStringLiteral("double-click") : QStringLiteral("click"), describe(receiver))
                .arg(pos.x())
                .arg(pos.y())
                .arg(posted ? QStringLiteral(" (posted)") : QString()));
        QPointer<QWidget> guard(receiver);
        mouse(QEvent::MouseButtonPress, receiver, pos, button, posted);
        if (!guard)
            return;
        mouse(QEvent::MouseButtonRelease, receiver, pos, button, posted);
        if (twice && guard)
            mouse(QEvent::MouseButtonDblClick, receiver, pos, button, posted);
        if (twice && guard)
            mouse(QEvent::MouseButtonRelease, receiver, pos, button, posted);
    }

    KeyChoice pickKey()
    {
        const int roll = below(100);
        if (roll < 45)
            return {kSpecialKeys[below(int(std::size(kSpecialKeys)))], Qt::NoModifier};
        const Qt::Key letterOrDigit =
            chance(75) ? Qt::Key(Qt::Key_A + below(26)) : Qt::Key(Qt::Key_0 + below(10));
        if (roll < 80)
            return {letterOrDigit, chance(15) ? Qt::ShiftModifier : Qt::NoModifier};
        if (roll < 96)
            return {letterOrDigit, Qt::AltModifier};
        return {letterOrDigit, Qt::ControlModifier};
    }

    void key(QWidget* window)
    {
        const KeyChoice k = pickKey();
        QWidget* receiver = QApplication::focusWidget();
        if (!receiver || receiver->window() != window)
            receiver = window->focusWidget() ? window->focusWidget() : window;
        const bool posted = postThis();
        log(QStringLiteral("key %1 to %2%3").arg(keyName(k), describe(receiver), posted ? QStringLiteral(" (posted)") : QString()));
        if (!posted) {
            QTest::keyClick(receiver, k.key, k.modifiers);
            return;
        }
        QString text;
        if (k.key >= Qt::Key_A && k.key <= Qt::Key_Z && !(k.modifiers & (Qt::ControlModifier | Qt::AltModifier)))
            text = QChar(k.modifiers & Qt::ShiftModifier ? 'A' + (k.key - Qt::Key_A) : 'a' + (k.key - Qt::Key_A));
        else if (k.key >= Qt::Key_0 && k.key <= Qt::Key_9 && !(k.modifiers & (Qt::ControlModifier | Qt::AltModifier)))
            text = QChar('0' + (k.key - Qt::Key_0));
        else if (k.key == Qt::Key_Return || k.key == Qt::Key_Enter)
            text = QStringLiteral("\r");
        else if (k.key == Qt::Key_Escape)
            text = QChar(0x1b);
        else if (k.key == Qt::Key_Space)
            text = QStringLiteral(" ");
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            auto* e = new QKeyEvent(type, k.key, k.modifiers, text);
            QSpontaneKeyEvent::setSpontaneous(e);
            QCoreApplication::postEvent(receiver, e);
        }
    }

    void toolbarPress(QWidget* window)
    {
        QList<QWidget*> buttons;
        for (QWidget* w : reachableControls(window)) {
            if (qobject_cast<QToolButton*>(w) && qobject_cast<QToolBar*>(w->parentWidget()))
                buttons.append(w);
        }
        if (buttons.isEmpty()) {
            click(window);
            return;
        }
        QWidget* button = buttons.at(below(int(buttons.size())));
        const bool posted = postThis();
        const QString tip = button->toolTip();
        log(QStringLiteral("toolbar %1 '%2'%3").arg(describe(button), tip, posted ? QStringLiteral(" (posted)") : QString()));
        const QPoint pos = button->rect().center();
        QPointer<QWidget> guard(button);
        mouse(QEvent::MouseButtonPress, button, pos, Qt::LeftButton, posted);
        if (guard)
            mouse(QEvent::MouseButtonRelease, button, pos, Qt::LeftButton, posted);
    }

    void menuChoice(QWidget* window)
    {
        auto* main = qobject_cast<QMainWindow*>(window);
        QMenuBar* bar = main ? main->menuBar() : nullptr;
        QList<std::pair<QString, QAction*>> actions;
        if (bar) {
            for (QMenu* menu : bar->findChildren<QMenu*>()) {
                for (QAction* action : menu->actions()) {
                    if (!action->isSeparator() && !action->menu() && action->isEnabled() && action->isVisible())
                        actions.append({menu->title() + QLatin1Char('/') + action->objectName() + action->text(), action});
                }
            }
        }
        if (actions.isEmpty()) {
            key(window);
            return;
        }
        std::stable_sort(actions.begin(), actions.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        const auto& [name, action] = actions.at(below(int(actions.size())));
        log(QStringLiteral("menu %1 '%2'").arg(describe(window), name));
        // Delivered to the action as the menu's own release would be, so the choice runs as
        // a handler of the window that owns the menu.
        QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
    }

    void drag(QWidget* window)
    {
        QWidget* from = pickControl(window);
        QWidget* to = pickControl(window);
        QPoint start = pickPoint(from);
        QPoint end = pickPoint(to);
        QWidget* source = receiverAt(from, start);
        QWidget* target = receiverAt(to, end);
        const bool posted = postThis();
        log(QStringLiteral("drag %1 to %2%3").arg(describe(source), describe(target), posted ? QStringLiteral(" (posted)") : QString()));
        // The press may close either window.
        QPointer<QWidget> guard(source);
        QPointer<QWidget> targetGuard(target);
        const QPoint from0 = source->mapToGlobal(start);
        const QPoint to0 = target->mapToGlobal(end);
        mouse(QEvent::MouseButtonPress, source, start, Qt::LeftButton, posted);
        for (int i = 1; i <= 3 && guard; ++i) {
            const QPoint global = from0 + (to0 - from0) * i / 3;
            mouse(QEvent::MouseMove, guard, guard->mapFromGlobal(global), Qt::LeftButton, posted);
        }
        if (targetGuard)
            mouse(QEvent::MouseButtonRelease, targetGuard, end, Qt::LeftButton, posted);
    }

    void letEventsRun()
    {
        log(QStringLiteral("let events run"));
        letPendingEventsRun();
    }

    void closeWindow(QWidget* window)
    {
        // Closing the main window ends the program; there would be nothing left to try.
        if (qobject_cast<Startfrm*>(window)) {
            key(window);
            return;
        }
        const int how = below(3);
        log(QStringLiteral("close %1 %2")
                .arg(describe(window), QStringList{QStringLiteral("from its title bar"), QStringLiteral("posted"),
                                                   QStringLiteral("by Esc then title bar")}
                                           .at(how)));
        if (how == 1) {
            QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
            return;
        }
        QPointer<QWidget> guard(window);
        if (how == 2)
            QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
        if (guard && guard->windowHandle())
            guard->windowHandle()->close();
    }

    void popupStep(QWidget* popup)
    {
        auto* menu = qobject_cast<QMenu*>(popup);
        QList<QAction*> choices;
        if (menu) {
            for (QAction* action : menu->actions()) {
                if (!action->isSeparator() && action->isEnabled() && action->isVisible())
                    choices.append(action);
            }
        }
        if (choices.isEmpty() || chance(25)) {
            log(QStringLiteral("key Esc to popup %1").arg(describe(popup)));
            QTest::keyClick(popup, Qt::Key_Escape);
            return;
        }
        QAction* action = choices.at(below(int(choices.size())));
        log(QStringLiteral("popup %1 '%2'").arg(describe(popup), action->text()));
        const QPoint pos = menu->actionGeometry(action).center();
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, pos);
    }

    // The time is up: popups, modal forms and activity windows are closed, and the
    // outermost step ends the run.
    void finishStep()
    {
        if (!m_finishing) {
            m_finishing = true;
            log(QStringLiteral("time up"));
        }
        if (++m_finishSteps > 200) {
            // A window that will not close must not hang the run.
            ADD_FAILURE() << "windows still open after the time was up";
            g_ring.print();
            std::abort();
        }
        if (closeTopmost())
            return;
        // Closing one window may take others with it.
        QList<QPointer<QWidget>> windows;
        for (QWidget* w : visibleWindows())
            windows.append(w);
        for (const QPointer<QWidget>& w : windows) {
            if (w && !qobject_cast<Startfrm*>(w.data()))
                w->close();
        }
        if (m_depth == 1)
            m_loop.quit();
    }

    // Closes an open popup or modal window; false when there is none.
    bool closeTopmost()
    {
        QWidget* top = QApplication::activePopupWidget();
        if (!top)
            top = QApplication::activeModalWidget();
        if (!top)
            return false;
        log(QStringLiteral("close %1").arg(describe(top)));
        top->close();
        return true;
    }

    std::mt19937_64 m_rng;
    qint64 m_budgetMs;
    TestServices& m_ts;
    QElapsedTimer m_clock;
    QEventLoop m_loop;
    int m_depth = 0;
    bool m_inBox = false;
    QPointer<QWidget> m_modalAtBox;
    bool m_finishing = false;
    int m_finishSteps = 0;
    quint64 m_steps = 0;
    int m_waits = 0;
    QStringList m_windowKinds;
};

// ------------------------------------------------------------------ the runs

QString programFolder()
{
    const QString path = ProgramFolderFixture::shippedFolderCopy();
    EXPECT_FALSE(path.isEmpty()) << "the shipped data folder could not be copied";
    return path;
}

qint64 secondsFromEnvironment(qint64 fallback)
{
    bool ok = false;
    const qint64 seconds = qEnvironmentVariable("VZ_RANDOM_SECONDS").toLongLong(&ok);
    return ok && seconds > 0 ? seconds : fallback;
}

void runSeed(quint64 seed, qint64 seconds)
{
    ProgramFolder::setPath(programFolder());
    TestServices ts;
    TestPrinting printing(ts.log);
    // The program's own random draws follow the seed too.
    std::mt19937 draws(static_cast<std::uint32_t>(seed));
    for (int i = 0; i < 20000; ++i)
        ts.random.queue(static_cast<float>(draws() >> 8) * (1.0f / 16777216.0f));

    std::optional<MainWindowScope> scope;
    scope.emplace(QGuiApplication::primaryScreen()->availableGeometry());
    registerActivityWindows();
    scope->show();

    g_ring.start(seed);
    std::printf("random input: seed %llu for %llds\n", static_cast<unsigned long long>(seed), static_cast<long long>(seconds));
    std::fflush(stdout);
    RandomInput input(seed, seconds * 1000, ts);
    {
        Watchdog watchdog;
        input.run();
    }
    std::printf("random input: seed %llu, %llu steps, %d kinds of window, %d waits\n",
                static_cast<unsigned long long>(seed), static_cast<unsigned long long>(input.steps()),
                input.windowsOpened(), input.waits());

    EXPECT_NE(MainWindowScope::shown<Startfrm>(), nullptr) << "the main window is shown at the end";
    if (::testing::Test::HasFailure())
        g_ring.print();
    scope.reset();
    g_ring.stop();
}

class RandomInputTest : public ::testing::TestWithParam<quint64> {};

TEST_P(RandomInputTest, NothingBreaks)
{
    runSeed(GetParam(), secondsFromEnvironment(8));
}

// Six seeds of eight seconds, each its own test so that they run side by side.
// The test list names each by its seed.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomInputTest, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

// A seed of one's choosing, for a longer run by hand.
TEST(RandomInput, ChosenSeed)
{
    bool ok = false;
    const quint64 seed = qEnvironmentVariable("VZ_RANDOM_SEED").toULongLong(&ok);
    if (!ok)
        GTEST_SKIP() << "set VZ_RANDOM_SEED (and VZ_RANDOM_SECONDS) to run one seed";
    runSeed(seed, secondsFromEnvironment(60));
}

} // namespace
} // namespace vz

namespace {

QtMessageHandler g_qtMessages = nullptr;

// The offscreen platform says so each time a window is raised or grabs the keyboard.
void quietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    g_qtMessages(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    g_qtMessages = qInstallMessageHandler(quietOffscreenNotes);
    // Hash order must not change from run to run, or a seed would not repeat its run.
    QHashSeed::setDeterministicGlobalSeed();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    vz::Application app(argc, argv);
    vz::installDeathReport();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
