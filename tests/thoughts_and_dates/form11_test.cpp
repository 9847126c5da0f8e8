/*
 * Drives the thoughts reader Form11 as a user would, through clicks, keys and menu actions, and
 * checks its widgets, the deck behind it, the settings files and a log of message boxes, beeps and
 * pointer changes. The fixtures write small thought files, then open a window in the general or
 * humorous kind. Answers, fonts, colours and random draws are queued before the action that uses
 * them. Later fixtures add a replaceable font measure and the print panel; some print tests swap
 * in the real printer service and also print the date utility.
 */
#include "thoughts_and_dates/dated.h"
#include "thoughts_and_dates/form11.h"
#include "thoughts_and_dates/thoughts.h"
#include "shell/textfiles.h"

#include "platform/commandbutton.h"
#include "platform/designedlayout.h"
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
#include <QFileInfo>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <functional>
#include <iterator>
#include <gtest/gtest.h>
#include <optional>

// GoogleTest finds this by the namespace of the argument, so it stands in the global one beside
// QString, outside vz. Failed comparisons then show the text in quotes.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace vz {
namespace {

// These constants are whole log lines: the word box, the icon, the buttons, then title and text in
// single quotes. They are compared exactly, so the double space after a sentence and the blank
// before a \r count too.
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

// One quoted field to a line, ended by CR LF. An asterisk in a thought becomes a line break when
// the file is read; a quote mark inside the text is not escaped here, so callers must not pass
// one.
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
    // The two-argument arg() fills both places in one pass, so a percent sign and digit inside the
    // thought cannot be taken for the second place.
    for (const auto& [t, rest] : thoughts)
        text += QStringLiteral("\"%1\",\"%2\"\r\n").arg(t, rest);
    return text;
}

// The slot a draw of r gives among n: n * r + 1.
float pick(int slot, int n)
{
    // Aims at the middle of the slot, so that float rounding cannot tip the draw into a neighbour.
    // For slot 2 of 4 this gives 1.5 / 4 = 0.375, and 4 * 0.375 + 1 = 2.5, which is cut to 2.
    return (float(slot) - 0.5f) / float(n);
}

// Base of the window tests: it supplies the two thought files, a way to open a reader, and helpers
// that let the event queue run after each click or key before the test looks at the result.
class Form11Test : public ActivityWindowFixture {
protected:
    void SetUp() override
    {
        ActivityWindowFixture::SetUp();
        // The tests name these thoughts by slot, counted from 1 in this order, and rely on there
        // being four general and two humorous ones. Adding or moving a thought changes the meaning
        // of the pick() calls and the search results.
        folder.writeText(QStringLiteral("Thought1.Fil"),
                         generalFile({"First*thought", "Second one", "A third*of*three", "Fourth kind word"}));
        folder.writeText(QStringLiteral("Thought2.Fil"),
                         humorousFile({{"Joke one", "Rest one"}, {"Joke two", "Rest two"}}));
    }

    // Kind 0 is the general reader and 1 the humorous one. The constructor takes no argument, so
    // the kind has to be in the shared state before the window is created. The returned QPointer
    // turns null once the window is deleted, which is how the tests see that it has closed.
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
    // A hidden label and an empty one both count as no thought shown, whatever caption a hidden
    // label still holds.
    static QString shown(Form11* w) { return w->Label1->isVisible() ? w->Label1->caption() : QString(); }
    // Search messages are the caption of the panel itself, while thoughts stand in Label1; the
    // search test checks that one is empty when the other is set.
    static QString message(Form11* w) { return w->Panel3D2->caption(); }
    // Print and Copy can be reached through five controls that must agree: the Print button, two
    // menu entries and side buttons 4 and 5. The state of the button is compared with the other
    // four and returned. EXPECT is used because ASSERT needs a function that returns void.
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

    // The log comes from the base fixture, whose members exist before this one is built.
    TestPrinting tp{ts.log};
};

// ---------------------------------------------------------------- opening and reading

TEST_F(Form11Test, BothReadersOpenInTheirLayoutBeforeTheFirstThought)
{
    auto g = open(0);
    EXPECT_EQ(g->windowTitle(), QStringLiteral("General Thoughts"));
    EXPECT_EQ(g->statusText(), QStringLiteral("General Thoughts"));
    EXPECT_EQ(g->deck().ThoughtCount(), 4);
    // The asterisk of the file has become a CR by the time the deck holds the record, and records
    // are numbered from 1.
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
    // The main window stays hidden for as long as the reader is open.
    EXPECT_FALSE(main->isVisible());
    g->close();
    flush();

    auto h = open(1);
    EXPECT_EQ(h->windowTitle(), QStringLiteral("Humorous Thoughts"));
    EXPECT_EQ(h->Command4->text(), QStringLiteral("&The Rest of the Story"));
    EXPECT_FALSE(h->Command4->isEnabled());
    EXPECT_TRUE(h->Panel3D5->isVisible());
    // isHidden() holds only if the button itself was hidden, whereas a false isVisible() would
    // also come from a hidden parent.
    EXPECT_TRUE(h->Command2->isHidden());
    EXPECT_FALSE(h->mEdit->isEnabled());
    EXPECT_FALSE(h->mO5->isVisible());
    // The humorous layout swaps menu entries: font, display colour, print and search go, and the
    // rest of the story and one colour entry for each of its two panels come.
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
    // The sample text "Display Area" belongs to the general reader; the humorous one opens with
    // nothing in the display.
    EXPECT_TRUE(shown(h).isEmpty());
}

// The sample text stands in the middle of the display area in both display modes, also
// where the window scales itself.
TEST_F(Form11Test, TheDisplayAreaSampleIsCentredInBothDisplayModes)
{
    for (const std::int16_t mode : {Display::Smaller, Display::FullScreen}) {
        SCOPED_TRACE(mode);
        appState().DisplayMode = mode;
        auto w = open(0);
        ASSERT_EQ(shown(w), QStringLiteral("Display Area"));
        // The label's geometry is relative to its parent and the panel's rect to itself, so the
        // centres compare directly as long as the label lies in that panel. Two pixels are allowed
        // for rounding when the layout is scaled.
        const QPoint centre = w->Label1->geometry().center();
        const QPoint area = w->Panel3D2->rect().center();
        EXPECT_LE(std::abs(centre.x() - area.x()), 2) << centre.x() << " " << area.x();
        EXPECT_LE(std::abs(centre.y() - area.y()), 2) << centre.y() << " " << area.y();
        w->close();
        flush();
    }
}

TEST_F(Form11Test, RandomOrderWithoutRepeatAndTheRestartMessagePerReader)
{
    auto w = open(0);
    // Five draws serve four presses. The second press draws slot 2 again, which has been shown,
    // and so goes on to slot 4; the last two presses take slots 1 and 3.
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
    // Runs while the message is up, and so checks the order: the deck has been cleared before the
    // user is told, not after the box is closed.
    ts.prompter.onMessage = [&](const MessageBoxSpec&) { EXPECT_EQ(w->deck().ShownCount, 0); };
    w->mON->trigger();
    flush();
    EXPECT_EQ(ts.log.only({"box"}), std::vector<QString>{kRestartGeneral});
    // Each restart reseeds the generator once.
    EXPECT_EQ(ts.random.reseeds, reseeds + 1);
    EXPECT_EQ(shown(w), QStringLiteral("A third\rof\rthree"));
    // The new cycle already counts the thought that followed the message.
    EXPECT_EQ(w->deck().ShownCount, 1);
}

