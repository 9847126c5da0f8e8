/*
 * Drives the quiz window Form9a through opening, scoring, turns, answers with and without choices,
 * the lesson and review modes and its layout, and checks what its controls then show. The fixture
 * writes small question files, opens the window as an activity entry and works with doubles in ts
 * for chance, sound, clock and message boxes. A test queues random numbers first, then presses
 * Start or Next, which draws on them to deal a question, then answers and reads captions, log and
 * scores. appState() is shared by successive windows in a test, so settings are made before a
 * window opens.
 */
#include "scripture_quiz/form9a.h"

#include "platform/commandbutton.h"
#include "platform/deferred.h"
#include "platform/label.h"
#include "platform/optionbutton.h"
#include "platform/panel3d.h"
#include "platform/toolbar.h"
#include "platform/units.h"
#include "platform/fonts.h"
#include "shell/activitycodes.h"
#include "shell/appstate.h"
#include "shell/mainwindowref.h"
#include "shell/textfiles.h"
#include "support/activityfixture.h"
#include "support/doubles.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the global namespace,
// where QString lives, and not in vz. Without it a failed comparison would print the string as a
// list of characters instead of readable text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace vz {
namespace {

using Record = std::pair<QString, QString>;
using Sections = std::vector<std::vector<Record>>;

const QString kWarnNext = QStringLiteral("Please Click Next to Resume Activity");
const QString kWarnYesNo = QStringLiteral("Please select Yes or No to Continue");
// The two leading spaces and the closing \r belong to the caption; tests append the correct answer
// and compare the whole.
const QString kIncorrect = QStringLiteral("  Incorrect!  Correct Answer is: \r");

// Builds a question file in memory. Sections are parted by a record of "END" and "*", and the last
// section simply ends with the file: the four sections of a volume give three such records, the
// six of the lesson file five.
QByteArray questionFileBytes(const Sections& sections)
{
    QByteArray bytes;
    for (std::size_t s = 0; s < sections.size(); ++s) {
        for (const Record& r : sections[s])
            bytes += writeDelimitedRecord({DelimitedField::text(r.first), DelimitedField::text(r.second)});
        if (s + 1 < sections.size())
            bytes += writeDelimitedRecord({DelimitedField::text(QStringLiteral("END")), DelimitedField::text(QStringLiteral("*"))});
    }
    return bytes;
}

// A volume file: three questions at 10 points (one whose wrong answer ends with the right
// one), a code 1 and a code 3 question at 20, two code 1 questions at 30, two at 40.
Sections volumeFile()
{
    // The correct answer stands first in every answer field, and a leading digit in a question is
    // its code. Tests pass the section sizes 3, 2, 2 and 2 to deal(), so a record added or removed
    // here shifts which question their numbers pick.
    return {
        {{QStringLiteral("Where was Jesus born?"), QStringLiteral("*Bethlehem*Nazareth*Jerusalem*Capernaum*")},
         {QStringLiteral("Which of these did Paul call the greatest?"), QStringLiteral("*Faith*Hope and Faith*Charity*Works*")},
         {QStringLiteral("Who baptized Jesus?"), QStringLiteral("*John the Baptist*Peter*Andrew*James*")}},
        {{QStringLiteral("1How many apostles did Jesus choose?"), QStringLiteral("*Twelve*Seven*Ten*Three*")},
         {QStringLiteral("3In which river was Jesus baptized?"), QStringLiteral("*The Jordan*The Nile*The Tigris*The Euphrates*")}},
        {{QStringLiteral("1Who wrote the most epistles?"), QStringLiteral("*Paul*Peter*John*Jude*")},
         {QStringLiteral("1Who denied Jesus three times?"), QStringLiteral("*Peter*Thomas*Judas*Philip*")}},
        {{QStringLiteral("Which book of scripture is named after a city's people?"), QStringLiteral("*Ephesians*Acts*Jude*Hebrews*")},
         {QStringLiteral("Which section of the Doctrine and Covenants holds the Word of Wisdom?"),
          QStringLiteral("*D&C 89:18*D&C 4:2*D&C 1:1*D&C 2:2*")}},
    };
}

// The lesson file: section s holds counts[s - 1] scriptures "S<s> scripture <n>" whose
// reference is "Ref <s>:<n>".
Sections lessonFile(const std::vector<int>& counts)
{
    Sections sections;
    for (std::size_t s = 0; s < counts.size(); ++s) {
        std::vector<Record> records;
        // n starts at 1, so the number in a scripture's text is its record number in the section,
        // and a test can read from the label which record was dealt.
        for (int n = 1; n <= counts[s]; ++n)
            records.push_back({QStringLiteral("S%1 scripture %2").arg(s + 1).arg(n),
                               QStringLiteral("*Ref %1:%2*Other A*Other B*Other C*").arg(s + 1).arg(n)});
        sections.push_back(records);
    }
    return sections;
}

// Random numbers that deal record `record` of `count` and place the four answers in
// `places` (the correct answer's first).
std::vector<float> deal(int record, int count, std::array<int, 4> places = {0, 1, 2, 3})
{
    // Each value is the middle of its slice, well away from the borders where rounding could pick
    // a neighbour. Record 2 of 3 gives (2 - 0.5) / 3 = 0.5, which lies in the second third.
    std::vector<float> values{(float(record) - 0.5f) / float(count)};
    // One value per answer in file order: slot 1 gives 1.5 / 4 = 0.375, the second quarter. With
    // the places {1, 0, 2, 3} the correct answer lands at B and the first wrong one at A. One call
    // therefore makes five numbers, the record's first.
    for (int slot : places)
        values.push_back((float(slot) + 0.5f) / 4.0f);
    return values;
}

// Shared ground for the window tests: question files written to the program folder, a way to open
// an entry, and short forms for pressing, choosing and typing. The window is reached through one
// pointer, so a test that opens several closes each before the next.
class Form9aTest : public ActivityWindowFixture {
protected:
    void SetUp() override
    {
        ActivityWindowFixture::SetUp();
        AppState& s = appState();
        // Both sounds name files by default. Tests of a setting without a sound file replace
        // IncorrectSound before they open the window.
        s.IncorrectSound = QStringLiteral("Buzz.wav");
        s.CorrectSound = QStringLiteral("Chime.wav");
        for (const char* name : {"NTSCTXT.Fil", "OTTXT.Fil", "BMTXT.Fil", "DCTXT.Fil"})
            folder.writeBytes(QString::fromLatin1(name), questionFileBytes(volumeFile()));
        // Six sections with 62 scriptures in all. Lesson tests name these sizes when they deal,
        // such as deal(3, 16) for section 1.
        folder.writeBytes(QStringLiteral("DiscTXT.Fil"), questionFileBytes(lessonFile({16, 19, 14, 5, 5, 3})));
    }

    // Opens an entry as the launcher does: its inputs, the window, its caption, shown.
    // nullptr when the window closed itself at once.
    Form9a* launch(int code)
    {
        // The inputs are applied before the constructor runs, in the launcher's order, so the new
        // window can already find its mode in the shared state.
        applyActivityInputs(code);
        // The window owns itself: with WA_DeleteOnClose set, closing deletes it and the QPointer
        // turns null. That is how a window that closed while opening comes back as nullptr after
        // the flush.
        window = new Form9a;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(QString::fromUtf8(activityEntry(code)->caption));
        window->show();
        flush();
        return window.data();
    }
    Form9a& open(int code)
    {
        // An ASSERT macro returns from a void function, which this is not, so a failed opening is
        // thrown. GoogleTest reports the exception as a failure of the running test, and the
        // caller never holds a reference to a deleted window.
        if (!launch(code))
            throw std::runtime_error("the window closed itself while opening");
        return *window;
    }

    // The numbers are used in the order queued, so a test must queue them before the press that
    // deals the question, and in the order the window draws them: volume, level or lesson first
    // where one is drawn, then record, then places.
    void queue(const std::vector<float>& values)
    {
        for (float v : values)
            ts.random.queue(v);
    }

