// The layout audit: every window of the program, in both display modes, on the screen
// the run is given (1024 x 768 or 1600 x 1200). For every control shown it checks that
// its caption fits inside it in its font, that it lies inside its window and its parent,
// that it does not lie over a sibling unless the window stacks them on purpose, and that
// a control lying under another takes no access key and no focus. Besides the list
// below, three kinds of stacking are taken as meant (see layoutaudit.cpp): panels sharing
// a bevel's edge, a panel that hides the whole of what it is shown over, and controls
// on a picture or a blank backdrop behind them.
//
// The ink audit (InkAudit.*) visits the same windows and states, and the states in the
// middle of the waits they run, and checks each control as it draws itself: see
// inkaudit.h.
//
// The Tab ring audit (tabring.*) visits them too, and goes round each window by Tab and
// by Shift+Tab from the control with the focus.
//
// The focus audit (focusseen.*) visits them too: wherever the focus is, the user sees it,
// and a click on what takes no keys leaves it there.

#include "activities/activitywindows.h"
#include "church_history/form7.h"
#include "church_history/form8a.h"
#include "crossword/form25.h"
#include "matching/form3.h"
#include "ordering/form5.h"
#include "platform/cluelistbox.h"
#include "platform/commandbutton.h"
#include "platform/deferred.h"
#include "platform/optionbutton.h"
#include "platform/form.h"
#include "platform/helpwindow.h"
#include "platform/panel3d.h"
#include "platform/programfolder.h"
#include "platform/toolbar.h"
#include "platform/units.h"
#include "questions/questionfile.h"
#include "quote_builder/form64.h"
#include "quote_builder/wordbox.h"
#include "scripture_quiz/form9a.h"
#include "shell/activitycodes.h"
#include "shell/activitywindow.h"
#include "shell/appstate.h"
#include "shell/form12.h"
#include "shell/form13.h"
#include "shell/form2.h"
#include "shell/form29.h"
#include "shell/launcher.h"
#include "shell/mainwindowref.h"
#include "shell/splash1.h"
#include "shell/startfrm.h"
#include "support/doubles.h"
#include "support/mainwindowscope.h"
#include "support/programfolderfixture.h"
#include "layout/focusseen.h"
#include "layout/inkaudit.h"
#include "layout/layoutaudit.h"
#include "layout/tabring.h"
#include "thoughts_and_dates/dated.h"
#include "thoughts_and_dates/form11.h"
#include "tictactoe/form9.h"
#include "tictactoe/tictacfrm.h"
#include "word_games/form6.h"
#include "word_games/hangman.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace vz {
namespace {

// Controls the windows lay over each other on purpose: window class, the two controls
// (array elements by their array's name), and why.
const StackedOnPurpose kStacked[] = {
    {"*", "Panel3D12|Panel3D16|SSPanel5", "Image2",
     "the activity's picture in the window's corner lies behind the main panel where the window has no room beside it"},
    {"Form5", "Panel3D17", "Panel3D5|Panel3D10|Panel3D11", "the report lies over the location columns while it is open"},
    {"Form5", "Panel3D22", "Panel3D5|Panel3D10|Panel3D11",
     "the scene picture lies over the location columns until it is dismissed"},
    {"Form8a", "Panel3D8", "Gauge1", "the gauge's percentage lies on the gauge"},
    {"Form3", "Panel3D18", "Panel3D10", "the report lies over the control panel while it is open"},
    {"Hangman", "SSPanel1", "SSPanel18", "the rope shows through the man's clear panel down to the head"},
    {"Form13", "Label3", "Image1|Image2|Label1|Shape1|Command1",
     "a blank label over the pictures and the text catches the right button for the Options menu"},
    {"Form8a", "Line1", "Line1", "the two lines dividing the four year buttons cross"},
    {"Form11", "SSCommand1|SSCommand2", "VSPrinter1", "the preview's two buttons sit on its margin above the page"},
    {"Form11", "Panel3D3", "Command1|Command4",
     "the search box lies over the row of buttons while it is open; Search stays in reach to close it"},
    {"DateF", "Text1|Text2|Text3", "Combo1|Combo2|Combo3", "each picker's typing box lies over its list's own box"},
    {"Form3", "Image3", "", "the wallpaper fills the whole window, behind its bars"},
    {"Form9a", "Command2", "", "off the visible area, it holds the focus while a question waits, so that Enter or Space "
                               "presses no answer"},
};

// Controls that hold the focus unseen by design.
const FocusUnseenOnPurpose kUnseen[] = {
    {"Form9a", "Command2",
     "off the visible area, it holds the keys while a question waits for its letter, so that the letter keys "
     "answer and Enter or Space presses no answer"},
};

QString programFolder()
{
    const QString path = ProgramFolderFixture::shippedFolderCopy();
    EXPECT_FALSE(path.isEmpty()) << "the shipped data folder could not be copied";
    return path;
}

// Opens every window and walks it through its states; each derived audit says what it
// checks in each state.
class WindowVisits : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProgramFolder::setPath(programFolder());
        scope.emplace(QGuiApplication::primaryScreen()->availableGeometry());
        appState().CorrectSound = SoundCode::None;
        appState().IncorrectSound = SoundCode::None;
        registerActivityWindows();
        main = &scope->show();
        settle();
    }
    void TearDown() override { scope.reset(); }

    virtual void check(QWidget* window, const QString& where) = 0;
    virtual void expectNoFindings() = 0;
    virtual bool looksInsideWaits() const { return false; }

    void selectDisplay(bool full)
    {
        if (full)
            main->SelectFullScreenDisplay();
        else
            main->SelectSmallerDisplay();
        main->ActivateMainWindow();
        settle();
    }

    static QString modeName(bool full) { return full ? QStringLiteral("full screen") : QStringLiteral("smaller"); }

    // Opens an entry from the main window, runs the steps with an audit after each, and
    // closes the window.
    template <typename W>
    void auditActivity(int code, const std::vector<std::pair<QString, std::function<void(W&)>>>& steps = {})
    {
        for (const bool full : {true, false}) {
            selectDisplay(full);
            auto* w = qobject_cast<W*>(OpenActivity(code));
            ASSERT_NE(w, nullptr) << code;
            settle();
            const QString where = QStringLiteral("%1, %2 display").arg(w->windowTitle(), modeName(full));
            check(w, where + QStringLiteral(", opened"));
            shown = w;
            for (const auto& [name, step] : steps) {
                state = where + QStringLiteral(", ") + name;
                step(*w);
                settle();
                check(w, state);
            }
            shown = nullptr;
            w->close();
            settle();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        expectNoFindings();
    }

    void mainAndSharedWindows();
    void quoteBuilding();
    void ordering();
    void crossword();
    void scriptureQuizzes();
    void ticTacToe();
    void churchHistory();
    void wordGames();
    void matching();
    void thoughtsAndDates();
    void toolbarCustomizing();

    TestServices ts;
    std::optional<MainWindowScope> scope;
    Startfrm* main = nullptr;
    // The window a step works in, and the state it brings about.
    QPointer<QWidget> shown;
    QString state;
};