TEST_F(Form11Test, HumorousReaderAlternatesThoughtAndTheRestOfItsStory)
{
    auto w = open(1);
    // The third draw is for the cycle after the restart: with two thoughts, the first two presses
    // use up the deck.
    ts.random.queue({pick(2, 2), pick(1, 2), pick(1, 2)});
    click(w->Command1);
    EXPECT_EQ(shown(w), QStringLiteral("Joke two"));
    EXPECT_TRUE(w->Panel3D4->caption().isEmpty());
    // Going on to another thought is blocked until the rest of this one has been read, in the
    // button and in the menu alike.
    EXPECT_FALSE(w->Command1->isEnabled());
    EXPECT_FALSE(w->mON->isEnabled());
    EXPECT_TRUE(w->mORest->isEnabled());
    // The focus has moved to the button for the rest of the story, so the space bar alone carries
    // the reader on. The key press that follows is sent to that button.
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
    // The restart clears the lower panel as well, or the end of the old story would stand under a
    // new thought.
    EXPECT_TRUE(w->Panel3D4->caption().isEmpty());
}

TEST_F(Form11Test, FileReadingKeepsLineBreaksAndStopsAtTheCapacity)
{
    QStringList many;
    for (int i = 1; i <= 220; ++i)
        many << QStringLiteral("T%1").arg(i);
    // Leading, doubled and trailing asterisks: each one becomes its own CR, with none trimmed or
    // merged, so two in a row leave an empty line.
    many[0] = QStringLiteral("*lead**gap*");
    folder.writeText(QStringLiteral("Thought1.Fil"), generalFile(many));
    std::vector<std::pair<QString, QString>> jokes;
    for (int i = 1; i <= 105; ++i)
        jokes.push_back({QStringLiteral("J%1").arg(i), QStringLiteral("R*%1").arg(i)});
    folder.writeText(QStringLiteral("Thought2.Fil"), humorousFile(jokes));

    auto g = open(0);
    // 215 of the 220 general thoughts are kept, then 100 of the 105 humorous ones. Records past
    // the capacity are dropped without stopping the reader from opening.
    EXPECT_EQ(g->deck().ThoughtCount(), 215);
    EXPECT_EQ(g->deck().record(1).text, QStringLiteral("\rlead\r\rgap\r"));
    EXPECT_EQ(g->deck().record(215).text, QStringLiteral("T215"));
    g->close();
    flush();
    auto h = open(1);
    EXPECT_EQ(h->deck().ThoughtCount(), 100);
    EXPECT_EQ(h->deck().record(100).rest, QStringLiteral("R\r100"));
}

TEST(Thoughts, AThoughtTheEndCutsInsideItsQuotesIsDropped)
{
    // The second record has no closing quote, as in a file cut short. A thought is taken only when
    // it is whole, so the part that was read is not shown.
    DelimitedTextFile general{QByteArray("\"One\"\r\n\"Two is cut sh")};
    const ThoughtList g = readThoughts(general, ThoughtKindOf::General);
    ASSERT_EQ(g.records.size(), 1u);
    EXPECT_EQ(g.records[0].text, QStringLiteral("One"));
    // For a humorous record a cut in the second field drops the record entirely: J2 is complete,
    // but a joke without its ending would be left.
    DelimitedTextFile humorous{QByteArray("\"J1\",\"R1\"\r\n\"J2\",\"R2 cut")};
    EXPECT_EQ(readThoughts(humorous, ThoughtKindOf::Humorous).records.size(), 1u);
}

// A record with nothing to show is no thought and takes no slot; the others keep their
// own line breaks.
TEST(Thoughts, RecordsWithoutTextAreSkipped)
{
    // Of five lines only the first and last have something to show. A blank line, a lone asterisk
    // and a field of blank and tab are skipped, yet "*Two" keeps its leading break because there
    // is text after it.
    DelimitedTextFile general{QByteArray("\"One\"\r\n\r\n\"*\"\r\n\" \t\"\r\n\"*Two\"\r\n")};
    const ThoughtList g = readThoughts(general, ThoughtKindOf::General);
    ASSERT_EQ(g.records.size(), 2u);
    EXPECT_EQ(g.records[0].text, QStringLiteral("One"));
    EXPECT_EQ(g.records[1].text, QStringLiteral("\rTwo"));

    // The text decides, not the rest. "Rest alone" goes with its empty thought, while J3 stays in
    // the list with an empty rest.
    DelimitedTextFile humorous{QByteArray("\"J1\",\"R1\"\r\n\"*\",\"Rest alone\"\r\n\"J3\",\"\"\r\n")};
    const ThoughtList h = readThoughts(humorous, ThoughtKindOf::Humorous);
    ASSERT_EQ(h.records.size(), 2u);
    EXPECT_EQ(h.records[1].text, QStringLiteral("J3"));
    EXPECT_EQ(h.records[1].rest, QString());

    // Two blank lines stand before a full set of records. If skipped records counted towards the
    // capacity, the last one kept would be T213 and not T215.
    QByteArray full("\r\n\r\n");
    for (int i = 1; i <= kGeneralCapacity; ++i)
        full += "\"T" + QByteArray::number(i) + "\"\r\n";
    DelimitedTextFile capacity{full};
    const ThoughtList c = readThoughts(capacity, ThoughtKindOf::General);
    ASSERT_EQ(c.records.size(), std::size_t(kGeneralCapacity));
    EXPECT_EQ(c.records.back().text, QStringLiteral("T215"));
}