    // Start or Next.
    void next() { window->Command3->click(); }
    // Slots 0 to 3 are the choices A to D.
    void choose(int slot) { QTest::mouseClick(window->Panel3D4[std::size_t(slot)], Qt::LeftButton); }
    // A key typed where the focus is, as the user types it.
    void key(Qt::Key k)
    {
        // Sending the key to the focused child lets it pass through whatever that control does
        // with keys before the window sees it. When no child has the focus the window itself
        // receives it.
        QWidget* focus = window->focusWidget();
        QTest::keyClick(focus ? focus : window.data(), k);
    }

    std::vector<QString> boxTexts() const
    {
        std::vector<QString> texts;
        for (const MessageBoxSpec& box : ts.prompter.boxes)
            texts.push_back(box.text);
        return texts;
    }

    // Does not own the window. next(), choose() and key() use it unchecked, so they need an open
    // window; after close() and flush() it is null again.
    QPointer<Form9a> window;
};

// ---------------------------------------------------------------- opening

TEST_F(Form9aTest, EachEntryOpensItsVariant)
{
    // One row per entry. lessons marks the two lesson variants, review just the second of them, so
    // a review row has both set.
    struct Case {
        int code;
        QString heading;
        int help;
        bool lessons;
        bool review;
    };
    const QString lesson = QStringLiteral("LESSON NUMBER AND PRINCIPLE");
    const Case cases[] = {
        {ActivityCode::StandardWorks, QStringLiteral("Book Of Scripture"), 4030, false, false},
        {ActivityCode::BookOfMormon, QStringLiteral("Book of Mormon"), 4030, false, false},
        {ActivityCode::NewTestament, QStringLiteral("New Testament"), 4030, false, false},
        {ActivityCode::OldTestament, QStringLiteral("Old Testament"), 4030, false, false},
        {ActivityCode::DoctrineAndCovenants, QStringLiteral("Doc. and Cov.   Pearl of Great Price"), 4030, false, false},
        {ActivityCode::LessonActivity, QStringLiteral("Lesson Number and Principle"), 4035, true, false},
        {ActivityCode::LessonReview, lesson, 4025, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Cleared for each entry, because the check after F1 expects exactly one call.
        ts.help.calls.clear();
        Form9a& w = open(c.code);
        EXPECT_EQ(w.Panel3D2->caption(), c.heading);
        EXPECT_EQ(w.statusText(), w.windowTitle());
        // An entry's own button is disabled, since its window is already open. The lesson button
        // therefore stays enabled in the review, which is a different entry.
        EXPECT_FALSE(w.Toolbar1->buttonEnabled(c.code));
        EXPECT_FALSE(w.Toolbar1->buttonEnabled(ActivityCode::FamilyNames));
        EXPECT_EQ(w.Toolbar1->buttonEnabled(ActivityCode::LessonActivity), c.code != ActivityCode::LessonActivity);
        EXPECT_EQ(w.Panel3D2->font().pointSizeF(), c.lessons ? 12 : 14) << "smaller screen display";
        // The lesson's two-line title is drawn as large as its panel lets it be read whole.
        EXPECT_GE(w.Panel3D2->captionFont().pointSizeF(), c.lessons ? 9.5 : 14);
        EXPECT_EQ(w.Frame3D1->isHidden(), c.lessons);
        EXPECT_EQ(w.Frame3D4->isHidden(), !c.lessons);
        EXPECT_EQ(w.mOQ2->isVisible(), !c.lessons);
        EXPECT_EQ(w.mON->isVisible(), c.lessons);
        EXPECT_FALSE(w.mOI->isVisible());
        EXPECT_EQ(w.Panel3D14->isHidden(), !c.review);
        // The casts give the list one element type; without them the compiler could not deduce it
        // from a mix of control classes.
        for (QWidget* hiddenInReview : {static_cast<QWidget*>(w.Panel3D5), static_cast<QWidget*>(w.Panel3D10),
                                        static_cast<QWidget*>(w.Panel3D11), static_cast<QWidget*>(w.Panel3D12),
                                        static_cast<QWidget*>(w.Option3D4[6])})
            EXPECT_EQ(hiddenInReview->isHidden(), c.review) << hiddenInReview->objectName().toStdString();
        for (QAction* entry : {w.mOPl, w.mOPlO, w.mOQ1, w.mOAll, w.mOSO})
            EXPECT_EQ(entry->isVisible(), !c.review) << entry->objectName().toStdString();
        EXPECT_EQ(w.Option3D3[1]->isChecked(), c.review) << "the review asks without choices";
        EXPECT_EQ(w.Toolbar1->buttonEnabled(ActivityCode::SoundInformation), !c.review);
        EXPECT_EQ(w.Toolbar2->buttonEnabled(2), !c.review);
        key(Qt::Key_F1);
        ASSERT_EQ(ts.help.calls.size(), 1u);
        EXPECT_EQ(ts.help.calls[0].topic, c.help);
        // Closing has to put both lesson inputs back to 0, or the next entry opened would start in
        // the mode of this one.
        window->close();
        flush();
        EXPECT_EQ(appState().LessonScriptures, 0);
        EXPECT_EQ(appState().ReviewMode, 0);
    }
    EXPECT_TRUE(ts.prompter.boxes.empty()) << ts.log.dump().toStdString();
}

TEST_F(Form9aTest, AQuestionFileThatCannotBeUsedClosesTheWindowWithTheLoadingError)
{
    // Level 2 is present but its one record has no question text, so the file has all four
    // sections and still cannot serve every level.
    const Sections noUsableLevel2 = {volumeFile()[0], {{QString(), QStringLiteral("*a*b*c*d*")}}, volumeFile()[2],
                                     volumeFile()[3]};
    struct Case {
        const char* name;
        QByteArray bytes; // empty: the file is missing
        int code;
    };
    // The Standard Works row removes just the Old Testament file: one file out of four is enough
    // to keep that window from opening.
    const Case cases[] = {
        {"missing", {}, ActivityCode::OldTestament},
        {"a level without a usable question", questionFileBytes(noUsableLevel2), ActivityCode::OldTestament},
        {"one of the four Standard Works files", {}, ActivityCode::StandardWorks},
        {"the lesson file", {}, ActivityCode::LessonReview},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = c.code == ActivityCode::LessonReview ? QStringLiteral("DiscTXT.Fil") : QStringLiteral("OTTXT.Fil");
        folder.remove(file);
        if (!c.bytes.isEmpty())
            folder.writeBytes(file, c.bytes);
        ts.prompter.boxes.clear();
        // Hidden beforehand so that its being visible afterwards shows the closing window brought
        // it back.
        main->hide();
        EXPECT_EQ(launch(c.code), nullptr) << "closed at its first activation";
        ASSERT_EQ(ts.prompter.boxes.size(), 1u);
        EXPECT_EQ(ts.prompter.boxes[0].title, QStringLiteral("Loading Error"));
        EXPECT_TRUE(main->isVisible());
        // Puts the good file back, so that the next row fails for its own reason and not for this
        // one's.
        folder.writeBytes(file, questionFileBytes(c.code == ActivityCode::LessonReview ? lessonFile({16, 19, 14, 5, 5, 3})
                                                                                        : volumeFile()));
    }
}

// ---------------------------------------------------------------- one player

TEST_F(Form9aTest, OnePlayerScoresPointsPossibleAndThePercentageBar)
{
    struct Answer {
        int level; // option index 0..3
        bool right;
    };
    struct Case {
        std::vector<Answer> answers;
        QString earned, possible;
        int percent;
    };
    // The third row answers 40, 40 and 30 right, then a 10 wrong and a 10 right: 120 of 130
    // points. That is 92.3 percent, and the bar shows 92.
    const Case cases[] = {
        {{{0, true}, {3, false}}, QStringLiteral("10"), QStringLiteral("50"), 20},
        {{{0, false}}, QStringLiteral("0"), QStringLiteral("10"), 0},
        {{{3, true}, {3, true}, {2, true}, {0, false}, {0, true}}, QStringLiteral("120"), QStringLiteral("130"), 92},
    };
    for (const Case& c : cases) {
        Form9a& w = open(ActivityCode::NewTestament);
        EXPECT_EQ(w.Panel3D6[0]->caption(), QStringLiteral("Points Earned"));
        EXPECT_EQ(w.Panel3D6[1]->caption(), QStringLiteral("Total Points"));
        EXPECT_EQ(w.Panel3D6[2]->caption(), QStringLiteral("Percentage"));
        EXPECT_TRUE(w.Panel3D6[3]->isHidden());
        // Counts the questions asked at each level. Dealing the records in turn avoids one that
        // has already been shown, which the window would pass over by drawing again.
        std::array<int, 4> asked{};
        for (const Answer& a : c.answers) {
            w.Option3D1[std::size_t(a.level)]->setValue(true);
            const int records = a.level == 0 ? 3 : 2;
            // The places {2, 0, 1, 3} put the correct answer at C, so slot 2 is right and slot 0
            // is wrong in every question of this test. At level index 3 the second question gives
            // 1 % 2 + 1, record 2.
            queue(deal(asked[std::size_t(a.level)]++ % records + 1, records, {2, 0, 1, 3}));
            next();
            EXPECT_EQ(w.Panel3D5->caption(), QStringLiteral("%1 Point Question").arg(10 * (a.level + 1)));
            choose(a.right ? 2 : 0);
        }
        EXPECT_EQ(w.Label1[0]->caption(), c.earned);
        EXPECT_EQ(w.Label1[1]->caption(), c.possible);
        EXPECT_FALSE(w.Label1[1]->isHidden());
        EXPECT_FALSE(w.Panel3D15->isHidden());
        EXPECT_EQ(w.Panel3D15->floodPercent(), c.percent);
        w.close();
        flush();
    }
}

TEST_F(Form9aTest, RightAndWrongAnswersColourTheChoicesAndNameTheCorrectAnswer)
{
    ts.screen.on = true; // what changed before each sound and pause is on the screen during it
    Form9a& w = open(ActivityCode::NewTestament);
    queue(deal(1, 3, {1, 0, 2, 3})); // Bethlehem at B
    next();
    EXPECT_EQ(w.Panel3D4[0]->caption(), QStringLiteral("A - Nazareth"));
    EXPECT_EQ(w.Panel3D4[1]->caption(), QStringLiteral("B - Bethlehem"));
    EXPECT_EQ(w.Label2->caption(), QStringLiteral("Where was Jesus born?"));
    EXPECT_FALSE(w.Command3->isEnabled());
    // Cleared after the question is dealt, so the log compared below holds just what the answer
    // caused.
    ts.log.clear();
    key(Qt::Key_C); // Jerusalem
    EXPECT_EQ(w.Panel3D4[2]->backColor(), consoleColor(4));
    EXPECT_EQ(w.Panel3D4[2]->foreColor(), consoleColor(7));
    EXPECT_EQ(w.Panel3D4[1]->backColor(), consoleColor(1));
    EXPECT_EQ(w.Panel3D4[1]->foreColor(), consoleColor(15));
    EXPECT_TRUE(w.Panel3D4[1]->font().underline());
    EXPECT_EQ(w.Panel3D5->foreColor(), consoleColor(4));
    EXPECT_EQ(w.Panel3D5->caption(), kIncorrect + QStringLiteral("Bethlehem"));
    // only() keeps the entries of the named kinds in their order. "sleep" is asked for though none
    // is expected: an extra wait would turn up in the list and fail the comparison.
    EXPECT_EQ(ts.log.only({QStringLiteral("pointer"), QStringLiteral("play"), QStringLiteral("sleep")}),
              (std::vector<QString>{QStringLiteral("pointer NoDrop"), QStringLiteral("play Buzz.wav"),
                                    QStringLiteral("pointer Default")}))
        << "a sound file holds the no-drop sign without a further wait";
    EXPECT_TRUE(w.Command3->isEnabled());
    EXPECT_EQ(w.Command3->text(), QStringLiteral("&Next"));

    // The next question puts the choices back to plain.
    queue(deal(2, 3, {0, 1, 2, 3})); // Faith at A, "Hope and Faith" at B: judged by slot
    next();
    // The colours and the underline left by the last answer must be gone, or the new question
    // would show where the previous correct answer stood.
    EXPECT_EQ(w.Panel3D4[1]->backColor(), w.Frame1->backColor());
    EXPECT_FALSE(w.Panel3D4[1]->font().underline());
    EXPECT_EQ(w.Panel3D4[1]->caption(), QStringLiteral("B - Hope and Faith"));
    // The wrong choice ends with the text of the correct one. Comparing the end of the caption
    // would accept "B - Hope and Faith" for "Faith"; the score staying at 0 shows that it is not.
    key(Qt::Key_B);
    EXPECT_EQ(w.Panel3D5->caption(), kIncorrect + QStringLiteral("Faith"));
    EXPECT_EQ(w.Label1[0]->caption(), QStringLiteral("0"));

    queue(deal(3, 3, {3, 0, 1, 2}));
    next();
    ts.log.clear();
    key(Qt::Key_D);
    EXPECT_EQ(w.Panel3D4[3]->backColor(), consoleColor(1));
    EXPECT_EQ(w.Panel3D4[3]->foreColor(), consoleColor(15));
    EXPECT_EQ(w.Panel3D5->foreColor(), consoleColor(1));
    EXPECT_EQ(w.Panel3D5->caption(), QStringLiteral("That is Correct!"));
    EXPECT_EQ(ts.log.only({QStringLiteral("pointer"), QStringLiteral("play")}),
              (std::vector<QString>{QStringLiteral("play Chime.wav"), QStringLiteral("pointer Default")}));
    EXPECT_EQ(appState().AnswerFlag, 0);
    // Makes the next check mean something: with no looks at the screen at all, the number of stale
    // ones would be 0 too.
    EXPECT_GT(ts.screen.looks, 0);
    EXPECT_EQ(ts.screen.stale, 0);
}

TEST_F(Form9aTest, AWrongAnswerWithoutASoundFileWaitsOneSecondUnderTheNoDropSign)
{
    for (const QString& setting : {QStringLiteral("99"), QStringLiteral("10")}) {
        SCOPED_TRACE(setting.toStdString());
        // Set before the window opens, and changed for each pass. Neither value names a sound
        // file, so the wait has to come from the window itself.
        appState().IncorrectSound = setting;
        open(ActivityCode::NewTestament);
        queue(deal(1, 3));
        next();
        ts.log.clear();
        choose(1);
        const std::vector<QString> seen = ts.log.only({QStringLiteral("pointer"), QStringLiteral("sleep"), QStringLiteral("beep")});
        // Pointer, sleep and pointer are the least that can be there; a beep may come between. The
        // fatal check also guards the index size() - 2 used below.
        ASSERT_GE(seen.size(), 3u) << ts.log.dump().toStdString();
        EXPECT_EQ(seen.front(), QStringLiteral("pointer NoDrop"));
        EXPECT_EQ(seen.back(), QStringLiteral("pointer Default"));
        EXPECT_TRUE(seen[seen.size() - 2].startsWith(QStringLiteral("sleep"))) << ts.log.dump().toStdString();
        EXPECT_GE(ts.clock.totalSleptMs, 1) << "one second at most, by the fake clock";
        EXPECT_LE(ts.clock.totalSleptMs, 1100);
        window->close();
        flush();
        // The fake clock adds up its sleeps across windows, so the total is cleared before the
        // second setting is measured.
        ts.clock.totalSleptMs = 0;
    }
}

TEST_F(Form9aTest, EnterTypedDuringThePauseAfterAWrongAnswerAsksTheNextQuestionAfterIt)
{
    appState().IncorrectSound = QStringLiteral("99");
    Form9a& w = open(ActivityCode::NewTestament);
    queue(deal(1, 3, {1, 0, 2, 3})); // Bethlehem at B
    next();
    // Queued before the wrong answer is given, because the Enter typed during the pause leads to
    // the next question without a further step in which to queue.
    queue(deal(2, 3, {0, 1, 2, 3}));
    const QString first = w.Label2->caption();
    bool typed = false;
    // Runs inside the window's own pause, while the key handler for the wrong answer is still at
    // work. The flag lets it type once even when the pause is made of several sleeps.
    ts.clock.afterSleep = [&](FakeClock&) {
        if (typed)
            return;
        typed = true;
        // Sent to the QWindow and not to a chosen widget, so the key comes in by the route of a
        // real key press.
        QTest::keyClick(w.windowHandle(), Qt::Key_Return);
        EXPECT_EQ(w.Label2->caption(), first) << "taken during the pause";
    };
    key(Qt::Key_C);
    // The hook refers to local variables of this test, so it is taken off before they go out of
    // scope. The flush then lets the held Enter take effect.
    ts.clock.afterSleep = nullptr;
    flush();
    ASSERT_TRUE(typed);
    EXPECT_NE(w.Label2->caption(), first);
    EXPECT_EQ(w.Panel3D4[1]->caption(), QStringLiteral("B - Hope and Faith"));
    EXPECT_FALSE(w.Command3->isEnabled()) << "the next question waits for its answer";
}

// Covers an answer before the first Start, a second click after a scored answer and a key after
// it. Each brings one message, and the score stays at the 10 of 10 earned by the single valid
// answer.
TEST_F(Form9aTest, AnswersOutsideAWaitingQuestionOnlyBringTheDirection)
{
    Form9a& w = open(ActivityCode::NewTestament);
    choose(0); // before the first Start
    queue(deal(1, 3));
    next();
    choose(0);
    choose(1); // a second choice
    key(Qt::Key_A);
    EXPECT_EQ(boxTexts(), (std::vector<QString>{kWarnNext, kWarnNext, kWarnNext}));
    EXPECT_EQ(ts.prompter.boxes[0].title, QStringLiteral("Activity Directions"));
    EXPECT_EQ(ts.prompter.boxes[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(w.Label1[0]->caption(), QStringLiteral("10"));
    EXPECT_EQ(w.Label1[1]->caption(), QStringLiteral("10"));
}

TEST_F(Form9aTest, TheFirstStartLocksTheSoundSettingsForGood)
{
    Form9a& w = open(ActivityCode::OldTestament);
    EXPECT_TRUE(w.mOSO->isEnabled());
    queue(deal(1, 3));
    next();
    choose(0);
    // The first pass checks the lock after one answered question. Its last step picks two players,
    // which starts a new round, and the second pass finds the settings still locked.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(w.mOSO->isEnabled());
        EXPECT_FALSE(w.Toolbar1->buttonEnabled(ActivityCode::SoundInformation));
        EXPECT_FALSE(w.Toolbar2->buttonEnabled(2));
        w.Option3D2[1]->setValue(true); // a new round does not unlock them
    }
}

// ---------------------------------------------------------------- several players

TEST_F(Form9aTest, TurnsFollowThePlayerOption)
{
    // turns has one entry more than answers, because the player due after the last answer is
    // checked as well.
    struct Case {
        int players;
        int option; // 0 "Until Wrong Ans.", 1 "Next Player"
        std::vector<bool> answers;
        std::vector<int> turns;   // the player asked each question, then the one after
        std::vector<QString> scores;
    };
    // In the first row player 1 answers two right (20 points) and loses the turn with the third;
    // player 2 scores 10 and then misses, so the turn goes back to player 1. In the second row the
    // turn passes after every answer, right or wrong.
    const Case cases[] = {
        {2, 0, {true, true, false, true, false}, {1, 1, 1, 2, 2, 1}, {QStringLiteral("20"), QStringLiteral("10")}},
        {2, 1, {true, false, true, true}, {1, 2, 1, 2, 1}, {QStringLiteral("20"), QStringLiteral("10")}},
        {3, 1, {true, true, true, true}, {1, 2, 3, 1, 2}, {QStringLiteral("20"), QStringLiteral("10"), QStringLiteral("10")}},
        {4, 0, {false, false, false, false}, {1, 2, 3, 4, 1}, {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.players << " players, option " << c.option);
        Form9a& w = open(ActivityCode::BookOfMormon);
        w.Option3D2[std::size_t(c.players - 1)]->setValue(true);
        EXPECT_TRUE(w.mOPlN[std::size_t(c.players - 1)]->isChecked());
        EXPECT_TRUE(w.Frame3D6->isEnabled());
        // Takes the mark off so that the trigger below is a fresh choice whatever the window
        // opened with. setChecked does not emit triggered, so this step by itself chooses nothing.
        w.mOPlON->setChecked(false);
        (c.option == 1 ? w.mOPlON : w.mOPlOU)->trigger();
        EXPECT_TRUE((c.option == 1 ? w.Option3D6[1] : w.Option3D6[0])->isChecked());
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(w.Panel3D6[std::size_t(p)]->isHidden(), p >= c.players);
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            const int player = c.turns[i];
            // Level 1 holds three questions, so the records go 1, 2, 3 and then 1 again.
            queue(deal(int(i % 3) + 1, 3));
            next();
            EXPECT_EQ(w.Panel3D5->caption(), QStringLiteral("10 Point Question For Player %1").arg(player));
            choose(c.answers[i] ? 0 : 1);
            // The enabled name panel shows whose turn it is. It has moved on as soon as the answer
            // is judged, before Next is pressed.
            for (int p = 1; p <= c.players; ++p)
                EXPECT_EQ(w.Panel3D6[std::size_t(p - 1)]->isEnabled(), p == c.turns[i + 1]) << "player " << p;
        }
        for (std::size_t p = 0; p < c.scores.size(); ++p)
            EXPECT_EQ(w.Label1[p]->caption(), c.scores[p]) << "player " << p + 1;
        EXPECT_EQ(w.score().playerPoints(1), c.scores[0].toInt());
        w.close();
        flush();
    }
}

TEST_F(Form9aTest, ChoosingThePlayersAgainStartsTheScoresOver)
{
    Form9a& w = open(ActivityCode::NewTestament);
    w.Option3D2[1]->setValue(true);
    queue(deal(1, 3));
    next();
    choose(0);
    EXPECT_EQ(w.Label1[0]->caption(), QStringLiteral("10"));
    // Index 2 is three players. The choice comes from the menu here, so the option beside it has
    // to follow.
    w.mOPlN[2]->trigger();
    EXPECT_TRUE(w.Option3D2[2]->isChecked());
    EXPECT_EQ(w.Command3->text(), QStringLiteral("&Start"));
    EXPECT_TRUE(w.mONext->isVisible()) << "the menu still offers Next";
    EXPECT_FALSE(w.mOS->isVisible());
    EXPECT_EQ(w.score().currentPlayer(), 1);
    EXPECT_EQ(w.score().playerPoints(1), 0);
    // The label is blank and not "0": a new round shows no score until something has been
    // answered.
    EXPECT_EQ(w.Label1[0]->caption(), QString());
    EXPECT_TRUE(w.Panel3D6[0]->isEnabled());
    EXPECT_FALSE(w.Panel3D6[1]->isEnabled());
}

// Triggering a checkable QAction toggles it, so choosing the current entry again could clear its
// mark while the option stays set. The test triggers entries that are already checked and expects
// both to remain so.
TEST_F(Form9aTest, AMenuEntryChosenAgainKeepsItsCheck)
{
    for (const int code : {ActivityCode::NewTestament, ActivityCode::LessonActivity}) {
        SCOPED_TRACE(code);
        Form9a& w = open(code);
        // Makes "Next Player" the current choice, so that its menu entry in the list below starts
        // out checked like the others.
        w.Option3D6[1]->setValue(true);
        std::vector<std::pair<QAction*, OptionButton*>> entries = {
            {w.mOPlN[0], w.Option3D2[0]}, {w.mOPlON, w.Option3D6[1]}, {w.mOQ1M, w.Option3D3[0]}};
        // The window offers either the lesson list or the level list, so just the pair that
        // belongs to the variant is tried.
        if (code == ActivityCode::LessonActivity)
            entries.push_back({w.mONN[0], w.Option3D4[0]});
        else
            entries.push_back({w.mOQ2N[0], w.Option3D1[0]});
        for (const auto& [entry, option] : entries) {
            ASSERT_TRUE(option->isChecked()) << entry->objectName().toStdString();
            entry->trigger();
            EXPECT_TRUE(entry->isChecked()) << entry->objectName().toStdString();
            EXPECT_TRUE(option->isChecked()) << entry->objectName().toStdString();
        }
        w.close();
        flush();
    }
}

// On a 1024 x 768 screen the top toolbar takes two rows: the lowest option lines and the
// question's answers stay inside the window.
TEST_F(Form9aTest, InTheSmallerDisplayAt1024By768TheWholePanelIsInReach)
{
    useSmallerDisplayAt1024By768();
    for (const int code : {ActivityCode::NewTestament, ActivityCode::LessonActivity}) {
        SCOPED_TRACE(code);
        Form9a& w = open(code);
        // Without a second toolbar row the panel would have more height than this test is about,
        // and the checks after it would show little.
        ASSERT_GT(w.Toolbar1->rowCount(), 1);
        expectMainPanelInReach(&w);
        // The answers appear once a question is asked, so the volume window is measured a second
        // time with all four on show.
        if (code == ActivityCode::NewTestament) {
            queue(deal(1, 3));
            next();
            ASSERT_TRUE(w.Panel3D4[3]->isVisible());
            expectMainPanelInReach(&w);
        }
        w.close();
        flush();
    }
}

TEST_F(Form9aTest, ScoresAreKeptBeyondSixteenBits)
{
    Form9a& w = open(ActivityCode::NewTestament);
    w.Option3D1[3]->setValue(true);
    // 820 right answers at 40 points make 32800, just past 32767, the largest signed 16-bit
    // number; 819 would still fit at 32760. Level 4 holds two questions, so they alternate, and
    // the level starts over with a message after every second one.
    for (int i = 0; i < 820; ++i) {
        queue(deal(i % 2 + 1, 2));
        next();
        choose(0);
    }
    EXPECT_EQ(w.Label1[0]->caption(), QStringLiteral("32800"));
    EXPECT_EQ(w.Panel3D15->floodPercent(), 100);
    EXPECT_TRUE(ts.prompter.boxes.size() > 0) << "the restart messages of the level";
}

// ---------------------------------------------------------------- without choices

TEST_F(Form9aTest, SelfJudgedAnswersRevealThenAskYesOrNo)
{
    Form9a& w = open(ActivityCode::NewTestament);
    // Two players, so that a later "No" can be seen to pass the turn.
    w.Option3D2[1]->setValue(true);
    w.mOQ1N->trigger();
    EXPECT_TRUE(w.Option3D3[1]->isChecked());
    EXPECT_TRUE(w.Panel3D4[0]->isHidden());
    EXPECT_EQ(w.Panel3D7->caption(),
              QStringLiteral("After Question is Displayed in Panel Above\r(Click Here or Press D to Display Correct Answer)"));
    // Four places are dealt although no choices are shown: the window draws them in this mode too,
    // and leaving them out would shift later numbers.
    queue(deal(1, 3, {3, 2, 1, 0}));
    next();
    EXPECT_EQ(w.Panel3D7->caption(), QStringLiteral("(Click Here or Press D to Display Correct Answer)"));
    key(Qt::Key_A);
    key(Qt::Key_B);
    key(Qt::Key_C);
    EXPECT_TRUE(w.Command4[0]->isHidden()) << "A to C do nothing without choices";
    key(Qt::Key_D);
    EXPECT_EQ(w.Panel3D7->caption(), QStringLiteral("The Correct Answer Is:\rBethlehem\rWas Your Answer Correct?"));
    EXPECT_FALSE(w.Command4[0]->isHidden());
    EXPECT_TRUE(w.Command3->isHidden());
    EXPECT_TRUE(w.mOY->isVisible());
    // With the answer revealed a second D is ignored, while a click on the panel brings the Yes or
    // No message. That is why one box is expected from two actions.
    key(Qt::Key_D); // nothing more
    QTest::mouseClick(w.Panel3D7, Qt::LeftButton);
    EXPECT_EQ(boxTexts(), (std::vector<QString>{kWarnYesNo}));

    w.Command4[0]->click();
    EXPECT_EQ(w.Panel3D7->caption(), QStringLiteral("The Correct Answer Is:\rBethlehem"));
    EXPECT_EQ(w.Label1[0]->caption(), QStringLiteral("10"));
    EXPECT_FALSE(w.Command3->isHidden());
    EXPECT_TRUE(w.Command3->isEnabled());
    EXPECT_FALSE(w.mOY->isVisible());
    // Called directly because the Yes button is hidden by now. It stands for a second press that
    // was already on its way, and it must not add another 10 points.
    w.JudgeSelfAnswer(0); // a quick second Yes
    EXPECT_EQ(w.score().playerPoints(1), 10);
    EXPECT_EQ(w.score().currentPlayer(), 1) << "Until Wrong Ans. keeps the turn";

    QTest::mouseClick(w.Panel3D7, Qt::LeftButton);
    EXPECT_EQ(boxTexts().back(), kWarnNext);

    queue(deal(2, 3));
    next();
    QTest::mouseClick(w.Panel3D7, Qt::LeftButton);
    // The menu entry does the same as the No button: the turn goes to player 2, whose score label
    // now shows 0, and the wrong-answer sound is played.
    w.mONo->trigger();
    EXPECT_EQ(w.score().currentPlayer(), 2);
    EXPECT_EQ(w.Label1[1]->caption(), QStringLiteral("0"));
    EXPECT_EQ(ts.sound.played.back(), QStringLiteral("Buzz.wav"));
}

TEST_F(Form9aTest, CodesDecideWhatIsAskedWithoutChoices)
{
    Form9a& w = open(ActivityCode::NewTestament);
    w.Option3D3[1]->setValue(true);
    // Every question of level 3 carries code 1: nothing can be asked this way, and the
    // message panel names no points while no question shows, at the first Start as after
    // an answer.
    w.Option3D1[2]->setValue(true);
    ts.prompter.boxes.clear();
    next();
    EXPECT_EQ(boxTexts(), (std::vector<QString>{kNoQuestionsThisWay}));
    EXPECT_FALSE(w.Label2->isVisible());
    EXPECT_EQ(w.Panel3D5->caption(), QString());
    w.Option3D1[4]->setValue(true); // Computer Generated
    // Level 2 draws the code 1 question, which is skipped; the draw runs again with a new
    // level, 2 again, and meets the code 3 question.
    ts.random.queue(0.3f);
    queue(deal(1, 2));
    ts.random.queue(0.3f);
    // These places put The Nile at A, and the code 3 question is shown with that answer on a line
    // below it.
    queue(deal(2, 2, {1, 0, 2, 3}));
    next();
    EXPECT_EQ(w.Label2->caption(), QStringLiteral("In which river was Jesus baptized?\rThe Nile"));
    EXPECT_EQ(w.Panel3D5->caption(), QStringLiteral("20 Point Question"));

    QTest::mouseClick(w.Panel3D7, Qt::LeftButton);
    // Judged as "No", so that the question is finished and level 3 can be tried a second time, now
    // after an answer.
    w.Command4[1]->click();
    w.Option3D1[2]->setValue(true);
    ts.prompter.boxes.clear();
    next();
    EXPECT_EQ(boxTexts(), (std::vector<QString>{kNoQuestionsThisWay}));
    EXPECT_EQ(w.Panel3D5->caption(), QString());
    // With nothing to ask the window must not wait for an answer: Next and the option frames stay
    // enabled, so the user can pick another level or go back to choices.
    EXPECT_TRUE(w.Command3->isEnabled());
    EXPECT_TRUE(w.Frame3D1->isEnabled());
    EXPECT_TRUE(w.Frame3D3->isEnabled());
    w.Option3D3[0]->setValue(true); // with choices level 3 can be asked
    queue(deal(1, 2));
    next();
    EXPECT_EQ(w.Label2->caption(), QStringLiteral("Who wrote the most epistles?"));
}

TEST_F(Form9aTest, QuestionTextSizeFollowsItsLength)
{
    // 420 characters is the longest text at the larger size, and one character more drops to the
    // smaller. Both questions replace level 1, which then holds two records instead of three.
    const QString long420(420, QLatin1Char('x'));
    Sections file = volumeFile();
    file[0] = {{long420, QStringLiteral("*a*b*c*d*")}, {long420 + QLatin1Char('y'), QStringLiteral("*a*b*c*d*")}};
    folder.writeBytes(QStringLiteral("NTSCTXT.Fil"), questionFileBytes(file));
    for (const std::int16_t mode : {Display::Smaller, Display::FullScreen}) {
        appState().DisplayMode = mode;
        Form9a& w = open(ActivityCode::NewTestament);
        // The smaller of the two ratios between the panel's present size and its design size of
        // 10825 by 7335 twips. Taking the smaller keeps scaled text within both width and height.
        // The smaller display uses fixed sizes of 10 and 8 points instead.
        const double scale = std::min(double(w.Panel3D1->width()) / twipsToPixels(10825),
                                      double(w.Panel3D1->height()) / twipsToPixels(7335));
        queue(deal(1, 2));
        next();
        EXPECT_NEAR(w.Label2->font().pointSizeF(), (mode == Display::Smaller ? 10 : 14 * scale), 0.01);
        choose(0);
        queue(deal(2, 2));
        next();
        EXPECT_NEAR(w.Label2->font().pointSizeF(), (mode == Display::Smaller ? 8 : 11 * scale), 0.01);
        w.close();
        flush();
    }
}

// ---------------------------------------------------------------- full screen display

class Form9aFullScreenTest : public Form9aTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, so that the display mode and screen size set below are the
        // ones in force when a test opens its window.
        Form9aTest::SetUp();
        setMainScreenArea(QRect(0, 0, 1600, 1200));
        AppState& s = appState();
        s.DisplayMode = Display::FullScreen;
        // The state keeps the screen size in twips while the screen area is given in pixels, so
        // both have to be set from the same figures.
        s.MainWidth = float(pixelsToTwips(1600));
        s.MainHeight = float(pixelsToTwips(1200));
    }
    void TearDown() override
    {
        Form9aTest::TearDown();
        // The screen override is not part of the window, so it has to be lifted here or it would
        // reach the tests that follow.
        setMainScreenArea(std::nullopt);
    }
    // Opens the entry on a screen of 1600 x 1200 (the test platform's own screen is small),
    // and lets the window's activation lay it out at that size.
    Form9a& openFull(int code)
    {
        Form9a& w = open(code);
        // A maximized or full-screen window does not keep a geometry given to it, so the state is
        // reset before the size is set. The layout is done on activation, which is why the window
        // is activated once more at the new size.
        w.setWindowState(Qt::WindowNoState);
        w.setGeometry(0, 0, 1600, 1200);
        flush();
        activateAgain(w);
        return w;
    }
    void activateAgain(Form9a& w)
    {
        // A second form takes the activation and hands it back. It lives until the flush is done,
        // so it is still there while the switch is handled.
        Form other;
        other.show();
        Form::simulateSwitch(&other, &w);
        flush();
    }
    // The scale the window's controls are shown at across.
    static double scaleX(const Form9a& w) { return double(w.Panel3D1->width()) / twipsToPixels(10825); }
};

// The lesson layout keeps the volume windows' buttons: the same sizes, Start and Exit
// 75 twips apart, Exit clear of the lesson frame below it.
TEST_F(Form9aFullScreenTest, TheLessonButtonsKeepTheirSizesAndGaps)
{
    // The volume window gives the reference sizes. It is closed before the lesson window opens,
    // because both are reached through the same pointer.
    Form9a& volume = openFull(ActivityCode::NewTestament);
    // At a scale near 1 a button that was never scaled would have almost the right size, so the
    // comparison needs a clearly larger display.
    ASSERT_GT(scaleX(volume), 1.5);
    const QSize start = volume.Command3->size();
    const QSize exit = volume.Command1->size();
    volume.close();
    flush();

    Form9a& w = openFull(ActivityCode::LessonActivity);
    EXPECT_EQ(w.Command3->size(), start);
    EXPECT_EQ(w.Command1->size(), exit);
    // 75 twips are 5 pixels at 15 twips to the pixel, multiplied here by the scale. One pixel of
    // tolerance covers the rounding of positions and widths.
    EXPECT_NEAR(w.Command1->x() - (w.Command3->x() + w.Command3->width()), 75 / 15.0 * scaleX(w), 1.0);
    EXPECT_EQ(w.Command1->y(), w.Command3->y());
    EXPECT_LT(w.Command1->geometry().bottom(), w.Panel3D13->y()) << "Exit over the lesson frame";
    // And again after a round and a later activation.
    next();
    // Laying the window out again must start from the design sizes; scaling the present ones would
    // make the buttons grow with every activation.
    activateAgain(w);
    EXPECT_EQ(w.Command1->size(), exit);
    EXPECT_LT(w.Command1->geometry().bottom(), w.Panel3D13->y());
}

// The principles list: one size for all its titles, each title within its option (on
// two lines where one would not hold it), and the same after Start.
TEST_F(Form9aFullScreenTest, ThePrincipleTitlesShareOneSizeThatFits)
{
    Form9a& w = openFull(ActivityCode::LessonReview);
    // Returns the point size of each visible title and checks on the way that the title fits.
    // Calling it again after each step therefore repeats the fit checks too.
    const auto sizes = [&w] {
        std::vector<double> points;
        for (OptionButton* option : w.Option3D5) {
            if (option->isHidden())
                continue;
            points.push_back(option->font().pointSizeF());
            // The width left for text once the round mark and the gap beside it are taken off.
            const int room = option->width() - option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth)
                             - option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
            // The rectangle is far taller than needed, so the result tells how much height the
            // wrapped title wants, which is then compared with the height the option has.
            const QRect wrapped = QFontMetrics(option->font()).boundingRect(QRect(0, 0, room, 100000), Qt::TextWordWrap,
                                                                            option->text());
            EXPECT_LE(wrapped.width(), room) << option->text().toStdString();
            EXPECT_LE(wrapped.height(), option->height()) << option->text().toStdString();
        }
        return points;
    };
    const std::vector<double> before = sizes();
    // One title alone would agree with itself, so at least two are needed for the comparison of
    // sizes.
    ASSERT_GE(before.size(), 2u);
    for (double points : before)
        EXPECT_DOUBLE_EQ(points, before.front());
    EXPECT_GT(before.front(), 6.0 * scaleX(w) * 0.9) << "shown at the window's scale";
    next();
    EXPECT_EQ(sizes(), before);
    next();
    EXPECT_EQ(sizes(), before);
}

