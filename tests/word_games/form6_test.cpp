/*
 * Drives the word scrambling window through its own controls and compares captions, focus, scores
 * and files with what a player should meet. The fixture writes two small word files before a
 * window opens, so the words of each level are known in advance. A test then opens the window,
 * sends clicks or keys, lets pending work run with flush(), and looks at the controls or at
 * game(). Answers to questions and colour choices are queued in the doubles before the step that
 * asks for them, and sounds and message boxes are read back afterwards.
 */
#include "word_games/form6.h"

#include "platform/checkbox.h"
#include "platform/command3d.h"
#include "platform/commandbutton.h"
#include "platform/designedlayout.h"
#include "platform/label.h"
#include "platform/optionbutton.h"
#include "platform/panel3d.h"
#include "platform/statusbar.h"
#include "platform/ticktimer.h"
#include "platform/toolbar.h"
#include "shell/activitycodes.h"
#include "shell/appstate.h"
#include "shell/recordfile.h"
#include "shell/settingsrecords.h"
#include "support/activityfixture.h"
#include "support/doubles.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

// Stands in the global namespace because QString lives there and GoogleTest finds PrintTo by
// argument-dependent lookup. Inside vz it would not be found, and a failed comparison would not
// show the text in quotes.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace vz {
namespace {

// Separates the lines of a caption: controls here hold a bare carriage return, not a line feed.
const QString kCR = QString(QChar(13));

// A word file with the given words in each of the six levels.
QString wordFile(const std::array<QStringList, 6>& levels)
{
    // An empty level adds no word lines, so its END line follows the one before it directly. With
    // six empty levels the result is five END lines: a text that is not empty but holds no word.
    QString text;
    for (int level = 0; level < 6; ++level) {
        // arg() replaces both places marked %1 at once, so ALMA gives the line "ALMA","Hint for
        // ALMA". The help test relies on this form of the hint.
        for (const QString& word : levels[std::size_t(level)])
            text += QStringLiteral("\"%1\",\"Hint for %1\"\r\n").arg(word);
        // END separates two levels and does not close the last one: six levels need five of them,
        // after level indexes 0 to 4.
        if (level < 5)
            text += QStringLiteral("\"END\",\"\"\r\n");
    }
    return text;
}

// The helpers flush after their input, so a check on the next line sees the settled window and not
// one with events still waiting.
class Form6Test : public ActivityWindowFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first; the lines below use what it provides, and a window reads
        // the word files when it opens.
        ActivityWindowFixture::SetUp();
        AppState& s = appState();
        s.CorrectSound = QStringLiteral("Right.wav");
        s.IncorrectSound = QStringLiteral("Wrong.wav");
        // One word in a level makes the draw certain and uses the level up after one word. Levels
        // 4 and 5 stay empty so that passing over them can be tested. The first level is spelled
        // out as QStringList because its bare brace would otherwise be taken for the one of the
        // array inside std::array.
        ASSERT_TRUE(folder.writeText(QStringLiteral("Wsctxt.Fil"),
                                     wordFile({QStringList{QStringLiteral("ALMA")}, {QStringLiteral("MOSES")},
                                               {QStringLiteral("PRAYER")}, {}, {}, {QStringLiteral("TESTIMONY")}})));
        // The second list has two words, so its level size tells it apart from the first list,
        // which has one word on level 1.
        ASSERT_TRUE(folder.writeText(QStringLiteral("WscOtxt.Fil"),
                                     wordFile({QStringList{QStringLiteral("BIRD"), QStringLiteral("FISH")}, {}, {}, {},
                                               {}, {}})));
    }

    // The caller may get a null pointer back: a window that cannot load its words is gone by the
    // time flush() returns. A plain pointer would dangle there.
    QPointer<Form6> open()
    {
        QPointer<Form6> w = new Form6;
        w->show();
        flush();
        return w;
    }

    static void click(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton);
        flush();
    }

    static void type(QWidget* widget, const QString& text)
    {
        QTest::keyClicks(widget, text);
        flush();
    }

    static void key(QWidget* widget, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(widget, k, modifiers);
        flush();
    }
};

