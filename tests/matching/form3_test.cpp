/*
 * Drives the matching game window through its own controls, menu entries, keys and close events,
 * and checks what it shows against the game's state. The fixture tests open a level through the
 * shared level flag, run the queued events after an action, and then read captions, visibility and
 * files. Random draws, message answers and colours are queued beforehand, while sleeps, pointers
 * and beeps are recorded, so the order of queueing and acting matters. A test that opens several
 * windows closes one and runs its events before opening the next. The last test opens both levels
 * from the main window instead.
 */
#include "matching/form3.h"

#include "platform/commandbutton.h"
#include "platform/deferred.h"
#include "platform/designedlayout.h"
#include "platform/graphics.h"
#include "platform/label.h"
#include "platform/grid.h"
#include "platform/optionbutton.h"
#include "platform/panel3d.h"
#include "platform/toolbar.h"
#include "platform/units.h"
#include "shell/activitycodes.h"
#include "shell/appstate.h"
#include "shell/launcher.h"
#include "shell/mainwindowref.h"
#include "shell/startfrm.h"
#include "platform/menus.h"
#include "support/programfolderfixture.h"
#include "shell/recordfile.h"
#include "shell/settingsrecords.h"
#include "support/activityfixture.h"
#include "support/doubles.h"
#include "support/mainwindowscope.h"
#include "support/screengrab.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMenu>
#include <QMouseEvent>
#include <QFontMetrics>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

// Stands outside vz because googletest looks it up in the namespace of QString, the global one.
// The quotes make a leading blank, as in " 2", visible in a failure.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace vz {
namespace {

// A draw in the middle of the k-th of n equal parts of 0 to 1, with k counted from 1, so rounding
// cannot push it into a neighbour. pick(2, 4) is 1.5 / 4 = 0.375, between 0.25 and 0.5.
float pick(int k, int n)
{
    return (float(k) - 0.5f) / float(n);
}

class Form3Test : public ActivityWindowFixture {
protected:
    // The base set-up comes first and the sounds are switched off after it. Tests that count beeps
    // rely on this: a plain miss is expected to give none.
    void SetUp() override
    {
        ActivityWindowFixture::SetUp();
        AppState& s = appState();
        s.CorrectSound = SoundCode::None;
        s.IncorrectSound = SoundCode::None;
    }

    // Opens Level 1 for 1 and Level 2 for 0. The flag is set before the window is made, since the
    // constructor is given no level. The QPointer turns null when the window is destroyed, which
    // tests use to see whether it is still there.
    QPointer<Form3> open(int level)
    {
        appState().MatchLevelFlag = std::int16_t(level);
        QPointer<Form3> w = new Form3;
        w->show();
        flush();
        return w;
    }

    // Lets the resolved pair's dropped input go by, so the next card is taken.
    static void settle(Form3* w)
    {
        // At most five rounds, so a pair that stays unresolved makes the test fail instead of
        // hanging it. A null window is accepted.
        for (int i = 0; i < 5 && w && w->pairResolving(); ++i)
            flush();
    }

    // Clicks, runs the queued events and waits for a resolving pair, so the next click made
    // through this helper is not dropped as input during the pause.
    static void click(Form3* w, QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton);
        flush();
        settle(w);
    }

    // Places count from 0, in the order of the card captions: place 0 is card A.
    static void card(Form3* w, int place) { click(w, w->cmdCommand[std::size_t(place)]); }

    static void start(Form3* w) { click(w, w->Command2); }

    // Places of one value, and a place of another value.
    static std::map<QString, std::vector<int>> byValue(const Form3* w)
    {
        // Covers the places dealt so far, so it is empty before Start. The map is sorted by value
        // and the places of a value ascend, so repeated calls on an unchanged board give the same
        // order.
        std::map<QString, std::vector<int>> places;
        for (int p = 0; p < w->game().placeCount(); ++p)
            places[w->game().CardValue[std::size_t(p)]].push_back(p);
        return places;
    }

    // The first places of the two lowest values: opening both is a sure miss. Needs a started game
    // with at least two values, as the second step of the iterator is not checked.
    static std::pair<int, int> differentPair(const Form3* w)
    {
        const auto values = byValue(w);
        auto it = values.begin();
        const int a = it->second.front();
        ++it;
        return {a, it->second.front()};
    }

    // Finds every pair in turn, using the first cards that match.
    static void playAllPairs(Form3* w)
    {
        for (const auto& [value, places] : byValue(w)) {
            // Goes by twos because a value may lie on four cards, as a family name entered twice
            // does. A pair found earlier is clicked again; matched cards refuse the click, so it
            // adds no try.
            for (std::size_t k = 0; k + 1 < places.size(); k += 2) {
                card(w, places[k]);
                card(w, places[k + 1]);
            }
        }
    }

    // Positions are compared in twips, 15 to a pixel at 96 dots per inch, so the tolerance of 16
    // used below is about one pixel.
    static QRectF at(QWidget* widget) { return designedTwips(widget); }

    // A key as the user types it: to the control that has the focus.
    static void type(Form3* w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Reads the focus anew for each key, because a key may move it; with no focused control
        // the window itself gets the key.
        QWidget* focus = w->focusWidget();
        QTest::keyClick(focus ? focus : w, key, modifiers);
        flush();
        settle(w);
    }

    // The user comes back to the window from the main window.
    void reactivate(Form3* w)
    {
        main->show();
        Form::simulateSwitch(main, w);
        flush();
    }
};