// ---------------------------------------------------------------- the Standard Works

TEST_F(Form9aTest, TheStandardWorksDrawAVolumeForEveryQuestion)
{
    Form9a& w = open(ActivityCode::StandardWorks);
    EXPECT_EQ(w.Panel3D2->caption(), QStringLiteral("Book Of Scripture"));
    // Old Testament twice (both questions of level 4), then a third time: its restart
    // message names it; the Doctrine and Covenants keep their own marks.
    w.Option3D1[3]->setValue(true);
    for (int i = 0; i < 2; ++i) {
        // The first number picks the volume: 0.3 of four is 1.2, the second one, the Old
        // Testament. The record and places of deal() follow. Further down 0.9 gives 3.6, the
        // fourth volume.
        ts.random.queue(0.3f);
        queue(deal(i + 1, 2));
        next();
        EXPECT_EQ(w.Panel3D2->caption(), QStringLiteral("Old Testament"));
        choose(0);
    }
    ts.random.queue(0.9f);
    // Record 1 again, though it was just shown for the Old Testament. That it appears without a
    // message shows each volume keeps its own list of shown questions.
    queue(deal(1, 2));
    next();
    EXPECT_EQ(w.Panel3D2->caption(), QStringLiteral("Doc. and Cov.   Pearl of Great Price"));
    EXPECT_EQ(w.Label2->caption(), QStringLiteral("Which book of scripture is named after a city's people?"));
    choose(0);
    EXPECT_TRUE(ts.prompter.boxes.empty());
    ts.random.queue(0.3f);
    // Both level 4 questions of this volume have been shown, so this third draw brings the restart
    // message and then deals.
    queue(deal(2, 2));
    next();
    ASSERT_EQ(ts.prompter.boxes.size(), 1u);
    EXPECT_TRUE(ts.prompter.boxes[0].text.startsWith(
        QStringLiteral("All Questions from the Old Testament with a 40 point value have been displayed!")));
    EXPECT_EQ(w.drawnVolume(), 2);
}

