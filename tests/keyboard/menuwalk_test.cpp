// The menu bar walked from the keyboard in every window that has one, through key events
// delivered as the window system delivers them. Whatever the user presses among the titles'
// access keys, the arrows and Esc: a lit title has the keys or its menu open, Esc inside the
// bar never reaches the window, and once the bar is left the letters go to the control that
// had them before.
#include "activities/activitywindows.h"
#include "ordering/form5.h"
#include "platform/commandbutton.h"
#include "platform/deferred.h"
#include "platform/menus.h"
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
#include "support/shippedactivities.h"
#include "thoughts_and_dates/form11.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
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
    if (lit && !QApplication::activePopupWidget() && QApplication::focusWidget() != bar)
        return "the title " + lit->text().toStdString() + " is lit, the keys are at "
            + nameOf(QApplication::focusWidget());
    return {};
}

// Esc until nothing is lit and no menu is open. Empty when that leaves the keys at the
// control that had them and a letter typed reaches it.
std::string leaveBar(const QPointer<Form>& window, const QWidget* hadKeys)
{
    const auto keys = [&window]() -> QWidget* {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus : window.data();
    };
    for (int n = 0; n < 6 && window && insideBar(window->menuBar()); ++n) {
        press(window, Qt::Key_Escape);
        if (std::string fault = barFault(window); !fault.empty())
            return "leaving with Esc: " + fault;
    }
    if (insideBar(window->menuBar()))
        return "six Esc did not leave the bar";
    if (keys() != hadKeys)
        return "the keys are at " + nameOf(keys()) + ", not back at " + nameOf(hadKeys);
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
                                     {Qt::Key_Down, "Down"}, {Qt::Key_Escape, "Esc"}};
    // An entry chosen by its letter may open a modal window of ours.
    ModalCloser closer;
    std::mt19937 random(seed);
    for (int s = 0; s < sequences; ++s) {
        // With no control focused, the window's own choice of control (given the keys
        // when the window is activated again), or else the window itself.
        QPointer<QWidget> hadKeys = QApplication::focusWidget();
        if (!hadKeys)
            hadKeys = window->focusWidget() ? window->focusWidget() : window.data();
        std::string pressed;
        std::string fault;
        const int length = 1 + int(random() % 6);
        for (int k = 0; k < length && fault.empty(); ++k) {
            const std::size_t choices = letters.size() + (insideBar(window->menuBar()) ? std::size(kBarKeys) : 0);
            const std::size_t pick = random() % choices;
            if (pick < letters.size()) {
                altLetter(window, letters[pick]);
                pressed += std::string(" Alt+") + char(letters[pick]);
            } else {
                press(window, kBarKeys[pick - letters.size()].key);
                pressed += std::string(" ") + kBarKeys[pick - letters.size()].name;
            }
            fault = barFault(window);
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

} // namespace
} // namespace vz
