/*
 * Drives the Form5 window as a user would, with simulated clicks, key presses and hand-fired timer
 * ticks, and checks captions, sounds, message boxes, report rows and files on disk. The fixture
 * sets up a scratch folder and shared application state, then opens the window in one of three
 * variants: 16 presidents, 15 Book of Mormon books or 16 New Testament entries. Most tests start a
 * game with Command2, place names through the Command3D1 buttons and check with Command4. Answers
 * to modal prompts have to be queued before the action that asks for them, because the window
 * reads them while the click is still being handled. Sounds and boxes land in a shared log, which
 * tests clear just before the step whose output they compare.
 */
#include "ordering/form5.h"

#include "platform/checkbox.h"
#include "platform/command3d.h"
#include "platform/commandbutton.h"
#include "platform/deferred.h"
#include "platform/designedlayout.h"
#include "platform/graphics.h"
#include "platform/grid.h"
#include "platform/label.h"
#include "platform/optionbutton.h"
#include "platform/panel3d.h"
#include "platform/ticktimer.h"
#include "platform/toolbar.h"
#include "shell/activitycodes.h"
#include "shell/appstate.h"
#include "shell/form29.h"
#include "shell/launcher.h"
#include "support/activityfixture.h"
#include "support/doubles.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <algorithm>
#include <gtest/gtest.h>

// Lets GoogleTest show a QString in a failure message as quoted text. The lookup goes by the
// argument's namespace, and QString is global, so this has to stay outside namespace vz to be
// found.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace vz {
namespace {

// Carriage return, the line break the window puts inside two-line captions.
const QString kCR = QString(QChar(13));
// Log lines for the two sounds. They have to match the file names that SetUp puts into
// CorrectSound and IncorrectSound, or the sound comparisons fail.
const QString kRight = QStringLiteral("play Right.wav");
const QString kWrong = QStringLiteral("play Wrong.wav");
const QString kTimerPrompt =
    QStringLiteral("input 'There are 2 choices: To count down to 0 and then check your selections, enter total number "
                   "of Seconds (From 10 to 300) and click OK or press Enter. To just keep tract of time enter 0 and "
                   "click OK or press Enter.' 'Timer Options'");

// Common ground for the tests: state and data files before each one, plus helpers that act on the
// window and then flush, so that expectations see the settled result.
class Form5Test : public ActivityWindowFixture {
protected:
    void SetUp() override
    {
        // The base goes first: the scratch folder and the scripted doubles used below come from
        // it.
        ActivityWindowFixture::SetUp();
        AppState& s = appState();
        s.CorrectSound = QStringLiteral("Right.wav");
        s.IncorrectSound = QStringLiteral("Wrong.wav");
        // Pres16.jpg is the one portrait copied here. A test that shows whichever president is
        // dealt has to copy the other portraits itself.
        for (const char* name : {"Prestxt.Fil", "BofMrnd.Fil", "NTrnd.Fil", "Pres16.jpg", "BMScene1.bmp",
                                 "BMScene2.bmp", "NTScene1.bmp", "NTScene2.bmp", "Book01b.ico", "Book02.ico"})
            folder.copyFromData(QLatin1String(name));
    }

    // Variant and scene draw are set before the window is constructed, so that its opening finds
    // them. The default draw of 0.1 gives scene 1. The QPointer turns null once the window is
    // destroyed, which is how tests tell a closed window from a hidden one.
    QPointer<Form5> open(int variant, float sceneDraw = 0.1f)
    {
        appState().ActivityVariant = std::int16_t(variant);
        ts.random.queue(sceneDraw);
        QPointer<Form5> w = new Form5;
        w->show();
        flush();
        return w;
    }

    static void click(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton);
        flush();
    }

    // Sends the key straight to the given widget, whatever has the focus; press below goes through
    // the window instead.
    static void key(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(w, k, m);
        flush();
    }

    // Pressed where the user's keys arrive: the window, which hands them to its focus.
    static void press(Form5* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(w->windowHandle(), k, m);
        flush();
    }

    // The Options menu opened by a click on its title and closed by a second click there,
    // which leaves no title lit in the bar.
    static void lookAtOptions(Form5* w)
    {
        QMenuBar* bar = w->menuBar();
        // The click is sent to the native window, so the centre of the title is converted from
        // menu bar to window coordinates.
        const QPoint title = bar->mapTo(w, bar->actionGeometry(w->mO->menuAction()).center());
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, title);
        flush();
        // A failed ASSERT leaves this helper alone and not the calling test, which then goes on
        // with the menu in whatever state it was.
        ASSERT_EQ(QApplication::activePopupWidget(), w->mO);
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, title);
        flush();
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
        ASSERT_EQ(bar->activeAction(), nullptr);
    }

    // Location, counted from 1, where the name in hand belongs. Callers subtract 1 to index
    // Command3D1, and a result that is not positive means the hand is empty.
    static int home(const Form5* w) { return w->game().homeOfNameInHand(); }

    // Puts every dealt name at its place, one name at a time, by clicks.
    static void placeAll(Form5* w)
    {
        // The home is read again after each click because a placement brings the next name into
        // the hand. Call this with a game running: if the window refused the click, the same name
        // would stay in hand and the loop would not end.
        for (int k = home(w); k > 0; k = home(w))
            click(w->Command3D1[std::size_t(k - 1)]);
    }

    // A count-up timed game with every name placed after that many seconds, and the name
    // to type into the Hall of Fame box queued: Check is the caller's.
    void playCountUpGame(Form5* w, int seconds, const QString& name)
    {
        // The order matters: the timer option makes Command2 ask for the seconds, and the queued 0
        // picks counting up. The name is queued last, when the timer question has already taken
        // its answer, so it is left for the Hall of Fame box.
        w->Option3D1[1]->setValue(true);
        ts.prompter.queueInput(QStringLiteral("0"));
        click(w->Command2);
        // Time passes by direct calls, one second a tick, so 155 calls stand for 2:35 without any
        // waiting.
        for (int i = 0; i < seconds; ++i)
            w->TimerTick();
        placeAll(w);
        ts.prompter.queueInput(name);
    }

    static std::vector<QString> buttonTexts(const Form5* w)
    {
        std::vector<QString> texts;
        // Stops at the game's name count, since a list of 15 leaves the sixteenth button unused.
        for (int k = 0; k < w->game().nameCount(); ++k)
            texts.push_back(w->Command3D1[std::size_t(k)]->text());
        return texts;
    }
};

