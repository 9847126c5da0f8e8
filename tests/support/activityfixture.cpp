#include "support/activityfixture.h"

#include "platform/deferred.h"
#include "platform/units.h"
#include "shell/activitycodes.h"
#include "shell/activitywindow.h"
#include "shell/appstate.h"
#include "shell/mainwindowref.h"

#include <QApplication>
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
    setTwipsDpi(0);
    resetAppState();
}

void ActivityWindowFixture::flush()
{
    letPendingEventsRun();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    letPendingEventsRun();
}

} // namespace vz
