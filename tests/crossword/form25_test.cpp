/*
 * Drives a live Form25 window with mouse clicks and key presses and reads back its controls, while
 * the fixture's doubles stand in for chance, sound, message boxes and the clock. A test queues the
 * next random number or box answer before the click that uses it. The window moves from Ready to
 * Choosing when a puzzle is drawn, to Playing when it is taken, and to Finished when it is solved
 * or its words are shown; play() covers the first two steps. After an action flush() lets pending
 * work run, except where a test is about the moment before that.
 */
#include "crossword/form25.h"

#include "crossword/builtinpuzzles.h"
#include "crossword/puzzlefile.h"
#include "platform/cluelistbox.h"
#include "platform/commandbutton.h"
#include "platform/deferred.h"
#include "platform/label.h"
#include "platform/menus.h"
#include "platform/optionbutton.h"
#include "platform/panel3d.h"
#include "platform/qtprompter.h"
#include "platform/statusbar.h"
#include "platform/toolbar.h"
#include "platform/designedlayout.h"
#include "shell/activitycodes.h"
#include "shell/appstate.h"
#include "shell/mainwindowref.h"
#include "support/activityfixture.h"
#include "support/doubles.h"
#include "support/screengrab.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>
#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace vz {
namespace {

using namespace Crossword;

const QString kCR = QString(QChar(13));
// The prompter double logs a box as one line: the word box, then icon, buttons, title and text,
// with a carriage return for each line break. Comparing this line therefore checks the kind of box
// as well as its words.
const QString kWarn = QStringLiteral(
    "box Exclamation Ok 'Cross Word Activity' 'Please click appropriate\rButton to begin the Activity.'");
const QString kLoadError = QStringLiteral(
    "box Critical Ok 'Loading Error' 'The files used by this activity cannot be loaded.  Either the files are missing "
    "or corrupted.  Please re-install the program, if error continues, you may have a bad install disk(s), please "
    "write us and tell us what has occurred and we will send you a new disk(s).'");

// r for drawFrom(r, 20) to give puzzle n.
float pick(int n)
{
    // Aims at the middle of the n-th twentieth so that float rounding cannot tip it into a
    // neighbour. For n = 2 this is 0.075; times 20 gives 1.5, cut to 1, and one added makes 2.
    return (float(n) - 0.5f) / 20.0f;
}

class Form25Test : public ActivityWindowFixture {
protected:
    void SetUp() override
    {
        ActivityWindowFixture::SetUp();
        appState().CorrectSound = QStringLiteral("Right.wav");
        appState().IncorrectSound = QStringLiteral("Wrong.wav");
    }

    // No parent owns the window, and it may be deleted when it closes, which the QPointer shows by
    // turning null. Tests that open several windows close one and flush before opening the next.
    QPointer<Form25> open()
    {
        QPointer<Form25> w = new Form25;
        w->show();
        flush();
        return w;
    }

    static void click(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton);
        flush();
    }
    // Sends the key to the widget with the focus, as a real keyboard would. ASSERT_NE leaves only
    // this helper when there is none, and the test itself goes on.
    static void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, k, m);
        flush();
    }
    static void type(const QString& text)
    {
        // The target is looked up again for each letter, since the first one may start in a clue
        // list and move the focus to the answer box.
        for (QChar c : text) {
            QWidget* target = QApplication::focusWidget();
            ASSERT_NE(target, nullptr);
            QTest::keyClick(target, c.toLatin1());
            flush();
        }
    }

    // Start on built-in puzzle n of the current level, then Use Puzzle.
    void play(Form25* w, int n)
    {
        // The number has to be queued before Command1 draws. If puzzle n was already shown in this
        // window, the draw passes over it and takes another value, so a test that plays twice
        // needs two different numbers.
        ts.random.queue(pick(n));
        click(w->Command1);
        click(w->Command5);
    }

    // Empty cells appear as dots, so a five-letter word with only its first two letters reads
    // AB... and its length is still visible.
    static QString letters(Form25* w, const std::vector<int>& cells)
    {
        QString s;
        for (int c : cells)
            s += w->Label3[std::size_t(c)]->caption().isEmpty() ? QStringLiteral(".") : w->Label3[std::size_t(c)]->caption();
        return s;
    }
};

TEST_F(Form25Test, OpensFromItsMenuEntryAndItsTopToolbarButton)
{
    // Both ways into the window end in the same Ready state, Level 1, any subject.
    for (int way = 0; way < 2; ++way) {
        QPointer<Form25> w = open();
        EXPECT_EQ(w->windowTitle(), "Crossword Puzzles");
        EXPECT_EQ(w->StatusBar1->panelText(1), "Click Start to begin this activity");
        EXPECT_FALSE(w->Toolbar1->buttonEnabled(ActivityCode::Crossword));
        EXPECT_FALSE(w->Toolbar1->buttonEnabled(ActivityCode::FamilyNames));
        EXPECT_TRUE(w->Toolbar1->buttonEnabled(ActivityCode::SoundInformation));
        // Subject 1 is Any Subject and subject 0 the Gospel, whose puzzles come from files.
        EXPECT_EQ(w->PuzzleSubject, 1);
        EXPECT_TRUE(w->mOPO->isChecked());
        EXPECT_EQ(w->WordHelpLimit, 3);
        EXPECT_EQ(w->Panel3D24->caption(), "3");
        EXPECT_EQ(w->GridColumns, 13);
        EXPECT_EQ(QApplication::focusWidget(), w->Command1);
        w->close();
        flush();
    }
}