// ---------------------------------------------------------------- opening

TEST_F(Form5Test, EachVariantOpensWithItsOwnRow)
{
    // Expected values for one variant. Shrink is what the scene picture loses from its natural
    // width, and raise is how far its panel sits above the middle, both in twips.
    struct Case {
        int variant;
        int entry;
        QString caption;
        WinColor panelColor;
        double shrink; // scene 1
        double raise;
    };
    for (const Case& c : std::vector<Case>{{1, 11, QStringLiteral("Presidents of the Church"), 0x00FFFF00u, 0, 815},
                                           {2, 3, QStringLiteral("Books of the Book of Mormon"), 0x0080FFFFu, 3500, 815},
                                           {3, 4, QStringLiteral("Books of the New Testament"), 0x0080FFFFu, 2500, 615}}) {
        SCOPED_TRACE(c.variant);
        QPointer<Form5> w = open(c.variant);
        EXPECT_EQ(w->windowTitle(), c.caption);
        EXPECT_EQ(w->Panel3D1[0]->backColor(), c.panelColor);
        // The toolbar button of the activity that is already open is disabled, so the activity
        // cannot be opened again from its own window.
        EXPECT_FALSE(w->Toolbar1->buttonEnabled(c.entry));
        EXPECT_FALSE(w->Toolbar1->buttonEnabled(ActivityCode::SoundInformation));
        EXPECT_EQ(w->Toolbar2->buttonEnabled(2), c.variant == 1);
        EXPECT_EQ(w->mOP->isVisible(), c.variant == 1);
        EXPECT_EQ(w->Check3D1->isVisible(), c.variant == 1);
        EXPECT_EQ(w->Panel3D24->isVisible(), c.variant == 1); // picture area with the picture on
        EXPECT_EQ(appState().PictureSetting, 0);
        // The scene picture is up, shrunk and raised by its row but kept above the bottom
        // bar, whose directions and counts stay in view; Esc is not Exit's.
        ASSERT_TRUE(w->Panel3D22->isVisible());
        EXPECT_EQ(w->cancelButton(), nullptr);
        const QSizeF natural = w->Image1->naturalSizeTwips();
        EXPECT_NEAR(designedTwips(w->Image1).width(), natural.width() - c.shrink, 16);
        const QRectF panel = designedTwips(w->Panel3D22);
        const QRectF main = designedTwips(w->Panel3D12);
        const double bottomBar = designedTwips(w->Panel3D2).top();
        // The top is the centred position less the raise, unless that would reach into the bottom
        // bar; then the panel ends 15 twips above it. With a main height of 8000, a panel of 5000,
        // a raise of 815 and a bar at 7000, the smaller of 685 and 1985 wins. The tolerance of 16
        // is just over one pixel at 96 dpi, which is 15 twips.
        EXPECT_NEAR(panel.top(), std::min(main.height() / 2 - panel.height() / 2 - c.raise, bottomBar - panel.height() - 15),
                    16);
        EXPECT_LE(panel.bottom(), bottomBar);
        EXPECT_NEAR(panel.width() - designedTwips(w->Image1).width(), c.variant == 1 ? 1300 : 100, 16);
        w->setFocus();
        QTest::keyClick(w, Qt::Key_F1);
        EXPECT_EQ(ts.help.calls.back().topic, c.variant == 1 ? 4001 : 4010);
        w->close();
        flush();
        // Closing resets the shared state, and the next pass of the loop opens its window on top
        // of that state.
        EXPECT_EQ(appState().ActivityVariant, 0);
        EXPECT_EQ(appState().PictureSetting, 99);
    }
}

TEST_F(Form5Test, EachEntryOpensItsListThroughTheLauncher)
{
    // One factory serves all three codes, so the variant has to come from the code handed to
    // OpenActivity and not from the factory.
    for (int code : {ActivityCode::Presidents, ActivityCode::BooksOfMormon, ActivityCode::BooksOfNewTestament})
        registerActivityWindow(code, [] { return new Form5; });
    const std::vector<std::pair<int, int>> entries = {
        {ActivityCode::Presidents, 1}, {ActivityCode::BooksOfMormon, 2}, {ActivityCode::BooksOfNewTestament, 3}};
    for (const auto& [code, variant] : entries) {
        QPointer<Form5> w = qobject_cast<Form5*>(OpenActivity(code));
        flush();
        // The cast yields null if the launcher returned nothing or another kind of window, and the
        // lines below dereference the result.
        ASSERT_TRUE(w) << code;
        EXPECT_EQ(w->variant().variant, variant);
        EXPECT_EQ(w->windowTitle(), QLatin1String(w->variant().caption));
        EXPECT_EQ(appState().ActivityVariant, variant);
        w->close();
        flush();
    }
    // The registrations outlive the window, so they are cleared to keep them out of later tests.
    clearLauncherRegistrations();
}

TEST_F(Form5Test, EscOnStartDismissesTheSceneThenClosesTheWindow)
{
    // The first Esc belongs to the scene picture. Once that is hidden, Command3 becomes the cancel
    // button and the second Esc presses it, which closes the window.
    QPointer<Form5> w = open(2);
    ASSERT_EQ(w->focusWidget(), w->Command2);
    key(w->Command2, Qt::Key_Escape);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->Panel3D22->isVisible());
    EXPECT_EQ(w->cancelButton(), w->Command3);
    key(w->Command2, Qt::Key_Escape);
    EXPECT_FALSE(w);
}

TEST_F(Form5Test, MissingNamesFileShowsTheErrorAndClosesWithoutCreatingIt)
{
    // Opening works without the names file; the loss shows when Command2 starts the game. The last
    // check guards against opening the file in a mode that creates an empty one.
    folder.remove(QStringLiteral("BofMrnd.Fil"));
    QPointer<Form5> w = open(2);
    click(w->Command2);
    EXPECT_EQ(ts.prompter.boxes.size(), 1u);
    EXPECT_EQ(ts.prompter.boxes.back().title, QStringLiteral("Loading Error"));
    EXPECT_FALSE(w);
    EXPECT_EQ(appState().ActivityVariant, 0);
    EXPECT_FALSE(folder.exists(QStringLiteral("BofMrnd.Fil")));
}

