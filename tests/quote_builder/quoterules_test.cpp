/*
 * Pins down the rules of the quote game as pure inputs and outputs, one rule family per test.
 * Article words are split and grouped into boxes, and the boxes are dealt and laid out; typed
 * keys, scores, clock ticks and report rows are then checked on their own. Most tests loop over a
 * table of cases and stream the inputs, so a failing row names itself. Only the last test touches
 * the disk, through a folder fixture. The hall of fame checks follow one record from slot number
 * to text, back to fields, and on to the file.
 */
#include "quote_builder/articletable.h"
#include "quote_builder/halloffame.h"
#include "quote_builder/quoterules.h"

#include "support/doubles.h"
#include "support/programfolderfixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <map>

// GoogleTest finds this printer by argument-dependent lookup, so it has to sit in the global
// namespace beside QString. Inside vz it would not be found, and failures would show QString in
// the library's generic form.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace vz {
namespace {

// One unfilled position as a string, for captions with exactly one hole left.
const QString P = QString(kPlaceholderSign);

QString holes(int n)
{
    return QString(n, kPlaceholderSign);
}

// ---------------------------------------------------------------- the article table

TEST(ArticleTable, CountsOfEveryArticle)
{
    // Expected figures for one article; rows[a - 1] belongs to article a, because articles count
    // from 1.
    struct Row {
        int words, characters, longest;
    };
    const Row rows[] = {{18, 93, 7},   {16, 92, 14},  {23, 131, 10}, {42, 245, 11}, {35, 183, 10},
                        {21, 149, 12}, {17, 117, 14}, {30, 140, 10}, {32, 173, 10}, {48, 284, 12},
                        {32, 185, 11}, {18, 122, 12}, {66, 369, 13}};
    int total = 0;
    // Summed over all articles, not per article. operator[] creates a missing mark with count 0,
    // so a mark that never occurs compares as 0 further down.
    std::map<QChar, int> endings;
    int leadingParen = 0;
    int apostrophes = 0;
    for (int a = 1; a <= kArticleCount; ++a) {
        SCOPED_TRACE(a);
        const ArticleEntry& e = article(a);
        const Row& r = rows[a - 1];
        EXPECT_EQ(e.wordCount, r.words);
        EXPECT_EQ(e.text.size(), r.characters);
        EXPECT_FALSE(e.text.contains(QLatin1Char(' ')));
        EXPECT_FALSE(e.text.contains(QStringLiteral("**")));
        const QStringList words = splitArticle(a);
        // Has to stop the test on a mismatch, because front() and back() below are invalid on an
        // empty list.
        ASSERT_EQ(words.size(), r.words);
        // The stored text has a star before the first word, between words and after the last one.
        // The character count therefore includes wordCount + 1 stars: article 1 has 93 characters,
        // of which 19 are stars and 74 belong to its 18 words.
        EXPECT_EQ(e.text, QLatin1Char('*') + words.join(QLatin1Char('*')) + QLatin1Char('*'));
        EXPECT_EQ(words.front(), QStringLiteral("We"));
        EXPECT_TRUE(words.back().endsWith(QLatin1Char('.')));
        int longest = 0;
        for (const QString& w : words) {
            longest = std::max(longest, int(w.size()));
            if (QStringLiteral(",.;:)-").contains(w.back()))
                ++endings[w.back()];
            leadingParen += w.startsWith(QLatin1Char('(')) ? 1 : 0;
            apostrophes += int(w.count(QLatin1Char('\'')));
            // A word may open with one parenthesis and close with one punctuation mark at most.
            // Digits, doubled marks or stray symbols in the table fail here.
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\(?[A-Za-z']+[,.;:)\\-]?$")).match(w).hasMatch()) << w.toStdString();
        }
        EXPECT_EQ(longest, r.longest);
        total += e.wordCount;
    }
    EXPECT_EQ(total, 398);
    EXPECT_EQ(endings[QLatin1Char(',')], 52);
    // Each of the 13 articles ends in a full stop, so a total of 14 leaves exactly one inside an
    // article.
    EXPECT_EQ(endings[QLatin1Char('.')], 14);
    EXPECT_EQ(endings[QLatin1Char(';')], 8);
    EXPECT_EQ(endings[QLatin1Char(':')], 1);
    EXPECT_EQ(endings[QLatin1Char(')')], 1);
    EXPECT_EQ(endings[QLatin1Char('-')], 1);
    EXPECT_EQ(leadingParen, 1);
    EXPECT_EQ(apostrophes, 1);
    EXPECT_TRUE(splitArticle(2).contains(QStringLiteral("Adam's")));
    EXPECT_TRUE(splitArticle(11).contains(QStringLiteral("worshiping")));
    EXPECT_TRUE(splitArticle(13).contains(QStringLiteral("Paul-")));
    EXPECT_TRUE(splitArticle(10).contains(QStringLiteral("(the")));
    // Numbers just outside 1 to 13 give empty results instead of reading past the table.
    EXPECT_TRUE(article(0).text.isEmpty());
    EXPECT_TRUE(splitArticle(14).isEmpty());
}

TEST(ArticleTable, GroupingGivesRoundedUpBoxCounts)
{
    for (int a = 1; a <= kArticleCount; ++a) {
        const QStringList words = splitArticle(a);
        for (int n = 1; n <= 4; ++n) {
            const QStringList boxes = groupWords(words, n);
            // Integer form of rounding up: 66 words at four a box give (66 + 3) / 4 = 17 boxes,
            // the last holding two words.
            EXPECT_EQ(boxes.size(), (words.size() + n - 1) / n) << a << " " << n;
            // Joining the boxes must give back the whole article, which proves that no word is
            // lost, repeated or moved by the grouping.
            EXPECT_EQ(boxes.join(QLatin1Char(' ')), words.join(QLatin1Char(' ')));
            for (const QString& b : boxes)
                EXPECT_FALSE(b.endsWith(QLatin1Char(' ')));
        }
    }
    // Leftover words get a shorter last box without padding: 17 words in fours leave one over, and
    // so do 23 words in twos.
    EXPECT_EQ(groupWords(splitArticle(7), 4).back(), QStringLiteral("forth."));
    EXPECT_EQ(groupWords(splitArticle(3), 2).back(), QStringLiteral("Gospel."));
    EXPECT_EQ(groupWords(splitArticle(13), 1).size(), 66);
    EXPECT_EQ(groupWords(splitArticle(1), 2)[0], QStringLiteral("We believe"));
}

// ---------------------------------------------------------------- Word Entry

TEST(WordEntry, GroupingRules)
{
    struct Case {
        int code;
        const char* word;
        bool entry;
    };
    // Length is judged without punctuation. Under code 1 "law." is accepted and "will" is not,
    // though both are four characters long; under code 5 the same happens with "their" and
    // "true,". Code 35 is a single code with its own range, not a mix of 3 and 5: it takes
    // "forth." but refuses both "we" and "mankind".
    const Case cases[] = {
        {1, "men", true},      {1, "law.", true},     {1, "will", false},     {1, "(the", true},
        {1, "a", true},        {1, "how,", true},     {2, "true,", true},     {2, "their", false},
        {2, "Paul-", true},    {35, "forth.", true},  {35, "mankind", false}, {35, "Adam's", true},
        {35, "we", false},     {5, "their", true},    {5, "true,", false},    {5, "mankind", true},
        {5, "will", false},    {6, "honest,", true},  {6, "mankind", false},  {9, "interpretation", true},
        {0, "men", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isEntryWord(c.code, QString::fromLatin1(c.word)), c.entry) << c.code << " " << c.word;

    // Counts the words of article a that become typing boxes under the given code.
    auto entries = [](int a, int code) {
        const QStringList words = splitArticle(a);
        return std::count_if(words.begin(), words.end(), [code](const QString& w) { return isEntryWord(code, w); });
    };
    EXPECT_EQ(entries(1, 1), 11);
    // Code 9 turns every word into an entry, so the count equals the article's 66 words.
    EXPECT_EQ(entries(13, 9), 66);
    // Whatever the code, each article must offer at least four entries; a changed word or length
    // rule can break this for a short article first.
    for (int code : {1, 2, 35, 5, 6, 9}) {
        for (int a = 1; a <= kArticleCount; ++a)
            EXPECT_GE(entries(a, code), 4) << a << " " << code;
    }
}

TEST(WordEntry, TypingFillsFromTheLeftAndMovesOnAtTheEnd)
{
    struct Case {
        QString before;
        QChar typed;
        QString after;
        bool next, blue;
    };
    // A key replaces the leftmost hole and the caption keeps its length. The next box is due as
    // soon as no hole remains, so "HOW" plus a hole becomes "HOW," and moves on. The colour flag
    // stays false for one-character boxes, even when they are full.
    const Case cases[] = {
        {holes(1), u'A', QStringLiteral("A"), true, false},
        {QStringLiteral("A"), u'B', QStringLiteral("B"), true, false}, // a full box starts over
        {holes(4), u'H', QStringLiteral("H") + holes(3), false, true},
        {QStringLiteral("HO") + holes(2), u'W', QStringLiteral("HOW") + P, false, true},
        {QStringLiteral("HOW") + P, u',', QStringLiteral("HOW,"), true, true},
        {QStringLiteral("HOW,"), u'X', QStringLiteral("X") + holes(3), false, true},
    };
    for (const Case& c : cases) {
        const TypedEntry t = typeIntoEntry(c.before, c.typed);
        EXPECT_EQ(t.caption, c.after);
        EXPECT_EQ(t.nextBox, c.next) << c.before.toStdString();
        EXPECT_EQ(t.typedColor, c.blue) << c.before.toStdString();
    }
}

TEST(WordEntry, BackSpaceAndClear)
{
    // Backspace turns the last typed character back into a hole, so the box never gets shorter;
    // with nothing typed it changes nothing. Clearing likewise keeps the length: "HO" and two
    // holes become four holes.
    EXPECT_EQ(backSpaceEntry(holes(3)), holes(3));
    EXPECT_EQ(backSpaceEntry(QStringLiteral("AB") + P), QStringLiteral("A") + holes(2));
    EXPECT_EQ(backSpaceEntry(QStringLiteral("ABC")), QStringLiteral("AB") + P);
    EXPECT_EQ(backSpaceEntry(QStringLiteral("A")), P);
    EXPECT_EQ(backSpaceEntry(P), P);
    EXPECT_EQ(clearEntry(QStringLiteral("HO") + holes(2)), holes(4));
    EXPECT_EQ(clearEntry(QStringLiteral("A")), P);
}

TEST(WordEntry, PhysicalKeysMapByTheCharacterTyped)
{
    struct Case {
        const char* text;
        bool backspace, shift, ctrlOrAlt;
        int key;
    };
    // Letters take keys 0 to 25, and the marks , ; . : ' - ( ) take 26 to 33 in that order. The
    // shift state has to fit the character: "(" without shift and "A" with shift both give no key.
    // Ctrl or Alt suppresses even a plain letter, and backspace is recognised by its flag, since
    // its text is empty.
    const Case cases[] = {
        {"a", false, false, false, 0},   {"z", false, false, false, 25}, {"A", false, true, false, kNoKey},
        {",", false, false, false, 26},  {";", false, false, false, 27}, {".", false, false, false, 28},
        {":", false, true, false, 29},   {"'", false, false, false, 30}, {"-", false, false, false, 31},
        {"(", false, true, false, 32},   {")", false, true, false, 33},  {"(", false, false, false, kNoKey},
        {"=", false, false, false, kNoKey}, {"a", false, false, true, kNoKey}, {"", true, false, false, kBackSpaceKey},
        {"1", false, false, false, kNoKey}, {" ", false, false, false, kNoKey},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mapTypedKey(QString::fromLatin1(c.text), c.backspace, c.shift, c.ctrlOrAlt), c.key) << c.text;
    EXPECT_EQ(keyCaption(0), QStringLiteral("A"));
    EXPECT_EQ(keyCaption(33), QStringLiteral(")"));
}

// ---------------------------------------------------------------- deal and layout

TEST(Deal, EveryBoxOnceAndNoneLeftOnItsPlace)
{
    TestServices ts;
    const QStringList answers = groupWords(splitArticle(13), 1);
    const QStringList dealt = dealBoxes(answers, ts.random);
    // Sorted copies compare the two lists as multisets, so a caption that occurs several times
    // must also be dealt that many times.
    QStringList a = answers, b = dealt;
    a.sort();
    b.sort();
    EXPECT_EQ(a, b);

    // Scripted deal of four boxes that lands in order, then the correction.
    ts.random.queue({0.0f, 0.3f, 0.55f, 0.8f}); // slots 1, 2, 3, then 4 -> 0
    QStringList four = dealBoxes({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")},
                                 ts.random);
    EXPECT_EQ(four, (QStringList{QStringLiteral("D"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    QStringList ordered{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    QStringList dealtInOrder = ordered;
    // Changes its first argument in place, so the untouched list is kept as the reference to
    // compare with.
    correctDeal(dealtInOrder, ordered);
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(dealtInOrder[i], ordered[i]);
    QStringList lastOnly{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("D")};
    // Traced through: B A C D has C and D in place. Swapping the last box with the first gives D A
    // C B, and swapping C with the box after it gives D A B C, where nothing is in place.
    correctDeal(lastOnly, ordered); // D swaps with B first, then C with its neighbour
    EXPECT_EQ(lastOnly, (QStringList{QStringLiteral("D"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
}

TEST(Layout, RowsByOption)
{
    // This one input is reused and altered step by step, so each later check also depends on the
    // fields set before it; reordering the blocks changes what they test.
    BoxLayoutInput in;
    in.option = QuoteOption::TwoPanels;
    in.wordsPerBox = 1;
    in.article = 13;
    in.boxCount = 66;
    in.upperPanelWidth = 9490;
    in.mainPanelHeight = 7350;
    std::vector<QRect> boxes = layOutBoxes(in);
    // Stops here on a wrong count, because the checks below index up to box 65.
    ASSERT_EQ(boxes.size(), 66u);
    const int h = 257; // 7350 x 0.035
    // Article 13 at one word a box: ten rows from the panel's top margin, none cut off,
    // the last no lower than rows 40 twips apart from -30 would end.
    EXPECT_EQ(boxes[0].top(), 30);
    EXPECT_EQ(boxes[0].width(), 1256); // 9490 / 7 - 100, rounded
    EXPECT_EQ(boxes[0].height(), h);
    EXPECT_EQ(boxes[1].left(), 100 + 1256 + 50);
    EXPECT_EQ(boxes[7].top(), 30 + h + 33);
    // Seven boxes make a row, so box 65 = 9 * 7 + 2 is the third box of the tenth row. Its top is
    // 30 + 9 * 290 = 2640, just within the limit of -30 + 9 * 297 = 2643 checked next. A row gap
    // of 34 instead of 33 would already break it.
    EXPECT_EQ(boxes[65].top(), 30 + 9 * (h + 33));
    EXPECT_LE(boxes[65].top(), -30 + 9 * (h + 40));
    EXPECT_EQ(boxes[63].left(), 100);
    EXPECT_EQ(boxes[65].left(), 100 + 2 * (1256 + 50));

    in.wordsPerBox = 2;
    // The top margin depends on both words per box and article: article 13 starts at 130 with two
    // words a box, article 1 at 800.
    EXPECT_EQ(layOutBoxes(in)[0].top(), 130);
    in.article = 1;
    EXPECT_EQ(layOutBoxes(in)[0].top(), 800);
    in.option = QuoteOption::OnePanel;
    in.wordsPerBox = 4;
    in.boxCount = 5;
    boxes = layOutBoxes(in);
    EXPECT_EQ(boxes[0].top(), 2000);
    EXPECT_EQ(boxes[0].width(), 9490 / 2 - 100);
    // Box 2 opens the second row, so four words a box means two columns here. The row gap is 40,
    // not the tighter 33 used for article 13 above.
    EXPECT_EQ(boxes[2].top(), 2000 + h + 40);
    in.option = QuoteOption::WordEntry;
    in.boxCount = 6;
    boxes = layOutBoxes(in);
    // Five boxes share a row, which is why box 5 returns to the left edge; the width 1798 equals
    // 9490 / 5 - 100.
    EXPECT_EQ(boxes[0], QRect(175, 100, 1798, h));
    EXPECT_EQ(boxes[1].left(), 175 + 1798 + 15);
    EXPECT_EQ(boxes[5].left(), 175);
}

// ---------------------------------------------------------------- judging, clock, report

TEST(Judging, AccuracyFormulasAndMessages)
{
    // The smaller count is divided by the larger, so a miss in either direction costs points: 3 of
    // 12 gives 25, and 12 of 15 gives 80 rather than 125.
    EXPECT_EQ(movesAccuracy(12, 3), 25);
    EXPECT_EQ(movesAccuracy(12, 15), 80);
    EXPECT_EQ(movesAccuracy(12, 12), 100);
    EXPECT_EQ(movesAccuracy(12, 0), 0);
    EXPECT_EQ(percentAccuracy(8, 10), 80);
    // A total of zero yields 0 instead of a division by zero, and a negative score is held at 0.
    EXPECT_EQ(percentAccuracy(0, 0), 0);
    EXPECT_EQ(percentAccuracy(-2, 5), 0);
    EXPECT_EQ(finishMessage(100), QStringLiteral("Perfect!"));
    // The boundary lies between 70 and 71, and only a full 100 earns the top message.
    EXPECT_EQ(finishMessage(71), QStringLiteral("Well Done!"));
    EXPECT_EQ(finishMessage(70), QStringLiteral("Correct!"));
}

TEST(Clock, CountDownAndUp)
{
    struct Case {
        const char* answer;
        bool off, down;
        const char* first; // after the first tick
        int firstFlood;
    };
    // An empty answer switches the timer off, while 0, 5 and text that is no number count up.
    // Larger answers count down, with 500 held to 5:00 although it would be 8:20. The flood value
    // can be -1, as for 45, so it is not confined to 0 to 100.
    const Case cases[] = {
        {"", true, false, "", 0},        {"0", false, false, "0:01", 10},  {"5", false, false, "0:01", 10},
        {"abc", false, false, "0:01", 10}, {"10", false, true, "0:10", 100}, {"60", false, true, "1:00", 0},
        {"65", false, true, "1:05", 50}, {"500", false, true, "5:00", 0},  {"45", false, true, "0:45", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        TimerStart s = timerStartFromAnswer(QString::fromLatin1(c.answer));
        EXPECT_EQ(s.off, c.off);
        if (c.off)
            continue;
        EXPECT_EQ(s.clock.countingDown, c.down);
        s.clock.tick();
        EXPECT_EQ(s.clock.text(), QString::fromLatin1(c.first));
        EXPECT_EQ(s.clock.floodPercent(), c.firstFlood);
    }
    // The first tick shows the starting value, so a countdown from 10 needs 11 ticks to reach
    // zero. The limit of 100 keeps a clock that never gets there from hanging the test.
    QuoteClock ten = timerStartFromAnswer(QStringLiteral("10")).clock;
    int ticks = 0;
    while (!ten.reachedZero() && ticks < 100) {
        ten.tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 11);
    EXPECT_EQ(ten.floodPercent(), 0);
    // A default clock counts up from zero, and its first tick gives one second: 642 ticks are 10 *
    // 60 + 42.
    QuoteClock up;
    for (int i = 0; i < 642; ++i)
        up.tick();
    EXPECT_EQ(up.text(), QStringLiteral("10:42"));
}

TEST(Report, TextsAndCapacity)
{
    EXPECT_EQ(accuracyText(100), QStringLiteral("100%"));
    // Below 100 the number is padded with leading spaces to five characters in all, whereas 100%
    // has no padding. Reading the text back has to ignore the spaces and the percent sign.
    EXPECT_EQ(accuracyText(99), QStringLiteral("  99%"));
    EXPECT_EQ(accuracyText(5), QStringLiteral("   5%"));
    EXPECT_EQ(accuracyText(0), QStringLiteral("   0%"));
    EXPECT_EQ(accuracyFromText(QStringLiteral("  85%")), 85);

    RoundEnd e;
    EXPECT_EQ(reportTimeText(e), QStringLiteral("Didn't Finish"));
    e.countingDown = true;
    EXPECT_EQ(reportTimeText(e), QStringLiteral("Didn't Finish"));
    e.timedOut = true;
    EXPECT_EQ(reportTimeText(e), QStringLiteral("Timed Out"));
    // This list and the next differ in their second value, the counting direction: a finished
    // countdown reports what is left, a finished count up the plain time.
    e = {true, true, false, true, QStringLiteral("0:42")};
    EXPECT_EQ(reportTimeText(e), QStringLiteral("0:42 Remaining"));
    e = {true, false, false, true, QStringLiteral("1:05")};
    EXPECT_EQ(reportTimeText(e), QStringLiteral("1:05"));
    // A timer that was not used outranks the finished state and the time still held in e.
    e.timerOn = false;
    EXPECT_EQ(reportTimeText(e), QStringLiteral("Timer Not Used"));

    QuoteReport report;
    QuoteReport::Row row;
    for (int i = 1; i <= 100; ++i) {
        row.cells[0] = QString::number(i);
        EXPECT_TRUE(report.add(row));
    }
    row.cells[0] = QStringLiteral("101");
    // The report holds 100 rows. A further row is refused, not swapped in, so row 99, counted from
    // 0, still holds the hundredth entry.
    EXPECT_FALSE(report.add(row));
    EXPECT_EQ(report.rowCount(), 100);
    EXPECT_EQ(report.row(99).cells[0], QStringLiteral("100"));
}

// ---------------------------------------------------------------- hall of fame

TEST(HallOfFame, RecordTexts)
{
    EXPECT_EQ(hallOfFameRecordNumber(1, 1), 1);
    // Each article owns four consecutive records, one per words-per-box setting: (2 - 1) * 4 + 3 =
    // 7, and article 13 with four words ends at 52.
    EXPECT_EQ(hallOfFameRecordNumber(2, 3), 7);
    EXPECT_EQ(hallOfFameRecordNumber(13, 4), 52);
    // The layout is name, #, accuracy in three columns, then the time up to the end. The fixed
    // accuracy width is what lets 100 and 0:48 run together as 1000:48 and still be told apart.
    EXPECT_EQ(encodeHallOfFameRecord(QStringLiteral("RIVER"), 85, QStringLiteral("1:05")), QStringLiteral("RIVER# 851:05"));
    EXPECT_EQ(encodeHallOfFameRecord(QStringLiteral("MORNING "), 100, QStringLiteral("0:48")),
              QStringLiteral("MORNING #1000:48"));
    EXPECT_EQ(encodeHallOfFameRecord(QStringLiteral("ANN"), 5, QStringLiteral("12:30")), QStringLiteral("ANN#  512:30"));

    const auto ann = decodeHallOfFameRecord(QStringLiteral("ANN#  512:30"));
    ASSERT_TRUE(ann);
    EXPECT_EQ(ann->accuracy, 5);
    EXPECT_EQ(ann->minutes, 12);
    EXPECT_EQ(ann->seconds, 30);
    // Anything that does not parse completely counts as a free slot: no #, a non-numeric accuracy
    // or minute, a missing time, or seconds with a single digit.
    for (const char* free : {"", " #       ", "ANN 851:05", "ANN#abc1:05", "ANN# 85x:05", "ANN# 85", "A# 851:5"})
        EXPECT_FALSE(decodeHallOfFameRecord(QString::fromLatin1(free))) << free;
    EXPECT_TRUE(decodeHallOfFameRecord(QStringLiteral("# 851:05"))); // a blank name still holds the slot
}

TEST(HallOfFame, Qualification)
{
    struct Case {
        const char* stored;
        int accuracy;
        const char* time;
        bool qualifies;
    };
    // Accuracy decides first, and at equal accuracy a time no longer than the stored one
    // qualifies, so a tie replaces the holder. Times are compared as numbers: as text, 10:42 would
    // sort before 9:59 and win wrongly. A record that cannot be decoded lets any result in, even 0
    // percent.
    const Case cases[] = {
        {"BOB# 851:05", 85, "1:05", true},  {"BOB# 951:50", 100, "2:10", false}, {"BOB# 951:50", 90, "1:00", false},
        {"BOB# 851:05", 85, "1:04", true},  {"BOB# 851:05", 85, "1:06", false},  {"BOB# 859:59", 85, "10:42", false},
        {" #       ", 5, "9:59", true},     {"", 0, "0:01", true},               {"BOB# 85?:??", 1, "3:00", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qualifiesForHallOfFame(decodeHallOfFameRecord(QString::fromLatin1(c.stored)), c.accuracy,
                                         QString::fromLatin1(c.time)),
                  c.qualifies)
            << c.stored << " " << c.accuracy << " " << c.time;
}

TEST(HallOfFame, NamesAsStored)
{
    struct Case {
        QString typed;
        QString stored;
    };
    // The cut to eight characters comes before leading spaces are removed: "  starlight" becomes "
    // starli" and then STARLI, while MORNING keeps its trailing space. The # is dropped because it
    // ends the name inside a record. The accented e, which Latin-1 contains, is kept in upper
    // case; the accented c, which it lacks, is dropped.
    const Case cases[] = {
        {QStringLiteral("river"), QStringLiteral("RIVER")},
        {QStringLiteral("morning star"), QStringLiteral("MORNING ")},
        {QStringLiteral("  starlight"), QStringLiteral("STARLI")},
        {QStringLiteral(" ann"), QStringLiteral("ANN")},
        {QStringLiteral("   "), QString()},
        {QStringLiteral("\u00a0\u00a0"), QString()}, // no-break spaces show nothing either
        {QStringLiteral("a#b"), QStringLiteral("AB")},
        {QStringLiteral("tab\tx"), QStringLiteral("TABX")},
        {QStringLiteral("zo\u0107ie"), QStringLiteral("ZOIE")},
        {QStringLiteral("ren\u00e9e"), QStringLiteral("REN\u00c9E")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hallOfFameName(c.typed), c.stored) << c.typed.toStdString();
}

TEST(HallOfFame, ViewRowsAndDeleteAll)
{
    // The record functions below take no path, so the fixture has to be in place before the first
    // of them runs.
    ProgramFolderFixture folder;
    // Index 0 holds record 1, so index 51 is record 52 and must come back as article 13 with four
    // words a box.
    std::vector<QString> records(52);
    records[0] = QStringLiteral("ANN# 851:05");
    records[6] = QStringLiteral("  # 900:30"); // blank name: not listed
    records[7] = QStringLiteral("\r# 900:30");  // nor a name that shows nothing
    records[8] = QStringLiteral("\u00a0 \t# 900:30");
    records[51] = QStringLiteral("BO#  512:30");
    records[10] = QStringLiteral("NOHASH");
    const std::vector<HallOfFameRow> rows = hallOfFameRows(records);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].article, 1);
    EXPECT_EQ(rows[0].wordsPerBox, 1);
    EXPECT_EQ(rows[0].accuracy, QStringLiteral(" 85%"));
    EXPECT_EQ(rows[1].article, 13);
    EXPECT_EQ(rows[1].wordsPerBox, 4);
    EXPECT_EQ(rows[1].time, QStringLiteral("12:30"));

    ASSERT_TRUE(writeHallOfFameRecord(3, QStringLiteral("ANN# 851:05")));
    QByteArray tail = folder.readBytes(kHallOfFameFile);
    // Grows the file to 200 records of 40 bytes plus a marker, which reaches beyond the 168
    // records that deletion clears.
    tail.resize(200 * 40, 'x');
    tail += "TAIL";
    ASSERT_TRUE(folder.writeBytes(kHallOfFameFile, tail));
    ASSERT_TRUE(deleteAllHallOfFameEntries());
    const QByteArray bytes = folder.readBytes(kHallOfFameFile);
    EXPECT_EQ(bytes.size(), tail.size());
    EXPECT_TRUE(bytes.endsWith("TAIL"));
    // 6720 = 168 * 40 is the first byte after the cleared records; it must still hold the filler,
    // just as the size and the marker stay unchanged.
    EXPECT_EQ(bytes.mid(6720, 4), QByteArray("xxxx"));
    for (int n = 1; n <= 168; ++n)
        EXPECT_EQ(readHallOfFameRecord(n), kEmptyHallOfFameRecord) << n;
    EXPECT_TRUE(hallOfFameRows(readHallOfFame()).empty());

    // A file grown huge is cleared without being read: only the cleared records stay.
    ASSERT_TRUE(QFile::resize(folder.filePath(kHallOfFameFile), qint64(1) << 30));
    ASSERT_TRUE(deleteAllHallOfFameEntries());
    // Unlike the small file above, which keeps its tail, the huge one is cut to exactly 6720
    // bytes.
    EXPECT_EQ(QFileInfo(folder.filePath(kHallOfFameFile)).size(), 168 * 40);
    EXPECT_EQ(readHallOfFameRecord(168), kEmptyHallOfFameRecord);
}

} // namespace
} // namespace vz