TEST_F(Form3Test, BothLevelsOpenWithTheirCaptionPlacesAndDefaults)
{
    struct Case {
        int flag;
        QString caption;
        int places;
        int ownEntry;
        int otherEntry;
    };
    const Case cases[] = {
        {1, QStringLiteral("Matching Game - Level 1"), 20, ActivityCode::Twinspire1, ActivityCode::Twinspire2},
        {0, QStringLiteral("Matching Game - Level 2"), 36, ActivityCode::Twinspire2, ActivityCode::Twinspire1},
    };
    // Both levels run on the same application state, so each round closes its window, runs the
    // events and shows the main window again before the next one opens.
    for (const Case& c : cases) {
        auto w = open(c.flag);
        EXPECT_EQ(w->windowTitle(), c.caption);
        int shown = 0;
        // isVisibleTo tells whether the place itself is hidden, whatever the state of the window
        // around it.
        for (Panel3D* place : w->Panel3D6)
            shown += place->isVisibleTo(w) ? 1 : 0;
        EXPECT_EQ(shown, c.places);
        // The entry of the level now open is disabled, while the other level can be reached from
        // here.
        EXPECT_FALSE(w->Toolbar1->buttonEnabled(c.ownEntry));
        EXPECT_TRUE(w->Toolbar1->buttonEnabled(c.otherEntry));
        EXPECT_TRUE(w->Toolbar1->buttonEnabled(ActivityCode::FamilyNames));
        EXPECT_EQ(w->statusText(), QStringLiteral("Click Start to begin this activity"));
        EXPECT_EQ(w->game().PlayerCount, 1);
        EXPECT_EQ(w->game().ExchangeMode, MatchExchange::None);
        EXPECT_EQ(w->game().FilesToUse, MatchSource::Pictures);
        EXPECT_TRUE(w->Option3D3[2]->value());
        EXPECT_TRUE(w->mONPic->isChecked());
        EXPECT_FALSE(w->mONCom->isChecked());
        EXPECT_TRUE(w->mOExNone->isChecked());
        EXPECT_TRUE(w->mOPEntries[0]->isChecked());
        EXPECT_EQ(w->Panel3D3[0]->caption(), QStringLiteral("No. of Tries"));
        EXPECT_TRUE(w->Panel3D3[4]->isVisibleTo(w));
        EXPECT_FALSE(w->Option3D3[0]->isEnabled()); // no family names yet
        EXPECT_FALSE(w->mONFam->isEnabled());
        EXPECT_FALSE(w->cmdCommand[0]->isEnabled());
        // The pictures option spells its caption out where it has room, and is never cut off.
        const OptionButton* pictures = w->Option3D3[2];
        EXPECT_LE(pictures->sizeHint().width(), pictures->width()) << pictures->text().toStdString();
        // The full caption is required at Level 1 only; at Level 2 it depends on the room, which
        // the next test measures.
        if (c.flag == 1) {
            EXPECT_EQ(pictures->text(), QStringLiteral("Pictures (Icons)"));
        }
        EXPECT_EQ(ts.prompter.boxes.size(), 0u);
        w->close();
        flush();
        // Closing gives the flag back as 0. Only the Level 1 round can show that, since Level 2
        // opens with 0 already.
        EXPECT_EQ(appState().MatchLevelFlag, 0);
        main->show();
    }
}

// The pictures option is never cut off, and spells out "Pictures (Icons)" whenever its
// frame has room for that, in either display mode.
TEST_F(Form3Test, ThePicturesOptionSpellsItselfOutWhereItsFrameHasRoom)
{
    for (const std::int16_t mode : {Display::Smaller, Display::FullScreen}) {
        SCOPED_TRACE(mode);
        appState().DisplayMode = mode;
        auto w = open(0);
        const OptionButton* pictures = w->Option3D3[2];
        EXPECT_LE(pictures->sizeHint().width(), pictures->width()) << pictures->text().toStdString();
        // A separate button with the same font measures how wide the full caption would be,
        // whatever caption the window has chosen.
        OptionButton full(QStringLiteral("Pictures (Icons)"));
        full.setFont(pictures->font());
        // The room runs from the option's left edge to 4 pixels before the frame's right edge: in
        // a frame 200 wide with the option at 10 it is 186. With less room a shorter caption is
        // accepted.
        if (full.sizeHint().width() <= w->Frame3D1[2]->width() - pictures->x() - 4) {
            EXPECT_EQ(pictures->text(), full.text());
        }
        w->close();
        flush();
        main->show();
    }
}

TEST_F(Form3Test, Level1BoardIsFourRowsOfFiveAfterEveryActivation)
{
    // In full screen display too, where the resizer scales the designed layout.
    for (std::int16_t display : {Display::Smaller, Display::FullScreen}) {
        appState().DisplayMode = display;
        auto w = open(1);
        // The first round checks the board as opened, the second after the user has come back to
        // it, so a layout that moves again on activation is caught.
        for (int activation = 0; activation < 2; ++activation) {
            std::set<int> tops;
            std::set<int> lefts;
            for (int i = 0; i < 20; ++i) {
                const QRectF r = at(w->Panel3D6[std::size_t(i)]);
                tops.insert(qRound(r.y()));
                lefts.insert(qRound(r.x()));
                // i - i % 5 is the first place of the row: place 13 is compared with place 10.
                EXPECT_EQ(qRound(r.y()), qRound(at(w->Panel3D6[std::size_t(i - i % 5)]).y())) << i;
                EXPECT_FALSE(w->Label2[std::size_t(i)]->isVisibleTo(w)) << i;
                // Button and picture centred in the place.
                const QRectF b = at(w->cmdCommand[std::size_t(i)]);
                // Twice the left margin plus the button's width equals the place's width when
                // centred: 300 * 2 + 400 = 1000. The sum doubles an offset, so 30 here allows 15
                // twips.
                EXPECT_NEAR(b.x() * 2 + b.width(), r.width(), 30) << i;
            }
            // Exactly four tops and five lefts also mean that the rounded positions line up: one
            // card a twip off would add a value to a set.
            EXPECT_EQ(tops.size(), 4u);
            EXPECT_EQ(lefts.size(), 5u);
            // The control panel is the strip under the board.
            const QRectF board = at(w->Panel3D1);
            // The strip overlaps the board's lower edge by 15 twips, so that their borders meet.
            EXPECT_NEAR(at(w->Panel3D10).y(), board.y() + board.height() - 15, 16);
            EXPECT_NEAR(at(w->Panel3D10).width(), board.width(), 16);
            reactivate(w);
        }
        w->close();
        flush();
        main->show();
    }
}

TEST_F(Form3Test, Level2KeepsTheDesignedBoardWithTheControlPanelInItsMiddle)
{
    auto w = open(0);
    // The first and last places are opposite corners of the board; checking both catches a shift
    // as well as a wrong scale.
    EXPECT_NEAR(at(w->Panel3D6[0]).x(), 90, 16);
    EXPECT_NEAR(at(w->Panel3D6[0]).y(), 96, 16);
    EXPECT_NEAR(at(w->Panel3D6[35]).x(), 6300, 16);
    EXPECT_NEAR(at(w->Panel3D6[35]).y(), 5604, 16);
    EXPECT_NEAR(at(w->Panel3D6[35]).width(), 2985, 16);
    // The control panel's place is given as a fraction of a designed size: 0.311 * 7140 is about
    // 2221 twips down.
    EXPECT_NEAR(at(w->Panel3D10).y(), 0.311 * 7140, 16);
    EXPECT_NEAR(at(w->Panel3D10).x(), 0.412 * 9375, 16);
    EXPECT_NEAR(at(w->Panel3D1).x(), 0.065 * 10825, 16);
}

