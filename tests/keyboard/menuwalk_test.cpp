// The menu bar walked from the keyboard in every window that has one, through key events
// delivered as the window system delivers them. Whatever the user presses among the titles'
// access keys, the arrows, Return and Esc: each Esc steps back one level (a submenu to its
// menu, a menu to its lit title, a lit title out of the bar), a lit title has the keys or its
// menu open, Esc inside the bar never reaches the window, and once the bar is left the
// letters go to the control that had them before.
#include "activities/activitywindows.h"
#include "ordering/form5.h"
#include "platform/commandbutton.h"
#include "platform/deferred.h"
#include "platform/label.h"
#include "platform/menus.h"
#include "platform/panel3d.h"
#include "platform/programfolder.h"
#include "quote_builder/form64.h"
#include "shell/activitycodes.h"
#include "shell/appstate.h"
#include "shell/form12.h"
#include "shell/form2.h"
#include "shell/launcher.h"
#include "keyevents.h"
#include "support/activityfixture.h"
#include "support/mainwindowscope.h"
#include "support/programfolderfixture.h"
#include "support/screengrab.h"
#include "support/shippedactivities.h"
#include "thoughts_and_dates/form11.h"
#include "word_games/hangman.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <gtest/gtest.h>

namespace vz {
namespace {

using namespace keyevents;

// The widget the user's next key press goes to first.
class KeyReceiver : public QObject {
public:
    KeyReceiver() { qApp->installEventFilter(this); }
    QPointer<QObject> first;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!first && event->type() == QEvent::KeyPress && event->spontaneous() && watched->isWidgetType())
            first = watched;
        return false;
    }
};

std::string nameOf(const QObject* object)
{
    if (!object)
        return "nothing";
    const QString name = object->objectName();
    return (name.isEmpty() ? QString::fromLatin1(object->metaObject()->className()) : name).toStdString();
}

bool insideBar(const QMenuBar* bar)
{
    return QApplication::activePopupWidget() || bar->activeAction();
}

// Empty while the window is open and its bar holds no title lit without the keys.
std::string barFault(const QPointer<Form>& window)
{
    if (!window || !window->isVisible())
        return "the window closed";
    const QMenuBar* bar = window->menuBar();
    const QAction* lit = bar->activeAction();
    if (lit && !QApplication::activePopupWidget() && window->focusWidget() != bar)
        return "the title " + lit->text().toStdString() + " is lit, the keys are at "
            + nameOf(window->focusWidget());
    // With nothing lit, whatever the pointer rests on, the bar has no key.
    if (!lit && !QApplication::activePopupWidget() && window->focusWidget() == bar)
        return "nothing is lit, yet the bar has the keys";
    return {};
}

// Where the window's next key goes, whether the window is active or not (with no window
// manager, keys reach the window under the pointer): its focused control, or else the
// window itself.
QWidget* keysOf(const QPointer<Form>& window)
{
    return window->focusWidget() ? window->focusWidget() : window.data();
}

std::string titleName(const QAction* title)
{
    return title ? title->text().remove(QLatin1Char('&')).toStdString() : "nothing";
}

// The titles Left and Right step along, in bar order.
QList<QAction*> usableTitles(const QMenuBar* bar)
{
    QList<QAction*> titles;
    for (QAction* title : bar->actions()) {
        if (title->isVisible() && title->isEnabled() && !title->isSeparator())
            titles.append(title);
    }
    return titles;
}

