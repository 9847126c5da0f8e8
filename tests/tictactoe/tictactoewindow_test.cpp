#include "tictactoe/form9.h"
#include "tictactoe/tictacfrm.h"

#include "platform/commandbutton.h"
#include "platform/deferred.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/menus.h"
#include "platform/optionbutton.h"
#include "platform/panel3d.h"
#include "platform/statusbar.h"
#include "platform/toolbar.h"
#include "platform/units.h"
#include "shell/activitycodes.h"
#include "shell/appstate.h"
#include "questions/questionfile.h"
#include "shell/mainwindowref.h"
#include "shell/settingsrecords.h"
#include "support/activityfixture.h"
#include "support/doubles.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace vz {
namespace {

const QString kCR = QString(QChar(13));
const QString kNeutralText = QStringLiteral("Questions Will Be Displayed in This Panel");
const QString kWarnTopic = QStringLiteral("box Exclamation Ok 'Activity Directions' 'Please Click Topic to Continue'");
const QString kWarnStart = QStringLiteral("box Exclamation Ok 'Activity Directions' 'Please Click Start to Continue'");

using Record = std::pair<QString, QString>;
using Levels = std::array<std::vector<Record>, 4>;

// n questions in each level, "<tag> L<level> Q<k>", the right answer "R<level><k>" first.
Levels levels(const QString& tag, int n)
{
    Levels l;
    for (int level = 1; level <= 4; ++level) {
        for (int k = 1; k <= n; ++k)
            l[std::size_t(level - 1)].push_back(
                {QStringLiteral("%1 L%2 Q%3").arg(tag).arg(level).arg(k),
                 QStringLiteral("*R%1%2*W1*W2*W3*").arg(level).arg(k)});
    }
    return l;
}

QString fileText(const Levels& l)
{
    QString text;
    for (std::size_t level = 0; level < 4; ++level) {
        for (const Record& r : l[level])
            text += QStringLiteral("\"%1\",\"%2\"\r\n").arg(r.first, r.second);
        if (level < 3)
            text += QStringLiteral("\"END\",\"*\"\r\n");
    }
    return text;
}

class TicTacToeWindowTest : public ActivityWindowFixture {
protected:
    void SetUp() override
    {
        ActivityWindowFixture::SetUp();
        AppState& s = appState();
        s.CorrectSound = QStringLiteral("Right.wav");
        s.IncorrectSound = QStringLiteral("Wrong.wav");
        for (const TicTacToeConfiguration* c : {&gospelTicTacToe(), &knowledgeTicTacToe()})
            writeBanks(*c, [](int) { return levels(QStringLiteral("Bank"), 3); });
    }

    void writeBanks(const TicTacToeConfiguration& c, const std::function<Levels(int bank)>& content)
    {
        for (int n = 0; n < 4; ++n)
            ASSERT_TRUE(folder.writeText(c.banks[std::size_t(n)].name, fileText(content(n + 1))));
    }

    template <typename W = TicTacFrm>
    QPointer<W> open()
    {
        QPointer<W> window = new W;
        window->show();
        flush();
        return window;
    }

    // A question as long as any the quizzes are given shows whole inside the question panel
    // at 1024 x 768 in both display modes, its capitals never under the readable size.
    template <typename W>
    void expectTheLongestQuestionWhole(const TicTacToeConfiguration& banks)
    {
        QString text;
        while (text.size() < kLongestShownQuestion)
            text += QStringLiteral("Which words of the prophet, spoken to the people gathered at the temple, were written down? ");
        text.truncate(kLongestShownQuestion);
        for (const bool full : {true, false}) {
            SCOPED_TRACE(full ? "full" : "smaller");
            writeBanks(banks, [&text](int) {
                Levels l = levels(QStringLiteral("Bank"), 1);
                l[0][0].first = text;
                return l;
            });
            if (full) {
                setMainScreenArea(QRect(0, 0, 1024, 768));
                appState().DisplayMode = Display::FullScreen;
                appState().MainWidth = float(pixelsToTwips(1024));
                appState().MainHeight = float(pixelsToTwips(768));
            } else {
                useSmallerDisplayAt1024By768();
            }
            QPointer<W> w = open<W>();
            if (full) {
                w->setWindowState(Qt::WindowNoState);
                w->setGeometry(0, 0, 1024, 768);
                flush();
                Form other;
                other.show();
                Form::simulateSwitch(&other, w.data());
                flush();
            }
            click(w->Command2);
            square(w, 0);
            ASSERT_EQ(w->Label2->caption(), text);
            const QRect room = w->Panel3D3->contentRect();
            const QRect label = w->Label2->geometry();
            EXPECT_TRUE(room.contains(label)) << "the label at " << label.y() << " + " << label.height() << " in the panel's "
                                              << room.y() << " + " << room.height();
            EXPECT_GE(label.height(), w->Label2->heightForWidth(label.width())) << "the label is cut short";
            EXPECT_GE(QFontMetrics(w->Label2->font()).capHeight(), kLeastCapHeight);
            w->close();
            flush();
            setMainScreenArea(std::nullopt);
        }
    }