TEST_F(Form11Test, AMissingEmptyOrUnreadableFileLeavesTheReaderOpenWithoutThoughts)
{
    // nullopt: no file at all.
    const std::pair<const char*, std::optional<QByteArray>> files[] = {
        {"missing", std::nullopt},
        {"empty", QByteArray()},
        {"no whole thought", QByteArray("\"Cut before its end")},
        {"blank lines only", QByteArray("\r\n\r\n")},
        {"blanks, tabs and line breaks only", QByteArray(" \t\r\n\"*\"\r\n\" ** \",\"\"\r\n")}};
    // Takes each file content through both kinds: run / 2 selects the content and run % 2 the
    // kind. Run 7, for example, is "blank lines only" in the humorous reader. Five contents make
    // ten runs.
    for (int run = 0; run < int(std::size(files)) * 2; ++run) {
        const auto& [what, content] = files[run / 2];
        const int kind = run % 2;
        SCOPED_TRACE(testing::Message() << what << ", kind " << kind);
        const QString name = kind == 0 ? QStringLiteral("Thought1.Fil") : QStringLiteral("Thought2.Fil");
        // SetUp has written both files, so the missing case has to remove its file; leaving it
        // unwritten would test a good one.
        if (content)
            folder.writeBytes(name, *content);
        else
            folder.remove(name);
        ts.log.clear();
        auto w = open(kind);
        ASSERT_TRUE(w);
        // Exactly one message and no beep: opening must not report the same file twice.
        EXPECT_EQ(ts.log.only({"box", "beep"}), std::vector<QString>{kLoadError});
        EXPECT_TRUE(w->isVisible());
        // The window stays open and is not marked as failed, so the reader can still be used and
        // closed in the normal way.
        EXPECT_FALSE(w->LoadFailed);
        EXPECT_EQ(appState().ActivityVariant, 0);
        EXPECT_EQ(w->deck().ThoughtCount(), 0);
        if (kind == 1) {
            // The one-panel layout stays, under the humorous caption.
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Humorous Thoughts"));
            EXPECT_EQ(w->Command4->text(), QStringLiteral("S&earch"));
            EXPECT_FALSE(w->Panel3D5->isVisible());
            EXPECT_FALSE(w->Toolbar2->buttonVisible(1));
            // The widened middle button has the row to itself: no Print under it.
            EXPECT_FALSE(w->Command2->isVisible());
            for (QWidget* other : {static_cast<QWidget*>(w->Command1), static_cast<QWidget*>(w->Command3)})
                EXPECT_FALSE(w->Command4->geometry().intersects(other->geometry())) << other->objectName().toStdString();
        }

        // Start shows the restart message, then nothing; Print and Copy stay off.
        ts.log.clear();
        // With no thoughts, zero shown equals the whole deck, so the first press already counts as
        // the end of a cycle. The reader must then stop with an empty display and not go on
        // looking for a thought to draw.
        click(w->Command1);
        EXPECT_EQ(ts.log.only({"box"}), std::vector<QString>{kind == 0 ? kRestartGeneral : kRestartHumorous});
        EXPECT_TRUE(shown(w).isEmpty());
        if (kind == 0) {
            EXPECT_FALSE(printAndCopy(w));
            // Searching an empty deck must end with the usual message for no match. Only the
            // general reader has a search, hence the check on the kind.
            click(w->Command4);
            search(w, QStringLiteral("x"));
            EXPECT_EQ(message(w), QStringLiteral("No Matches were Found!"));
        }
        w->close();
        flush();
        // Puts good files back, so the next run meets only the fault it sets up itself.
        folder.writeText(QStringLiteral("Thought1.Fil"), generalFile({"a"}));
        folder.writeText(QStringLiteral("Thought2.Fil"), humorousFile({{"a", "b"}}));
    }
}

TEST_F(Form11Test, AFileWithOneThoughtShowsItAgainAfterEachRestart)
{
    folder.writeText(QStringLiteral("Thought1.Fil"), generalFile({"Only"}));
    auto w = open(0);
    // No draw needs to be queued here: with one thought, n * r + 1 is cut to 1 for any r from 0 up
    // to but not including 1.
    click(w->Command1);
    EXPECT_EQ(shown(w), QStringLiteral("Only"));
    EXPECT_EQ(ts.log.count(QStringLiteral("box")), 0);
    for (int i = 0; i < 2; ++i) {
        click(w->Command1);
        EXPECT_EQ(shown(w), QStringLiteral("Only"));
    }
    // The first press shows the thought without a message; each of the two later ones finds the
    // deck used up and restarts it.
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
    // The reading button is off while the search box is open, so the two ways of moving through
    // the deck cannot be mixed.
    EXPECT_FALSE(w->Command1->isEnabled());
    EXPECT_EQ(w->statusText(), QStringLiteral("Search"));
    // Esc acts on the cancel button. While the box is open that is Command6, so Esc closes the
    // search and leaves the window open.
    EXPECT_EQ(w->cancelButton(), w->Command6);

    struct Step {
        const char* typed;  // nullptr: press Command5 with the text as it stands
        QString thought;    // shown after the press
        QString message;
        const char* caption;
        bool printAndCopy;
    };
    // The steps run in order on one window, and each relies on the caption and position the last
    // one left. "e" first matches "Second one", since "First thought" has no e, and the next press
    // goes on to the third thought. "third of" finds nothing because the record holds a CR between
    // the words and not a blank.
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
        // A row without text leaves the field untouched, because a new text would start a new
        // search where the row means to continue the old one.
        if (s.typed)
            w->Text1->setText(QString::fromLatin1(s.typed));
        click(w->Command5);
        EXPECT_EQ(shown(w), s.thought);
        EXPECT_EQ(message(w), s.message);
        EXPECT_EQ(w->Command5->text(), QString::fromLatin1(s.caption));
        // Print and Copy follow what is on display: on with a thought found, off when a message
        // has taken its place.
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
    // The cancel button is handed back to Command3, so the next Esc closes the window again.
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
    // One thought was drawn and three more are found by searching, so all four have been shown.
    // The caption is put back after each search, so that each text begins as a new one.
    for (const char* text : {"second", "third", "fourth"}) {
        search(w, QString::fromLatin1(text));
        w->Command5->setText(QStringLiteral("&Begin"));
    }
    EXPECT_EQ(w->deck().ShownCount, 4);

    // An old text lies in the clipboard, so the check can tell a copy that replaced it from one
    // that did nothing.
    tp.clipboard.text = QStringLiteral("old");
    w->mOCop->trigger();
    flush();
    EXPECT_EQ(tp.clipboard.text, QStringLiteral("Fourth kind word"));
    EXPECT_EQ(ts.log.last(), QStringLiteral("box Information Ok 'Copy Option' 'Thought has been copied to the "
                                            "Windows Clipboard.'"));
    // The search box has to close first, since Command1 is disabled while it is open.
    click(w->Command6);
    ts.log.clear();
    ts.random.queue(pick(2, 4));
    click(w->Command1);
    // Only one thought had come from a draw, yet the restart message appears: thoughts found by
    // the search count towards the cycle.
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
    // Opens the popup, notes whether Copy is in it, and closes it again. This needs ShowPopupMenu
    // to return while the menu is still open. After closing, Copy must be hidden again, because
    // the same menu also serves the menu bar.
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
    // Opening the search takes Copy away again, although a thought had been displayed.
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
    // The side button, the menu entry and F1 each ask for help once, which makes the three calls
    // counted below.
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
    // The chosen entry is left in the shared state as the next activity while this window closes.
    // Nothing had been changed, so no question to save comes up.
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
    // No to the colour question means the default colour, not a cancel, and so counts as a change
    // to save. The second No, to the question on leaving, is what keeps the record empty.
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
    // close() goes past the Exit command, so even a changed panel colour is dropped without a
    // question.
    w->close();
    flush();
    EXPECT_EQ(ts.log.count(QStringLiteral("box")), 0);
}


// ---------------------------------------------------------------- display settings

// Record n of a 20-byte record file as written: length, characters, zero filler.
QByteArray recordBytes(const QString& text)
{
    // The first two bytes are the length, low byte first, and the text starts at offset 2. "255"
    // gives 3, 0, the three digits and fifteen zero bytes. At most 18 characters fit, so a longer
    // text must not be passed.
    QByteArray bytes(20, '\0');
    bytes[0] = char(text.size());
    for (int i = 0; i < text.size(); ++i)
        bytes[2 + i] = text[i].toLatin1();
    return bytes;
}