// What the bar is expected to do with a key pressed in the state it was in: empty when it
// did that. open and lit are the menu open and the title lit before the key.
std::string stepFault(const QPointer<Form>& window, Qt::Key key, const QString& text, QMenu* open,
                      QAction* lit, const QWidget* hadKeys)
{
    if (!window || !window->isVisible())
        return "the window closed";
    QMenuBar* bar = window->menuBar();
    const QWidget* nowOpen = QApplication::activePopupWidget();
    QAction* nowLit = bar->activeAction();
    const auto expectLit = [&](const QAction* title) -> std::string {
        if (nowOpen || nowLit != title || window->focusWidget() != bar)
            return "expected " + titleName(title) + " lit and holding the keys; lit " + titleName(nowLit)
                + (nowOpen ? ", a menu open" : "") + ", the keys at " + nameOf(window->focusWidget());
        return {};
    };
    const auto expectOpen = [&](const QMenu* menu) -> std::string {
        if (nowOpen != menu)
            return "expected the menu " + nameOf(menu) + " open, found " + nameOf(nowOpen);
        return {};
    };
    const auto expectLeft = [&]() -> std::string {
        if (nowOpen || nowLit || keysOf(window) != hadKeys)
            return "expected the bar left, lit " + titleName(nowLit) + (nowOpen ? ", a menu open" : "")
                + ", the keys at " + nameOf(keysOf(window)) + ", not " + nameOf(hadKeys);
        return {};
    };
    // Alt tapped alone lights nothing, and leaves a lit title.
    if (key == Qt::Key_Alt && !open) {
        std::string fault;
        if (lit)
            fault = expectLeft();
        else if (nowOpen || nowLit || window->focusWidget() == bar)
            fault = "the bar took it: lit " + titleName(nowLit) + ", the keys at " + nameOf(window->focusWidget());
        return fault.empty() ? fault : "Alt alone: " + fault;
    }
    if (open) {
        if (key != Qt::Key_Escape)
            return {};
        // Esc from a menu: a bar's menu lights its title, a submenu goes back to its menu.
        const bool submenu = !bar->actions().contains(open->menuAction());
        const std::string fault =
            submenu ? expectOpen(qobject_cast<QMenu*>(open->parentWidget())) : expectLit(open->menuAction());
        return fault.empty() ? fault : (submenu ? "Esc in a submenu: " : "Esc in a menu: ") + fault;
    }
    if (!lit)
        return {};
    std::string fault;
    const QList<QAction*> titles = usableTitles(bar);
    switch (key) {
    case Qt::Key_Escape:
        fault = expectLeft();
        break;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const qsizetype step = key == Qt::Key_Right ? 1 : titles.size() - 1;
        fault = expectLit(titles.at((titles.indexOf(lit) + step) % titles.size()));
        break;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
        // A title with no menu runs on Return and leaves the bar.
        if (lit->menu())
            fault = expectOpen(lit->menu());
        else
            fault = key == Qt::Key_Return ? expectLeft() : expectLit(lit);
        break;
    default:
        // A title's letter opens it, or runs one with no menu.
        for (QAction* title : titles) {
            if (QKeySequence::mnemonic(title->text()) == QKeySequence(QKeyCombination(Qt::AltModifier, key))) {
                fault = title->menu() ? expectOpen(title->menu()) : expectLeft();
                break;
            }
        }
        break;
    }
    if (fault.empty())
        return {};
    return (text.isEmpty() ? "" : text.toStdString() + " on a lit " + titleName(lit) + ": ") + fault;
}

// Esc until nothing is lit and no menu is open. Empty when that leaves the keys at the
// control that had them and a letter typed reaches it.
std::string leaveBar(const QPointer<Form>& window, const QWidget* hadKeys)
{
    for (int n = 0; n < 6 && window && insideBar(window->menuBar()); ++n) {
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QAction* lit = window->menuBar()->activeAction();
        press(window, Qt::Key_Escape);
        if (std::string fault = barFault(window); !fault.empty())
            return "leaving with Esc: " + fault;
        if (std::string fault = stepFault(window, Qt::Key_Escape, {}, open, lit, hadKeys); !fault.empty())
            return "leaving with Esc: " + fault;
    }
    if (insideBar(window->menuBar()))
        return "six Esc did not leave the bar";
    if (keysOf(window) != hadKeys)
        return "the keys are at " + nameOf(keysOf(window)) + ", not back at " + nameOf(hadKeys);
    KeyReceiver receiver;
    QTest::keyClick(keyWindow(window), Qt::Key_Q);
    settle();
    if (receiver.first != hadKeys)
        return "a letter went to " + nameOf(receiver.first) + ", not to " + nameOf(hadKeys);
    return barFault(window);
}