// ---------------------------------------------------------------- the lesson scriptures

TEST_F(Form9aTest, TheLessonActivityAsksTwentyPointScripturesLessonByLesson)
{
    Form9a& w = open(ActivityCode::LessonActivity);
    EXPECT_TRUE(w.Option3D4[0]->isChecked());
    EXPECT_TRUE(w.mONN[0]->isChecked());
    w.Option3D1[3]->setValue(true); // whatever the level option held
    queue(deal(3, 16, {1, 0, 2, 3}));
    next();
    EXPECT_EQ(w.Panel3D2->caption(), QStringLiteral("Lesson 1 - The Restoration\rTHE GOSPEL BLESSES FAMILIES"));
    EXPECT_EQ(w.Panel3D5->caption(), QStringLiteral("20 Point Question"));
    EXPECT_EQ(w.Panel3D4[1]->caption(), QStringLiteral("B - Ref 1:3"));
    // The lesson cannot be changed while a question waits for its answer; the frame is enabled
    // again once it is judged.
    EXPECT_FALSE(w.Frame3D4->isEnabled());
    choose(1);
    EXPECT_EQ(w.Label1[0]->caption(), QStringLiteral("20"));
    EXPECT_TRUE(w.Frame3D4->isEnabled());

    // Lesson 3 has its own marks; back in lesson 1 record 3 is not asked again.
    w.mONN[2]->trigger();
    EXPECT_TRUE(w.Option3D4[2]->isChecked());
    queue(deal(1, 14));
    next();
    EXPECT_EQ(w.Label2->caption(), QStringLiteral("S3 scripture 1"));
    choose(0);
    w.Option3D4[0]->setValue(true);
    // 2.5 / 16 falls on record 3, which was shown before, so it is refused twice until 3.5 / 16
    // gives record 4. The last four numbers fall in the four quarters in order and leave the
    // answers at A to D as filed.
    ts.random.queue({2.5f / 16, 2.5f / 16, 3.5f / 16, 0.1f, 0.3f, 0.6f, 0.8f}); // 3 twice, then 4
    next();
    EXPECT_EQ(w.Label2->caption(), QStringLiteral("S1 scripture 4"));
    // Records 3 and 4 are marked. The two refused draws and the visit to lesson 3 leave this count
    // alone.
    EXPECT_EQ(w.lessonBank().DisplayedCount(1), 2);
}