TEST_F(Form6Test, OpensOnTheGospelListWithItsFirstState)
{
    // No setting has been stored yet, so these are the values of a first run. Option buttons and
    // menu entries are two views of the same choices and have to agree from the start.
    QPointer<Form6> w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Gospel Word Scrambler"));
    EXPECT_EQ(w->statusText(), QStringLiteral("Click Start to begin this activity"));
    EXPECT_TRUE(w->Option3D1[0]->value());
    EXPECT_TRUE(w->Option3D2[0]->value());
    EXPECT_TRUE(w->Option3D3[0]->value());
    EXPECT_TRUE(w->Option3D4[0]->value());
    EXPECT_TRUE(w->mOFG->isChecked());
    EXPECT_TRUE(w->mOPlEntries[0]->isChecked());
    EXPECT_TRUE(w->mOLEntries[0]->isChecked());
    EXPECT_TRUE(w->mOV->isChecked());
    EXPECT_FALSE(w->mOHD->isChecked());
    EXPECT_FALSE(w->mOT->isChecked());
    // The submenu and Frame1 are locked because one player is chosen; the test with three players
    // finds both enabled.
    EXPECT_FALSE(w->mOPO->menuAction()->isEnabled());
    EXPECT_FALSE(w->Frame1->isEnabled());
    EXPECT_FALSE(w->Command1->isEnabled());
    EXPECT_FALSE(w->mOChk->isEnabled());
    EXPECT_FALSE(w->Toolbar2->buttonEnabled(2));
    EXPECT_EQ(w->Command2->text(), QStringLiteral("&Start"));
    EXPECT_TRUE(w->mOS->isVisible());
    EXPECT_FALSE(w->mON->isVisible());
    EXPECT_TRUE(w->Panel3D17->isVisible());
    EXPECT_EQ(w->Panel3D17->caption(), QStringLiteral("Level 1") + kCR + QStringLiteral("Words Used"));
    // No word has been drawn yet. Starting the one word of level 1 takes this to 100%.
    EXPECT_EQ(w->Label2->caption(), QStringLiteral("0%"));
    EXPECT_EQ(w->Panel3D3->caption(), QStringLiteral("Information Panel"));
    EXPECT_FALSE(w->Toolbar1->buttonEnabled(ActivityCode::WordScrambler));
    EXPECT_FALSE(w->Toolbar1->buttonEnabled(ActivityCode::FamilyNames));
    // First run: the play panel in dark cyan inside a frame of its design colour.
    EXPECT_EQ(controlBackColor(w->Panel3D4), WinColor(0x808000));
    // The high byte is blue and the low byte red, so 0xB8C088 means blue 184, green 192, red 136.
    EXPECT_EQ(controlBackColor(w->SSPanel1), WinColor(0xB8C088));
    // With the focus on Start, a player without a mouse can begin with Return.
    EXPECT_EQ(w->focusWidget(), w->Command2);
    // One player: "Score" over "Accuracy", 15 twips apart.
    const QRectF score = designedTwips(w->Panel3D10[0]);
    const QRectF accuracy = designedTwips(w->Panel3D10[1]);
    // QRectF's bottom() is top plus height, so 15 is the gap itself. The tolerance of 1 is in
    // twips, well below a pixel, which is 15 twips at 96 dpi.
    EXPECT_NEAR(accuracy.top(), score.bottom() + 15, 1);
    EXPECT_NEAR(score.left(), accuracy.left(), 1);
    EXPECT_TRUE(w->Panel3D6[4]->caption().isEmpty());
    w->close();
    flush();
}

// The six level options stand in one row: each one's circle and digit (with the small
// margin the style keeps after the digit) end before the next circle.
TEST_F(Form6Test, TheDifficultyOptionsDoNotTouch)
{
    auto w = open();
    for (int i = 0; i < 6; ++i) {
        // sizeHint() is the width the style needs for circle and digit, while width() is what the
        // layout gave. The buttons may overlap as rectangles as long as the drawn parts stay
        // apart, so the neighbour is compared with x plus the hint.
        const OptionButton* option = w->Option3D3[std::size_t(i)];
        EXPECT_LE(option->sizeHint().width(), option->width()) << "digit cut off at " << i + 1;
        EXPECT_GE(option->x(), 2) << "circle on the frame's edge at " << i + 1;
        // The last button has no neighbour; it must stay two pixels clear of the frame's right
        // side, as the first one does on the left.
        if (i + 1 < 6)
            EXPECT_LE(option->x() + option->sizeHint().width(), w->Option3D3[std::size_t(i + 1)]->x()) << i + 1;
        else
            EXPECT_LE(option->x() + option->sizeHint().width(), w->Frame3D1[2]->width() - 2);
    }
}

