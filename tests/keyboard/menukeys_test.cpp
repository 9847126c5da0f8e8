// Menus from the keyboard, through the real menu bar and keys delivered as the window
// system delivers them: a title opened by its access key has its first usable entry
// chosen, so one Enter runs it; Esc closes the menu to its lit title, and the next Esc
// gives the keys back to the control that had them.
#include "activities/activitywindows.h"
#include "crossword/form25.h"
#include "platform/command3d.h"
#include "platform/commandbutton.h"
#include "platform/deferred.h"
#include "platform/menus.h"
#include "platform/panel3d.h"
#include "platform/programfolder.h"
#include "quote_builder/form64.h"
#include "quote_builder/wordbox.h"
#include "shell/activitycodes.h"
#include "shell/form12.h"
#include "shell/form2.h"
#include "shell/launcher.h"
#include "keyevents.h"
#include "support/activityfixture.h"
#include "support/mainwindowscope.h"
#include "support/programfolderfixture.h"
#include "thoughts_and_dates/dated.h"
#include "thoughts_and_dates/form11.h"
#include "word_games/form6.h"
#include "word_games/hangman.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

namespace vz {
namespace {

using namespace keyevents;

void type(QWidget* window, const char* letters)
{
    for (const char* c = letters; *c; ++c) {
        QTest::keyClick(keyWindow(window), *c);
        settle();
    }
}

QPointer<Form> show(Form* w)
{
    QPointer<Form> shown(w);
    w->show();
    settle();
    return shown;
}

void closeMenus()
{
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

QAction* firstUsableEntry(const QMenu* menu)
{
    for (QAction* entry : menu->actions()) {
        if (!entry->isSeparator() && entry->isVisible() && entry->isEnabled())
            return entry;
    }
    return nullptr;
}

// Opens the title with its access key and checks that its first usable entry is chosen
// and that one Enter runs it (or opens it, when it holds a submenu).
void expectOneEnterRunsFirstEntry(QWidget* window, Qt::Key letter, const QString& menuName,
                                  Qt::KeyboardModifiers alsoHeld = Qt::NoModifier)
{
    QMenu* menu = findMenu(window, menuName);
    ASSERT_NE(menu, nullptr);
    QPointer<QAction> first = firstUsableEntry(menu);
    ASSERT_NE(first, nullptr);
    SCOPED_TRACE(first->objectName().toStdString());
    altLetter(window, letter, alsoHeld);
    ASSERT_EQ(QApplication::activePopupWidget(), menu);
    EXPECT_EQ(menu->activeAction(), first);
    QSignalSpy ran(first, &QAction::triggered);
    // An entry may open a modal window of ours.
    std::optional<ModalCloser> closer(std::in_place);
    press(window, Qt::Key_Return);
    closer.reset();
    // An entry such as Exit closes the window and its menus with it.
    if (first && first->menu())
        EXPECT_EQ(QApplication::activePopupWidget(), first->menu());
    else
        EXPECT_EQ(ran.count(), 1);
    closeMenus();
    settle();
}

class MenuKeysTest : public ActivityWindowFixture {
protected:
    void SetUp() override
    {
        ActivityWindowFixture::SetUp();
        ProgramFolder::setPath(ProgramFolderFixture::shippedFolderCopy());
    }

    void TearDown() override
    {
        clearLauncherRegistrations();
        ActivityWindowFixture::TearDown();
    }
};

TEST_F(MenuKeysTest, AnActivityMenuOpenedByItsAccessKeyRunsItsFirstEntryOnOneEnter)
{
    registerActivityWindows();
    struct Case {
        std::string what;
        std::function<QPointer<Form>()> open;
        Qt::KeyboardModifiers alsoHeld = Qt::NoModifier;
    };
    std::vector<Case> cases;
    // Every activity, opened as its menu entry opens it.
    for (int code = ActivityCode::ArticlesOfFaith; code <= ActivityCode::DateFunction; ++code)
        cases.push_back({"activity " + std::to_string(code), [code] { return QPointer<Form>(OpenActivity(code)); }});
    cases.push_back({"crossword, Shift held", [] { return QPointer<Form>(OpenActivity(ActivityCode::Crossword)); },
                     Qt::ShiftModifier});
    cases.push_back({"hangman playing, its first entries greyed", [] {
                         QPointer<Form> w = OpenActivity(ActivityCode::Hangman);
                         settle();
                         if (w)
                             QTest::mouseClick(static_cast<Hangman*>(w.data())->Command2, Qt::LeftButton); // Start
                         return w;
                     }});
    cases.push_back({"family names", [] { return show(new Form12); }});
    cases.push_back({"sound settings", [] { return show(new Form2); }});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QPointer<Form> w = c.open();
        settle();
        ASSERT_TRUE(w && w->isVisible());
        expectOneEnterRunsFirstEntry(w, Qt::Key_O, QStringLiteral("mO"), c.alsoHeld);
        if (w) {
            w->close();
            settle();
        }
        delete w.data(); // the family names and sound settings windows stay until their caller deletes them
    }
}

TEST(MenuKeysMainWindow, EveryMenuOpenedByItsAccessKeyRunsItsFirstEntryOnOneEnter)
{
    ProgramFolderFixture folder;
    TestServices ts;
    MainWindowScope scope;
    registerActivityWindows();
    Startfrm& main = scope.show();
    const QList<QAction*> titles = main.menuBar()->actions();
    ASSERT_GT(titles.size(), 3);
    for (QAction* title : titles) {
        if (!title->menu() || !title->isVisible())
            continue;
        const QKeyCombination letter = QKeySequence::mnemonic(title->text())[0];
        for (const Qt::KeyboardModifiers alsoHeld : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
            SCOPED_TRACE(title->text().toStdString() + (alsoHeld ? " with Shift" : ""));
            expectOneEnterRunsFirstEntry(&main, letter.key(), title->menu()->objectName(), alsoHeld);
            // The entry may have opened a window; the next title is asked of the main window.
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top != &main && qobject_cast<Form*>(top) && top->isVisible())
                    top->close();
            }
            MainWindowScope::settle();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_TRUE(main.isVisible());
            main.activateWindow();
            MainWindowScope::settle();
        }
    }
}

