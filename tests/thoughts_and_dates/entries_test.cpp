// Entries 16 and 17 of the main window, from its Thoughts menu and its top toolbar.
#include "platform/deferred.h"
#include "platform/menus.h"
#include "platform/toolbar.h"
#include "platform/units.h"
#include "shell/activitycodes.h"
#include "shell/appstate.h"
#include "shell/launcher.h"
#include "shell/mainwindowref.h"
#include "shell/startfrm.h"
#include "support/doubles.h"
#include "support/mainwindowscope.h"
#include "support/printingdoubles.h"
#include "support/programfolderfixture.h"
#include "thoughts_and_dates/form11.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <gtest/gtest.h>
#include <memory>

namespace vz {
namespace {

// Opens the reader from the main window by menu and by toolbar, with one thought in each file so
// that a loaded deck counts exactly 1.
class ThoughtsEntriesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.writeText(QStringLiteral("Thought1.Fil"), QStringLiteral("\"General one\"\r\n"));
        folder.writeText(QStringLiteral("Thought2.Fil"), QStringLiteral("\"Funny one\",\"The end\"\r\n"));
        // Both codes create the same window class; which reader it becomes is not passed to the
        // constructor.
        registerActivityWindow(ActivityCode::GeneralThoughts, [] { return new Form11; });
        registerActivityWindow(ActivityCode::HumorousThoughts, [] { return new Form11; });
    }

    ProgramFolderFixture folder;
    TestServices ts;
    // Built on the log of ts, so ts must be declared above it: members are initialised in the
    // order of declaration.
    TestPrinting tp{ts.log};
    MainWindowScope scope;
};

TEST_F(ThoughtsEntriesTest, MenuEntriesAndToolbarButtonsOpenTheirReader)
{
    Startfrm& main = scope.show();
    const auto settle = &MainWindowScope::settle;
    struct Case {
        std::function<void()> open;
        bool humorous;
    };
    const Case cases[] = {
        {[&] { findMenuAction(&main, QStringLiteral("mTG"))->trigger(); }, false},
        {[&] { findMenuAction(&main, QStringLiteral("mTH"))->trigger(); }, true},
        {[&] { main.Toolbar1->buttonAction(ActivityCode::GeneralThoughts)->trigger(); }, false},
        {[&] { main.Toolbar1->buttonAction(ActivityCode::HumorousThoughts)->trigger(); }, true},
    };
    for (const Case& c : cases) {
        c.open();
        settle();
        // A QPointer turns null when its window is deleted, which the check after ExitActivity
        // relies on.
        QPointer<Form11> w = MainWindowScope::shown<Form11>();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->humorous(), c.humorous);
        EXPECT_EQ(w->windowTitle(), c.humorous ? QStringLiteral("Humorous Thoughts") : QStringLiteral("General Thoughts"));
        EXPECT_EQ(w->deck().ThoughtCount(), 1);
        EXPECT_FALSE(main.isVisible());
        w->ExitActivity();
        settle();
        // Qt holds back a deleteLater() until control returns to the event loop, so the deletion
        // is delivered here by hand. Without it the old window could still exist when the next
        // case opens its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(w);
        EXPECT_TRUE(main.isVisible());
    }
}

} // namespace
} // namespace vz