class LayoutAuditTest : public WindowVisits {
protected:
    void check(QWidget* window, const QString& where) override { audit.check(window, where); }
    void expectNoFindings() override
    {
        for (const QString& finding : audit.findings())
            ADD_FAILURE() << finding.toStdString();
        audit.clear();
    }

    LayoutAudit audit{kStacked};
};

// Also looks inside the waits a step runs (a check's bars, a miss, a drop), every
// 150 ms of the wait.
class InkAudit : public WindowVisits {
protected:
    void SetUp() override
    {
        WindowVisits::SetUp();
        ts.clock.afterSleep = [this](FakeClock& clock) {
            if (!shown || clock.totalSleptMs < nextLook)
                return;
            nextLook = clock.totalSleptMs + 150;
            ink.check(shown, state + QStringLiteral(", in its wait"));
        };
    }
    void check(QWidget* window, const QString& where) override { ink.check(window, where); }
    bool looksInsideWaits() const override { return true; }
    void expectNoFindings() override
    {
        for (const QString& finding : ink.findings())
            ADD_FAILURE() << finding.toStdString();
        ink.clear();
    }

    InkCheck ink;
    qint64 nextLook = 0;
};
class TabRingAudit : public WindowVisits {
protected:
    void check(QWidget* window, const QString& where) override
    {
        // While a puzzle is in play the crossword moves its Tab stops as the focus moves,
        // and Tab on its Across list goes to the Down list: its keys go where the puzzle
        // sends them.
        const auto* crossword = qobject_cast<Form25*>(window);
        if (!crossword || crossword->PuzzleState != 0)
            ring.check(window, where);
    }
    void expectNoFindings() override
    {
        for (const QString& finding : ring.findings())
            ADD_FAILURE() << finding.toStdString();
        ring.clear();
    }

