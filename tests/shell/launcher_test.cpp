/*
 * Drives the main window and the activity windows it launches through their real toolbar and menu
 * actions, then checks which window is on screen and what is left in the shared application state.
 * A test normally calls start(), triggers an action, calls settle() so that posted work runs, and
 * looks up the result with openWindow(). Control passes from one activity to the next through
 * NextActivity: a closing activity leaves a code there, and the main window either launches that
 * code or returns to its main menu. Because that state and the launcher registrations outlive a
 * single test, the fixture resets them around every one.
 */
#include "shell/launcher.h"

#include "platform/deferred.h"
#include "platform/menus.h"
#include "platform/panel3d.h"
#include "platform/statusbar.h"
#include "platform/toolbar.h"
#include "platform/units.h"
#include "shell/activitycodes.h"
#include "shell/activitystandin.h"
#include "shell/activitywindow.h"
#include "shell/appstate.h"
#include "shell/settingsrecords.h"
#include "shell/startfrm.h"
#include "support/doubles.h"
#include "support/programfolderfixture.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the global
// namespace with QString. Moved into vz, it would no longer be picked up and failures would lose
// the quoted text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace vz {
namespace {

// Menus that menusShown() and menusHidden() test as one group. Each name must exist in the main
// window, because both helpers dereference the action they look up.
constexpr const char* kActivityMenus[] = {"mA", "mCH", "mT", "mS", "mU", "mH"};

// Fixture that owns the main window and the service doubles. Derived tests must call start()
// before using a helper that reads main, which is null until then.
class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The state is cleared before anything else, so the value assigned to SplashShown below
        // survives and is in place when start() builds the window.
        resetAppState();
        setTwipsDpi(96);
        setMainScreenArea(QRect(0, 0, 1280, 1024));
        // An empty hook replaces the quit action while a test runs; TearDown() resets it.
        Startfrm::setQuitHook([] {});
        appState().SplashShown = 99;
    }
    void TearDown() override
    {
        // A failed ASSERT leaves a test early, so an activity window may still be open here. It is
        // closed while the main window still exists, since closing an activity hands control back
        // to it.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<ActivityWindow*>(top) && top->isVisible())
                top->close();
        main.reset();
        settle();
        // Deferred deletions are flushed explicitly, because ordinary event processing outside a
        // running event loop can leave them queued and a closed window would live on into the next
        // test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Startfrm::resetQuitHook();
        setMainScreenArea(std::nullopt);
        setTwipsDpi(0);
        clearLauncherRegistrations();
        resetAppState();
    }

    // Settings, screen area and registrations that should affect construction must be in place
    // before this call. The fixture keeps ownership, and the reference is valid until TearDown().
    Startfrm& start()
    {
        main = std::make_unique<Startfrm>();
        main->show();
        settle();
        return *main;
    }
    static void settle()
    {
        // Work done in one round can post more events, for example a close that leads to another
        // window opening, so several rounds are run.
        for (int i = 0; i < 3; ++i)
            letPendingEventsRun();
    }
    // The one activity window on screen, or nullptr.
    static Form* openWindow()
    {
        Form* found = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* form = qobject_cast<Form*>(top);
            if (form && !qobject_cast<Startfrm*>(form) && form->isVisible()) {
                // The check is not fatal: with two windows open the failure is recorded and the
                // later one in the list is returned.
                EXPECT_EQ(found, nullptr) << "more than one activity window open";
                found = form;
            }
        }
        return found;
    }
    bool menusShown() const
    {
        bool all = true;
        for (const char* name : kActivityMenus)
            all = all && findMenuAction(main.get(), QString::fromLatin1(name))->isVisible();
        return all;
    }
    // Not the negation of menusShown(): if some menus are visible and others hidden, both return
    // false. Tests therefore use this one to show that the whole group is gone.
    bool menusHidden() const
    {
        bool none = true;
        for (const char* name : kActivityMenus)
            none = none && !findMenuAction(main.get(), QString::fromLatin1(name))->isVisible();
        return none;
    }
    bool sideCommandsShown() const
    {
        bool all = true;
        // Relies on the side button constants from SideRemoveSide to SideExit being consecutive. A
        // constant inserted between them becomes part of the check.
        for (int b = Startfrm::SideRemoveSide; b <= Startfrm::SideExit; ++b)
            all = all && main->Toolbar2->buttonVisible(b);
        return all;
    }
    // Describes the complete resting state after an activity ends. NextActivity and
    // ActivityVariant must both be back at 0, otherwise the next activation could start from
    // leftovers.
    void expectMainMenu()
    {
        EXPECT_TRUE(main->isVisible());
        EXPECT_EQ(main->windowTitle(), QStringLiteral("Velor Zozuroduzo"));
        EXPECT_EQ(main->StatusBar1->panelText(1), QStringLiteral("Main Menu"));
        EXPECT_TRUE(menusShown());
        EXPECT_TRUE(sideCommandsShown());
        EXPECT_EQ(appState().NextActivity, 0);
        EXPECT_EQ(appState().ActivityVariant, 0);
    }

    // Members are constructed in this order and before SetUp(), so the folder and the doubles
    // exist by the time start() creates the main window.
    ProgramFolderFixture folder;
    TestServices ts;
    std::unique_ptr<Startfrm> main;
};

