/*
 * Drives the Form64 window through whole rounds and compares its captions, colours, report rows
 * and saved records with what is expected. StartOrEndRound both starts and ends a round, and
 * CheckContinueOrReport checks, resumes or opens the report depending on the state the round is
 * in. Answers to prompts are queued before the call that asks for them. Sounds, boxes and prompts
 * land in ts.log, which tests clear just before the step they measure. Tests look up a box by its
 * text instead of assuming where the deal put it.
 */
#include "quote_builder/form64.h"

#include "quote_builder/articletable.h"
#include "quote_builder/halloffame.h"
#include "quote_builder/wordbox.h"

#include "platform/commandbutton.h"
#include "platform/deferred.h"
#include "platform/labeldrag.h"
#include "platform/optionbutton.h"
#include "platform/panel3d.h"
#include "platform/grid.h"
#include "platform/statusbar.h"
#include "platform/ticktimer.h"
#include "platform/toolbar.h"
#include "shell/appstate.h"
#include "shell/recordfile.h"
#include "shell/settingsrecords.h"
#include "shell/storedcolor.h"
#include "support/activityfixture.h"
#include "support/doubles.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QMenu>
#include <QTest>
#include <set>
#include <gtest/gtest.h>

// Lives outside namespace vz because GoogleTest finds PrintTo by argument-dependent lookup, and
// QString belongs to the global namespace. Without it a failed comparison would list the
// characters as a container instead of showing readable text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace vz {
namespace {

const QString kCR = QString(QChar(13));
// These constants are whole log lines, so one comparison with the last entry covers icon, button,
// title and text. This one answers input during the pause after a check, the next answers input
// after a finished round, and the third answers Command1 or Command3 while the error grid is open.
const QString kWarnContinue =
    QStringLiteral("box Exclamation Ok 'Activity Directions' 'Please Click Continue to Resume Activity'");
const QString kWarnNext = QStringLiteral("box Exclamation Ok 'Activity Directions' 'Please Click Next to Resume Activity'");
const QString kWarnErrors =
    QStringLiteral("box Exclamation Ok 'Activity Directions' 'Please Close View Errors to Resume Activity'");

// Label1 holds the upper boxes and Label2 the lower ones. Index i in Label1 lines up with
// BoxAnswers[i], the text that belongs in that box.
class Form64Test : public ActivityWindowFixture {
protected:
    void SetUp() override
    {
        ActivityWindowFixture::SetUp();
        // Two different names let the log tell a right sound from a wrong one.
        appState().CorrectSound = QStringLiteral("Right.wav");
        appState().IncorrectSound = QStringLiteral("Wrong.wav");
    }

    // Whatever the window reads while opening, such as a saved colour, must be on disk before this
    // call. The log is emptied at the end, so entries made by opening never count in a test.
    Form64* open()
    {
        auto* w = new Form64;
        w->show();
        flush();
        ts.log.clear();
        return w;
    }

    static QString upper(Form64* w, int i) { return w->Label1[std::size_t(i)]->caption(); }
    static QString lower(Form64* w, int i) { return w->Label2[std::size_t(i)]->caption(); }
    // Colours are compared as console indexes. For text, 0 is the normal state, 1 a right box and
    // 12 a wrong one. For backgrounds, 11 is an empty box and 13 a blank one found by a check.
    static int upperBack(Form64* w, int i) { return consoleIndex(w->Label1[std::size_t(i)]->backColor()); }
    static int upperFore(Form64* w, int i) { return consoleIndex(w->Label1[std::size_t(i)]->foreColor()); }
    // Looks the colour up backwards by trying all sixteen console colours. A colour outside that
    // set gives -1, which matches no expected index, so the comparison fails.
    static int consoleIndex(WinColor c)
    {
        for (int n = 0; n < 16; ++n) {
            if (consoleColor(n) == c)
                return n;
        }
        return -1;
    }

    // Drag mode: puts every upper box's own text on it by dragging.
    static void solveOnePanel(Form64* w)
    {
        // Settles the boxes from first to last. Boxes before i are already right and stay
        // untouched, so the text for box i can only be in a later box. The drop swaps the two
        // texts, which keeps the displaced one on the board for a later pass.
        for (int i = 0; i < w->BoxCount; ++i) {
            // A box may already be right through an earlier swap, and dragging onto it again would
            // only add to MoveCount.
            if (upper(w, i) == w->BoxAnswers[i])
                continue;
            for (int j = i + 1; j < w->BoxCount; ++j) {
                if (upper(w, j) == w->BoxAnswers[i]) {
                    // The press starts the drag that BoxDrag->drop finishes, so the two calls must
                    // stay paired and in this order.
                    w->PressUpperBox(j, Qt::LeftButton);
                    w->BoxDrag->drop(w->Label1[std::size_t(i)]);
                    break;
                }
            }
        }
    }