// Adds a font measure that the tests control, so that results do not depend on the fonts
// installed, and helpers for the settings file.
class Form11SettingsTest : public Form11Test {
protected:
    void SetUp() override
    {
        Form11Test::SetUp();
        // Fits at any size unless a test says otherwise.
        Form11::setDisplayMeasure([](const FontChoice& f, const QString&) { return FontMeasure{f.size, 100, 100}; });
    }
    void TearDown() override
    {
        // The measure is static and outlives the window, so it is cleared here; otherwise it would
        // reach the tests that follow.
        Form11::setDisplayMeasure({});
        Form11Test::TearDown();
    }
    // Records are counted from 1 and are 20 bytes long: record 2 is bytes 20 to 39.
    QByteArray record(int n) const { return folder.readBytes(QStringLiteral("GColor2.Fil")).mid((n - 1) * 20, 20); }
    void exitSaving(Form11* w)
    {
        // The answer must be queued before the command, because the question is asked while the
        // command runs.
        ts.prompter.queueAnswer(MsgAnswer::Yes);
        w->mOEx->trigger();
        flush();
    }
};

TEST_F(Form11SettingsTest, GeneralSettingsRoundTripByteExactTouchingNoOtherRecord)
{
    // Settings of other activities share the file. They are written first so the test can show
    // that saving the reader's own records leaves them alone.
    WriteTextRecord(SettingsRecord::SavedPanelColorHangman, QStringLiteral("12345"));
    WriteTextRecord(SettingsRecord::SavedPanelColorForm9, QStringLiteral("Default"));
    const QByteArray before12 = record(12);
    auto w = open(0);
    ts.prompter.queueFont(FontChoice{QStringLiteral("Arial"), 13.5, false, true, true, false, rgb(255, 0, 0)});
    w->mODD->trigger();
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    ts.prompter.queueColor(rgb(0, 255, 0));
    w->mOC->trigger();
    flush();
    EXPECT_EQ(w->printTextColor(), rgb(255, 0, 0));
    exitSaving(w);

    // Colours are stored as decimal numbers with red in the lowest byte: green 255 is 255 * 256 =
    // 65280, and pure red is 255.
    EXPECT_EQ(record(1), recordBytes(QStringLiteral("65280")));
    EXPECT_EQ(record(2), recordBytes(QStringLiteral("255")));
    EXPECT_EQ(record(3), recordBytes(QStringLiteral("Arial")));
    EXPECT_EQ(record(4), recordBytes(QStringLiteral("13.5")));
    EXPECT_EQ(record(31), recordBytes(QStringLiteral("False")));
    EXPECT_EQ(record(32), recordBytes(QStringLiteral("True")));
    EXPECT_EQ(record(12), before12);
    EXPECT_EQ(ReadTextRecord(SettingsRecord::SavedPanelColorForm9), QStringLiteral("Default"));
    // These four records lie between the ones written and were not set, so they must hold zero
    // bytes and no leftovers.
    for (int n : {5, 6, 7, 8})
        EXPECT_EQ(record(n), QByteArray(20, '\0')) << n;

    // The next opening reads them back, all but the size; underline lasted one opening.
    w = open(0);
    EXPECT_EQ(w->Panel3D2->backColor(), rgb(0, 255, 0));
    EXPECT_EQ(w->Label1->foreColor(), rgb(255, 0, 0));
    EXPECT_EQ(w->displayFont().name, QStringLiteral("Arial"));
    EXPECT_FALSE(w->displayFont().bold);
    EXPECT_TRUE(w->displayFont().italic);
    EXPECT_FALSE(w->displayFont().underline);
    EXPECT_DOUBLE_EQ(w->displayFontSize(), 18);
    EXPECT_EQ(w->printTextColor(), WinColor(0)); // black until a font is chosen here

    // "Default" for the display area follows the default colour; a long name is refused alone.
    ts.prompter.queueAnswer(MsgAnswer::No);
    w->mOC->trigger();
    // This name has 20 characters and a record holds 18, so it cannot be stored. Size and bold
    // from the same choice are still saved, and the old name Arial stays.
    ts.prompter.queueFont(FontChoice{QStringLiteral("A Font Name Too Long"), 20, true, false, false, false, 0});
    w->mODD->trigger();
    exitSaving(w);
    EXPECT_EQ(ReadTextRecord(SettingsRecord::ThoughtsDisplayColor), QStringLiteral("Default"));
    EXPECT_EQ(ReadTextRecord(SettingsRecord::ThoughtsFontName), QStringLiteral("Arial"));
    EXPECT_EQ(ReadTextRecord(SettingsRecord::ThoughtsFontSize), QStringLiteral("20"));
    EXPECT_EQ(ReadTextRecord(SettingsRecord::ThoughtsBold), QStringLiteral("True"));
    EXPECT_EQ(ts.log.count(QStringLiteral("box Exclamation")), 0) << "a refused name is no failed save";

    // A disk that fails says so once, naming the file; the choice holds for the run.
    w = open(0);
    // Taken now, because the window is gone by the time the message is compared.
    const QString title = w->windowTitle();
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    ts.prompter.queueColor(rgb(0, 0, 255));
    w->mOC->trigger();
    flush();
    const QByteArray before = folder.readBytes(QStringLiteral("GColor2.Fil"));
    ts.log.clear();
    {
        // The failure ends with this block, so the checks below read the file on a working disk.
        FailingDisk disk(1);
        exitSaving(w);
    }
    EXPECT_EQ(ts.log.count(QStringLiteral("box Exclamation Ok '%1' 'The display settings could not be saved: "
                                          "GColor2.Fil cannot be written.")
                               .arg(title)),
              1);
    // The bytes in the file are the old ones, while the value read through ReadTextRecord is the
    // new one: 255 * 65536 = 16711680 for blue. The choice therefore lives on in memory after the
    // failed write.
    EXPECT_EQ(folder.readBytes(QStringLiteral("GColor2.Fil")), before);
    EXPECT_EQ(ReadTextRecord(SettingsRecord::ThoughtsDisplayColor), QStringLiteral("16711680"));
}

TEST_F(Form11SettingsTest, UnusableRecordsFallBack)
{
    // "abc" is no number and no truth value, so it is unusable in five of the records. As a font
    // name it could be taken at its word, so the name record gets an empty text.
    for (int n : {1, 2, 3, 4, 31, 32})
        WriteTextRecord({SettingsFile::GColor2, 20, n}, n == 3 ? QString() : QStringLiteral("abc"));
    auto w = open(0);
    EXPECT_EQ(w->Panel3D2->backColor(), consoleColor(15));
    EXPECT_EQ(w->Label1->foreColor(), WinColor(0));
    EXPECT_EQ(w->displayFont().name, QStringLiteral("MS Sans Serif"));
    EXPECT_TRUE(w->displayFont().bold);
    EXPECT_FALSE(w->displayFont().italic);
    w->close();
    flush();
    WriteTextRecord(SettingsRecord::ThoughtsHumorousUpperPanelColor, QStringLiteral("-5"));
    WriteTextRecord(SettingsRecord::ThoughtsHumorousLowerPanelColor, QStringLiteral("Default"));
    auto h = open(1);
    // A negative number is no colour and falls back to the upper panel's own first colour.
    // "Default" is a valid entry with another meaning: the panel takes the background of a
    // control.
    EXPECT_EQ(h->Panel3D2->backColor(), WinColor(0x80FFFF));
    EXPECT_EQ(h->Panel3D4->backColor(), controlBackColor(h->Label2));
}