TEST_F(Form3Test, ScoreAreaForOneAndForSeveralPlayers)
{
    auto w = open(0);
    // Entries count from 0, so entry 2 means three players: score panels 0 to 2 show, while panel
    // 3 and the one-player panel 4 stay hidden.
    w->mOPEntries[2]->trigger();
    flush();
    EXPECT_TRUE(w->Option3D1[2]->value());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w->mOPEntries[std::size_t(i)]->isChecked(), i == 2) << i;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w->Panel3D3[std::size_t(i)]->isVisibleTo(w), i < 3) << i;
    EXPECT_FALSE(w->Panel3D3[4]->isVisibleTo(w));
    EXPECT_EQ(w->Panel3D4->caption(), QStringLiteral("Player 1 Starts"));
    EXPECT_EQ(w->Panel3D3[0]->caption(), QStringLiteral("Player 1"));
    // The report button and its menu entry go off together, as the report is for one player only.
    EXPECT_FALSE(w->Command4->isEnabled());
    EXPECT_FALSE(w->mOPR->isEnabled());
    const QRectF area = at(w->Panel3D4);
    EXPECT_NEAR(at(w->Panel3D3[0]).x(), 0.03 * area.width(), 16);
    // Player 3's panel lies under player 1's, overlapping it by 15 twips.
    EXPECT_NEAR(at(w->Panel3D3[2]).y(), at(w->Panel3D3[0]).y() + at(w->Panel3D3[0]).height() - 15, 16);

    w->mOPEntries[0]->trigger();
    flush();
    EXPECT_EQ(w->Panel3D3[0]->caption(), QStringLiteral("No. of Tries"));
    EXPECT_TRUE(w->Command4->isEnabled());
    EXPECT_TRUE(w->mOPR->isEnabled());
    EXPECT_TRUE(w->Panel3D3[4]->isVisibleTo(w));
    // A single player's panel moves from 0.03 to 0.265 of the area's width, so going back to one
    // player has to undo the layout as well as the captions.
    EXPECT_NEAR(at(w->Panel3D3[0]).x(), 0.265 * area.width(), 16);
    EXPECT_NEAR(at(w->Panel3D3[4]).y(), at(w->Panel3D3[0]).y() + at(w->Panel3D3[0]).height() - 15, 16);
    EXPECT_TRUE(w->Panel3D4->caption().isEmpty());
    // Choosing the entry already chosen keeps its mark.
    w->mOPEntries[0]->trigger();
    EXPECT_TRUE(w->mOPEntries[0]->isChecked());
}

TEST_F(Form3Test, OptionMenusAndTheFilesGuard)
{
    auto w = open(0);
    // A menu entry, its option button and the game's setting must agree, whichever of them the
    // user works with.
    w->mOExAll->trigger();
    EXPECT_TRUE(w->Option3D2[2]->value());
    EXPECT_EQ(w->game().ExchangeMode, MatchExchange::AllTheTime);
    EXPECT_FALSE(w->mOExNone->isChecked());
    EXPECT_TRUE(w->mOExAll->isChecked());
    w->mONCom->trigger();
    EXPECT_TRUE(w->Option3D3[1]->value());
    EXPECT_EQ(w->game().FilesToUse, MatchSource::WordLists);
    EXPECT_TRUE(w->mONCom->isChecked());
    EXPECT_FALSE(w->mONPic->isChecked());

    // Code that selects an option itself sets the guard: the option only clears it.
    w->OptionGuard = QStringLiteral("x");
    // The guard is used up by this one change: the option shows Pictures while the game still uses
    // the word lists.
    w->Option3D3[2]->setValue(true);
    EXPECT_TRUE(w->OptionGuard.isEmpty());
    EXPECT_EQ(w->game().FilesToUse, MatchSource::WordLists);
    // Puts the option back in step with the game, so that the click below is a real change, made
    // with the guard empty.
    w->Option3D3[1]->setValue(true);
    EXPECT_EQ(w->game().FilesToUse, MatchSource::WordLists);
    QTest::mouseClick(w->Option3D3[2], Qt::LeftButton);
    EXPECT_EQ(w->game().FilesToUse, MatchSource::Pictures);
}

TEST_F(Form3Test, StartResetsTheBoardAndLocksTheEntries)
{
    auto w = open(0);
    start(w);
    EXPECT_EQ(w->Panel3D2->caption(), QStringLiteral("Start"));
    EXPECT_EQ(w->Panel3D2->foreColor(), consoleColor(1));
    // Captions run from A to Z for places 0 to 25, then 1 to 9 for 26 to 34, and end with 0 at
    // place 35.
    EXPECT_EQ(w->cmdCommand[25]->text(), QStringLiteral("&Z"));
    EXPECT_EQ(w->cmdCommand[26]->text(), QStringLiteral("&1"));
    EXPECT_EQ(w->cmdCommand[34]->text(), QStringLiteral("&9"));
    EXPECT_EQ(w->cmdCommand[35]->text(), QStringLiteral("&0"));
    for (CommandButton* button : w->cmdCommand)
        EXPECT_TRUE(button->isEnabled());
    // Exit gives up its access key during the game, because Alt+X belongs to card X; "E&xit" comes
    // back when the game ends.
    EXPECT_EQ(w->Command1->text(), QStringLiteral("Exit"));
    EXPECT_FALSE(w->Command2->isEnabled());
    EXPECT_FALSE(w->mOS->isEnabled());
    EXPECT_FALSE(w->Command4->isEnabled());
    EXPECT_FALSE(w->mOPR->isEnabled());
    EXPECT_FALSE(w->mOEx->menuAction()->isEnabled());
    EXPECT_FALSE(w->Frame3D1[2]->isEnabled());
    EXPECT_FALSE(w->SSFrame1->isEnabled());
    // The windows and options that could change names, sounds or colours are locked until the game
    // is over.
    EXPECT_FALSE(w->Toolbar1->buttonEnabled(ActivityCode::FamilyNames));
    EXPECT_FALSE(w->Toolbar1->buttonEnabled(ActivityCode::SoundInformation));
    for (int b = 1; b <= 3; ++b)
        EXPECT_FALSE(w->Toolbar2->buttonEnabled(b)) << b;
    EXPECT_FALSE(w->mOSO->isEnabled());
    EXPECT_FALSE(w->mONames->isEnabled());
    EXPECT_EQ(w->game().GameNumber, 1);
    // A picture game: the numbered pictures lie under the closed cards.
    for (int i = 0; i < 36; ++i) {
        EXPECT_TRUE(w->Image2[std::size_t(i)]->isVisibleTo(w));
        EXPECT_TRUE(w->Image2[std::size_t(i)]->hasPicture()) << i;
    }
}

