// Pictures of the main window in both display modes, the splash, the about box and the
// hangman window in play, from
// a scratch program folder filled with data/. Usage: vz_screenshots <output folder>
// Each window is drawn on its own (QWidget::grab); on a real display the whole screen is
// taken as well, with the window in its place.

#include "activities/activitywindows.h"
#include "platform/form.h"
#include "ordering/form5.h"
#include "church_history/form8a.h"
#include "matching/form3.h"
#include "platform/datepickers.h"
#include "platform/deferred.h"
#include "platform/programfolder.h"
#include "platform/realservices.h"
#include "platform/services.h"
#include "quote_builder/form64.h"
#include "quote_builder/halloffame.h"
#include "quote_builder/wordbox.h"
#include "church_history/form7.h"
#include "platform/commandbutton.h"
#include "shell/activitycodes.h"
#include "scripture_quiz/form9a.h"
#include "shell/activitywindow.h"
#include "shell/launcher.h"
#include "platform/optionbutton.h"
#include "platform/monthcalendar.h"
#include "platform/panel3d.h"
#include "platform/toolbar.h"
#include "tictactoe/tictacfrm.h"
#include "word_games/form6.h"
#include "platform/checkbox.h"
#include "shell/appstate.h"
#include "shell/launcher.h"
#include "shell/form13.h"
#include "shell/form29.h"
#include "shell/splash1.h"
#include "shell/startfrm.h"
#include "platform/graphics.h"
#include "word_games/hangman.h"
#include "thoughts_and_dates/dated.h"
#include "platform/printing.h"
#include "thoughts_and_dates/form11.h"
#include "crossword/form25.h"
#include "platform/cluelistbox.h"
#include "platform/grid.h"
#include "tictactoe/form9.h"

#include "shotsupport.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QAction>
#include <QTimer>
#include <cstdio>
#include <map>
#include <vector>
#include <functional>