TEST_F(Form11SettingsTest, EachHumorousPanelKeepsItsOwnDefaultMark)
{
    struct Case {
        MsgAnswer upper;
        MsgAnswer lower;
        QString record7;
        QString record8;
    };
    const WinColor chosen = rgb(10, 20, 30);
    // The record holds the colour in decimal: 10 + 20 * 256 + 30 * 65536 = 1971210.
    const QString digits = QString::number(chosen);
    const Case cases[] = {
        {MsgAnswer::No, MsgAnswer::Yes, QStringLiteral("Default"), digits},
        {MsgAnswer::Yes, MsgAnswer::No, digits, QStringLiteral("Default")},
    };
    for (const Case& c : cases) {
        auto w = open(1);
        // The upper panel is set first, then the lower, with opposite answers. One mark shared by
        // both panels would write the same text to both records. A colour is queued only after
        // Yes, because No opens no dialog and the unused colour would be left for a later one.
        for (auto [answer, action] : {std::pair{c.upper, w->mOUp}, std::pair{c.lower, w->mOL}}) {
            ts.prompter.queueAnswer(answer);
            if (answer == MsgAnswer::Yes)
                ts.prompter.queueColor(chosen);
            action->trigger();
        }
        exitSaving(w);
        EXPECT_EQ(ReadTextRecord(SettingsRecord::ThoughtsHumorousUpperPanelColor), c.record7);
        EXPECT_EQ(ReadTextRecord(SettingsRecord::ThoughtsHumorousLowerPanelColor), c.record8);
        // The last question is the one about saving, and it names only the panel colours, since
        // this reader has no font command.
        EXPECT_EQ(ts.log.only({"box Question"}).back(),
                  QStringLiteral("box Question YesNo 'Color Changes' 'Save changes made to Panel Colors?'"));
    }
}

TEST_F(Form11SettingsTest, BothConflictMessagesLeaveTheColoursAsTheyWere)
{
    auto w = open(0);
    // The panel is white on a first run, so white text would vanish. The whole font choice is
    // refused with its colour: the name stays MS Sans Serif and nothing counts as changed.
    ts.prompter.queueFont(FontChoice{QStringLiteral("Arial"), 12, false, false, false, false, consoleColor(15)});
    w->mODD->trigger();
    flush();
    EXPECT_EQ(ts.log.only({"beep", "box"}),
              (std::vector<QString>{QStringLiteral("beep"),
                                    QStringLiteral("box Critical Ok 'Color Conflict' 'Color selected will cause both "
                                                   "the\rPanel and Font color to be the same.\rThis would make the "
                                                   "words disappear.'")}));
    EXPECT_EQ(w->displayFont().name, QStringLiteral("MS Sans Serif"));
    EXPECT_FALSE(w->PanelColorChanged);

    ts.log.clear();
    ts.prompter.queueAnswer(MsgAnswer::Yes);
    // The same conflict from the other side: a black panel under black text. It has its own
    // message, and the panel stays white.
    ts.prompter.queueColor(WinColor(0));
    w->mOC->trigger();
    flush();
    EXPECT_EQ(ts.log.last(), QStringLiteral("box Critical Ok 'Color Conflict' 'Selected Color would cause a "
                                            "conflict with Text and Background Colors!'"));
    EXPECT_EQ(w->Panel3D2->backColor(), consoleColor(15));
    EXPECT_FALSE(w->PanelColorChanged);
}

TEST(ThoughtsFontReduction, ReducesInHalfPointsOrGivesUpOnAFontThatDoesNotScale)
{
    // A scalable font: 100 twips a point; the area is 3000 wide.
    const auto scalable = [](double size) { return FontMeasure{size, size * 100, 200}; };
    // Reports 72 points whatever size is asked for, as a font with one fixed size would. Reducing
    // step by step would never get there, so the result is the fallback size of 14.
    const auto fixed = [](double) { return FontMeasure{72, 7200, 200}; };
    struct Case {
        double size;
        std::function<FontMeasure(double)> measure;
        FontReduction::Outcome outcome;
        double result;
    };
    // The area is 3000 wide. At 30.5 points the text is 3050 wide, so reduction begins; 30 and
    // 29.5 leave 0 and 50 twips, and 29 is the first to leave 100. A size that fits from the start
    // needs no such reserve, which is why 30 passes unchanged.
    const Case cases[] = {
        {30, scalable, FontReduction::Outcome::Fits, 30},       // exactly the full width
        {72, scalable, FontReduction::Outcome::Reduced, 29},    // with 100 twips to spare
        {30.5, scalable, FontReduction::Outcome::Reduced, 29},  // always at least one step
        {72, fixed, FontReduction::Outcome::NotScalable, 14},
    };
    for (const Case& c : cases) {
        // The height of 200 is well within the 1000 allowed, so the width alone decides.
        const FontReduction r = reduceDisplayFont(c.size, c.measure, 3000, 1000);
        EXPECT_EQ(r.outcome, c.outcome) << c.size;
        EXPECT_DOUBLE_EQ(r.size, c.result) << c.size;
    }
}

TEST_F(Form11SettingsTest, ALargeFontIsReducedWithItsMessage)
{
    // The measure makes 40 points exactly 8659 wide. That leaves 1 twip of 8660, too little once
    // reduction has begun; 39.5 points are about 8551 wide and leave some 109, so the steps down
    // from 72 stop there.
    const double areaWidth = 8660 - 1; // a hair under the display area
    // Captures by value, because the measure stays set until TearDown, after the locals of this
    // test are gone.
    Form11::setDisplayMeasure([=](const FontChoice& f, const QString& text) {
        EXPECT_EQ(text, QString(27, QLatin1Char('N')));
        return FontMeasure{f.size, f.size * areaWidth / 40, 300};
    });
    auto w = open(0);
    ts.log.clear();
    ts.prompter.queueFont(FontChoice{QStringLiteral("Arial"), 72, true, false, false, false, 0});
    w->mODD->trigger();
    flush();
    EXPECT_EQ(ts.log.only({"box", "pointer Hourglass"}),
              (std::vector<QString>{QStringLiteral("pointer Hourglass"),
                                    QStringLiteral("box Information Ok 'Font Size Reduction Routine' 'Selected font "
                                                   "size is too large for thoughts to display properly.\rFont size "
                                                   "will be reduced.'")}));
    EXPECT_DOUBLE_EQ(w->displayFontSize(), 39.5);
    // The sample is visible again after the measuring, at its reduced size.
    EXPECT_TRUE(w->Label1->isVisible());
    EXPECT_EQ(w->Label1->caption(), QStringLiteral("Display Area"));
}

// ---------------------------------------------------------------- printing

class Form11PrintTest : public Form11Test {
protected:
    // Queues the draw for the wanted slot and presses Start, since printing is possible only with
    // a thought on display.
    QPointer<Form11> openOnThought(int slot)
    {
        auto w = open(0);
        ts.random.queue(pick(slot, 4));
        click(w->Command1);
        return w;
    }
    // The boxes of the print panel show font name, size and orientation at 0, 1 and 2, each with a
    // leading blank that the comparisons include.
    static QString box(Form11* w, int i) { return w->Panel3D80[std::size_t(i)]->caption(); }
};