TEST_F(Form3Test, AOnePlayerGameOfMissesAndMatchesWithItsTextsColoursAndReportRow)
{
    auto w = open(1);
    w->mONCom->trigger();
    // 8.5 / 9 is about 0.94, the last of nine choices. It has to be queued before Start, which
    // deals the cards.
    ts.random.queue(pick(9, 9)); // after the reseed: the states list
    start(w);
    ASSERT_EQ(w->game().CardValue[0].isEmpty(), false);
    const auto [a, b] = differentPair(w);

    card(w, a);
    EXPECT_EQ(w->Panel3D2->caption(), QStringLiteral("Again"));
    EXPECT_EQ(w->Panel3D2->foreColor(), consoleColor(5));
    // An open card is one whose button is hidden, which uncovers the place with its value behind
    // it.
    EXPECT_FALSE(w->cmdCommand[std::size_t(a)]->isVisibleTo(w));
    EXPECT_EQ(w->Panel3D6[std::size_t(a)]->caption(), w->game().CardValue[std::size_t(a)]);
    // The opened word stands whole, in the card letters' size where a short word fits.
    const Panel3D* opened = w->Panel3D6[std::size_t(a)];
    EXPECT_LE(QFontMetrics(opened->font()).horizontalAdvance(opened->caption()), opened->width());
    EXPECT_GE(opened->font().pointSizeF(), 9.75);
    // Words of up to eight letters keep 12 points; longer ones may shrink to fit, but not below
    // 9.75.
    if (opened->caption().size() <= 8) {
        EXPECT_DOUBLE_EQ(opened->font().pointSizeF(), 12) << opened->caption().toStdString();
    }

    // The card just opened again: a beep, "Select", the pair stays half open.
    const int beeps = ts.sound.beeps;
    card(w, a);
    EXPECT_EQ(ts.sound.beeps, beeps + 1);
    EXPECT_EQ(w->Panel3D2->caption(), QStringLiteral("Select"));
    EXPECT_EQ(w->game().SelectionCount, 1);

    // Cleared so that the pause and the pointer found below can come only from the second card.
    ts.log.clear();
    card(w, b);
    EXPECT_TRUE(ts.log.contains(QStringLiteral("sleep 2000"))) << ts.log.dump().toStdString();
    EXPECT_TRUE(ts.log.contains(QStringLiteral("pointer NoDrop")));
    EXPECT_EQ(w->Panel3D2->caption(), QStringLiteral("Select"));
    // A miss writes the tries without a leading blank and a match with one, so the exact text here
    // and below matters.
    EXPECT_EQ(w->Panel3D9[0]->caption(), QStringLiteral("1"));
    EXPECT_TRUE(w->cmdCommand[std::size_t(a)]->isVisibleTo(w));
    EXPECT_EQ(w->cmdCommand[std::size_t(a)]->text(), MatchingGame::cardCaption(a));
    EXPECT_EQ(w->cmdCommand[std::size_t(b)]->text(), MatchingGame::cardCaption(b));
    EXPECT_EQ(w->focusWidget(), w->Command1);
    // Enter on Exit in the middle of a game does not end it.
    QTest::keyClick(w->Command1, Qt::Key_Return);
    flush();
    ASSERT_TRUE(w);

    // The first pair: "A Match", the sign, the tries with a leading blank.
    const auto values = byValue(w);
    const auto& first = values.begin()->second;
    card(w, first[0]);
    card(w, first[1]);
    EXPECT_EQ(w->Panel3D2->caption(), QStringLiteral("A Match"));
    EXPECT_EQ(w->Panel3D2->foreColor(), consoleColor(1));
    EXPECT_TRUE(w->Panel3D19->isVisibleTo(w));
    EXPECT_EQ(w->Panel3D9[0]->caption(), QStringLiteral(" 2"));
    EXPECT_EQ(w->Panel3D6[std::size_t(first[0])]->foreColor(), consoleColor(9));
    EXPECT_EQ(w->Label2[std::size_t(first[0])]->caption(), values.begin()->first);
    EXPECT_EQ(w->Panel3D11->floodPercent(), 20); // 2 tries of 10 pairs
    // The matched card refuses a click; the sign goes.
    card(w, first[0]);
    EXPECT_EQ(w->Panel3D2->caption(), QStringLiteral("Select"));
    EXPECT_FALSE(w->Panel3D19->isVisibleTo(w));

    playAllPairs(w);
    EXPECT_EQ(w->Panel3D2->caption(), QStringLiteral("GAME"));
    EXPECT_EQ(w->Panel3D2->foreColor(), consoleColor(9));
    EXPECT_TRUE(w->Panel3D2->font().bold());
    EXPECT_EQ(w->Command1->text(), QStringLiteral("E&xit"));
    EXPECT_TRUE(w->Command2->isEnabled());
    EXPECT_TRUE(w->Command4->isEnabled());
    EXPECT_TRUE(w->mOPR->isEnabled());
    EXPECT_TRUE(w->Toolbar1->buttonEnabled(ActivityCode::SoundInformation));
    EXPECT_TRUE(w->mONames->isEnabled());
    EXPECT_EQ(w->focusWidget(), w->Command2);
    // One miss, the first match and the nine pairs left make 11 tries; playAllPairs clicks the
    // pair already found too, without adding one.
    EXPECT_EQ(w->Panel3D9[0]->caption(), QStringLiteral(" 11"));
    // During the game the bar showed tries against pairs; at the end it shows the accuracy, 10
    // pairs in 11 tries, 90.9 rounded to 91.
    EXPECT_EQ(w->Panel3D11->floodPercent(), 91);
    // Row 1 belongs to the first game: its number, its tries and its accuracy, padded as text.
    EXPECT_EQ(w->game().PerfTable[1][1], QStringLiteral("1"));
    EXPECT_EQ(w->game().PerfTable[1][2], QStringLiteral(" 11"));
    EXPECT_EQ(w->game().PerfTable[1][3], QStringLiteral("   91%"));

    // Start takes the bold off again.
    start(w);
    EXPECT_FALSE(w->Panel3D2->font().bold());
}