    static void click(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton);
        flush();
    }

    static void square(TicTacToeWindow* w, int index) { click(w->SSPanel1[std::size_t(index)]); }

    // Answers the open question with a click on the right panel or on its neighbour.
    static void answer(TicTacToeWindow* w, bool right)
    {
        const int slot = (w->question().RightChoice + (right ? 0 : 1)) % 4;
        click(w->Panel3D4[std::size_t(slot)]);
    }

    // The player whose turn it is takes a square, or loses the turn on it.
    static void take(TicTacToeWindow* w, int index, bool right = true)
    {
        square(w, index);
        answer(w, right);
    }

    // Menu entry and option button show the same choice, in all three groups.
    static void expectOptionsAgree(TicTacToeWindow* w)
    {
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(w->mOQ2Entries[i]->isChecked(), w->Option3D1[i]->value()) << i;
        EXPECT_EQ(w->mOTO->isChecked(), w->Option3D2[0]->value());
        EXPECT_EQ(w->mOTB->isChecked(), w->Option3D2[1]->value());
        EXPECT_EQ(w->mOQ1M->isChecked(), w->Option3D3[0]->value());
        EXPECT_EQ(w->mOQ1N->isChecked(), w->Option3D3[1]->value());
    }

    static bool soundEntriesEnabled(TicTacToeWindow* w)
    {
        const bool top = w->Toolbar1->buttonEnabled(ActivityCode::SoundInformation);
        const bool side = w->Toolbar2->buttonEnabled(2);
        const bool menu = w->mOSO->isEnabled();
        EXPECT_EQ(top, side);
        EXPECT_EQ(top, menu);
        return top;
    }

};

// ---------------------------------------------------------------- opening and closing