TEST_F(Form11PrintTest, AThreeLineThoughtIsCentredLineByLineAndAsABlock)
{
    auto w = openOnThought(3);
    click(w->Command2);
    ASSERT_TRUE(w->printPanelShown());
    // While the print panel covers the reader its menus are off and the popup is taken away, so no
    // reader command can change the thought under the preview.
    EXPECT_FALSE(w->mO->menuAction()->isEnabled());
    EXPECT_FALSE(w->mEdit->isEnabled());
    EXPECT_EQ(w->popupMenu(), nullptr);
    const PageModel& page = w->VSPrinter1->page();
    const PrintFont font{QStringLiteral("Times New Roman"), 24, true};
    EXPECT_EQ(w->printerSettings(), font);
    ASSERT_EQ(page.runs.size(), 3u);
    const int h = lineHeight(font);
    const int centre = page.setup.width / 2;
    // Half the page height less half the block of three lines. With a page of 15840 and a line
    // height of 501, that is 7920 - 751 = 7169. The integer divisions are done in this order
    // because the positions are compared exactly.
    const int top = page.setup.height / 2 - 3 * h / 2;
    const QStringList lines{"A third", "of", "three"};
    for (int i = 0; i < 3; ++i) {
        const TextRun& run = page.runs[std::size_t(i)];
        EXPECT_EQ(run.text, lines[i]);
        // Each line is centred by its own width, so the three lines start at different places.
        EXPECT_EQ(run.x, centre - textWidth(font, lines[i]) / 2);
        EXPECT_EQ(run.y, top + i * h);
        EXPECT_EQ(run.font, font);
        EXPECT_EQ(run.color, WinColor(0));
    }
    EXPECT_EQ(box(w, 0), QStringLiteral(" Times New Roman"));
    EXPECT_EQ(box(w, 1), QStringLiteral(" 24"));
    EXPECT_EQ(box(w, 2), QStringLiteral(" Portrait"));
    EXPECT_TRUE(w->SSCommand80[2]->hasFocus());

    // Print sends the very page the preview shows, under the busy pointer.
    ts.log.clear();
    click(w->SSCommand80[4]);
    ASSERT_EQ(tp.printer.printed.size(), 1u);
    EXPECT_EQ(tp.printer.printed[0], page);
    // The busy pointer comes before the print and the normal one after it. No box appears, as a
    // print that works needs no message.
    EXPECT_EQ(ts.log.only({"pointer", "print", "box"}),
              (std::vector<QString>{"pointer Hourglass", "print Printed 3", "pointer Default"}));
    EXPECT_TRUE(w->printPanelShown());
}

TEST_F(Form11PrintTest, WideLinesStartAtTheLeftMarginAndWrapInsideTheMargins)
{
    const PrintFont font{QStringLiteral("Times New Roman"), 48};
    const QString wide = QStringLiteral("words enough to run well past the right margin of the page");
    // The page is built without a window, on the default set-up: 12240 by 15840 twips with margins
    // of 1440.
    const PageModel page = buildThoughtPage(QStringLiteral("Short\r") + wide, font, 0, PageSetup{}, false);
    ASSERT_GE(page.runs.size(), 3u);
    EXPECT_EQ(page.runs[0].text, QStringLiteral("Short"));
    QStringList rest;
    for (std::size_t i = 1; i < page.runs.size(); ++i) {
        EXPECT_EQ(page.runs[i].x, 1440);
        // The right limit is 12240 - 1440 = 10800. A line too wide to be centred starts at the
        // left margin, and so do the lines it wraps into.
        EXPECT_LE(page.runs[i].x + textWidth(font, page.runs[i].text), 12240 - 1440);
        rest << page.runs[i].text;
    }
    // Joining the pieces with blanks must give the text back, which shows that it broke between
    // words and that none was lost or repeated.
    EXPECT_EQ(rest.join(QLatin1Char(' ')), wide);
    // The wrapped block is what is centred.
    const int h = lineHeight(font);
    EXPECT_EQ(page.runs[0].y, 15840 / 2 - int(page.runs.size()) * h / 2);
}