// Where a control lies in its window's client area.
QRect inWindow(const QWidget* control)
{
    return {control->mapTo(control->window(), QPoint(0, 0)), control->size()};
}

// Every top-toolbar button is on screen and clickable at once: inside the window, no
// overflow button, none over the side toolbar.
void expectWholeToolbar(const QWidget* window, const TopToolbar* toolbar, const QWidget* side)
{
    ASSERT_TRUE(toolbar->isVisible());
    // Button numbers start at 1, so the upper bound is inclusive.
    for (int index = 1; index <= toolbar->buttonCount(); ++index) {
        const QToolButton* button = toolbar->buttonWidget(index);
        ASSERT_TRUE(button->isVisible()) << index;
        EXPECT_TRUE(window->rect().contains(inWindow(button))) << index;
        EXPECT_FALSE(inWindow(button).intersects(inWindow(side))) << index;
        // childAt() returns the topmost visible child at the point, so a button covered by another
        // widget fails here even though it counts as visible and lies inside the window.
        EXPECT_EQ(window->childAt(inWindow(button).center()), button) << index;
    }
    // Catches tool buttons that are not commands of the toolbar, such as an overflow button, by
    // their object name.
    for (const QToolButton* tool : toolbar->findChildren<QToolButton*>()) {
        if (tool->isVisible()) {
            EXPECT_TRUE(tool->objectName().startsWith(QStringLiteral("Toolbar1Button")))
                << tool->objectName().toStdString();
        }
    }
}

TEST_F(LauncherTest, EveryTopToolbarButtonIsInReachAt1024By768)
{
    // Set before start(), so the main window is built for the narrower screen. The row count check
    // below confirms that the buttons really wrap at this width.
    setMainScreenArea(QRect(0, 0, 1024, 768));
    Startfrm& w = start();
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "full screen display" : "smaller screen display");
        if (full)
            w.SelectFullScreenDisplay();
        else
            w.SelectSmallerDisplay();
        w.ActivateMainWindow();
        settle();
        expectWholeToolbar(&w, w.Toolbar1, w.Toolbar2);
        EXPECT_GT(w.Toolbar1->rowCount(), 1);

        w.Toolbar1->buttonAction(ActivityCode::Hangman)->trigger();
        settle();
        auto* activity = qobject_cast<ActivityStandIn*>(openWindow());
        ASSERT_NE(activity, nullptr);
        expectWholeToolbar(activity, activity->Toolbar1, activity->Toolbar2);
        // The main panel comes down with the toolbar's further rows.
        const QRect panel = inWindow(activity->Panel3D1);
        EXPECT_GE(panel.top(), inWindow(activity->Toolbar1).bottom());
        // QRect::right() is the last column inside the rectangle, so right() + 1 is the first one
        // outside. A side toolbar at 0 with width 50 gives 49 + 1 = 50, and the panel must start
        // at 51 or later, leaving at least one free column.
        EXPECT_GT(panel.left(), inWindow(activity->Toolbar2).right() + 1) << "clear of the side toolbar";
        activity->close();
        settle();
    }
}