TEST_F(Form6Test, AWordPlayedByKeyboardAlone)
{
    QPointer<Form6> w = open();
    // Starting needs no further choice: the level has one word, so ALMA is certain to come.
    key(w->Command2, Qt::Key_Return);
    EXPECT_EQ(w->game().TargetWord, QStringLiteral("ALMA"));
    // The panel shows the letters in another order; the exact order is left open, as the scramble
    // may vary.
    EXPECT_NE(w->Panel3D1->caption(), QStringLiteral("ALMA"));
    EXPECT_EQ(w->Panel3D3->caption(), QStringLiteral("Please Type First Attempt"));
    EXPECT_EQ(w->Command2->text(), QStringLiteral("&Next"));
    // Next stays locked until the word is decided, so a player cannot skip a word halfway.
    EXPECT_FALSE(w->Command2->isEnabled());
    EXPECT_TRUE(w->Command1->isEnabled());
    EXPECT_EQ(w->focusWidget(), w->Command3D1);
    EXPECT_FALSE(w->mOSO->isEnabled()); // sound entries locked
    EXPECT_FALSE(w->Frame3D1[0]->isEnabled());
    EXPECT_FALSE(w->mOF->menuAction()->isEnabled());
    EXPECT_EQ(w->Label2->caption(), QStringLiteral("100%"));

    // Space types a blank (no click), Backspace takes it back.
    type(w->Command3D1, QStringLiteral("al "));
    EXPECT_EQ(w->Command3D1->caption(), QStringLiteral("AL "));
    // Takes back the blank, so the two letters that follow make ALMS. That answer has the right
    // length but is wrong, which leads on to the second attempt.
    key(w->Command3D1, Qt::Key_Backspace);
    type(w->Command3D1, QStringLiteral("ms"));
    EXPECT_EQ(w->Command3D1->caption(), QStringLiteral("ALMS"));
    key(w->Command3D1, Qt::Key_Return);
    EXPECT_EQ(w->Panel3D3->caption(), QStringLiteral("Incorrect - Please Type Second Attempt"));
    EXPECT_EQ(w->Command3D1->foreColor(), consoleColor(4));
    EXPECT_TRUE(w->Command3D1->failedMark());
    EXPECT_EQ(w->Command3D2->effect3D(), 3);
    // The focus moves to the second answer field by itself, so typing can go on without the mouse.
    EXPECT_EQ(w->focusWidget(), w->Command3D2);
    EXPECT_EQ(ts.sound.played.back(), QStringLiteral("Wrong.wav"));

    type(w->Command3D2, QStringLiteral("a"));
    // The first letter of the new attempt clears the message about the failed one.
    EXPECT_TRUE(w->Panel3D3->caption().isEmpty());
    type(w->Command3D2, QStringLiteral("lma"));
    key(w->Command3D2, Qt::Key_Return);
    EXPECT_EQ(w->Panel3D3->caption(), QStringLiteral("Very Good - That is CORRECT!"));
    EXPECT_EQ(w->Command3D2->foreColor(), consoleColor(1));
    EXPECT_EQ(w->Panel3D3->foreColor(), consoleColor(14));
    // A right second attempt earns 3 points; a right first one earns 5, as the players test shows.
    // The caption keeps a leading blank.
    EXPECT_EQ(w->Panel3D8[0]->caption(), QStringLiteral(" 3"));
    // Accuracy is points earned out of points possible: 3 of 5 is 60%.
    EXPECT_EQ(w->Panel3D18->floodPercent(), 60);
    EXPECT_TRUE(w->Panel3D7->isVisible());
    EXPECT_EQ(ts.sound.played.back(), QStringLiteral("Right.wav"));
    EXPECT_EQ(w->focusWidget(), w->Command2);

    // Level 1 is used up: Next moves on to level 2.
    key(w->Command2, Qt::Key_Return);
    EXPECT_EQ(w->Level, 2);
    EXPECT_TRUE(w->Option3D3[1]->value());
    EXPECT_TRUE(w->mOLEntries[1]->isChecked());
    EXPECT_EQ(w->game().TargetWord, QStringLiteral("MOSES"));
    // One wrong letter and Return, twice, uses up both attempts at MOSES without any points.
    type(w->Command3D1, QStringLiteral("x"));
    key(w->Command3D1, Qt::Key_Return);
    type(w->Command3D2, QStringLiteral("y"));
    key(w->Command3D2, Qt::Key_Return);
    EXPECT_EQ(w->Panel3D3->caption(), QStringLiteral("SORRY - Both Attempts Incorrect"));
    EXPECT_EQ(w->Panel3D2->caption(), QStringLiteral("Correct word is: MOSES"));
    EXPECT_EQ(w->Panel3D18->floodPercent(), 30); // 3 of 10

    // Escape on the button closes the window. The null pointer shows that it was deleted and not
    // merely hidden.
    key(w->Command2, Qt::Key_Escape);
    EXPECT_TRUE(w.isNull());
    EXPECT_TRUE(main->isVisible());
}

