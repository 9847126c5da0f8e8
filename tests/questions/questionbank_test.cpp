/*
 * Checks how a question bank reads a sectioned file of question and answer records, draws records
 * at random without repeats, and turns a drawn record into choices. The tests build files in
 * memory, write them to a temporary program folder and load them with ReadQuestionFile, which must
 * come before any draw that is to succeed. DrawQuestion then fills a QuestionInHand, and
 * PrepareChoices works on that same object. Random numbers are queued in advance, so the record or
 * slot they lead to can be worked out by hand; message boxes and beeps are recorded and compared
 * afterwards.
 */
#include "questions/questionbank.h"

#include "shell/textfiles.h"
#include "support/doubles.h"
#include "support/programfolderfixture.h"

#include <gtest/gtest.h>
#include <set>

namespace vz {
namespace {

using Record = std::pair<QString, QString>;
using Sections = std::vector<std::vector<Record>>;

// Every section but the last closed by a complete END record.
QByteArray questionFileBytes(const Sections& sections)
{
    QByteArray bytes;
    for (std::size_t s = 0; s < sections.size(); ++s) {
        for (const Record& r : sections[s])
            bytes += writeDelimitedRecord({DelimitedField::text(r.first), DelimitedField::text(r.second)});
        // Writing s + 1 < size() rather than s < size() - 1 keeps an empty list from wrapping the
        // unsigned size. An empty section still gets its END here unless it is the last.
        if (s + 1 < sections.size())
            bytes += writeDelimitedRecord({DelimitedField::text(QStringLiteral("END")), DelimitedField::text(QStringLiteral("*"))});
    }
    return bytes;
}

// Numbering starts at 1, as DrawnRecord does, so question text and record number can be compared
// directly. The right answer comes first between the asterisks, followed by the three wrong ones.
std::vector<Record> questions(const QString& tag, int n)
{
    std::vector<Record> records;
    for (int i = 1; i <= n; ++i)
        records.push_back({QStringLiteral("%1 question %2").arg(tag).arg(i),
                           QStringLiteral("*%1 right %2*w1*w2*w3*").arg(tag).arg(i)});
    return records;
}

// The arguments are the record counts of levels 1 to 4; a count of 0 gives a level with nothing
// before its END.
Sections levels(int a, int b, int c, int d)
{
    return {questions(QStringLiteral("L1"), a), questions(QStringLiteral("L2"), b), questions(QStringLiteral("L3"), c),
            questions(QStringLiteral("L4"), d)};
}

// The carriage returns and the space before the second one are part of the expected text, because
// the boxes are compared character for character.
QString restartText(const QString& items)
{
    return QStringLiteral("All ") + items + QStringLiteral(" have been displayed!\rProgram will begin randomly selecting \r")
           + QStringLiteral("from all ") + items + QStringLiteral(" again.");
}

// The bank is never handed ts: the queued random numbers and the recorded boxes reach it through
// the current services, which is also how a test can swap the random source.
class QuestionBankTest : public testing::Test {
protected:
    bool write(const QString& name, const Sections& sections)
    {
        return folder.writeBytes(name, questionFileBytes(sections));
    }
    // A bank read from a file written just now.
    QuestionBank load(const QuestionFile& file, const Sections& sections)
    {
        // EXPECT is used because an ASSERT macro returns without a value and so does not compile
        // in a function that returns a bank. A failed load is therefore reported, and the test
        // goes on.
        EXPECT_TRUE(write(file.name, sections));
        QuestionBank bank(file);
        const QuestionFileCheck check = bank.ReadQuestionFile();
        EXPECT_TRUE(check.usable()) << check.reason.toStdString();
        return bank;
    }
    std::vector<QString> boxTexts() const
    {
        std::vector<QString> texts;
        for (const MessageBoxSpec& box : ts.prompter.boxes)
            texts.push_back(box.text);
        return texts;
    }

