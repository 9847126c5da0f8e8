/*
 * Checks that input, timer ticks, deferred work and window closes arriving during a wait do not
 * act inside it, and that a wait paints pending changes and leaves the processor idle. Most tests
 * open a window, inject input from within a fake-clock wait, look at the state as the wait
 * returns, then run the event loop and look again. That second step matters, because what was held
 * back is delivered by the event loop and not by the end of the wait itself. The last two tests
 * let real time pass instead.
 */
#include "platform/deferred.h"
#include "platform/services.h"
#include "platform/systemclock.h"
#include "platform/ticktimer.h"
#include "platform/waits.h"
#include "support/doubles.h"
#include "support/screengrab.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>

#include <utility>

#include <sys/resource.h>

namespace vz {
namespace {

// User and system time are added over all threads of the process, so 1 s plus 250000 µs comes out
// as 1250 ms. Only the difference between two calls is of use.
double processCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

// The widget is declared first because the initialisers below take its address as parent. It owns
// those children and deletes them with itself.
struct Window {
    QWidget widget;
    QLineEdit* edit = new QLineEdit(&widget);
    QPushButton* button = new QPushButton(QStringLiteral("Go"), &widget);
    QAction* shortcut = new QAction(&widget);
    int clicks = 0;
    int shortcuts = 0;
    int menus = 0;

    Window()
    {
        auto* layout = new QVBoxLayout(&widget);
        layout->addWidget(edit);
        layout->addWidget(button);
        shortcut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
        widget.addAction(shortcut);
        // With this policy a context menu event raises the signal counted below. Under the default
        // policy the line edit would open its own popup, which would take the input that follows.
        edit->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        QObject::connect(shortcut, &QAction::triggered, [this] { ++shortcuts; });
        QObject::connect(edit, &QWidget::customContextMenuRequested, [this] { ++menus; });
        widget.show();
        // The tests send keys through windowHandle(), which needs the native window that showing
        // creates.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
        widget.activateWindow();
        edit->setFocus();
    }

    // Adds "abc" to the text and one to each of the three counters, provided no wait is in
    // progress.
    void useEverything()
    {
        QTest::keyClicks(edit, QStringLiteral("abc"));
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_G, Qt::ControlModifier);
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(2, 2), edit->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(edit, &menu);
    }
};

// A wait of the fake clock; during runs inside it, as the user's input would come.
void waitWhile(TestServices& ts, std::function<void()> during)
{
    // The exchange empties the function before running it, so it runs once even if the clock
    // sleeps several times in one wait.
    ts.clock.afterSleep = [&during](FakeClock&) {
        if (auto act = std::exchange(during, nullptr))
            act();
    };
    pauseMs(100);
    // The hook refers to this call's parameter, so it must not outlive the call.
    ts.clock.afterSleep = nullptr;
}

TEST(Waits, KeysTypedDuringAWaitActAfterItInOrderWhileClicksAndMenusAreDropped)
{
    TestServices ts;
    Window w;
    waitWhile(ts, [&] {
        QTest::keyClick(w.widget.windowHandle(), Qt::Key_A);
        QTest::keyClick(w.widget.windowHandle(), Qt::Key_G, Qt::ControlModifier);
        QTest::keyClick(w.widget.windowHandle(), Qt::Key_B);
        // The click goes to the window, so the point inside the button is mapped to window
        // coordinates.
        QTest::mouseClick(w.widget.windowHandle(), Qt::LeftButton, {}, w.button->mapTo(&w.widget, QPoint(4, 4)));
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(2, 2), w.edit->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(w.edit, &menu);
        QTest::keyClick(w.edit, Qt::Key_C); // straight to the control, as QTest's widget path does
        EXPECT_EQ(w.edit->text(), QString()) << "a key acted during the wait";
        EXPECT_EQ(w.shortcuts, 0);
    });
    // No events have been processed since the wait returned, so the kept keys are still pending.
    EXPECT_EQ(w.edit->text(), QString()) << "keys act once the waiting handler has ended";
    QCoreApplication::processEvents();
    EXPECT_EQ(w.edit->text(), QStringLiteral("abc"));
    EXPECT_EQ(w.shortcuts, 1);
    EXPECT_EQ(w.clicks, 0);
    EXPECT_EQ(w.menus, 0);
    // Once the wait is over the same input acts at once.
    w.useEverything();
    // The second "abc" follows the kept one, and the shortcut count goes from 1 to 2. Clicks and
    // menus reach only 1, since those of the wait were dropped and not merely delayed.
    EXPECT_EQ(w.edit->text(), QStringLiteral("abcabc"));
    EXPECT_EQ(w.clicks, 1);
    EXPECT_EQ(w.shortcuts, 2);
    EXPECT_EQ(w.menus, 1);
}

TEST(Waits, AnAltLetterTypedDuringAWaitOpensItsMenuAfterIt)
{
    TestServices ts;
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Open"));
    window.setCentralWidget(new QLineEdit);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    window.centralWidget()->setFocus();
    waitWhile(ts, [&] { QTest::keyClick(window.windowHandle(), Qt::Key_F, Qt::AltModifier); });
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), file);
    file->close();
}