namespace {

// Opens the program's windows one after another, brings them into chosen states through their own
// methods, menu actions and mouse clicks, and saves what they show as PNG files in g_out. main()
// prepares a scratch folder, the services and the main window, then runs one of two named sets or
// the long sequence. The windows read shared state, such as appState(), services() and the display
// mode, so these are set before a window is built. settle() usually stands between a change and
// its picture, so that pending work is finished first.
QString g_out;

// Writes one picture and prints its path. The image format follows from the name's ending, so
// names must include .png. A null or unwritable picture is reported on stderr and the run goes on
// with the next.
void save(const QPixmap& picture, const QString& name)
{
    const QString path = g_out + QLatin1Char('/') + name;
    if (picture.isNull() || !picture.save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

// The real time moved on by every sleep at once, so that waits and animations end
// without the pictures waiting for them.
class FastClock : public vz::Clock {
public:
    // Adds the skipped time to the real time. After sleepMs(3000), which returns at once, this and
    // elapsedMs() both read three seconds later, so the two stay in step.
    QDateTime now() const override { return QDateTime::currentDateTime().addMSecs(m_skipped); }
    qint64 elapsedMs() const override { return m_timer.elapsed() + m_skipped; }
    void sleepMs(int ms) override { m_skipped += ms; }

private:
    // The timer has to be started as the object is made, because QElapsedTimer gives no meaningful
    // elapsed time before start().
    QElapsedTimer m_timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    // The sum of the sleeps asked for so far, in milliseconds.
    qint64 m_skipped = 0;
};

void saveScreen(const QString& name)
{
    // The offscreen platform has no real screen to picture, so these calls do nothing there and
    // only the window's own grab is saved.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    if (QScreen* screen = QGuiApplication::primaryScreen())
        save(screen->grabWindow(0), name);
}

// Puts the name in hand where it belongs, count times (all when count is negative).
void placeNames(vz::Form5& w, int count)
{
    // The loop compares with != so that a negative count is not met as n climbs from 0; it then
    // ends when no name in hand has a home. With a positive count it also ends early if the names
    // run out.
    for (int n = 0; n != count; ++n) {
        const int home = w.game().homeOfNameInHand();
        if (home == 0)
            return;
        // Homes are numbered from 1, with 0 for none, while ChooseLocation counts from 0: home 1
        // is location 0.
        w.ChooseLocation(home - 1);
    }
}

// The ordering window: the presidents mid-game with a portrait and after a win with the
// gallery; the New Testament after a check.
void orderingShots()
{
    // The answer sounds are switched off in the shared state and not switched on again here, so
    // the setting also holds for windows opened afterwards.
    vz::AppState& state = vz::appState();
    state.CorrectSound = vz::SoundCode::None;
    state.IncorrectSound = vz::SoundCode::None;
    {
        // Form5 takes no arguments and serves three activities here, so the inputs that tell it
        // what to show must be in place before it is built.
        vz::applyActivityInputs(vz::ActivityCode::Presidents);
        auto* w = new vz::Form5;
        w->setWindowTitle(QStringLiteral("Presidents of the Church"));
        w->show();
        settle();
        save(w->grab(), QStringLiteral("ordering-presidents-opened.png"));
        w->StartOrderingGame();
        // Six names go to their right places for the mid-game picture; the later call with -1
        // places the rest, so that the check finds a finished and correct list.
        placeNames(*w, 6);
        settle();
        save(w->grab(), QStringLiteral("ordering-presidents-mid-game.png"));
        placeNames(*w, -1);
        w->CheckCommand();
        settle();
        save(w->grab(), QStringLiteral("ordering-presidents-won.png"));
        w->OpenGallery();
        settle();
        save(w->grab(), QStringLiteral("ordering-presidents-gallery.png"));
        // The gallery has to be turned on twice from where it opens for the picture of its last
        // page.
        w->TurnGalleryPage();
        w->TurnGalleryPage();
        settle();
        save(w->grab(), QStringLiteral("ordering-presidents-gallery-last.png"));
        w->CloseGallery();
        w->OpenReport();
        settle();
        save(w->grab(), QStringLiteral("ordering-presidents-report.png"));
        w->close();
        settle();
    }
    {
        vz::applyActivityInputs(vz::ActivityCode::BooksOfNewTestament);
        auto* w = new vz::Form5;
        w->setWindowTitle(QStringLiteral("Books of the New Testament"));
        w->show();
        settle();
        save(w->grab(), QStringLiteral("ordering-new-testament-opened.png"));
        w->StartOrderingGame();
        placeNames(*w, 7);
        // One name in a wrong place.
        for (int k = 1; k <= w->game().nameCount(); ++k) {
            // Looks for a location that is still empty and whose right name is not the one in
            // hand, so the name lands in a wrong place without replacing another. The break keeps
            // it to a single error beside the seven right ones.
            if (w->game().placedName(k).isEmpty() && w->game().correctName(k) != w->game().nameInHand()) {
                w->ChooseLocation(k - 1);
                break;
            }
        }
        w->CheckCommand();
        settle();
        save(w->grab(), QStringLiteral("ordering-new-testament-checked.png"));
        w->close();
        settle();
    }
    {
        vz::applyActivityInputs(vz::ActivityCode::BooksOfMormon);
        auto* w = new vz::Form5;
        w->setWindowTitle(QStringLiteral("Books of the Book of Mormon"));
        w->show();
        settle();
        save(w->grab(), QStringLiteral("ordering-book-of-mormon-opened.png"));
        w->close();
        settle();
    }
}


// Closes the open activity, if there is one, and settles in either case, so the next one opens on
// a quiet main window.
void closeActivity()
{
    if (vz::ActivityWindow* activity = openActivity())
        activity->close();
    settle();
}

// The main window in both display modes, a scripture volume, the lesson window and the
// lesson review, the thoughts reader's search box, print panel and enlarged print
// preview, and the Gospel Tic-Tac-Toe reveal, at the screen's size: names end in the
// screen's width.
void layoutShots(vz::Startfrm& window)
{
    // The layout run leaves main() before the registration there, so the activity windows are
    // registered here, ahead of the first button.
    vz::registerActivityWindows();
    const QString width = QString::number(QGuiApplication::primaryScreen()->size().width());
    // Presses the toolbar button as a user would, gives the window 600 ms to open, and returns the
    // open activity or null. Callers test the result, so an activity that does not open costs its
    // pictures but does not stop the run.
    const auto open = [&window](int code) {
        window.Toolbar1->buttonAction(code)->trigger();
        settle(600);
        return openActivity();
    };
    for (const bool full : {true, false}) {
        // Switches the main window's mode and returns the word for it, which goes into the file
        // names and keeps the two rounds from overwriting each other.
        const QString mode = showMainIn(window, full);
        save(window.grab(), QStringLiteral("main-%1-%2.png").arg(width, mode));
        saveScreen(QStringLiteral("screen-main-%1-%2.png").arg(width, mode));
        if (vz::ActivityWindow* activity = open(vz::ActivityCode::NewTestament)) {
            save(activity->grab(), QStringLiteral("volume-%1-%2.png").arg(width, mode));
            closeActivity();
        }
        if (vz::ActivityWindow* activity = open(vz::ActivityCode::LessonActivity)) {
            save(activity->grab(), QStringLiteral("lesson-%1-%2.png").arg(width, mode));
            closeActivity();
        }
        if (vz::ActivityWindow* activity = open(vz::ActivityCode::LessonReview)) {
            save(activity->grab(), QStringLiteral("lesson-review-%1-%2.png").arg(width, mode));
            closeActivity();
        }
        // The thoughts reader's search box, and its print preview enlarged with guide lines.
        if (auto* thoughts = qobject_cast<vz::Form11*>(open(vz::ActivityCode::GeneralThoughts))) {
            // One window serves three pictures. The search box is closed before the print panel
            // opens, so that it does not show in the later ones.
            thoughts->OpenSearchBox();
            settle();
            save(thoughts->grab(), QStringLiteral("thoughts-search-%1-%2.png").arg(width, mode));
            thoughts->CloseSearchBox();
            thoughts->OpenPrintPanel();
            settle();
            save(thoughts->grab(), QStringLiteral("thoughts-print-%1-%2.png").arg(width, mode));
            // The option is set before the preview is enlarged, so the enlarged picture already
            // shows its effect.
            thoughts->SSOption82[1]->setValue(true);
            thoughts->TogglePreviewSize();
            settle();
            save(thoughts->grab(), QStringLiteral("thoughts-enlarged-%1-%2.png").arg(width, mode));
            closeActivity();
        }
        // Activities that need no more than opening and one picture; a further one takes just a
        // line with its code and the name for its file.
        const std::pair<int, const char*> more[] = {{vz::ActivityCode::GeneralThoughts, "thoughts"},
                                                    {vz::ActivityCode::WordScrambler, "scrambler"},
                                                    {vz::ActivityCode::Twinspire2, "matching2"}};
        for (const auto& [code, name] : more) {
            if (vz::ActivityWindow* activity = open(code)) {
                save(activity->grab(), QStringLiteral("%1-%2-%3.png").arg(QLatin1String(name), width, mode));
                closeActivity();
            }
        }
        if (auto* game = qobject_cast<vz::TicTacToeWindow*>(open(vz::ActivityCode::GospelTicTacToe))) {
            // These clicks arrive as mouse events, so the window's own handlers run. The order
            // counts: the option first, then the command, then a square, which brings up the
            // question for the first picture; the click on the panel gives the second.
            QTest::mouseClick(game->Option3D3[1], Qt::LeftButton); // no choices: the answer is revealed
            settle();
            QTest::mouseClick(game->Command2, Qt::LeftButton);
            settle();
            QTest::mouseClick(game->SSPanel1[4], Qt::LeftButton);
            settle();
            save(game->grab(), QStringLiteral("ttt-question-%1-%2.png").arg(width, mode));
            QTest::mouseClick(game->Panel3D7, Qt::LeftButton);
            settle();
            save(game->grab(), QStringLiteral("ttt-reveal-%1-%2.png").arg(width, mode));
            QTest::mouseClick(game->Command4[0], Qt::LeftButton);
            settle();
            closeActivity();
        }
    }
}

// The matching game: Level 1 pictures mid-game, Level 2 words with four players, the
// performance report and a game's end. Pairs are found from the dealt values, so no
// miss pauses the run; the answer sounds are off.
void takeMatchingGame()
{
    vz::AppState& state = vz::appState();
    state.CorrectSound = QStringLiteral("99");
    state.IncorrectSound = QStringLiteral("99");
    // Groups the places by the value dealt to them, so two cards that match share one entry.
    // Values A, B, A, B give A: 0, 2 and B: 1, 3. The map is sorted by value, so pairs come in
    // that order and not by their place on the table.
    auto pairs = [](const vz::Form3& w) {
        std::map<QString, std::vector<int>> places;
        for (int p = 0; p < w.game().placeCount(); ++p)
            places[w.game().CardValue[std::size_t(p)]].push_back(p);
        return places;
    };
    auto findAll = [&](vz::Form3& w) {
        // The map is built once before the first click, so changes the clicks make to the game do
        // not disturb the loop. Each value must lie in at least two places, because cards[0] and
        // cards[1] are read without a test.
        for (const auto& [value, cards] : pairs(w)) {
            w.CardClick(cards[0]);
            w.CardClick(cards[1]);
            settle(20);
        }
    };
    auto open = [&](int level) {
        // The level is read from the shared state, so it is set before the window is built. By the
        // picture names, 1 stands for Level 1 with pictures and 0 for Level 2 with words.
        state.MatchLevelFlag = std::int16_t(level);
        auto* w = new vz::Form3;
        w->show();
        settle();
        return w;
    };
    // Takes the window alone and, on a real display, the whole screen with it under the same name
    // and a "screen-" prefix.
    auto shoot = [&](vz::Form3* w, const QString& name) {
        settle();
        save(w->grab(), name);
        saveScreen(QStringLiteral("screen-") + name);
    };
    // Finds the first `found` pairs, then opens the first card of the next one.
    auto midGame = [&](vz::Form3* w, int found, bool openOne) {
        // Takes the pairs from the front of the sorted map. The table must hold at least `found`
        // pairs, and one more when openOne is true, since the iterator is used without comparing
        // it with end().
        const auto all = pairs(*w);
        auto it = all.begin();
        for (int k = 0; k < found; ++k, ++it) {
            w->CardClick(it->second[0]);
            w->CardClick(it->second[1]);
            settle(20);
        }
        if (openOne)
            w->CardClick(it->second[0]);
    };

    vz::Form3* w = open(1);
    w->StartMatchGame();
    midGame(w, 3, false);
    shoot(w, QStringLiteral("matching-level1-pictures.png"));
    findAll(*w);
    // A second game is played to its end before the report is opened, so the report is pictured
    // after two finished games.
    w->StartMatchGame();
    findAll(*w);
    w->ShowMatchReport();
    shoot(w, QStringLiteral("matching-report.png"));
    w->close();
    settle();

    w = open(0);
    // Both menu choices are made before StartMatchGame(), so the game begins with them. Entry 3
    // gives the four players named in the picture.
    w->mOPEntries[3]->trigger();
    w->mONCom->trigger();
    w->StartMatchGame();
    // Two pairs are found and the first card of a third is left open, which shows a turn under
    // way.
    midGame(w, 2, true);
    shoot(w, QStringLiteral("matching-level2-words-four-players.png"));
    w->close();
    settle();

    w = open(0);
    w->StartMatchGame();
    findAll(*w);
    shoot(w, QStringLiteral("matching-game-end.png"));
    w->close();
    settle();
}

} // namespace

// The word scrambler: one player mid-word with the hint shown, and three players after a
// turn has passed.
void scramblerShots()
{
    vz::AppState& state = vz::appState();
    state.CorrectSound = vz::SoundCode::None;
    state.IncorrectSound = vz::SoundCode::None;
    {
        auto* w = new vz::Form6;
        w->show();
        settle();
        // Switched on before the word starts, so that the hint belongs to the pictured word.
        w->Check3D1->setValue(1);
        w->StartNextScramble();
        // A first attempt of "abc" is typed and checked, then the first two letters of the target
        // are typed, so the picture shows a word begun after an earlier attempt.
        for (QChar c : QStringLiteral("abc"))
            w->TypeKey(c.unicode());
        w->CheckAttempt();
        for (QChar c : w->game().TargetWord.left(2))
            w->TypeKey(c.unicode());
        settle();
        save(w->grab(), QStringLiteral("scrambler-one-player.png"));
        w->close();
        settle();
    }
    {
        auto* w = new vz::Form6;
        w->show();
        settle();
        // Three players are chosen before the first word. The first word is then typed in full and
        // checked, and the next is checked twice with nothing typed.
        w->mOPlEntries[2]->trigger();
        w->StartNextScramble();
        for (QChar c : w->game().TargetWord)
            w->TypeKey(c.unicode());
        w->CheckAttempt();
        w->StartNextScramble();
        w->CheckAttempt();
        w->CheckAttempt();
        settle();
        save(w->grab(), QStringLiteral("scrambler-three-players.png"));
        w->close();
        settle();
    }
}
// A president's portrait in the viewer, as F2 opens it and as the viewer's own F2
// enlarges it. The viewer is modal: it is pictured from a timer while it is open.
void portraitShots(vz::Form5& ordering, const QString& suffix)
{
    // The timer must be set before ShowPresidentInfo() below, because that call does not return
    // while the modal viewer is open. The viewer's own event loop fires the timer, and the
    // pictures are taken from there.
    QTimer::singleShot(300, [suffix] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* viewer = qobject_cast<vz::Form29*>(top);
            // The viewer is made elsewhere and no pointer to it is at hand, so it is looked up
            // among the top-level widgets; other windows and hidden viewers are passed over.
            if (!viewer || !viewer->isVisible())
                continue;
            save(viewer->grab(), QStringLiteral("portrait-%1.png").arg(suffix));
            viewer->FitPicture();
            // Handles the resize and repaint that fitting may have queued, so the second picture
            // shows the new size.
            QApplication::processEvents();
            save(viewer->grab(), QStringLiteral("portrait-fitted-%1.png").arg(suffix));
            // Closing the viewer ends its modal loop and lets ShowPresidentInfo() return; without
            // this the run would wait here for a user.
            viewer->close();
        }
    });
    ordering.ShowPresidentInfo(0);
    settle();
}

