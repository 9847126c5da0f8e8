#include "platform/deferred.h"
#include "platform/services.h"
#include "platform/systemclock.h"
#include "platform/ticktimer.h"
#include "platform/waits.h"
#include "support/screengrab.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>

#include <sys/resource.h>

namespace vz {
namespace {

double processCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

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
        edit->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        QObject::connect(shortcut, &QAction::triggered, [this] { ++shortcuts; });
        QObject::connect(edit, &QWidget::customContextMenuRequested, [this] { ++menus; });
        widget.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
        widget.activateWindow();
        edit->setFocus();
    }

    void useEverything()
    {
        QTest::keyClicks(edit, QStringLiteral("abc"));
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_G, Qt::ControlModifier);
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(2, 2), edit->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(edit, &menu);
    }
};

TEST(Waits, KeysClicksShortcutsAndMenusDuringAWaitAreDroppedNotKept)
{
    Window w;
    QTimer::singleShot(10, [&] { w.useEverything(); });
    idleEventLoop(80);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.edit->text(), QString());
    EXPECT_EQ(w.clicks, 0);
    EXPECT_EQ(w.shortcuts, 0);
    EXPECT_EQ(w.menus, 0);
    // Once the wait is over the same input acts.
    w.useEverything();
    EXPECT_EQ(w.edit->text(), QStringLiteral("abc"));
    EXPECT_EQ(w.clicks, 1);
    EXPECT_EQ(w.shortcuts, 1);
    EXPECT_EQ(w.menus, 1);
}

TEST(Waits, AWaitPaintsWhatChangedBeforeIt)
{
    QLabel label(QStringLiteral("before"));
    label.resize(200, 40);
    label.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
    QCoreApplication::processEvents();
    label.setText(QStringLiteral("after"));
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
    EXPECT_LT(cpu, 40.0) << "a spinning wait costs about as much processor time as it lasts";
}

} // namespace
} // namespace vz