TEST(Waits, KeysWaitForTheOutermostWaitAndStayInOrderBehindAWaitTheyStart)
{
    TestServices ts;
    Window w;
    {
        // The inner wait ends while this one is still open, so processing events must not yet
        // release the keys.
        WaitScope outer;
        waitWhile(ts, [&] { QTest::keyClicks(w.edit, QStringLiteral("ab")); });
        QCoreApplication::processEvents();
        EXPECT_EQ(w.edit->text(), QString());
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(w.edit->text(), QStringLiteral("ab"));

    // The first key kept starts a wait of its own, during which one more is typed: it
    // comes after the keys that were kept before it.
    w.edit->clear();
    // The text equals "c" only after the first kept key, so the nested wait starts once. At that
    // point "d" and "e" are still kept, and "f" has to queue behind them, giving "cdef".
    QObject::connect(w.edit, &QLineEdit::textChanged, [&](const QString& text) {
        if (text == QStringLiteral("c"))
            waitWhile(ts, [&] { QTest::keyClick(w.widget.windowHandle(), Qt::Key_F); });
    });
    waitWhile(ts, [&] { QTest::keyClicks(w.edit, QStringLiteral("cde")); });
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(w.edit->text(), QStringLiteral("cdef"));
}

TEST(Waits, KeysOfAWindowClosedDuringTheWaitGoWithIt)
{
    TestServices ts;
    Window closed;
    Window open;
    waitWhile(ts, [&] {
        QTest::keyClick(closed.widget.windowHandle(), Qt::Key_P);
        QTest::keyClick(open.widget.windowHandle(), Qt::Key_Q);
        closed.widget.windowHandle()->close();
    });
    QCoreApplication::processEvents();
    EXPECT_FALSE(closed.widget.isVisible());
    EXPECT_EQ(closed.edit->text(), QString());
    EXPECT_EQ(open.edit->text(), QStringLiteral("q"));
}

TEST(Waits, ABoxShownAfterTheWaitTakesItsOwnKeysAndTheWindowGetsItsKeysOnceTheBoxHasClosed)
{
    TestServices ts;
    Window w;
    waitWhile(ts, [&] { QTest::keyClicks(w.edit, QStringLiteral("ab")); });
    QDialog box(&w.widget);
    auto* answer = new QLineEdit(&box);
    answer->setFocus();
    // A starting value that is not empty makes the later comparison fail if the timer's function
    // never ran.
    QString windowTextWhileBoxUp = QStringLiteral("not looked at");
    QTimer::singleShot(0, &box, [&] {
        QTest::keyClick(box.windowHandle(), Qt::Key_X);
        windowTextWhileBoxUp = w.edit->text();
        box.accept();
    });
    box.exec();
    QCoreApplication::processEvents();
    EXPECT_EQ(answer->text(), QStringLiteral("x"));
    EXPECT_EQ(windowTextWhileBoxUp, QString());
    EXPECT_EQ(w.edit->text(), QStringLiteral("ab"));
}

TEST(Waits, AKeyStuckDownDuringAWaitIsKeptOnlyUpToALimit)
{
    TestServices ts;
    Window w;
    waitWhile(ts, [&] {
        // One press and 1999 auto-repeats come without a release between them, as from a held key.
        for (int i = 0; i < 2000; ++i)
            QTest::simulateEvent(w.widget.windowHandle(), true, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"), i > 0);
        QTest::simulateEvent(w.widget.windowHandle(), false, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"), false);
    });
    QCoreApplication::processEvents();
    const qsizetype kept = w.edit->text().size();
    EXPECT_GT(kept, 100);
    EXPECT_LT(kept, 1000);
    // Reaching the limit must not block later typing.
    QTest::keyClick(w.edit, Qt::Key_Y);
    EXPECT_TRUE(w.edit->text().endsWith(QLatin1Char('y')));
}

TEST(Waits, AWaitPaintsWhatChangedBeforeIt)
{
    QLabel label(QStringLiteral("before"));
    label.resize(200, 40);
    label.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
    QCoreApplication::processEvents();
    label.setText(QStringLiteral("after"));
    // Shows that the screen is still stale; otherwise the check after the WaitScope could pass
    // without any painting. No events are processed in between, so opening the scope must do it.
    ASSERT_NE(onScreen(&label), drawnNow(&label)) << "a change waits for the event loop";
    WaitScope wait;
    EXPECT_EQ(onScreen(&label), drawnNow(&label));
}

TEST(Waits, TicksDeferredWorkAndATitleBarCloseComeAfterTheWait)
{
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    TickTimer timer;
    // At 40 ms about three ticks fall due within the 150 ms wait, yet a single one is expected
    // afterwards.
    timer.setInterval(40);
    timer.setEnabled(true);
    int ticks = 0;
    QObject::connect(&timer, &TickTimer::timeout, [&] { ++ticks; });
    int deferred = 0;
    DeferredQueue::instance().post([&] { ++deferred; });
    QTimer::singleShot(5, [&] { window.windowHandle()->close(); });
    idleEventLoop(150);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(deferred, 0);
    EXPECT_TRUE(window.isVisible());
    timer.setInterval(60 * 1000); // no fresh tick from here on, however slow the machine
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 1) << "the ticks of the wait come as one";
    EXPECT_EQ(deferred, 1);
    EXPECT_FALSE(window.isVisible());
}

TEST(Waits, TheProcessorIdlesDuringAWait)
{
    SystemClock clock;
    Services replacement = services();
    replacement.clock = &clock;
    // The clock and the replacement services are declared before the scope, so they outlive it.
    ServicesScope scope(replacement);
    QLabel shown(QStringLiteral("waiting"));
    shown.show();
    const double cpuBefore = processCpuMs();
    QElapsedTimer wall;
    wall.start();
    pauseMs(400);
    const double cpu = processCpuMs() - cpuBefore;
    EXPECT_GE(wall.elapsed(), 395);
    EXPECT_LT(wall.elapsed(), 1000);
    // The limit is a tenth of the 400 ms waited.
    EXPECT_LT(cpu, 40.0) << "a spinning wait costs about as much processor time as it lasts";
}

} // namespace
} // namespace vz