TEST_F(Form3Test, SeveralPlayersTakeTurnsAndGetAWinnerText)
{
    auto w = open(1);
    w->mOPEntries[1]->trigger();
    start(w);
    EXPECT_EQ(w->Panel3D4->caption(), QStringLiteral("Player 1 Starts"));
    const auto [a, b] = differentPair(w);
    card(w, a);
    card(w, b);
    // A miss passes the turn on, and the enabled score panel shows whose turn it is; the match
    // below keeps the turn with player 2.
    EXPECT_EQ(w->Panel3D4->caption(), QStringLiteral("Player 2 Select"));
    EXPECT_FALSE(w->Panel3D3[0]->isEnabled());
    EXPECT_TRUE(w->Panel3D3[1]->isEnabled());
    const auto values = byValue(w);
    const auto& first = values.begin()->second;
    card(w, first[0]);
    card(w, first[1]);
    EXPECT_EQ(w->Panel3D4->caption(), QStringLiteral("Player 2 Select Again"));
    EXPECT_EQ(w->Panel3D9[1]->caption(), QStringLiteral(" 1"));
    playAllPairs(w);
    // Player 1 missed the only try, and player 2 found the pairs without a miss, so the turn did
    // not go back and the winner is certain.
    EXPECT_EQ(w->Panel3D4->caption(), QStringLiteral("Player 2 Wins"));
    EXPECT_EQ(w->Panel3D4->foreColor(), consoleColor(9));
    EXPECT_FALSE(w->Command4->isEnabled());
    EXPECT_FALSE(w->mOPR->isEnabled());
    EXPECT_TRUE(w->mOP->menuAction()->isEnabled());
    // Games of several players leave no row in the report.
    EXPECT_EQ(w->game().reportRows(), 0);
}

TEST_F(Form3Test, ExchangeSwapsTheMissedCardsAlwaysOrOnADrawOfTwo)
{
    struct Case {
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        QAction* (*entry)(Form3*);
        float draw;
        bool swaps;
        int beeps;
    };
    // With exchange set to sometimes, 0.375 (the second of four) swaps and beeps, while 0.625 (the
    // third) does not. The other two modes are given a draw as well, to show that it does not
    // change their outcome.
    const Case cases[] = {
        {[](Form3* w) { return w->mOExAll; }, 0.9f, true, 0},
        {[](Form3* w) { return w->mOExSome; }, pick(2, 4), true, 1},
        {[](Form3* w) { return w->mOExSome; }, pick(3, 4), false, 0},
        {[](Form3* w) { return w->mOExNone; }, pick(2, 4), false, 0},
    };
    for (const Case& c : cases) {
        auto w = open(0);
        c.entry(w)->trigger();
        start(w);
        const auto [a, b] = differentPair(w);
        const QString va = w->game().CardValue[std::size_t(a)];
        const QString vb = w->game().CardValue[std::size_t(b)];
        card(w, a);
        // Queued after Start and the first card, so that dealing cannot use up the draw meant for
        // the miss.
        ts.random.queue(c.draw);
        const int beeps = ts.sound.beeps;
        ts.log.clear();
        card(w, b);
        EXPECT_EQ(w->game().CardValue[std::size_t(a)], c.swaps ? vb : va);
        EXPECT_EQ(w->game().CardValue[std::size_t(b)], c.swaps ? va : vb);
        EXPECT_EQ(ts.sound.beeps - beeps, c.beeps);
        // Pictures follow their values.
        EXPECT_EQ(w->Image2[std::size_t(a)]->picture().toImage(),
                  Form3::cardPicture(w->game().CardValue[std::size_t(a)].toInt()).toImage());
        EXPECT_EQ(w->Panel3D2->caption(), QStringLiteral("Select"));
        // The hourglass appears only when cards are exchanged, so it tells a swap from a plain
        // miss.
        EXPECT_EQ(ts.log.contains(QStringLiteral("pointer Hourglass")), c.swaps);
        w->close();
        flush();
        main->show();
    }
}

TEST_F(Form3Test, AMissShowsTheSecondFaceAndNoMatchOnScreenForTheWholePause)
{
    auto w = open(1);
    start(w);
    const auto [a, b] = differentPair(w);
    card(w, a);
    // The whole place is grabbed, not its button, so the picture holds the closed card before and
    // after and the open face in between.
    QWidget* second = w->Panel3D6[std::size_t(b)];
    int pauses = 0;
    QImage midPause;
    // Runs inside the second card's click, during the pause, before the cards are closed again;
    // this is the one moment at which the open pair can be checked.
    ts.clock.afterSleep = [&](FakeClock&) {
        ++pauses;
        midPause = onScreen(second);
        // The screen, not a fresh drawing, shows the open pair and the verdict.
        EXPECT_EQ(w->Panel3D2->caption(), QStringLiteral("No Match"));
        // What the screen holds must equal a fresh drawing. If the window slept before painting,
        // the screen would still show the older state here.
        EXPECT_EQ(onScreen(w->Panel3D2), drawnNow(w->Panel3D2));
        EXPECT_FALSE(w->cmdCommand[std::size_t(b)]->isVisibleTo(w));
        EXPECT_EQ(onScreen(second), drawnNow(second));
    };
    const QImage closed = onScreen(second);
    card(w, b);
    // The hook refers to locals of this test, so it is taken out before they go.
    ts.clock.afterSleep = nullptr;
    EXPECT_EQ(pauses, 1);
    EXPECT_NE(midPause, closed) << "the face differs from the closed card";
    // After the pause the place must look exactly as it did before the card was opened.
    EXPECT_EQ(drawnNow(second), closed);
    EXPECT_EQ(w->Panel3D2->caption(), QStringLiteral("Select"));
    EXPECT_TRUE(w->cmdCommand[std::size_t(a)]->isVisibleTo(w));
    EXPECT_TRUE(w->cmdCommand[std::size_t(b)]->isVisibleTo(w));
}