TEST_F(Form6Test, LevelsWithoutWordsArePassedOverAndLevelSixWrapsToOne)
{
    QPointer<Form6> w = open();
    // Levels 4 and 5 hold no words, so a start from level 4 has to go on to level 6.
    w->Option3D3[3]->setValue(true); // level 4 has no words
    flush();
    EXPECT_EQ(w->Label2->caption(), QStringLiteral("0%"));
    click(w->Command2);
    EXPECT_EQ(w->Level, 6);
    EXPECT_EQ(w->game().TargetWord, QStringLiteral("TESTIMONY"));
    click(w->Command1); // nothing typed: wrong
    click(w->Command1);
    // The single word of level 6 is used up. The search for the next level starts again at 1,
    // whose word has not been played yet.
    click(w->Command2);
    EXPECT_EQ(w->Level, 1);
    EXPECT_EQ(w->game().TargetWord, QStringLiteral("ALMA"));
    w->close();
    flush();
}

TEST_F(Form6Test, TimerQuestionAndCountDown)
{
    QPointer<Form6> w = open();
    // Choosing the timer asks nothing yet. The question comes with Start, so the answer is queued
    // before that click.
    w->Option3D2[1]->setValue(true);
    flush();
    EXPECT_TRUE(w->mOT->isChecked());
    EXPECT_TRUE(w->Panel3D13->isVisible());
    ts.prompter.queueInput(QStringLiteral("5"));
    click(w->Command2);
    ASSERT_EQ(ts.prompter.inputs.size(), 1u);
    EXPECT_EQ(ts.prompter.inputs[0].title, QStringLiteral("Timer Option"));
    EXPECT_EQ(ts.prompter.inputs[0].prompt,
              QStringLiteral("Timer will count down to Zero(0) and then check your Word, please enter number of "
                             "Seconds (Between 3 and 30)."));
    EXPECT_TRUE(w->Timer1->isEnabled());
    std::vector<QString> shown;
    // The ticks are called directly, so the test does not wait for real seconds. An answer of 5
    // needs six ticks: the display runs from 05 to 00, and the tick that shows 00 also checks the
    // word.
    for (int n = 0; n < 6; ++n) {
        w->CountDownTick();
        shown.push_back(w->Label3->caption());
    }
    EXPECT_EQ(shown, (std::vector<QString>{"05", "04", "03", "02", "01", "00"}));
    // Time up with nothing typed: a wrong first attempt, and a full count-down again.
    EXPECT_EQ(w->game().AttemptNumber, 2);
    // The counter stands one above the answer, 5 + 1, because a tick lowers it before showing it.
    EXPECT_EQ(w->CountDown, 6);
    // The second run of six ticks uses up the last attempt, and with the word decided the timer
    // stops.
    for (int n = 0; n < 6; ++n)
        w->CountDownTick();
    EXPECT_EQ(w->Panel3D3->caption(), QStringLiteral("SORRY - Both Attempts Incorrect"));
    EXPECT_FALSE(w->Timer1->isEnabled());

    // The next word asks nothing; the seconds are known.
    click(w->Command2);
    EXPECT_EQ(ts.prompter.inputs.size(), 1u);
    EXPECT_EQ(w->CountDown, 6);
    w->close();
    flush();
}

TEST_F(Form6Test, AnUnusableTimerAnswerSwitchesTheTimerOff)
{
    // One answer is empty, one is a number below the lower limit of 3, and one is no number. They
    // must all end with the timer off.
    for (const QString& answer : {QString(), QStringLiteral("2"), QStringLiteral("soon")}) {
        QPointer<Form6> w = open();
        w->Option3D2[1]->setValue(true);
        ts.prompter.queueInput(answer);
        click(w->Command2);
        EXPECT_FALSE(w->Timer1->isEnabled()) << answer.toStdString();
        // The option goes back to the choice without a timer, so that button and menu entry tell
        // the same story as the stopped timer.
        EXPECT_TRUE(w->Option3D2[0]->value());
        EXPECT_FALSE(w->mOT->isChecked());
        EXPECT_FALSE(w->mOT->isEnabled());
        w->close();
        flush();
    }
}