TEST_F(Form11PrintTest, PrintFontFollowsTheDisplayFontWithItsFallbacks)
{
    // This fixture does not set a measure of its own, so the test sets one and has to clear it at
    // the end.
    Form11::setDisplayMeasure([](const FontChoice& f, const QString&) { return FontMeasure{f.size, 100, 100}; });
    struct Case {
        const char* display;
        bool printerTakesTimes;
        QString expected;
    };
    // The printer's list has "arial" in lower case, so names are matched without regard to case.
    // MS Serif and an unknown face both go to Times New Roman, and if the printer lacks that too,
    // Courier is used although it is not in the list.
    const Case cases[] = {
        {"Arial", true, QStringLiteral("Arial")},
        {"MS Serif", true, QStringLiteral("Times New Roman")},
        {"No Such Face", true, QStringLiteral("Times New Roman")},
        {"No Such Face", false, QStringLiteral("Courier")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        // Set afresh for each row, or the Times New Roman added for an earlier one would remain in
        // the list.
        tp.printer.fonts = {QStringLiteral("arial")};
        if (c.printerTakesTimes)
            tp.printer.fonts.insert(QStringLiteral("times new roman"));
        auto w = openOnThought(1);
        ts.prompter.queueFont(FontChoice{QString::fromLatin1(c.display), 12, true, false, false, false, 0});
        w->mODD->trigger();
        click(w->Command2);
        EXPECT_EQ(box(w, 0), QLatin1Char(' ') + c.expected);
        // The name follows the display font but the size does not: 12 points on the display still
        // print at 24.
        EXPECT_EQ(box(w, 1), QStringLiteral(" 24"));
        EXPECT_TRUE(w->Panel3d82->font().bold());
        EXPECT_EQ(w->VSPrinter1->page().runs[0].font.name, c.expected);
        w->close();
        flush();
    }
    Form11::setDisplayMeasure({});
}

TEST_F(Form11PrintTest, FontChoiceAutoSizePageSetupAndCopy)
{
    auto w = openOnThought(2);
    click(w->Command2);
    // A cancelled font dialog changes nothing; a red choice makes the page and sample red.
    const PageModel before = w->VSPrinter1->page();
    click(w->SSCommand80[0]);
    EXPECT_EQ(w->VSPrinter1->page(), before);
    ts.prompter.queueFont(FontChoice{QStringLiteral("Arial"), 30, false, true, false, false, rgb(255, 0, 0)});
    click(w->SSCommand80[0]);
    EXPECT_EQ(box(w, 0), QStringLiteral(" Arial"));
    EXPECT_EQ(box(w, 1), QStringLiteral(" 30"));
    EXPECT_EQ(w->Panel3d82->foreColor(), rgb(255, 0, 0));
    EXPECT_EQ(w->VSPrinter1->page().runs[0].color, rgb(255, 0, 0));

    click(w->SSCommand2);
    // Auto Size picks the largest whole size at which 42 letters n fit across the full page width.
    // The two checks that follow pin it from both sides: this size fits, and one point more does
    // not.
    const int size = autoSizePrintFont(w->printerSettings(), 12240);
    EXPECT_EQ(box(w, 1), QStringLiteral(" %1").arg(size));
    const PrintFont sized{QStringLiteral("Arial"), double(size), false, true};
    EXPECT_LE(textWidth(sized, QString(42, QLatin1Char('n'))), 12240);
    EXPECT_GT(textWidth({QStringLiteral("Arial"), double(size + 1), false, true}, QString(42, QLatin1Char('n'))), 12240);
    // Auto Size also sets the margins to 0, so the whole 12240 of the page is usable.
    EXPECT_EQ(w->VSPrinter1->page().setup.marginLeft, 0);

    tp.printer.setupAnswers = {PageOrientation::Landscape};
    click(w->SSCommand80[1]);
    EXPECT_EQ(box(w, 2), QStringLiteral(" Landscape"));
    // Landscape swaps the sides of the page, so the width becomes the former height of 15840.
    EXPECT_EQ(w->VSPrinter1->page().setup.width, 15840);
    EXPECT_EQ(w->VSPrinter1->page().setup.marginTop, 0); // margins stay 0 after Auto Size

    ts.log.clear();
    click(w->SSCommand80[3]);
    EXPECT_FALSE(tp.clipboard.image.isNull());
    EXPECT_EQ(ts.log.last(), QStringLiteral("box Information Ok 'Copy Option' 'Current Page has been copied to the "
                                            "Windows Clipboard.'"));
    // A clipboard that refuses the picture brings no message, and above all not the one saying
    // that the page was copied.
    tp.clipboard.works = false;
    ts.log.clear();
    click(w->SSCommand80[3]);
    EXPECT_EQ(ts.log.count(QStringLiteral("box")), 0);

    // A cancelled print dialog prints nothing and says so.
    tp.printer.printResult = PrintResult::Cancelled;
    click(w->SSCommand80[4]);
    EXPECT_EQ(ts.log.last(), QStringLiteral("box Information Ok 'Print' 'Nothing was printed.'"));
}

TEST_F(Form11PrintTest, EachOpeningStartsInPortraitWhateverTheLastSetUp)
{
    auto w = openOnThought(1);
    click(w->Command2);
    tp.printer.setupAnswers = {PageOrientation::Landscape};
    click(w->SSCommand80[1]);
    EXPECT_EQ(w->VSPrinter1->page().setup.orientation, PageOrientation::Landscape);
    // This button closes the panel and the next press opens it again. The set-up lasts as long as
    // the window does; only a new window begins in portrait.
    click(w->SSCommand80[2]);
    click(w->Command2); // closing the panel keeps the set-up
    EXPECT_EQ(w->VSPrinter1->page().setup.orientation, PageOrientation::Landscape);
    w->close();
    flush();
    w = openOnThought(1);
    click(w->Command2);
    EXPECT_EQ(box(w, 2), QStringLiteral(" Portrait"));
    EXPECT_EQ(w->VSPrinter1->page().setup.width, 12240);
    EXPECT_EQ(w->VSPrinter1->page().setup.orientation, PageOrientation::Portrait);
}

// Both printouts through the real printer service: a PDF the disk cannot take whole is
// told, naming the file, and leaves no file that looks printed; a print cancelled at
// the question to replace a file says that nothing was printed.
TEST_F(Form11PrintTest, BothPrintoutsTellAPdfTheDiskCouldNotTakeAndACancel)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    QtPrinterService real(pdf);
    // Puts the real printer in place of the double for this test and keeps the clipboard double.
    // It is declared after the printer, so it is undone before the printer is destroyed.
    PrintingScope scope({&real, &tp.clipboard});
    // Takes the print command of either window through both failures in turn: a disk that is full,
    // then a refused replacement. A failed ASSERT inside leaves only this function, not the test.
    const auto check = [&](const std::function<void()>& print) {
        ts.log.clear();
        {
            // Files may grow to only 1000 bytes within this block, too few for the page. The limit
            // is lifted at the end of the block, since the second half has to create a file.
            const FileSizeLimit full(1000);
            ASSERT_TRUE(full.active());
            print();
        }
        EXPECT_EQ(ts.log.only({"box"}), std::vector<QString>{QStringLiteral(
                                            "box Exclamation Ok 'Print' 'The page could not be printed: page.pdf could "
                                            "not be written.'")});
        EXPECT_FALSE(QFileInfo::exists(pdf));

        // An empty file under the same name is enough to bring up the question about replacing it,
        // which gets a No. The log then has two boxes: the question and the notice.
        QFile earlier(pdf);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.close();
        ts.prompter.queueAnswer(MsgAnswer::No);
        ts.log.clear();
        print();
        ASSERT_EQ(ts.log.only({"box"}).size(), 2u);
        EXPECT_EQ(ts.log.only({"box"}).back(), QStringLiteral("box Information Ok 'Print' 'Nothing was printed.'"));
        // Cleared away so that the second caller starts without a file, as the first did.
        QFile::remove(pdf);
    };

    auto w = openOnThought(3);
    click(w->Command2);
    {
        SCOPED_TRACE("thoughts reader");
        check([&] { click(w->SSCommand80[4]); });
    }
    w->close();
    flush();
    QPointer<DateF> date = new DateF;
    date->show();
    flush();
    {
        SCOPED_TRACE("date utility");
        check([&] { click(date->Command2); });
    }
    date->close();
    flush();
}

// The reader's page set-up is its own: the date utility, printed later in the same run,
// prints on the printer's own portrait page.
TEST_F(Form11PrintTest, TheReadersSetUpDoesNotCarryIntoTheDatePrintout)
{
    auto w = openOnThought(1);
    click(w->Command2);
    tp.printer.setupAnswers = {PageOrientation::Landscape};
    click(w->SSCommand80[1]);
    // Printing once in landscape gives the set-up a chance to stick to the printer, which the date
    // printout below would then show.
    click(w->SSCommand80[4]);
    ASSERT_EQ(tp.printer.printed.size(), 1u);
    EXPECT_EQ(tp.printer.printed[0].setup.orientation, PageOrientation::Landscape);
    w->close();
    flush();

    QPointer<DateF> date = new DateF;
    date->show();
    flush();
    date->PrintDatePage();
    ASSERT_EQ(tp.printer.printed.size(), 2u);
    EXPECT_EQ(tp.printer.printed[1].setup, PageSetup{});
    date->close();
    flush();
}

TEST_F(Form11PrintTest, GuideLinesAreKeptInRecord10ForTheNextOpening)
{
    auto w = openOnThought(1);
    click(w->Command2);
    click(w->SSOption82[1]);
    EXPECT_TRUE(w->VSPrinter1->page().guideLines);
    // The choice is stored on the click itself, not on leaving, and the preview follows at once.
    EXPECT_EQ(ReadTextRecord(SettingsRecord::ThoughtsPreviewGuideLines), QStringLiteral("1"));
    w->close();
    flush();
    w = openOnThought(1);
    // The option is already set when the window opens, before the print panel has been shown.
    EXPECT_TRUE(w->SSOption82[1]->value());
    click(w->Command2);
    EXPECT_TRUE(w->VSPrinter1->page().guideLines);
    click(w->SSOption82[0]);
    EXPECT_EQ(ReadTextRecord(SettingsRecord::ThoughtsPreviewGuideLines), QStringLiteral("0"));
}