TEST_F(Form3Test, CardInputWhileAPairResolvesIsDropped)
{
    auto w = open(1);
    start(w);
    const auto [a, b] = differentPair(w);
    int third = 0;
    // The lowest place outside the pair, so at most 2 and one of cards A to C; that is why Key_A +
    // third is a valid letter below.
    while (third == a || third == b)
        ++third;
    card(w, a);
    // Clicks and an access key made during the pause reach the window only afterwards.
    ts.clock.afterSleep = [&](FakeClock&) {
        QWidget* target = w->cmdCommand[std::size_t(third)];
        const QPointF centre = QRectF(target->rect()).center();
        // Posted, not sent: the events wait in the queue until the pause is over, as real clicks
        // made meanwhile do.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(target, new QMouseEvent(type, centre, target->mapToGlobal(centre),
                                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        // The hook works once, so a later pause posts no further clicks.
        ts.clock.afterSleep = nullptr;
    };
    // A bare click instead of card(), which would run the events and let the pair settle before
    // the key below is typed.
    QTest::mouseClick(w->cmdCommand[std::size_t(b)], Qt::LeftButton);
    type(w, Qt::Key(Qt::Key_A + third), Qt::AltModifier);
    settle(w);
    // The third card is still closed and nothing is selected: the early input was dropped, not
    // kept for later.
    EXPECT_TRUE(w->cmdCommand[std::size_t(third)]->isVisibleTo(w));
    EXPECT_EQ(w->game().SelectionCount, 0);
    EXPECT_EQ(w->Panel3D2->caption(), QStringLiteral("Select"));
    // The same card opens once the pair has settled, so input is refused for the pause only.
    card(w, third);
    EXPECT_FALSE(w->cmdCommand[std::size_t(third)]->isVisibleTo(w));
    EXPECT_EQ(w->game().SelectionCount, 1);
}

TEST_F(Form3Test, AWholeGameByKeyboard)
{
    auto w = open(1);
    auto key = [&](int place) {
        // The caption is an ampersand and one character, as in "&O", so position 1 is the key; for
        // capital letters and digits the Qt key code equals the character's code.
        const QChar letter = MatchingGame::cardCaption(place).at(1);
        type(w, Qt::Key(letter.unicode()), Qt::AltModifier);
    };
    type(w, Qt::Key_S, Qt::AltModifier); // Start
    ASSERT_FALSE(w->Command2->isEnabled());
    // Alt+O and Alt+S now open cards O and S, not the Options menu or Start.
    const int o = 'O' - 'A';
    key(o);
    EXPECT_FALSE(w->cmdCommand[std::size_t(o)]->isVisibleTo(w));
    EXPECT_FALSE(w->mO->isVisible());
    const QString value = w->game().CardValue[std::size_t(o)];
    const auto places = byValue(w).at(value);
    // Each value lies on two cards here; card O may be the first or the second of them, so the
    // other one is chosen.
    key(places[0] == o ? places[1] : places[0]);
    EXPECT_EQ(w->game().PairsFound, 1);
    for (const auto& [v, cards] : byValue(w)) {
        // The pair of card O is already found, and its keys are left out so that the game takes
        // ten tries without a miss.
        if (v == value)
            continue;
        key(cards[0]);
        key(cards[1]);
    }
    EXPECT_EQ(w->Panel3D2->caption(), QStringLiteral("GAME"));
    EXPECT_EQ(w->game().tries(), 10);
    EXPECT_EQ(w->Panel3D11->floodPercent(), 100);
}

TEST_F(Form3Test, TheReportShowsTheGamesAndTakesEscapeWhileShown)
{
    auto w = open(1);
    click(w, w->Command4);
    ASSERT_TRUE(w->Panel3D18->isVisibleTo(w));
    // An empty report still has nine rows: the headings and eight blank ones.
    EXPECT_EQ(w->Grid1->rows(), 9);
    EXPECT_EQ(w->Grid1->cellText(0, 0), QStringLiteral("Attempt No."));
    EXPECT_EQ(w->Grid1->cellText(0, 1), QStringLiteral("No. of Tries"));
    EXPECT_EQ(w->Grid1->cellText(0, 2), QStringLiteral("Accuracy"));
    EXPECT_TRUE(w->Grid1->cellText(1, 0).isEmpty());
    EXPECT_TRUE(w->mOPR->isChecked());
    // Escape closes the report, not the window.
    type(w, Qt::Key_Escape);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->Panel3D18->isVisibleTo(w));
    EXPECT_FALSE(w->mOPR->isChecked());
    // Exit is the cancel button again once the report is closed, so the next Escape goes to the
    // window.
    EXPECT_EQ(w->cancelButton(), w->Command1);

    // Ten games are more than the eight blank rows hold, so the grid has to grow to 1 + 10 = 11
    // rows. Played without a miss, each takes 10 tries, which gives 100%.
    for (int game = 0; game < 10; ++game) {
        start(w);
        playAllPairs(w);
    }
    w->mOPR->trigger();
    EXPECT_TRUE(w->Panel3D18->isVisibleTo(w));
    EXPECT_TRUE(w->mOPR->isChecked());
    EXPECT_EQ(w->Grid1->rows(), 11);
    EXPECT_EQ(w->Grid1->cellText(10, 0), QStringLiteral("10"));
    EXPECT_EQ(w->Grid1->cellText(10, 1), QStringLiteral(" 10"));
    EXPECT_EQ(w->Grid1->cellText(10, 2), QStringLiteral(" 100%"));
    // Start with the report shown closes it first.
    start(w);
    EXPECT_FALSE(w->Panel3D18->isVisibleTo(w));
    EXPECT_FALSE(w->mOPR->isChecked());
}