TEST_F(Form6Test, PlayersScorePanelsAndTurns)
{
    QPointer<Form6> w = open();
    // Index 2 stands for three players. The choice is made through the menu, and the option button
    // has to follow.
    w->mOPlEntries[2]->trigger();
    flush();
    EXPECT_TRUE(w->Option3D1[2]->value());
    EXPECT_EQ(w->Panel3D6[4]->caption(), QStringLiteral("Player 1 Starts"));
    // The two panels that read "Score" and "Accuracy" for one player now serve the first two
    // players.
    EXPECT_EQ(w->Panel3D10[0]->caption(), QStringLiteral("Player 1"));
    EXPECT_EQ(w->Panel3D10[1]->caption(), QStringLiteral("Player 2"));
    EXPECT_TRUE(w->Panel3D10[2]->isVisible());
    EXPECT_FALSE(w->Panel3D10[3]->isVisible());
    EXPECT_TRUE(w->Frame1->isEnabled());
    EXPECT_TRUE(w->mOPO->menuAction()->isEnabled());
    // A 2 by 2 block overlapping by 15 twips, its top a fifth of the area's width.
    const QRectF area = designedTwips(w->Panel3D6[4]);
    const QRectF p1 = designedTwips(w->Panel3D10[0]);
    const QRectF p2 = designedTwips(w->Panel3D10[1]);
    const QRectF p3 = designedTwips(w->Panel3D10[2]);
    EXPECT_NEAR(p1.top(), 0.2 * area.width(), 1);
    // Here the panels share a border line of 15 twips, hence minus 15; the single player's two
    // panels stand 15 apart instead.
    EXPECT_NEAR(p2.left(), p1.right() - 15, 1);
    EXPECT_NEAR(p3.top(), p1.bottom() - 15, 1);

    click(w->Command2);
    EXPECT_EQ(w->Panel3D6[4]->caption(), QStringLiteral("Player 1"));
    EXPECT_EQ(w->Panel3D3->caption(), QStringLiteral("Player 1 Please Type First Attempt"));
    // A right first attempt earns 5 points and keeps the turn, hence "Again" in the next caption.
    type(w->Command3D1, QStringLiteral("alma"));
    key(w->Command3D1, Qt::Key_Return);
    EXPECT_EQ(w->Panel3D6[4]->caption(), QStringLiteral("Player 1 Again"));
    EXPECT_FALSE(w->Panel3D18->isVisible());
    click(w->Command2);
    // Two checks with nothing typed are two wrong attempts, which end the word and pass the turn
    // to player 2.
    click(w->Command1);
    click(w->Command1);
    EXPECT_EQ(w->Panel3D6[4]->caption(), QStringLiteral("Player 2"));
    // The enabled score panel marks whose turn it is.
    EXPECT_TRUE(w->Panel3D10[1]->isEnabled());
    EXPECT_FALSE(w->Panel3D10[0]->isEnabled());
    EXPECT_EQ(w->game().Scores[0], 5);
    w->close();
    flush();
}

TEST_F(Form6Test, HelpDisplayAndViewPanels)
{
    QPointer<Form6> w = open();
    w->mOHD->trigger();
    flush();
    EXPECT_EQ(w->Check3D1->value(), 1);
    EXPECT_EQ(w->Panel3D2->caption(), QStringLiteral("Help Information will be Displayed Here."));
    click(w->Command2);
    // The hint comes from the word file and waits for the first wrong attempt. Switching help off
    // then replaces it at once, in the middle of the word.
    click(w->Command1); // wrong first attempt shows the hint
    EXPECT_EQ(w->Panel3D2->caption(), QStringLiteral("Hint for ALMA"));
    w->Check3D1->setValue(0);
    flush();
    EXPECT_EQ(w->Panel3D2->caption(), QStringLiteral("Help Not Selected"));
    EXPECT_FALSE(w->mOHD->isChecked());
    // The entry was ticked at the start, so this trigger clears it, and with it the check box and
    // the two panels.
    w->mOV->trigger();
    flush();
    EXPECT_EQ(w->Check3D2->value(), 0);
    EXPECT_FALSE(w->Panel3D17->isVisible());
    EXPECT_FALSE(w->Panel3D19->isVisible());
    w->close();
    flush();
}