TEST_F(TicTacToeWindowTest, BothGamesOpenInTheirConfigurationAndStateAfterLoading)
{
    struct Case {
        std::function<TicTacToeWindow*()> make;
        const char* name;
        const char* caption;
        int code;
        QString topic1;
    };
    const Case cases[] = {
        {[] { return new TicTacFrm; }, "TicTacFrm", "Gospel Tic-Tac-Toe", 8, QStringLiteral("New Testament")},
        {[] { return new Form9; }, "Form9", "Tic-Tac-Toe", 10, QStringLiteral("Bible") + kCR + QStringLiteral("Questions")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        appState().ScriptureVolume = 2;
        QPointer<TicTacToeWindow> w = c.make();
        w->show();
        flush();
        EXPECT_EQ(w->objectName(), QLatin1String(c.name));
        EXPECT_EQ(w->windowTitle(), QLatin1String(c.caption));
        EXPECT_EQ(w->configuration().topics[0], c.topic1);
        EXPECT_FALSE(w->Toolbar1->buttonEnabled(c.code));
        EXPECT_FALSE(w->Toolbar1->buttonEnabled(ActivityCode::FamilyNames));
        EXPECT_TRUE(w->Toolbar1->buttonEnabled(ActivityCode::SoundInformation));
        EXPECT_EQ(w->statusText(), QStringLiteral("Click Start to begin this activity"));
        EXPECT_EQ(appState().ScriptureVolume, 5);
        EXPECT_TRUE(w->SSPanel5->isVisible());
        EXPECT_FALSE(main->isVisible());

        EXPECT_TRUE(w->Command2->isEnabled());
        EXPECT_TRUE(w->mOS->isEnabled());
        EXPECT_TRUE(w->SSPanel2->caption().isEmpty());
        for (Panel3D* s : w->SSPanel1) {
            EXPECT_TRUE(s->caption().isEmpty());
            EXPECT_EQ(s->backColor(), w->neutralColor());
        }
        for (Label* counter : w->Label1)
            EXPECT_EQ(counter->caption(), QStringLiteral("0"));
        EXPECT_TRUE(w->Option3D1[0]->value());
        EXPECT_TRUE(w->Option3D2[0]->value());
        EXPECT_TRUE(w->Option3D3[0]->value());
        expectOptionsAgree(w);
        EXPECT_EQ(w->QuestionLevel, 1);
        EXPECT_EQ(w->Panel3D3->caption(), kNeutralText);
        EXPECT_EQ(w->Panel3D4[1]->caption(), QStringLiteral("Answers Will"));
        EXPECT_FALSE(w->Panel3D7->isEnabled());
        EXPECT_FALSE(w->mOY->isVisible());
        EXPECT_TRUE(w->Command4[0]->isHidden());
        EXPECT_EQ(w->bank(3).SectionCount(2), 3);
        EXPECT_EQ(controlBackColor(w->Panel3D1), WinColor(8421376));
        EXPECT_EQ(controlBackColor(w->SSPanel5), WinColor(8421376));

        // The answer panels form a two-by-two block over the reveal panel, each overlapping
        // its neighbour by 15 twips (one pixel here).
        const auto& a = w->Panel3D4;
        EXPECT_EQ(a[1]->x(), a[0]->x() + a[0]->width() - 1);
        EXPECT_EQ(a[2]->y(), a[0]->y() + a[0]->height() - 1);
        EXPECT_EQ(a[3]->pos(), QPoint(a[1]->x(), a[2]->y()));
        EXPECT_EQ(a[0]->x(), twipsToPixels(pixelsToTwips(w->Panel3D1->width()) * w->configuration().answerLeftFactor));
        EXPECT_EQ(w->Command4[0]->y(), twipsToPixels(pixelsToTwips(w->Panel3D1->height()) * 0.735));

        w->ExitActivity();
        flush();
        EXPECT_FALSE(w);
        EXPECT_TRUE(main->isVisible());
        EXPECT_EQ(appState().ScriptureVolume, 0);
        main->show();
    }
}

TEST_F(TicTacToeWindowTest, AMissingOrDamagedBankFileClosesTheWindowWithTheLoadError)
{
    const QString loadError = QStringLiteral("box Critical Ok 'Loading Error' 'The files used by this activity cannot "
                                             "be loaded.  Either the files are missing or corrupted.  Please re-install "
                                             "the program, if error continues, you may have a bad install disk(s), "
                                             "please write us and tell us what has occurred and we will send you a new "
                                             "disk(s).'");
    // Missing; ending before its last level; level 2's first answer field empty.
    const std::vector<std::function<void()>> damages = {
        [&] { folder.remove(QStringLiteral("OTTXT5.Fil")); },
        [&] { folder.writeText(QStringLiteral("OTTXT5.Fil"), QStringLiteral("\"Q\",\"*a*b*c*d*\"\r\n\"END\",\"*\"\r\n")); },
        [&] {
            Levels l = levels(QStringLiteral("D"), 2);
            l[1][0].second.clear();
            folder.writeText(QStringLiteral("DCTXT5.Fil"), fileText(l));
        },
    };
    for (std::size_t n = 0; n < damages.size(); ++n) {
        SCOPED_TRACE(n);
        writeBanks(knowledgeTicTacToe(), [](int) { return levels(QStringLiteral("Bank"), 3); });
        damages[n]();
        ts.log.clear();
        auto w = open<Form9>();
        EXPECT_EQ(ts.log.count(QStringLiteral("box")), 1) << ts.log.dump().toStdString();
        EXPECT_TRUE(ts.log.contains(loadError));
        EXPECT_FALSE(w);
        EXPECT_TRUE(main->isVisible());
        EXPECT_EQ(appState().ScriptureVolume, 0);
    }
}

// ---------------------------------------------------------------- playing

TEST_F(TicTacToeWindowTest, AWinColoursItsLineCountsAndUnlocksTheGameEntries)
{
    auto w = open();
    square(w, 0);
    EXPECT_EQ(ts.log.last(), kWarnStart) << "no game yet";

    click(w->Command2);
    EXPECT_EQ(w->SSPanel2->caption(), QStringLiteral("Player X Select A Topic"));
    EXPECT_EQ(w->SSPanel2->foreColor(), consoleColor(1));
    EXPECT_EQ(w->statusText(), QStringLiteral("Gospel Tic-Tac-Toe"));
    EXPECT_FALSE(w->Command2->isEnabled());
    EXPECT_FALSE(w->mOS->isEnabled());
    EXPECT_FALSE(soundEntriesEnabled(w));

    take(w, 0);
    EXPECT_EQ(w->SSPanel1[0]->caption(), QStringLiteral("X"));
    EXPECT_EQ(w->SSPanel1[0]->foreColor(), consoleColor(1));
    EXPECT_EQ(w->Panel3D5->caption(), QStringLiteral("That is Correct!"));
    EXPECT_EQ(w->Panel3D5->foreColor(), consoleColor(1));
    EXPECT_EQ(w->SSPanel2->caption(), QStringLiteral("Player O Select A Topic"));
    EXPECT_EQ(w->SSPanel2->foreColor(), consoleColor(0));
    square(w, 0);
    EXPECT_EQ(ts.log.last(), kWarnTopic) << "a claimed square";

    take(w, 3, false);
    take(w, 1);
    take(w, 4);
    EXPECT_EQ(w->SSPanel1[4]->caption(), QStringLiteral("O"));
    EXPECT_EQ(w->SSPanel1[4]->foreColor(), consoleColor(0));
    EXPECT_FALSE(soundEntriesEnabled(w));
    ts.log.clear();
    take(w, 2);

    EXPECT_EQ(w->SSPanel2->caption(), QStringLiteral("Player X Wins This Game!"));
    EXPECT_EQ(w->SSPanel2->foreColor(), consoleColor(1));
    EXPECT_EQ(w->Label1[0]->caption(), QStringLiteral("1"));
    EXPECT_EQ(w->Label1[2]->caption(), QStringLiteral("0"));
    for (int s = 0; s < 9; ++s)
        EXPECT_EQ(w->SSPanel1[std::size_t(s)]->backColor(), s < 3 ? consoleColor(12) : w->neutralColor()) << s;
    EXPECT_TRUE(w->Command2->isEnabled());
    EXPECT_TRUE(w->mOS->isEnabled());
    EXPECT_TRUE(soundEntriesEnabled(w));
    EXPECT_EQ(ts.log.only({QStringLiteral("play"), QStringLiteral("box")}),
              std::vector<QString>{QStringLiteral("play Right.wav")});
    square(w, 5);
    EXPECT_EQ(ts.log.last(), kWarnStart) << "the game is over";

    // O starts after an X win; the menu entry starts as the button does.
    w->mOS->trigger();
    flush();
    EXPECT_EQ(w->SSPanel2->caption(), QStringLiteral("Player O Select A Topic"));
    EXPECT_EQ(w->Label1[0]->caption(), QStringLiteral("1"));
    for (int s = 0; s < 9; ++s) {
        EXPECT_EQ(w->SSPanel1[std::size_t(s)]->backColor(), w->neutralColor());
        EXPECT_NE(w->game().topicOf(s), 0);
    }
}

TEST_F(TicTacToeWindowTest, ACatsGameColoursEverySquareAndXStartsNext)
{
    auto w = open<Form9>();
    click(w->Command2);
    // X O X / X O X / O X O: the ninth mark completes no line.
    for (int s : {0, 1, 2, 4, 3, 6, 7, 8, 5})
        take(w, s);
    EXPECT_EQ(w->SSPanel2->caption(), QStringLiteral("Sorry! The Cat Wins This Game!"));
    EXPECT_EQ(w->SSPanel2->foreColor(), consoleColor(5));
    EXPECT_EQ(w->Label1[2]->caption(), QStringLiteral("1"));
    EXPECT_EQ(w->Label1[0]->caption(), QStringLiteral("0"));
    for (Panel3D* s : w->SSPanel1)
        EXPECT_EQ(s->backColor(), consoleColor(13));
    EXPECT_TRUE(soundEntriesEnabled(w));
    click(w->Command2);
    EXPECT_EQ(w->SSPanel2->caption(), QStringLiteral("Player X Select A Topic"));
}

TEST_F(TicTacToeWindowTest, AWrongAnswerShowsTheRightOneAndPassesTheTurn)
{
    ts.screen.on = true; // what changed before each sound and pause is on the screen during it
    // The wrong "twenty-seven" ends with the right "seven": judged by its slot, it is wrong.
    writeBanks(gospelTicTacToe(), [](int) {
        Levels l = levels(QStringLiteral("Bank"), 2);
        for (auto& level : l) {
            for (Record& r : level)
                r.second = QStringLiteral("*seven*twenty-seven*six*eight*");
        }
        return l;
    });
    appState().IncorrectSound = SoundCode::None;
    auto w = open();
    click(w->Command2);
    square(w, 4);
    EXPECT_EQ(w->SSPanel1[4]->backColor(), consoleColor(11));
    EXPECT_EQ(w->SSPanel1[4]->bevelOuter(), Bevel::Inset);
    const QString topic = w->SSPanel1[4]->caption();
    const int right = w->question().RightChoice;
    const QString rightText = QStringLiteral("seven");
    EXPECT_EQ(w->question().QuestionParts[2], rightText);
    EXPECT_EQ(w->Panel3D4[std::size_t(right)]->caption().mid(4), rightText);
    int wrong = 0;
    while (w->Panel3D4[std::size_t(wrong)]->caption().mid(4) != QStringLiteral("twenty-seven"))
        ASSERT_LT(++wrong, 4);
    EXPECT_TRUE(w->Panel3D3->caption().startsWith(QStringLiteral("Bank L1 Q")));
    square(w, 5);
    EXPECT_EQ(ts.log.last(), kWarnTopic) << "a question is open";
    EXPECT_EQ(w->SSPanel1[5]->bevelOuter(), Bevel::Raised);
    ts.log.clear();

    click(w->Panel3D4[std::size_t(wrong)]);
    EXPECT_EQ(w->Panel3D4[std::size_t(wrong)]->backColor(), consoleColor(4));
    EXPECT_EQ(w->Panel3D4[std::size_t(wrong)]->foreColor(), consoleColor(7));
    EXPECT_EQ(w->Panel3D4[std::size_t(right)]->backColor(), consoleColor(1));
    EXPECT_EQ(w->Panel3D4[std::size_t(right)]->foreColor(), consoleColor(15));
    EXPECT_TRUE(w->Panel3D4[std::size_t(right)]->font().underline());
    EXPECT_EQ(w->Panel3D5->caption(), QStringLiteral("  Incorrect!  Correct Answer is: ") + kCR + rightText);
    EXPECT_EQ(w->Panel3D5->foreColor(), consoleColor(4));
    EXPECT_EQ(w->SSPanel1[4]->caption(), topic);
    EXPECT_EQ(w->SSPanel1[4]->backColor(), w->neutralColor());
    EXPECT_EQ(w->SSPanel1[4]->bevelOuter(), Bevel::Raised);
    EXPECT_EQ(w->SSPanel2->caption(), QStringLiteral("Player O Select A Topic"));
    // Silence as the wrong-answer sound: the no-drop pointer stays for a second.
    EXPECT_EQ(ts.log.only({QStringLiteral("pointer"), QStringLiteral("sleep"), QStringLiteral("play")}),
              (std::vector<QString>{QStringLiteral("pointer NoDrop"), QStringLiteral("sleep 1000"),
                                    QStringLiteral("pointer Default")}));
    EXPECT_EQ(appState().AnswerFlag, 0);

    ts.log.clear();
    click(w->Panel3D4[std::size_t(right)]);
    EXPECT_EQ(ts.log.last(), kWarnTopic) << "one answer per question";
    EXPECT_EQ(w->SSPanel1[4]->caption(), topic);
    EXPECT_EQ(w->SSPanel2->caption(), QStringLiteral("Player O Select A Topic"));
    EXPECT_GT(ts.screen.looks, 0);
    EXPECT_EQ(ts.screen.stale, 0);
}

TEST_F(TicTacToeWindowTest, AnswerKeysGoThroughExitWhileEnterAndSpaceCannotEndTheGame)
{
    auto w = open<Form9>();
    click(w->Command2);
    square(w, 2);
    ASSERT_EQ(w->focusWidget(), w->Command1);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        QTest::keyClick(w->Command1, key);
        flush();
        ASSERT_TRUE(w) << key;
        EXPECT_TRUE(w->questionOpen());
    }
    QTest::keyClick(w->Command1, Qt::Key(Qt::Key_A + w->question().RightChoice));
    flush();
    EXPECT_EQ(w->SSPanel1[2]->caption(), QStringLiteral("X"));
    EXPECT_EQ(w->Panel3D5->caption(), QStringLiteral("That is Correct!"));
    EXPECT_EQ(w->SSPanel2->caption(), QStringLiteral("Player O Select A Topic"));

    // Between two questions of the game a stray Enter does not end it either.
    QTest::keyClick(w->Command1, Qt::Key_Return);
    flush();
    ASSERT_TRUE(w);

    // A key elsewhere answers nothing.
    square(w, 6);
    w->Option3D2[0]->setFocus();
    QTest::keyClick(w->Option3D2[0], Qt::Key(Qt::Key_A + w->question().RightChoice));
    flush();
    EXPECT_TRUE(w->questionOpen());
    w->Command1->setFocus();
    QTest::keyClick(w->Command1, Qt::Key(Qt::Key_A + (w->question().RightChoice + 1) % 4));
    flush();
    EXPECT_FALSE(w->questionOpen());
    EXPECT_EQ(w->SSPanel2->caption(), QStringLiteral("Player X Select A Topic"));

    // Esc still exits, even with a question open.
    square(w, 7);
    ASSERT_TRUE(w->questionOpen());
    QTest::keyClick(w->Command1, Qt::Key_Escape);
    flush();
    EXPECT_FALSE(w);
}