TEST_F(LauncherTest, HandOverFromAnActivityThroughTheMainWindowToTheNext)
{
    WriteTextRecord(SettingsRecord::DisplayModeRecord, QStringLiteral("Yes"));
    Startfrm& w = start();
    // Kept for the end of the hand-over, where the main window is expected to adopt the activity's
    // position but not its size.
    const QSize mainSize = w.size();

    // The main window's own top toolbar: "Loading", and its caption stays.
    w.Toolbar1->buttonAction(ActivityCode::NewTestament)->trigger();
    // Read before settle(), so trigger() itself must have set the text. The caption is unchanged
    // on this path, whereas a launch through ActivateMainWindow() replaces it with the activity's
    // title.
    EXPECT_EQ(w.StatusBar1->panelText(1), QStringLiteral("Loading"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Velor Zozuroduzo"));
    settle();
    Form* first = openWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->objectName(), QStringLiteral("Form9a"));
    EXPECT_EQ(first->windowTitle(), QStringLiteral("New Testament"));
    EXPECT_EQ(appState().ScriptureVolume, 1);
    EXPECT_FALSE(w.isVisible());

    // The activity's top toolbar hands "Old Testament" back through the main window.
    first->move(37, 41);
    // QPointer becomes null when the object is destroyed, which lets the test prove the deletion.
    // The raw pointer must not be used after the deferred deletes have run.
    QPointer<Form> firstGuard(first);
    static_cast<ActivityWindow*>(first)->Toolbar1->buttonAction(ActivityCode::OldTestament)->trigger();
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(firstGuard.isNull());
    Form* second = openWindow();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->windowTitle(), QStringLiteral("Old Testament"));
    EXPECT_EQ(appState().ScriptureVolume, 2);
    EXPECT_EQ(appState().NextActivity, 0); // cleared by the window while it loaded
    // The main window stays as the launch left it until its next main menu.
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Old Testament"));
    EXPECT_EQ(w.StatusBar1->panelText(1), QStringLiteral("Loading"));
    EXPECT_TRUE(menusHidden());
    EXPECT_FALSE(sideCommandsShown());
    EXPECT_TRUE(w.Toolbar2->buttonVisible(Startfrm::SideBackgroundColor));
    // It took the closing window's place and kept its size.
    EXPECT_EQ(w.pos(), QPoint(37, 41));
    EXPECT_EQ(w.size(), mainSize);

    // Closed without a toolbar click: the main menu, everything back.
    second->close();
    settle();
    EXPECT_EQ(openWindow(), nullptr);
    expectMainMenu();
    EXPECT_EQ(appState().LessonScriptures, 0);
    EXPECT_EQ(appState().ReviewMode, 0);
}

// Both factories return no window, so nothing but the launch itself can clear NextActivity.
// DateFunction drops to 0, while NewTestament keeps its code because clearing it is left to the
// window as it loads.
TEST_F(LauncherTest, LaunchClearsNextActivityItselfOnlyForItsCodes)
{
    Startfrm& w = start();
    // A window that fails to appear: the main window keeps its launching state.
    registerActivityWindow(ActivityCode::DateFunction, [] { return nullptr; });
    registerActivityWindow(ActivityCode::NewTestament, [] { return nullptr; });
    appState().NextActivity = ActivityCode::DateFunction;
    w.ActivateMainWindow();
    EXPECT_EQ(appState().NextActivity, 0);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Date Function"));

    appState().NextActivity = ActivityCode::NewTestament;
    w.ActivateMainWindow();
    EXPECT_EQ(appState().NextActivity, ActivityCode::NewTestament); // tried again next time
    EXPECT_EQ(w.windowTitle(), QStringLiteral("New Testament"));
    EXPECT_EQ(w.StatusBar1->panelText(1), QStringLiteral("Loading"));
    EXPECT_TRUE(menusHidden());
    EXPECT_EQ(openWindow(), nullptr);
}

TEST_F(LauncherTest, CodesOutsideTheActivitiesShowTheMainMenu)
{
    Startfrm& w = start();
    for (int code : {0, 1, 26, 27, 28, 29, -3, 30}) {
        SCOPED_TRACE(code);
        appState().NextActivity = static_cast<std::int16_t>(code);
        // Blanking the caption makes every pass prove that ActivateMainWindow() sets it again,
        // instead of finding the text left by the previous code.
        w.setWindowTitle(QString());
        w.ActivateMainWindow();
        expectMainMenu();
        EXPECT_EQ(openWindow(), nullptr);
    }
}

// Runs each activity in the table through a full cycle from the menu to its window and back. Only
// the inputs an entry lists are compared, so a new entry is covered without changing this test,
// but a new kind of variable needs its own case in the switch.
TEST_F(LauncherTest, EveryEntryOpensItsWindowWithItsInputsAndComesBack)
{
    start();
    for (const ActivityEntry& entry : activityEntries()) {
        if (!ActivityCode::isActivity(entry.code))
            continue;
        SCOPED_TRACE(entry.menuName);
        // Leftovers that the entry must overwrite.
        appState().ActivityVariant = 77;
        appState().ReviewMode = 7;
        appState().LessonScriptures = 7;
        appState().ScriptureVolume = 7;
        appState().MatchLevelFlag = 7;
        appState().ThoughtKind = 7;
        findMenuAction(main.get(), QString::fromLatin1(entry.menuName))->trigger();
        settle();
        Form* window = openWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->objectName(), QString::fromLatin1(entry.windowName));
        // The first character is tested, so an empty caption selects launchTitle. The caption
        // pointer itself must not be null.
        const QString expected = *entry.caption ? QString::fromUtf8(entry.caption) : QString::fromUtf8(entry.launchTitle);
        EXPECT_EQ(window->windowTitle(), expected);
        EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
        EXPECT_FALSE(main->isVisible());
        AppState& s = appState();
        for (const ActivityInput& input : entry.inputs) {
            switch (input.variable) {
            case ActivityInput::Variable::ActivityVariant: EXPECT_EQ(s.ActivityVariant, input.value); break;
            case ActivityInput::Variable::MatchLevelFlag: EXPECT_EQ(s.MatchLevelFlag, input.value); break;
            case ActivityInput::Variable::ThoughtKind: EXPECT_EQ(s.ThoughtKind, input.value); break;
            case ActivityInput::Variable::LessonScriptures: EXPECT_EQ(s.LessonScriptures, input.value); break;
            case ActivityInput::Variable::ScriptureVolume: EXPECT_EQ(s.ScriptureVolume, input.value); break;
            case ActivityInput::Variable::ReviewMode:
                // The lesson review turns "requested" into "running" as it loads.
                EXPECT_EQ(s.ReviewMode, input.value == 2 ? 1 : input.value);
                break;
            }
        }
        window->close();
        settle();
        expectMainMenu();
    }
}

