#include "thoughts_and_dates/form11.h"

#include "platform/commandbutton.h"
#include "platform/label.h"
#include "platform/menus.h"
#include "platform/optionbutton.h"
#include "platform/panel3d.h"
#include "platform/statusbar.h"
#include "platform/toolbar.h"
#include "shell/activitycodes.h"
#include "shell/appstate.h"
#include "shell/recordfile.h"
#include "shell/settingsrecords.h"
#include "support/activityfixture.h"
#include "support/printingdoubles.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace vz {
namespace {

const QString kLoadError = QStringLiteral(
    "box Critical Ok 'Loading Error' 'The files used by this activity cannot be loaded.  Either the files are missing "
    "or corrupted.  Please re-install the program, if error continues, you may have a bad install disk(s), please "
    "write us and tell us what has occurred and we will send you a new disk(s).'");
const QString kRestartGeneral = QStringLiteral(
    "box Information Ok 'Thoughts Function' 'All Thoughts have been displayed!\rProgram will begin randomly selecting "
    "\rfrom all Thoughts again.'");
const QString kRestartHumorous = QStringLiteral(
    "box Information Ok 'Thoughts Function' 'All Humorous Thoughts have been displayed!\rProgram will begin randomly "
    "selecting \rfrom all Humorous Thoughts again.'");

QString generalFile(const QStringList& thoughts)
{
    QString text;
    for (const QString& t : thoughts)
        text += QStringLiteral("\"%1\"\r\n").arg(t);
    return text;
}

QString humorousFile(const std::vector<std::pair<QString, QString>>& thoughts)
{
    QString text;
    for (const auto& [t, rest] : thoughts)
        text += QStringLiteral("\"%1\",\"%2\"\r\n").arg(t, rest);
    return text;
}

// The slot a draw of r gives among n: n * r + 1.
float pick(int slot, int n)
{
    return (float(slot) - 0.5f) / float(n);
}

class Form11Test : public ActivityWindowFixture {
protected:
    void SetUp() override
    {
        ActivityWindowFixture::SetUp();
        folder.writeText(QStringLiteral("Thought1.Fil"),
                         generalFile({"First*thought", "Second one", "A third*of*three", "Fourth kind word"}));
        folder.writeText(QStringLiteral("Thought2.Fil"),
                         humorousFile({{"Joke one", "Rest one"}, {"Joke two", "Rest two"}}));
    }

    QPointer<Form11> open(int kind = 0)
    {
        appState().ThoughtKind = std::int16_t(kind);
        QPointer<Form11> w = new Form11;
        w->show();
        flush();
        return w;
    }

    static void click(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton);
        flush();
    }
    static void key(QWidget* widget, Qt::Key k)
    {
        QTest::keyClick(widget, k);
        flush();
    }
    static QString shown(Form11* w) { return w->Label1->isVisible() ? w->Label1->caption() : QString(); }
    static QString message(Form11* w) { return w->Panel3D2->caption(); }
    static bool printAndCopy(Form11* w)
    {
        const bool on = w->Command2->isEnabled();
        EXPECT_EQ(w->mOCop->isEnabled(), on);
        EXPECT_EQ(w->mOP->isEnabled(), on);
        EXPECT_EQ(w->Toolbar2->buttonEnabled(4), on);
        EXPECT_EQ(w->Toolbar2->buttonEnabled(5), on);
        return on;
    }
    void search(Form11* w, const QString& text)
    {
        w->Text1->setText(text);
        click(w->Command5);
    }

    TestPrinting tp{ts.log};
};

// ---------------------------------------------------------------- opening and reading