TEST_F(TicTacToeWindowTest, OptionsAndMenusAreLockedAsTheGameGoes)
{
    auto w = open();
    auto levelAndDifficulty = [&w](bool enabled) {
        EXPECT_EQ(w->Frame3D1->isEnabled(), enabled);
        EXPECT_EQ(w->Frame3D3->isEnabled(), enabled);
        EXPECT_EQ(w->mOQ1->menuAction()->isEnabled(), enabled);
        EXPECT_EQ(w->mOQ2->menuAction()->isEnabled(), enabled);
        EXPECT_TRUE(w->SSFrame1->isEnabled());
        EXPECT_TRUE(w->mOT->menuAction()->isEnabled());
    };
    levelAndDifficulty(true);
    click(w->Command2);
    levelAndDifficulty(true);
    for (bool right : {true, false}) {
        square(w, right ? 0 : 1);
        levelAndDifficulty(false);
        answer(w, right);
        levelAndDifficulty(true);
    }

    // Menu and option agree whichever is used; the computer's level is drawn per question.
    findMenuAction(w, QStringLiteral("mOQ2Com"))->trigger();
    flush();
    EXPECT_TRUE(w->Option3D1[4]->value());
    EXPECT_EQ(w->ComputerSelectsLevel, 1);
    expectOptionsAgree(w);
    findMenuAction(w, QStringLiteral("mOQ2Com"))->trigger(); // again: stays chosen
    flush();
    expectOptionsAgree(w);
    EXPECT_TRUE(w->mOQ2Entries[4]->isChecked());
    square(w, 3);
    EXPECT_GE(w->QuestionLevel, 1);
    EXPECT_LE(w->QuestionLevel, 4);
    EXPECT_TRUE(w->Panel3D3->caption().startsWith(QStringLiteral("Bank L%1 Q").arg(w->QuestionLevel)));
    answer(w, true);
    click(w->Option3D1[1]);
    EXPECT_EQ(w->ComputerSelectsLevel, 0);
    EXPECT_EQ(w->QuestionLevel, 2);
    expectOptionsAgree(w);
    w->mOTB->trigger();
    flush();
    EXPECT_TRUE(w->Option3D2[1]->value());
    expectOptionsAgree(w);
}