TEST_F(Form9aTest, AllLessonsDrawsALessonForEveryScriptureFromTheMenuToo)
{
    Form9a& w = open(ActivityCode::LessonActivity);
    w.mOAll->trigger();
    EXPECT_TRUE(w.Option3D4[6]->isChecked());
    EXPECT_TRUE(w.mOAll->isChecked());
    EXPECT_FALSE(w.mONN[0]->isChecked());
    // 4.5 / 6 is in the fifth sixth, so section 5 is drawn, although its heading reads "Lesson 4".
    // The section number and the number in the heading are not the same thing from there on.
    ts.random.queue(4.5f / 6);
    queue(deal(2, 5));
    next();
    EXPECT_EQ(w.Panel3D2->caption(),
              QStringLiteral("Lesson 4 - The Commandments (Last Six Commandments)\rLIVE THE LAW OF CHASTITY"));
    choose(0);
    ts.random.queue(1.5f / 6);
    queue(deal(5, 19));
    next();
    EXPECT_EQ(w.Panel3D2->caption(), QStringLiteral("Lesson 2 - The Plan of Salvation\rTHE CREATION"));
}

TEST_F(Form9aTest, ALessonShownWholeStartsOverAfterItsMessage)
{
    Form9a& w = open(ActivityCode::LessonActivity);
    w.Option3D4[5]->setValue(true); // section 6: three scriptures
    for (int i = 0; i < 3; ++i) {
        queue(deal(i + 1, 3));
        next();
        choose(0);
    }
    EXPECT_TRUE(ts.prompter.boxes.empty());
    // The fourth draw from a section of three. The message comes first, then the marks are
    // cleared, so record 2 can be dealt again from the same queued numbers.
    queue(deal(2, 3));
    next();
    ASSERT_EQ(ts.prompter.boxes.size(), 1u);
    EXPECT_TRUE(ts.prompter.boxes[0].text.startsWith(QStringLiteral("All Scriptures for Lesson 6 have been displayed!")));
    EXPECT_EQ(w.Label2->caption(), QStringLiteral("S6 scripture 2"));
}

