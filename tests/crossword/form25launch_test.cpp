// Entry 5 of the main window opens the crossword window, from its menu and from its
// top-toolbar button.
#include "crossword/form25.h"
#include "platform/menus.h"
#include "shell/activitycodes.h"
#include "shell/launcher.h"
#include "shell/startfrm.h"
#include "support/doubles.h"
#include "support/mainwindowscope.h"
#include "support/programfolderfixture.h"

#include <QAction>
#include <QPointer>
#include <gtest/gtest.h>

namespace vz {
namespace {

TEST(Form25Launch, EntryFiveOpensTheCrosswordFromMenuAndTopToolbar)
{
    ProgramFolderFixture folder;
    TestServices ts;
    MainWindowScope scope;
    const auto settle = &MainWindowScope::settle;
    registerActivityWindow(ActivityCode::Crossword, [] { return new Form25; });
    Startfrm& main = scope.show();
    for (int way = 0; way < 2; ++way) {
        if (way == 0)
            findMenuAction(&main, QStringLiteral("mAC"))->trigger();
        else
            MainTopToolbarCommand(main, ActivityCode::Crossword);
        settle();
        QPointer<Form25> w = MainWindowScope::shown<Form25>();
        ASSERT_NE(w, nullptr) << way;
        EXPECT_EQ(w->windowTitle(), "Crossword Puzzles");
        EXPECT_FALSE(main.isVisible());
        w->close();
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(main.isVisible());
    }
}

} // namespace
} // namespace vz