TEST_F(TicTacToeWindowTest, BetweenPlayersDealsTheFreeSquaresAgainAfterEveryAnswer)
{
    auto w = open();
    click(w->Command2);
    square(w, 4);
    // Chosen while the question is open: it counts from this answer on.
    click(w->Option3D2[1]);
    // The next dealing: topics 1, 1, 2, 2, 3, 3, 4, 4, 5 over the free squares.
    ts.random.queue({0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f});
    answer(w, false);
    const auto& topics = w->configuration().topics;
    const std::array<int, 9> dealt = {1, 1, 2, 2, 3, 3, 4, 4, 5};
    for (int s = 0; s < 9; ++s)
        EXPECT_EQ(w->SSPanel1[std::size_t(s)]->caption(), topics[std::size_t(dealt[std::size_t(s)] - 1)]) << s;

    // Once: the topics stay.
    click(w->Option3D2[0]);
    square(w, 0);
    ts.random.queue({0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f});
    answer(w, true);
    EXPECT_EQ(w->SSPanel1[0]->caption(), QStringLiteral("O"));
    for (int s = 1; s < 9; ++s)
        EXPECT_EQ(w->SSPanel1[std::size_t(s)]->caption(), topics[std::size_t(dealt[std::size_t(s)] - 1)]) << s;
}