TEST_F(Form9aTest, TheReviewWalksTheLessonsInOrderWithTheirPrinciples)
{
    Form9a& w = open(ActivityCode::LessonReview);
    EXPECT_EQ(appState().ReviewMode, 1);
    EXPECT_EQ(w.Panel3D3->caption(), QStringLiteral("Scripture Will Be Displayed In This Panel"));
    EXPECT_EQ(w.Panel3D7->caption(), QStringLiteral("Appropriate Scripture Reference Will Be Displayed Here"));
    EXPECT_EQ(w.Option3D5[0]->text(), QStringLiteral("GOD IS OUR LOVING HEAVENLY FATHER"));
    EXPECT_TRUE(w.Option3D5[0]->font().underline());
    EXPECT_FALSE(w.Option3D5[1]->font().underline());
    EXPECT_TRUE(w.Option3D5[0]->isChecked());

    // Nothing is queued in this test: the review takes the scriptures in file order and shows the
    // reference at once, with no choices and no judging.
    next();
    EXPECT_EQ(w.Label2->caption(), QStringLiteral("S1 scripture 1"));
    EXPECT_EQ(w.Panel3D7->caption(), QStringLiteral("Ref 1:1"));
    EXPECT_EQ(w.Panel3D2->caption(), QStringLiteral("Lesson 1 - The Restoration\rGOD IS OUR LOVING HEAVENLY FATHER"));
    EXPECT_TRUE(w.Command3->isEnabled()) << "a review question never waits";
    key(Qt::Key_D);
    QTest::mouseClick(w.Panel3D7, Qt::LeftButton);
    EXPECT_EQ(boxTexts(), (std::vector<QString>{kWarnNext, kWarnNext}));
    // Records 1 and 2 belong to the first principle and record 3 opens the second, so the checked
    // option and the underline move on by themselves.
    next();
    next();
    EXPECT_EQ(w.Label2->caption(), QStringLiteral("S1 scripture 3"));
    EXPECT_EQ(w.currentPrinciple(), 1);
    EXPECT_TRUE(w.Option3D5[1]->isChecked());
    EXPECT_TRUE(w.Option3D5[1]->font().underline());
    EXPECT_FALSE(w.Option3D5[0]->font().underline());
    EXPECT_EQ(appState().ReviewMode, 1);

    // Lesson 2, principle 4: the next scripture is record 13.
    w.mONN[1]->trigger();
    EXPECT_TRUE(w.Option3D4[1]->isChecked());
    EXPECT_EQ(w.Option3D5[2]->text(), QStringLiteral("AGENCY AND THE FALL OF ADAM AND EVE"));
    // The click lands near the left edge at half height, where the option's round mark is.
    // Choosing a principle does not show a scripture yet; the panel returns to its opening text
    // until Next is pressed.
    QTest::mouseClick(w.Option3D5[4], Qt::LeftButton, {}, QPoint(8, w.Option3D5[4]->height() / 2));
    EXPECT_TRUE(w.Option3D5[4]->isChecked());
    EXPECT_EQ(w.Panel3D3->caption(), QStringLiteral("Scripture Will Be Displayed In This Panel"));
    next();
    EXPECT_EQ(w.Label2->caption(), QStringLiteral("S2 scripture 13"));
    EXPECT_EQ(w.Panel3D2->caption(), QStringLiteral("Lesson 2 - The Plan of Salvation\rTHE ATONEMENT"));
    EXPECT_TRUE(w.Option3D5[4]->font().underline());
    EXPECT_EQ(appState().ReviewMode, 1);

    // Section 6 holds three scriptures; after the third comes section 1's first.
    w.Option3D4[5]->setValue(true);
    for (int i = 1; i <= 3; ++i)
        next();
    EXPECT_EQ(w.Label2->caption(), QStringLiteral("S6 scripture 3"));
    next();
    EXPECT_EQ(w.Label2->caption(), QStringLiteral("S1 scripture 1"));
    // On passing from the last section to the first, the lesson option, the menu mark and the list
    // of principles all have to follow.
    EXPECT_TRUE(w.Option3D4[0]->isChecked());
    EXPECT_TRUE(w.mONN[0]->isChecked());
    EXPECT_EQ(w.Option3D5[0]->text(), QStringLiteral("GOD IS OUR LOVING HEAVENLY FATHER"));
    EXPECT_EQ(w.lessonNumber(), 1);
    EXPECT_EQ(appState().ReviewMode, 1);

    // The rest of the way round: no all-displayed message, and never a score.
    for (int i = 0; i < 16 + 19 + 14 + 5 + 5 + 3; ++i)
        next();
    EXPECT_EQ(w.Label2->caption(), QStringLiteral("S1 scripture 1"));
    // The two messages are the ones from the D key and the click near the start; the whole round
    // has added none.
    EXPECT_EQ(boxTexts().size(), 2u) << ts.log.dump().toStdString();
    EXPECT_EQ(w.score().pointsEarned(), 0);
}

