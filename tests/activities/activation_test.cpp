// Where no window manager runs, the program itself gives its windows the focus: an
// activity opened from the top toolbar is the active window with a control focused, and
// the main window is active again with the main menu once the activity or a window it
// opened modally has closed. Within a window the focus lands on what the user has chosen
// or last had, so that the next key changes nothing unasked.
#include "activities/activitywindows.h"
#include "church_history/form7.h"
#include "church_history/form8a.h"
#include "crossword/form25.h"
#include "matching/form3.h"
#include "quote_builder/form64.h"
#include "ordering/form5.h"
#include "scripture_quiz/form9a.h"
#include "word_games/hangman.h"
#include "platform/helpwindow.h"
#include "platform/printing.h"
#include "platform/qtprompter.h"
#include "platform/commandbutton.h"
#include "platform/optionbutton.h"
#include "platform/panel3d.h"
#include "platform/programfolder.h"
#include "platform/statusbar.h"
#include "platform/toolbar.h"
#include "shell/activitycodes.h"
#include "shell/activitywindow.h"
#include "shell/appstate.h"
#include "shell/form12.h"
#include "shell/form2.h"
#include "shell/startfrm.h"
#include "thoughts_and_dates/dated.h"
#include "thoughts_and_dates/form11.h"
#include "keyboard/keyevents.h"
#include "support/doubles.h"
#include "support/mainwindowscope.h"
#include "support/nowindowmanager.h"
#include "support/programfolderfixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QColorDialog>
#include <QInputDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOption>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace vz {
namespace {

using keyevents::altLetter;
using keyevents::press;

class ActivationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProgramFolder::setPath(ProgramFolderFixture::shippedFolderCopy());
        registerActivityWindows();
    }

    static void settle()
    {
        MainWindowScope::settle();
        NoWindowManager::waitForEvents();
        MainWindowScope::settle();
    }

    // Opens a modal window with open and, once it has the keys, hands it to use; closes
    // it where use left it open.
    template <typename Window>
    static void whileShown(const std::function<void()>& open, const std::function<void(Window&)>& use)
    {
        bool used = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QPointer<Window> window = qobject_cast<Window*>(QApplication::activeWindow());
            if (used || !window)
                return;
            used = true;
            settle();
            use(*window);
            if (window && window->isVisible())
                window->close();
        });
        poll.start(5);
        open();
        settle();
        EXPECT_TRUE(used);
    }

    // A click on a top-toolbar button of the main window; the window it opened, or null.
    template <typename Window>
    static QPointer<Window> openFromToolbar(Startfrm& main, int button)
    {
        main.Toolbar1->buttonAction(button)->trigger();
        settle();
        return MainWindowScope::shown<Window>();
    }

    // A click on a top-toolbar button of the main window that opens a modal window,
    // which the user leaves by its exit button.
    template <typename Window>
    static void openAndLeave(Startfrm& main, int button, CommandButton* Window::*exit)
    {
        whileShown<Window>([&] { main.Toolbar1->buttonAction(button)->trigger(); },
                           [exit](Window& w) { QTest::mouseClick(w.*exit, Qt::LeftButton); });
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

    QPointer<Form8a> quiz = openFromToolbar<Form8a>(main, ActivityCode::ChurchHistoryActivity);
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

// Every activity opens with the focus on a control the user sees, drawn as focused from the
// start, and at most one button looks like the default: the focused one, or else the
// window's default button.
TEST_F(ActivationTest, EveryActivityOpensWithItsFocusSeen)
{
    Startfrm& main = scope.show();
    for (int code = ActivityCode::ArticlesOfFaith; code <= ActivityCode::DateFunction; ++code) {
        SCOPED_TRACE("activity " + std::to_string(code));
        main.Toolbar1->buttonAction(code)->trigger();
        settle();
        QPointer<Form> w = qobject_cast<Form*>(QApplication::activeWindow());
        ASSERT_NE(w, nullptr);
        QWidget* focus = QApplication::focusWidget();
        if (!focus) {
            ADD_FAILURE() << "no control has the focus";
            w->close();
            settle();
            continue;
        }
        EXPECT_FALSE(focus->visibleRegion().isEmpty()) << focus->objectName().toStdString() << " is out of sight";
        QStyleOption drawn;
        drawn.initFrom(focus);
        EXPECT_TRUE(drawn.state & QStyle::State_HasFocus);
        EXPECT_TRUE(drawn.state & QStyle::State_KeyboardFocusChange) << "the focus is not drawn before a Tab";
        int lookingDefault = 0;
        for (const QPushButton* button : w->findChildren<QPushButton*>())
            lookingDefault += button->isDefault() ? 1 : 0;
        EXPECT_LE(lookingDefault, 1);
        if (auto* button = qobject_cast<QPushButton*>(focus)) {
            EXPECT_TRUE(button->isDefault());
        }
        // Where the window names no other, the focus starts on Start.
        if (auto* quiz = qobject_cast<Form9a*>(w.data())) {
            EXPECT_EQ(focus, quiz->Command3);
        }
        if (auto* hangman = qobject_cast<Hangman*>(w.data())) {
            EXPECT_EQ(focus, hangman->Command2);
        }
        w->close();
        settle();
    }
}

TEST_F(ActivationTest, ReturnStartsTheQuizAndTheDefaultLookFollowsTheFocus)
{
    Startfrm& main = scope.show();
    QPointer<Form9a> quiz = openFromToolbar<Form9a>(main, ActivityCode::NewTestament);
    ASSERT_NE(quiz, nullptr);
    QTest::keyClick(quiz->windowHandle(), Qt::Key_Return);
    settle();
    EXPECT_EQ(quiz->Command3->text(), QStringLiteral("&Next"));
    quiz->close();
    settle();

    QPointer<Form8a> history = openFromToolbar<Form8a>(main, ActivityCode::ChurchHistoryActivity);
    ASSERT_NE(history, nullptr);
    history->Command1->setFocus();
    settle();
    EXPECT_TRUE(history->Command1->isDefault());
    history->Command2->setFocus(); // Exit
    settle();
    EXPECT_TRUE(history->Command2->isDefault());
    EXPECT_FALSE(history->Command1->isDefault());
    history->close();
    settle();
}

// One window the program shows over another, and how the user closes it.
struct ClosingStep {
    std::function<bool(QWidget*)> is;
    std::function<void(QWidget*)> close;
};

template <typename T>
bool isA(QWidget* window)
{
    return qobject_cast<T*>(window) != nullptr;
}

ClosingStep answerBox(QMessageBox::StandardButton answer)
{
    return {isA<QMessageBox>,
            [answer](QWidget* w) { QTest::mouseClick(static_cast<QMessageBox*>(w)->button(answer), Qt::LeftButton); }};
}

template <typename T>
ClosingStep cancelDialog()
{
    return {isA<T>, [](QWidget* w) { static_cast<QDialog*>(w)->reject(); }};
}

template <typename T>
ClosingStep pressKey(Qt::Key key)
{
    return {isA<T>, [key](QWidget* w) { QTest::keyClick(w, key); }};
}

// The colour dialog left by OK with the colour given.
ClosingStep chooseColor(QColor color)
{
    return {isA<QColorDialog>, [color](QWidget* w) {
                auto* dialog = static_cast<QColorDialog*>(w);
                dialog->setCurrentColor(color);
                QTest::keyClick(dialog, Qt::Key_Return);
            }};
}

// The user clicks into the window the help was opened over, then on the help's Close: the
// press asks the display to activate the help window, which hides before it gets the keys.
ClosingStep clickOwnerThenCloseHelp()
{
    return {isA<HelpWindow>, [](QWidget* help) {
                auto* owner = static_cast<QMainWindow*>(help->parentWidget()->window());
                QTest::mouseClick(owner->centralWidget(), Qt::LeftButton, {}, QPoint(1, 1));
                NoWindowManager::waitForEvents();
                EXPECT_EQ(QApplication::activeWindow(), owner);
                QTest::mouseClick(help->findChild<QPushButton*>(QStringLiteral("HelpClose")), Qt::LeftButton);
            }};
}

// Closes the windows of the steps, in order, as each shows and takes the keys.
class WindowCloser {
public:
    explicit WindowCloser(std::vector<ClosingStep> steps) : m_steps(std::move(steps))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { closeNext(); });
        m_timer.start(5);
    }
    bool allClosed() const { return m_next == m_steps.size(); }