TEST_F(Form11Test, BothReadersOpenInTheirLayoutBeforeTheFirstThought)
{
    auto g = open(0);
    EXPECT_EQ(g->windowTitle(), QStringLiteral("General Thoughts"));
    EXPECT_EQ(g->statusText(), QStringLiteral("General Thoughts"));
    EXPECT_EQ(g->deck().ThoughtCount(), 4);
    EXPECT_EQ(g->deck().record(1).text, QStringLiteral("First\rthought"));
    EXPECT_EQ(shown(g), QStringLiteral("Display Area"));
    EXPECT_EQ(g->Command1->text(), QStringLiteral("&Start"));
    EXPECT_EQ(g->Command4->text(), QStringLiteral("S&earch"));
    EXPECT_FALSE(printAndCopy(g));
    EXPECT_FALSE(g->Panel3D5->isVisible());
    for (int entry : {ActivityCode::FamilyNames, ActivityCode::SoundInformation, ActivityCode::GeneralThoughts})
        EXPECT_FALSE(g->Toolbar1->buttonEnabled(entry)) << entry;
    EXPECT_TRUE(g->Toolbar1->buttonEnabled(ActivityCode::HumorousThoughts));
    for (int b = 1; b <= 7; ++b)
        EXPECT_TRUE(g->Toolbar2->buttonVisible(b)) << b;
    EXPECT_DOUBLE_EQ(g->displayFontSize(), 18);
    EXPECT_EQ(g->Panel3D2->backColor(), consoleColor(15)); // first run: white
    EXPECT_EQ(g->SSPanel1->backColor(), WinColor(0x8000));
    EXPECT_FALSE(main->isVisible());
    g->close();
    flush();

    auto h = open(1);
    EXPECT_EQ(h->windowTitle(), QStringLiteral("Humorous Thoughts"));
    EXPECT_EQ(h->Command4->text(), QStringLiteral("&The Rest of the Story"));
    EXPECT_FALSE(h->Command4->isEnabled());
    EXPECT_TRUE(h->Panel3D5->isVisible());
    EXPECT_TRUE(h->Command2->isHidden());
    EXPECT_FALSE(h->mEdit->isEnabled());
    EXPECT_FALSE(h->mO5->isVisible());
    for (QAction* a : {h->mODD, h->mOC, h->mOP, h->mOSr})
        EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
    for (QAction* a : {h->mORest, h->mOUp, h->mOL})
        EXPECT_TRUE(a->isVisible()) << a->objectName().toStdString();
    for (int b = 1; b <= 5; ++b)
        EXPECT_FALSE(h->Toolbar2->buttonVisible(b)) << b;
    EXPECT_FALSE(h->Toolbar1->buttonEnabled(ActivityCode::HumorousThoughts));
    EXPECT_EQ(h->Panel3D2->backColor(), WinColor(0x80FFFF));
    EXPECT_EQ(h->Panel3D4->backColor(), WinColor(0x80FFFF));
    EXPECT_EQ(h->Panel3D1->backColor(), consoleColor(13));
    EXPECT_EQ(h->Panel3D4->foreColor(), consoleColor(9));
    EXPECT_TRUE(shown(h).isEmpty());
}

TEST_F(Form11Test, RandomOrderWithoutRepeatAndTheRestartMessagePerReader)
{
    auto w = open(0);
    ts.random.queue({pick(2, 4), pick(2, 4), pick(4, 4), pick(1, 4), pick(3, 4)});
    QStringList seen;
    for (int press = 0; press < 4; ++press) {
        click(w->Command1);
        seen << shown(w);
    }
    EXPECT_EQ(seen, QStringList({"Second one", "Fourth kind word", "First\rthought", "A third\rof\rthree"}));
    EXPECT_EQ(ts.log.count(QStringLiteral("box")), 0);
    EXPECT_EQ(w->Command1->text(), QStringLiteral("&Next"));
    EXPECT_FALSE(w->mOS->isVisible());
    EXPECT_TRUE(w->mON->isVisible());
    EXPECT_TRUE(printAndCopy(w));

    // Press n + 1: the message first, then a new cycle; the last thought may come again.
    ts.random.queue(pick(3, 4));
    const int reseeds = ts.random.reseeds;
    ts.prompter.onMessage = [&](const MessageBoxSpec&) { EXPECT_EQ(w->deck().ShownCount, 0); };
    w->mON->trigger();
    flush();
    EXPECT_EQ(ts.log.only({"box"}), std::vector<QString>{kRestartGeneral});
    EXPECT_EQ(ts.random.reseeds, reseeds + 1);
    EXPECT_EQ(shown(w), QStringLiteral("A third\rof\rthree"));
    EXPECT_EQ(w->deck().ShownCount, 1);
}

