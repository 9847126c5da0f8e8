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

class ThoughtsEntriesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetAppState();
        setTwipsDpi(96);
        setMainScreenArea(QRect(0, 0, 1280, 1024));
        Startfrm::setQuitHook([] {});
        appState().SplashShown = 99;
        folder.writeText(QStringLiteral("Thought1.Fil"), QStringLiteral("\"General one\"\r\n"));
        folder.writeText(QStringLiteral("Thought2.Fil"), QStringLiteral("\"Funny one\",\"The end\"\r\n"));
        registerActivityWindow(ActivityCode::GeneralThoughts, [] { return new Form11; });
        registerActivityWindow(ActivityCode::HumorousThoughts, [] { return new Form11; });
    }
    void TearDown() override
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<Form11*>(top) && top->isVisible())
                top->close();
        main.reset();
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Startfrm::resetQuitHook();
        setMainScreenArea(std::nullopt);
        setTwipsDpi(0);
        clearLauncherRegistrations();
        resetAppState();
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            letPendingEventsRun();
    }
    static Form11* reader()
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* w = qobject_cast<Form11*>(top); w && w->isVisible())
                return w;
        return nullptr;
    }

    ProgramFolderFixture folder;
    TestServices ts;
    TestPrinting tp{ts.log};
    std::unique_ptr<Startfrm> main;
};

TEST_F(ThoughtsEntriesTest, MenuEntriesAndToolbarButtonsOpenTheirReader)
{
    main = std::make_unique<Startfrm>();
    main->show();
    settle();
    struct Case {
        std::function<void()> open;
        bool humorous;
    };
    const Case cases[] = {
        {[&] { findMenuAction(main.get(), QStringLiteral("mTG"))->trigger(); }, false},
        {[&] { findMenuAction(main.get(), QStringLiteral("mTH"))->trigger(); }, true},
        {[&] { main->Toolbar1->buttonAction(ActivityCode::GeneralThoughts)->trigger(); }, false},
        {[&] { main->Toolbar1->buttonAction(ActivityCode::HumorousThoughts)->trigger(); }, true},
    };
    for (const Case& c : cases) {
        c.open();
        settle();
        QPointer<Form11> w = reader();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->humorous(), c.humorous);
        EXPECT_EQ(w->windowTitle(), c.humorous ? QStringLiteral("Humorous Thoughts") : QStringLiteral("General Thoughts"));
        EXPECT_EQ(w->deck().ThoughtCount(), 1);
        EXPECT_FALSE(main->isVisible());
        w->ExitActivity();
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(w);
        EXPECT_TRUE(main->isVisible());
    }
}

} // namespace
} // namespace vz