private:
    void closeNext()
    {
        if (allClosed())
            return;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // The user answers a window once it has the keys.
            if (top->isVisible() && top != m_answered && !qobject_cast<Form*>(top) && m_steps[m_next].is(top)
                && QApplication::activeWindow() == top) {
                // Answered from a fresh event, as a user's key comes: a window it opens
                // (a dialog's own question) is answered in turn.
                m_answered = top;
                QTimer::singleShot(0, top, [top, close = m_steps[m_next++].close] { close(top); });
                return;
            }
        }
    }

    std::vector<ClosingStep> m_steps;
    std::size_t m_next = 0;
    QPointer<QWidget> m_answered;
    QTimer m_timer;
};

// With no window manager, nothing but the program gives the keyboard back to a window once
// the window shown over it has gone: every kind of window it shows hands it back.
TEST_F(ActivationTest, EveryWindowShownOverAnotherGivesTheKeysBackWhenItCloses)
{
    QtPrompter prompter;
    QtHelpViewer help;
    Services real = services();
    real.prompter = &prompter;
    real.help = &help;
    ServicesScope realBoxes(real);
    QtPrinterService printer;
    PrintingServices printing = printingServices();
    printing.printer = &printer;
    PrintingScope realPrinting(printing);

    ASSERT_TRUE(folder.writeBytes(QStringLiteral("page.pdf"), "%PDF-1.4"));
    const QString existingFile = folder.filePath(QStringLiteral("page.pdf"));

    Startfrm& main = scope.show();
    const auto mainMenu = [&main](const char* entry) {
        return [&main, entry](Form&) { main.findChild<QAction*>(QString::fromLatin1(entry))->trigger(); };
    };
    struct Case {
        const char* what;
        int activity; // 0: the main window
        std::function<void(Form&)> open;
        std::vector<ClosingStep> steps;
    };
    const std::vector<Case> cases = {
        {"the Exit question answered No", 0, mainMenu("mOExit"), {answerBox(QMessageBox::No)}},
        {"the Panel Color question and the colour dialog",
         0,
         mainMenu("mOColor"),
         {answerBox(QMessageBox::Yes), cancelDialog<QColorDialog>()}},
        {"the Background Color question and the colour dialog left by OK",
         0,
         mainMenu("mOC"),
         {answerBox(QMessageBox::Yes), chooseColor(Qt::darkCyan)}},
        {"an activity's Panel Color question and the colour dialog left by Esc",
         ActivityCode::ChurchHistoryActivity,
         [](Form& w) { static_cast<ActivityWindow&>(w).ChoosePanelColor(); },
         {answerBox(QMessageBox::Yes), pressKey<QColorDialog>(Qt::Key_Escape)}},
        {"Map Color, a colour that would hide the map's lines, and the Color Conflict box",
         ActivityCode::MapOfEvents,
         [](Form& w) { static_cast<Form7&>(w).ChooseMapColor(); },
         {answerBox(QMessageBox::Yes), chooseColor(Qt::black), answerBox(QMessageBox::Ok)}},
        {"the reader's Display Area Color question and the colour dialog",
         ActivityCode::GeneralThoughts,
         [](Form& w) { static_cast<Form11&>(w).ChooseDisplayColor(0); },
         {answerBox(QMessageBox::Yes), pressKey<QColorDialog>(Qt::Key_Escape)}},
        {"the reader's print dialog cancelled and its message",
         ActivityCode::GeneralThoughts,
         [](Form& w) { static_cast<Form11&>(w).PrintPage(); },
         {pressKey<QPrintDialog>(Qt::Key_Escape), answerBox(QMessageBox::Ok)}},
        {"the date utility's print dialog cancelled and its message",
         ActivityCode::DateFunction,
         [](Form& w) { static_cast<DateF&>(w).PrintDatePage(); },
         {pressKey<QPrintDialog>(Qt::Key_Escape), answerBox(QMessageBox::Ok)}},
        {"the print dialog's question to replace a file, answered Yes",
         ActivityCode::GeneralThoughts,
         [&existingFile](Form& w) {
             QPrinter printer;
             printer.setOutputFormat(QPrinter::PdfFormat);
             printer.setOutputFileName(existingFile);
             QPrintDialog(&printer, &w).exec();
         },
         {pressKey<QPrintDialog>(Qt::Key_Return), answerBox(QMessageBox::Yes)}},
        {"Customize Toolbar", 0, mainMenu("mORC"), {cancelDialog<ToolbarCustomizeDialog>()}},
        {"the help window", 0, mainMenu("mHPO"), {{isA<HelpWindow>, [](QWidget* w) { w->close(); }}}},
        {"the help window from the top toolbar, the main window clicked, then the help's Close",
         0,
         [&main](Form&) { main.Toolbar1->buttonAction(ActivityCode::Help)->trigger(); },
         {clickOwnerThenCloseHelp()}},
        {"an activity's help window, the activity clicked, then the help's Close",
         ActivityCode::ChurchHistoryActivity,
         [](Form& w) { static_cast<ActivityWindow&>(w).Toolbar1->buttonAction(ActivityCode::Help)->trigger(); },
         {clickOwnerThenCloseHelp()}},
        {"the Timer Options input box",
         ActivityCode::BooksOfMormon,
         [](Form& w) {
             auto& ordering = static_cast<Form5&>(w);
             ordering.mOT->trigger(); // the timer on: Start asks for it
             QTest::mouseClick(ordering.Command2, Qt::LeftButton);
         },
         {cancelDialog<QInputDialog>()}},
        {"page setup",
         ActivityCode::GeneralThoughts,
         [](Form& w) { static_cast<Form11&>(w).RunPageSetup(); },
         {cancelDialog<QPageSetupDialog>()}},
        {"the print dialog",
         ActivityCode::GeneralThoughts,
         // Printing shows it only where no default printer is set.
         [](Form& w) {
             QPrinter printer;
             QPrintDialog(&printer, &w).exec();
         },
         {cancelDialog<QPrintDialog>()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QPointer<Form> opener = &main;
        if (c.activity) {
            main.Toolbar1->buttonAction(c.activity)->trigger();
            settle();
            opener = qobject_cast<Form*>(QApplication::activeWindow());
            ASSERT_NE(opener, nullptr);
        }
        opener->activateWindow(); // whatever the case before left
        settle();
        ASSERT_EQ(QApplication::activeWindow(), opener);
        QPointer<QWidget> hadKeys = QApplication::focusWidget();
        WindowCloser closer(c.steps);
        c.open(*opener);
        settle();
        EXPECT_TRUE(closer.allClosed());
        ASSERT_TRUE(opener);
        EXPECT_EQ(QApplication::activeWindow(), opener);
        EXPECT_EQ(QApplication::focusWidget(), hadKeys);
        if (opener != &main) {
            opener->close();
            settle();
        }
    }
}

// The main window's help window stays on show when an activity hides the main window;
// closed then, it hands the keys to the activity.
TEST_F(ActivationTest, AWindowWhoseOpenerHasGoneGivesTheKeysToTheWindowUsedLast)
{
    QtHelpViewer help;
    Services real = services();
    real.help = &help;
    ServicesScope realHelp(real);
    Startfrm& main = scope.show();
    QPointer<HelpWindow> helpWindow = openFromToolbar<HelpWindow>(main, ActivityCode::Help);
    ASSERT_NE(helpWindow, nullptr);
    QPointer<Form8a> quiz = openFromToolbar<Form8a>(main, ActivityCode::ChurchHistoryActivity);
    ASSERT_NE(quiz, nullptr);
    ASSERT_TRUE(helpWindow->isVisible());
    ASSERT_EQ(QApplication::activeWindow(), quiz);

    QTest::mouseClick(helpWindow->findChild<QPushButton*>(QStringLiteral("HelpClose")), Qt::LeftButton);
    settle();
    EXPECT_EQ(QApplication::activeWindow(), quiz);
    quiz->close();
    settle();
}

std::vector<bool> chosen(std::span<OptionButton* const> options)
{
    std::vector<bool> values;
    for (const OptionButton* option : options)
        values.push_back(option->value());
    return values;
}

TEST_F(ActivationTest, AGroupOfOptionsTakesTheFocusOnItsChosenOption)
{
    Startfrm& main = scope.show();
    appState().CorrectSound = QStringLiteral("10");    // Beep
    appState().IncorrectSound = QStringLiteral("100"); // Select Random Sounds
    whileShown<Form2>([&] { main.Toolbar1->buttonAction(ActivityCode::SoundInformation)->trigger(); },
                      [](Form2& w) {
                          EXPECT_EQ(QApplication::focusWidget(), w.Option3D1[1]) << "at opening";
                          altLetter(&w, Qt::Key_I); // Sound When &Incorrect
                          EXPECT_EQ(QApplication::focusWidget(), w.Option3D2[3]);
                          EXPECT_EQ(chosen(w.Option3D1), (std::vector<bool>{false, true, false, false}));
                          EXPECT_EQ(chosen(w.Option3D2), (std::vector<bool>{false, false, false, true}));
                          EXPECT_EQ(appState().PendingIncorrectSound, QStringLiteral("100"));
                          // Shift+Tab steps back into the other group on its choice, where the
                          // arrows still move it.
                          press(&w, Qt::Key_Backtab);
                          EXPECT_EQ(QApplication::focusWidget(), w.Option3D1[1]);
                          EXPECT_EQ(appState().PendingCorrectSound, QStringLiteral("10"));
                          press(&w, Qt::Key_Up);
                          EXPECT_EQ(appState().PendingCorrectSound, QStringLiteral("99"));
                      });

    QPointer<Form25> crossword = openFromToolbar<Form25>(main, ActivityCode::Crossword);
    ASSERT_NE(crossword, nullptr);
    ASSERT_TRUE(crossword->Option3D1[1]->value()); // Puzzles on Any Subject
    altLetter(crossword, Qt::Key_P);               // &Puzzle Subjects
    EXPECT_EQ(QApplication::focusWidget(), crossword->Option3D1[1]);
    EXPECT_EQ(chosen(crossword->Option3D1), (std::vector<bool>{false, true}));
    crossword->close();
    settle();
}

// A choice the program makes itself takes the focus along when its group holds it.
TEST_F(ActivationTest, AGroupHoldingTheFocusFollowsAChoiceTheProgramMakes)
{
    Startfrm& main = scope.show();
    QPointer<Hangman> w = openFromToolbar<Hangman>(main, ActivityCode::Hangman);
    ASSERT_NE(w, nullptr);
    altLetter(w, Qt::Key_W); // &Word Level
    press(w, Qt::Key_Right);
    press(w, Qt::Key_Right);
    ASSERT_EQ(QApplication::focusWidget(), w->Option3D1[2]);
    ASSERT_TRUE(w->Option3D1[2]->value());

    altLetter(w, Qt::Key_O); // Options, &File Options, &Other Words
    press(w, Qt::Key_F);
    press(w, Qt::Key_O);
    ASSERT_EQ(w->SSPanel17->caption(), QStringLiteral("Other Words"));
    EXPECT_TRUE(w->Option3D1[0]->value());
    EXPECT_EQ(QApplication::focusWidget(), w->Option3D1[0]);

    // Elsewhere the focus stays where the user left it.
    QTest::mouseClick(w->SSOption1[1], Qt::LeftButton); // In Random Order
    ASSERT_EQ(QApplication::focusWidget(), w->SSOption1[1]);
    w->mOW1[3]->trigger(); // Word Level 4
    settle();
    EXPECT_TRUE(w->Option3D1[3]->value());
    EXPECT_EQ(QApplication::focusWidget(), w->SSOption1[1]);
    w->close();
    settle();
}

TEST_F(ActivationTest, CustomizeToolbarStartsInTheToolbarsListAndRemovesOnlyTheEntryDrawnChosen)
{
    Startfrm& main = scope.show();
    TopToolbar* toolbar = main.Toolbar1;
    whileShown<ToolbarCustomizeDialog>(
        [&] { main.findChild<QAction*>(QStringLiteral("mORC"))->trigger(); },
        [toolbar](ToolbarCustomizeDialog& dialog) {
            QListWidget* current = dialog.currentList();
            auto* remove = dialog.findChild<QPushButton*>(QStringLiteral("removeButton"));
            QSignalSpy removed(remove, &QAbstractButton::clicked);
            const auto altR = [&] {
                altLetter(&dialog, Qt::Key_R);
                if (remove->isDown()) // a mnemonic clicks a moment later
                    removed.wait(2000);
            };
            EXPECT_EQ(QApplication::focusWidget(), current);
            ASSERT_NE(current->currentItem(), nullptr);
            EXPECT_TRUE(current->currentItem()->isSelected());
            EXPECT_EQ(current->currentItem()->text(), QStringLiteral("Main Menu"));

            press(&dialog, Qt::Key_Down);
            EXPECT_EQ(current->currentItem()->text(), QStringLiteral("Articles Of Faith"));
            altR();
            EXPECT_TRUE(toolbar->buttonVisible(1));  // Main Menu
            EXPECT_FALSE(toolbar->buttonVisible(2)); // Articles Of Faith

            // The entry the cursor rests on, no longer chosen, stays.
            const int before = current->count();
            press(&dialog, Qt::Key_Space, Qt::ControlModifier);
            ASSERT_FALSE(current->currentItem()->isSelected());
            altR();
            EXPECT_EQ(current->count(), before);
        });
}

TEST_F(ActivationTest, ClosingThePerformanceReportGivesTheFocusBackToTheControlThatHadIt)
{
    Startfrm& main = scope.show();
    QPointer<Form3> w = openFromToolbar<Form3>(main, ActivityCode::Twinspire1);
    ASSERT_NE(w, nullptr);
    struct Case {
        const char* what;
        std::function<void(Form3&)> close;
    };
    const std::vector<Case> cases = {
        {"Esc", [](Form3& f) { press(&f, Qt::Key_Escape); }},
        {"Alt+C", [](Form3& f) { altLetter(&f, Qt::Key_C); }},
        {"Space on Close", [](Form3& f) { press(&f, Qt::Key_Space); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* hadKeys = QApplication::focusWidget();
        ASSERT_NE(hadKeys, nullptr);
        altLetter(w, Qt::Key_R); // Perf. &Report
        ASSERT_TRUE(w->Panel3D18->isVisible());
        ASSERT_EQ(QApplication::focusWidget(), w->Command5);
        c.close(*w);
        EXPECT_FALSE(w->Panel3D18->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), hadKeys);
        // The next time the report opens over another control.
        press(w, Qt::Key_Tab);
    }
    w->close();
    settle();
}

TEST_F(ActivationTest, EscShutsViewErrorsAndGivesTheFocusBackBeforeItLeavesTheGame)
{
    Startfrm& main = scope.show();
    QPointer<Form64> w = openFromToolbar<Form64>(main, ActivityCode::ArticlesOfFaith);
    ASSERT_NE(w, nullptr);
    // A Word Entry game ended with a word typed wrong.
    w->mOOpt3Entries[5]->trigger(); // All Words
    w->StartOrEndRound();
    w->TypeKey(0);
    w->CheckContinueOrReport();
    w->CheckContinueOrReport();
    w->StartOrEndRound();
    settle();
    ASSERT_TRUE(w->Command19->isVisible());

    altLetter(w, Qt::Key_V); // &View Errors
    ASSERT_TRUE(w->Panel3D7->isVisible());
    QWidget* hadKeys = QApplication::focusWidget(); // a key of the on-screen keyboard
    ASSERT_NE(hadKeys, nullptr);
    ASSERT_NE(hadKeys, w->Command1);
    press(w, Qt::Key_Escape);
    ASSERT_TRUE(w && w->isVisible());
    EXPECT_FALSE(w->Panel3D7->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), hadKeys);

    press(w, Qt::Key_Escape); // E&xit
    EXPECT_FALSE(w && w->isVisible());
    settle();
}

} // namespace
} // namespace vz