// Defined in tools/screenshots/crossword.cpp and declared here by hand, so both signatures must be
// changed together. That file cannot reach save() in this file's unnamed namespace, which is why
// it is passed in.
void takeCrosswordShots(const std::function<void(const QPixmap&, const QString&)>& save,
                        const std::function<void(int)>& settle);

// Every activity opened from the main window in both display modes at this screen's size,
// then three states worth a look: article 13 at one word a box, the crossword's longest
// clue, the presidents won with the gallery's button.
void activityShots(vz::Startfrm& window)
{
    // The activities run also returns from main() before the registration there, so it registers
    // the windows itself.
    vz::registerActivityWindows();
    // With no sound service set, the windows opened from here on run without one.
    vz::services().sound = nullptr;
    const QString width = QString::number(QGuiApplication::primaryScreen()->size().width());
    for (const bool full : {true, false}) {
        const QString mode = showMainIn(window, full);
        for (int code = 2; code <= 25; ++code) {
            // Gives null for a code that opens no window, and the loop passes on to the next code.
            vz::Form* w = vz::OpenActivity(code);
            if (!w)
                continue;
            settle(400);
            // The code is padded to two digits, so 3 becomes activity-03 and the files sort in
            // order. This plain picture comes first; the branches below then add states that
            // belong to one kind of window.
            save(w->grab(), QStringLiteral("activity-%1-%2-%3.png").arg(code, 2, 10, QLatin1Char('0')).arg(mode, width));
            if (auto* quote = qobject_cast<vz::Form64*>(w)) {
                quote->mOOpt2->trigger();
                quote->Option3D4[2]->setValue(true);
                quote->Option3D2[0]->setValue(true);
                // Steps down until article 13 is reached. The loop has no other end, so the steps
                // must lead there from the article the window starts with.
                while (quote->CurrentArticle != 13)
                    quote->DecreaseArticleNumber();
                quote->StartOrEndRound();
                settle();
                save(quote->grab(), QStringLiteral("quote-article13-one-word-%1-%2.png").arg(mode, width));
                // The accuracy bar with its value across the fill's edge, and a full report.
                quote->Panel3D15->setFloodPercent(60);
                settle();
                // Pictures just the panel with the accuracy bar, not the whole window.
                save(quote->Panel3D11->grab(), QStringLiteral("quote-accuracy-60-%1-%2.png").arg(mode, width));
                // Fills the report to its row limit with made-up results that vary by row. Row 14
                // gives article 1 again, since 13 % 13 + 1 is 1, then 80 in the third column, 86%
                // and 12:14.
                for (int row = 1; row <= vz::QuoteReport::kMaxRows; ++row) {
                    vz::QuoteReport::Row cells;
                    cells.cells[0] = QString::number((row - 1) % 13 + 1);
                    cells.cells[1] = QStringLiteral("66");
                    cells.cells[2] = QString::number(66 + row);
                    cells.cells[3] = QStringLiteral("%1%").arg(100 - row % 40);
                    cells.cells[4] = QStringLiteral("12:%1").arg(row % 60, 2, 10, QLatin1Char('0'));
                    quote->ReportTable.add(cells);
                }
                quote->OpenReportPanel();
                settle();
                save(quote->grab(), QStringLiteral("quote-report-100-%1-%2.png").arg(mode, width));
                // The second report picture needs the last rows, so the grid is scrolled to its
                // end; the test covers a grid without a scroll bar.
                if (auto* bar = quote->Grid1->verticalScrollBar())
                    bar->setValue(bar->maximum());
                settle();
                save(quote->grab(), QStringLiteral("quote-report-100-end-%1-%2.png").arg(mode, width));
                quote->CloseReportPanel();
            } else if (auto* hangman = qobject_cast<vz::Hangman*>(w)) {
                // The rope down to the head and the whole man, at this size.
                hangman->StartNextWord();
                // The parts are shown directly instead of through wrong guesses, so the whole man
                // is visible while the round is still open.
                for (QWidget* part : hangman->ManShapes)
                    part->show();
                settle();
                save(hangman->SSPanel7->grab(), QStringLiteral("hangman-man-%1-%2.png").arg(mode, width));
            } else if (auto* crossword = qobject_cast<vz::Form25*>(w)) {
                // The puzzle has to be started and accepted before the clue lists are searched.
                crossword->StartCommand();
                crossword->UsePuzzle();
                vz::ClueListBox* longestList = nullptr;
                int longest = -1;
                qsizetype length = 0;
                for (vz::ClueListBox* list : {crossword->List1, crossword->List2}) {
                    for (int i = 0; i < list->count(); ++i) {
                        // Both lists share one running maximum. Because the test is strict, the
                        // first of equally long clues wins and empty ones are passed over; with no
                        // clue found longestList stays null and nothing is selected.
                        if (list->itemText(i).size() > length) {
                            length = list->itemText(i).size();
                            longest = i;
                            longestList = list;
                        }
                    }
                }
                if (longestList)
                    longestList->selectIndex(longest, true);
                settle();
                save(crossword->grab(), QStringLiteral("crossword-long-clue-%1-%2.png").arg(mode, width));
            } else if (auto* ordering = qobject_cast<vz::Form5*>(w); ordering && code == vz::ActivityCode::Presidents) {
                ordering->StartOrderingGame();
                // A count of -1 places the remaining names, so the check that follows sees the
                // finished order.
                placeNames(*ordering, -1);
                ordering->CheckCommand();
                settle();
                save(ordering->grab(), QStringLiteral("ordering-won-%1-%2.png").arg(mode, width));
                // The portraits are taken from this same window after the win, before it is closed
                // below.
                portraitShots(*ordering, QStringLiteral("%1-%2").arg(mode, width));
            } else if (auto* date = qobject_cast<vz::DateF*>(w)) {
                // The widest month, in the month box and around it.
                date->MonthPicker->pick(8); // September
                settle();
                save(date->grab(), QStringLiteral("date-september-%1-%2.png").arg(mode, width));
                save(date->SSPanel2->grab(), QStringLiteral("date-september-pickers-%1-%2.png").arg(mode, width));
            }
            w->close();
            settle();
        }
    }
}