TEST_F(Form9aTest, AReviewJumpPastAShortLessonGoesOnToTheNext)
{
    // Lesson 2 has just four scriptures here. The principle chosen below starts beyond them, so
    // the review moves on to section 3 instead of looking for a record that is not there. The file
    // is written before the window opens.
    folder.writeBytes(QStringLiteral("DiscTXT.Fil"), questionFileBytes(lessonFile({16, 4, 14, 5, 5, 3})));
    Form9a& w = open(ActivityCode::LessonReview);
    w.Option3D4[1]->setValue(true);
    QTest::mouseClick(w.Option3D5[7], Qt::LeftButton, {}, QPoint(8, w.Option3D5[7]->height() / 2));
    next();
    EXPECT_EQ(w.Label2->caption(), QStringLiteral("S3 scripture 1"));
    EXPECT_TRUE(w.Option3D4[2]->isChecked());
}

TEST_F(Form9aTest, ALessonWindowGrowsItsLowerPanelOnlyAtItsFirstActivation)
{
    Form9a& w = open(ActivityCode::LessonActivity);
    const int height = w.Panel3D13->height();
    EXPECT_EQ(height, twipsToPixels(1690) + twipsToPixels(15));
    Form other;
    other.show();
    // Three more activations: a panel that grew with each of them would end up taller than the
    // height noted after opening.
    for (int i = 0; i < 3; ++i) {
        Form::simulateSwitch(&other, &w);
        flush();
    }
    EXPECT_EQ(w.Panel3D13->height(), height);
    EXPECT_EQ(w.Panel3D13->y(), w.Panel3D10->y());
}