// The factory hands over a parentless window, and closing it must end its life. The second round
// shows that OpenActivity() calls the factory again and does not reuse the earlier window.
TEST_F(LauncherTest, RegisteredWindowIsMadeAfreshAndDeletedWhenClosed)
{
    int made = 0;
    registerActivityWindow(ActivityCode::Hangman, [&made] {
        ++made;
        auto* form = new Form;
        form->setObjectName(QStringLiteral("HangmanWindow"));
        return form;
    });
    start();
    for (int round = 1; round <= 2; ++round) {
        QPointer<Form> window = OpenActivity(ActivityCode::Hangman);
        ASSERT_FALSE(window.isNull());
        EXPECT_EQ(made, round);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->objectName(), QStringLiteral("HangmanWindow"));
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull());
    }
    // These codes yield no window from OpenActivity(); the family names window is reached through
    // registerSharedWindow() instead.
    EXPECT_EQ(OpenActivity(ActivityCode::FamilyNames), nullptr);
    EXPECT_EQ(OpenActivity(ActivityCode::MainMenu), nullptr);
}

TEST_F(LauncherTest, MainToolbarCommandsOtherThanActivities)
{
    Startfrm& w = start();
    bool disabledWhileOpen = false;
    QWidget* caller = nullptr;
    // The button state is captured inside the callback because it is enabled again by the time
    // trigger() returns.
    registerSharedWindow(ActivityCode::FamilyNames, [&](QWidget* owner) {
        caller = owner;
        disabledWhileOpen = !w.Toolbar1->buttonEnabled(ActivityCode::FamilyNames);
    });
    w.Toolbar1->buttonAction(ActivityCode::FamilyNames)->trigger();
    EXPECT_TRUE(disabledWhileOpen);
    EXPECT_EQ(caller, &w);
    EXPECT_TRUE(w.Toolbar1->buttonEnabled(ActivityCode::FamilyNames));

    int sounds = 0;
    // The toolbar button and the menu item must reach the same registration, so one trigger of
    // each brings the counter to 2.
    registerSharedWindow(ActivityCode::SoundInformation, [&](QWidget*) { ++sounds; });
    w.Toolbar1->buttonAction(ActivityCode::SoundInformation)->trigger();
    findMenuAction(&w, QStringLiteral("mUSd"))->trigger();
    EXPECT_EQ(sounds, 2);

    w.Toolbar1->buttonAction(ActivityCode::Help)->trigger();
    ASSERT_EQ(ts.help.calls.size(), 1u);
    EXPECT_EQ(ts.help.calls[0].topic, 1000);
    EXPECT_EQ(w.StatusBar1->panelText(1), QStringLiteral("Loading"));
    EXPECT_EQ(openWindow(), nullptr);
}

TEST_F(LauncherTest, ActivityExitAndMainMenuButtonsReturnToTheMainMenu)
{
    Startfrm& w = start();
    // Within an activity, Exit behaves like Main Menu and leads back to the main window. The
    // second pass also shows that the first return left the menus usable.
    for (int button : {ActivityCode::MainMenu, ActivityCode::Exit}) {
        SCOPED_TRACE(button);
        findMenuAction(&w, QStringLiteral("mTH"))->trigger();
        settle();
        auto* window = qobject_cast<ActivityWindow*>(openWindow());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(appState().ThoughtKind, 1);
        window->Toolbar1->buttonAction(button)->trigger();
        settle();
        EXPECT_EQ(openWindow(), nullptr);
        expectMainMenu();
    }
}

} // namespace
} // namespace vz