// The access keys of the bar's titles that no control of the window takes first.
std::vector<Qt::Key> titleKeys(const Form& window)
{
    std::vector<Qt::Key> keys;
    for (const QAction* title : window.menuBar()->actions()) {
        if (!title->isVisible() || !title->isEnabled() || title->isSeparator())
            continue;
        const QKeySequence mnemonic = QKeySequence::mnemonic(title->text());
        if (mnemonic.isEmpty())
            continue;
        const Qt::Key key = mnemonic[0].key();
        const QKeyEvent probe(QEvent::KeyPress, key, Qt::AltModifier, QString(QChar(char16_t(key))).toLower());
        if (window.accessKeyTargets(probe).isEmpty())
            keys.push_back(key);
    }
    return keys;
}

// The seed of every walk: VZ_MENU_WALK_SEED, or a fixed one so that a run repeats.
std::uint32_t baseSeed()
{
    const char* chosen = std::getenv("VZ_MENU_WALK_SEED");
    return chosen ? std::uint32_t(std::strtoul(chosen, nullptr, 10)) : 20240601u;
}

// Random sequences of one to six keys over the window's bar. Arrows and Esc are pressed
// only inside the bar (a menu open or a title lit): outside it they are the window's own.
// Return and the titles' letters without Alt are pressed only on a lit title: in a menu they
// would run its entries. Alt is also tapped alone, anywhere.
void walkBar(QPointer<Form> window, std::uint32_t seed, int sequences)
{
    ASSERT_TRUE(window && window->isVisible());
    const std::vector<Qt::Key> letters = titleKeys(*window);
    ASSERT_FALSE(letters.empty());
    struct Named {
        Qt::Key key;
        const char* name;
    };
    static const Named kBarKeys[] = {{Qt::Key_Left, "Left"}, {Qt::Key_Right, "Right"}, {Qt::Key_Up, "Up"},
                                     {Qt::Key_Down, "Down"}, {Qt::Key_Escape, "Esc"}, {Qt::Key_Return, "Return"}};
    constexpr std::size_t kKeysInMenus = std::size(kBarKeys) - 1;
    // An entry chosen by its letter may open a modal window of ours.
    ModalCloser closer;
    std::mt19937 random(seed);
    for (int s = 0; s < sequences; ++s) {
        QPointer<QWidget> hadKeys = keysOf(window);
        std::string pressed;
        std::string fault;
        const int length = 1 + int(random() % 6);
        for (int k = 0; k < length && fault.empty(); ++k) {
            auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QAction* lit = window->menuBar()->activeAction();
            const bool onLitTitle = lit && !open;
            const std::size_t barKeys = onLitTitle ? std::size(kBarKeys) : open ? kKeysInMenus : 0;
            const std::size_t plainLetters = onLitTitle ? letters.size() : 0;
            const std::size_t pick = random() % (letters.size() + barKeys + plainLetters + 1);
            Qt::Key key;
            std::string name;
            if (pick == letters.size() + barKeys + plainLetters) {
                key = Qt::Key_Alt;
                QTest::keyPress(keyWindow(window), Qt::Key_Alt, Qt::AltModifier);
                QTest::keyRelease(keyWindow(window), Qt::Key_Alt, Qt::NoModifier);
                settle();
                name = "Alt";
            } else if (pick < letters.size()) {
                key = letters[pick];
                altLetter(window, key);
                name = std::string("Alt+") + char(key);
            } else if (pick < letters.size() + barKeys) {
                key = kBarKeys[pick - letters.size()].key;
                press(window, key);
                name = kBarKeys[pick - letters.size()].name;
            } else {
                key = letters[pick - letters.size() - barKeys];
                press(window, key);
                name = std::string(1, char(key));
            }
            pressed += " " + name;
            fault = barFault(window);
            if (fault.empty())
                fault = stepFault(window, key, QString::fromStdString(name), open, lit, hadKeys);
        }
        if (fault.empty())
            fault = leaveBar(window, hadKeys);
        if (!fault.empty()) {
            ADD_FAILURE() << "seed " << seed << ", sequence " << s << ", keys" << pressed << ": " << fault;
            return;
        }
    }
}