TEST_F(Form3Test, FamilyNamesAreOfferedOnlyAsAWholeSet)
{
    // A file that cannot be read (here a folder of that name) offers nothing either.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("FNames.Fil")));
    auto w = open(0);
    EXPECT_FALSE(w->Option3D3[0]->isEnabled());
    ASSERT_TRUE(QDir(folder.path()).rmdir(QStringLiteral("FNames.Fil")));
    // The window looks at the names again when the user comes back to it, so a changed file is
    // followed by a reactivation before the check.
    reactivate(w);
    EXPECT_FALSE(w->Option3D3[0]->isEnabled()); // missing
    // Writing record 2 first makes the file exist while its first record has no name.
    ASSERT_TRUE(WriteTextRecord(SettingsRecord::FamilyName(2), QStringLiteral("JONES")));
    reactivate(w);
    EXPECT_FALSE(w->Option3D3[0]->isEnabled()); // record 1 is empty
    // Names 1 and 2 whole, the rest missing, or one record among the 18 damaged (a
    // length beyond its record): no blank cards are dealt, so no names are offered.
    ASSERT_TRUE(WriteTextRecord(SettingsRecord::FamilyName(1), QStringLiteral("ADAMS")));
    reactivate(w);
    EXPECT_FALSE(w->Option3D3[0]->isEnabled());
    QStringList eighteen;
    // Names 3 and 7 are the same on purpose; the deal further down shows what a duplicate does.
    for (int k = 1; k <= 18; ++k)
        eighteen << (k == 3 || k == 7 ? QStringLiteral("SMITH") : QStringLiteral("NAME%1").arg(k));
    ASSERT_TRUE(ReplaceTextRecords(QString::fromLatin1(SettingsFile::FNames), SettingsFile::FNamesLength, eighteen));
    QByteArray damaged = folder.readBytes(QString::fromLatin1(SettingsFile::FNames));
    // Records are 128 bytes long, so offset 11 * 128 = 1408 is the start of the twelfth, where its
    // length stands.
    damaged[11 * 128] = char(0xFF);
    ASSERT_TRUE(folder.writeBytes(QString::fromLatin1(SettingsFile::FNames), damaged));
    reactivate(w);
    EXPECT_FALSE(w->Option3D3[0]->isEnabled());

    // The family names window saves; back in this window the names are offered at once.
    registerSharedWindow(ActivityCode::FamilyNames, [&](QWidget*) {
        // Writes the full set again, which also replaces the damaged record.
        ReplaceTextRecords(QString::fromLatin1(SettingsFile::FNames), SettingsFile::FNamesLength, eighteen);
    });
    w->Toolbar1->buttonAction(ActivityCode::FamilyNames)->trigger();
    reactivate(w);
    EXPECT_TRUE(w->Option3D3[0]->isEnabled());
    EXPECT_TRUE(w->mONFam->isEnabled());
    // Missing, empty and damaged files have been met by now, and none of them brought up a message
    // box.
    EXPECT_EQ(ts.prompter.boxes.size(), 0u);

    w->mONFam->trigger();
    EXPECT_EQ(w->game().FilesToUse, MatchSource::FamilyNames);
    start(w);
    std::map<QString, int> counts;
    for (int p = 0; p < 36; ++p)
        ++counts[w->game().CardValue[std::size_t(p)]];
    // Looking up a missing key adds it with 0, so this holds exactly when no blank card was dealt.
    EXPECT_EQ(counts[QString()], 0);
    // 18 names fill 36 places with two cards each; the name entered twice gets two pairs, so four
    // cards match each other.
    EXPECT_EQ(counts[QStringLiteral("SMITH")], 4);
    EXPECT_FALSE(w->Image2[0]->isVisibleTo(w));
    // The registered handler refers to locals of this test and would outlive them, so it has to be
    // removed before the test ends.
    clearLauncherRegistrations();
}

TEST_F(Form3Test, SoundSettingsLeaveTheGameAndGiveBackTheCaption)
{
    auto w = open(1);
    w->mONCom->trigger();
    w->mOPEntries[1]->trigger();
    QString seen;
    // The status text is read inside the handler, while the sound window is being opened, because
    // the level's caption is back as soon as that returns.
    registerSharedWindow(ActivityCode::SoundInformation, [&](QWidget*) { seen = w->statusText(); });
    w->Toolbar1->buttonAction(ActivityCode::SoundInformation)->trigger();
    EXPECT_EQ(seen, QStringLiteral("Sound Information"));
    // The menu entry takes the same way as the toolbar button, and the caption must come back
    // after it too.
    w->mOSO->trigger();
    EXPECT_EQ(w->statusText(), QStringLiteral("Matching Game - Level 1"));
    reactivate(w);
    // The player count and word lists chosen before the visit must still stand; a window that set
    // itself up anew on activation would show the defaults, one player and pictures.
    EXPECT_EQ(w->game().PlayerCount, 2);
    EXPECT_EQ(w->game().FilesToUse, MatchSource::WordLists);
    EXPECT_EQ(appState().MatchLevelFlag, 1);
    clearLauncherRegistrations();
}

TEST_F(Form3Test, PanelColourQuestionWritesRecord38OnYesOnly)
{
    for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        folder.remove(QStringLiteral("GColor1.Fil"));
        // Another window's record gives the file some content, so the test can show that saving
        // leaves it alone.
        ASSERT_TRUE(WriteTextRecord(SettingsRecord::SavedPanelColorForm6, QStringLiteral("Untouched")));
        const QByteArray before = folder.readBytes(QStringLiteral("GColor1.Fil"));
        auto w = open(0);
        // The toolbar button first asks a question and then for a colour, so both replies are
        // queued before it is pressed. The answer to the save question is queued separately,
        // before the close.
        ts.prompter.queueAnswer(MsgAnswer::Yes);
        ts.prompter.queueColor(WinColor(255));
        w->Toolbar2->buttonClicked(1);
        flush();
        EXPECT_EQ(controlBackColor(w->Panel3D1), WinColor(255));
        ts.prompter.queueAnswer(answer);
        ts.log.clear();
        w->close();
        flush();
        EXPECT_TRUE(ts.log.contains(
            QStringLiteral("box Question YesNo 'Color Changes' 'Save changes made to Panel Color?'")));
        const QByteArray after = folder.readBytes(QStringLiteral("GColor1.Fil"));
        if (answer == MsgAnswer::No) {
            // With No the file stays the same byte for byte, not just in this window's record.
            EXPECT_EQ(after, before);
        } else {
            // Record 38 is written past the end of the file: with 20 bytes a record the file grows
            // to 760 bytes, the old content stays in front, and the skipped space right after it
            // is filled with zeros.
            ASSERT_EQ(after.size(), 38 * 20);
            EXPECT_EQ(after.left(before.size()), before);
            EXPECT_EQ(after.mid(before.size(), 20), QByteArray(20, '\0'));
            EXPECT_EQ(ReadTextRecord(SettingsRecord::SavedPanelColorForm3), QStringLiteral("255"));
        }
        EXPECT_EQ(appState().MatchLevelFlag, 0);
        main->show();
    }
}