TEST_F(TicTacToeWindowTest, SelfJudgedAnswersAreRevealedAndJudgedYesOrNo)
{
    auto w = open();
    w->mOQ1N->trigger();
    flush();
    EXPECT_TRUE(w->Option3D3[1]->value());
    expectOptionsAgree(w);
    for (Panel3D* a : w->Panel3D4)
        EXPECT_TRUE(a->isHidden());
    EXPECT_TRUE(w->Panel3D7->isEnabled());
    EXPECT_EQ(w->Panel3D7->caption(), QStringLiteral("After Question is Displayed in Panel Above") + kCR
                                          + QStringLiteral("(Click Here or Press D to Display Correct Answer)"));
    EXPECT_EQ(w->Panel3D7->font().pointSizeF(), 18);
    click(w->Panel3D7);
    EXPECT_EQ(ts.log.last(), kWarnStart);

    click(w->Command2);
    square(w, 0);
    EXPECT_EQ(w->Panel3D7->caption(), QStringLiteral("(Click Here or Press D to Display Correct Answer)"));
    const QString right = w->question().QuestionParts[2];
    ts.log.clear();
    for (Qt::Key key : {Qt::Key_A, Qt::Key_B, Qt::Key_C})
        QTest::keyClick(w->Command1, key);
    flush();
    EXPECT_TRUE(ts.log.entries().empty()) << "A to C do nothing here";
    EXPECT_TRUE(w->Command4[0]->isHidden());

    QTest::keyClick(w->Command1, Qt::Key_D);
    flush();
    const QString revealed = QStringLiteral("The Correct Answer Is:") + kCR + right + kCR;
    EXPECT_EQ(w->Panel3D7->caption(), revealed + QStringLiteral("Was Your Answer Correct?"));
    EXPECT_FALSE(w->Command4[0]->isHidden());
    EXPECT_FALSE(w->Command4[1]->isHidden());
    EXPECT_TRUE(w->mOY->isVisible());
    EXPECT_TRUE(w->mONo->isVisible());
    EXPECT_EQ(w->focusWidget(), w->Command4[0]);
    click(w->Panel3D7);
    EXPECT_EQ(ts.log.last(),
              QStringLiteral("box Exclamation Ok 'Activity Directions' 'Please select Yes or No to Continue'"));
    ts.log.clear();

    click(w->Command4[0]);
    EXPECT_EQ(ts.log.only({QStringLiteral("play")}), std::vector<QString>{QStringLiteral("play Right.wav")});
    EXPECT_EQ(w->SSPanel1[0]->caption(), QStringLiteral("X"));
    EXPECT_EQ(w->SSPanel1[0]->bevelOuter(), Bevel::Raised);
    EXPECT_EQ(w->SSPanel2->caption(), QStringLiteral("Player O Select A Topic"));
    EXPECT_EQ(w->Panel3D7->caption(), revealed + QStringLiteral(" "));
    EXPECT_TRUE(w->Command4[0]->isHidden());
    EXPECT_FALSE(w->mOY->isVisible());
    EXPECT_TRUE(w->Frame3D1->isEnabled());
    EXPECT_TRUE(w->mOQ1->menuAction()->isEnabled());

    // No, from the menu, after a reveal by a click on the panel.
    square(w, 1);
    const QString topic = w->SSPanel1[1]->caption();
    click(w->Panel3D7);
    EXPECT_FALSE(w->Command4[1]->isHidden());
    ts.log.clear();
    w->mONo->trigger();
    flush();
    EXPECT_EQ(ts.log.only({QStringLiteral("play")}), std::vector<QString>{QStringLiteral("play Wrong.wav")});
    EXPECT_EQ(w->SSPanel1[1]->caption(), topic);
    EXPECT_EQ(w->SSPanel1[1]->backColor(), w->neutralColor());
    EXPECT_EQ(w->SSPanel2->caption(), QStringLiteral("Player X Select A Topic"));
    EXPECT_FALSE(w->mONo->isVisible());

    // After a reveal by a click the first D only takes the answer; the next one warns.
    w->Command1->setFocus();
    ts.log.clear();
    QTest::keyClick(w->Command1, Qt::Key_D);
    flush();
    EXPECT_TRUE(ts.log.only({QStringLiteral("box")}).empty());
    QTest::keyClick(w->Command1, Qt::Key_D);
    flush();
    EXPECT_EQ(ts.log.only({QStringLiteral("box")}), std::vector<QString>{kWarnTopic});

    // Back to multiple choice: the four panels with their placeholders.
    click(w->Option3D3[0]);
    EXPECT_EQ(w->Panel3D4[0]->caption(), QStringLiteral("Possible"));
    EXPECT_EQ(w->Panel3D4[3]->caption(), QStringLiteral("Here"));
    EXPECT_FALSE(w->Panel3D4[2]->isHidden());
    EXPECT_EQ(w->Panel3D3->caption(), kNeutralText);
    EXPECT_FALSE(w->Panel3D7->isEnabled());
}