TEST_F(Form25Test, TheFourStatesEnableWhatTheirTableSays)
{
    QPointer<Form25> w = open();
    struct Row {
        QString start;
        // The flags are filled by position in the calls below, so a new field must be added at the
        // same place in all four rows. mOSShown covers two menu entries, as mON is expected to be
        // visible just when mOS is not; the visibility of the two Word Help entries is derived
        // from the button's text in the same way.
        bool startOn, mOSShown, mONOn, choosing, checking, helpOn, options, sound;
        QString help;
    };
    auto expectRow = [&](const Row& r, const char* state) {
        SCOPED_TRACE(state);
        EXPECT_EQ(w->Command1->text(), r.start);
        EXPECT_EQ(w->Command1->isEnabled(), r.startOn);
        EXPECT_EQ(w->mOS->isVisible(), r.mOSShown);
        EXPECT_EQ(w->mON->isVisible(), !r.mOSShown);
        EXPECT_EQ(w->mON->isEnabled(), r.mONOn);
        EXPECT_EQ(w->mOUse->isEnabled(), r.choosing);
        EXPECT_EQ(w->mONew->isEnabled(), r.choosing);
        EXPECT_EQ(w->Panel3D16->isVisible(), r.choosing);
        EXPECT_EQ(w->Command3->isEnabled(), r.checking);
        EXPECT_EQ(w->mOChk->isEnabled(), r.checking);
        EXPECT_EQ(w->mOEnd->isEnabled(), r.checking);
        EXPECT_EQ(w->Toolbar2->buttonEnabled(1), r.checking);
        EXPECT_EQ(w->Toolbar2->buttonEnabled(3), r.checking);
        EXPECT_EQ(w->Command4->text(), r.help);
        EXPECT_EQ(w->Command4->isEnabled(), r.helpOn);
        EXPECT_EQ(w->mOW->isVisible(), r.help == "&Word Help Option");
        EXPECT_EQ(w->mOWH->isVisible(), r.help == "&Word Help");
        EXPECT_EQ(w->Frame3D1->isEnabled(), r.options);
        EXPECT_EQ(w->Frame1->isEnabled(), r.options);
        EXPECT_EQ(w->mOPL->menuAction()->isEnabled(), r.options);
        EXPECT_TRUE(w->mOP->menuAction()->isEnabled());
        EXPECT_EQ(w->Toolbar1->buttonEnabled(ActivityCode::SoundInformation), r.sound);
    };
    expectRow({"&Start", true, true, false, false, false, true, true, true, "&Word Help Option"}, "Ready");
    ts.random.queue(pick(2));
    click(w->Command1);
    expectRow({"&Next", false, false, false, true, false, false, false, false, "&Word Help Option"}, "Choosing");
    EXPECT_EQ(w->windowState(), Form25::WindowState::Choosing);
    EXPECT_EQ(QApplication::focusWidget(), w->Command5);
    click(w->Command5);
    expectRow({"&Next", false, false, false, false, true, true, false, false, "&Word Help"}, "Playing");
    EXPECT_EQ(w->PuzzleState, 0);
    // Yes must be queued, because an unanswered box counts as No in these tests and the puzzle
    // would stay in play.
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    w->mOEnd->trigger();
    flush();
    expectRow({"&Next", true, false, true, false, false, true, true, true, "&Word Help Option"}, "Finished");
    EXPECT_EQ(QApplication::focusWidget(), w->Command1);
    EXPECT_EQ(w->PuzzleState, 1); // the Next button's focus turned 2 into 1
}

TEST_F(Form25Test, UsePuzzleSelectsTheFirstAcrossClueAndLeavesTheEmptyAnswerBoxFocused)
{
    QPointer<Form25> w = open();
    play(w, 2);
    EXPECT_EQ(w->PuzzleNumber, 2);
    EXPECT_EQ(w->puzzle().EntryCount, 21);
    EXPECT_EQ(w->List1->count(), 10);
    EXPECT_EQ(w->List2->count(), 11);
    EXPECT_EQ(w->List2->itemText(0), "  1 - ONE OF THE FOUR SEASONS");
    // List rows count from 0 and entries from 1, so row 0 is entry 1. Direction 1 is Across, shown
    // in List1, and 2 is Down, shown in List2.
    EXPECT_EQ(w->List1->selectedIndex(), 0);
    EXPECT_EQ(w->SelectedDirection, 1);
    EXPECT_EQ(w->SelectedEntry, 1);
    EXPECT_EQ(QApplication::focusWidget(), w->Command3D1);
    EXPECT_EQ(w->Command3D1->text(), "");
    EXPECT_EQ(w->Panel3D12->caption(), "1  - Across");
    // The clue line puts a space before the clue and a colon after it; a later test relies on this
    // form to find the word.
    EXPECT_TRUE(w->Label9->caption().startsWith(" RED DELICIOUS, ROME ARE TWO TYPES:"));
    // APPLE is highlighted light cyan; the numbers and blocks come from the pattern.
    for (int c = 0; c <= 4; ++c)
        EXPECT_EQ(w->Panel3D14[std::size_t(c)]->backColor(), consoleColor(11)) << c;
    EXPECT_EQ(w->Panel3D14[5]->backColor(), 0x00404040u);
    EXPECT_EQ(w->Panel3D14[10]->caption(), "4");
}

TEST_F(Form25Test, AnswerKeysFillTheBoxAsTheTableSays)
{
    QPointer<Form25> w = open();
    play(w, 2); // APPLE: five letters
    struct Case {
        const char* keys;
        const char* box;
        int beeps;
    };
    // '<' stands for Backspace.
    const Case cases[] = {
        {"ha1b", "HAB", 0},    // digits on the box itself do nothing
        {"applex", "APPLE", 1}, // a sixth letter beeps
        {"<", "", 0},           // Backspace on an empty box
        {"ha<", "H", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // Choosing the clue again empties the box, so letters of one case do not carry into the
        // next. The beeps are compared as a difference because the counter runs on.
        w->List1->selectIndex(0, true);
        w->Command3D1->setFocus();
        flush();
        const int beeps = ts.sound.beeps;
        for (const char* k = c.keys; *k; ++k) {
            if (*k == '<')
                key(Qt::Key_Backspace);
            else
                type(QString(QChar(*k)));
        }
        EXPECT_EQ(w->Command3D1->text(), c.box);
        EXPECT_EQ(ts.sound.beeps - beeps, c.beeps);
    }
    // Space enters the word as a click does.
    w->List1->selectIndex(0, true);
    w->Command3D1->setFocus();
    flush();
    type("ap ");
    EXPECT_EQ(letters(w, {0, 1, 2}), "AP.");
    EXPECT_EQ(w->SelectedEntry, 2);
    // Handed over from a clue list: a digit is taken, Enter adds nothing.
    w->Command3D1->setText(QString());
    w->TypedAnswer.clear();
    w->TypedLength = 0;
    w->List1->setFocus();
    flush();
    type("7");
    EXPECT_EQ(QApplication::focusWidget(), w->Command3D1);
    EXPECT_EQ(w->Command3D1->text(), "7");
    w->List1->setFocus();
    flush();
    key(Qt::Key_Return);
    EXPECT_EQ(w->Command3D1->text(), "");
}

TEST_F(Form25Test, ALetterTypedAfterAWordIsEnteredShowsAtOnce)
{
    // After Enter the focus is on the next clue; the first letter typed goes through the
    // clue list to the answer box, and the box must show it once that key has been
    // handled, with nothing else let run: the window system may send nothing more until
    // the next key.
    struct Case {
        std::int16_t mode;
        QRect screen;
    };
    const Case cases[] = {
        {Display::Smaller, QRect(0, 0, 1024, 768)},
        {Display::FullScreen, QRect(0, 0, 1024, 768)},
        {Display::Smaller, QRect(0, 0, 1600, 1200)},
        {Display::FullScreen, QRect(0, 0, 1600, 1200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.mode == Display::FullScreen ? "full screen " : "smaller ")
                                        << c.screen.width());
        setMainScreenArea(c.screen);
        appState().DisplayMode = c.mode;
        QPointer<Form25> w = open();
        play(w, 2);
        type("ab");
        key(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), w->List1);
        // Sent directly and not through key(), whose flush() would let a delayed repaint run and
        // hide the very delay this test looks for.
        QTest::keyClick(w->List1, Qt::Key_X);
        EXPECT_EQ(w->Command3D1->text(), "X");
        // The letter's ink, in the middle of the box, clear of its bevel and focus frame.
        const QImage box = w->Command3D1->grab().toImage();
        // A third is cut from each side and a quarter from top and bottom: a 90 by 40 box leaves
        // 30 by 20 pixels. Pixels with a grey value under 96 count as ink, and more than four are
        // needed, so a stray dark dot does not pass for a letter.
        const QRect middle = box.rect().adjusted(box.width() / 3, box.height() / 4, -box.width() / 3,
                                                 -box.height() / 4);
        int ink = 0;
        for (int y = middle.top(); y <= middle.bottom(); ++y) {
            for (int x = middle.left(); x <= middle.right(); ++x)
                ink += qGray(box.pixel(x, y)) < 96 ? 1 : 0;
        }
        EXPECT_GT(ink, 4);
        w->close();
        flush();
    }
}