// Sets up once and then works through the windows in a fixed order. The locals are destroyed in
// reverse, so the main window goes before the services and the scratch folder that were made ahead
// of it.
int main(int argc, char* argv[])
{
    vz::Application app(argc, argv);
    QTemporaryDir folder;
    // A result other than 0 is the exit code, and the run ends before a window is made.
    if (const int failed = prepareShots(argc, argv, g_out, folder))
        return failed;
    QApplication::setWindowIcon(QIcon(vz::ProgramFolder::resolve(QStringLiteral("VelorAct.png"))));
    vz::RealServices real;
    vz::installRealServices(real);
    // The user's own toolbar layout stays out of the pictures.
    vz::services().toolbarStore = nullptr;

    {
        // The splash is pictured without being shown, and its block ends it before the main window
        // is built.
        vz::Splash1 splash;
        save(splash.grab(), QStringLiteral("splash.png"));
    }

    vz::appState().SplashShown = 99;
    vz::Startfrm window;
    window.show();
    settle();
    // vz_screenshots <folder> layout: the window layouts at this screen's size only.
    if (argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("layout")) {
        // This set and the activities set below replace the long sequence, so main() returns right
        // after them. The count must be above 2 because the folder is argument 1 and the set's
        // name argument 2.
        layoutShots(window);
        return 0;
    }
    // vz_screenshots <folder> activities: every activity window at this screen's size.
    if (argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("activities")) {
        activityShots(window);
        return 0;
    }
    save(window.grab(), QStringLiteral("main-full-screen.png"));
    saveScreen(QStringLiteral("screen-main-full-screen.png"));

    // The mode is chosen first and then applied by activating the main window. The smaller display
    // stays on for the windows that follow, until the full-screen round of the church-history
    // quiz.
    window.SelectSmallerDisplay();
    window.ActivateMainWindow();
    settle();
    save(window.grab(), QStringLiteral("main-smaller-screen.png"));
    saveScreen(QStringLiteral("screen-main-smaller-screen.png"));

    {
        vz::Form13 about(&window);
        about.show();
        settle();
        save(about.grab(), QStringLiteral("about.png"));
        saveScreen(QStringLiteral("screen-about.png"));
        about.close();
    }

    window.RemoveTopToolbar();
    window.RemoveSideToolbars();
    settle();
    save(window.grab(), QStringLiteral("main-toolbars-removed.png"));
    // The toolbars are put back because later pictures are taken with the same main window.
    window.RestoreTopToolbar();
    window.RestoreSideToolbars();
    settle();

    orderingShots();
    scramblerShots();
    // Hangman: a word with five stages drawn, the tombstone, the thank-you bubble.
    {
        FastClock fast;
        vz::Clock* realClock = vz::services().clock;
        // Installed before the hangman window is made, so its waits already use the fast clock.
        // The real clock is kept to be put back.
        vz::services().clock = &fast;
        auto* hangman = new vz::Hangman;
        hangman->show();
        settle();
        hangman->mOW1[2]->trigger();
        vz::HangmanGame& game = hangman->game();
        // Level index 2 is cut down to one known word, so the next draw is certain. Words count
        // from 1, hence slot 1 with a size of 1.
        game.LevelWords[2][1] = QStringLiteral("WISDOM");
        game.LevelSize[2] = 1;
        hangman->StartNextWord();
        // Letters are passed as 0 to 25, so W is 22. W and S are in WISDOM; A, E, T and R are not
        // and add to the drawing.
        for (int letter : {'W' - 'A', 'A' - 'A', 'S' - 'A', 'E' - 'A', 'T' - 'A', 'R' - 'A'})
            hangman->GuessLetter(letter);
        settle();
        save(hangman->grab(), QStringLiteral("hangman-five-stages.png"));
        saveScreen(QStringLiteral("screen-hangman-five-stages.png"));
        // None of these five letters is in the word, which brings the round to its lost end.
        for (int letter : {'B' - 'A', 'C' - 'A', 'F' - 'A', 'G' - 'A', 'H' - 'A'})
            hangman->GuessLetter(letter);
        settle();
        save(hangman->grab(), QStringLiteral("hangman-tombstone.png"));
        saveScreen(QStringLiteral("screen-hangman-tombstone.png"));
        // The same word again, without the notice that the level's words have all come.
        game.UsedCount[2] = 0;
        game.UsedMarks[2][1] = 0;
        hangman->StartNextWord();
        // The word's own six letters without a miss, for the winning picture.
        for (int letter : {'W' - 'A', 'I' - 'A', 'S' - 'A', 'D' - 'A', 'O' - 'A', 'M' - 'A'})
            hangman->GuessLetter(letter);
        settle();
        save(hangman->grab(), QStringLiteral("hangman-thank-you.png"));
        saveScreen(QStringLiteral("screen-hangman-thank-you.png"));
        hangman->close();
        settle();
        // Must happen before this block ends, because the fast clock is a local here and the
        // services would otherwise point at an object that is gone.
        vz::services().clock = realClock;
    }
    // The church-history quiz after a Check, on an event with a picture, and its review.
    vz::registerActivityWindows();
    // Holds for the remaining windows of the run, since the sound service is not set again.
    vz::services().sound = nullptr;
    if (auto* quiz = qobject_cast<vz::Form8a*>(vz::OpenActivity(vz::ActivityCode::ChurchHistoryActivity))) {
        settle();
        // Tries up to twelve events for one with a picture. An event without one is answered with
        // CheckYear() before the next is shown.
        for (int i = 0; i < 12; ++i) {
            quiz->ShowNextEvent();
            if (!quiz->EventPictureKey().isEmpty())
                break;
            quiz->CheckYear();
        }
        const int record = quiz->order().currentRecord();
        // Records are numbered from 1 and stored from 0, so record 5 is records[4]. With no
        // current record the year falls back to 1840, which keeps the index valid.
        const int year = record > 0 ? quiz->events().records[std::size_t(record - 1)].year : 1840;
        quiz->HScroll1->setValue(year);
        quiz->CheckYear();
        settle();
        save(quiz->grab(), QStringLiteral("church-history-quiz.png"));
        saveScreen(QStringLiteral("screen-church-history-quiz.png"));
        quiz->close();
        settle();
    }
    // The bars at half: one answer exact, one a year off.
    if (auto* quiz = qobject_cast<vz::Form8a*>(vz::OpenActivity(vz::ActivityCode::ChurchHistoryActivity))) {
        settle();
        // The first event is answered with its exact year and the second one year late, so an
        // event of 1844 would get 1845 in the second round.
        for (int off : {0, 1}) {
            quiz->ShowNextEvent();
            const int record = quiz->order().currentRecord();
            const int year = record > 0 ? quiz->events().records[std::size_t(record - 1)].year : 1840;
            quiz->HScroll1->setValue(year + off);
            quiz->CheckYear();
        }
        settle();
        save(quiz->grab(), QStringLiteral("church-history-bars-50.png"));
        quiz->close();
        settle();
    }
    // The review is the same window class opened under another code, so it is moved to an event
    // but no year is checked.
    if (auto* review = qobject_cast<vz::Form8a*>(vz::OpenActivity(vz::ActivityCode::ChurchHistoryReview))) {
        settle();
        review->ShowNextEvent();
        settle();
        save(review->grab(), QStringLiteral("church-history-review.png"));
        review->close();
        settle();
    }
    // The quiz once more in full screen display, where the resizer scales it.
    window.SelectFullScreenDisplay();
    window.ActivateMainWindow();
    settle();
    if (auto* quiz = qobject_cast<vz::Form8a*>(vz::OpenActivity(vz::ActivityCode::ChurchHistoryActivity))) {
        settle();
        quiz->ShowNextEvent();
        settle();
        save(quiz->grab(), QStringLiteral("church-history-quiz-full-screen.png"));
        quiz->close();
        settle();
    }
    // Returns to the smaller display, so the quote game and the thoughts readers are not pictured
    // in full screen.
    window.SelectSmallerDisplay();
    window.ActivateMainWindow();
    settle();
    // The quote game: Two Panels mid-game, Word Entry with its keyboard, the hall of fame.
    {
        // Written before the quote window is made, so that its hall of fame has entries to show
        // later on.
        vz::writeHallOfFameRecord(1, QStringLiteral("RIVER# 851:05"));
        vz::writeHallOfFameRecord(7, QStringLiteral("MORNING #1000:48"));
        vz::writeHallOfFameRecord(52, QStringLiteral("ANN# 9012:30"));
        auto* quote = new vz::Form64;
        quote->show();
        settle();
        quote->mOOpt2->trigger();
        quote->mOMClick->trigger();
        quote->StartOrEndRound();
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < quote->BoxCount; ++j) {
                // Finds the lower box whose word belongs in upper box i. Hidden boxes are passed
                // over, and the break stops at the first match, so a word that occurs twice is
                // placed once per turn.
                if (quote->Label2[std::size_t(j)]->isVisible()
                    && quote->Label2[std::size_t(j)]->caption() == quote->BoxAnswers[i]) {
                    quote->ClickLowerBox(j);
                    quote->ClickUpperBox(i);
                    break;
                }
            }
        }
        // Picks up one more lower box without placing it, so the picture catches a move half done.
        for (int j = 0; j < quote->BoxCount; ++j) {
            if (quote->Label2[std::size_t(j)]->isVisible()) {
                quote->ClickLowerBox(j);
                break;
            }
        }
        settle();
        save(quote->grab(), QStringLiteral("quote-two-panels.png"));
        // The same call starts and ends a round; here it ends the one begun above, and the report
        // and the hall of fame follow from there.
        quote->StartOrEndRound();
        quote->CheckContinueOrReport();
        quote->ToggleHallOfFameView();
        settle();
        save(quote->grab(), QStringLiteral("quote-hall-of-fame.png"));
        quote->CloseReportPanel();
        // The menu entry is chosen between rounds, after the report panel is closed, so the next
        // round starts as Word Entry.
        quote->mOOpt3Entries[0]->trigger();
        quote->StartOrEndRound();
        // Keys are letter indexes from 0, so 22 is W, 4 is E and 1 is B.
        for (int key : {22, 4, 1}) // W, E, then B into "in"
            quote->TypeKey(key);
        settle();
        save(quote->grab(), QStringLiteral("quote-word-entry.png"));
        quote->TypeKey(1);
        quote->CheckContinueOrReport();
        quote->CheckContinueOrReport();
        quote->StartOrEndRound();
        quote->FillErrorsGrid();
        settle();
        save(quote->grab(), QStringLiteral("quote-view-errors.png"));
        quote->CloseErrorsPanel();
        quote->ToggleDisplayOptions();
        settle();
        save(quote->grab(), QStringLiteral("quote-display-option.png"));
        quote->close();
        // Deleted before settle() runs events again. Were a deletion queued by close(), the
        // destructor would drop it, so the window is not deleted twice.
        delete quote;
        settle();
    }
    // The thoughts readers: a general thought, the search box after a hit, the print panel
    // normal and enlarged, and a humorous thought with the rest of its story.
    {
        // Printing is directed to a PDF in the scratch folder, so no real printer is involved.
        vz::QtPrinterService printer(folder.filePath(QStringLiteral("shot.pdf")));
        vz::QtClipboard clipboard;
        // Declared after the printer and the clipboard it points to, so it ends before they do.
        // Both readers are closed and deleted inside this block too.
        vz::PrintingScope printing({&printer, &clipboard});
        // Form11 serves both kinds of thought, and the kind is set before the window is built: 0
        // for general here, 1 for humorous further down.
        vz::appState().ThoughtKind = 0;
        auto* thoughts = new vz::Form11;
        thoughts->show();
        settle();
        thoughts->DrawNextThought();
        settle();
        save(thoughts->grab(), QStringLiteral("thoughts-general.png"));
        thoughts->OpenSearchBox();
        // The text is put in before the search is started, since SearchThoughts() is given no
        // words of its own.
        thoughts->Text1->setText(QStringLiteral("grandma"));
        thoughts->SearchThoughts();
        settle();
        save(thoughts->grab(), QStringLiteral("thoughts-search.png"));
        thoughts->CloseSearchBox();
        thoughts->OpenPrintPanel();
        settle();
        save(thoughts->grab(), QStringLiteral("thoughts-print-panel.png"));
        thoughts->TogglePreviewSize();
        settle();
        save(thoughts->grab(), QStringLiteral("thoughts-print-enlarged.png"));
        thoughts->close();
        delete thoughts;
        settle();

        vz::appState().ThoughtKind = 1;
        auto* humorous = new vz::Form11;
        humorous->show();
        settle();
        humorous->DrawNextThought();
        // Needs a thought on show, so it follows DrawNextThought().
        humorous->ShowRestOfStory();
        settle();
        save(humorous->grab(), QStringLiteral("thoughts-humorous.png"));
        humorous->close();
        delete humorous;
        settle();
    }

    // The date utility in both display modes.
    for (const bool smaller : {true, false}) {
        if (smaller)
            window.SelectSmallerDisplay();
        else
            window.SelectFullScreenDisplay();
        window.ActivateMainWindow();
        settle();
        auto* date = new vz::DateF;
        date->show();
        settle();
        const QString name = smaller ? QStringLiteral("date-smaller-screen") : QStringLiteral("date-full-screen");
        save(date->grab(), name + QStringLiteral(".png"));
        saveScreen(QStringLiteral("screen-") + name + QStringLiteral(".png"));
        // The end of the range is pictured in one mode only.
        if (smaller) {
            // The last month of the range, with the days after it in the calendar.
            date->MonthView1->setValue(QDate(2500, 12, 31));
            settle();
            save(date->grab(), QStringLiteral("date-december-2500.png"));
        }
        date->close();
        delete date;
        settle();
    }
    // The map quiz after a wrong answer, in both display modes.
    const auto mapQuiz = [&](const QString& name) {
        vz::appState().ActivityVariant = 999;
        auto* map = new vz::Form7;
        map->show();
        settle();
        map->NextMapQuestion();
        // Markers are numbered from 1 and answers from 0, so marker 1 is answer 0; without a
        // current record, 0 is used.
        const int right = map->quiz().currentRecord() ? map->quiz().currentRecord()->MarkerNumber - 1 : 0;
        // Moves four places on and wraps within 0 to 10, so the answer differs from the right one:
        // 2 becomes 6, and 9 becomes 13 % 11 = 2.
        map->CheckMapAnswer((right + 4) % 11);
        settle();
        save(map->grab(), name + QStringLiteral(".png"));
        saveScreen(QStringLiteral("screen-") + name + QStringLiteral(".png"));
        map->close();
        settle();
    };
    mapQuiz(QStringLiteral("map-smaller-screen"));
    window.SelectFullScreenDisplay();
    window.ActivateMainWindow();
    settle();
    mapQuiz(QStringLiteral("map-full-screen"));
    takeMatchingGame();
    // The lambda passes on the waiting time in milliseconds that the crossword pictures ask for.
    takeCrosswordShots(save, [](int ms) { settle(ms); });
    return 0;
}