// In full screen display the revealed answer, 18 points at design, stays larger than the
// 12-point question at whatever size the window has, and its answer panels keep their
// places inside the main panel.
// On a 1024 x 768 screen the top toolbar takes two rows: the board, the options and the
// question panel stay inside the window.
TEST_F(TicTacToeWindowTest, InTheSmallerDisplayAt1024By768TheWholePanelIsInReach)
{
    useSmallerDisplayAt1024By768();
    auto w = open();
    ASSERT_GT(w->Toolbar1->rowCount(), 1);
    expectMainPanelInReach(w);
    click(w->Command2);
    square(w, 8);
    ASSERT_TRUE(w->Panel3D4[3]->isVisible());
    expectMainPanelInReach(w);
}

TEST_F(TicTacToeWindowTest, TheRevealTextIsLargerThanTheQuestionInFullScreenDisplay)
{
    AppState& s = appState();
    s.DisplayMode = Display::FullScreen;
    s.MainWidth = float(pixelsToTwips(1600));
    s.MainHeight = float(pixelsToTwips(1200));
    auto w = open();
    // The test platform's screen is small: the window takes a large screen's size.
    w->setWindowState(Qt::WindowNoState);
    w->setGeometry(0, 0, 1600, 1200);
    flush();
    const double scale = w->Panel3D3->font().pointSizeF() / 12;
    ASSERT_GT(scale, 1.5);
    click(w->Option3D3[1]);
    click(w->Command2);
    square(w, 0);
    click(w->Panel3D7);
    ASSERT_FALSE(w->Command4[0]->isHidden());
    EXPECT_NEAR(w->Panel3D7->font().pointSizeF(), 18 * scale, 0.1);
    EXPECT_GT(w->Panel3D7->font().pointSizeF(), w->Panel3D3->font().pointSizeF() * 1.4);
    for (QWidget* button : {static_cast<QWidget*>(w->Command4[0]), static_cast<QWidget*>(w->Command4[1])})
        EXPECT_TRUE(w->Panel3D1->rect().contains(button->geometry()));

    w->setGeometry(0, 0, 1280, 1024); // a later size
    flush();
    const double later = w->Panel3D3->font().pointSizeF() / 12;
    EXPECT_LT(later, scale);
    EXPECT_NEAR(w->Panel3D7->font().pointSizeF(), 18 * later, 0.1);
    w->ExitActivity();
    flush();
}

TEST_F(TicTacToeWindowTest, TheRevealPanelTextSizeFollowsTheConfiguration)
{
    struct Case {
        std::function<TicTacToeWindow*()> make;
        double atLoad;
        double afterwards; // once None is chosen, and once an answer is revealed
    };
    const Case cases[] = {
        {[] { return new TicTacFrm; }, 24, 18},
        {[] { return new Form9; }, 12, 12},
    };
    for (const Case& c : cases) {
        QPointer<TicTacToeWindow> w = c.make();
        w->show();
        flush();
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_EQ(w->Panel3D7->font().pointSizeF(), c.atLoad);
        EXPECT_TRUE(w->Panel3D7->font().bold());
        click(w->Option3D3[1]);
        EXPECT_EQ(w->Panel3D7->font().pointSizeF(), c.afterwards);
        click(w->Command2);
        square(w, 0);
        click(w->Panel3D7);
        EXPECT_FALSE(w->Command4[0]->isHidden());
        EXPECT_EQ(w->Panel3D7->font().pointSizeF(), c.afterwards);
        w->ExitActivity();
        flush();
        main->show();
    }
}