TEST_F(Form25Test, EnteringWordsAdvancesThroughAcrossThenDownAndWraps)
{
    QPointer<Form25> w = open();
    play(w, 2);
    type("AB");
    key(Qt::Key_Return); // APPLE gets A and B, the rest emptied
    EXPECT_EQ(letters(w, {0, 1, 2, 3, 4}), "AB...");
    EXPECT_EQ(w->Label3[0]->foreColor(), consoleColor(1));
    EXPECT_EQ(w->List1->selectedIndex(), 1);
    // The last Across clue moves to the first Down clue, the last Down to the first Across.
    w->List1->selectIndex(9);
    flush();
    w->Command3D1->setFocus();
    flush();
    type("NOUN");
    key(Qt::Key_Space);
    EXPECT_EQ(w->SelectedDirection, 2);
    EXPECT_EQ(w->List2->selectedIndex(), 0);
    // Row 10 is the last of the 11 Down clues. The turn from Across to Down above was made with
    // Space and this one back to Across uses Enter, so both entering keys are tried at a list's
    // end.
    w->List2->selectIndex(10);
    flush();
    w->Command3D1->setFocus();
    flush();
    type("RUN");
    key(Qt::Key_Return);
    EXPECT_EQ(w->SelectedDirection, 1);
    EXPECT_EQ(w->List1->selectedIndex(), 0);
    // Tab in the Across list goes to the first Down clue.
    w->List1->setFocus();
    flush();
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->List2);
    EXPECT_EQ(w->SelectedDirection, 2);
    EXPECT_EQ(w->List2->selectedIndex(), 0);
    w->List1->selectIndex(0);
    flush();
    // Up and Down on the answer box move to the neighbouring clue; at the ends nothing moves.
    w->Command3D1->setFocus();
    flush();
    key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(w->List1->selectedIndex(), 0);
    w->Command3D1->setFocus();
    flush();
    key(Qt::Key_Down);
    EXPECT_EQ(w->List1->selectedIndex(), 1);
    EXPECT_EQ(w->SelectedAnswer, "NORTHPOLE");
}

TEST_F(Form25Test, AClueClickedInOneListLeavesTheOtherListWhereItStood)
{
    QPointer<Form25> w = open();
    play(w, 2); // 10 Across and 11 Down clues: both lists have more than they show
    // The lowest row a click reaches, which the clicked list may scroll up to show whole.
    auto clickLowestRow = [](ClueListBox* list) {
        int row = 0;
        // A row counts as reachable when its centre lies inside the viewport, since that is where
        // the click goes. The row may be partly cut off below, which is wanted: showing it whole
        // scrolls the clicked list, and the other list must not follow.
        while (row + 1 < list->count()
               && list->viewport()->rect().contains(list->visualItemRect(list->item(row + 1)).center()))
            ++row;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        flush();
        return row;
    };
    EXPECT_TRUE(w->List1->viewport()->rect().contains(w->List1->visualItemRect(w->List1->item(0))));
    for (const bool down : {true, false}) {
        SCOPED_TRACE(down ? "Down clicked" : "Across clicked");
        ClueListBox* clicked = down ? w->List2 : w->List1;
        ClueListBox* other = down ? w->List1 : w->List2;
        // Taken again in each pass, just before the click: in the second pass the Down list is the
        // other one and may already have been scrolled by the first.
        const int scroll = other->verticalScrollBar()->value();
        const QRect firstRow = other->visualItemRect(other->item(0));
        const int row = clickLowestRow(clicked);
        EXPECT_EQ(clicked->selectedIndex(), row);
        EXPECT_EQ(other->selectedIndex(), -1);
        EXPECT_EQ(other->verticalScrollBar()->value(), scroll);
        EXPECT_EQ(other->visualItemRect(other->item(0)), firstRow);
    }
}