    // Click mode, Two Panels: each lower box once, into its own target.
    static void solveTwoPanelsByClicks(Form64* w)
    {
        for (int i = 0; i < w->BoxCount; ++i) {
            for (int j = 0; j < w->BoxCount; ++j) {
                // A lower box disappears once its text is placed. The visibility test keeps it
                // from being used twice when two boxes carry the same words.
                if (w->Label2[std::size_t(j)]->isVisible() && lower(w, j) == w->BoxAnswers[i]) {
                    w->ClickLowerBox(j);
                    w->ClickUpperBox(i);
                    break;
                }
            }
        }
    }
};

TEST_F(Form64Test, OpensInOnePanelDragThreeWordsTimerOffWithTheSavedWordPanelColours)
{
    // Written before the window opens, because the colour is read then. Only the upper panel has a
    // record here, so Panel3D2 below must show its default, 0x808000.
    ASSERT_TRUE(WriteTextRecord(SettingsRecord::Form64UpperPanelColor, QStringLiteral("255")));
    auto* w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Articles of Faith"));
    EXPECT_EQ(w->statusText(), QStringLiteral("Click Start to begin this activity"));
    EXPECT_EQ(w->GameOption, 1);
    EXPECT_EQ(w->DragMode, 1);
    EXPECT_EQ(w->WordsPerBox, 3);
    EXPECT_EQ(w->TimerSetting, 1);
    EXPECT_EQ(w->QuoteOrder, 0);
    EXPECT_TRUE(w->mOOpt1->isChecked());
    EXPECT_TRUE(w->mOMDrag->isChecked());
    EXPECT_FALSE(w->mOMClick->isChecked());
    // The entries count from 0, so entry 2 stands for three words per box.
    EXPECT_TRUE(w->mOWEntries[2]->isChecked());
    EXPECT_TRUE(w->mOEr->isVisible());
    EXPECT_FALSE(w->Command3->isEnabled());
    EXPECT_FALSE(w->Panel3D20->isVisible());
    EXPECT_EQ(w->Command1->text(), QStringLiteral("&Start"));
    EXPECT_EQ(w->SSPanel1->backColor(), 0x8000u);
    EXPECT_EQ(w->Panel3D1->backColor(), 255u);
    EXPECT_EQ(w->Panel3D2->backColor(), 0x808000u);
    EXPECT_FALSE(w->Toolbar1->buttonEnabled(2));
    EXPECT_FALSE(w->Toolbar1->buttonEnabled(26));
    EXPECT_TRUE(w->Toolbar1->buttonEnabled(27));
    EXPECT_TRUE(w->Panel3D1->caption().startsWith(QStringLiteral("In this Panel You Click or Drag")));
    w->ShowActivityHelp();
    EXPECT_EQ(ts.log.last(), QStringLiteral("help 2011"));
}

TEST_F(Form64Test, OnePanelStartDealsNoBoxOnItsPlaceAndDragsFinishTheGame)
{
    auto* w = open();
    // Alt+S works through the mnemonic in the caption "&Start", so this also proves that the key
    // reaches the button.
    QTest::keyClick(w->Command1, Qt::Key_S, Qt::AltModifier);
    flush();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Articles of Faith - Article 1"));
    // Article 1 has 18 words, which at three per box makes 6 boxes.
    ASSERT_EQ(w->BoxCount, 6);
    EXPECT_EQ(w->BoxAnswers[0], QStringLiteral("We believe in"));
    EXPECT_EQ(w->BoxAnswers[5], QStringLiteral("the Holy Ghost."));
    for (int i = 0; i < 6; ++i) {
        // No box starts on its own place, so a round can never be finished without a move.
        EXPECT_NE(upper(w, i), w->BoxAnswers[i]);
        EXPECT_TRUE(w->Label1[std::size_t(i)]->isVisible());
        EXPECT_EQ(upperBack(w, i), 15);
    }
    EXPECT_FALSE(w->Label1[6]->isVisible());
    EXPECT_EQ(w->Command1->text(), QStringLiteral("&End"));
    EXPECT_TRUE(w->Command3->isEnabled());
    EXPECT_FALSE(w->mOSO->isEnabled());
    EXPECT_FALSE(w->Toolbar1->buttonEnabled(27));
    // The record number depends on article and words per box. Article 1 at three words gives 3,
    // and article 13 at one word gives 49 further down; both fit (article - 1) * 4 + words.
    EXPECT_EQ(w->HallOfFameRecordNumber, 3);

    solveOnePanel(w);
    // The number of swaps depends on the deal, so only a lower bound can be tested.
    EXPECT_GT(w->MoveCount, 0);
    // With every box right, the check ends the round instead of pausing it: Command1 offers the
    // next round and Command3 becomes the report button.
    QTest::keyClick(w->Command3, Qt::Key_C, Qt::AltModifier);
    flush();
    EXPECT_EQ(w->Command1->text(), QStringLiteral("&Next"));
    EXPECT_EQ(w->Command3->text(), QStringLiteral("Perf&Rp"));
    EXPECT_EQ(w->ReportRowCount(), 1);
    EXPECT_EQ(w->ReportTable.row(0).cells[4], QStringLiteral("Timer Not Used"));
    EXPECT_TRUE(w->mOSO->isEnabled());
    // In One Panel the third cell holds the errors. Accuracy is then the share of moves that were
    // not errors, worked out again here from the reported numbers.
    const int errors = w->ReportTable.row(0).cells[2].toInt();
    EXPECT_EQ(w->Accuracy, percentAccuracy(w->MoveCount - errors, w->MoveCount));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(upperFore(w, i), 1);
    // A click after the game asks for Next; a drag still moves.
    w->DragMode = 0;
    w->ClickUpperBox(0);
    EXPECT_EQ(ts.log.last(), kWarnNext);
}

TEST_F(Form64Test, OnePanelClickModeCountsAWrongPlacementOnceWithItsSound)
{
    auto* w = open();
    w->mOMClick->trigger();
    EXPECT_EQ(w->DragMode, 0);
    w->StartOrEndRound();
    ts.log.clear();
    // Take box 0's text into the hand: nothing counted, nothing played.
    const QString first = upper(w, 0);
    w->ClickUpperBox(0);
    EXPECT_EQ(w->Panel3D10->caption(), first);
    EXPECT_EQ(w->MoveCount, 0);
    EXPECT_EQ(ts.log.count(QStringLiteral("play")), 0);
    EXPECT_EQ(upperBack(w, 0), 11);
    // Put it into a box where it does not belong: one move, one error, red, wrong sound.
    int wrong = 1;
    // Looks for a box where this text would be wrong. Box 0 needs no test, because the deal never
    // leaves a text on its own place.
    while (w->BoxAnswers[wrong] == first)
        ++wrong;
    // Must be read before the click, which puts the held text into this box and takes the old text
    // into the hand.
    const QString displaced = upper(w, wrong);
    w->ClickUpperBox(wrong);
    EXPECT_EQ(w->MoveCount, 1);
    EXPECT_EQ(w->Panel3D15->caption(), QStringLiteral("1"));
    EXPECT_EQ(upperFore(w, wrong), 12);
    EXPECT_EQ(ts.log.last(), QStringLiteral("play Wrong.wav"));
    EXPECT_EQ(w->Panel3D10->caption(), displaced);
    // Switching to Drag puts the word in hand back into the empty box.
    w->mOMDrag->trigger();
    // Box 0 gave up its text first and is still empty, so it receives the displaced text rather
    // than the one it was dealt. No text is lost when the mode changes in mid-move.
    EXPECT_EQ(upper(w, 0), displaced);
    EXPECT_TRUE(w->Panel3D10->caption().isEmpty());
}

TEST_F(Form64Test, TwoPanelsPerfectGameByClicksEntersTheHallOfFameCountingUp)
{
    auto* w = open();
    w->mOOpt2->trigger();
    EXPECT_EQ(w->GameOption, 0);
    EXPECT_TRUE(w->Panel3D20->isVisible());
    EXPECT_FALSE(w->mOEr->isVisible());
    w->mOMClick->trigger();
    w->mOT->trigger(); // timer on
    // Switching the timer on only marks the question as pending. The prompt itself appears when
    // the round starts.
    EXPECT_EQ(w->AskTimerPending, 9);
    // Answers are used in the order queued. "0" goes to the timer prompt and makes the clock count
    // up; the name goes to the hall of fame prompt after the perfect check.
    ts.prompter.queueInput(QStringLiteral("0"));
    ts.prompter.queueInput(QStringLiteral("  river"));
    w->StartOrEndRound();
    // Only the timer prompt has been shown so far, so the name is still waiting in the queue.
    EXPECT_EQ(ts.log.count(QStringLiteral("input")), 1);
    EXPECT_TRUE(w->Timer1->isEnabled());
    ASSERT_EQ(w->BoxCount, 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(upper(w, i).isEmpty());
        EXPECT_EQ(upperBack(w, i), 11);
        EXPECT_NE(lower(w, i), w->BoxAnswers[i]);
    }
    // Ticks are called by hand, so the test does not wait for real time. Each adds one second, and
    // 65 of them show as 1:05.
    for (int t = 0; t < 65; ++t)
        w->QuoteTimerTick();
    EXPECT_EQ(w->Label7->caption(), QStringLiteral("1:05"));
    solveTwoPanelsByClicks(w);
    EXPECT_EQ(w->MoveCount, 6);
    EXPECT_EQ(w->Accuracy, 100);
    ts.log.clear();
    w->CheckContinueOrReport();
    EXPECT_EQ(w->Panel3D10->caption(), QStringLiteral("Perfect!"));
    // The prompt's own log line is put into the expected list, since its text is checked
    // separately below. What this proves is the order and number of events: one sound, one beep,
    // one prompt.
    EXPECT_EQ(ts.log.only({QStringLiteral("play"), QStringLiteral("beep"), QStringLiteral("input")}),
              (std::vector<QString>{QStringLiteral("play Right.wav"), QStringLiteral("beep"),
                                    ts.log.only({QStringLiteral("input")}).front()}));
    EXPECT_TRUE(ts.prompter.inputs.back().prompt.startsWith(QStringLiteral("CONGRATULATIONS!") + kCR));
    EXPECT_EQ(ts.prompter.inputs.back().title, QStringLiteral("Hall of Fame Input Box"));
    // The record is the name, a "#", the accuracy in three places and then the time, so "1001:05"
    // reads as 100 and 1:05. The typed "  river" has lost its blanks and been put in capitals.
    EXPECT_EQ(readHallOfFameRecord(3), QStringLiteral("RIVER#1001:05"));
    EXPECT_FALSE(w->Timer1->isEnabled());
    const QuoteReport::Row& row = w->ReportTable.row(0);
    EXPECT_EQ(row.cells[1], QStringLiteral("6"));
    // In a perfect Two Panels round this cell holds the full count of 6, unlike One Panel and Word
    // Entry, where it holds the errors.
    EXPECT_EQ(row.cells[2], QStringLiteral("6"));
    EXPECT_EQ(row.cells[3], QStringLiteral("100%"));
    EXPECT_EQ(row.cells[4], QStringLiteral("1:05"));

    // The report, then the hall of fame in it.
    w->CheckContinueOrReport();
    EXPECT_TRUE(w->Panel3D12->isVisible());
    EXPECT_TRUE(w->Command9->isVisible());
    EXPECT_EQ(w->Grid1->cellText(0, 1), QStringLiteral("Word Boxes"));
    EXPECT_EQ(w->Grid1->cellText(1, 3), QStringLiteral("100%"));
    EXPECT_EQ(w->Grid1->rows(), 14);
    w->ToggleHallOfFameView();
    EXPECT_EQ(w->Panel3D12->caption(), QStringLiteral("Hall of Fame"));
    EXPECT_EQ(w->Grid1->cellText(0, 2), QStringLiteral("Name"));
    EXPECT_EQ(w->Grid1->cellText(1, 0), QStringLiteral("1"));
    EXPECT_EQ(w->Grid1->cellText(1, 1), QStringLiteral("3"));
    EXPECT_EQ(w->Grid1->cellText(1, 2), QStringLiteral("RIVER"));
    EXPECT_EQ(w->Grid1->cellText(1, 3), QStringLiteral("100%"));
    // No must leave the record as it was, and only the Yes queued after it may clear the list.
    ts.prompter.queueAnswer(MsgAnswer::No);
    w->DeleteAllHallOfFameEntries();
    EXPECT_EQ(readHallOfFameRecord(3), QStringLiteral("RIVER#1001:05"));
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    w->DeleteAllHallOfFameEntries();
    EXPECT_EQ(ts.prompter.boxes.back().defaultButton, 2);
    // Deleting clears the entries but leaves a file of 6720 bytes in place.
    EXPECT_EQ(folder.readBytes(kHallOfFameFile).size(), 6720);
    EXPECT_TRUE(w->Grid1->cellText(1, 2).isEmpty());
    // Going back from the hall of fame shows the report again, and its row is not touched by the
    // deletion.
    w->ToggleHallOfFameView();
    EXPECT_EQ(w->Grid1->cellText(1, 3), QStringLiteral("100%"));
}

TEST_F(Form64Test, AHallOfFameThatCannotBeSavedSaysSoAndTheResultStays)
{
    // The entry the better result would take the place of.
    ASSERT_TRUE(writeHallOfFameRecord(3, QStringLiteral("ANN#  512:30")));
    // The raw bytes are kept so that a failed save can be shown to have changed nothing in the
    // file, not even in part.
    const QByteArray old = folder.readBytes(kHallOfFameFile);
    auto* w = open();
    w->mOOpt2->trigger();
    w->mOMClick->trigger();
    w->mOT->trigger();
    ts.prompter.queueInput(QStringLiteral("0"));
    ts.prompter.queueInput(QStringLiteral("river"));
    w->StartOrEndRound();
    for (int t = 0; t < 65; ++t)
        w->QuoteTimerTick();
    solveTwoPanelsByClicks(w);
    ts.log.clear();
    {
        // The disk fails only inside this block. The braces matter, because the steps that follow
        // must read the file normally.
        FailingDisk disk(1);
        w->CheckContinueOrReport();
        // Proves that a write was really tried. Without this the unchanged file would say nothing.
        EXPECT_GE(disk.failures(), 1);
    }
    // QString::arg fills the lowest numbered marker, so the window title takes %1 here and %2
    // stays open for the name of the thing that was not saved. The title is read after the round
    // has started, because it then names the article.
    const QString box = QStringLiteral("box Exclamation Ok '%1' '%2 could not be saved: QuotHof.Fil cannot be written.'")
                            .arg(w->windowTitle());
    EXPECT_EQ(ts.log.only({QStringLiteral("box")}), std::vector<QString>{box.arg(QStringLiteral("The hall of fame entry"))});
    EXPECT_EQ(folder.readBytes(kHallOfFameFile), old);
    EXPECT_EQ(w->Panel3D10->caption(), QStringLiteral("Perfect!"));

    // The list shows what the file holds, never the entry that was not saved: in this
    // window, and in one opened later in the run.
    const auto listed = [](Form64* window) {
        QStringList rows;
        // Stops at the first row without a name, so a list holding one entry gives exactly one
        // string and an extra entry would show.
        for (int r = 1; r < window->Grid1->rows() && !window->Grid1->cellText(r, 2).isEmpty(); ++r) {
            QStringList cells;
            for (int c = 0; c < 5; ++c)
                cells << window->Grid1->cellText(r, c);
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    };
    // ANN's stored "  512:30" splits into "  5" and "12:30", which the grid shows as two cells.
    const QStringList annOnly{QStringLiteral("1|3|ANN|  5%|12:30")};
    EXPECT_EQ(readHallOfFameRecord(3), QStringLiteral("ANN#  512:30"));
    w->CheckContinueOrReport();
    w->ToggleHallOfFameView();
    EXPECT_EQ(listed(w), annOnly);
    // A second window in the same run would reveal an unsaved entry still held in memory and
    // shared between windows.
    auto* later = open();
    later->ToggleHallOfFameView();
    EXPECT_EQ(listed(later), annOnly);
    later->close();
    flush();

    // Delete All on a failing disk deletes nothing, and the view still lists the entry.
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    ts.log.clear();
    {
        FailingDisk disk(1);
        w->DeleteAllHallOfFameEntries();
    }
    // The question whether to delete is a box as well, so the message about the failure is looked
    // for at the end of the list.
    EXPECT_EQ(ts.log.only({QStringLiteral("box")}).back(), box.arg(QStringLiteral("The hall of fame")));
    EXPECT_EQ(folder.readBytes(kHallOfFameFile), old);
    EXPECT_EQ(w->Grid1->cellText(1, 2), QStringLiteral("ANN"));
}

TEST_F(Form64Test, ACheckPausesAndContinueRestoresTheColours)
{
    ts.screen.on = true; // what changed before each sound and pause is on the screen during it
    auto* w = open();
    w->mOOpt2->trigger();
    w->mOMClick->trigger();
    w->StartOrEndRound();
    // One right box, one wrong box, the rest blank.
    int j = 0;
    // Finds the lower box that belongs in box 0, to make one placement surely right.
    while (lower(w, j) != w->BoxAnswers[0])
        ++j;
    w->ClickLowerBox(j);
    w->ClickUpperBox(0);
    int k = 0;
    // Passes over the box just used, which is now hidden, and over any text that would be right in
    // box 1, so the second placement is surely wrong.
    while (!w->Label2[std::size_t(k)]->isVisible() || lower(w, k) == w->BoxAnswers[1])
        ++k;
    w->ClickLowerBox(k);
    w->ClickUpperBox(1);
    ts.log.clear();
    w->CheckContinueOrReport();
    EXPECT_EQ(w->Command3->text(), QStringLiteral("&Cont."));
    // Of six boxes one is right and one wrong, which leaves four blank. Blanks are counted apart
    // and do not add to the wrong ones.
    EXPECT_EQ(w->WrongCount, 1);
    EXPECT_EQ(w->BlankCount, 4);
    EXPECT_EQ(w->Panel3D17->caption(), QStringLiteral("Wrong = 1"));
    EXPECT_EQ(ts.log.only({QStringLiteral("play")}), (std::vector<QString>{QStringLiteral("play Wrong.wav")}));
    EXPECT_EQ(upperFore(w, 0), 1);
    EXPECT_EQ(upperFore(w, 1), 12);
    EXPECT_EQ(upperBack(w, 2), 13);
    EXPECT_TRUE(w->mOCon->isVisible());
    // During the pause a click is refused with a message, so the board cannot change until
    // Continue.
    w->ClickLowerBox(2);
    EXPECT_EQ(ts.log.last(), kWarnContinue);
    w->CheckContinueOrReport();
    EXPECT_EQ(w->Command3->text(), QStringLiteral("&Check"));
    // Continue takes the mark off the right box and the blank ones, but the wrong box stays at 12
    // so that the player can still see it.
    EXPECT_EQ(upperFore(w, 0), 0);
    EXPECT_EQ(upperFore(w, 1), 12);
    EXPECT_EQ(upperBack(w, 2), 11);
    EXPECT_FALSE(w->Panel3D16->isVisible());

    // Blanks only: paused without a sound.
    w->StartOrEndRound(); // end
    w->StartOrEndRound(); // next
    ts.log.clear();
    w->CheckContinueOrReport();
    EXPECT_EQ(w->Command3->text(), QStringLiteral("&Cont."));
    EXPECT_EQ(ts.log.count(QStringLiteral("play")), 0);
    // Makes sure the screen was looked at during the run. Otherwise a stale count of zero below
    // would pass without proving anything.
    EXPECT_GT(ts.screen.looks, 0);
    EXPECT_EQ(ts.screen.stale, 0);
}

TEST_F(Form64Test, EndingUnfinishedRevealsTheAnswerAndReportsDidntFinish)
{
    auto* w = open();
    w->mOOpt2->trigger();
    w->StartOrEndRound();
    ts.log.clear();
    // The second call ends the round, and with nothing placed every box counts as blank.
    w->StartOrEndRound();
    EXPECT_EQ(w->Command1->text(), QStringLiteral("&Next"));
    EXPECT_EQ(w->AnswerRevealed, 1);
    EXPECT_EQ(ts.log.count(QStringLiteral("play")), 0); // blanks only: no wrong sound
    for (int i = 0; i < w->BoxCount; ++i) {
        // The answer is shown in the lower panel, each box now holding the text of its own index.
        EXPECT_EQ(lower(w, i), w->BoxAnswers[i]);
        EXPECT_EQ(consoleIndex(w->Label2[std::size_t(i)]->foreColor()), 1);
    }
    const QuoteReport::Row& row = w->ReportTable.row(0);
    // The leading blanks are part of the cell text and must match.
    EXPECT_EQ(row.cells[3], QStringLiteral("   0%"));
    EXPECT_EQ(row.cells[4], QStringLiteral("Didn't Finish"));
    EXPECT_EQ(w->Command3->text(), QStringLiteral("Perf&Rp"));
    EXPECT_TRUE(w->mOSO->isEnabled());
    EXPECT_TRUE(w->mOOpt->menuAction()->isEnabled());
}

TEST_F(Form64Test, TimerPromptOnceEmptyAnswerStartsNothingAndACountDownTimesOut)
{
    auto* w = open();
    w->Option3D1[1]->setValue(true);
    // The empty answer cancels the start: the timer goes back to off and the article does not
    // advance, although Command1 already reads Next.
    ts.prompter.queueInput(QString());
    w->StartOrEndRound();
    EXPECT_EQ(w->Command1->text(), QStringLiteral("&Next"));
    EXPECT_EQ(w->TimerSetting, 1);
    EXPECT_EQ(w->CurrentArticle, 0);
    EXPECT_FALSE(w->Command3->isEnabled());
    EXPECT_TRUE(w->mOSO->isEnabled());

    // The timer has to be switched on again, because the empty answer turned it off.
    w->Option3D1[1]->setValue(true);
    ts.prompter.queueInput(QStringLiteral("10"));
    w->StartOrEndRound();
    EXPECT_EQ(ts.prompter.inputs.back().defaultText, QStringLiteral("0"));
    EXPECT_EQ(w->CurrentArticle, 1);
    EXPECT_TRUE(w->Clock.countingDown);
    // The first tick shows the full 0:10 and takes nothing off. Ten more bring it to 0:00, so a
    // count-down of 10 ends the round on the eleventh tick.
    w->QuoteTimerTick();
    EXPECT_EQ(w->Label7->caption(), QStringLiteral("0:10"));
    EXPECT_EQ(w->Panel3D5->floodPercent(), 100);
    for (int t = 0; t < 10; ++t)
        w->QuoteTimerTick();
    EXPECT_EQ(w->Label7->caption(), QStringLiteral("0:00"));
    EXPECT_EQ(w->Command1->text(), QStringLiteral("&Next"));
    EXPECT_EQ(w->ReportTable.row(0).cells[4], QStringLiteral("Timed Out"));
    EXPECT_FALSE(w->Timer1->isEnabled());

    // The answer is kept: the next start asks nothing.
    const int inputs = ts.log.count(QStringLiteral("input"));
    w->StartOrEndRound();
    EXPECT_EQ(ts.log.count(QStringLiteral("input")), inputs);
    EXPECT_EQ(w->CurrentArticle, 2);
    w->QuoteTimerTick();
    EXPECT_EQ(w->Label7->caption(), QStringLiteral("0:10"));
}

TEST_F(Form64Test, ArticleOrderInOrderWrapsAndRandomAnnouncesTheRestart)
{
    auto* w = open();
    // Each pass starts and ends one round. There are 13 articles, so the fourteenth start comes
    // back to article 1.
    for (int n = 1; n <= 14; ++n) {
        w->StartOrEndRound();
        EXPECT_EQ(w->CurrentArticle, n == 14 ? 1 : n);
        w->StartOrEndRound();
    }
    w->ToggleDisplayOptions();
    EXPECT_TRUE(w->Panel3D25->isVisible());
    EXPECT_FALSE(w->Command3->isEnabled());
    // Button 1 chooses random order, and button 2, used further down, chooses an article by
    // number.
    w->Option3D4[1]->setValue(true);
    w->CloseDisplayOptions();
    std::set<int> seen;
    for (int n = 0; n < 13; ++n) {
        w->StartOrEndRound();
        seen.insert(w->CurrentArticle);
        w->StartOrEndRound();
    }
    // Thirteen starts giving thirteen different numbers means that none came twice. The
    // announcement is due only at the next start, when no article is left.
    EXPECT_EQ(seen.size(), 13u);
    EXPECT_EQ(ts.log.count(QStringLiteral("box Information")), 0);
    w->StartOrEndRound();
    EXPECT_EQ(ts.log.count(QStringLiteral("box Information Ok 'Activity Information' 'All Articles of Faith have been displayed!")), 1);

    // Ends the running round before the display options are opened again.
    w->StartOrEndRound();
    w->ToggleDisplayOptions();
    w->Option3D4[2]->setValue(true);
    w->DecreaseArticleNumber();
    w->DecreaseArticleNumber();
    EXPECT_EQ(w->Panel3D26->caption(), QString::number(w->CurrentArticle));
    // Set directly to the last article to test both ends of the range: one step up from 13 gives
    // 1, and one step down from 1 gives 13.
    w->CurrentArticle = 13;
    w->IncreaseArticleNumber();
    EXPECT_EQ(w->CurrentArticle, 1);
    w->DecreaseArticleNumber();
    EXPECT_EQ(w->CurrentArticle, 13);
    w->CloseDisplayOptions();
    w->StartOrEndRound();
    // With a chosen number the start uses that article itself and does not move on to the next
    // one.
    EXPECT_EQ(w->CurrentArticle, 13);
    // Article 13 has 66 words, which at three per box makes 22 boxes.
    EXPECT_EQ(w->BoxCount, 22);
}

TEST_F(Form64Test, WordEntryTypesByKeyboardAndCountsEachWrongWordOnce)
{
    auto* w = open();
    w->mOOpt3Entries[0]->trigger(); // 3 Letters or Less
    EXPECT_EQ(w->GameOption, 3);
    EXPECT_EQ(w->WordGroupingCode, 1);
    EXPECT_EQ(w->Panel3D23->caption(), QStringLiteral("Word Entry Option") + kCR + QStringLiteral("3 Letters or Less"));
    EXPECT_FALSE(w->mOOpt1->isChecked());
    EXPECT_FALSE(w->Frame3D2->isEnabled());
    EXPECT_EQ(w->Command16->text(), QStringLiteral(" <-- &Word"));
    w->StartOrEndRound();
    flush();
    // Word Entry gives each word its own box, so article 1 fills 18. Eleven of them have three
    // letters or less and must be typed; the others show their word from the start.
    ASSERT_EQ(w->BoxCount, 18);
    EXPECT_EQ(w->EntryWordCount, 11);
    EXPECT_EQ(w->Panel3D13->caption(), QStringLiteral("11"));
    EXPECT_EQ(upper(w, 1), QStringLiteral("BELIEVE"));
    // A box to be typed shows one placeholder for each letter, here two for "We".
    EXPECT_EQ(upper(w, 0), QString(2, kPlaceholderSign));
    EXPECT_EQ(w->CurrentEntryBox, 0);
    EXPECT_EQ(upperBack(w, 0), 11);
    EXPECT_TRUE(w->Panel3D6->isVisible());
    // The focus must be on a key of the keyboard panel, since the physical key presses below are
    // sent to whichever widget has it.
    EXPECT_EQ(w->focusWidget(), w->Command13[0]);

    // Physical keys: "w", "e" fill box 0 and move on to box 2 ("in").
    QTest::keyClick(w->focusWidget(), Qt::Key_W, Qt::NoModifier);
    QTest::keyClick(w->focusWidget(), Qt::Key_E, Qt::NoModifier);
    flush();
    EXPECT_EQ(upper(w, 0), QStringLiteral("WE"));
    EXPECT_EQ(upperFore(w, 0), 1);
    // Box 1 shows BELIEVE and takes no typing, so the cursor skips from 0 to 2.
    EXPECT_EQ(w->CurrentEntryBox, 2);
    // Shift with a letter, Space and Enter type nothing; the next key still types.
    QTest::keyClick(w->focusWidget(), Qt::Key_I, Qt::ShiftModifier);
    QTest::keyClick(w->focusWidget(), Qt::Key_Space);
    QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    flush();
    EXPECT_EQ(upper(w, 2), QString(2, kPlaceholderSign));
    // Space and Enter would normally press the focused or default button. The caption still reads
    // End, so neither of them ended the round.
    EXPECT_EQ(w->Command1->text(), QStringLiteral("&End"));
    // Backspace takes the O back, so the two X keys fill the box. A full box passes the cursor on
    // even when its word is wrong.
    QTest::keyClick(w->focusWidget(), Qt::Key_O);
    QTest::keyClick(w->focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(w->focusWidget(), Qt::Key_X);
    QTest::keyClick(w->focusWidget(), Qt::Key_X);
    flush();
    EXPECT_EQ(upper(w, 2), QStringLiteral("XX"));
    EXPECT_EQ(w->CurrentEntryBox, 3);
    // Box 2 typed wrong; check twice: one error.
    w->CheckContinueOrReport();
    EXPECT_EQ(w->EntryErrorCount, 1);
    EXPECT_EQ(upperFore(w, 0), 1);
    EXPECT_EQ(upperFore(w, 2), 12);
    w->TypeKey(0);
    EXPECT_EQ(ts.log.last(), kWarnContinue);
    w->CheckContinueOrReport(); // continue
    // A word found right loses its entry flag, so the cursor returns to box 2, the first one still
    // open.
    EXPECT_EQ(w->EntryFlags[0], 0);
    EXPECT_EQ(w->CurrentEntryBox, 2);
    // The same wrong word is checked a second time and must not be counted again.
    w->CheckContinueOrReport();
    EXPECT_EQ(w->EntryErrorCount, 1);
    // Resumes the round, because typing is refused while it is paused.
    w->CheckContinueOrReport();

    // Fill every entry box right with the keyboard panel's keys, then check: 10 of 11.
    for (int i = 0; i < w->BoxCount; ++i) {
        // A flag of 0 means there is nothing to type, either because the word was given or because
        // it has already been found right.
        if (w->EntryFlags[std::size_t(i)] == 0)
            continue;
        w->CurrentEntryBox = std::int16_t(i);
        for (const QChar c : w->BoxAnswers[i].toUpper()) {
            int key = 0;
            // The search has no upper limit, so each character of an entry word must have a key
            // with that caption. Captions are capitals, which is why the answer is converted
            // first.
            while (keyCaption(key) != QString(c))
                ++key;
            w->TypeKey(key);
        }
    }
    w->CheckContinueOrReport();
    EXPECT_EQ(w->Command1->text(), QStringLiteral("&Next"));
    // One error in 11 words leaves 10 right, and 90.9 percent is rounded to 91. Correcting the
    // word later does not take the error back.
    EXPECT_EQ(w->Accuracy, 91);
    EXPECT_EQ(w->Panel3D10->caption(), QStringLiteral("Well Done!"));
    EXPECT_EQ(w->ReportTable.row(0).cells[1], QStringLiteral("11"));
    EXPECT_EQ(w->ReportTable.row(0).cells[2], QStringLiteral("1"));
    EXPECT_FALSE(w->Panel3D6->isVisible());
}

TEST_F(Form64Test, WordEntryEndedWithErrorsOffersViewErrorsWhichBlocksStart)
{
    auto* w = open();
    w->mOOpt3Entries[5]->trigger(); // All Words
    w->StartOrEndRound();
    ASSERT_EQ(w->EntryWordCount, 18);
    w->TypeKey(0); // "A" into "We"
    w->TypeKey(0);
    // The first call checks and counts the wrong word, and the second resumes the round so that it
    // can be ended.
    w->CheckContinueOrReport();
    w->CheckContinueOrReport();
    ts.log.clear();
    w->StartOrEndRound(); // end with one wrong word
    EXPECT_EQ(w->GameOption, 3);
    EXPECT_TRUE(w->Command19->isVisible());
    EXPECT_TRUE(w->Panel3D6->isVisible());
    EXPECT_EQ(ts.log.only({QStringLiteral("play")}), (std::vector<QString>{QStringLiteral("play Wrong.wav")}));
    // Ending puts the right word into the box. What was typed is kept for the error grid, where it
    // appears below as AA.
    EXPECT_EQ(upper(w, 0), QStringLiteral("WE"));
    w->Command19->click();
    EXPECT_TRUE(w->Panel3D7->isVisible());
    // One column for the headings and one for each of the 18 words.
    EXPECT_EQ(w->Grid2->cols(), 19);
    EXPECT_EQ(w->Grid2->cellText(0, 0), QStringLiteral("CORRECT:"));
    EXPECT_EQ(w->Grid2->cellText(0, 1), QStringLiteral("WE"));
    EXPECT_EQ(w->Grid2->cellText(1, 1), QStringLiteral("AA"));
    // A word never typed appears as its placeholders, seven for BELIEVE.
    EXPECT_EQ(w->Grid2->cellText(1, 2), QString(7, kPlaceholderSign));
    ts.log.clear();
    // While the error grid is open both a start and the report are refused, until Command18 closes
    // it.
    w->StartOrEndRound();
    EXPECT_EQ(ts.log.last(), kWarnErrors);
    EXPECT_EQ(w->Command1->text(), QStringLiteral("&Next"));
    EXPECT_TRUE(w->mOSO->isEnabled()); // nothing locked
    w->CheckContinueOrReport();
    EXPECT_EQ(ts.log.last(), kWarnErrors);
    w->Command18->click();
    EXPECT_FALSE(w->Panel3D7->isVisible());
}

TEST_F(Form64Test, OptionChoicesResetTheGameAndTwoPanelsAgainDoesNothing)
{
    auto* w = open();
    w->mOOpt2->trigger();
    w->StartOrEndRound();
    w->StartOrEndRound();
    ASSERT_EQ(w->ReportRowCount(), 1);
    // Choosing the option already in force keeps the report. Changing to another one, as below,
    // clears the report and sets the article back to 0.
    w->mOOpt2->trigger();
    EXPECT_EQ(w->ReportRowCount(), 1);
    EXPECT_TRUE(w->mOOpt2->isChecked());
    w->mOOpt1->trigger();
    EXPECT_EQ(w->ReportRowCount(), 0);
    EXPECT_EQ(w->CurrentArticle, 0);
    EXPECT_EQ(w->Command1->text(), QStringLiteral("&Start"));
    EXPECT_FALSE(w->Label1[0]->isVisible());
    w->mOWEntries[3]->trigger();
    EXPECT_EQ(w->WordsPerBox, 4);
    EXPECT_TRUE(w->Option3D2[3]->value());
    w->StartOrEndRound();
    // Eighteen words at four per box fill four boxes and leave two words for a fifth.
    EXPECT_EQ(w->BoxCount, 5);
    EXPECT_FALSE(w->mOOpt->menuAction()->isEnabled());
    EXPECT_FALSE(w->mOT->isEnabled());
}

// Game Options shows a check on the option in force only, the word groupings included.
TEST_F(Form64Test, OnlyTheGameOptionInForceShowsChecked)
{
    auto* w = open();
    // Collects the name of every checked option, so two checked at once would give two names and
    // fail the comparison.
    const auto checked = [w] {
        QStringList names;
        for (QAction* a : {w->mOOpt1, w->mOOpt2})
            if (a->isChecked())
                names << a->objectName();
        for (QAction* a : w->mOOpt3Entries)
            if (a->isChecked())
                names << a->objectName();
        return names.join(QLatin1Char(' '));
    };
    EXPECT_EQ(checked(), QStringLiteral("mOOpt1"));
    w->mOOpt2->trigger();
    EXPECT_EQ(checked(), QStringLiteral("mOOpt2"));
    w->mOOpt3Entries[2]->trigger();
    EXPECT_EQ(checked(), QStringLiteral("mOOpt3A35"));
    w->mOOpt1->trigger();
    EXPECT_EQ(checked(), QStringLiteral("mOOpt1"));
}

// After Next the status bar names the article the caption names, and a game option
// chosen afterwards leaves both on that article until the next Start.
TEST_F(Form64Test, TheStatusBarFollowsTheCaptionsArticle)
{
    auto* w = open();
    for (int article = 1; article <= 2; ++article) {
        w->StartOrEndRound();
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Articles of Faith - Article %1").arg(article));
        EXPECT_EQ(w->statusText(), w->windowTitle());
        w->StartOrEndRound();
    }
    for (QAction* option : {w->mOOpt2, w->mOOpt3Entries[0], w->mOOpt1}) {
        SCOPED_TRACE(option->objectName().toStdString());
        option->trigger();
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Articles of Faith - Article 2"));
        EXPECT_EQ(w->statusText(), w->windowTitle());
    }
    w->StartOrEndRound();
    // Choosing an option has set the article back, so this start begins again at 1 instead of
    // going on to 3.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Articles of Faith - Article 1"));
    EXPECT_EQ(w->statusText(), w->windowTitle());
}

TEST_F(Form64Test, ShowErrorsOnlyActsOnOnePanelDragDropsAndItsTooltipFollows)
{
    auto* w = open();
    EXPECT_EQ(w->Toolbar2->buttonAction(3)->toolTip(), QStringLiteral("Show Errors - OFF"));
    w->SideToolbarCommand(3);
    EXPECT_EQ(w->HideErrors, 1);
    EXPECT_EQ(w->Toolbar2->buttonAction(3)->toolTip(), QStringLiteral("Show Errors - ON"));
    w->StartOrEndRound();
    // Drop a box where it does not belong: an error, but black and silent.
    int from = 0;
    int to = 1;
    // Box 0 is the source, so the search starts at 1 and stops at the first box where its text
    // would be wrong.
    while (upper(w, from) == w->BoxAnswers[to])
        ++to;
    ts.log.clear();
    w->PressUpperBox(from, Qt::LeftButton);
    w->BoxDrag->drop(w->Label1[std::size_t(to)]);
    // The error is still counted; only the colour and the sound are held back.
    EXPECT_EQ(w->Panel3D15->caption(), QStringLiteral("1"));
    EXPECT_EQ(upperFore(w, to), 0);
    EXPECT_EQ(ts.log.count(QStringLiteral("play")), 0);
    // A drag over the selected-word panel ends it: the release moves nothing.
    const int moves = w->MoveCount;
    w->PressUpperBox(0, Qt::LeftButton);
    w->BoxDrag->dragOver(w->Panel3D10);
    w->BoxDrag->drop(w->Label1[1]);
    EXPECT_EQ(w->MoveCount, moves);
    EXPECT_FALSE(w->BoxDrag->isActive());
}

TEST_F(Form64Test, WordPanelColoursAreAskedForOnlyByExitAndACancelledDialogChangesNothing)
{
    auto* w = open();
    // Yes leads on to the colour dialog, where nullopt stands for Cancel. The No queued further
    // down takes the default colour without a dialog, and that already counts as a change.
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    ts.prompter.queueColor(std::nullopt);
    w->mOPUp->trigger();
    EXPECT_FALSE(w->PanelColorChanged);
    ts.prompter.queueAnswer(MsgAnswer::No);
    w->mOPUp->trigger();
    EXPECT_TRUE(w->PanelColorChanged);
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    w->mOExit->trigger();
    flush();
    EXPECT_EQ(ts.prompter.boxes.back().text, QStringLiteral("Save changes made to Panel Colors?"));
    EXPECT_EQ(ReadTextRecord(SettingsRecord::Form64UpperPanelColor), QStringLiteral("Default"));
    // Saving writes both panels, so the lower one gets a record although its colour was never
    // changed.
    EXPECT_EQ(ReadTextRecord(SettingsRecord::Form64LowerPanelColor), EncodeStoredColor(0x808000, false));
    EXPECT_EQ(appState().ActivityVariant, 0);
}


TEST_F(Form64Test, ArticleThirteenAtOneWordFillsBothPanelsAndAnEmptyBoardIsNeverChecked)
{
    auto* w = open();
    w->mOOpt2->trigger();
    w->SideToolbarCommand(2); // nothing to check before a game
    w->CheckContinueOrReport();
    EXPECT_EQ(w->ReportRowCount(), 0);
    EXPECT_EQ(w->Command3->text(), QStringLiteral("&Check"));
    w->Option3D2[0]->setValue(true);
    w->ToggleDisplayOptions();
    w->Option3D4[2]->setValue(true);
    // One step down before any round goes round to article 13, the longest case here with 66
    // words.
    w->DecreaseArticleNumber();
    w->CloseDisplayOptions();
    w->StartOrEndRound();
    ASSERT_EQ(w->BoxCount, 66);
    EXPECT_EQ(w->HallOfFameRecordNumber, 49);
    // Checks the first box and the last two. Geometry is relative to the parent widget, so equal
    // values mean that both panels share one layout.
    for (int i : {0, 64, 65}) {
        EXPECT_TRUE(w->Label1[std::size_t(i)]->isVisible());
        EXPECT_TRUE(w->Label2[std::size_t(i)]->isVisible());
        EXPECT_EQ(w->Label1[std::size_t(i)]->geometry(), w->Label2[std::size_t(i)]->geometry());
    }
    // Box 7 lies lower than box 0, and box 63 is back at the left edge, which fits rows of seven,
    // as 63 is 9 times 7.
    EXPECT_LT(w->Label1[0]->y(), w->Label1[7]->y());
    EXPECT_EQ(w->Label1[63]->x(), w->Label1[0]->x());

    // Ended with two boxes placed in One Panel terms: the report keeps the wrong count.
    w->mOOpt1->trigger();
    w->StartOrEndRound();
    w->StartOrEndRound();
    EXPECT_EQ(w->ReportTable.row(0).cells[2], QString::number(w->WrongCount));
    EXPECT_EQ(w->ReportTable.row(0).cells[4], QStringLiteral("Didn't Finish"));
}


TEST_F(Form64Test, APointerDragFromTheLowerPanelDropsOnTheUpperBox)
{
    auto* w = open();
    w->mOOpt2->trigger();
    w->StartOrEndRound();
    flush();
    int j = 0;
    while (lower(w, j) != w->BoxAnswers[0])
        ++j;
    WordBox* from = w->Label2[std::size_t(j)];
    WordBox* to = w->Label1[0];
    // A real mouse press is used here, so the event handling of the box is tested along with the
    // drag.
    QTest::mousePress(from, Qt::LeftButton, {}, from->rect().center());
    EXPECT_TRUE(w->BoxDrag->isActive());
    EXPECT_EQ(consoleIndex(from->backColor()), 10);
    const QPoint target = to->mapToGlobal(to->rect().center());
    // The cursor is moved as well as the events being sent, so the target is found by either
    // position.
    QCursor::setPos(target);
    // Qt keeps sending mouse events to the widget that was pressed, so both go to the source box,
    // with positions relative to it that may lie outside it. A move names no changed button but
    // has the left one held; the release is the other way round.
    QMouseEvent move(QEvent::MouseMove, from->mapFromGlobal(target), target, Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(from, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, from->mapFromGlobal(target), target, Qt::LeftButton,
                        Qt::NoButton, {});
    QApplication::sendEvent(from, &release);
    flush();
    EXPECT_EQ(upper(w, 0), w->BoxAnswers[0]);
    // A used lower box is hidden, and the whole drag counts as a single move.
    EXPECT_FALSE(from->isVisible());
    EXPECT_EQ(w->MoveCount, 1);
    EXPECT_FALSE(w->BoxDrag->isActive());
}

} // namespace
} // namespace vz