// ---------------------------------------------------------------- frame

TEST_F(Form9aTest, APanelColourChangeIsSavedInTheRecordOfTheMode)
{
    // Each variant has a colour record of its own, numbered from 67 to 73, so a colour saved in
    // one does not change the others.
    const std::pair<int, int> cases[] = {
        {ActivityCode::StandardWorks, 67}, {ActivityCode::BookOfMormon, 68}, {ActivityCode::NewTestament, 69},
        {ActivityCode::OldTestament, 70},  {ActivityCode::DoctrineAndCovenants, 71},
        {ActivityCode::LessonActivity, 72}, {ActivityCode::LessonReview, 73},
    };
    for (const auto& [code, record] : cases) {
        SCOPED_TRACE(code);
        Form9a& w = open(code);
        EXPECT_EQ(w.Panel3D1->backColor(), 16777088u) << "the fallback colour on a first run";
        ts.prompter.boxes.clear();
        // The replies are queued in the order the window asks: Yes to changing the colour, the
        // colour itself, and after the change Yes to saving it on closing.
        ts.prompter.queueAnswer(MsgAnswer::Yes);
        ts.prompter.queueColor(WinColor(255));
        w.Toolbar2->buttonAction(1)->trigger();
        ts.prompter.queueAnswer(MsgAnswer::Yes);
        w.close();
        flush();
        ASSERT_EQ(ts.prompter.boxes.size(), 2u);
        EXPECT_EQ(ts.prompter.boxes[1].text, QStringLiteral("Save changes made to Panel Color?"));
        // Records are 20 bytes long and numbered from 1, so record 67 starts at byte 66 * 20 =
        // 1320.
        const QByteArray stored = folder.readBytes(QStringLiteral("GColor1.Fil")).mid((record - 1) * 20, 20);
        // The record starts with a two-byte length, low byte first, then the colour as text. The
        // size 5 is given because the zero byte would otherwise end the string, and the literal is
        // split so that the digits are not read as part of the hex escape.
        EXPECT_EQ(stored.left(5), QByteArray("\x03\x00" "255", 5));
    }
}

} // namespace
} // namespace vz

namespace vz {
namespace {

// A question of words, as long as asked.
QString questionOfLength(int length)
{
    const QString words = QStringLiteral(
        "And he shall go forth, suffering pains and afflictions and temptations of every kind; and this that the "
        "word might be fulfilled which saith he will take upon him the pains and the sicknesses of his people. ");
    QString text;
    // Whole passages are added until the text is long enough, then it is cut to one short of the
    // length so that the question mark makes it exact: 456 characters and "?" for 457. The length
    // has to be at least 1.
    while (text.size() < length)
        text += words;
    text.truncate(length - 1);
    return text + QLatin1Char('?');
}

// At 1024 x 768, in both display modes, a question as long as any the quizzes are given
// shows whole inside the question panel, its capitals never under the readable size.
class Form9aLongQuestionTest : public Form9aFullScreenTest {};

TEST_F(Form9aLongQuestionTest, TheLongestQuestionShowsWholeInThePanel)
{
    for (const int length : {457, kLongestShownQuestion}) {
        const QString text = questionOfLength(length);
        Sections file = volumeFile();
        // Level 1 is left with this one question, which is why deal(1, 1) is enough to pick it.
        file[0] = {{text, QStringLiteral("*a*b*c*d*")}};
        folder.writeBytes(QStringLiteral("NTSCTXT.Fil"), questionFileBytes(file));
        for (const bool full : {true, false}) {
            SCOPED_TRACE(QStringLiteral("%1 characters, %2").arg(length).arg(full ? "full" : "smaller").toStdString());
            Form9a* w = nullptr;
            if (full) {
                // Replaces the 1600 x 1200 of the fixture before the window opens. The steps after
                // it are those of openFull with the smaller size.
                setMainScreenArea(QRect(0, 0, 1024, 768));
                appState().DisplayMode = Display::FullScreen;
                appState().MainWidth = float(pixelsToTwips(1024));
                appState().MainHeight = float(pixelsToTwips(768));
                w = &open(ActivityCode::NewTestament);
                w->setWindowState(Qt::WindowNoState);
                w->setGeometry(0, 0, 1024, 768);
                flush();
                activateAgain(*w);
            } else {
                useSmallerDisplayAt1024By768();
                w = &open(ActivityCode::NewTestament);
            }
            queue(deal(1, 1));
            next();
            // Lets the layout settle before positions and heights are read.
            flush();
            ASSERT_EQ(w->Label2->caption(), text);
            const QRect room = w->Panel3D3->contentRect();
            const QRect label = w->Label2->geometry();
            EXPECT_TRUE(room.contains(label)) << "the label at " << label.y() << " + " << label.height()
                                              << " in the panel's " << room.y() << " + " << room.height();
            // Lying inside the panel is not enough, since a label that is too low would also fit
            // while hiding its last lines. Its height must reach what the text needs at that
            // width.
            EXPECT_GE(label.height(), w->Label2->heightForWidth(label.width())) << "the label is cut short";
            EXPECT_GE(QFontMetrics(w->Label2->font()).capHeight(), kLeastCapHeight);
            w->close();
            flush();
        }
    }
}

} // namespace
} // namespace vz
