/*
 * Brings the application's global state to a known start, shows a main window on request, and at
 * the end closes the windows before it resets that state.
 */
#include "support/mainwindowscope.h"

#include "platform/deferred.h"
#include "platform/units.h"
#include "shell/activitywindow.h"
#include "shell/appstate.h"
#include "shell/launcher.h"
#include "shell/mainwindowref.h"

namespace vz {

MainWindowScope::MainWindowScope(const QRect& screenArea)
{
    resetAppState();
    setTwipsDpi(96);
    setMainScreenArea(screenArea);
    Startfrm::setQuitHook([] {});
    appState().SplashShown = 99;
}

MainWindowScope::~MainWindowScope()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (qobject_cast<ActivityWindow*>(top) && top->isVisible())
            top->close();
    }
    m_main.reset();
    settle();
    // Ordinary event processing can leave deleteLater requests queued, so they are delivered here,
    // before the state is reset below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Startfrm::resetQuitHook();
    setMainScreenArea(std::nullopt);
    setTwipsDpi(0);
    clearLauncherRegistrations();
    resetAppState();
}

Startfrm& MainWindowScope::show()
{
    m_main = std::make_unique<Startfrm>();
    m_main->show();
    settle();
    return *m_main;
}

void MainWindowScope::settle()
{
    for (int i = 0; i < 3; ++i)
        letPendingEventsRun();
}

} // namespace vz