TEST_F(Form25Test, TypedLettersGoOnlyIntoTheLitWordTheClueLineNames)
{
    // Level 2 puzzle 6: 3 Down is UNITE "TO JOIN"; 11 Across, the third Across clue, is AN.
    struct Case {
        const char* what;
        std::function<void(Form25*)> steps;
        QString clue; // what the clue line names before the word is typed
    };
    auto clickClue = [](ClueListBox* list, int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        flush();
    };
    const std::vector<Case> cases = {
        {"Shift+Tab from a clicked Down clue",
         [&](Form25* w) {
             clickClue(w->List2, 2);
             key(Qt::Key_Backtab, Qt::ShiftModifier);
         },
         " WHAT WE HOLD DEAR:"},
        {"Tab, then Shift+Tab, from a clicked Across clue",
         [&](Form25* w) {
             clickClue(w->List1, 2);
             key(Qt::Key_Tab);
             key(Qt::Key_Backtab, Qt::ShiftModifier);
         },
         " ARTICLE USED BEFORE A VOWEL:"},
        {"letters typed for a Down word, then Shift+Tab to Exit and Tab back to the answer box",
         [&](Form25* w) {
             clickClue(w->List2, 2);
             type("un");
             key(Qt::Key_Backtab, Qt::ShiftModifier);
             ASSERT_EQ(QApplication::focusWidget(), w->Command2);
             key(Qt::Key_Tab);
         },
         ""},
    };
    auto namedCells = [](Form25* w) {
        // Works backwards from the clue line to the word's cells by comparing it with each clue,
        // Across first. When no word is chosen the line is empty and matches nothing, so the
        // result is empty too.
        for (int direction : {Across, Down}) {
            for (int k = 1; k <= w->puzzle().count(direction); ++k) {
                const CrosswordEntry& e = w->puzzle().entry(direction, k);
                if (w->Label9->caption() == " " + e.Clue + ":")
                    return entryCells(e, direction, w->GridColumns);
            }
        }
        return std::vector<int>{};
    };
    auto cellsWhere = [](Form25* w, const std::function<bool(int)>& test) {
        std::vector<int> cells;
        for (int c = 0; c <= w->LastCellIndex; ++c) {
            if (test(c))
                cells.push_back(c);
        }
        return cells;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QPointer<Form25> w = open();
        // The level must be picked before play(), as the level options are locked once a puzzle is
        // drawn.
        w->Option3D2[1]->setValue(true);
        flush();
        play(w, 6);
        c.steps(w);
        EXPECT_EQ(w->Label9->caption(), c.clue);
        // Read before typing, because entering the word moves the clue line on to the next clue.
        const std::vector<int> named = namedCells(w);
        auto lit = [&](int cell) { return w->Panel3D14[std::size_t(cell)]->backColor() == consoleColor(11); };
        auto holds = [&](const char* letter) {
            return [&w, letter](int cell) { return w->Label3[std::size_t(cell)]->caption() == letter; };
        };
        EXPECT_EQ(cellsWhere(w, lit), named);
        type("qq");
        key(Qt::Key_Return);
        // The two letters go into the named word's first cells, or nowhere when none is named;
        // letters typed for a word given up are lost with it.
        const std::vector<int> written = named.empty() ? named : std::vector<int>(named.begin(), named.begin() + 2);
        // The board holds no letters but those typed in this test, so the Q cells are exactly
        // where the word went. A named word must have at least two cells for the step to begin() +
        // 2; for AN that is the whole word. A U on the board would mean that the abandoned letters
        // had been kept.
        EXPECT_EQ(cellsWhere(w, holds("Q")), written);
        EXPECT_EQ(cellsWhere(w, holds("U")), std::vector<int>{});
        w->close();
        flush();
    }
}

TEST_F(Form25Test, ClicksOnANumberedCellAlternateAcrossAndDown)
{
    QPointer<Form25> w = open();
    play(w, 2);
    // Cell 0 starts Across 1 (APPLE) and Down 1 (AUTUMN).
    click(w->Panel3D14[0]);
    EXPECT_EQ(w->SelectedDirection, 1);
    click(w->Panel3D14[0]);
    EXPECT_EQ(w->SelectedDirection, 2);
    EXPECT_EQ(w->SelectedAnswer, "AUTUMN");
    // AUTUMN runs down from cell 0 in steps of 13, so its six letters end at 65. Of the two words
    // cell 1 belongs to APPLE alone, and it must lose its highlight when the direction changes.
    for (int c : {0, 13, 26, 39, 52, 65})
        EXPECT_EQ(w->Panel3D14[std::size_t(c)]->backColor(), consoleColor(11)) << c;
    EXPECT_EQ(w->Panel3D14[1]->backColor(), consoleColor(15));
    // A clue chosen in between does not restart the alternation.
    w->List1->selectIndex(3);
    flush();
    click(w->Panel3D14[0]);
    EXPECT_EQ(w->SelectedDirection, 1);
    EXPECT_EQ(w->SelectedEntry, 1);
    // Cells without a number choose nothing.
    click(w->Panel3D14[1]);
    EXPECT_EQ(w->SelectedEntry, 1);
}

TEST_F(Form25Test, ClicksWhileNoPuzzleIsInPlayOnlyWarn)
{
    QPointer<Form25> w = open();
    click(w->Panel3D14[0]);
    EXPECT_EQ(ts.log.only({"box"}), std::vector<QString>{kWarn});
    EXPECT_EQ(ts.sound.beeps, 1);
    // After the warning the focus goes to the button that leads on: Start while Ready, and Use
    // Puzzle once a puzzle has been drawn.
    EXPECT_EQ(QApplication::focusWidget(), w->Command1);
    ts.random.queue(pick(2));
    click(w->Command1);
    click(w->List2);
    EXPECT_EQ(ts.log.count("box Exclamation"), 2);
    EXPECT_EQ(QApplication::focusWidget(), w->Command5);
    EXPECT_EQ(w->List2->selectedIndex(), -1);
}

TEST_F(Form25Test, TabPassesTheClueListsByUntilAPuzzleIsInPlay)
{
    QPointer<Form25> w = open();
    // Both ways round from Start, through every control the window offers before a
    // puzzle is drawn, and no warning on the way.
    for (const Qt::KeyboardModifiers way : {Qt::NoModifier, Qt::ShiftModifier}) {
        SCOPED_TRACE(way == Qt::NoModifier ? "Tab" : "Shift+Tab");
        w->Command1->setFocus();
        flush();
        QList<QWidget*> visited;
        // Eight steps are enough to meet the four controls checked below in either direction. A
        // new stop in the tab order may call for more.
        for (int i = 0; i < 8; ++i) {
            key(way == Qt::NoModifier ? Qt::Key_Tab : Qt::Key_Backtab, way);
            visited << QApplication::focusWidget();
        }
        EXPECT_EQ(ts.log.count("box"), 0) << ts.log.dump().toStdString();
        for (QWidget* stop : std::initializer_list<QWidget*>{w->Option3D1[1], w->Option3D2[0], w->Command4, w->Command2})
            EXPECT_TRUE(visited.contains(stop)) << stop->objectName().toStdString();
        EXPECT_FALSE(visited.contains(w->List1));
        EXPECT_FALSE(visited.contains(w->List2));
    }

    // A click still takes a list, and warns.
    ts.log.clear();
    click(w->List1);
    EXPECT_EQ(ts.log.only({"beep", "box"}), (std::vector<QString>{"beep", kWarn}));
    EXPECT_EQ(QApplication::focusWidget(), w->Command1);
}

