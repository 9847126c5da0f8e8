/*
 * Plays the hangman window from opening to the end of a word and checks letters, drawing, sounds,
 * tallies and menus, and above all what becomes of input that arrives while the window waits or
 * animates. A test usually opens the window, puts in a known word, starts it and types letters,
 * with pending events run in between. The window's pauses go to the fake clock, whose afterSleep
 * hook lets a test look at the window, type or close it in the middle of a guess, the drop or the
 * walk. Random draws and dialog answers are queued beforehand, in the order in which the play asks
 * for them.
 */
#include "word_games/hangman.h"

#include "platform/commandbutton.h"
#include "platform/deferred.h"
#include "platform/designedlayout.h"
#include "platform/graphics.h"
#include "platform/optionbutton.h"
#include "platform/panel3d.h"
#include "platform/statusbar.h"
#include "platform/toolbar.h"
#include "platform/units.h"
#include "shell/activitycodes.h"
#include "shell/appstate.h"
#include "shell/mainwindowref.h"
#include "shell/recordfile.h"
#include "shell/settingsrecords.h"
#include "support/activityfixture.h"
#include "support/doubles.h"
#include "support/screengrab.h"

#include <QAction>
#include <QMenu>
#include <QImage>
#include <QPointer>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace vz {
namespace {

const QString kCR = QString(QChar(13));
// The line as the log writes it: kind of box, icon, buttons, then title and text in quotes.
// Comparing the whole line checks all of these at once.
const QString kStartBox = QStringLiteral("box Information Ok 'Activity Start' 'Please click Start to begin activity.'");
const QString kNextText = QStringLiteral("Click Next To Continue");

// Builds the expected text of a caption with several lines; the carriage return stands between the
// lines and not after the last one.
QString joined(std::initializer_list<const char*> parts)
{
    QStringList list;
    for (const char* p : parts)
        list << QLatin1String(p);
    return list.join(kCR);
}

class HangmanTest : public ActivityWindowFixture {
protected:
    // Both answer sounds get a name, so right and wrong letters leave different lines in the log.
    // One test replaces the first name by "99" to see the window without it.
    void SetUp() override
    {
        ActivityWindowFixture::SetUp();
        appState().CorrectSound = QStringLiteral("Right.wav");
        appState().IncorrectSound = QStringLiteral("Wrong.wav");
    }

    // The window deletes itself on closing, so the tests keep a QPointer and can ask afterwards
    // whether it is gone.
    QPointer<Hangman> open()
    {
        QPointer<Hangman> w = new Hangman;
        w->show();
        flush();
        return w;
    }

    // Every pick of the level draws this word.
    static void onlyWord(Hangman* w, int level, const QString& word)
    {
        // Call this after open(), which loads the real words, and before start(), which draws one.
        // Choosing the other list later loads its words over this one.
        HangmanGame& g = w->game();
        // Levels are counted from 0 in the arrays, but words from 1: on level 5 the word goes to
        // row 4, place 1.
        g.LevelWords[std::size_t(level - 1)][1] = word;
        // With a size of 1, any random number picks place 1.
        g.LevelSize[std::size_t(level - 1)] = 1;
        // The count and the mark of use are cleared together. If they disagreed, the level could
        // count as used up while its word is still unmarked.
        g.UsedCount[std::size_t(level - 1)] = 0;
        g.UsedMarks[std::size_t(level - 1)][1] = 0;
    }

    // Takes the level as the player counts it, from 1, and goes through the menu entry, so the
    // option buttons and the level panel have to follow.
    static void selectLevel(Hangman* w, int level)
    {
        w->mOW1[std::size_t(level - 1)]->trigger();
        flush();
    }

    // The rope and the man's neck as drawn, at rest and during the drop, in the smaller
    // display (an empty screen) or the full display of a screen of that size.
    void lookAtTheRope(QSize screen);

    // The same button reads Start at first and Next later, so this also begins the words after the
    // first.
    static void start(Hangman* w)
    {
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        flush();
    }

    // A key as the user types it: to the control with the focus.
    static void key(Hangman* w, char c, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Without a focus widget the key goes to the window itself. The key is sent without a
        // flush, so a test can type several letters before any of them is dealt with.
        QWidget* target = w->focusWidget() ? w->focusWidget() : w;
        QTest::keyClick(target, c, modifiers);
    }

    static void type(Hangman* w, const char* letters)
    {
        // The flush after each letter lets the guess end before the next letter comes. The pointer
        // is a plain one, so a test that closes the window on the way types in a loop of its own.
        for (const char* c = letters; *c; ++c) {
            key(w, *c);
            flush();
        }
    }

    // Reports the man's parts by number, 5 to 20, sixteen in all. isHidden() asks for a part's own
    // state, so the answer does not change when a panel around it is hidden.
    static std::vector<int> visibleShapes(Hangman* w)
    {
        std::vector<int> shown;
        for (int n = 5; n <= 20; ++n) {
            if (!w->shape(n)->isHidden())
                shown.push_back(n);
        }
        return shown;
    }

    // The sound entries exist in two toolbars and a menu. The helper checks that the three agree
    // and gives back their common state, so a caller tests one value.
    static bool soundEntriesEnabled(Hangman* w)
    {
        const bool top = w->Toolbar1->buttonEnabled(ActivityCode::SoundInformation);
        EXPECT_EQ(top, w->Toolbar2->buttonEnabled(2));
        EXPECT_EQ(top, w->mOSND->isEnabled());
        return top;
    }

    // Writes the word as the player sees it, with an underscore for an open letter. Hidden cells
    // are left out, so the length of the text is the length of the word: SEED after an E gives
    // "_EE_".
    static QString cells(Hangman* w)
    {
        QString shown;
        for (Panel3D* cell : w->SSPanel3) {
            if (!cell->isHidden())
                shown += cell->caption().isEmpty() ? QStringLiteral("_") : cell->caption();
        }
        return shown;
    }

    // Gives true when the three shapes and the small panel are all shown; they disappear once the
    // word has been won or lost.
    static bool gallowsShown(Hangman* w)
    {
        return !w->Shape1->isHidden() && !w->Shape2->isHidden() && !w->Shape3->isHidden() && !w->SSPanel2_1->isHidden();
    }

