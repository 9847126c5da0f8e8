// Entry 5 of the main window opens the crossword window, from its menu and from its
// top-toolbar button.
#include "crossword/form25.h"
#include "platform/deferred.h"
#include "platform/menus.h"
#include "platform/units.h"
#include "shell/activitycodes.h"
#include "shell/appstate.h"
#include "shell/launcher.h"
#include "shell/mainwindowref.h"
#include "shell/startfrm.h"
#include "support/doubles.h"
#include "support/programfolderfixture.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <gtest/gtest.h>

namespace vz {
namespace {

Form25* openCrossword()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* w = qobject_cast<Form25*>(top); w && w->isVisible())
            return w;
    }
    return nullptr;
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        letPendingEventsRun();
}

TEST(Form25Launch, EntryFiveOpensTheCrosswordFromMenuAndTopToolbar)
{
    ProgramFolderFixture folder;
    TestServices ts;
    resetAppState();
    setTwipsDpi(96);
    setMainScreenArea(QRect(0, 0, 1280, 1024));
    Startfrm::setQuitHook([] {});
    appState().SplashShown = 99;
    registerActivityWindow(ActivityCode::Crossword, [] { return new Form25; });
    {
        Startfrm main;
        main.show();
        settle();
        for (int way = 0; way < 2; ++way) {
            if (way == 0)
                findMenuAction(&main, QStringLiteral("mAC"))->trigger();
            else
                MainTopToolbarCommand(main, ActivityCode::Crossword);
            settle();
            QPointer<Form25> w = openCrossword();
            ASSERT_NE(w, nullptr) << way;
            EXPECT_EQ(w->windowTitle(), "Crossword Puzzles");
            EXPECT_FALSE(main.isVisible());
            w->close();
            settle();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(main.isVisible());
        }
    }
    settle();
    Startfrm::resetQuitHook();
    setMainScreenArea(std::nullopt);
    setTwipsDpi(0);
    clearLauncherRegistrations();
    resetAppState();
}

} // namespace
} // namespace vz