TEST_F(Form11Test, HumorousReaderAlternatesThoughtAndTheRestOfItsStory)
{
    auto w = open(1);
    ts.random.queue({pick(2, 2), pick(1, 2), pick(1, 2)});
    click(w->Command1);
    EXPECT_EQ(shown(w), QStringLiteral("Joke two"));
    EXPECT_TRUE(w->Panel3D4->caption().isEmpty());
    EXPECT_FALSE(w->Command1->isEnabled());
    EXPECT_FALSE(w->mON->isEnabled());
    EXPECT_TRUE(w->mORest->isEnabled());
    EXPECT_TRUE(w->Command4->hasFocus());

    key(w->Command4, Qt::Key_Space);
    EXPECT_EQ(w->Panel3D4->caption(), QStringLiteral("Rest two"));
    EXPECT_TRUE(w->Command1->isEnabled());
    EXPECT_FALSE(w->Command4->isEnabled());
    EXPECT_FALSE(w->mORest->isEnabled());
    EXPECT_TRUE(w->mON->isEnabled());

    w->mON->trigger();
    flush();
    EXPECT_EQ(shown(w), QStringLiteral("Joke one"));
    EXPECT_TRUE(w->Panel3D4->caption().isEmpty());
    w->mORest->trigger();
    flush();
    EXPECT_EQ(w->Panel3D4->caption(), QStringLiteral("Rest one"));
    click(w->Command1);
    EXPECT_EQ(ts.log.only({"box"}), std::vector<QString>{kRestartHumorous});
    EXPECT_TRUE(w->Panel3D4->caption().isEmpty());
}

TEST_F(Form11Test, FileReadingKeepsLineBreaksAndStopsAtTheCapacity)
{
    QStringList many;
    for (int i = 1; i <= 220; ++i)
        many << QStringLiteral("T%1").arg(i);
    many[0] = QStringLiteral("*lead**gap*");
    folder.writeText(QStringLiteral("Thought1.Fil"), generalFile(many));
    std::vector<std::pair<QString, QString>> jokes;
    for (int i = 1; i <= 105; ++i)
        jokes.push_back({QStringLiteral("J%1").arg(i), QStringLiteral("R*%1").arg(i)});
    folder.writeText(QStringLiteral("Thought2.Fil"), humorousFile(jokes));

    auto g = open(0);
    EXPECT_EQ(g->deck().ThoughtCount(), 215);
    EXPECT_EQ(g->deck().record(1).text, QStringLiteral("\rlead\r\rgap\r"));
    EXPECT_EQ(g->deck().record(215).text, QStringLiteral("T215"));
    g->close();
    flush();
    auto h = open(1);
    EXPECT_EQ(h->deck().ThoughtCount(), 100);
    EXPECT_EQ(h->deck().record(100).rest, QStringLiteral("R\r100"));
}

TEST_F(Form11Test, AMissingFileLeavesTheReaderOpenWithoutThoughts)
{
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        folder.remove(kind == 0 ? QStringLiteral("Thought1.Fil") : QStringLiteral("Thought2.Fil"));
        ts.log.clear();
        auto w = open(kind);
        ASSERT_TRUE(w);
        EXPECT_EQ(ts.log.only({"box", "beep"}), std::vector<QString>{kLoadError});
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(w->LoadFailed);
        EXPECT_EQ(appState().ActivityVariant, 0);
        EXPECT_EQ(w->deck().ThoughtCount(), 0);
        if (kind == 1) {
            // The one-panel layout stays, under the humorous caption.
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Humorous Thoughts"));
            EXPECT_EQ(w->Command4->text(), QStringLiteral("S&earch"));
            EXPECT_FALSE(w->Panel3D5->isVisible());
            EXPECT_FALSE(w->Toolbar2->buttonVisible(1));
        }

        // Start shows the restart message, then nothing; Print and Copy stay off.
        ts.log.clear();
        click(w->Command1);
        EXPECT_EQ(ts.log.only({"box"}), std::vector<QString>{kind == 0 ? kRestartGeneral : kRestartHumorous});
        EXPECT_TRUE(shown(w).isEmpty());
        if (kind == 0) {
            EXPECT_FALSE(printAndCopy(w));
            click(w->Command4);
            search(w, QStringLiteral("x"));
            EXPECT_EQ(message(w), QStringLiteral("No Matches were Found!"));
        }
        w->close();
        flush();
        folder.writeText(QStringLiteral("Thought1.Fil"), generalFile({"a"}));
        folder.writeText(QStringLiteral("Thought2.Fil"), humorousFile({{"a", "b"}}));
    }
}

TEST_F(Form11Test, AFileWithOneThoughtShowsItAgainAfterEachRestart)
{
    folder.writeText(QStringLiteral("Thought1.Fil"), generalFile({"Only"}));
    auto w = open(0);
    click(w->Command1);
    EXPECT_EQ(shown(w), QStringLiteral("Only"));
    EXPECT_EQ(ts.log.count(QStringLiteral("box")), 0);
    for (int i = 0; i < 2; ++i) {
        click(w->Command1);
        EXPECT_EQ(shown(w), QStringLiteral("Only"));
    }
    EXPECT_EQ(ts.log.count(QStringLiteral("box Information Ok 'Thoughts Function'")), 2);
}