    ProgramFolderFixture folder;
    TestServices ts;
};

TEST_F(QuestionBankTest, RereadReplacesRecordsAndKeepsMarks)
{
    const QuestionFile file = QuestionFile::forScriptureVolume(2);
    QuestionBank bank = load(file, levels(3, 2, 2, 4));
    EXPECT_EQ(bank.SectionCount(1), 3);
    EXPECT_EQ(bank.SectionCount(4), 4);
    EXPECT_EQ(bank.answerField(2, 2), QStringLiteral("*L2 right 2*w1*w2*w3*"));

    QuestionInHand q;
    // With three records, 0.5 gives int(0.5 * 3) + 1 = record 2.
    ts.random.queue(0.5f);
    ASSERT_EQ(bank.DrawQuestion(1, q), DrawStatus::Drawn);
    EXPECT_EQ(q.DrawnRecord, 2);
    EXPECT_EQ(q.QuestionParts[1], QStringLiteral("L1 question 2"));

    // The same bank object reads the longer file, so what is left afterwards shows what a reread
    // replaces and what it keeps.
    ASSERT_TRUE(write(file.name, levels(5, 2, 2, 4)));
    ASSERT_TRUE(bank.ReadQuestionFile().usable());
    EXPECT_EQ(bank.SectionCount(1), 5);
    // Marks go by section and record number and outlive the reread: record 2 stays used and the
    // count stays 1, although the level now has five records.
    EXPECT_EQ(bank.UsedMarks(1, 2), 1);
    EXPECT_EQ(bank.DisplayedCount(1), 1);
}

// Each of these is a load failure; none retries or leaves anything to draw.
TEST_F(QuestionBankTest, UnusableFilesFailAtOnce)
{
    using S = QuestionFileCheck::Status;
    const Record blankQuestion{QString(), QStringLiteral("*a*b*c*d*")};
    const Record blankAnswer{QStringLiteral("q"), QString()};
    // The section number counts from 1. The sections are taken by value, so the caller's list
    // stays unchanged and can be used again.
    const auto with = [](Sections s, int section, Record first) {
        s[std::size_t(section - 1)].insert(s[std::size_t(section - 1)].begin(), first);
        return s;
    };
    struct Case {
        const char* what;
        std::optional<QByteArray> bytes; // nullopt: no file at all
        S status;
        int section;
    };
    // The empty third entry makes the helper close section 2 with END. The record appended after
    // it opens section 3, which then ends with the file, without an END, so the cut is reported in
    // section 3.
    const QByteArray cutShort = questionFileBytes({questions(QStringLiteral("a"), 2), questions(QStringLiteral("b"), 2), {}})
                                + writeDelimitedRecord({DelimitedField::text(QStringLiteral("c")),
                                                        DelimitedField::text(QStringLiteral("*1*2*3*4*"))});
    // Blank first records are caught through the question in levels 1 and 4 and through the answer
    // in levels 2 and 3. That is why the last row, a blank question with a good answer in level 2,
    // passes that check and fails only for having no usable question.
    const Case cases[] = {
        {"missing", std::nullopt, S::NotOpened, 0},
        {"empty file", QByteArray(), S::CutShort, 1},
        {"no fourth section", cutShort, S::CutShort, 3},
        {"first question of level 1", questionFileBytes(with(levels(2, 2, 2, 2), 1, blankQuestion)), S::FirstRecordsEmpty, 1},
        {"first answer of level 2", questionFileBytes(with(levels(2, 2, 2, 2), 2, blankAnswer)), S::FirstRecordsEmpty, 2},
        {"first answer of level 3", questionFileBytes(with(levels(2, 2, 2, 2), 3, blankAnswer)), S::FirstRecordsEmpty, 3},
        {"first question of level 4", questionFileBytes(with(levels(2, 2, 2, 2), 4, blankQuestion)), S::FirstRecordsEmpty, 4},
        {"empty level", questionFileBytes(levels(2, 0, 2, 2)), S::FirstRecordsEmpty, 2},
        {"level of empty records", questionFileBytes(with(levels(2, 0, 2, 2), 2, blankQuestion)), S::NoUsableQuestion, 2},
    };
    for (const Case& c : cases) {
        // Clearing the file first means that a row without bytes really finds no file, wherever it
        // stands in the table.
        folder.remove(QStringLiteral("BMTXT.Fil"));
        if (c.bytes) {
            ASSERT_TRUE(folder.writeBytes(QStringLiteral("BMTXT.Fil"), *c.bytes));
        }
        QuestionBank bank(QuestionFile::forScriptureVolume(3));
        const QuestionFileCheck check = bank.ReadQuestionFile();
        EXPECT_EQ(check.status, c.status) << c.what << ": " << check.reason.toStdString();
        EXPECT_EQ(check.section, c.section) << c.what;
        EXPECT_FALSE(check.reason.isEmpty()) << c.what;
        QuestionInHand q;
        // Level 2 is asked even where another section was at fault: a failure in level 4 must
        // leave the good level 2 undrawable as well.
        EXPECT_EQ(bank.DrawQuestion(2, q), DrawStatus::NothingToAsk) << c.what;
    }
    // The failure is told only through the returned check; the bank itself neither beeps nor shows
    // a box.
    EXPECT_TRUE(ts.log.entries().empty()) << ts.log.dump().toStdString();

    // The first question of levels 2 and 3 is not tested: a blank one is skipped in draws.
    ASSERT_TRUE(write(QStringLiteral("BMTXT.Fil"), with(levels(2, 2, 2, 2), 3, blankQuestion)));
    QuestionBank bank(QuestionFile::forScriptureVolume(3));
    EXPECT_TRUE(bank.ReadQuestionFile().usable());

    // The lesson file tests its fifth and sixth sections too.
    Sections lessons = {questions(QStringLiteral("a"), 1), questions(QStringLiteral("b"), 1), questions(QStringLiteral("c"), 1),
                        questions(QStringLiteral("d"), 1), questions(QStringLiteral("e"), 1), questions(QStringLiteral("f"), 1)};
    ASSERT_TRUE(write(QStringLiteral("DiscTXT.Fil"), with(lessons, 6, blankQuestion)));
    QuestionBank lessonBank(QuestionFile::forScriptureVolume(6));
    const QuestionFileCheck check = lessonBank.ReadQuestionFile();
    EXPECT_EQ(check.status, S::FirstRecordsEmpty);
    EXPECT_EQ(check.section, 6);
}

TEST_F(QuestionBankTest, DrawsWithoutRepeatsThenAnnouncesTheRestart)
{
    QuestionBank bank = load(QuestionFile::forScriptureVolume(1), levels(2, 3, 2, 2));
    // The announcer is given a function, not a fixed state, so the state is fetched when a restart
    // is announced. With 1 as its first number the heading stays out of the text, and level 2
    // reads as 20 points.
    bank.setRestartAnnouncer(scriptureQuizAnnouncer([] { return AllDisplayedState{1, QStringLiteral("New Testament"), 0, 0}; }));
    // This runs inside the fourth DrawQuestion, while the box is up, so it sees the bank between
    // the reset and the new draw.
    ts.prompter.onMessage = [&](const MessageBoxSpec&) {
        // The level is reset before the message, the last record drawn included.
        EXPECT_EQ(bank.UsedMarks(2, 2), 0);
        EXPECT_EQ(bank.DisplayedCount(2), 0);
    };
    // 0.5 meets record 2 already drawn and is drawn again.
    ts.random.queue({0.0f, 0.9f, 0.0f, 0.5f, 0.5f});
    QuestionInHand q;
    std::vector<int> drawn;
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(bank.DrawQuestion(2, q), DrawStatus::Drawn);
        drawn.push_back(q.DrawnRecord);
    }
    // With three records 0.0 stands for record 1, 0.9 for int(2.7) + 1 = 3 and 0.5 for 2. The
    // third draw meets 0.0 again, but record 1 is used, so it ends on record 2.
    EXPECT_EQ(drawn, (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(bank.DisplayedCount(2), 3);
    EXPECT_TRUE(ts.prompter.boxes.empty());

    ASSERT_EQ(bank.DrawQuestion(2, q), DrawStatus::Drawn);
    // Record 2 was also the last one before the restart. Its mark was cleared with the others, so
    // the same question may come twice in a row across a restart.
    EXPECT_EQ(q.DrawnRecord, 2);
    EXPECT_EQ(q.QuestionParts[1], QStringLiteral("L2 question 2"));
    EXPECT_EQ(q.AnswerParts[0], QStringLiteral("*L2 right 2*w1*w2*w3*"));
    EXPECT_EQ(bank.DisplayedCount(2), 1);
    // Only beeps and boxes are kept from the log, in their order, so this also checks that the
    // beep comes before the box.
    EXPECT_EQ(ts.log.only({QStringLiteral("beep"), QStringLiteral("box")}),
              (std::vector<QString>{QStringLiteral("beep"),
                                    QStringLiteral("box Information Ok 'Activity Information' '")
                                        + restartText(QStringLiteral("Questions with a 20 point value")) + QStringLiteral("'")}));
    EXPECT_EQ(bank.DisplayedCount(1), 0);
}

TEST_F(QuestionBankTest, StandardWorksVolumesKeepTheirOwnMarksAndNameTheirVolume)
{
    QuestionBank nt = load(QuestionFile::forScriptureVolume(1), levels(1, 1, 1, 1));
    QuestionBank ot = load(QuestionFile::forScriptureVolume(2), levels(2, 1, 1, 1));
    QString heading;
    // The heading is captured by reference, so both announcers report the volume of the current
    // step and not the empty text they started with.
    const auto state = [&] { return AllDisplayedState{5, heading, 0, 0}; };
    nt.setRestartAnnouncer(scriptureQuizAnnouncer(state));
    ot.setRestartAnnouncer(scriptureQuizAnnouncer(state));
    // Only volumes 1 and 2 have a bank here. The queued 0.1, 0.3 and 0.2 give volumes 1, 2 and 1;
    // a value of 0.5 or more would index past the array.
    QuestionBank* banks[] = {&nt, &ot};

    // Volume, then record: NT, OT, NT again (its only record was drawn: restart).
    ts.random.queue({0.1f, 0.0f, 0.3f, 0.0f, 0.2f, 0.0f});
    QuestionInHand q;
    for (int step = 0; step < 3; ++step) {
        const int volume = DrawStandardWorksVolume();
        // The heading must be set before the draw, because the restart message is built inside
        // DrawQuestion.
        heading = VolumeHeading(volume);
        ASSERT_EQ(banks[volume - 1]->DrawQuestion(1, q), DrawStatus::Drawn);
    }
    EXPECT_EQ(boxTexts(), (std::vector<QString>{restartText(QStringLiteral("Questions from the New Testament with a 10 point value"))}));
    EXPECT_EQ(ot.DisplayedCount(1), 1);
    EXPECT_EQ(ot.UsedMarks(1, 1), 1);

    // The volume is int(r * 4) + 1, so the steps lie at quarters: 0.2499 still gives 1, while 0.25
    // gives 2.
    const std::pair<float, int> volumes[] = {{0.0f, 1}, {0.2499f, 1}, {0.25f, 2}, {0.5f, 3}, {0.75f, 4}, {0.99999f, 4}};
    for (const auto& [r, volume] : volumes) {
        ts.random.queue(r);
        EXPECT_EQ(DrawStandardWorksVolume(), volume) << r;
    }
    EXPECT_EQ(VolumeHeading(4), QStringLiteral("Doc. and Cov.   Pearl of Great Price"));
}

TEST(AllDisplayedItems, ByWindowState)
{
    struct Case {
        int n;
        AllDisplayedState state;
        const char* items;
    };
    // The number means points or a lesson, depending on the state: 40 becomes a point value, with
    // the heading named when the state's first number is 5, while 5 becomes Lesson 5. The last row
    // expects empty text.
    const Case cases[] = {
        {30, {3, QStringLiteral("Book of Mormon"), 0, 0}, "Questions with a 30 point value"},
        {40, {5, QStringLiteral("Doc. and Cov.   Pearl of Great Price"), 0, 0},
         "Questions from the Doc. and Cov.   Pearl of Great Price with a 40 point value"},
        {5, {6, QStringLiteral("Lesson Scriptures"), 1, 0}, "Scriptures for Lesson 5"},
        {2, {6, QString(), 1, 1}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AllDisplayedItems(c.n, c.state), QString::fromUtf8(c.items));
}

TEST_F(QuestionBankTest, TicTacToeRoomsHoldTheEndRecordAndRestartWithoutBeep)
{
    const QuestionFile bm = QuestionFile::ticTacFrmBanks()[2];
    // 144 questions and END fill level 1's room of 145 exactly.
    QuestionBank bank = load(bm, levels(144, 1, 2, 149));
    EXPECT_EQ(bank.SectionCount(1), 144);
    EXPECT_EQ(bank.SectionCount(2), 1);
    EXPECT_EQ(bank.questionText(2, 1), QStringLiteral("L2 question 1"));
    EXPECT_EQ(bank.SectionCount(4), 149);

    // One too many: it is dropped and the next level still starts in its place.
    ASSERT_TRUE(write(bm.name, levels(145, 1, 2, 149)));
    QuestionBank over(bm);
    const QuestionFileCheck check = over.ReadQuestionFile();
    EXPECT_TRUE(check.usable());
    // An overfull section is reported but does not make the file unusable; the count stays at 144
    // because END needs the last of the 145 places.
    EXPECT_EQ(check.overfullSections, std::vector<int>{1});
    EXPECT_EQ(over.SectionCount(1), 144);
    EXPECT_EQ(over.questionText(2, 1), QStringLiteral("L2 question 1"));

    bank.setRestartAnnouncer(ticTacToeAnnouncer());
    QuestionInHand q;
    ASSERT_EQ(bank.DrawQuestion(2, q), DrawStatus::Drawn);
    EXPECT_TRUE(ts.prompter.boxes.empty());
    ASSERT_EQ(bank.DrawQuestion(2, q), DrawStatus::Drawn);
    ASSERT_EQ(bank.DrawQuestion(2, q), DrawStatus::Drawn);
    EXPECT_EQ(q.QuestionParts[1], QStringLiteral("L2 question 1"));
    // Level 2 has one question, so the first draw is silent and each of the next two restarts the
    // level first: two equal boxes from three draws.
    EXPECT_EQ(boxTexts(), std::vector<QString>(2, restartText(QStringLiteral("Level 2 questions for this Topic"))));
    EXPECT_EQ(ts.sound.beeps, 0);
}

TEST_F(QuestionBankTest, EmptyRecordIsSkippedAndStaysCounted)
{
    Sections sections = levels(2, 1, 2, 2);
    // The blank record goes in second place, since the check at loading looks at first records
    // only.
    sections[1].push_back({QString(), QStringLiteral("*a*b*c*d*")});
    QuestionBank bank = load(QuestionFile::forScriptureVolume(4), sections);
    // With two records 0.9 gives int(1.8) + 1 = 2, the blank one; the draw then goes on with 0.0
    // and returns record 1.
    ts.random.queue({0.9f, 0.0f});
    QuestionInHand q;
    ASSERT_EQ(bank.DrawQuestion(2, q), DrawStatus::Drawn);
    EXPECT_EQ(q.DrawnRecord, 1);
    EXPECT_EQ(q.QuestionParts[1], QStringLiteral("L2 question 1"));
    // The skipped record is marked and counted as displayed, so the count reaches 2 after a single
    // question. Without that, the level could never be seen as used up.
    EXPECT_EQ(bank.UsedMarks(2, 2), 1);
    EXPECT_EQ(bank.DisplayedCount(2), 2);
}

TEST_F(QuestionBankTest, LevelWithNothingToAskThisWayEndsTheDraw)
{
    Sections sections = levels(2, 2, 2, 2);
    // A leading 1 marks a question that cannot be asked in self-judged mode, which the third
    // argument of DrawQuestion selects. Level 3 holds nothing else.
    sections[2] = {{QStringLiteral("1Name one"), QStringLiteral("*a*b*c*d*")},
                   {QStringLiteral("1Name two"), QStringLiteral("*e*f*g*h*")}};
    // Three copies go in front of the two ordinary questions, so level 1 has five records, two of
    // them askable in self-judged mode.
    sections[0].insert(sections[0].begin(), 3, {QStringLiteral("1Skipped"), QStringLiteral("*a*b*c*d*")});
    QuestionBank bank = load(QuestionFile::forScriptureVolume(1), sections);
    bank.setRestartAnnouncer(ticTacToeAnnouncer());

    QuestionInHand q;
    EXPECT_EQ(bank.DrawQuestion(3, q, true), DrawStatus::NothingToAsk);
    // The refused draw leaves no count behind, so the same level can still be drawn the other way.
    EXPECT_EQ(bank.DisplayedCount(3), 0);
    EXPECT_EQ(bank.DrawQuestion(3, q, false), DrawStatus::Drawn);
    for (int level : {0, 5})
        EXPECT_EQ(bank.DrawQuestion(level, q), DrawStatus::NothingToAsk);
    EXPECT_EQ(QuestionBank().DrawQuestion(1, q), DrawStatus::NothingToAsk);

    // The window's loop, draw and prepare again while asked to, reaches an askable
    // question of a level that has one, whatever the random source gives.
    for (int run = 0; run < 20; ++run) {
        int rounds = 0;
        DrawStatus status;
        // The limit of 100 only keeps a faulty bank from looping for ever. On reaching it the
        // status is still Drawn, so it is the check on rounds that fails.
        while ((status = bank.DrawQuestion(1, q, true)) == DrawStatus::Drawn && rounds++ < 100) {
            PrepareChoices(q, true);
            if (q.DrawResult != 1000)
                break;
        }
        ASSERT_EQ(status, DrawStatus::Drawn);
        // Marks carry over between runs, so a run may meet the three unaskable records left from
        // one pass, restart, and meet them again before an askable one: 3 + 3 + 1 = 7 draws,
        // within two passes of five.
        ASSERT_LE(rounds, 2 * 5);
        EXPECT_EQ(q.DrawResult, 0);
        EXPECT_TRUE(q.QuestionParts[1].startsWith(QStringLiteral("L1 question"))) << q.QuestionParts[1].toStdString();
    }
}

// A source that gives the same number for ever.
class StuckRandom : public RandomSource {
public:
    // 0.0 always points to record 1 or to the first slot, so code that only tried again after a
    // taken place would never finish.
    float next() override { return 0.0f; }
    void reseedFromClock() override {}
};

TEST_F(QuestionBankTest, StuckRandomSourceStillEnds)
{
    QuestionBank bank = load(QuestionFile::forScriptureVolume(1), levels(3, 1, 1, 1));
    StuckRandom stuck;
    // A copy of the current services with only the random source changed. The stuck source is
    // declared before the scope, so it outlives it.
    Services replaced = services();
    replaced.random = &stuck;
    ServicesScope scope(replaced);

    QuestionInHand q;
    std::vector<int> drawn;
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(bank.DrawQuestion(1, q), DrawStatus::Drawn);
        drawn.push_back(q.DrawnRecord);
    }
    // Once record 1 is used, the number no longer leads to a free record, and the draws move on
    // through the unused ones in file order.
    EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3}));