TEST_F(Form25Test, CheckJudgesColoursCountsAndPlaysTheAnswerSound)
{
    QPointer<Form25> w = open();
    play(w, 2);
    type("APPLE");
    key(Qt::Key_Return); // right
    type("NORTHPOLX");
    key(Qt::Key_Return); // wrong
    ts.log.clear();
    click(w->Command3);
    EXPECT_EQ(w->CorrectCount, 1);
    EXPECT_EQ(w->WrongCount, 1);
    // With 21 entries, one right and one wrong leave 19 blank; 19 of 21 is 90.48 percent, which
    // the third bar shows as 90.
    EXPECT_EQ(w->BlankCount, 19);
    EXPECT_EQ(w->Panel3D19->caption(), "Correct = 1");
    EXPECT_EQ(w->Panel3D20->caption(), "Wrong = 1");
    EXPECT_EQ(w->Panel3D21->caption(), "Blank = 19");
    EXPECT_EQ(ts.log.only({"play"}), std::vector<QString>{"play Wrong.wav"});
    EXPECT_EQ(w->Panel3D15[2]->floodPercent(), 90);
    // A in APPLE is also in the blank AUTUMN: blue, as the right word wins over blank.
    EXPECT_EQ(w->Label3[0]->foreColor(), consoleColor(1));
    // P of APPLE crosses the blank PURPLE: blue; the wrong word's letters are light red.
    EXPECT_EQ(w->Label3[17]->foreColor(), consoleColor(12));
    // Empty cells of blank words are light magenta.
    EXPECT_EQ(w->Panel3D14[13]->backColor(), consoleColor(13));
    EXPECT_EQ(w->StatusBar1->panelText(1), "Crossword Puzzles");
}

TEST_F(Form25Test, TheBarsStepUpOnScreenWhileTheCheckRuns)
{
    QPointer<Form25> w = open();
    play(w, 2);
    type("APPLE");
    key(Qt::Key_Return); // right
    type("NORTHPOLX");
    key(Qt::Key_Return); // wrong; 19 words blank
    using Bars = std::array<int, 3>;
    std::vector<Bars> seen;
    int stale = 0;
    int linesShown = 0;
    int linesAfterBars = 0;
    // The hook runs after each wait on the fake clock, so it sees the window at the moments a
    // player would have had time to look. While the bars are visible it records their values and
    // counts stale or early output; once they are hidden it looks for the counts instead.
    ts.clock.afterSleep = [&](FakeClock&) {
        if (!w->Panel3D15[0]->isVisible()) {
            // Then the counts, on the screen for the pause after the sound.
            if (w->Panel3D20->isVisible() && onScreen(w->Panel3D20) == drawnNow(w->Panel3D20))
                ++linesAfterBars;
            return;
        }
        seen.push_back({w->Panel3D15[0]->floodPercent(), w->Panel3D15[1]->floodPercent(),
                        w->Panel3D15[2]->floodPercent()});
        // What the screen shows, not what the panel would draw if asked.
        if (onScreen(w->Panel3D12) != drawnNow(w->Panel3D12))
            ++stale;
        if (w->Panel3D19->isVisible())
            ++linesShown;
    };
    click(w->Command3);
    ts.clock.afterSleep = nullptr;
    ASSERT_GE(seen.size(), 21u) << "one step per change of a bar, then the pause";
    // One word is 1 of 21, or 5 percent rounded. The first step raises the blank bar, and the end
    // values are 5, 5 and 90 for 1, 1 and 19 words.
    EXPECT_EQ(seen.front(), (Bars{0, 0, 5}));
    EXPECT_EQ(seen.back(), (Bars{5, 5, 90}));
    for (std::size_t i = 1; i < seen.size(); ++i) {
        for (std::size_t bar = 0; bar < 3; ++bar)
            EXPECT_LE(seen[i - 1][bar], seen[i][bar]) << i;
    }
    EXPECT_EQ(stale, 0);
    EXPECT_EQ(linesShown, 0);
    EXPECT_GT(linesAfterBars, 0);
    EXPECT_FALSE(w->Panel3D15[0]->isVisible());
}

TEST_F(Form25Test, EveryKeyTypedAfterACheckViewWordsOrWordHelpReachesTheAnswerBox)
{
    struct Case {
        const char* what;
        std::function<void(Form25*)> before;
    };
    const std::vector<Case> cases = {
        {"an unsolved check", [](Form25* w) { click(w->Command3); }},
        {"No to View Puzzle Words", [](Form25* w) { w->mOEnd->trigger(); flush(); }},
        {"Word Help answered No", [](Form25* w) { click(w->Command4); }},
        {"Word Help answered Yes", [this](Form25* w) {
             ts.prompter.queueAnswer(MsgAnswer::Yes);
             click(w->Command4);
         }},
    };
    // The first key goes through the clue list, which hands it to the answer box; the
    // box must have taken it before the second arrives: typed in one burst, or into a
    // window that is not the active one (no focus-in events come then).
    for (const bool active : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (active ? ", in a burst" : ", window not active"));
            QPointer<Form25> w = open();
            play(w, 2);
            // Keys typed while the window waits act once each wait is over: those of the
            // last pause reach the box before the word, the others went to the controls
            // that had the focus in between. None comes after the word.
            bool waited = false;
            // Sends a Q to the window at each pause. The flag records whether the case paused at
            // all, which decides below whether any Q is expected in front of the word.
            ts.clock.afterSleep = [&](FakeClock&) {
                waited = true;
                if (w)
                    QTest::keyClick(w->windowHandle(), Qt::Key_Q);
            };
            c.before(w);
            ts.clock.afterSleep = nullptr;
            flush();
            QWidget elsewhere;
            if (active) {
                // The target is worked out once, so all three letters are sent to the widget that
                // had the focus at the start, with no flush() between them. The other branch asks
                // anew for each letter, and asks the window itself, because the application's
                // focus widget does not lie in an inactive window.
                QTest::keyClicks(w->focusWidget(), "abc");
            } else {
                elsewhere.show();
                elsewhere.activateWindow();
                flush();
                ASSERT_FALSE(w->isActiveWindow());
                for (const char key : {'a', 'b', 'c'}) {
                    QTest::keyClick(w->focusWidget(), key);
                    flush();
                }
            }
            flush();
            // The number of pauses is not fixed, so one or more Q may come first, but nothing may
            // stand between or after the letters.
            const QString expected = waited ? QStringLiteral("^Q+ABC$") : QStringLiteral("^ABC$");
            EXPECT_TRUE(QRegularExpression(expected).match(w->Command3D1->text()).hasMatch())
                << w->Command3D1->text().toStdString();
            w->close();
            flush();
        }
    }
}