    TabRing ring;
};

class FocusSeenAudit : public WindowVisits {
protected:
    void check(QWidget* window, const QString& where) override { seen.check(window, where); }
    void expectNoFindings() override
    {
        for (const QString& finding : seen.findings())
            ADD_FAILURE() << finding.toStdString();
        seen.clear();
    }

    FocusSeen seen{kUnseen};
};

void WindowVisits::mainAndSharedWindows()
{
    for (const bool full : {true, false}) {
        selectDisplay(full);
        check(main, QStringLiteral("main window, %1 display").arg(modeName(full)));
        {
            Form13 about(main);
            about.show();
            settle();
            check(&about, QStringLiteral("about box, %1 display").arg(modeName(full)));
        }
        {
            Form2 sounds(main);
            sounds.show();
            settle();
            check(&sounds, QStringLiteral("sound settings, %1 display").arg(modeName(full)));
        }
        {
            Form12 names(main);
            names.show();
            settle();
            check(&names, QStringLiteral("family names, %1 display").arg(modeName(full)));
        }
        {
            appState().PictureName = QStringLiteral("BYoung.bmp");
            appState().PictureCaption = QStringLiteral("Brigham Young");
            appState().PictureText = QStringLiteral("The second President of the Church.");
            Form29 picture(main);
            picture.show();
            settle();
            check(&picture, QStringLiteral("picture viewer, %1 display").arg(modeName(full)));
        }
        {
            // The help as the program shows it: F1 on the main window, in our own window.
            QtHelpViewer viewer;
            Services withHelp = services();
            withHelp.help = &viewer;
            ServicesScope helpScope(withHelp);
            main->ActivateMainWindow();
            settle();
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : main, Qt::Key_F1);
            settle();
            std::unique_ptr<HelpWindow> help(main->findChild<HelpWindow*>());
            EXPECT_NE(help, nullptr) << "F1 shows no help window";
            if (help)
                check(help.get(), QStringLiteral("help window, %1 display").arg(modeName(full)));
        }
    }
    {
        // The splash holds the program in its waits, then closes: it is seen inside them.
        Splash1 splash;
        shown = &splash;
        state = QStringLiteral("splash");
        splash.show();
        settle();
        shown = nullptr;
        check(&splash, state);
    }
    expectNoFindings();
}