constexpr int kSequences = 24;

class MenuWalkTest : public ShippedActivitiesFixture {
protected:
    static void closeWindow(const QPointer<Form>& w)
    {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        if (w)
            w->close();
        settle();
        delete w.data(); // the shared windows stay until their caller deletes them
    }
};

TEST_F(MenuWalkTest, EveryActivityWindowsBarHoldsTheKeysWhileATitleIsLit)
{
    for (int code = ActivityCode::ArticlesOfFaith; code <= ActivityCode::DateFunction; ++code) {
        SCOPED_TRACE("activity " + std::to_string(code));
        QPointer<Form> w = OpenActivity(code);
        settle();
        walkBar(w, baseSeed() + std::uint32_t(code), kSequences);
        closeWindow(w);
    }
}

TEST_F(MenuWalkTest, TheSharedWindowsBarsHoldTheKeysWhileATitleIsLit)
{
    const std::vector<std::pair<const char*, std::function<Form*()>>> windows = {
        {"family names", [] { return new Form12; }},
        {"sound settings", [] { return new Form2; }},
    };
    std::uint32_t seed = baseSeed() + 100;
    for (const auto& [what, make] : windows) {
        SCOPED_TRACE(what);
        QPointer<Form> w = make();
        w->show();
        settle();
        walkBar(w, ++seed, kSequences);
        closeWindow(w);
    }
}

TEST(MenuWalkMainWindow, TheMainWindowsBarHoldsTheKeysWhileATitleIsLit)
{
    ProgramFolderFixture folder;
    TestServices ts;
    MainWindowScope scope;
    registerActivityWindows();
    QPointer<Form> main = &scope.show();
    walkBar(main, baseSeed() + 200, kSequences);
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

// A game running in the ordering and quote windows: their bars hold Options and Help, the
// latter a title with no menu.
TEST_F(MenuWalkTest, EscFromTheBarNeverEndsAGame)
{
    struct Game {
        const char* what;
        std::function<QPointer<Form>()> start;
    };
    const std::vector<Game> games = {
        {"ordering",
         [this] {
             ts.random.queue(0.1f);
             QPointer<Form> w = OpenActivity(ActivityCode::BooksOfMormon);
             settle();
             ts.prompter.queueInput(QStringLiteral("0")); // keep time only
             QTest::mouseClick(static_cast<Form5*>(w.data())->Command2, Qt::LeftButton);
             settle();
             return w;
         }},
        {"quote building",
         [] {
             QPointer<Form> w = OpenActivity(ActivityCode::ArticlesOfFaith);
             settle();
             auto* quote = static_cast<Form64*>(w.data());
             quote->mOOpt3Entries[0]->trigger(); // 3 Letters or Less
             quote->StartOrEndRound();
             settle();
             return w;
         }},
    };
    struct Walk {
        const char* what;
        std::vector<Qt::Key> arrows;
    };
    const std::vector<Walk> walks = {
        {"Right", {Qt::Key_Right}},
        {"Left", {Qt::Key_Left}},
        {"Right Right", {Qt::Key_Right, Qt::Key_Right}},
        {"Right Right Right", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}},
        {"Right Left", {Qt::Key_Right, Qt::Key_Left}},
    };
    for (const Game& game : games) {
        SCOPED_TRACE(game.what);
        QPointer<Form> w = game.start();
        ASSERT_TRUE(w);
        for (const Walk& walk : walks) {
            SCOPED_TRACE(walk.what);
            // The letter typed after each walk may move the focus on to the next box.
            QPointer<QWidget> hadKeys = QApplication::focusWidget();
            ASSERT_NE(hadKeys, nullptr);
            altLetter(w, Qt::Key_O);
            ASSERT_EQ(QApplication::activePopupWidget(), findMenu(w, QStringLiteral("mO")));
            for (Qt::Key arrow : walk.arrows) {
                press(w, arrow);
                EXPECT_EQ(barFault(w), "");
            }
            press(w, Qt::Key_Escape);
            ASSERT_TRUE(w && w->isVisible());
            EXPECT_EQ(leaveBar(w, hadKeys), "");
        }
        closeWindow(w);
    }
}