TEST_F(Form25Test, TheAnswerSoundFollowsTheCounts)
{
    // Level 1 puzzle 2: Across APPLE, NORTHPOLE, ...; words typed in list order.
    struct Case {
        const char* what;
        std::vector<QString> across;
        std::vector<QString> plays;
    };
    // One wrong word is enough for the wrong-answer sound, even beside a right one. With nothing
    // but blanks neither sound plays.
    const std::vector<Case> cases = {
        {"nothing typed", {}, {}},
        {"right and blank", {"APPLE", "NORTHPOLE"}, {"play Right.wav"}},
        {"a wrong word among right ones", {"APPLE", "NORTHPOLX"}, {"play Wrong.wav"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QPointer<Form25> w = open();
        play(w, 2);
        for (const QString& word : c.across) {
            type(word);
            key(Qt::Key_Return);
        }
        ts.log.clear();
        click(w->Command3);
        EXPECT_EQ(ts.log.only({"play"}), c.plays);
        EXPECT_EQ(w->CorrectCount + w->WrongCount + w->BlankCount, 21);
        w->close();
        flush();
    }
    // With the random right-answer sounds chosen, one of them plays.
    appState().CorrectSound = QStringLiteral("100");
    QPointer<Form25> w = open();
    play(w, 2);
    type("APPLE");
    key(Qt::Key_Return);
    ts.log.clear();
    click(w->Command3);
    ASSERT_EQ(ts.log.only({"play"}).size(), 1u);
    // The random sounds are told by their .wa4 ending, so the test does not depend on which one is
    // picked.
    EXPECT_TRUE(ts.log.only({"play"}).front().endsWith(".wa4"));
}

TEST_F(Form25Test, AWholePuzzlePlayedByKeyboardAloneEndsWithTheSmileyAndNext)
{
    QPointer<Form25> w = open();
    ts.random.queue(pick(2));
    key(Qt::Key_Return);              // Start, the default button
    key(Qt::Key_Return);              // Use Puzzle has the focus
    ASSERT_EQ(QApplication::focusWidget(), w->Command3D1);
    const CrosswordPuzzle& p = w->puzzle();
    for (int k = 1; k <= p.AcrossEntryCount; ++k) {
        // Across words are typed in small letters and Down words in capitals; both must be judged
        // right. No clue is chosen by hand: Enter moves on each time, and the direction check
        // below fails if the step from the last Across clue to the Down list goes wrong.
        type(p.entry(Across, k).Answer.toLower());
        key(Qt::Key_Return);
    }
    for (int k = 1; k <= p.DownEntryCount; ++k) {
        ASSERT_EQ(w->SelectedDirection, 2);
        type(p.entry(Down, k).Answer);
        key(Qt::Key_Return);
    }
    ts.log.clear();
    w->Command3D1->setFocus();
    flush();
    // Alt+C goes out from the answer box, so the box must let it through to the button and not
    // take the C as a letter.
    key(Qt::Key_C, Qt::AltModifier); // "&Check"
    EXPECT_EQ(w->CorrectCount, 21);
    EXPECT_EQ(ts.log.only({"play"}), std::vector<QString>{"play Right.wav"});
    EXPECT_EQ(w->windowState(), Form25::WindowState::Finished);
    EXPECT_FALSE(w->Panel3D27->isVisible());
    EXPECT_TRUE(w->Panel3D7[0]->isVisible());
    EXPECT_FALSE(w->Panel3D20->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w->Command1);
    EXPECT_TRUE(w->Toolbar1->buttonEnabled(ActivityCode::SoundInformation));
    EXPECT_FALSE(w->Command3D1->isVisible()) << "no empty answer box is left once the puzzle is solved";

    // The next puzzle shows its clues from the first, wherever the last lists stood.
    w->List1->scrollToBottom();
    w->List2->scrollToBottom();
    play(w, 3);
    // Both lists were pushed to their end first; otherwise a position of 0 could be left over from
    // before and prove nothing.
    EXPECT_EQ(w->List1->verticalScrollBar()->value(), 0);
    EXPECT_EQ(w->List2->verticalScrollBar()->value(), 0);
}

TEST_F(Form25Test, ViewPuzzleWordsAskedNoKeepsThePuzzleAndYesWritesEveryWord)
{
    QPointer<Form25> w = open();
    play(w, 2);
    w->mOEnd->trigger(); // No, the default answer
    flush();
    // Button 2 is No, so pressing Enter at once keeps the puzzle.
    EXPECT_EQ(ts.prompter.boxes.back().defaultButton, 2);
    EXPECT_EQ(ts.prompter.boxes.back().icon, MsgIcon::Critical);
    EXPECT_EQ(ts.prompter.boxes.back().text,
              "Are you giving up and\rdo you really want to see\rall of the puzzle words?");
    EXPECT_EQ(w->windowState(), Form25::WindowState::Playing);
    EXPECT_EQ(w->ActiveClueList, 1);
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    w->mOEnd->trigger();
    flush();
    EXPECT_EQ(letters(w, {0, 1, 2, 3, 4}), "APPLE");
    // 91 is 7 times 13, the first cell of the bottom row, so these are its columns 5 to 7, counted
    // from 0.
    EXPECT_EQ(letters(w, {91 + 5, 91 + 6, 91 + 7}), "NOU");
    for (int c : {0, 13, 26})
        EXPECT_EQ(w->Panel3D14[std::size_t(c)]->backColor(), consoleColor(15)) << c;
    EXPECT_EQ(w->Label3[13]->foreColor(), consoleColor(1));
    EXPECT_EQ(w->windowState(), Form25::WindowState::Finished);
}

TEST_F(Form25Test, WordHelpAsksRevealsAndRunsOut)
{
    QPointer<Form25> w = open();
    w->DecreaseWordHelpLimit();
    w->DecreaseWordHelpLimit(); // 1
    play(w, 2);
    click(w->Command4); // No
    // The text says Help and not Helps because the limit was brought down to 1. Answering No
    // writes nothing and leaves the help unspent, which the Yes that follows depends on.
    EXPECT_EQ(ts.prompter.boxes.back().text, "Are you sure you really\rwant to see this word?\rYou have 1 Help left!");
    EXPECT_EQ(letters(w, {0, 1, 2, 3, 4}), ".....");
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    click(w->Command4);
    EXPECT_EQ(letters(w, {0, 1, 2, 3, 4}), "APPLE");
    EXPECT_EQ(w->WordHelpsLeft, 0);
    EXPECT_EQ(w->SelectedEntry, 2); // moved on once
    // Spending the last help leaves the button on; it is the next request that brings the message
    // and switches it off.
    click(w->Command4);
    EXPECT_EQ(ts.prompter.boxes.back().text, "Sorry!  All of your Word Helps\rhave been used for this puzzle!");
    EXPECT_FALSE(w->Command4->isEnabled());
    EXPECT_FALSE(w->mOWH->isEnabled());
}

TEST_F(Form25Test, AWordTypedRightAfterAltYToWordHelpArrivesWhole)
{
    // A real message box takes the place of the double here, since the test is about how the
    // keyboard passes from a box back to the window. The scope puts the changed services in force,
    // so it is made before the window opens.
    QtPrompter realBoxes;
    Services withBoxes = services();
    withBoxes.prompter = &realBoxes;
    ServicesScope boxes(withBoxes);
    QPointer<Form25> w = open();
    play(w, 2);
    // The player answers the box with Alt+Y and at once types the next word, each key to
    // whichever window has the focus by then.
    QString word = QStringLiteral("healed");
    bool answered = false;
    QTimer typing;
    // The box blocks the click in an event loop of its own, so the typing is done from a timer.
    // Each turn does one thing: wait for the box, answer it, or send one letter. The return after
    // the answer leaves a turn in between, so the first letter looks for its target anew.
    QObject::connect(&typing, &QTimer::timeout, [&] {
        if (!answered) {
            if (QWidget* box = QApplication::activeModalWidget(); box && box->isVisible()) {
                answered = true;
                QTest::keyClick(box->windowHandle(), Qt::Key_Y, Qt::AltModifier);
            }
            return;
        }
        if (word.isEmpty()) {
            typing.stop();
            return;
        }
        // Between the box's going and the window's activation the window system gives
        // the keyboard back to the window.
        QWindow* focus = QGuiApplication::focusWindow();
        QTest::keyClick(focus ? focus : w->windowHandle(), word.front().toLatin1());
        word.remove(0, 1);
    });
    typing.start(0);
    click(w->Command4);
    // The limit ends the wait if the letters are never all sent, so the test fails on its
    // expectations instead of hanging here.
    for (int turns = 0; typing.isActive() && turns < 1000; ++turns)
        QTest::qWait(1);
    flush();
    EXPECT_EQ(letters(w, {0, 1, 2, 3, 4}), "APPLE");
    EXPECT_EQ(w->Command3D1->text(), "HEALED");
}

TEST_F(Form25Test, TheWordHelpOptionPanelSetsTheLimitWithWrapping)
{
    QPointer<Form25> w = open();
    click(w->Command4); // "&Word Help Option"
    EXPECT_TRUE(w->Panel3D23->isVisible());
    EXPECT_TRUE(w->mOW->isChecked());
    EXPECT_FALSE(w->mOS->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w->Command7);
    for (int k = 0; k < 4; ++k)
        click(w->Command8);
    EXPECT_EQ(w->Panel3D24->caption(), "0"); // 3, 4, 5, 6, 0
    // The limit runs in a ring from 0 to 6, so one step down from 0 gives 6, and the step up
    // further below brings 6 back to 0. The helps left follow the limit at once while no puzzle is
    // in play.
    click(w->Command9);
    EXPECT_EQ(w->WordHelpLimit, 6);
    EXPECT_EQ(w->WordHelpsLeft, 6);
    click(w->Command7);
    EXPECT_FALSE(w->Panel3D23->isVisible());
    EXPECT_FALSE(w->mOW->isChecked());
    EXPECT_TRUE(w->mOS->isEnabled());
    // A limit of 0 leaves Word Help disabled in the next puzzle.
    w->IncreaseWordHelpLimit();
    play(w, 2);
    EXPECT_FALSE(w->Command4->isEnabled());
}

TEST_F(Form25Test, ALevelChosenInChoosingIsRefusedWhileTheDrawnPuzzleWaits)
{
    QPointer<Form25> w = open();
    ts.random.queue(pick(2));
    click(w->Command1);
    click(w->Command10);
    click(w->Command7);
    // Command7 closes the option panel, which in the Ready state switches the start entry back on.
    // During Choosing it must leave the level frame locked, since the drawn puzzle belongs to the
    // present level.
    EXPECT_FALSE(w->Frame1->isEnabled());
    EXPECT_TRUE(w->mOUse->isEnabled());
}

TEST_F(Form25Test, GridGeometryAtBothLevels)
{
    QPointer<Form25> w = open();
    // Level 2 comes first so that the way back to Level 1 is laid out and measured as well.
    for (int level : {1, 0}) {
        SCOPED_TRACE(level);
        w->Option3D2[std::size_t(level)]->setValue(true);
        flush();
        const int columns = level == 1 ? 18 : 13;
        EXPECT_EQ(w->GridColumns, columns);
        EXPECT_EQ(w->LastCellIndex, level == 1 ? 143 : 103);
        EXPECT_EQ((level == 1 ? w->mOPL2 : w->mOPL1)->isChecked(), true);
        const QRectF frame = designedTwips(w->Panel3D7[1]);
        const QRectF grid = designedTwips(w->Panel3D7[0]);
        const QRectF cell = designedTwips(w->Panel3D14[0]);
        // Neighbouring cells overlap by 15 twips, one pixel at 96 dots per inch. Each column
        // therefore adds the cell's width less 15, the grid is that sum over its columns, and the
        // last cell reaches 15 beyond it. The left and top margins count twice because the grid is
        // centred in its frame.
        EXPECT_NEAR(grid.width(), columns * (cell.width() - 15), 1.0);
        EXPECT_NEAR(grid.height(), 8 * (cell.height() - 15), 1.0);
        EXPECT_NEAR(grid.left() * 2 + grid.width(), frame.width(), 1.0);
        EXPECT_NEAR(grid.top() * 2 + grid.height(), frame.height(), 1.0);
        const QRectF last = designedTwips(w->Panel3D14[std::size_t(columns * 8 - 1)]);
        EXPECT_NEAR(last.right(), grid.width() + 15, columns * 1.0); // the last border tucked under the edge
        // Cell 120 is in use at Level 2, which ends at 143, and lies beyond Level 1's last cell,
        // 103.
        EXPECT_EQ(w->Panel3D14[120]->isEnabled(), level == 1);
    }
}

TEST_F(Form25Test, TheDrawRestartsAfterTwentyPuzzlesOfASetWithItsMessage)
{
    QPointer<Form25> w = open();
    for (int k = 1; k <= 20; ++k) {
        ts.random.queue(pick(k));
        // Start draws the first puzzle and Command6 the later ones, as Start is off during
        // Choosing. The cast gives both arms of the conditional one type.
        click(k == 1 ? static_cast<QWidget*>(w->Command1) : w->Command6);
        EXPECT_EQ(w->PuzzleNumber, k);
    }
    EXPECT_EQ(ts.log.count("box"), 0);
    // Another level's set is untouched by the first.
    w->drawSet(1, 1).Drawn = 0;
    ts.random.queue(pick(5));
    click(w->Command6);
    EXPECT_EQ(ts.prompter.boxes.back().title, "Activity Information");
    EXPECT_EQ(ts.prompter.boxes.back().text, "All Puzzles for this Subject and Level have been displayed!\r"
                                              "Program will begin randomly selecting \r"
                                              "from all Puzzles for this Subject and Level again.");
    // Puzzle 5 has been shown already, but the 21st draw clears the set first, so the number is
    // accepted without a second value.
    EXPECT_EQ(w->PuzzleNumber, 5);
}

TEST_F(Form25Test, GospelFilesAreReadAndBadOrMissingOnesSkipped)
{
    CrosswordPuzzle p;
    storeBuiltInPuzzle(0, 2, p);
    ASSERT_TRUE(folder.writeBytes(QStringLiteral("Cwpge3.Fil"), writePuzzleFile(p)));
    QByteArray bad = writePuzzleFile(p);
    // Changes each quoted END, so the file has no end record left and the reader refuses it.
    bad.replace("\"END\"", "\"End\"");
    ASSERT_TRUE(folder.writeBytes(QStringLiteral("Cwpge4.Fil"), bad));
    QPointer<Form25> w = open();
    w->mOPG->trigger();
    flush();
    EXPECT_EQ(w->PuzzleSubject, 0);
    ts.random.queue({pick(1), pick(4), pick(3)}); // missing, malformed, good
    click(w->Command1);
    EXPECT_EQ(w->PuzzleNumber, 3);
    EXPECT_EQ(w->PuzzleFileName, "Cwpge3.Fil");
    // The missing and the malformed number are used up along with the good one, so neither is
    // tried again before the set restarts.
    EXPECT_EQ(w->drawSet(0, 0).Drawn, 3);
    EXPECT_EQ(w->List1->count(), 10);
    EXPECT_EQ(ts.log.count("box"), 0);
}

TEST_F(Form25Test, WithOneReadableGospelFileNextPuzzleStartsTheSetAgainOnIt)
{
    // The other nineteen files are missing: Next Puzzle tells that every puzzle has been
    // shown, once, and gives the one readable puzzle again, ready to play.
    CrosswordPuzzle p;
    storeBuiltInPuzzle(0, 2, p);
    ASSERT_TRUE(folder.writeBytes(QStringLiteral("Cwpge3.Fil"), writePuzzleFile(p)));
    QPointer<Form25> w = open();
    w->mOPG->trigger();
    flush();
    for (int next = 0; next < 3; ++next) {
        SCOPED_TRACE(next);
        ts.log.clear();
        ts.prompter.boxes.clear();
        // Just the first pass queues numbers. Later passes leave the choice to the random double,
        // since the rest of the set has to be run through before puzzle 3 can come again.
        if (next == 0)
            ts.random.queue({pick(7), pick(3)});
        click(next == 0 ? static_cast<QWidget*>(w->Command1) : w->Command6);
        ASSERT_EQ(ts.prompter.boxes.size(), next == 0 ? 0u : 1u);
        if (next > 0) {
            EXPECT_EQ(ts.prompter.boxes.front().title, "Activity Information");
            EXPECT_EQ(ts.prompter.boxes.front().text, "All Puzzles for this Subject and Level have been displayed!\r"
                                                      "Program will begin randomly selecting \r"
                                                      "from all Puzzles for this Subject and Level again.");
        }
        EXPECT_EQ(w->PuzzleNumber, 3);
        EXPECT_EQ(w->windowState(), Form25::WindowState::Choosing);
        EXPECT_EQ(w->List1->count(), 10);
    }
    click(w->Command5);
    EXPECT_EQ(w->windowState(), Form25::WindowState::Playing);
    type("APPLE");
    key(Qt::Key_Return);
    EXPECT_EQ(letters(w, {0, 1, 2, 3, 4}), "APPLE");
}

TEST_F(Form25Test, NoUsableFileGivesUpWithTheLoadErrorAndKeepsTheWindowReady)
{
    QPointer<Form25> w = open();
    w->mOPG->trigger();
    flush();
    ts.log.clear();
    click(w->Command1);
    EXPECT_EQ(ts.log.only({"box", "beep"}), (std::vector<QString>{"beep", kLoadError}));
    EXPECT_EQ(w->windowState(), Form25::WindowState::Ready);
    EXPECT_FALSE(w->Panel3D16->isVisible());
    EXPECT_EQ(w->List1->count(), 0);
    // The failed search gives its numbers back, so the set counts as unused and a later try starts
    // with all twenty.
    EXPECT_EQ(w->drawSet(0, 0).Drawn, 0);
    EXPECT_TRUE(w->Toolbar1->buttonEnabled(ActivityCode::SoundInformation));
    EXPECT_TRUE(w->lastFileReason().endsWith("cannot be opened"));
    // Any Subject still plays; a Next Puzzle that finds no file goes back to Finished.
    w->mOPO->trigger();
    play(w, 2);
    EXPECT_EQ(w->windowState(), Form25::WindowState::Playing);
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    w->mOEnd->trigger();
    flush();
    // This search starts from Finished, by way of Next and a drawn puzzle, so giving up returns
    // there; in the first half it returned to Ready. The subject is switched while choosing, so
    // Command6 looks for the missing files.
    ts.random.queue(pick(3));
    click(w->Command1);
    w->mOPG->trigger();
    click(w->Command6);
    EXPECT_EQ(ts.log.count("box Critical Ok 'Loading Error'"), 2);
    EXPECT_EQ(w->windowState(), Form25::WindowState::Finished);
    EXPECT_FALSE(w->Panel3D16->isVisible());
    EXPECT_EQ(w->List1->count(), 0);
}

TEST_F(Form25Test, WordHelpWithNoWordChosenSpendsNothing)
{
    QPointer<Form25> w = open();
    play(w, 2);
    w->SelectedDirection = 0; // as after the Exit button took the focus from the Down list
    w->SelectedEntry = 0;
    ts.log.clear();
    // With no word to reveal, neither the question nor the used-up message appears, and the three
    // helps remain.
    w->WordHelpCommand();
    EXPECT_EQ(ts.log.count("box"), 0);
    EXPECT_EQ(w->WordHelpsLeft, 3);
}

TEST_F(Form25Test, ALevelTwoLayoutEmptiesTheLettersOfTheLastPuzzle)
{
    QPointer<Form25> w = open();
    play(w, 2);
    type("APPLE");
    key(Qt::Key_Return);
    // Showing the words ends the puzzle, which unlocks the level, and fills the board, so there
    // are letters to be emptied.
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    w->mOEnd->trigger();
    flush();
    w->Option3D2[1]->setValue(true);
    flush();
    for (int c = 0; c < 144; ++c)
        ASSERT_EQ(w->Label3[std::size_t(c)]->caption(), "") << c;
    EXPECT_EQ(w->List1->count(), 0);
}

TEST_F(Form25Test, EscClosesMidPuzzleWithoutAQuestion)
{
    QPointer<Form25> w = open();
    play(w, 2);
    ts.log.clear();
    key(Qt::Key_Escape);
    // Null is tested first, as the window may be deleted on closing and could not then be asked.
    EXPECT_TRUE(w.isNull() || !w->isVisible());
    EXPECT_EQ(ts.log.count("box"), 0);
}

} // namespace
} // namespace vz