    PrepareChoices(q, false);
    // The slots fill the same way, from first to last, so the right answer lands in slot 0 and w3
    // in slot 3.
    EXPECT_EQ(q.RightChoice, 0);
    EXPECT_EQ(q.choice(3), QStringLiteral("w3"));
}

TEST_F(QuestionBankTest, LevelOf1400DrawsEveryRecordOnce)
{
    QuestionBank bank = load(QuestionFile::forScriptureVolume(2), levels(1, 1, 1, 1400));
    QuestionInHand q;
    std::set<int> drawn;
    for (int i = 0; i < 1400; ++i) {
        ASSERT_EQ(bank.DrawQuestion(4, q), DrawStatus::Drawn);
        drawn.insert(q.DrawnRecord);
    }
    // 1400 different numbers from 1400 draws, the highest being 1400, mean no repeat and a
    // reachable last record. The restart belongs to the next draw, so no box has appeared yet.
    EXPECT_EQ(drawn.size(), 1400u);
    EXPECT_EQ(*drawn.rbegin(), 1400);
    EXPECT_EQ(bank.UsedMarks(4, 1400), 1);
    EXPECT_TRUE(ts.prompter.boxes.empty());
}

TEST(PrepareChoices, PlacesTheAnswersInScriptedOrder)
{
    TestServices ts;
    QuestionInHand q;
    q.QuestionParts[1] = QStringLiteral("Which abides?");
    // The text before the first asterisk is not an answer, so Faith is part 1 and the right one.
    // Another answer also ends in Faith, to tell a comparison by slot from one by text.
    q.AnswerParts[0] = QStringLiteral("x*Faith*Hope and Faith*Hope*Works*");
    // Slots C, then A after a taken C, D, B.
    ts.random.queue({0.5f, 0.5f, 0.0f, 0.99f, 0.3f});
    PrepareChoices(q, false);
    EXPECT_EQ(q.AnswerParts[1], QStringLiteral("Faith"));
    EXPECT_EQ(q.AnswerParts[4], QStringLiteral("Works"));
    EXPECT_EQ(q.QuestionParts[2], QStringLiteral("Faith"));
    // The slot is int(r * 4): 0.5 puts Faith in 2; 0.5 again is taken, so 0.0 puts the next answer
    // in 0; 0.99 puts Hope in 3 and 0.3 puts Works in 1.
    EXPECT_EQ((std::vector<QString>{q.choice(0), q.choice(1), q.choice(2), q.choice(3)}),
              (std::vector<QString>{QStringLiteral("Hope and Faith"), QStringLiteral("Works"), QStringLiteral("Faith"),
                                    QStringLiteral("Hope")}));
    EXPECT_EQ(q.RightChoice, 2);
    EXPECT_EQ(q.DrawResult, 0);
    EXPECT_EQ(q.QuestionParts[1], QStringLiteral("Which abides?"));
    // Judged by the slot, not by the text ending with the answer.
    for (int slot : {-1, 0, 1, 3, 4})
        EXPECT_FALSE(q.isRightChoice(slot)) << slot;
    EXPECT_TRUE(q.isRightChoice(2));
}