// A choice the disk cannot keep is told once each time, and the preview follows it all
// the same; a save that works, and the stored choice read back while loading, say nothing.
TEST_F(Form11PrintTest, AGuideLineChoiceThatCannotBeSavedIsToldAndStillShows)
{
    auto w = openOnThought(1);
    click(w->Command2);
    const QString notSaved = QStringLiteral("box Exclamation Ok 'General Thoughts' 'The guide line choice could not "
                                            "be saved: GColor3.Fil cannot be written.'");
    const QByteArray before = folder.readBytes(QStringLiteral("GColor3.Fil"));
    ts.log.clear();
    {
        FailingDisk disk(1);
        click(w->SSOption82[1]);
        EXPECT_TRUE(w->VSPrinter1->page().guideLines);
        click(w->SSOption82[0]);
        EXPECT_FALSE(w->VSPrinter1->page().guideLines);
        click(w->SSOption82[1]);
        EXPECT_TRUE(w->VSPrinter1->page().guideLines);
    }
    // Three choices under the failing disk give three messages, one for each click; earlier
    // failures do not silence later ones.
    EXPECT_EQ(ts.log.only({"box"}), std::vector<QString>(3, notSaved));
    EXPECT_EQ(folder.readBytes(QStringLiteral("GColor3.Fil")), before);

    ts.log.clear();
    // Two clicks, because the option is already on: it must go off first for the second click to
    // be a change that is saved.
    click(w->SSOption82[0]);
    click(w->SSOption82[1]);
    EXPECT_TRUE(ts.log.only({"box"}).empty());
    EXPECT_EQ(ReadTextRecord(SettingsRecord::ThoughtsPreviewGuideLines), QStringLiteral("1"));
    w->close();
    flush();

    ts.log.clear();
    {
        // Only writing fails here; the stored choice can still be read. Setting the option from
        // the record while the window loads must not save it again, or a message would appear.
        FailingDisk disk(1);
        w = openOnThought(1);
    }
    EXPECT_TRUE(w->SSOption82[1]->value());
    EXPECT_TRUE(ts.log.only({"box"}).empty());
}

TEST_F(Form11PrintTest, EscClosesTheEnlargedPreviewThenThePanelThenTheWindow)
{
    auto w = openOnThought(1);
    click(w->Command2);
    // Kept to show later that leaving the enlarged view puts the preview back exactly where it
    // was.
    const QRectF normal = designedTwips(w->VSPrinter1);
    click(w->SSCommand1);
    EXPECT_EQ(w->SSCommand1->text(), QStringLiteral("Normal"));
    EXPECT_DOUBLE_EQ(designedTwips(w->VSPrinter1).left(), 60);
    EXPECT_DOUBLE_EQ(designedTwips(w->VSPrinter1).width(), designedTwips(w->SSPanel80).width() - 90);
    // The whole page can be reached: a scroll bar runs it from its top to its foot,
    // and it opens on the middle.
    auto* scroll = w->VSPrinter1->findChild<QScrollBar*>(QStringLiteral("VSPrinter1Scroll"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->isVisible());
    const PageSetup& page = w->VSPrinter1->page().setup;
    // The paper fills the width beside the scroll bar, less 30 pixels, and its height follows the
    // shape of the page. A paper 600 pixels wide would be 600 * 15840 / 12240, about 776 high.
    const double paperHeight = double(w->VSPrinter1->width() - scroll->width() - 30) * page.height / page.width;
    // The furthest scroll position plus the visible height must reach the foot of the paper.
    EXPECT_GE(scroll->maximum() + w->VSPrinter1->height(), int(paperHeight));
    EXPECT_EQ(scroll->value(), scroll->maximum() / 2);
    // The covered column is out of sight and out of reach: Alt+P prints nothing.
    for (QWidget* covered : {static_cast<QWidget*>(w->SSFrame80[0]), static_cast<QWidget*>(w->SSCommand80[4])})
        EXPECT_FALSE(covered->isVisible()) << covered->objectName().toStdString();
    QTest::keyClick(w.data(), Qt::Key_P, Qt::AltModifier);
    flush();
    EXPECT_TRUE(tp.printer.printed.empty());
    EXPECT_FALSE(w->Command2->isDown()) << "the main panel's Print button lies under the print panel";

    // While the panel shows: help is topic 1014 and the side buttons only beep.
    QTest::keyClick(w->SSCommand80[2], Qt::Key_F1);
    flush();
    ASSERT_EQ(ts.help.calls.size(), 1u);
    EXPECT_EQ(ts.help.calls[0].topic, 1014);
    ts.log.clear();
    // With the panel open each of the seven side buttons gives one beep. The log must hold those
    // seven entries and nothing else, so no command ran beside its beep.
    for (int b = 1; b <= 7; ++b)
        w->Toolbar2->buttonAction(b)->trigger();
    flush();
    EXPECT_EQ(ts.log.count(QStringLiteral("beep")), 7);
    EXPECT_EQ(ts.log.entries().size(), 7u) << ts.log.dump().toStdString();
    ASSERT_TRUE(w);

    // Esc undoes one level at a time: first the enlarged view, then the print panel, then the
    // window. The panel must survive the first press and the window the second.
    key(w->SSCommand80[2], Qt::Key_Escape);
    EXPECT_EQ(w->SSCommand1->text(), QStringLiteral("Enlarge"));
    EXPECT_EQ(designedTwips(w->VSPrinter1), normal);
    EXPECT_FALSE(scroll->isVisible()); // the normal preview shows the whole page
    EXPECT_TRUE(w->SSCommand80[4]->isVisible());
    EXPECT_TRUE(w->printPanelShown());
    key(w->SSCommand80[2], Qt::Key_Escape);
    EXPECT_FALSE(w->printPanelShown());
    EXPECT_TRUE(w->mO->menuAction()->isEnabled());
    EXPECT_EQ(w->popupMenu(), w->mO);
    EXPECT_EQ(w->statusText(), QStringLiteral("General Thoughts"));
    w->mH->trigger();
    // Help is back to the reader's own topic once the panel has closed.
    EXPECT_EQ(ts.help.calls.back().topic, 2007);
    key(w->Command1, Qt::Key_Escape);
    EXPECT_FALSE(w);
}

TEST_F(Form11PrintTest, AThoughtPrintsToAPdfFileThroughTheRealPrinterService)
{
    // The check needs an outside program to read the text of the PDF, so it is skipped where that
    // is not installed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("thought.pdf"));
    QtPrinterService real(pdf);
    PrintingScope scope({&real, &tp.clipboard});
    auto w = openOnThought(3);
    click(w->Command2);
    click(w->SSCommand80[4]);
    EXPECT_EQ(ts.log.count(QStringLiteral("box")), 0);
    QProcess text;
    // The final dash sends the text to standard output, where the test reads it.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    QStringList found;
    // The layout option keeps the centring as leading blanks and empty lines, so both are stripped
    // and only the lines and their order are compared.
    for (const QString& line : out.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            found << line.trimmed();
    EXPECT_EQ(found, QStringList({"A third", "of", "three"}));
}


} // namespace
} // namespace vz