void WindowVisits::quoteBuilding()
{
    auditActivity<Form64>(ActivityCode::ArticlesOfFaith,
                          {
                              {QStringLiteral("a round"), [](Form64& w) { w.StartOrEndRound(); }},
                              {QStringLiteral("its report"),
                               [](Form64& w) {
                                   w.StartOrEndRound();
                                   w.CheckContinueOrReport();
                               }},
                              {QStringLiteral("hall of fame"), [](Form64& w) { w.ToggleHallOfFameView(); }},
                              {QStringLiteral("display options"),
                               [](Form64& w) {
                                   w.CloseReportPanel();
                                   w.ToggleDisplayOptions();
                               }},
                              {QStringLiteral("article 13 at one word a box"),
                               [](Form64& w) {
                                   w.CloseDisplayOptions();
                                   w.mOOpt2->trigger(); // two panels
                                   w.Option3D4[2]->setValue(true);
                                   w.Option3D2[0]->setValue(true);
                                   while (w.CurrentArticle != 13)
                                       w.DecreaseArticleNumber();
                                   w.StartOrEndRound();
                                   EXPECT_EQ(w.CurrentArticle, 13);
                                   EXPECT_EQ(w.WordsPerBox, 1);
                               }},
                          });
}

// Puts every name in hand where it belongs.
void placeAllNames(Form5& w)
{
    for (int n = 0; n < 20; ++n) {
        const int home = w.game().homeOfNameInHand();
        if (home == 0)
            return;
        w.ChooseLocation(home - 1);
    }
}

void WindowVisits::ordering()
{
    for (int code : {ActivityCode::Presidents, ActivityCode::BooksOfMormon, ActivityCode::BooksOfNewTestament})
        auditActivity<Form5>(code, {
                                       {QStringLiteral("a timed game"),
                                        [](Form5& w) {
                                            w.Option3D1[1]->setValue(true); // a timed win enters the Hall of Fame
                                            w.StartOrderingGame();
                                        }},
                                       {QStringLiteral("a win"),
                                        [this](Form5& w) {
                                            ts.prompter.queueInput(QStringLiteral("Tester")); // a Hall of Fame entry
                                            placeAllNames(w);
                                            w.CheckCommand();
                                        }},
                                       {QStringLiteral("its report"), [](Form5& w) { w.OpenReport(); }},
                                       {QStringLiteral("its hall of fame"), [](Form5& w) { w.ToggleReportView(); }},
                                   });
}

// Selects the clue with the longest text, which the answer bar has to show whole.
void selectLongestClue(Form25& w)
{
    ClueListBox* longestList = nullptr;
    int longest = -1;
    int length = 0;
    for (ClueListBox* list : {w.List1, w.List2}) {
        for (int i = 0; i < list->count(); ++i) {
            if (list->itemText(i).size() > length) {
                length = int(list->itemText(i).size());
                longest = i;
                longestList = list;
            }
        }
    }
    if (longestList)
        longestList->selectIndex(longest, true);
}

// Every answer written in, then Check.
void solveByCheck(Form25& w)
{
    const CrosswordPuzzle& p = w.puzzle();
    for (int direction : {Crossword::Across, Crossword::Down}) {
        ClueListBox* list = direction == Crossword::Across ? w.List1 : w.List2;
        for (int i = 0; i < list->count(); ++i) {
            list->selectIndex(i, true);
            letPendingEventsRun();
            w.Command3D1->setText(p.entry(direction, i + 1).Answer);
            w.EnterAnswerIntoGrid();
        }
    }
    w.CheckPuzzle();
}

void WindowVisits::crossword()
{
    for (int level : {0, 1})
        auditActivity<Form25>(ActivityCode::Crossword,
                              {
                                  {QStringLiteral("word help option"), [](Form25& w) { w.OpenWordHelpOption(); }},
                                  {QStringLiteral("puzzle choice"),
                                   [level](Form25& w) {
                                       w.CloseWordHelpOption();
                                       w.Option3D2[std::size_t(level)]->setValue(true);
                                       w.StartCommand();
                                   }},
                                  {QStringLiteral("a long clue"),
                                   [](Form25& w) {
                                       w.UsePuzzle();
                                       selectLongestClue(w);
                                   }},
                                  {QStringLiteral("solved by Check"), [](Form25& w) { solveByCheck(w); }},
                              });
}