// A second close while the save question is up (the title bar again, Alt+F4, a posted
// close) must not take the window away from under the question.
TEST_F(Form3Test, ACloseDuringTheSaveQuestionWaitsForTheAnswer)
{
    // The window system delivers its close to the window's native window.
    const auto fromWindowSystem = [](Form3* w) {
        QCloseEvent event;
        // Sent, not posted, so the close is handled before this returns, even while the question
        // is up.
        QCoreApplication::sendEvent(w->windowHandle(), &event);
    };
    struct Case {
        const char* what;
        std::function<void(Form3*)> close;
    };
    const std::vector<Case> seconds = {
        {"window system", fromWindowSystem},
        {"code", [](Form3* w) { w->close(); }},
        {"posted",
         [](Form3* w) {
             // The queue takes over a posted event and deletes it, hence the new. Processing
             // events at once delivers it while the question is still open.
             QCoreApplication::postEvent(w, new QCloseEvent);
             QCoreApplication::processEvents();
         }},
    };
    // Three kinds of second close, two kinds of first close and two answers make twelve runs; the
    // trace names the one that fails.
    for (const Case& second : seconds) {
        for (const bool firstFromWindowSystem : {false, true}) {
            for (const MsgAnswer answer : {MsgAnswer::Yes, MsgAnswer::No}) {
                SCOPED_TRACE(std::string(second.what) + (firstFromWindowSystem ? ", first from the window system" : "")
                             + (answer == MsgAnswer::Yes ? ", Yes" : ", No"));
                // Written afresh for each run, so that after No the old text shows that nothing
                // was saved, and a 255 from an earlier run cannot pass for a save.
                ASSERT_TRUE(WriteTextRecord(SettingsRecord::SavedPanelColorForm3, QStringLiteral("Untouched")));
                main->show();
                auto w = open(0);
                ts.prompter.queueAnswer(MsgAnswer::Yes);
                ts.prompter.queueColor(WinColor(255));
                w->Toolbar2->buttonClicked(1);
                flush();
                ts.prompter.queueAnswer(answer);
                int questions = 0;
                bool stayedDuringQuestion = false;
                // Called while the question is up, so the second close runs nested inside the
                // first. Set after the colour has been chosen, so it hears the messages of the
                // close alone.
                ts.prompter.onMessage = [&](const MessageBoxSpec& box) {
                    if (box.text != QStringLiteral("Save changes made to Panel Color?"))
                        return;
                    ++questions;
                    second.close(w);
                    // The pointer is tested first, as the window may be gone by now; the main
                    // window must not have come back yet either.
                    stayedDuringQuestion = w && w->isVisible() && !main->isVisible();
                };
                if (firstFromWindowSystem)
                    fromWindowSystem(w);
                else
                    w->close();
                // The handler refers to locals of this round, so it is cleared before the round
                // ends.
                ts.prompter.onMessage = nullptr;
                // The second close must not put the same question again.
                EXPECT_EQ(questions, 1);
                EXPECT_TRUE(stayedDuringQuestion) << "the window stays until the question is answered";
                flush();
                // The window is destroyed through the event queue, so the pointer is looked at
                // only after the flush.
                EXPECT_FALSE(w) << "and goes once it is";
                EXPECT_TRUE(main->isVisible());
                EXPECT_EQ(ReadTextRecord(SettingsRecord::SavedPanelColorForm3),
                          answer == MsgAnswer::Yes ? QStringLiteral("255") : QStringLiteral("Untouched"));
            }
        }
    }
}

} // namespace
} // namespace vz

namespace vz {
namespace {

// Entries 6 and 7 of the main window's menu and top toolbar open the two levels.
TEST(Form3Entries, MenuEntriesAndToolbarButtonsOpenBothLevels)
{
    ProgramFolderFixture folder;
    TestServices ts;
    // Declared last, so it is destroyed first, while the services and the program folder still
    // exist.
    MainWindowScope scope;
    // Both codes make the same class without telling it the level; the captions and the numbers of
    // places below show that each entry picked the right one.
    registerActivityWindow(ActivityCode::Twinspire1, [] { return new Form3; });
    registerActivityWindow(ActivityCode::Twinspire2, [] { return new Form3; });
    const auto settle = &MainWindowScope::settle;
    {
        Startfrm& main = scope.show();
        struct Case {
            std::function<void()> open;
            QString caption;
            int places;
        };
        // The entries refer to the main window, so the table lives in the same block as that
        // reference.
        const Case cases[] = {
            {[&] { findMenuAction(&main, QStringLiteral("mAG1"))->trigger(); }, QStringLiteral("Matching Game - Level 1"), 20},
            {[&] { findMenuAction(&main, QStringLiteral("mAG2"))->trigger(); }, QStringLiteral("Matching Game - Level 2"), 36},
            {[&] { main.Toolbar1->buttonAction(ActivityCode::Twinspire1)->trigger(); }, QStringLiteral("Matching Game - Level 1"), 20},
            {[&] { main.Toolbar1->buttonAction(ActivityCode::Twinspire2)->trigger(); }, QStringLiteral("Matching Game - Level 2"), 36},
        };
        for (const Case& c : cases) {
            c.open();
            settle();
            Form3* window = MainWindowScope::shown<Form3>();
            ASSERT_NE(window, nullptr) << c.caption.toStdString();
            EXPECT_EQ(window->windowTitle(), c.caption);
            // Opening deals no cards; the places are filled when a game starts.
            EXPECT_EQ(window->game().placeCount(), 0);
            window->StartMatchGame();
            EXPECT_EQ(window->game().placeCount(), c.places);
            window->close();
            settle();
            // Processing events does not by itself carry out a deferred deletion in every case, so
            // it is delivered here by name. Otherwise the closed window could still exist when the
            // next round looks for a shown one.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(appState().MatchLevelFlag, 0);
            EXPECT_TRUE(main.isVisible());
        }
    }
}

} // namespace
} // namespace vz