TEST_F(MenuWalkTest, EscStepsBackFromASubmenuToItsMenuThenToItsTitle)
{
    auto* w = new Form64;
    QPointer<Form> window(w);
    w->show();
    settle();
    QPointer<QWidget> hadKeys = keysOf(window);
    altLetter(w, Qt::Key_O);
    press(w, Qt::Key_G); // Game Options
    press(w, Qt::Key_W); // its Word Entry
    ASSERT_EQ(QApplication::activePopupWidget(), w->mOOpt3);
    // The Options title as drawn at each step.
    const auto title = [w] { return w->menuBar()->grab(w->menuBar()->actionGeometry(w->mO->menuAction())).toImage(); };
    std::vector<QImage> drawn;
    const std::vector<QWidget*> steps = {w->mOOpt, w->mO, w->menuBar(), hadKeys.data()};
    for (QWidget* expected : steps) {
        press(w, Qt::Key_Escape);
        ASSERT_TRUE(window && w->isVisible());
        drawn.push_back(title());
        if (auto* menu = qobject_cast<QMenu*>(expected)) {
            EXPECT_EQ(QApplication::activePopupWidget(), menu);
        } else {
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            EXPECT_EQ(keysOf(window), expected) << nameOf(keysOf(window));
            EXPECT_EQ(w->menuBar()->activeAction(), expected == w->menuBar() ? w->mO->menuAction() : nullptr);
        }
    }
    // Lit, the title is drawn as it is while its menu is open; left, as it was.
    EXPECT_TRUE(drawn[2] == drawn[1]) << "the lit title is not drawn as the title of an open menu";
    EXPECT_FALSE(drawn[3] == drawn[2]) << "the title is drawn lit after leaving the bar";
    closeWindow(window);
}