// The New Testament's 10-point questions made as long as a question may be, so that the
// audit sees the question panel at its fullest.
void lengthenNewTestamentQuestions()
{
    QFile file(ProgramFolder::resolve(QStringLiteral("NTSCTXT.Fil")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    QByteArray question;
    while (question.size() < kLongestShownQuestion)
        question += "Which of the apostles, sent forth two by two into the cities of Galilee, wrote down these words? ";
    question.truncate(kLongestShownQuestion);
    for (QByteArray& line : lines) {
        if (line.startsWith("\"END\""))
            break;
        const qsizetype close = line.indexOf('"', 1);
        if (line.startsWith('"') && close > 0)
            line = '"' + question + line.mid(close);
    }
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(lines.join('\n'));
}

void WindowVisits::scriptureQuizzes()
{
    lengthenNewTestamentQuestions();
    for (int code = ActivityCode::StandardWorks; code <= ActivityCode::LessonReview; ++code)
        auditActivity<Form9a>(code, {
                                        {QStringLiteral("a question"), [](Form9a& w) { w.AskNextQuestion(); }},
                                        {QStringLiteral("an answer revealed"),
                                         [](Form9a& w) {
                                             w.Option3D3[1]->setValue(true); // no choices: the players judge
                                             w.AskNextQuestion();
                                             w.RevealAnswer();
                                         }},
                                    });
}

void WindowVisits::ticTacToe()
{
    const auto question = [](TicTacToeWindow& w) {
        w.StartGame();
        w.AskQuestion(4);
    };
    // With no choices shown, the players judge their own answer once it is revealed.
    const auto judged = [](TicTacToeWindow& w) {
        w.Option3D3[1]->setValue(true);
        w.StartGame();
        w.AskQuestion(2);
        w.RevealAnswer();
    };
    auditActivity<TicTacFrm>(ActivityCode::GospelTicTacToe,
                             {{QStringLiteral("a question"), question}, {QStringLiteral("an answer revealed"), judged}});
    auditActivity<Form9>(ActivityCode::KnowledgeTicTacToe,
                         {{QStringLiteral("a question"), question}, {QStringLiteral("an answer revealed"), judged}});
}

void WindowVisits::churchHistory()
{
    for (int code : {ActivityCode::ChurchHistoryActivity, ActivityCode::ChurchHistoryReview})
        auditActivity<Form8a>(code, {{QStringLiteral("an event"), [](Form8a& w) { w.ShowNextEvent(); }}});
    auditActivity<Form7>(ActivityCode::MapOfEvents, {{QStringLiteral("a question"), [](Form7& w) { w.NextMapQuestion(); }}});
}

void WindowVisits::wordGames()
{
    auditActivity<Form6>(ActivityCode::WordScrambler, {{QStringLiteral("a word"), [](Form6& w) { w.StartNextScramble(); }}});
    // Wrong letters until the man drops.
    const auto lose = [](Hangman& w) {
        for (std::size_t i = 0; i < w.SSCommand1.size() && !w.game().wordLost(); ++i) {
            if (!w.game().CurrentWord.contains(w.SSCommand1[i]->text(), Qt::CaseInsensitive))
                w.GuessLetter(int(i));
        }
    };
    std::vector<std::pair<QString, std::function<void(Hangman&)>>> steps = {
        {QStringLiteral("a word"), [](Hangman& w) { w.StartNextWord(); }}};
    // The drop takes the man out of the window on purpose: only its ink is looked at.
    if (looksInsideWaits())
        steps.emplace_back(QStringLiteral("a lost word"), lose);
    auditActivity<Hangman>(ActivityCode::Hangman, steps);
}

// Two cards of different values opened: "No Match" for a pause.
void openTwoDifferentCards(Form3& w)
{
    const auto& values = w.game().CardValue;
    for (int b = 1; b < w.game().placeCount(); ++b) {
        if (values[std::size_t(b)] != values[0]) {
            w.cmdCommand[0]->click();
            w.cmdCommand[std::size_t(b)]->click();
            return;
        }
    }
}

void WindowVisits::matching()
{
    for (int code : {ActivityCode::Twinspire1, ActivityCode::Twinspire2})
        auditActivity<Form3>(code, {
                                       {QStringLiteral("a game"), [](Form3& w) { w.StartMatchGame(); }},
                                       {QStringLiteral("a miss"), openTwoDifferentCards},
                                       {QStringLiteral("its report"), [](Form3& w) { w.ShowMatchReport(); }},
                                   });
}

void WindowVisits::thoughtsAndDates()
{
    for (int code : {ActivityCode::GeneralThoughts, ActivityCode::HumorousThoughts})
        auditActivity<Form11>(code, {
                                        {QStringLiteral("a thought"), [](Form11& w) { w.DrawNextThought(); }},
                                        {QStringLiteral("search box"), [](Form11& w) { w.OpenSearchBox(); }},
                                        {QStringLiteral("print panel"),
                                         [](Form11& w) {
                                             w.CloseSearchBox();
                                             w.OpenPrintPanel();
                                         }},
                                        {QStringLiteral("enlarged preview with guide lines"),
                                         [](Form11& w) {
                                             w.SSOption82[1]->setValue(true);
                                             w.TogglePreviewSize();
                                         }},
                                    });
    auditActivity<DateF>(ActivityCode::DateFunction);
}

void WindowVisits::toolbarCustomizing()
{
    for (const bool full : {true, false}) {
        selectDisplay(full);
        {
            ToolbarCustomizeDialog dialog(main->Toolbar1, main);
            dialog.show();
            settle();
            ASSERT_EQ(dialog.availableList()->count(), 0) << "every button is shown";
            const QString where = QStringLiteral("Customize Toolbar, %1 display").arg(modeName(full));
            check(&dialog, where + QStringLiteral(", every button shown"));
            dialog.removeSelected();
            settle();
            check(&dialog, where + QStringLiteral(", a button removed"));
            dialog.reset();
        }
        settle();
    }
    expectNoFindings();
}

TEST_F(LayoutAuditTest, MainAndSharedWindows) { mainAndSharedWindows(); }
TEST_F(InkAudit, MainAndSharedWindows) { mainAndSharedWindows(); }
TEST_F(TabRingAudit, MainAndSharedWindows) { mainAndSharedWindows(); }
TEST_F(LayoutAuditTest, QuoteBuilding) { quoteBuilding(); }
TEST_F(InkAudit, QuoteBuilding) { quoteBuilding(); }
TEST_F(TabRingAudit, QuoteBuilding) { quoteBuilding(); }
TEST_F(LayoutAuditTest, Ordering) { ordering(); }
TEST_F(InkAudit, Ordering) { ordering(); }
TEST_F(TabRingAudit, Ordering) { ordering(); }
TEST_F(LayoutAuditTest, Crossword) { crossword(); }
TEST_F(InkAudit, Crossword) { crossword(); }
TEST_F(TabRingAudit, Crossword) { crossword(); }
TEST_F(LayoutAuditTest, ScriptureQuizzes) { scriptureQuizzes(); }
TEST_F(InkAudit, ScriptureQuizzes) { scriptureQuizzes(); }
TEST_F(TabRingAudit, ScriptureQuizzes) { scriptureQuizzes(); }
TEST_F(LayoutAuditTest, TicTacToe) { ticTacToe(); }
TEST_F(InkAudit, TicTacToe) { ticTacToe(); }
TEST_F(TabRingAudit, TicTacToe) { ticTacToe(); }
TEST_F(LayoutAuditTest, ChurchHistory) { churchHistory(); }
TEST_F(InkAudit, ChurchHistory) { churchHistory(); }
TEST_F(TabRingAudit, ChurchHistory) { churchHistory(); }
TEST_F(LayoutAuditTest, WordGames) { wordGames(); }
TEST_F(InkAudit, WordGames) { wordGames(); }
TEST_F(TabRingAudit, WordGames) { wordGames(); }
TEST_F(LayoutAuditTest, Matching) { matching(); }
TEST_F(InkAudit, Matching) { matching(); }
TEST_F(TabRingAudit, Matching) { matching(); }
TEST_F(LayoutAuditTest, ThoughtsAndDates) { thoughtsAndDates(); }
TEST_F(InkAudit, ThoughtsAndDates) { thoughtsAndDates(); }
TEST_F(TabRingAudit, ThoughtsAndDates) { thoughtsAndDates(); }
TEST_F(LayoutAuditTest, ToolbarCustomizing) { toolbarCustomizing(); }
TEST_F(InkAudit, ToolbarCustomizing) { toolbarCustomizing(); }
TEST_F(TabRingAudit, ToolbarCustomizing) { toolbarCustomizing(); }
TEST_F(FocusSeenAudit, MainAndSharedWindows) { mainAndSharedWindows(); }
TEST_F(FocusSeenAudit, ToolbarCustomizing) { toolbarCustomizing(); }
TEST_F(FocusSeenAudit, QuoteBuilding) { quoteBuilding(); }
TEST_F(FocusSeenAudit, Ordering) { ordering(); }
TEST_F(FocusSeenAudit, Crossword) { crossword(); }
TEST_F(FocusSeenAudit, ScriptureQuizzes) { scriptureQuizzes(); }
TEST_F(FocusSeenAudit, TicTacToe) { ticTacToe(); }
TEST_F(FocusSeenAudit, ChurchHistory) { churchHistory(); }
TEST_F(FocusSeenAudit, WordGames) { wordGames(); }
TEST_F(FocusSeenAudit, Matching) { matching(); }
TEST_F(FocusSeenAudit, ThoughtsAndDates) { thoughtsAndDates(); }

// An access key goes to the control the user sees, never to one a panel hides.
TEST_F(LayoutAuditTest, AccessKeysReachWhatIsSeen)
{
    const auto targets = [](Form& w, Qt::Key key) {
        QStringList names;
        for (const QWidget* target : w.accessKeyTargets(QKeyEvent(QEvent::KeyPress, key, Qt::AltModifier)))
            names << target->objectName();
        return names;
    };
    for (const bool full : {true, false}) {
        SCOPED_TRACE(modeName(full).toStdString());
        selectDisplay(full);
        auto* quote = qobject_cast<Form64*>(OpenActivity(ActivityCode::ArticlesOfFaith));
        ASSERT_NE(quote, nullptr);
        settle();
        quote->StartOrEndRound();
        quote->StartOrEndRound();
        quote->CheckContinueOrReport();
        quote->ToggleHallOfFameView();
        settle();
        ASSERT_TRUE(quote->Command10->isVisible());
        EXPECT_EQ(targets(*quote, Qt::Key_D), QStringList{QStringLiteral("Command10")}) << "Alt+D deletes, the display option is hidden";
        quote->close();
        settle();

        auto* ordering = qobject_cast<Form5*>(OpenActivity(ActivityCode::Presidents));
        ASSERT_NE(ordering, nullptr);
        settle();
        ordering->StartOrderingGame();
        placeAllNames(*ordering);
        ordering->CheckCommand();
        settle();
        ASSERT_TRUE(ordering->Command7->isVisible());
        EXPECT_EQ(targets(*ordering, Qt::Key_V), QStringList{QStringLiteral("Command7")});
        ordering->OpenReport();
        settle();
        EXPECT_FALSE(targets(*ordering, Qt::Key_V).contains(QStringLiteral("Command7"))) << "the gallery waits for the report";
        ordering->CloseReport();
        settle();
        EXPECT_EQ(targets(*ordering, Qt::Key_V), QStringList{QStringLiteral("Command7")});
        ordering->close();
        settle();
    }
}

} // namespace
} // namespace vz