TEST(PrepareChoices, AppliesTheQuestionCode)
{
    TestServices ts;
    struct Case {
        const char* text;
        bool selfJudged;
        const char* shown;
        int drawResult;
    };
    // A leading digit may be a code. In self-judged mode 2 and 4 add all four answers below the
    // question, 3 adds only the right one, and 1 leaves the text alone and gives 1000. Otherwise
    // the digit is dropped, except 0, which stays in both modes; 7 stays only in self-judged mode.
    const Case cases[] = {
        {"Who", false, "Who", 0},
        {"Who", true, "Who", 0},
        {"0 is kept", false, "0 is kept", 0},
        {"0 is kept", true, "0 is kept", 0},
        {"1Pick", false, "Pick", 0},
        {"1Pick", true, "1Pick", 1000},
        {"2Pick", true, "Pick\ra, b, c, d", 0},
        {"4Pick", true, "Pick\ra, b, c, d", 0},
        {"3Pick", false, "Pick", 0},
        {"3Pick", true, "Pick\ra", 0},
        {"7 days", false, " days", 0},
        {"7 days", true, "7 days", 0},
    };
    for (const Case& c : cases) {
        QuestionInHand q;
        // Starting from 1000 shows that an askable question sets the result back to 0 and does not
        // merely leave it untouched.
        q.DrawResult = 1000;
        q.QuestionParts[1] = QString::fromUtf8(c.text);
        q.AnswerParts[0] = QStringLiteral("*a*b*c*d*");
        ts.random.queue({0.0f, 0.25f, 0.5f, 0.75f}); // A to D in file order
        PrepareChoices(q, c.selfJudged);
        EXPECT_EQ(q.QuestionParts[1], QString::fromUtf8(c.shown)) << c.text << " " << c.selfJudged;
        EXPECT_EQ(q.DrawResult, c.drawResult) << c.text << " " << c.selfJudged;
    }
}

} // namespace
} // namespace vz