    // Reads the palette's colours for disabled buttons, because the letters whose colour matters
    // have been switched off by then.
    static WinColor buttonText(QWidget* button)
    {
        return fromQColor(button->palette().color(QPalette::Disabled, QPalette::ButtonText));
    }
};

// ---------------------------------------------------------------- opening

TEST_F(HangmanTest, OpensOnLevelOneInOrderWithTheGospelWordsAndTheFramesValues)
{
    auto w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Hangman"));
    EXPECT_EQ(w->statusText(), QStringLiteral("Click Start to begin this activity"));
    EXPECT_FALSE(w->Toolbar1->buttonEnabled(ActivityCode::Hangman));
    EXPECT_FALSE(w->Toolbar1->buttonEnabled(ActivityCode::FamilyNames));
    EXPECT_TRUE(soundEntriesEnabled(w));
    EXPECT_TRUE(w->SSPanel19->isVisible());
    EXPECT_FALSE(main->isVisible());

    EXPECT_TRUE(w->Option3D1[0]->value());
    EXPECT_TRUE(w->SSOption1[0]->value());
    EXPECT_TRUE(w->mOW1[0]->isChecked());
    EXPECT_TRUE(w->mOHO->isChecked());
    EXPECT_FALSE(w->mOHR->isChecked());
    EXPECT_TRUE(w->mOFG->isChecked());
    EXPECT_FALSE(w->mOFO->isChecked());
    EXPECT_TRUE(w->mOS->isVisible());
    EXPECT_FALSE(w->mON->isVisible());
    EXPECT_EQ(w->SSPanel17->caption(), QStringLiteral("Gospel Related Words"));
    EXPECT_EQ(w->SSPanel15->caption(), QStringLiteral("Level 1 Word Level = 4 Letter Words"));
    EXPECT_TRUE(w->SSPanel15->isVisible());
    EXPECT_EQ(w->SSPanel12->caption(), QStringLiteral("0"));
    EXPECT_EQ(w->SSPanel14->caption(), QStringLiteral("0"));
    EXPECT_EQ(w->SSPanel8->caption(), joined({"Please Click a Letter", "or Type a Letter."}));
    EXPECT_EQ(w->SSPanel8->foreColor(), consoleColor(1));
    EXPECT_EQ(w->Command2->text(), QStringLiteral("&Start"));
    EXPECT_EQ(cells(w).size(), 0);
    // The number of words on level 1 of the real Gospel list; the other list has 174. The
    // difference lets a later test tell which list is loaded.
    EXPECT_EQ(w->game().LevelSize[0], 153);
    EXPECT_TRUE(gallowsShown(w));
    // The gallows stands ready before the first word, but no part of the man is drawn yet.
    EXPECT_TRUE(visibleShapes(w).empty());
    EXPECT_FALSE(w->PanelColorChanged);

    // First run: the seven panels light grey, the second group the button face.
    for (QWidget* p : w->frameParameters().panelColorList)
        EXPECT_EQ(controlBackColor(p), WinColor(0xC0C0C0)) << p->objectName().toStdString();
    EXPECT_EQ(w->frameParameters().panelColorList.size(), 7u);
    for (QWidget* p : {static_cast<QWidget*>(w->SSPanel8), static_cast<QWidget*>(w->SSPanel10),
                       static_cast<QWidget*>(w->SSPanel2_1), static_cast<QWidget*>(w->SSPanel16)})
        EXPECT_EQ(controlBackColor(p), kButtonFace) << p->objectName().toStdString();

    // Stands for a click on toolbar button 28, which asks for help topic 2005 and leaves its code
    // in NextActivity.
    w->Toolbar1->buttonClicked(28);
    flush();
    EXPECT_EQ(ts.log.last(), QStringLiteral("help 2005"));
    EXPECT_EQ(appState().NextActivity, 28);
}

TEST_F(HangmanTest, ThePanelColourComesFromRecord47WithLightGreyForAnythingUnusable)
{
    // The three kinds of content: the word for the system colour, a number, and text that is
    // neither. The last one falls back to the light grey of a first run.
    const std::pair<QString, WinColor> cases[] = {
        {QStringLiteral("Default"), kButtonFace},
        {QStringLiteral("255"), WinColor(255)},
        {QStringLiteral("abc"), WinColor(0xC0C0C0)},
    };
    for (const auto& [text, color] : cases) {
        SCOPED_TRACE(text.toStdString());
        // The record has to be written before the window opens, as the colour is taken from it at
        // that time.
        WriteTextRecord(SettingsRecord::ActivityPanelColor, text);
        auto w = open();
        for (QWidget* p : w->frameParameters().panelColorList)
            EXPECT_EQ(controlBackColor(p), color) << p->objectName().toStdString();
        // Deleting the window goes past close(), so the main window, hidden while the activity was
        // open, is brought back by hand for the next round.
        delete w.data();
        main->show();
    }
}

TEST_F(HangmanTest, BlackClashesWithTheGallowsAndAnAcceptedColourIsSavedOnlyFromExit)
{
    // Two records are in play: the window takes its colour from this one on opening and writes an
    // accepted change to the other on exit. A start value of 255 makes it visible which of them
    // was used.
    WriteTextRecord(SettingsRecord::ActivityPanelColor, QStringLiteral("255"));
    auto w = open();
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    ts.prompter.queueColor(WinColor(0));
    w->Toolbar2->buttonClicked(1);
    flush();
    EXPECT_TRUE(ts.log.contains(QStringLiteral("box Critical Ok 'Color Conflict' 'Selected Color would cause a conflict "
                                               "with Text and Background Colors!'")));
    // A refused colour leaves both the panels and the changed flag as they were, so a later exit
    // has nothing to save.
    EXPECT_EQ(controlBackColor(w->SSPanel7), WinColor(255));
    EXPECT_FALSE(w->PanelColorChanged);
    EXPECT_EQ(w->statusText(), QStringLiteral("Hangman"));

    ts.prompter.queueAnswer(MsgAnswer::Yes);
    ts.prompter.queueColor(WinColor(0x00FF00));
    w->Toolbar2->buttonClicked(1);
    flush();
    for (QWidget* p : w->frameParameters().panelColorList)
        EXPECT_EQ(controlBackColor(p), WinColor(0x00FF00)) << p->objectName().toStdString();

    // From the title bar: no question, nothing stored.
    w->close();
    flush();
    EXPECT_FALSE(w);
    // The green colour was accepted but the window was closed from the title bar, so the saved
    // record is still empty.
    EXPECT_EQ(ReadTextRecord(SettingsRecord::SavedPanelColorHangman), QString());
    main->show();

    w = open();
    EXPECT_EQ(controlBackColor(w->SSPanel7), WinColor(255)) << "record 12 is never read";
    ts.prompter.queueAnswer(MsgAnswer::No);
    // "No" needs no colour in the queue, since the dialog for choosing one does not open.
    w->Toolbar2->buttonClicked(1); // "No": the system default
    flush();
    // Clears the boxes of the colour choice, so the list compared below holds what the exit button
    // asks and nothing earlier.
    ts.log.clear();
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    w->Command1->click();
    flush();
    EXPECT_EQ(ts.log.only({QStringLiteral("box")}),
              std::vector<QString>{QStringLiteral("box Question YesNo 'Color Changes' 'Save changes made to Panel Color?'")});
    EXPECT_FALSE(w);
    EXPECT_EQ(ReadTextRecord(SettingsRecord::SavedPanelColorHangman), QStringLiteral("Default"));
    // The record read on opening still holds 255: saving the change does not touch it.
    EXPECT_EQ(ReadTextRecord(SettingsRecord::ActivityPanelColor), QStringLiteral("255"));
}

TEST_F(HangmanTest, ARightClickPopsUpTheOptionsMenuExceptOnTheListNameRopeAndCommandButtons)
{
    auto w = open();
    for (QWidget* control : {static_cast<QWidget*>(w->SSPanel17), static_cast<QWidget*>(w->SSPanel18),
                             static_cast<QWidget*>(w->Command1), static_cast<QWidget*>(w->Command2)}) {
        // The menu opens without holding up the caller, so the test can ask for its state right
        // after the click.
        QTest::mouseClick(control, Qt::RightButton);
        EXPECT_FALSE(w->mO->isVisible()) << control->objectName().toStdString();
    }
    for (QWidget* control : {static_cast<QWidget*>(w->SSCommand1[4]), static_cast<QWidget*>(w->SSPanel8),
                             static_cast<QWidget*>(w->SSPanel7)}) {
        QTest::mouseClick(control, Qt::RightButton);
        EXPECT_TRUE(w->mO->isVisible()) << control->objectName().toStdString();
        // Closes the menu again; left open, it would let the next control pass without having
        // opened it.
        w->mO->hide();
    }
}

// ---------------------------------------------------------------- options

TEST_F(HangmanTest, LevelAndDisplayChoicesKeepOptionsMenusAndLevelPanelInStep)
{
    auto w = open();
    // Chosen from the menu here and through the option button further down, to show that the two
    // follow each other in both directions.
    selectLevel(w, 3);
    EXPECT_TRUE(w->Option3D1[2]->value());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(w->mOW1[std::size_t(i)]->isChecked(), i == 2) << i;
    EXPECT_EQ(w->SSPanel15->caption(), QStringLiteral("Level 3 Word Level = 6 or 7 Letter Words"));
    // The game counts levels from 0, so level 3 is stored as 2.
    EXPECT_EQ(w->game().LevelChoice, 2);

    // A click puts the level panel away, and the next choice of a level brings it back with new
    // text.
    QTest::mouseClick(w->SSPanel15, Qt::LeftButton);
    flush();
    EXPECT_TRUE(w->SSPanel15->isHidden());
    w->Option3D1[5]->setValue(true);
    flush();
    EXPECT_TRUE(w->mOW1[5]->isChecked());
    EXPECT_FALSE(w->mOW1[2]->isChecked());
    EXPECT_TRUE(w->SSPanel15->isVisible());
    EXPECT_EQ(w->SSPanel15->caption(), QStringLiteral("Computer Randomly Selects from All Words"));

    w->mOHR->trigger();
    flush();
    EXPECT_TRUE(w->SSOption1[1]->value());
    EXPECT_TRUE(w->mOHR->isChecked());
    EXPECT_FALSE(w->mOHO->isChecked());
    // 0 stands for drawing the man in order and 1 for the random order.
    EXPECT_EQ(w->game().DisplayOrder, 1);
    w->mOHR->trigger(); // chosen again: stays chosen
    flush();
    EXPECT_TRUE(w->mOHR->isChecked());

    // Another list: level 1 again, the display order kept.
    w->mOFO->trigger();
    flush();
    EXPECT_TRUE(w->mOFO->isChecked());
    EXPECT_FALSE(w->mOFG->isChecked());
    EXPECT_EQ(w->SSPanel17->caption(), QStringLiteral("Other Words"));
    EXPECT_EQ(w->game().LevelSize[0], 174);
    EXPECT_TRUE(w->Option3D1[0]->value());
    EXPECT_EQ(w->SSPanel15->caption(), QStringLiteral("Level 1 Word Level = 4 Letter Words"));
    EXPECT_EQ(w->game().DisplayOrder, 1);
    // If this loaded the list again, the window would still look right, so the tick and the size
    // are checked together: a plain checkable action would have lost its tick here.
    w->mOFO->trigger(); // the checked list: nothing happens
    flush();
    EXPECT_TRUE(w->mOFO->isChecked());
    EXPECT_EQ(w->game().LevelSize[0], 174);
}

// ---------------------------------------------------------------- guessing

// What the scene shows once a word has started: the rope runs down to the top of the
// round head, and the body hangs from the head without a gap. During the drop the rope
// still ends on the head's top, not inside it.
TEST_F(HangmanTest, TheRopeReachesTheHeadAndTheBodyJoinsIt)
{
    // As designed, and scaled in the full display of a 1024 x 768 and (about twice) of a
    // 1600 x 1200 screen.
    for (const QSize screen : {QSize(), QSize(1024, 768), QSize(1600, 1200)}) {
        // Names the size in the message of a failed check, since the same checks run three times.
        SCOPED_TRACE(screen.isEmpty() ? std::string("smaller display")
                                      : "full display at " + std::to_string(screen.width()));
        // The empty size leaves the fixture's display as it is. For the others, screen area,
        // display mode and main window size are set before the window opens, and the last two are
        // kept in twips.
        if (!screen.isEmpty()) {
            setMainScreenArea(QRect(QPoint(0, 0), screen));
            appState().DisplayMode = Display::FullScreen;
            appState().MainWidth = float(pixelsToTwips(screen.width()));
            appState().MainHeight = float(pixelsToTwips(screen.height()));
        }
        lookAtTheRope(screen);
        // Takes the pretended screen away again after the look. A failed ASSERT inside
        // lookAtTheRope() returns to here, so this line is reached in that case too.
        setMainScreenArea(std::nullopt);
    }
}

// Forces a word, looks at the scene at rest, then misses letters until the man drops and looks
// once more on the way. It checks pixels and not positions, because rounding to whole pixels could
// leave a gap that the designed numbers do not show.
void HangmanTest::lookAtTheRope(QSize screen)
{
    auto w = open();
    if (!screen.isEmpty()) {
        // A window in the normal state takes the size it is given, so the test gets exactly the
        // size of the pretended screen.
        w->setWindowState(Qt::WindowNoState);
        w->setGeometry(QRect(QPoint(0, 0), screen));
        flush();
        // At 15 twips to the pixel, 4020 twips are 268 pixels on a screen 800 wide. At 1600 the
        // scene should be about 536 wide, and more than 516 is accepted. Without scaling the
        // checks below would test the small display again.
        ASSERT_GT(w->SSPanel7->width(), twipsToPixels(4020) * screen.width() / 800 - 20) << "the scene is not scaled";
    }
    onlyWord(w, 1, QStringLiteral("ZION"));
    start(w);
    // Places 0, 3 and 5 hold head, nose and body. No letter has been missed yet, so the head and
    // the body are shown by hand; of the nose only the position is used.
    Shape* head = w->ManShapes[0];
    Shape* nose = w->ManShapes[3];
    Shape* body = w->ManShapes[5];
    head->show();
    body->show();
    flush();
    const auto look = [&](bool bodyJoins) {
        const QImage scene = onScreen(w->SSPanel7);
        const QRect headBox(head->mapTo(w->SSPanel7, QPoint(0, 0)), head->size());
        // The round head is the largest circle that fits its box, centred in it. In a box 40 wide
        // and 50 high the side is 40, so the circle's top lies 5 rows below the top of the box.
        const int side = std::min(headBox.width(), headBox.height());
        const int headTop = headBox.top() + (headBox.height() - side) / 2;
        // The last row inside the circle, hence minus 1: from row 5 with a side of 40 it is row
        // 44.
        const int headBottom = headTop + side - 1;
        const int ropeX = w->Line1->mapTo(w->SSPanel7, w->Line1->rect().center()).x();
        const int bodyX = body->mapTo(w->SSPanel7, body->rect().center()).x();
        // Black lines count as dark, while the light grey panel, at about 192, is far above the
        // limit of 96.
        const auto dark = [&scene](int x, int y) { return qGray(scene.pixel(x, y)) < 96; };
        // Every row from the beam's end down to the head is rope, and every row from the
        // head down to the body's middle is neck or body.
        const QRect beamEnd(w->Shape3->mapTo(w->SSPanel7, QPoint(0, 0)), w->Shape3->size());
        // QRect's bottom() is the last row inside, so the rope begins one row below it. max()
        // keeps the row inside the picture.
        for (int y = std::max(0, beamEnd.bottom() + 1); y <= headTop; ++y)
            EXPECT_TRUE(dark(ropeX, y)) << "no rope at row " << y << " above the head at " << headTop;
        // The rope hangs straight: the same columns are dark under the beam and just
        // above the head.
        const auto ropeColumns = [&](int y) {
            // Writes the 13 columns around the rope as dots and hashes. Compared as text, a
            // failure shows how far the rope leans.
            QString columns;
            for (int x = ropeX - 6; x <= ropeX + 6; ++x)
                columns += dark(x, y) ? QLatin1Char('#') : QLatin1Char('.');
            return columns;
        };
        EXPECT_EQ(ropeColumns(beamEnd.bottom() + 2), ropeColumns(headTop - 2)) << "the rope leans";
        // It hangs over the head's middle: the axis of its dark columns and the middle of
        // the head's outline across its widest row, in pixels, half a pixel apart at most.
        const auto middle = [&](int y, int from, int to) {
            // Finds the first and last dark column. Adding 1 gives the middle between the outer
            // edges: columns 10 and 11 give 11.0, and column 10 alone gives 10.5.
            int first = -1;
            int last = -1;
            for (int x = from; x <= to; ++x) {
                if (dark(x, y)) {
                    first = first < 0 ? x : first;
                    last = x;
                }
            }
            return (first + last + 1) / 2.0;
        };
        const double ropeAxis = middle(beamEnd.bottom() + 2, ropeX - 6, ropeX + 6);
        // Half the side below the top is the circle's widest row, where the outermost dark columns
        // belong to its outline.
        const double headMiddle = middle(headTop + side / 2, headBox.left(), headBox.right());
        EXPECT_LE(std::abs(ropeAxis - headMiddle), 0.5) << "rope at " << ropeAxis << ", head's middle at " << headMiddle;
        // Inside the head (its outline is two pixels) nothing lies under the rope's
        // line above the nose.
        const int noseTop = nose->mapTo(w->SSPanel7, QPoint(0, 0)).y();
        // Starts two rows down, past the outline, which is dark by itself, and stops before the
        // nose, which lies on the same line.
        for (int y = headTop + 2; y < noseTop; ++y)
            EXPECT_FALSE(dark(ropeX, y)) << "rope at row " << y << " inside the head from " << headTop;
        // During the drop the neck is not part of the check; the rope's length and position are.
        if (bodyJoins) {
            // Starts on the head's own outline, so a gap right at the join cannot slip through.
            for (int y = headBottom - 1; y <= body->mapTo(w->SSPanel7, body->rect().center()).y(); ++y)
                EXPECT_TRUE(dark(bodyX, y)) << "a gap at row " << y << " below the head at " << headBottom;
        }
    };
    look(true);

    // Ten misses drop the man; the scene is looked at once he is well on his way.
    bool looked = false;
    // The drop happens inside the call that types the tenth miss, so this hook on the pauses is
    // the way to see the man between rest and end.
    ts.clock.afterSleep = [&](FakeClock&) {
        const double top = designedTwips(w->SSPanel1).y();
        // At rest the top is at 465 twips. Between 1500 and 3000 he has clearly left his place but
        // is still in the scene. The flag keeps the look to a single one.
        if (looked || !w || top < 1500 || top > 3000)
            return;
        looked = true;
        look(false);
    };
    for (const char* c = "abcdefghjklm"; *c && !looked; ++c)
        type(w, std::string(1, *c).c_str());
    // The hook refers to local variables of this function, so it has to go before they do.
    ts.clock.afterSleep = nullptr;
    EXPECT_TRUE(looked);
    if (w)
        w->close();
    flush();
}

TEST_F(HangmanTest, LettersBeforeStartAskForStartAndUpperCaseLettersGuessNothing)
{
    auto w = open();
    QTest::mouseClick(w->SSCommand1[0], Qt::LeftButton);
    flush();
    EXPECT_EQ(ts.log.last(), kStartBox);
    type(w, "q");
    EXPECT_EQ(ts.log.count(QStringLiteral("box")), 2);
    // A letter refused before Start is not used up: its button can still be clicked for the coming
    // word.
    EXPECT_TRUE(w->SSCommand1[0]->isEnabled());

    onlyWord(w, 1, QStringLiteral("SEED"));
    start(w);
    ts.log.clear();
    // E is in SEED, so a letter that was taken would open two cells, switch off its button and
    // play a sound. The checks below rule out each of these.
    key(w, 'E', Qt::ShiftModifier);
    flush();
    EXPECT_TRUE(ts.log.entries().empty());
    EXPECT_TRUE(w->SSCommand1[4]->isEnabled());
    EXPECT_EQ(cells(w), QStringLiteral("____"));
}

TEST_F(HangmanTest, StartDrawsTheWordAndLocksTheChoicesUntilTheWordEnds)
{
    auto w = open();
    onlyWord(w, 1, QStringLiteral("SEED"));
    start(w);
    // Start replaces the opening hint in the status line by the activity's name.
    EXPECT_EQ(w->statusText(), QStringLiteral("Hangman"));
    EXPECT_EQ(cells(w), QStringLiteral("____"));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w->SSPanel3[std::size_t(i)]->foreColor(), consoleColor(1));
    EXPECT_TRUE(w->SSPanel15->isHidden());
    EXPECT_EQ(w->Command2->text(), QStringLiteral("&Next"));
    EXPECT_FALSE(w->Command2->isEnabled());
    EXPECT_FALSE(w->Frame1->isEnabled());
    EXPECT_FALSE(w->Frame3D1->isEnabled());
    for (QMenu* m : {w->mOF, w->mOW, w->mOH})
        EXPECT_FALSE(m->menuAction()->isEnabled());
    EXPECT_FALSE(w->mOS->isVisible());
    EXPECT_TRUE(w->mON->isVisible());
    // Next takes the place of Start in the menu at once, but opens only when the word has ended,
    // just like the button.
    EXPECT_FALSE(w->mON->isEnabled());
    EXPECT_FALSE(soundEntriesEnabled(w));
    // Shown at whole pixels here: within one pixel of the designed place.
    EXPECT_NEAR(designedTwips(w->SSPanel1).x(), 0.375 * 4020, 15);
    // The man hangs at 465 twips from the top when at rest. Other tests use this number to tell
    // that the drop has begun.
    EXPECT_NEAR(designedTwips(w->SSPanel1).y(), 465, 15);
    // The length of the rope at rest, in twips. The test of the loss works out the end of the rope
    // from this value.
    EXPECT_DOUBLE_EQ(w->ropeEnd(), 210);
}