TEST_F(Form6Test, ListSwitchRestartsAndAMissingListFailsOnce)
{
    QPointer<Form6> w = open();
    w->mOFO->trigger();
    flush();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Word Scrambler"));
    EXPECT_TRUE(w->mOFO->isChecked());
    EXPECT_FALSE(w->mOFG->isChecked());
    EXPECT_EQ(w->words().LevelSize(1), 2);
    // The list in use again: nothing changes.
    w->mOFO->trigger();
    flush();
    EXPECT_TRUE(w->mOFO->isChecked());

    // The file goes while the other list is in use. Switching back then has to fail, which shows
    // that the list is read again at the switch.
    folder.remove(QStringLiteral("Wsctxt.Fil"));
    ts.log.clear();
    w->mOFG->trigger();
    flush();
    EXPECT_EQ(ts.log.count(QStringLiteral("box Critical")), 1);
    EXPECT_TRUE(w->LoadFailed);
    // Start says it again and starts nothing.
    click(w->Command2);
    EXPECT_EQ(ts.log.count(QStringLiteral("box Critical")), 2);
    // The count of words in play stays 0, so a failed list cannot leave a half-started word
    // behind.
    EXPECT_EQ(w->game().WordInPlay, 0);
    // Back to a list that loads: the window plays on.
    w->mOFO->trigger();
    flush();
    EXPECT_FALSE(w->LoadFailed);
    click(w->Command2);
    EXPECT_EQ(w->game().WordInPlay, 1);
    w->close();
    flush();
}

TEST_F(Form6Test, AMissingOrEmptyWordFileClosesAtActivation)
{
    // A null string stands for no file at all. wordFile({}) is not null: it is a readable file
    // without a single word. Both must end the same way.
    for (const QString& content : {QString(), wordFile({})}) {
        if (content.isNull())
            folder.remove(QStringLiteral("Wsctxt.Fil"));
        else
            folder.writeText(QStringLiteral("Wsctxt.Fil"), content);
        ts.log.clear();
        // open() has shown the window and run the pending events, and the window has closed itself
        // within that time.
        QPointer<Form6> w = open();
        EXPECT_TRUE(w.isNull());
        EXPECT_EQ(ts.log.count(QStringLiteral("box Critical")), 1);
        EXPECT_EQ(ts.log.count(QStringLiteral("box Question")), 0);
        EXPECT_TRUE(main->isVisible());
        // The variant has to be back at 0, or it would outlast the window that failed to open.
        EXPECT_EQ(appState().ActivityVariant, 0);
    }
}

TEST_F(Form6Test, PanelColourIsAskedOnEveryCloseAndWritesOnlyRecord36)
{
    QPointer<Form6> w = open();
    // Yes leads on to the colour dialog, so both answers are queued, in this order.
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    ts.prompter.queueColor(WinColor(255));
    w->ChoosePanelColor();
    EXPECT_EQ(controlBackColor(w->Panel3D4), WinColor(255));
    EXPECT_EQ(controlBackColor(w->SSPanel1), WinColor(255));
    // The settings file is read before the close, so that any difference found afterwards comes
    // from the close alone.
    const QByteArray before = folder.readBytes(QStringLiteral("GColor1.Fil"));
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    w->close(); // as from the title bar
    flush();
    EXPECT_TRUE(ts.log.contains(
        QStringLiteral("box Question YesNo 'Color Changes' 'Save changes made to Panel Color?'")));
    const QByteArray after = folder.readBytes(QStringLiteral("GColor1.Fil"));
    // Records are 20 bytes long. Record 36 starts at byte 700 and ends at 719, so a file holding
    // it has at least 720 bytes.
    ASSERT_GE(after.size(), 36 * 20);
    EXPECT_EQ(ReadTextRecord(SettingsRecord::SavedPanelColorForm6), QStringLiteral("255"));
    for (int r = 0; r < after.size() / 20; ++r) {
        // Index 35 is record 36, the one that may differ.
        if (r == 35)
            continue;
        // The file may have grown. A record that was not there before gives an empty piece, which
        // leftJustified() fills to 20 zero bytes, so new records in between must be blank.
        EXPECT_EQ(after.mid(r * 20, 20), before.mid(r * 20, 20).leftJustified(20, '\0', true)) << r + 1;
    }
}

} // namespace
} // namespace vz