TEST_F(TicTacToeWindowTest, ALevelAskedOutStartsOverWithAMessageAndNoBeep)
{
    writeBanks(gospelTicTacToe(), [](int) { return levels(QStringLiteral("Bank"), 1); });
    auto w = open();
    // Squares 0 and 1 get topic 1, the others the rest.
    ts.random.queue({0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f});
    click(w->Command2);
    ts.log.clear();
    take(w, 0, false);
    EXPECT_TRUE(ts.log.only({QStringLiteral("box"), QStringLiteral("beep")}).empty());
    square(w, 1);
    const std::vector<QString> shown = ts.log.only({QStringLiteral("box"), QStringLiteral("beep")});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("box Information Ok ")));
    EXPECT_TRUE(shown[0].contains(QStringLiteral("Level 1 questions for this Topic")));
    EXPECT_TRUE(w->questionOpen());
    EXPECT_EQ(w->Panel3D3->caption(), QStringLiteral("Bank L1 Q1"));
}

TEST_F(TicTacToeWindowTest, ALevelWithNothingToAskThisWayLeavesTheSquareFree)
{
    // Self-judged play cannot ask code-1 questions; level 1 holds nothing else.
    writeBanks(gospelTicTacToe(), [](int) {
        Levels l = levels(QStringLiteral("Bank"), 2);
        for (Record& r : l[0])
            r.first = QStringLiteral("1") + r.first;
        return l;
    });
    auto w = open();
    click(w->Option3D3[1]);
    click(w->Command2);
    ts.log.clear();
    square(w, 0);
    EXPECT_EQ(ts.log.only({QStringLiteral("box"), QStringLiteral("beep")}),
              std::vector<QString>{QStringLiteral("box Exclamation Ok 'Activity Directions' '") + kNoQuestionsThisWay
                                   + QStringLiteral("'")});
    EXPECT_FALSE(w->questionOpen());
    EXPECT_EQ(w->SSPanel1[0]->backColor(), w->neutralColor());
    EXPECT_TRUE(w->Frame3D1->isEnabled());
    EXPECT_EQ(w->SSPanel2->caption(), QStringLiteral("Player X Select A Topic"));

    // Another level asks as usual.
    click(w->Option3D1[1]);
    square(w, 0);
    EXPECT_TRUE(w->questionOpen());
    EXPECT_TRUE(w->Panel3D3->caption().startsWith(QStringLiteral("Bank L2 Q")));
}

TEST_F(TicTacToeWindowTest, ALongQuestionGoesIntoTheWrappingLabel)
{
    writeBanks(knowledgeTicTacToe(), [](int) {
        Levels l = levels(QStringLiteral("Bank"), 1);
        l[0][0].first = QStringLiteral("word ").repeated(51);
        l[1][0].first = QStringLiteral("word ").repeated(50) + QStringLiteral("word");
        return l;
    });
    auto w = open<Form9>();
    click(w->Command2);
    square(w, 0);
    EXPECT_TRUE(w->Panel3D3->caption().isEmpty());
    EXPECT_EQ(w->Label2->caption(), QStringLiteral("word ").repeated(51));
    EXPECT_FALSE(w->Label2->isHidden());
    EXPECT_NEAR(w->Label2->y() + w->Label2->height() / 2, w->Panel3D3->height() / 2, 1);
    answer(w, false);
    click(w->Option3D1[1]);
    square(w, 1);
    EXPECT_EQ(w->Panel3D3->caption().size(), 254);
    EXPECT_TRUE(w->Label2->isHidden());
}

TEST_F(TicTacToeWindowTest, TheLongestQuestionShowsWholeInThePanel)
{
    expectTheLongestQuestionWhole<Form9>(knowledgeTicTacToe());
    expectTheLongestQuestionWhole<TicTacFrm>(gospelTicTacToe());
}

TEST_F(TicTacToeWindowTest, EachGameSavesItsPanelColourInItsOwnRecord)
{
    struct Case {
        std::function<TicTacToeWindow*()> make;
        RecordRef mine;
        RecordRef other;
    };
    const Case cases[] = {
        {[] { return new TicTacFrm; }, SettingsRecord::SavedPanelColorTicTacFrm, SettingsRecord::SavedPanelColorForm9},
        {[] { return new Form9; }, SettingsRecord::SavedPanelColorForm9, SettingsRecord::SavedPanelColorTicTacFrm},
    };
    for (const Case& c : cases) {
        WriteTextRecord(c.other, QStringLiteral("Untouched"));
        QPointer<TicTacToeWindow> w = c.make();
        w->show();
        flush();
        ts.prompter.queueAnswer(MsgAnswer::Yes);
        ts.prompter.queueColor(WinColor(255));
        w->Toolbar2->buttonClicked(1);
        flush();
        EXPECT_EQ(controlBackColor(w->SSPanel5), WinColor(255));
        ts.prompter.queueAnswer(MsgAnswer::Yes);
        w->close();
        flush();
        EXPECT_EQ(ReadTextRecord(c.mine), QStringLiteral("255"));
        EXPECT_EQ(ReadTextRecord(c.other), QStringLiteral("Untouched"));
        main->show();
    }
}

} // namespace
} // namespace vz
