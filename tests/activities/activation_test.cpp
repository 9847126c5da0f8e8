// Where no window manager runs, the program itself gives its windows the focus: an
// activity opened from the top toolbar is the active window with a control focused, and
// the main window is active again with the main menu once the activity or a window it
// opened modally has closed.
#include "activities/activitywindows.h"
#include "church_history/form8a.h"
#include "platform/commandbutton.h"
#include "platform/programfolder.h"
#include "platform/statusbar.h"
#include "platform/toolbar.h"
#include "shell/activitycodes.h"
#include "shell/form12.h"
#include "shell/form2.h"
#include "shell/startfrm.h"
#include "support/doubles.h"
#include "support/mainwindowscope.h"
#include "support/nowindowmanager.h"
#include "support/programfolderfixture.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace vz {
namespace {

class ActivationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProgramFolder::setPath(ProgramFolderFixture::shippedFolderCopy());
        registerActivityWindows();
    }

    static void settle() { MainWindowScope::settle(); }

    // A click on a top-toolbar button of the main window that opens a modal window,
    // which the user leaves by its exit button.
    template <typename Window>
    static void openAndLeave(Startfrm& main, int button, CommandButton* Window::*exit)
    {
        bool left = false;
        QTimer::singleShot(0, [&] {
            if (auto* window = MainWindowScope::shown<Window>()) {
                QTest::mouseClick(window->*exit, Qt::LeftButton);
                left = true;
            }
        });
        main.Toolbar1->buttonAction(button)->trigger();
        settle();
        EXPECT_TRUE(left);
    }

    ProgramFolderFixture folder;
    TestServices ts;
    MainWindowScope scope;
    NoWindowManager noWindowManager;
};

TEST_F(ActivationTest, AnActivityTakesTheFocusAndTheMainWindowTakesItBack)
{
    Startfrm& main = scope.show();
    EXPECT_EQ(QApplication::activeWindow(), &main);

    main.Toolbar1->buttonAction(ActivityCode::ChurchHistoryActivity)->trigger();
    settle();
    QPointer<Form8a> quiz = MainWindowScope::shown<Form8a>();
    ASSERT_NE(quiz, nullptr);
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(QApplication::activeWindow(), quiz);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->window(), quiz);
    EXPECT_NE(focus, quiz.data());

    QTest::mouseClick(quiz->Command1, Qt::LeftButton); // Start
    settle();
    EXPECT_EQ(QApplication::focusWidget(), quiz->Command3D6); // Check

    QTest::mouseClick(quiz->Command2, Qt::LeftButton); // Exit
    settle();
    EXPECT_TRUE(quiz.isNull());
    EXPECT_EQ(QApplication::activeWindow(), &main);
    EXPECT_EQ(main.StatusBar1->panelText(1), QStringLiteral("Main Menu"));

    // The top toolbar's modal windows leave "Loading" until they hand back.
    openAndLeave(main, ActivityCode::FamilyNames, &Form12::Command2);
    EXPECT_EQ(QApplication::activeWindow(), &main);
    EXPECT_EQ(main.StatusBar1->panelText(1), QStringLiteral("Main Menu"));
    openAndLeave(main, ActivityCode::SoundInformation, &Form2::Command2);
    EXPECT_EQ(QApplication::activeWindow(), &main);
    EXPECT_EQ(main.StatusBar1->panelText(1), QStringLiteral("Main Menu"));
}

} // namespace
} // namespace vz