TEST_F(Form5Test, MissingIconHidesOnlyTheNewTestamentScene)
{
    // The icons matter to variant 3 alone: variant 2 still shows its scene without them. With no
    // scene to dismiss, Esc goes to Command3 from the start.
    folder.remove(QStringLiteral("Book01b.ico"));
    folder.remove(QStringLiteral("Book02.ico"));
    QPointer<Form5> w = open(2);
    EXPECT_TRUE(w->Panel3D22->isVisible());
    w->close();
    flush();
    w = open(3);
    EXPECT_FALSE(w->Panel3D22->isVisible());
    EXPECT_EQ(w->cancelButton(), w->Command3);
}

// ---------------------------------------------------------------- playing

TEST_F(Form5Test, GameWonByKeyboardAlone)
{
    QPointer<Form5> w = open(3);
    key(w->Command2, Qt::Key_Escape); // the scene picture
    // The key goes to whatever holds the focus, so this also proves that dismissing the picture
    // leaves the focus where Return starts a game.
    key(w->focusWidget(), Qt::Key_Return);
    ASSERT_FALSE(w->Command2->isEnabled());
    ASSERT_EQ(w->game().nameCount(), 16);
    // The names are dealt out of order: the first one in hand does not belong at location 1.
    EXPECT_NE(w->game().nameInHand(), w->game().correctName(1));
    // Alt keys by location: 1 to 9 for the first nine, 0 for the tenth, then Q, W, E, R, T and Y.
    // A name at home in location 14 takes index 13, which is R.
    const std::array<Qt::Key, 16> keys = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6,
                                          Qt::Key_7, Qt::Key_8, Qt::Key_9, Qt::Key_0, Qt::Key_Q, Qt::Key_W,
                                          Qt::Key_E, Qt::Key_R, Qt::Key_T, Qt::Key_Y};
    // The same walk as placeAll, but by keys, with the focus widget looked up again for each one
    // because a placement may move the focus.
    for (int k = home(w); k > 0; k = home(w))
        key(w->focusWidget(), keys[std::size_t(k - 1)], Qt::AltModifier);
    EXPECT_EQ(w->game().moveCount(), 16);
    // Cleared so that the comparison below sees just the sound made by Check.
    ts.log.clear();
    key(w->focusWidget(), Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(w->Panel3D3->caption(), QStringLiteral("ALL CORRECT") + kCR + QStringLiteral("Carry On"));
    EXPECT_EQ(w->Panel3D3->foreColor(), consoleColor(1));
    EXPECT_EQ(ts.log.only({QStringLiteral("play")}), std::vector<QString>{kRight});
    EXPECT_EQ(buttonTexts(w), std::vector<QString>(16, QStringLiteral("CORRECT")));
    ASSERT_EQ(w->report().rowCount(), 1);
    // The columns are game number, names, moves, accuracy and time. Sixteen names placed in
    // sixteen moves give 100%.
    EXPECT_EQ(w->report().rows()[0].join(QLatin1Char('|')), QStringLiteral("1|16|16|100%|Timer Not Used"));
    EXPECT_TRUE(w->Command2->isEnabled());
    EXPECT_TRUE(w->Command1->isVisible());
    EXPECT_FALSE(w->Command4->isVisible());
    // Names with a line break show it and were compared with it.
    EXPECT_EQ(w->Panel3D1[7]->caption(), QStringLiteral("Galatians") + kCR + QStringLiteral("Ephesians"));
    // The location buttons read CORRECT: Alt+R is Perf Rep's alone.
    key(w->focusWidget(), Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(w->Panel3D17->isVisible());
    EXPECT_TRUE(w->mORep->isChecked());
}

TEST_F(Form5Test, CheckMarksPlaysAndContinues)
{
    ts.screen.on = true; // what changed before each sound and pause is on the screen during it
    QPointer<Form5> w = open(2);
    click(w->Command2);
    // Variant 2 has 15 names, so the sixteenth location is hidden.
    EXPECT_FALSE(w->Command3D1[15]->isVisible());
    // One name right, the rest blank: the right sound, and Continue awaited.
    const int first = home(w);
    click(w->Command3D1[std::size_t(first - 1)]);
    ts.log.clear();
    click(w->Command4);
    EXPECT_EQ(ts.log.only({QStringLiteral("play")}), std::vector<QString>{kRight});
    EXPECT_EQ(w->Command3D1[std::size_t(first - 1)]->text(), QStringLiteral("CORRECT"));
    EXPECT_TRUE(w->Command3D1[std::size_t(first - 1)]->emphasised());
    EXPECT_EQ(w->Command3D1[std::size_t(first - 1)]->foreColor(), consoleColor(9));
    EXPECT_EQ(w->Command4->text(), QStringLiteral("&Continue"));
    EXPECT_TRUE(w->mOCon->isVisible());
    EXPECT_FALSE(w->Toolbar2->buttonEnabled(3));
    // A location click now only warns.
    ts.log.clear();
    click(w->Command3D1[0]);
    EXPECT_EQ(ts.log.only({QStringLiteral("box")}),
              std::vector<QString>{
                  QStringLiteral("box Exclamation Ok 'Activity Directions' 'Please Click Continue to Resume Activity'")});
    // The refused click is not counted: the one move is the placement made before the check.
    EXPECT_EQ(w->game().moveCount(), 1);
    // Continue: no sound, the ordinal captions back, the result lines gone.
    ts.log.clear();
    click(w->Command4);
    EXPECT_TRUE(ts.log.only({QStringLiteral("play")}).empty());
    // The mnemonic mark stands before the 0, so the tenth location answers Alt+0, as in the key
    // table of the keyboard test.
    EXPECT_EQ(w->Command3D1[9]->text(), QStringLiteral("1&0"));
    EXPECT_FALSE(w->Panel3D18->isVisible());
    // A name in a wrong place: the wrong sound and the counts.
    int wrong = 1;
    // Looks for the lowest location that is neither the home of the name in hand nor already
    // filled. With home 1 and first 2 it stops at 3.
    while (wrong == home(w) || wrong == first)
        ++wrong;
    click(w->Command3D1[std::size_t(wrong - 1)]);
    click(w->Command4);
    // The log was last cleared before Continue, which made no sound, so the one entry comes from
    // this check.
    EXPECT_EQ(ts.log.only({QStringLiteral("play")}), std::vector<QString>{kWrong});
    EXPECT_EQ(w->Command3D1[std::size_t(wrong - 1)]->text(), QStringLiteral("WRONG"));
    // The three counts add up to the 15 names: one right, one wrong and 13 still blank.
    EXPECT_EQ(w->Panel3D18->caption(), QStringLiteral("Correct = 1"));
    EXPECT_EQ(w->Panel3D19->caption(), QStringLiteral("Wrong = 1"));
    EXPECT_EQ(w->Panel3D20->caption(), QStringLiteral("Blank = 13"));
    // Proves that the screen was looked at during the test; without it, a stale count of 0 would
    // also pass if nothing had been watched.
    EXPECT_GT(ts.screen.looks, 0);
    EXPECT_EQ(ts.screen.stale, 0);
}

TEST_F(Form5Test, AllNamesModeStartsNoNameAtItsPlace)
{
    QPointer<Form5> w = open(2);
    // The mode is chosen before the start, because the start is what deals the names. In this mode
    // they are all on the board at once and the hand stays empty.
    w->mOGAll->trigger();
    flush();
    click(w->Command2);
    EXPECT_EQ(w->Panel3D3->caption(), QString());
    for (int k = 1; k <= 15; ++k) {
        EXPECT_FALSE(w->Panel3D1[std::size_t(k - 1)]->caption().isEmpty());
        EXPECT_NE(w->Panel3D1[std::size_t(k - 1)]->caption(), w->game().correctName(k));
    }
    // Moving a name takes two clicks. The first picks a panel and leaves the move count blank, and
    // the second completes the move and counts 1.
    click(w->Panel3D1[0]);
    EXPECT_EQ(w->Panel3D14->caption(), QString());
    click(w->Panel3D1[1]);
    EXPECT_EQ(w->Panel3D14->caption(), QStringLiteral("1"));
}

TEST_F(Form5Test, OptionsMenuEntriesRunTheirCommands)
{
    QPointer<Form5> w = open(2);
    // The timer entry is a toggle tied to the two option buttons: one trigger selects On, the next
    // selects Off again, and the tick follows.
    w->mOT->trigger();
    flush();
    EXPECT_TRUE(w->Option3D1[1]->value());
    EXPECT_TRUE(w->mOT->isChecked());
    w->mOT->trigger();
    flush();
    EXPECT_TRUE(w->Option3D1[0]->value());
    EXPECT_FALSE(w->mOT->isChecked());

    w->mOS->trigger();
    flush();
    // During a game neither the start entry nor the game-type submenu may be used.
    EXPECT_FALSE(w->mOS->isEnabled());
    EXPECT_FALSE(w->mOG->menuAction()->isEnabled());
    click(w->Command3D1[std::size_t(home(w) - 1)]);
    w->mOChk->trigger();
    flush();
    // Check and Continue take turns in the menu just as they share the single button Command4.
    EXPECT_TRUE(w->mOCon->isVisible());
    EXPECT_FALSE(w->mOChk->isVisible());
    w->mOCon->trigger();
    flush();
    EXPECT_EQ(w->Command4->text(), QStringLiteral("&Check"));
    // The hand kept the next name through check and continue, so placing carries on with the
    // remaining names and the second check ends the game.
    placeAll(w);
    w->mOChk->trigger();
    flush();
    ASSERT_TRUE(w->mORep->isEnabled());
    // The first trigger opens the report panel and the second closes it, with the tick following
    // the panel.
    w->mORep->trigger();
    flush();
    EXPECT_TRUE(w->Panel3D17->isVisible());
    EXPECT_TRUE(w->mORep->isChecked());
    w->mORep->trigger();
    flush();
    EXPECT_FALSE(w->Panel3D17->isVisible());
    EXPECT_FALSE(w->mORep->isChecked());
    w->mOE->trigger();
    flush();
    EXPECT_FALSE(w);
}

// ---------------------------------------------------------------- timer

TEST_F(Form5Test, TimerPromptAnswers)
{
    QPointer<Form5> w = open(2);
    w->Option3D1[1]->setValue(true);
    EXPECT_TRUE(w->mOT->isChecked());
    // An empty answer: no game, the option Off again.
    ts.prompter.queueInput(QString());
    click(w->Command2);
    EXPECT_TRUE(w->Command2->isEnabled());
    EXPECT_TRUE(w->Option3D1[0]->value());
    EXPECT_FALSE(w->Command4->isEnabled());
    EXPECT_FALSE(w->Command1->isVisible());

    // The option has to be set again because the empty answer switched it off.
    w->Option3D1[1]->setValue(true);
    ts.prompter.queueInput(QStringLiteral("90"));
    click(w->Command2);
    EXPECT_EQ(ts.prompter.inputs.back().defaultText, QStringLiteral("0"));
    // The first tick shows the full time: 90 seconds read 1:30 with the gauge at 100 percent.
    // Counting down begins with the second tick.
    w->TimerTick();
    EXPECT_EQ(w->Label8->caption(), QStringLiteral("1:30"));
    EXPECT_EQ(w->Panel3D4->floodPercent(), 100);
    EXPECT_FALSE(w->Frame1->isEnabled());
}

TEST_F(Form5Test, TimeOutChecksWithWrongMarksAndReports)
{
    QPointer<Form5> w = open(2);
    w->Option3D1[1]->setValue(true);
    ts.prompter.queueInput(QStringLiteral("10"));
    click(w->Command2);
    // The next location after the home, wrapped round, so it is within 1 to 15 and differs from
    // the home: home 3 gives 4, home 15 gives 1.
    const int wrong = home(w) % 15 + 1;
    click(w->Command3D1[std::size_t(wrong - 1)]);
    ts.log.clear();
    // Eleven ticks for ten seconds: the first shows 0:10 and ten more reach 0:00.
    for (int i = 0; i < 11; ++i)
        w->TimerTick();
    EXPECT_EQ(w->Label8->caption(), QStringLiteral("0:00"));
    // The wrong sound comes twice here. A time-out that finds the game waiting for Continue, as in
    // the next test, plays it once; checking the misplaced name accounts for the other.
    EXPECT_EQ(ts.log.only({QStringLiteral("play")}), (std::vector<QString>{kWrong, kWrong}));
    EXPECT_EQ(w->Command3D1[std::size_t(wrong - 1)]->text(), QStringLiteral("WRONG"));
    ASSERT_EQ(w->report().rowCount(), 1);
    EXPECT_EQ(w->report().rows()[0].join(QLatin1Char('|')), QStringLiteral("1|15|1|   0%|Timed Out"));
    EXPECT_FALSE(w->Timer1->isEnabled());
    EXPECT_TRUE(w->Command2->isEnabled());
    EXPECT_FALSE(w->Command4->isVisible());
    // Placing is refused from now on.
    click(w->Command3D1[0]);
    EXPECT_EQ(w->game().placedName(1), QString());
}

TEST_F(Form5Test, TimeOutWhileAwaitingContinueContinues)
{
    QPointer<Form5> w = open(2);
    w->Option3D1[1]->setValue(true);
    ts.prompter.queueInput(QStringLiteral("10"));
    click(w->Command2);
    // The name is put at its proper place, so the check itself plays the right sound before the
    // log is cleared.
    click(w->Command3D1[std::size_t(home(w) - 1)]);
    click(w->Command4);
    ASSERT_EQ(w->Command4->text(), QStringLiteral("&Continue"));
    ts.log.clear();
    // The clock keeps running while Continue is awaited, and reaching zero ends that wait without
    // a click.
    for (int i = 0; i < 11; ++i)
        w->TimerTick();
    EXPECT_EQ(ts.log.only({QStringLiteral("play")}), std::vector<QString>{kWrong});
    // The location buttons are back to their ordinal captions, which also brings back their Alt
    // keys.
    EXPECT_EQ(w->Command3D1[0]->text(), QStringLiteral("&1st"));
    EXPECT_EQ(w->Panel3D16->floodPercent(), 0);
    EXPECT_EQ(w->report().rowCount(), 1);
    // Alt+R now names the 14th location and Perf Rep: it moves the focus, Enter presses.
    key(w->focusWidget(), Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(w->focusWidget(), w->Command3D1[13]);
    key(w->focusWidget(), Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(w->focusWidget(), w->Command1);
    EXPECT_FALSE(w->Panel3D17->isVisible());
    key(w->focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(w->Panel3D17->isVisible());
    EXPECT_TRUE(w->mORep->isChecked());
}

TEST_F(Form5Test, TimeOutWithEveryNamePlacedWinsOnce)
{
    QPointer<Form5> w = open(2);
    w->Option3D1[1]->setValue(true);
    ts.prompter.queueInput(QStringLiteral("10"));
    click(w->Command2);
    // The names are all in place but Check is not pressed: the time-out has to do the checking. It
    // counts as a win, with one right sound and one report row.
    placeAll(w);
    ts.log.clear();
    for (int i = 0; i < 11; ++i)
        w->TimerTick();
    EXPECT_EQ(ts.log.only({QStringLiteral("play")}), std::vector<QString>{kRight});
    EXPECT_EQ(w->Panel3D3->caption(), QStringLiteral("ALL CORRECT") + kCR + QStringLiteral("Way To Go"));
    ASSERT_EQ(w->report().rowCount(), 1);
    EXPECT_EQ(w->report().rows()[0].value(3), QStringLiteral("100%"));
}

// With no game running, neither after a time-out nor after a start cancelled at the timer
// question, does a location touch the moves or the accuracy.
TEST_F(Form5Test, ALocationWithNoGameRunningLeavesMovesAndAccuracy)
{
    QPointer<Form5> w = open(2);
    key(w->Command2, Qt::Key_Escape); // the scene picture
    click(w->Option3D1[1]);
    ts.prompter.queueInput(QStringLiteral("10"));
    click(w->Command2);
    // The home counts from 1 and the index from 0, so this hits the location after the home: home
    // 3 gives index 3, the button of location 4, and home 15 wraps to index 0. One fifteenth is
    // 6.67, shown as 7.
    click(w->Command3D1[std::size_t(home(w) % 15)]); // one move: 7 %
    ASSERT_EQ(w->Panel3D16->floodPercent(), 7);
    for (int i = 0; i < 11; ++i)
        w->TimerTick();
    ASSERT_EQ(w->Panel3D16->floodPercent(), 0);
    click(w->Command3D1[0]);
    EXPECT_EQ(w->Panel3D16->floodPercent(), 0);
    EXPECT_EQ(w->game().accuracy(), 0);

    click(w->Option3D1[1]);
    ts.prompter.queueInput(QString());
    click(w->Command2);
    // These assertions pin down the idle state first: no game, no moves shown, and ordinal
    // captions, so that Alt+1 below really aims at the first location.
    ASSERT_TRUE(w->Command2->isEnabled());
    ASSERT_EQ(w->Panel3D14->caption(), QString());
    ASSERT_EQ(w->Command3D1[0]->text(), QStringLiteral("&1st"));
    // Both ways to a location are tried, the Alt key through the window and then the mouse, since
    // each could reach the game by its own path.
    press(w, Qt::Key_1, Qt::AltModifier);
    EXPECT_EQ(w->Panel3D16->floodPercent(), 0);
    EXPECT_EQ(w->Panel3D14->caption(), QString());
    click(w->Command3D1[0]);
    EXPECT_EQ(w->Panel3D16->floodPercent(), 0);
    EXPECT_EQ(w->Panel3D14->caption(), QString());
    EXPECT_EQ(w->game().accuracy(), 0);
}

// The hand empties at a time-out: no portrait is left in the picture area, nor after Esc
// on the next timer prompt.
TEST_F(Form5Test, TimeOutEmptiesThePictureArea)
{
    // Any of the sixteen presidents can be dealt, so each portrait has to be there. The numbers
    // are padded to two digits: 7 gives Pres07.jpg.
    for (int i = 1; i <= 16; ++i)
        folder.copyFromData(QStringLiteral("Pres%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
    QPointer<Form5> w = open(1);
    const auto portraitsShown = [&] {
        return std::count_if(w->Image3.begin(), w->Image3.end(), [](const ImageBox* i) { return i->isVisible(); });
    };
    w->Option3D1[1]->setValue(true);
    ts.prompter.queueInput(QStringLiteral("10"));
    click(w->Command2);
    // Shows that a portrait was up during the game; otherwise the zero after the time-out would
    // prove nothing.
    ASSERT_EQ(portraitsShown(), 1);
    for (int i = 0; i < 11; ++i)
        w->TimerTick();
    EXPECT_EQ(w->game().nameInHand(), QString());
    EXPECT_EQ(portraitsShown(), 0);
    // An empty answer cancels this second start, and cancelling must not bring a portrait back.
    ts.prompter.queueInput(QString());
    click(w->Command2);
    EXPECT_EQ(portraitsShown(), 0);
}

// ---------------------------------------------------------------- report and hall of fame

TEST_F(Form5Test, CountUpWinEntersTheHallOfFame)
{
    QPointer<Form5> w = open(2);
    // The typed name is tidied before it is stored: leading blanks and quotes go and letters
    // become capitals, giving ANN X. Quotes delimit the fields of the file, so one inside a name
    // would upset its reading.
    playCountUpGame(w, 155, QStringLiteral("  ann \"x\""));
    click(w->Command4);
    EXPECT_EQ(w->report().rows()[0].value(4), QStringLiteral("2:35"));
    ASSERT_EQ(ts.prompter.inputs.back().title, QStringLiteral("Hall of Fame Input Box"));
    const QByteArray bytes = folder.readBytes(QStringLiteral("BMhof.Fil"));
    // The new entry takes rank 1 and the free row 2 follows it, which shows that unused ranks are
    // written too.
    EXPECT_TRUE(bytes.startsWith("\"01-01-2024\",1,\"ANN X\",\"100%\",\"2:35\"\r\n\"\",2,")) << bytes.toStdString();

    // The next one, cancelled at the name, leaves the file as it was.
    ts.prompter.queueInput(QStringLiteral("0"));
    // The timer option is left alone here: the win kept it on, so the start asks again and takes
    // the queued 0. Had it not asked, the 0 would have gone to the name box instead.
    click(w->Command2);
    w->TimerTick();
    placeAll(w);
    ts.prompter.queueInput(QString());
    click(w->Command4);
    EXPECT_EQ(folder.readBytes(QStringLiteral("BMhof.Fil")), bytes);

    // The report panel: Esc closes the panel, not the window; the hall-of-fame view and
    // Delete All.
    click(w->Command1);
    ASSERT_TRUE(w->Panel3D17->isVisible());
    // The second game is in the report although its name was cancelled: the report and the hall of
    // fame are kept apart.
    EXPECT_EQ(w->Grid1->cellText(2, 0), QStringLiteral("2"));
    EXPECT_TRUE(w->Command8->isEnabled());
    click(w->Command8);
    EXPECT_EQ(w->Panel3D17->caption(), QStringLiteral("Hall of Fame (Top 10)"));
    EXPECT_EQ(w->Grid1->cellText(1, 2), QStringLiteral("ANN X"));
    // Queued before the click because Delete All asks for confirmation while the click is being
    // handled.
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    click(w->Command9);
    EXPECT_EQ(w->Panel3D17->caption(), QStringLiteral("Performance Report"));
    // With the list empty there is nothing to view, so the panel falls back to the report and the
    // button is disabled.
    EXPECT_FALSE(w->Command8->isEnabled());
    // Delete All keeps the file and writes blank numbered rows into it.
    EXPECT_TRUE(folder.readBytes(QStringLiteral("BMhof.Fil")).startsWith("\"\",1,\"\",\"\",\"\"\r\n"));
    key(w->Command5, Qt::Key_Escape);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->Panel3D17->isVisible());
}

TEST_F(Form5Test, AHallOfFameThatCannotBeSavedSaysSoAndTheResultStays)
{
    // Five earlier entries; the disk fills up at the entry's save and at Delete All.
    QByteArray old;
    // Ranks 1 to 5 hold times from 9:01 to 9:05, and 6 to 10 are free rows. The game below takes
    // 0:30, faster than all five, so an entry slipping in despite the failed save would be
    // noticed.
    for (int n = 1; n <= 10; ++n)
        old += n <= 5 ? QStringLiteral("\"01-0%1-2024\",%1,\"P%1\",\"100%\",\"9:0%1\"\r\n").arg(n).toLatin1()
                      : QStringLiteral("\"\",%1,\"\",\"\",\"\"\r\n").arg(n).toLatin1();
    folder.writeBytes(QStringLiteral("Preshof.Fil"), old);
    QPointer<Form5> w = open(1);
    playCountUpGame(w, 30, QStringLiteral("ann"));
    ts.log.clear();
    {
        // The failure lasts just for this scope, so the reads and views after the brace work on a
        // normal disk.
        FailingDisk disk(1);
        click(w->Command4);
        // Shows that a write was really attempted and failed; without this, an unchanged file
        // could also mean that no save was tried.
        EXPECT_GE(disk.failures(), 1);
    }
    const QString box = QStringLiteral("box Exclamation Ok '%1' 'The hall of fame could not be saved: Preshof.Fil cannot "
                                       "be written.'")
                            .arg(w->windowTitle());
    EXPECT_EQ(ts.log.only({QStringLiteral("box")}), std::vector<QString>{box});
    EXPECT_EQ(folder.readBytes(QStringLiteral("Preshof.Fil")), old);
    EXPECT_EQ(w->Panel3D3->caption(), QStringLiteral("ALL CORRECT") + kCR + QStringLiteral("Well Done"));

    // The view lists what the file holds, never the entry that was not saved.
    const auto names = [&w] {
        // Joins the name column of the ten ranks. Free ranks add blanks at the end, which trimming
        // removes, while a gap between two names would still show as a double blank.
        QStringList listed;
        for (int r = 1; r <= HallOfFameList::kEntries; ++r)
            listed << w->Grid1->cellText(r, 2);
        return listed.join(QLatin1Char(' ')).trimmed();
    };
    click(w->Command1);
    click(w->Command8);
    EXPECT_EQ(names(), QStringLiteral("P1 P2 P3 P4 P5"));

    // Delete All that fails keeps the file, and the view shows what it still holds.
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    ts.log.clear();
    {
        FailingDisk disk(1);
        click(w->Command9);
    }
    // The same box appears for the failed deletion as for the failed save, and just once.
    EXPECT_EQ(ts.log.count(box), 1);
    EXPECT_EQ(folder.readBytes(QStringLiteral("Preshof.Fil")), old);
    EXPECT_TRUE(w->Command8->isEnabled());
    // The list held in memory has to agree with the file as well: after the failed deletion it
    // still has five entries and rank 6 free.
    EXPECT_EQ(w->hallOfFame().entry(1).name, QStringLiteral("P1"));
    EXPECT_EQ(w->hallOfFame().entry(5).name, QStringLiteral("P5"));
    EXPECT_TRUE(w->hallOfFame().entry(6).free());
}

// A hall of fame grown huge past its entries (a gigabyte of zeros, sparse on disk) still
// lists them, and the next entry is saved beside them in a file of the entries alone.
TEST_F(Form5Test, AHallOfFameGrownHugeKeepsItsEntries)
{
    const QByteArray old = "\"01-01-2024\",1,\"P1\",\"100%\",\"0:11\"\r\n"
                           "\"01-02-2024\",2,\"P2\",\"100%\",\"0:12\"\r\n"
                           "\"01-03-2024\",3,\"P3\",\"100%\",\"0:13\"\r\n";
    // At 0:30 the new entry is slower than the three old ones, so it belongs at rank 4, with blank
    // rows after it up to the last rank.
    QByteArray expected = old + "\"01-01-2024\",4,\"ANN\",\"100%\",\"0:30\"\r\n";
    for (int n = 5; n <= HallOfFameList::kEntries; ++n)
        expected += QStringLiteral("\"\",%1,\"\",\"\",\"\"\r\n").arg(n).toLatin1();
    for (int variant = 1; variant <= 3; ++variant) {
        const QString file = HallOfFameList::fileName(variant);
        SCOPED_TRACE(file.toStdString());
        ASSERT_TRUE(folder.writeBytes(file, old));
        // Growing the file to 2 to the power of 30 bytes leaves the entries at the front and fills
        // the rest with zeros.
        ASSERT_TRUE(QFile::resize(folder.filePath(file), qint64(1) << 30));
        QPointer<Form5> w = open(variant);
        // Reads the names through the report panel and closes it again. Its button needs a
        // finished game, so a game has to be played before the first call.
        const auto listed = [&w] {
            click(w->Command1);
            EXPECT_TRUE(w->Command8->isEnabled());
            click(w->Command8);
            QStringList names;
            for (int r = 1; r <= HallOfFameList::kEntries; ++r)
                names << w->Grid1->cellText(r, 2);
            click(w->Command5);
            return names.join(QLatin1Char(' ')).trimmed();
        };

        // A game without the timer, for the report and its view of the hall of fame.
        click(w->Command2);
        placeAll(w);
        click(w->Command4);
        EXPECT_EQ(listed(), QStringLiteral("P1 P2 P3"));

        playCountUpGame(w, 30, QStringLiteral("ann"));
        click(w->Command4);
        // The size is asserted before the contents are read, so a file that was not cut down ends
        // the test here and is not loaded as a gigabyte.
        ASSERT_EQ(QFileInfo(folder.filePath(file)).size(), expected.size());
        EXPECT_EQ(folder.readBytes(file), expected);
        EXPECT_EQ(listed(), QStringLiteral("P1 P2 P3 ANN"));
        w->close();
        flush();
    }
}

// A look at the Options menu takes Esc from nothing but the opening scene picture: an open
// panel keeps it, and the window stays.
TEST_F(Form5Test, EscAfterALookAtOptionsClosesTheOpenPanel)
{
    // One entry and nine free rows, so that the hall-of-fame button of the report panel is enabled
    // for the second case.
    folder.writeBytes(QStringLiteral("Preshof.Fil"),
                      QByteArray("\"01-01-2024\",1,\"ANN\",\"100%\",\"2:35\"\r\n")
                          + QByteArray("\"\",2,\"\",\"\",\"\"\r\n").repeated(9));
    // One panel that Esc has to close: how to open it and how to tell that it is up.
    struct Case {
        const char* what;
        std::function<void(Form5*)> openPanel;
        std::function<bool(const Form5*)> panelUp;
    };
    const auto reportUp = [](const Form5* w) { return w->Panel3D17->isVisible(); };
    const std::vector<Case> cases = {
        {"performance report", [](Form5* w) { click(w->Command1); }, reportUp},
        {"hall of fame",
         [](Form5* w) {
             click(w->Command1);
             click(w->Command8);
             ASSERT_EQ(w->Panel3D17->caption(), QStringLiteral("Hall of Fame (Top 10)"));
         },
         reportUp},
        {"presidents' gallery", [](Form5* w) { click(w->Command7); },
         [](const Form5* w) { return w->GalleryState == 50 && w->Panel3D24->isVisible(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new window and a won game, since the buttons that open these panels
        // appear after the win.
        QPointer<Form5> w = open(1);
        click(w->Command2);
        placeAll(w);
        click(w->Command4);
        ASSERT_TRUE(w->Command1->isVisible());
        c.openPanel(w);
        ASSERT_TRUE(c.panelUp(w));
        lookAtOptions(w);
        press(w, Qt::Key_Escape);
        // Comes before the panel is examined: if Esc had gone to Exit, the window would be
        // destroyed and the pointer null.
        ASSERT_TRUE(w);
        EXPECT_FALSE(c.panelUp(w));
        EXPECT_TRUE(w->isVisible());
        w->close();
        flush();
    }
    // The scene picture that held Esc goes with the look, and Esc is Exit's again.
    QPointer<Form5> w = open(2);
    lookAtOptions(w);
    EXPECT_FALSE(w->Panel3D22->isVisible());
    press(w, Qt::Key_Escape);
    EXPECT_FALSE(w);
}

// ---------------------------------------------------------------- pictures

TEST_F(Form5Test, PresidentsWinOpensTheGalleryPageByPage)
{
    QPointer<Form5> w = open(1);
    click(w->Command2);
    EXPECT_TRUE(w->Panel3D24->isVisible());
    placeAll(w);
    click(w->Command4);
    // After the win the panel caption holds more than the name: it ends with a date and an age.
    EXPECT_TRUE(w->Panel3D1[15]->caption().endsWith(QStringLiteral("Feb. 3, 2008  Age - 80 ")));
    ASSERT_TRUE(w->Command7->isVisible());
    click(w->Command7);
    EXPECT_EQ(w->GalleryState, 50);
    // Lists the indexes, counted from 0, of the gallery labels that are visible at the moment.
    auto shown = [&] {
        std::vector<int> s;
        for (int i = 0; i < 16; ++i) {
            if (w->Label2[std::size_t(i)]->isVisible())
                s.push_back(i);
        }
        return s;
    };
    // Sixteen portraits at six to a page make pages of 6, 6 and 4; Command10 turns the page.
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    click(w->Command10);
    EXPECT_EQ(shown(), (std::vector<int>{6, 7, 8, 9, 10, 11}));
    click(w->Command10);
    EXPECT_EQ(shown(), (std::vector<int>{12, 13, 14, 15}));
    EXPECT_EQ(w->cancelButton(), w->Command6);
    click(w->Command6);
    // Leaving the gallery clears its state, keeps the picture switch on and lets a new game be
    // started.
    EXPECT_EQ(w->GalleryState, 0);
    EXPECT_EQ(w->Check3D1->value(), 1);
    EXPECT_TRUE(w->Command2->isEnabled());
}

TEST_F(Form5Test, PictureSwitchAndMenuEntryAgree)
{
    QPointer<Form5> w = open(1);
    w->mOP->trigger();
    flush();
    EXPECT_EQ(w->Check3D1->value(), 0);
    EXPECT_FALSE(w->Panel3D24->isVisible());
    // With the picture area hidden, Panel3D3 takes 50.6 percent of the width of Panel3D12.
    EXPECT_NEAR(designedTwips(w->Panel3D3).width(), designedTwips(w->Panel3D12).width() * 0.506, 16);
    click(w->Check3D1);
    EXPECT_TRUE(w->mOP->isChecked());
    EXPECT_TRUE(w->Panel3D24->isVisible());
}

// F2 on the opening picture: the viewer takes the picture's place under its caption, the
// picture aside meanwhile so that one portrait and one name plate show, the portrait in
// the middle of the viewer.
TEST_F(Form5Test, F2OnTheOpeningPictureTakesItsPlaceUnderItsCaption)
{
    QPointer<Form5> w = open(1);
    ASSERT_TRUE(w->Image1->isVisible());
    const QRect scene(w->Image1->mapToGlobal(QPoint(0, 0)), w->Image1->size());
    QRect viewerAt;
    bool sceneAside = false;
    int leftRoom = -1;
    int rightRoom = -1;
    QTimer closer;
    // The viewer is modal, so the key press below does not return until the viewer closes. This
    // timer fires inside the viewer's own event loop, takes the measurements while it is open and
    // then closes it.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* viewer = qobject_cast<Form29*>(top);
            if (!viewer || !viewer->isVisible())
                continue;
            viewerAt = QRect(viewer->pos(), viewer->size());
            sceneAside = !w->Image1->isVisible();
            leftRoom = viewer->Image1->x();
            // QRect::right is the last column inside the rectangle, hence the extra 1. With a
            // width of 400 and an image of 200 placed at 100, right is 299 and the room left over
            // is 100, equal to that on the left.
            rightRoom = viewer->centralWidget()->width() - viewer->Image1->geometry().right() - 1;
            viewer->close();
        }
    });
    // Started before the key press; afterwards would be too late, with the test held in the modal
    // viewer.
    closer.start(0);
    key(w->Command2, Qt::Key_F2);
    // Still the invalid default rectangle if no viewer was seen, in which case the comparisons
    // below would mean nothing.
    ASSERT_TRUE(viewerAt.isValid());
    EXPECT_GE(viewerAt.top(), scene.top());
    // One pixel of slack, because the centres of odd and even widths round differently.
    EXPECT_LE(std::abs(viewerAt.center().x() - scene.center().x()), 1);
    EXPECT_TRUE(sceneAside);
    EXPECT_GT(leftRoom, 0);
    EXPECT_LE(std::abs(leftRoom - rightRoom), 1);
    EXPECT_TRUE(w->Image1->isVisible());
}

TEST_F(Form5Test, F2OpensTheSceneOrNothing)
{
    QPointer<Form5> w = open(1);
    // The scene picture dismissed by a click is still the one F2 shows.
    click(w->Image1);
    EXPECT_FALSE(w->Panel3D22->isVisible());
    // The viewer is modal: close whichever one opens.
    int viewers = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->inherits("vz::Form29") && top->isVisible()) {
                ++viewers;
                top->close();
            }
        }
    });
    closer.start(0);
    key(w->Command2, Qt::Key_F2);
    EXPECT_EQ(appState().PictureName, QStringLiteral("Pres16"));
    // Once the Options menu has been opened, nothing in hand means no picture.
    emit w->mO->aboutToShow();
    // Cleared so that the name left by the first viewer cannot be taken for a new one.
    appState().PictureName.clear();
    key(w->Command2, Qt::Key_F2);
    EXPECT_EQ(appState().PictureName, QString());
    EXPECT_EQ(viewers, 1);
    // With a name in hand F2 shows his portrait, full name, term and year of birth.
    click(w->Command2);
    // The picture index counts from 0 and the files from 1, so index 6 needs Pres07.jpg. The file
    // is copied now because the president is not known before the deal.
    const int index = w->game().pictureInHand();
    const QString portrait = QStringLiteral("Pres%1").arg(index + 1, 2, 10, QLatin1Char('0'));
    folder.copyFromData(portrait + QStringLiteral(".jpg"));
    key(w->Command4, Qt::Key_F2);
    EXPECT_EQ(viewers, 2);
    EXPECT_EQ(appState().PictureName, portrait);
    // The exact texts are compared when the sixteenth president happens to be dealt; the check
    // after this block covers whichever one comes up.
    if (index == 15) {
        EXPECT_EQ(appState().PictureCaption, QStringLiteral("Thomas S. Monson"));
        EXPECT_EQ(appState().PictureText, QStringLiteral("2008 - 2018   Born:  1927"));
    }
    EXPECT_TRUE(appState().PictureText.contains(QStringLiteral("   Born:  ")));
    EXPECT_EQ(w->GalleryState, 0);
}

// One click on the portrait in the picture area opens one viewer: the portrait answers
// the click, and the area under it must not open the viewer again once Esc has closed it.
TEST_F(Form5Test, OneClickOnThePortraitOpensOneViewer)
{
    for (int i = 1; i <= 16; ++i)
        folder.copyFromData(QStringLiteral("Pres%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
    QPointer<Form5> w = open(1);
    click(w->Command2);
    // The portrait of the name in hand is the one on show, so it is found by the game's picture
    // index.
    ImageBox* portrait = w->Image3[std::size_t(w->game().pictureInHand())];
    ASSERT_TRUE(portrait->isVisible());
    int viewers = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* viewer = qobject_cast<Form29*>(top);
            if (viewer && viewer->isVisible()) {
                ++viewers;
                // Closed by Esc as a user would do it. The plain close after it is a fallback that
                // keeps the modal loop from holding the test for good.
                QTest::keyClick(viewer->Command1, Qt::Key_Escape);
                if (viewer->isVisible())
                    viewer->close();
            }
        }
    });
    closer.start(0);
    // Pressed and released where Qt sends them: to the portrait, and on to what lies
    // under it when the portrait leaves the event alone.
    QTest::mouseClick(portrait, Qt::LeftButton, Qt::NoModifier, portrait->rect().center());
    flush();
    // The timer runs through the flush, so that a second viewer opened by the same click would be
    // counted and closed; it stops only after that.
    closer.stop();
    EXPECT_EQ(viewers, 1);
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->inherits("vz::Form29") && top->isVisible());
    EXPECT_EQ(w->GalleryState, 0);
    EXPECT_EQ(w->Panel3D24->caption(), QStringLiteral("Picture Area"));
}

} // namespace
} // namespace vz