// ---------------------------------------------------------------- search and copy

TEST_F(Form11Test, SearchCaptionsMessagesAndContinuation)
{
    auto w = open(0);
    click(w->Command4);
    EXPECT_TRUE(w->searchOpen());
    EXPECT_TRUE(w->SearchBox->isVisible());
    EXPECT_TRUE(w->mOSr->isChecked());
    EXPECT_EQ(w->Command5->text(), QStringLiteral("&Begin"));
    EXPECT_FALSE(w->Command1->isEnabled());
    EXPECT_EQ(w->statusText(), QStringLiteral("Search"));
    EXPECT_EQ(w->cancelButton(), w->Command6);

    struct Step {
        const char* typed;  // nullptr: press Command5 with the text as it stands
        QString thought;    // shown after the press
        QString message;
        const char* caption;
        bool printAndCopy;
    };
    const Step steps[] = {
        {"THOUGHT", QStringLiteral("First\rthought"), {}, "&Next", true}, // letter case ignored
        {nullptr, QString(), QStringLiteral("No Additional Matches were Found!"), "&New", false},
        {nullptr, QString(), QStringLiteral("Please Enter Search Text!"), "&Begin", false},
        {"e", QStringLiteral("Second one"), {}, "&Next", true},
        {nullptr, QStringLiteral("A third\rof\rthree"), {}, "&Next", true},
        {"kind", QStringLiteral("Fourth kind word"), {}, "&Next", true}, // a new text starts at 1
        {"third of", QString(), QStringLiteral("No Matches were Found!"), "&New", false}, // spans a break
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.typed ? s.typed : "(press)");
        if (s.typed)
            w->Text1->setText(QString::fromLatin1(s.typed));
        click(w->Command5);
        EXPECT_EQ(shown(w), s.thought);
        EXPECT_EQ(message(w), s.message);
        EXPECT_EQ(w->Command5->text(), QString::fromLatin1(s.caption));
        EXPECT_EQ(printAndCopy(w), s.printAndCopy);
    }

    // Enter in the text searches; Esc closes the box; the thought found stays.
    w->Text1->setText(QStringLiteral("word"));
    w->Text1->setFocus();
    key(w->Text1, Qt::Key_Return);
    EXPECT_EQ(shown(w), QStringLiteral("Fourth kind word"));
    key(w->Text1, Qt::Key_Escape);
    EXPECT_FALSE(w->searchOpen());
    EXPECT_FALSE(w->SearchBox->isVisible());
    EXPECT_FALSE(w->mOSr->isChecked());
    EXPECT_TRUE(w->Text1->text().isEmpty());
    EXPECT_EQ(shown(w), QStringLiteral("Fourth kind word"));
    EXPECT_TRUE(printAndCopy(w));
    EXPECT_TRUE(w->Command1->isEnabled());
    EXPECT_EQ(w->cancelButton(), w->Command3);
    EXPECT_EQ(w->statusText(), QStringLiteral("General Thoughts"));
    EXPECT_TRUE(w->isVisible());

    // The Search button again while open closes the box.
    w->mOSr->trigger();
    flush();
    EXPECT_TRUE(w->searchOpen());
    click(w->Command4);
    EXPECT_FALSE(w->searchOpen());
}

TEST_F(Form11Test, HitsCountAsShownAndCopyTakesTheThoughtFound)
{
    auto w = open(0);
    ts.random.queue(pick(1, 4));
    click(w->Command1);
    click(w->Command4);
    for (const char* text : {"second", "third", "fourth"}) {
        search(w, QString::fromLatin1(text));
        w->Command5->setText(QStringLiteral("&Begin"));
    }
    EXPECT_EQ(w->deck().ShownCount, 4);

    tp.clipboard.text = QStringLiteral("old");
    w->mOCop->trigger();
    flush();
    EXPECT_EQ(tp.clipboard.text, QStringLiteral("Fourth kind word"));
    EXPECT_EQ(ts.log.last(), QStringLiteral("box Information Ok 'Copy Option' 'Thought has been copied to the "
                                            "Windows Clipboard.'"));
    click(w->Command6);
    ts.log.clear();
    ts.random.queue(pick(2, 4));
    click(w->Command1);
    EXPECT_EQ(ts.log.only({"box"}), std::vector<QString>{kRestartGeneral});

    // Line breaks reach the clipboard as single CRs; a refused clipboard says nothing.
    ts.random.queue(pick(3, 4));
    click(w->Command1);
    w->Toolbar2->buttonAction(4)->trigger();
    flush();
    EXPECT_EQ(tp.clipboard.text, QStringLiteral("A third\rof\rthree"));
    tp.clipboard.works = false;
    ts.log.clear();
    w->mOCop->trigger();
    flush();
    EXPECT_EQ(ts.log.count(QStringLiteral("box")), 0);
}