// A key sent by code, or typed during a wait and handed on after it, can reach the window
// itself while one of its menus is open: the bar then refuses a title's access key.
TEST(MenuKeysMainWindow, ATitlesAccessKeyReachingTheWindowWhileAMenuIsOpenIsTakenOnce)
{
    ProgramFolderFixture folder;
    TestServices ts;
    MainWindowScope scope;
    registerActivityWindows();
    Startfrm& main = scope.show();
    QTest::keyClick(main.windowHandle(), Qt::Key_O, Qt::AltModifier);
    MainWindowScope::settle();
    QWidget* open = QApplication::activePopupWidget();
    ASSERT_NE(open, nullptr);
    QTest::keyClick(&main, Qt::Key_S, Qt::AltModifier);
    MainWindowScope::settle();
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), open);
    open->close();
    MainWindowScope::settle();
}

TEST_F(MenuKeysTest, TwoEscFromAMenuGiveTheKeysBackToTheControlThatHadThem)
{
    struct Case {
        const char* what;
        // Opens the window in its state with the box focused, and types the first letters.
        std::function<Form*()> open;
        // What the box shows.
        std::function<QString(Form*)> shown;
        const char* typedAfter;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"crossword",
         [this] {
             auto* w = new Form25;
             show(w);
             QTest::mouseClick(w->Command1, Qt::LeftButton);
             settle();
             ts.random.queue(0.1f);
             QTest::mouseClick(w->Command5, Qt::LeftButton);
             settle();
             type(w, "ab");
             return w;
         },
         [](Form* w) { return static_cast<Form25*>(w)->Command3D1->text(); }, "cd", "ABCD"},
        {"hangman",
         [this] {
             auto* w = new Hangman;
             show(w);
             startHangmanOn(w, QStringLiteral("SEED"));
             type(w, "s");
             return w;
         },
         [](Form* w) {
             QString shown;
             for (Panel3D* cell : static_cast<Hangman*>(w)->SSPanel3) {
                 if (!cell->isHidden())
                     shown += cell->caption().isEmpty() ? QStringLiteral("_") : cell->caption();
             }
             return shown;
         },
         "e", "SEE_"},
        {"word scrambler",
         [] {
             auto* w = new Form6;
             show(w);
             press(w, Qt::Key_Return); // Start
             type(w, "al");
             return w;
         },
         [](Form* w) { return static_cast<Form6*>(w)->Command3D1->caption(); }, "ms", "ALMS"},
        {"quote builder's Word Entry",
         [] {
             auto* w = new Form64;
             show(w);
             w->mOOpt3Entries[0]->trigger(); // 3 Letters or Less
             w->StartOrEndRound();
             settle();
             type(w, "w");
             return w;
         },
         [](Form* w) { return static_cast<Form64*>(w)->Label1[0]->caption(); }, "e", "WE"},
        {"thoughts reader's search box",
         [] {
             auto* w = new Form11;
             show(w);
             w->OpenSearchBox();
             settle();
             w->Text1->setFocus();
             type(w, "lo");
             return w;
         },
         [](Form* w) { return static_cast<Form11*>(w)->Text1->text(); }, "ve", "love"},
        {"date utility's year",
         [] {
             auto* w = new DateF;
             show(w);
             w->Text3->setFocus();
             w->Text3->selectAll();
             type(w, "20");
             return w;
         },
         [](Form* w) { return static_cast<DateF*>(w)->Text3->text(); }, "01", "2001"},
        {"family names",
         [] {
             auto* w = new Form12;
             show(w);
             w->Text1[0]->setFocus();
             type(w, "An");
             return w;
         },
         [](Form* w) { return static_cast<Form12*>(w)->Text1[0]->text(); }, "n", "Ann"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QPointer<Form> w = c.open();
        ASSERT_TRUE(w);
        QWidget* hadKeys = QApplication::focusWidget();
        ASSERT_NE(hadKeys, nullptr);
        const QString before = c.shown(w);
        altLetter(w, Qt::Key_O);
        ASSERT_EQ(QApplication::activePopupWidget(), findMenu(w, QStringLiteral("mO")));
        // The first Esc steps back to the lit title, which holds the keys; the second
        // leaves the bar, and the box has them again.
        press(w, Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(w->menuBar()->activeAction(), findMenu(w, QStringLiteral("mO"))->menuAction());
        EXPECT_EQ(QApplication::focusWidget(), w->menuBar());
        press(w, Qt::Key_Escape);
        ASSERT_TRUE(w && w->isVisible());
        EXPECT_EQ(w->menuBar()->activeAction(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), hadKeys);
        EXPECT_EQ(c.shown(w), before);
        type(w, c.typedAfter);
        EXPECT_EQ(c.shown(w), QString::fromLatin1(c.expected));
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->isVisible());
        closeMenus();
        w->close();
        settle();
        delete w.data();
    }
}

} // namespace
} // namespace vz