// A hangman game running: its key preview takes letters as guesses and Esc as Exit, and
// none of them may reach it while a title is lit.
TEST_F(MenuWalkTest, ALitTitleTakesTheBarsKeysAndNoneReachTheWindow)
{
    auto* w = new Hangman;
    QPointer<Form> window(w);
    w->show();
    settle();
    startHangmanOn(w, QStringLiteral("SEED"));
    const auto word = [w] {
        QString shown;
        for (Panel3D* cell : w->SSPanel3) {
            if (!cell->isHidden())
                shown += cell->caption().isEmpty() ? QStringLiteral("_") : cell->caption();
        }
        return shown;
    };
    ASSERT_EQ(word(), QStringLiteral("____"));
    QPointer<QWidget> hadKeys = keysOf(window);
    QMenuBar* bar = w->menuBar();
    QAction* options = w->mO->menuAction();
    QAction* help = w->mH;
    // Its first entries are greyed while a game runs.
    const QAction* firstEntry = nullptr;
    for (const QAction* entry : w->mO->actions()) {
        if (!firstEntry && !entry->isSeparator() && entry->isVisible() && entry->isEnabled())
            firstEntry = entry;
    }
    struct Case {
        const char* keys; // after Alt+O, Esc: arrows by initial, E is Esc, !h is Alt+H
        const QMenu* open;
        const QAction* lit;
        bool helpRan = false;
    };
    const std::vector<Case> cases = {
        {"", nullptr, options},
        {"R", nullptr, help},
        {"RR", nullptr, options},
        {"L", nullptr, help},
        {"D", w->mO, nullptr},
        {"U", w->mO, nullptr},
        {"\r", w->mO, nullptr},
        {"o", w->mO, nullptr},
        {"e", nullptr, options},
        {"RD", nullptr, help},
        {"R\r", nullptr, nullptr, true},
        {"h", nullptr, nullptr, true},
        {"!h", nullptr, nullptr, true},
        {"E", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        altLetter(w, Qt::Key_O);
        press(w, Qt::Key_Escape);
        ts.log.clear();
        for (const char* k = c.keys; *k; ++k) {
            switch (*k) {
            case 'R': press(w, Qt::Key_Right); break;
            case 'L': press(w, Qt::Key_Left); break;
            case 'D': press(w, Qt::Key_Down); break;
            case 'U': press(w, Qt::Key_Up); break;
            case 'E': press(w, Qt::Key_Escape); break;
            case '\r': press(w, Qt::Key_Return); break;
            case '!': altLetter(w, Qt::Key(QChar(*++k).toUpper().unicode())); break;
            default: press(w, Qt::Key(QChar(*k).toUpper().unicode())); break;
            }
        }
        ASSERT_TRUE(window && w->isVisible());
        EXPECT_EQ(QApplication::activePopupWidget(), c.open);
        if (c.open)
            EXPECT_EQ(c.open->activeAction(), firstEntry);
        else
            EXPECT_EQ(bar->activeAction(), c.lit);
        EXPECT_EQ(keysOf(window), c.lit || c.open ? static_cast<QWidget*>(bar) : hadKeys.data());
        EXPECT_EQ(ts.log.count(QStringLiteral("help ")), c.helpRan ? 1 : 0) << ts.log.dump().toStdString();
        EXPECT_EQ(word(), QStringLiteral("____"));
        for (int n = 0; n < 3 && insideBar(bar); ++n)
            press(w, Qt::Key_Escape);
        ASSERT_FALSE(insideBar(bar));
        ASSERT_EQ(keysOf(window), hadKeys);
    }
    // Out of the bar, the letters are the game's again.
    press(w, Qt::Key_E);
    EXPECT_EQ(word(), QStringLiteral("_EE_"));
    closeWindow(window);
}

TEST_F(MenuWalkTest, AClickLeavesALitTitle)
{
    struct Case {
        const char* what;
        std::function<QWidget*(Form12*)> clicked;
        // The box the letters go to after the click.
        std::function<QLineEdit*(Form12*)> typedInto;
    };
    const std::vector<Case> cases = {
        {"on a label", [](Form12* w) { return w->Label1[1]; }, [](Form12* w) { return w->Text1[0]; }},
        {"on another box", [](Form12* w) { return w->Text1[1]; }, [](Form12* w) { return w->Text1[1]; }},
        {"on the window", [](Form12* w) { return w->centralWidget(); }, [](Form12* w) { return w->Text1[0]; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* w = new Form12;
        QPointer<Form> window(w);
        w->show();
        settle();
        w->Text1[0]->setFocus();
        settle();
        altLetter(w, Qt::Key_O);
        press(w, Qt::Key_Escape);
        ASSERT_EQ(QApplication::focusWidget(), w->menuBar());
        const QString before = c.typedInto(w)->text();
        QTest::mouseClick(c.clicked(w), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        settle();
        EXPECT_EQ(w->menuBar()->activeAction(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), c.typedInto(w));
        press(w, Qt::Key_X);
        EXPECT_EQ(c.typedInto(w)->text(), before + QStringLiteral("x"));
        closeWindow(window);
    }
}

TEST_F(MenuWalkTest, AltEOpensEditEveryTimeWhileTheThoughtsSearchBoxIsOpen)
{
    auto* w = new Form11;
    QPointer<Form> window(w);
    w->show();
    settle();
    w->OpenSearchBox();
    settle();
    w->Text1->setFocus();
    QTest::keyClicks(w->Text1, "love");
    settle();
    QMenu* edit = w->mEdit->menu();
    // After a menu closed with Esc, and after one closed by another title's key.
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        altLetter(w, round % 2 ? Qt::Key_O : Qt::Key_E);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr);
        altLetter(w, Qt::Key_E);
        ASSERT_EQ(QApplication::activePopupWidget(), edit);
        press(w, Qt::Key_Escape);
        EXPECT_EQ(leaveBar(window, w->Text1), "");
        ASSERT_TRUE(window);
        // The letter typed by leaveBar is the search text's.
        EXPECT_TRUE(w->Text1->isVisible());
        EXPECT_EQ(w->Text1->text(), QStringLiteral("love") + QString(round + 1, QLatin1Char('q')));
    }
    closeWindow(window);
}

// With no window manager, keys reach the window under the pointer whether it is active or
// not (a window closed over it without handing the keyboard back left it so). There, too,
// the bar holds the keys only while a title is drawn lit, and each Esc steps back one level.
TEST_F(MenuWalkTest, InAWindowThatIsNotActiveTheBarHoldsTheKeysOnlyWhileATitleIsLit)
{
    QWidget elsewhere;
    for (int code : {ActivityCode::Crossword, ActivityCode::Presidents, ActivityCode::DateFunction}) {
        SCOPED_TRACE("activity " + std::to_string(code));
        QPointer<Form> w = OpenActivity(code);
        settle();
        elsewhere.show();
        elsewhere.activateWindow();
        settle();
        ASSERT_NE(QApplication::activeWindow(), w.data());
        QPointer<QWidget> hadKeys = keysOf(w);
        QMenuBar* bar = w->menuBar();
        QAction* options = findMenu(w, QStringLiteral("mO"))->menuAction();
        // As the screen shows it.
        const auto title = [bar, options] { return onScreen(bar, bar->actionGeometry(options)); };
        const QImage unlit = title();

        altLetter(w, Qt::Key_O);
        const QImage open = title();
        ASSERT_FALSE(open == unlit) << "the screen does not show the open menu's title";
        press(w, Qt::Key_Escape);
        EXPECT_EQ(bar->activeAction(), options);
        EXPECT_EQ(keysOf(w), bar);
        EXPECT_TRUE(title() == open) << "the title holding the keys is not drawn lit";
        press(w, Qt::Key_Escape);
        ASSERT_TRUE(w && w->isVisible());
        EXPECT_EQ(bar->activeAction(), nullptr);
        EXPECT_EQ(keysOf(w), hadKeys) << nameOf(keysOf(w));
        EXPECT_TRUE(title() == unlit);
        // Letters out of the bar are the window's: none opens a title or runs an entry.
        for (Qt::Key letter : {Qt::Key_B, Qt::Key_O, Qt::Key_X}) {
            press(w, letter);
            ASSERT_TRUE(w && w->isVisible());
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            EXPECT_EQ(barFault(w), "");
        }
        walkBar(w, baseSeed() + 300 + std::uint32_t(code), kSequences);
        closeWindow(w);
    }
}

// A title the pointer rests on is not drawn lit and takes no key: the first Esc is the
// window's, as with nothing lit.
TEST_F(MenuWalkTest, ATitleThePointerRestsOnTakesNoKey)
{
    QPointer<Form> w = OpenActivity(ActivityCode::ChurchHistoryActivity);
    settle();
    QMenuBar* bar = w->menuBar();
    QAction* options = findMenu(w, QStringLiteral("mO"))->menuAction();
    const QPoint over = bar->actionGeometry(options).center();
    QMouseEvent hover(QEvent::MouseMove, over, bar->mapToGlobal(over), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &hover);
    settle();
    ASSERT_EQ(bar->activeAction(), options); // the toolkit's hover
    press(w, Qt::Key_Escape);
    EXPECT_TRUE(!w || !w->isVisible()) << "the first Esc was swallowed";
    closeWindow(w);
}

} // namespace
} // namespace vz