TEST_F(Form11Test, PopupOffersCopyOnlyInTheGeneralReaderWhileCopyIsEnabled)
{
    auto w = open(0);
    const auto popupCopy = [&](Form11* f) {
        f->ShowPopupMenu(Qt::RightButton);
        const bool visible = f->mOCopy->isVisible();
        f->mO->hide();
        flush();
        EXPECT_FALSE(f->mOCopy->isVisible());
        return visible;
    };
    EXPECT_FALSE(popupCopy(w));
    click(w->Command1);
    EXPECT_TRUE(popupCopy(w));
    click(w->Command4);
    EXPECT_FALSE(popupCopy(w));
    w->close();
    flush();
    auto h = open(1);
    click(h->Command1);
    EXPECT_FALSE(popupCopy(h));
}

// ---------------------------------------------------------------- commands and closing

TEST_F(Form11Test, MenusSideButtonsAndToolbarReachTheirCommands)
{
    auto w = open(0);
    w->Toolbar2->buttonAction(6)->trigger();
    w->mH->trigger();
    QTest::keyClick(w->Command1, Qt::Key_F1);
    flush();
    ASSERT_EQ(ts.help.calls.size(), 3u);
    EXPECT_EQ(ts.help.calls[0].topic, 2007);

    w->Toolbar2->buttonAction(3)->trigger();
    flush();
    EXPECT_TRUE(w->searchOpen());
    w->Toolbar2->buttonAction(3)->trigger();
    flush();
    EXPECT_FALSE(w->searchOpen());

    // Colour and font commands: cancelled answers change nothing and ask nothing later.
    ts.prompter.queueAnswer(MsgAnswer::Cancel);
    w->Toolbar2->buttonAction(2)->trigger();
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    ts.prompter.queueColor(std::nullopt);
    w->mOC->trigger();
    w->Toolbar2->buttonAction(1)->trigger();
    w->mODD->trigger();
    flush();
    EXPECT_EQ(ts.prompter.fontStarts.size(), 2u);
    EXPECT_FALSE(w->PanelColorChanged);

    // Top-toolbar entries 26 and 27 are disabled; 16 too; entry 5 closes through Exit.
    w->Toolbar1->buttonAction(ActivityCode::GeneralThoughts)->trigger();
    flush();
    EXPECT_TRUE(w);
    w->Toolbar1->buttonAction(5)->trigger();
    flush();
    EXPECT_FALSE(w);
    EXPECT_EQ(appState().NextActivity, 5);
    EXPECT_TRUE(main->isVisible());
}

TEST_F(Form11Test, EscExitsAndExitAsksToSaveOnlyAfterAChange)
{
    auto w = open(0);
    ts.log.clear();
    key(w->Command1, Qt::Key_Escape);
    EXPECT_FALSE(w);
    EXPECT_EQ(ts.log.count(QStringLiteral("box")), 0);

    w = open(0);
    ts.prompter.queueAnswer(MsgAnswer::No);
    w->mOC->trigger();
    flush();
    EXPECT_TRUE(w->PanelColorChanged);
    ts.prompter.queueAnswer(MsgAnswer::No);
    w->mOEx->trigger();
    flush();
    EXPECT_FALSE(w);
    EXPECT_EQ(ts.log.last(), QStringLiteral("box Question YesNo 'Color Changes' 'Save changes made to Panel and or "
                                            "Display Font or Color?'"));
    EXPECT_TRUE(ReadTextRecord(SettingsRecord::ThoughtsDisplayColor).isEmpty());

    // From the title bar nothing is asked.
    w = open(1);
    ts.prompter.queueAnswer(MsgAnswer::No);
    w->mOL->trigger();
    flush();
    ts.log.clear();
    w->close();
    flush();
    EXPECT_EQ(ts.log.count(QStringLiteral("box")), 0);
}

} // namespace
} // namespace vz
