#include "support/activityfixture.h"

#include "platform/deferred.h"
#include "platform/panel3d.h"
#include "platform/ticktimer.h"
#include "platform/units.h"
#include "shell/activitycodes.h"
#include "shell/activitywindow.h"
#include "shell/appstate.h"
#include "shell/mainwindowref.h"

#include <QApplication>
#include <QRect>
#include <QPointer>

namespace vz {

MainWindowStub::MainWindowStub()
{
    setCentralWidget(new QWidget(this));
}

void MainWindowStub::onActivate()
{
    activations.push_back(appState().NextActivity);
    if (!ActivityCode::isActivity(appState().NextActivity))
        appState().NextActivity = 0;
}

void ActivityWindowFixture::SetUp()
{
    resetAppState();
    setTwipsDpi(96);
    // The window tests tick the timers by hand.
    TickTimer::holdClockTicks(true);
    main = new MainWindowStub;
    main->setGeometry(100, 80, 794, 556);
    main->show();
    letPendingEventsRun();
    main->activations.clear();
    setMainWindow(main);
    AppState& s = appState();
    s.MainWidth = 11910;
    s.MainHeight = 8340;
    s.DisplayMode = Display::Smaller;
    s.BackgroundColor = TaggedValue::fromInteger(int(kBlue));
}

void ActivityWindowFixture::TearDown()
{
    QList<QPointer<QWidget>> left;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<ActivityWindow*>(w))
            left << w;
    }
    for (const QPointer<QWidget>& w : left)
        delete w.data();
    flush();
    setMainWindow(nullptr);
    delete main;
    TickTimer::holdClockTicks(false);
    setMainScreenArea(std::nullopt);
    setTwipsDpi(0);
    resetAppState();
}

void ActivityWindowFixture::flush()
{
    letPendingEventsRun();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    letPendingEventsRun();
}

void ActivityWindowFixture::useSmallerDisplayAt1024By768()
{
    setMainScreenArea(QRect(0, 0, 1024, 768));
    main->setGeometry(112, 77, 800, 613);
    letPendingEventsRun();
    AppState& s = appState();
    s.DisplayMode = Display::Smaller;
    s.MainWidth = float(pixelsToTwips(main->frameGeometry().width()));
    s.MainHeight = float(pixelsToTwips(main->frameGeometry().height()));
}

void ActivityWindowFixture::expectMainPanelInReach(const ActivityWindow* window)
{
    const QWidget* area = window->centralWidget();
    const QWidget* panel = window->MainPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    QList<const QWidget*> shown{panel};
    for (const QWidget* control : panel->findChildren<QWidget*>()) {
        if (control->isVisible())
            shown << control;
    }
    for (const QWidget* control : shown) {
        const QRect placed(control->mapTo(area, QPoint(0, 0)), control->size());
        EXPECT_TRUE(area->rect().contains(placed))
            << control->objectName().toStdString() << " at " << placed.x() << "," << placed.y() << " "
            << placed.width() << "x" << placed.height() << " outside the area's " << area->width() << "x"
            << area->height();
    }
}

} // namespace vz