TEST_F(HangmanTest, AFoundWordSendsTheManWalkingAndThanksThePlayer)
{
    auto w = open();
    onlyWord(w, 1, QStringLiteral("SEED"));
    // The draw of the word takes the first number in the queue, so the one for the thank-you text
    // is queued after the start.
    ts.random.queue({0.0f}); // the pick
    start(w);
    ts.random.queue({0.5f}); // thank-you number 3
    ts.log.clear();

    // While the letter is checked: "CHECKING FOR" in black, the letter over the buttons.
    QString checking;
    // Notes the state at the first pause in which the letter panel is visible, as it is hidden
    // again by the time type() returns. The text joins caption, colour and letter, so one
    // comparison covers all three.
    ts.clock.afterSleep = [&](FakeClock&) {
        if (checking.isEmpty() && w && w->SSPanel16->isVisible())
            checking = w->SSPanel8->caption() + QStringLiteral("|%1|").arg(w->SSPanel8->foreColor())
                       + w->SSPanel16->caption();
    };
    type(w, "e");
    ts.clock.afterSleep = nullptr;
    EXPECT_EQ(checking, joined({"CHECKING", "FOR"}) + QStringLiteral("|0|E"));
    EXPECT_EQ(cells(w), QStringLiteral("_EE_"));
    // Counts cells and not letters: the one E fills two places.
    EXPECT_EQ(w->game().LettersFound, 2);
    EXPECT_FALSE(w->SSCommand1[4]->isEnabled());
    EXPECT_TRUE(w->SSCommand1[4]->font().strikeOut());
    EXPECT_FALSE(w->SSCommand1[4]->font().bold());
    EXPECT_EQ(w->SSPanel8->caption(), joined({"Very Good!!!", "At Least One Letter", "Was Found!"}));
    EXPECT_EQ(w->SSPanel8->foreColor(), consoleColor(1));
    EXPECT_EQ(w->SSPanel16->foreColor(), consoleColor(1));
    EXPECT_TRUE(w->SSPanel16->isHidden());
    // The pause comes before the sound, so the player waits for the result.
    EXPECT_EQ(ts.log.only({QStringLiteral("play"), QStringLiteral("sleep")}),
              (std::vector<QString>{QStringLiteral("sleep 1000"), QStringLiteral("play Right.wav")}));

    type(w, "e"); // tried already: no guess, no miss
    EXPECT_EQ(w->game().MissCount, 0);
    // Buttons are counted from A as 0, so S is 18. A click and a key have to lead to the same
    // guess.
    QTest::mouseClick(w->SSCommand1[18], Qt::LeftButton); // S
    flush();
    ts.log.clear();
    type(w, "d");
    EXPECT_EQ(cells(w), QStringLiteral("SEED"));
    // Right letter, then the win's own right sound: the completing guess plays it twice.
    EXPECT_EQ(ts.log.count(QStringLiteral("play Right.wav")), 2);
    // The first tally counts words found and the second words lost; this word counts in the first
    // alone.
    EXPECT_EQ(w->SSPanel12->caption(), QStringLiteral("1"));
    EXPECT_EQ(w->SSPanel14->caption(), QStringLiteral("0"));
    // A found word shows the whole man, all sixteen parts, although not one letter was missed.
    EXPECT_EQ(visibleShapes(w).size(), 16u);
    EXPECT_TRUE(w->SSPanel18->isHidden());
    // The start place of 1507.5 plus 3800 is 5307.5 twips, beyond the scene's width of 4020: he
    // has walked out of the picture.
    EXPECT_GE(designedTwips(w->SSPanel1).x(), 0.375 * 4020 + 3800);
    EXPECT_FALSE(gallowsShown(w));
    EXPECT_TRUE(w->SSPanel10->isVisible());
    EXPECT_EQ(w->SSPanel10->caption(), joined({"Thanks To You!", "A Good Man", "Goes Free!"}));
    EXPECT_EQ(w->SSPanel8->caption(), kNextText);
    EXPECT_EQ(w->SSPanel8->foreColor(), consoleColor(1));
    EXPECT_TRUE(w->Command2->isEnabled());
    EXPECT_EQ(w->Command2->text(), QStringLiteral("&Next"));
    // The focus goes to Next, which is what lets Enter start the following word.
    EXPECT_EQ(w->focusWidget(), w->Command2);
    EXPECT_TRUE(w->Frame1->isEnabled());
    EXPECT_TRUE(w->mON->isEnabled());
    EXPECT_TRUE(w->mOF->menuAction()->isEnabled());
    EXPECT_TRUE(soundEntriesEnabled(w));
    EXPECT_FALSE(w->guessRunning());

    ts.log.clear();
    type(w, "x"); // after the word: ignored without a message
    EXPECT_TRUE(ts.log.only({QStringLiteral("box"), QStringLiteral("play")}).empty());
    EXPECT_TRUE(w->SSCommand1[23]->isEnabled());

    // Enter on Next starts the next word; thank-you numbers 4 and 5 keep the text.
    ts.random.queue({0.0f, 0.9f});
    // The level has one word, so SEED comes again. Three letters are enough to fill its four
    // cells.
    QTest::keyClick(w->Command2, Qt::Key_Return);
    flush();
    EXPECT_EQ(cells(w), QStringLiteral("____"));
    EXPECT_TRUE(w->SSPanel10->isHidden());
    type(w, "sed");
    EXPECT_EQ(w->SSPanel12->caption(), QStringLiteral("2"));
    EXPECT_EQ(w->SSPanel10->caption(), joined({"Thanks To You!", "A Good Man", "Goes Free!"}));
}

TEST_F(HangmanTest, WithoutAnswerSoundsARightLetterKeepsTheLetterPanelBlack)
{
    // With "99" as the sound's name, the step that recolours the letter panel along with the right
    // sound does not happen.
    appState().CorrectSound = QStringLiteral("99");
    auto w = open();
    onlyWord(w, 1, QStringLiteral("SEED"));
    start(w);
    type(w, "e");
    EXPECT_EQ(w->SSPanel16->foreColor(), consoleColor(0));
}

TEST_F(HangmanTest, OnLevelFiveTheFirstThreeMissesCountTwiceAndTheSeventhHangsTheMan)
{
    auto w = open();
    selectLevel(w, 5);
    // The word goes in after the level is chosen, into the row of level 5.
    onlyWord(w, 5, QStringLiteral("FRIENDSHIP"));
    start(w);
    ts.log.clear();

    // This miss counts for two, so pause and wrong sound come twice within one guess and a last
    // pause follows. Both stages are drawn: the first adds the head, the second the eyes.
    type(w, "a");
    EXPECT_EQ(w->game().MissCount, 2);
    EXPECT_EQ(ts.log.only({QStringLiteral("play"), QStringLiteral("sleep")}),
              (std::vector<QString>{QStringLiteral("sleep 1000"), QStringLiteral("play Wrong.wav"),
                                    QStringLiteral("sleep 1000"), QStringLiteral("play Wrong.wav"),
                                    QStringLiteral("sleep 1000")}));
    EXPECT_EQ(visibleShapes(w), (std::vector<int>{5, 6, 7})) << "head and eyes";
    EXPECT_EQ(w->SSPanel8->caption(), joined({"SORRY!!!", "No Matching Letters", "Were Found!"}));
    EXPECT_EQ(w->SSPanel8->foreColor(), consoleColor(4));
    EXPECT_TRUE(w->SSPanel16->isHidden());
    type(w, "bc");
    // Three wrong letters at two each make 6. From here on a miss counts one, so G, J and K lead
    // to 9.
    EXPECT_EQ(w->game().MissCount, 6);
    type(w, "gjk");
    EXPECT_EQ(w->game().MissCount, 9);
    // At nine misses the man is complete; the tenth has nothing left to draw and starts the drop.
    EXPECT_EQ(visibleShapes(w), (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    EXPECT_FALSE(soundEntriesEnabled(w));

    // The last letter found counts nothing; the next wrong one is the tenth miss.
    type(w, "f");
    EXPECT_EQ(w->game().MissCount, 9);
    ts.log.clear();
    QString duringDrop;
    // A missed letter also uses this colour, but the right F just before left another one, and
    // checking shows black. The first text seen in this colour is therefore the one of the drop.
    ts.clock.afterSleep = [&](FakeClock&) {
        if (duringDrop.isEmpty() && w && w->SSPanel8->foreColor() == consoleColor(4))
            duringDrop = w->SSPanel8->caption();
    };
    type(w, "l");
    ts.clock.afterSleep = nullptr;
    EXPECT_EQ(w->game().MissCount, 10);
    EXPECT_EQ(ts.log.count(QStringLiteral("play Wrong.wav")), 1);
    EXPECT_EQ(duringDrop, joined({"REALLY SORRY!!!!!", "The Time Has Come!!!!!"}));

    // The loss: the missing letters in red, the man through the gallows, the tombstone.
    EXPECT_EQ(cells(w), QStringLiteral("FRIENDSHIP"));
    EXPECT_EQ(w->SSPanel3[0]->foreColor(), consoleColor(1));
    // F was found by the player and keeps its colour, while R was filled in at the end and stands
    // out.
    EXPECT_EQ(w->SSPanel3[1]->foreColor(), consoleColor(4));
    EXPECT_EQ(buttonText(w->SSCommand1['R' - 'A']), consoleColor(4));
    // A was tried and is not in the word, so its button is not marked as one of the missing
    // letters.
    EXPECT_NE(buttonText(w->SSCommand1['A' - 'A']), consoleColor(4));
    EXPECT_EQ(w->SSPanel14->caption(), QStringLiteral("1"));
    EXPECT_NEAR(designedTwips(w->SSPanel1).y(), 9499, 15);
    // The man moved 9499 - 465 = 9034 twips, and the rope's end moved with him: 9034 + 210 = 9244.
    EXPECT_DOUBLE_EQ(w->ropeEnd(), 9499 - 465 + 210) << "the rope's length at rest above the head";
    EXPECT_FALSE(gallowsShown(w));
    EXPECT_TRUE(w->SSPanel4->isVisible());
    EXPECT_EQ(w->SSPanel5->caption(), QStringLiteral("R. I. P."));
    EXPECT_EQ(w->SSPanel8->caption(), kNextText);
    EXPECT_TRUE(w->Command2->isEnabled());
    EXPECT_TRUE(soundEntriesEnabled(w));
    // The lock keeps its value of 99 after the loss, and the letters typed below are dropped
    // without a message.
    EXPECT_EQ(w->game().GuessLock, 99);

    ts.log.clear();
    type(w, "m");
    EXPECT_EQ(w->game().MissCount, 10);
    EXPECT_TRUE(ts.log.only({QStringLiteral("box"), QStringLiteral("play")}).empty());
    // Other Words after the loss: letters still ignored, without a message, until Next.
    w->mOFO->trigger();
    flush();
    type(w, "m");
    EXPECT_TRUE(ts.log.only({QStringLiteral("box"), QStringLiteral("play")}).empty());
    // Gospel Words: back to Idle with the tallies at 0.
    w->mOFG->trigger();
    flush();
    EXPECT_EQ(w->SSPanel14->caption(), QStringLiteral("0"));
    EXPECT_EQ(w->Command2->text(), QStringLiteral("&Start"));
    // The same key that was ignored a moment ago now asks for Start, which shows that the lock
    // went with the switch of lists.
    type(w, "m");
    EXPECT_EQ(ts.log.last(), kStartBox);
}

TEST_F(HangmanTest, InRandomOrderTheStagesFollowTheDrawnStage)
{
    auto w = open();
    // The random order is chosen before the start, since the choices are locked while a word is in
    // play.
    w->SSOption1[1]->setValue(true);
    onlyWord(w, 1, QStringLiteral("SEED"));
    ts.random.queue({0.0f}); // the pick
    start(w);
    ts.random.queue({0.95f}); // stage 9: the right leg
    type(w, "a");
    // In order, the first miss would show the head. Here the drawn stage brings its own three
    // parts while the head stays hidden.
    EXPECT_EQ(visibleShapes(w), (std::vector<int>{16, 18, 20}));
    EXPECT_EQ(w->game().DrawnStage, 9);
}

// ---------------------------------------------------------------- one guess at a time, closing

TEST_F(HangmanTest, ALetterTypedDuringCheckingForIsCheckedOnceTheGuessHasEnded)
{
    // A quick child types the next letter while "CHECKING FOR" shows: nothing happens to
    // it then, and it is checked once the guess has ended, a find and a miss alike.
    struct Case {
        // The letter typed too early, the cells it should leave and the misses counted in the end.
        // The first letter is A, a miss, so the two cases start from one miss.
        char second;
        const char* cells;
        int misses;
    };
    for (const Case& c : {Case{'s', "S___", 1}, Case{'z', "____", 2}}) {
        SCOPED_TRACE(c.second);
        auto w = open();
        onlyWord(w, 1, QStringLiteral("SEED"));
        start(w);
        bool typed = false;
        ts.clock.afterSleep = [&](FakeClock&) {
            // The hook runs at each pause of the guess. The flag lets the second letter be typed
            // once, and not again while its own guess is waiting.
            if (typed || !w || !w->SSPanel16->isVisible())
                return;
            typed = true;
            const auto before = std::make_pair(cells(w), w->game().MissCount);
            // Sent to the window as the system would deliver it and not to a chosen control, so
            // the window's own handling of early keys is part of the test.
            QTest::keyClick(w->windowHandle(), c.second);
            // The same values before and after show that the key was held back and neither counted
            // nor drawn at once.
            EXPECT_EQ(std::make_pair(cells(w), w->game().MissCount), before) << "taken during the pause";
        };
        type(w, "a");
        ts.clock.afterSleep = nullptr;
        // Runs the guess of the held letter in case it is still waiting after type() has returned.
        flush();
        ASSERT_TRUE(typed);
        EXPECT_EQ(w->game().MissCount, c.misses);
        EXPECT_EQ(cells(w), QLatin1String(c.cells));
        EXPECT_FALSE(w->SSCommand1[std::size_t(c.second - 'a')]->isEnabled());
        w->close();
        flush();
    }
}

TEST_F(HangmanTest, LettersTypedDuringAGuessCountAfterItAndThoseDuringTheDropCountNothing)
{
    auto w = open();
    onlyWord(w, 1, QStringLiteral("SEED"));
    start(w);
    // During the first guess's wait, "s" and "e" are typed: both count once it has ended.
    bool typed = false;
    ts.clock.afterSleep = [&](FakeClock&) {
        if (typed || !w)
            return;
        typed = true;
        key(w, 's');
        key(w, 'e');
        // Gives the two letters a chance to be handled during the pause, so the test would notice
        // if they were taken too early.
        letPendingEventsRun();
    };
    type(w, "a");
    EXPECT_TRUE(typed);
    EXPECT_EQ(w->game().MissCount, 1);
    // The A counted one miss, then S and E were worked off in the order typed: three of the four
    // cells are open.
    EXPECT_EQ(cells(w), QStringLiteral("SEE_"));
    EXPECT_FALSE(w->SSCommand1[18]->isEnabled());
    EXPECT_FALSE(w->SSCommand1[4]->isEnabled());

    type(w, "bcfghij");
    EXPECT_EQ(w->game().MissCount, 8);
    type(w, "k");
    ASSERT_EQ(w->game().MissCount, 9);
    // The tenth miss: while the man drops, the word's letters are typed; the word is lost
    // by the time they act.
    typed = false;
    ts.clock.afterSleep = [&](FakeClock&) {
        // Waits until the man has left his place at 465, so the letters come in the drop and not
        // in the pause before it.
        if (typed || !w || designedTwips(w->SSPanel1).y() <= 465)
            return;
        typed = true;
        // D is the letter still open. If it counted, the word would be found in the middle of the
        // loss; L would be an eleventh miss.
        for (char c : {'s', 'e', 'd', 'l'})
            key(w, c);
        letPendingEventsRun();
    };
    type(w, "m");
    EXPECT_TRUE(typed);
    EXPECT_EQ(w->SSPanel14->caption(), QStringLiteral("1"));
    EXPECT_EQ(w->SSPanel12->caption(), QStringLiteral("0"));
    EXPECT_EQ(w->game().MissCount, 10);
    // Still three, as before the drop: neither the D nor the filled-in cell was counted.
    EXPECT_EQ(w->game().LettersFound, 3);
    EXPECT_TRUE(w->SSPanel4->isVisible());
}

TEST_F(HangmanTest, ClosingFromTheTitleBarDuringTheDropOrTheWalkStopsItAndTheWindowClosesAsUsual)
{
    struct Case {
        const char* name;
        const char* letters; // the last one ends the word
        // Tells from the man's position that the animation is well under way: downwards past 1000
        // from 465, or sideways past 2007.5 from 1507.5.
        std::function<bool(Hangman*)> running;
        bool titleBar; // else Esc, which like every key acts once the guess has ended
    };
    const Case cases[] = {
        {"drop", "abcfghijkm", [](Hangman* w) { return designedTwips(w->SSPanel1).y() > 1000; }, true},
        {"walk", "sed", [](Hangman* w) { return designedTwips(w->SSPanel1).x() > 0.375 * 4020 + 500; }, true},
        {"walk, Esc", "sed", [](Hangman* w) { return designedTwips(w->SSPanel1).x() > 0.375 * 4020 + 500; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main->show();
        auto w = open();
        onlyWord(w, 1, QStringLiteral("SEED"));
        start(w);
        // The colour is changed first so that closing has something to ask about. Without a
        // change, the missing question would prove nothing for the title bar.
        ts.prompter.queueAnswer(MsgAnswer::Yes);
        ts.prompter.queueColor(WinColor(255));
        w->Toolbar2->buttonClicked(1);
        flush();
        ASSERT_TRUE(w->PanelColorChanged);
        bool closed = false;
        ts.clock.afterSleep = [&](FakeClock&) {
            if (closed || !w || !c.running(w))
                return;
            // Set before the closing, so that a pause during or after it does not close a second
            // time.
            closed = true;
            // What the log holds from here on happened after the request to close.
            ts.log.clear();
            if (c.titleBar) {
                w->windowHandle()->close();
            } else {
                // The question comes when the walk has ended, so its answer has to be waiting by
                // then.
                ts.prompter.queueAnswer(MsgAnswer::No); // for the close after the walk
                QTest::keyClick(w->focusWidget() ? w->focusWidget() : w.data(), Qt::Key_Escape);
            }
        };
        const std::string letters = c.letters;
        for (char ch : letters) {
            // The window may be deleted while its last letter is handled, so the pointer is asked
            // before each key. type() could not do this with its plain pointer.
            if (!w)
                break;
            key(w, ch);
            flush();
        }
        flush();
        EXPECT_TRUE(closed);
        ts.clock.afterSleep = nullptr;
        if (!c.titleBar) {
            // The walk runs to its end, then Esc closes the window with the colour question.
            EXPECT_FALSE(w);
            EXPECT_TRUE(main->isVisible());
            const std::vector<QString> seen = ts.log.only({QStringLiteral("box"), QStringLiteral("sleep")});
            ASSERT_GE(seen.size(), 2u);
            // Pauses that come after the key show that the walk went on, and the question as the
            // last entry shows that the window closed after it.
            EXPECT_TRUE(seen.front().startsWith(QStringLiteral("sleep"))) << "the walk stopped at the key";
            EXPECT_TRUE(seen.back().startsWith(QStringLiteral("box"))) << "the window closed before the walk ended";
            continue;
        }
        EXPECT_FALSE(w);
        EXPECT_TRUE(main->isVisible());
        // Nothing more of the window: no wait, no sound, and from the title bar no colour question.
        EXPECT_EQ(ts.log.only({QStringLiteral("box"), QStringLiteral("play"), QStringLiteral("sleep")}),
                  std::vector<QString>{});
    }
}

TEST_F(HangmanTest, TheWordUsageNoticeComesWhenEveryWordOfTheLevelHasBeenPlayed)
{
    auto w = open();
    HangmanGame& g = w->game();
    // Cuts level 2 down to two words, so the level is used up after two starts.
    g.LevelSize[1] = 2;
    start(w); // level 1 untouched
    selectLevel(w, 2);
    for (int n = 0; n < 2; ++n) {
        // Ends the word in play without guessing it, which unlocks the choices and lets the next
        // start draw another word.
        w->EnableAfterWord();
        start(w);
    }
    EXPECT_EQ(ts.log.count(QStringLiteral("box")), 0);
    // The third start on level 2 finds both words used. It tells the player so and then draws
    // again from the same level, which the word length of 5 below confirms.
    w->EnableAfterWord();
    start(w);
    EXPECT_TRUE(ts.log.contains(QStringLiteral("box Information Ok 'Word Usage' 'All Level 2 Words have been used!") + kCR
                                + QStringLiteral("The program will begin using Level 2 Words again.'")));
    EXPECT_EQ(g.WordLength, 5);
}

} // namespace
} // namespace vz
