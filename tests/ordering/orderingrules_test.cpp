#include "ordering/namelists.h"
#include "ordering/orderinggame.h"
#include "ordering/orderingresults.h"
#include "ordering/orderingtimer.h"
#include "ordering/presidents.h"
#include "platform/clockrandom.h"
#include "platform/programfolder.h"
#include "support/doubles.h"
#include "support/programfolderfixture.h"

#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace vz {
namespace {

const QString kCR = QString(QChar(13));

NameList letters(int count)
{
    NameList list;
    list.count = count;
    for (int k = 1; k <= count; ++k)
        list.names[std::size_t(k)] = QString(QChar('A' + k - 1));
    return list;
}

QByteArray prefixedRecords(const QStringList& texts, int recordLength)
{
    QByteArray out;
    for (const QString& t : texts) {
        QByteArray r(recordLength, '\0');
        const QByteArray b = toCp1252(t);
        r[0] = char(b.size() & 0xFF);
        r[1] = char(b.size() >> 8);
        r.replace(2, b.size(), b);
        out += r.left(recordLength);
    }
    return out;
}

// A source that always gives the same value: a deal from it can't finish by drawing.
class StuckRandom : public RandomSource {
public:
    explicit StuckRandom(float v) : m_v(v) {}
    float next() override { return m_v; }
    void reseedFromClock() override {}

private:
    float m_v;
};

void expectDerangement(const OrderingGame& g)
{
    std::vector<QString> dealt;
    for (int k = 1; k <= g.nameCount(); ++k) {
        EXPECT_NE(g.shuffledName(k), g.correctName(k)) << "slot " << k;
        EXPECT_EQ(g.correctName(g.namePicture(k) + 1), g.shuffledName(k));
        dealt.push_back(g.shuffledName(k));
    }
    std::sort(dealt.begin(), dealt.end());
    EXPECT_EQ(std::adjacent_find(dealt.begin(), dealt.end()), dealt.end()) << "a name dealt twice";
}

TEST(OrderingDeal, EverySeedDealsADerangement)
{
    for (int count : {15, 16}) {
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            ClockRandom random(seed);
            OrderingGame g;
            g.reset(letters(count));
            g.ShuffleNames(random);
            SCOPED_TRACE(seed);
            expectDerangement(g);
        }
    }
}

TEST(OrderingDeal, LastNameDrawingLastSlotStartsOver)
{
    EventLog log;
    ScriptedRandom random(log);
    OrderingGame g;
    g.reset(letters(3));
    // p1 -> 2, p2 -> 1, p3 draws 3 (its own, the last): start over; then p1 -> 3,
    // p2 -> 1, p3 -> 2.
    random.queue({0.5f, 0.1f, 0.9f, 0.9f, 0.1f, 0.5f});
    g.ShuffleNames(random);
    EXPECT_EQ(random.reseeds, 2);
    EXPECT_EQ(g.shuffledName(1), QStringLiteral("B"));
    EXPECT_EQ(g.shuffledName(2), QStringLiteral("C"));
    EXPECT_EQ(g.shuffledName(3), QStringLiteral("A"));
}

TEST(OrderingDeal, EndsEvenWhenTheSourceNeverHelps)
{
    for (float v : {0.0f, 0.5f, 0.99f}) {
        StuckRandom random(v);
        OrderingGame g;
        g.reset(letters(16));
        g.ShuffleNames(random);
        SCOPED_TRACE(v);
        expectDerangement(g);
    }
}

TEST(OrderingGameRules, AccuracyTable)
{
    struct Case {
        int names, moves, expected;
    };
    for (const Case& c : std::vector<Case>{{16, 0, 0}, {16, 1, 6}, {16, 5, 31}, {16, 16, 100}, {16, 17, 94},
                                           {16, 20, 80}, {15, 16, 94}, {15, 30, 50}, {16, 3200, 1}}) {
        EXPECT_EQ(orderingAccuracy(c.names, c.moves), c.expected) << c.names << "/" << c.moves;
    }
}

// A fixed deal of four names: slots B, A, D, C.
OrderingGame dealtFour(bool allNames)
{
    EventLog log;
    ScriptedRandom random(log);
    OrderingGame g;
    g.reset(letters(4));
    // p1 -> 2, p2 -> 1, p3 -> 4, p4 -> 3.
    random.queue({0.3f, 0.1f, 0.9f, 0.6f});
    g.ShuffleNames(random);
    g.beginPlacing(allNames);
    return g;
}

TEST(OrderingGameRules, OneNameAtATimeDealsAndExchanges)
{
    OrderingGame g = dealtFour(false);
    EXPECT_EQ(g.nameInHand(), QStringLiteral("B"));
    EXPECT_EQ(g.ChooseLocation(2, true), OrderingGame::Choice::Done);
    EXPECT_EQ(g.placedName(2), QStringLiteral("B"));
    EXPECT_EQ(g.nameInHand(), QStringLiteral("A"));
    // On an occupied location the names change places and the deal waits.
    g.ChooseLocation(2, true);
    EXPECT_EQ(g.placedName(2), QStringLiteral("A"));
    EXPECT_EQ(g.nameInHand(), QStringLiteral("B"));
    EXPECT_EQ(g.currentNameIndex(), 2);
    EXPECT_EQ(g.moveCount(), 2);
    EXPECT_EQ(g.accuracy(), 50);
}

TEST(OrderingGameRules, AllNamesPickUpIsNoMoveAndPutDownIsOne)
{
    OrderingGame g = dealtFour(true);
    EXPECT_EQ(g.nameInHand(), QString());
    EXPECT_EQ(g.placedName(1), QStringLiteral("B"));
    g.ChooseLocation(1, true); // pick up B
    EXPECT_EQ(g.moveCount(), 0);
    EXPECT_EQ(g.placedName(1), QString());
    EXPECT_EQ(g.nameInHand(), QStringLiteral("B"));
    g.ChooseLocation(2, true); // B down, A up
    g.ChooseLocation(1, true); // A down
    EXPECT_EQ(g.moveCount(), 2);
    EXPECT_EQ(g.placedName(1), QStringLiteral("A"));
    EXPECT_EQ(g.placedName(2), QStringLiteral("B"));
    EXPECT_EQ(g.nameInHand(), QString());
}

TEST(OrderingGameRules, CheckMarksContinuesAndWins)
{
    OrderingGame g = dealtFour(false);
    g.ChooseLocation(2, true); // B
    g.ChooseLocation(3, true); // A, wrong
    EXPECT_FALSE(g.Check());
    EXPECT_EQ(g.mark(1), LocationMark::Blank);
    EXPECT_EQ(g.mark(2), LocationMark::Correct);
    EXPECT_EQ(g.mark(3), LocationMark::Wrong);
    EXPECT_EQ(std::tuple(g.correctCount(), g.wrongCount(), g.blankCount()), std::tuple(1, 1, 2));
    EXPECT_EQ(g.ChooseLocation(1, true), OrderingGame::Choice::WarnContinueFirst);
    g.Continue();
    g.ChooseLocation(3, true); // D in hand goes to 3, A comes back
    g.ChooseLocation(1, true); // A
    g.ChooseLocation(4, true); // C, the last dealt
    g.ChooseLocation(3, true); // D picked up: no move
    g.ChooseLocation(4, true); // D, C in hand
    g.ChooseLocation(3, true); // C
    EXPECT_TRUE(g.Check());
    EXPECT_TRUE(g.won());
    EXPECT_EQ(g.moveCount(), 7);
    EXPECT_EQ(g.accuracy(), 57);
    EXPECT_EQ(g.ChooseLocation(1, true), OrderingGame::Choice::Ignored);
}

TEST(OrderingGameRules, NoGameRunningLeavesMovesAndAccuracy)
{
    OrderingGame g = dealtFour(false);
    g.ChooseLocation(1, true);
    g.setAccuracy(0);
    EXPECT_EQ(g.ChooseLocation(2, false), OrderingGame::Choice::Ignored);
    EXPECT_EQ(g.placedName(2), QString());
    EXPECT_EQ(g.moveCount(), 1);
    EXPECT_EQ(g.accuracy(), 0);
}

TEST(NameLists, ReadersTakeTheirFormats)
{
    QString pres;
    for (int k = 1; k <= 15; ++k)
        pres += QStringLiteral("\"NAME %1\",\"Jan. %1, 1900  Age - 50 \"\r\n").arg(k);
    const NameList p = readPresidentNames(toCp1252(pres));
    ASSERT_TRUE(p.usable()) << p.reason.toStdString();
    EXPECT_EQ(p.count, 16);
    EXPECT_EQ(p.names[15], QStringLiteral("NAME 15"));
    EXPECT_EQ(p.details[1], QStringLiteral("Jan. 1, 1900  Age - 50 "));
    EXPECT_EQ(p.names[16], kSixteenthPresident);

    QStringList books;
    for (int k = 1; k <= 15; ++k)
        books << QStringLiteral("Book %1").arg(k);
    const NameList b = readBookOfMormonNames(prefixedRecords(books, 20));
    ASSERT_TRUE(b.usable());
    EXPECT_EQ(b.count, 15);
    EXPECT_EQ(b.names[15], QStringLiteral("Book 15"));

    QStringList nt = books;
    nt << QStringLiteral("1 & 2#Three#Four");
    const NameList n = readNewTestamentNames(prefixedRecords(nt, 40));
    ASSERT_TRUE(n.usable());
    EXPECT_EQ(n.names[16], QStringLiteral("1 & 2") + kCR + QStringLiteral("Three#Four"));
}

TEST(NameLists, ShortOrDamagedFilesCantBePlayed)
{
    QStringList books;
    for (int k = 1; k <= 15; ++k)
        books << QStringLiteral("Book %1").arg(k);
    QByteArray bad = prefixedRecords(books, 20);
    bad[20 * 6] = char(19); // a length the record can't hold
    QByteArray presidents;
    for (int k = 1; k <= 15; ++k)
        presidents += QStringLiteral("\"P%1\",\"Age - 50\"\r\n").arg(k).toLatin1();
    presidents.chop(6); // record 15 cut inside its last field
    const std::vector<std::pair<const char*, NameList>> cases = {
        {"empty", readBookOfMormonNames({})},
        {"short", readBookOfMormonNames(prefixedRecords(books.mid(0, 14), 20))},
        {"bad length", readBookOfMormonNames(bad)},
        {"presidents short", readPresidentNames("\"A\",\"a\"\r\n\"B\",\"b\"\r\n")},
        {"presidents cut inside the last field", readPresidentNames(presidents)},
        {"nt short", readNewTestamentNames(prefixedRecords(books, 40))},
    };
    for (const auto& [name, list] : cases)
        EXPECT_FALSE(list.usable()) << name;
}

TEST(NameLists, MissingFileIsNeverCreated)
{
    ProgramFolderFixture folder;
    ProgramFolder::setPath(folder.path());
    for (int variant : {1, 2, 3})
        EXPECT_FALSE(LoadNameList(variant).usable());
    EXPECT_FALSE(folder.exists(QStringLiteral("BofMrnd.Fil")));
    EXPECT_FALSE(folder.exists(QStringLiteral("NTrnd.Fil")));
}

TEST(OrderingTimerRules, FirstTicksAndTimeOut)
{
    struct Case {
        TimerChoice choice;
        QString first;
        int ticksToTimeOut; // 0: counts up
    };
    const std::vector<Case> cases = {
        {{TimerChoice::Mode::CountDown, 0, 11}, QStringLiteral("0:10"), 11},
        {{TimerChoice::Mode::CountDown, 1, 1}, QStringLiteral("1:00"), 61},
        {{TimerChoice::Mode::CountDown, 1, 31}, QStringLiteral("1:30"), 91},
        {{TimerChoice::Mode::CountUp, 0, 0}, QStringLiteral("0:01"), 0},
    };
    for (const Case& c : cases) {
        OrderingTimer t;
        t.option = 2;
        t.start(c.choice);
        const OrderingTimer::Tick first = t.TimerTick();
        EXPECT_EQ(first.shown, c.first);
        EXPECT_EQ(t.text, QLatin1Char(' ') + c.first);
        int ticks = 1;
        bool out = first.timeOut;
        while (!out && ticks < 400) {
            out = t.TimerTick().timeOut;
            ++ticks;
        }
        EXPECT_EQ(out ? ticks : 0, c.ticksToTimeOut) << c.first.toStdString();
    }
}

TEST(OrderingTimerRules, BarFillsBySecondsOnly)
{
    OrderingTimer down;
    down.start({TimerChoice::Mode::CountDown, 1, 31});
    std::map<QString, std::optional<int>> bars;
    for (int i = 0; i < 91; ++i) {
        const auto tick = down.TimerTick();
        bars[tick.shown] = tick.bar;
    }
    EXPECT_EQ(bars[QStringLiteral("1:11")], std::nullopt);
    EXPECT_EQ(bars[QStringLiteral("1:10")], 100);
    EXPECT_EQ(bars[QStringLiteral("1:09")], 90);
    EXPECT_EQ(bars[QStringLiteral("1:00")], 0);
    EXPECT_EQ(bars[QStringLiteral("0:59")], std::nullopt);
    EXPECT_EQ(bars[QStringLiteral("0:10")], 100);
    EXPECT_EQ(bars[QStringLiteral("0:00")], 0);

    OrderingTimer up;
    up.start({});
    bars.clear();
    for (int i = 0; i < 60; ++i) {
        const auto tick = up.TimerTick();
        bars[tick.shown] = tick.bar;
    }
    EXPECT_EQ(bars[QStringLiteral("0:01")], 10);
    EXPECT_EQ(bars[QStringLiteral("0:10")], 100);
    EXPECT_EQ(bars[QStringLiteral("0:59")], std::nullopt);
    EXPECT_EQ(bars[QStringLiteral("1:00")], 0);
}

TEST(OrderingResults, AccuracyAndTimeTexts)
{
    EXPECT_EQ(AccuracyText(0), QStringLiteral("   0%"));
    EXPECT_EQ(AccuracyText(5), QStringLiteral("   5%"));
    EXPECT_EQ(AccuracyText(45), QStringLiteral("  45%"));
    EXPECT_EQ(AccuracyText(99), QStringLiteral("  99%"));
    EXPECT_EQ(AccuracyText(100), QStringLiteral("100%"));

    struct Case {
        bool down;
        int minutes, seconds;
        bool completed;
        QString expected;
    };
    for (const Case& c : std::vector<Case>{{true, 0, 0, false, QStringLiteral("Timed Out")},
                                           {true, 1, 5, true, QStringLiteral("1:05 Remaining")},
                                           {false, 2, 0, true, QStringLiteral("2:00")},
                                           {false, 0, 0, true, QStringLiteral("Timer Not Used")}}) {
        OrderingTimer t;
        t.countsDown = c.down;
        t.minutes = c.minutes;
        t.seconds = c.seconds;
        EXPECT_EQ(ResultTimeText(t, c.completed), c.expected);
    }
}

TEST(OrderingResults, ReportKeepsTheFirstFiftyResults)
{
    PerformanceReport r;
    for (int i = 1; i <= 52; ++i)
        r.AddReportRow(i, 16, 20, AccuracyText(80), QStringLiteral("Timer Not Used"));
    EXPECT_EQ(r.rowCount(), 50);
    EXPECT_EQ(r.rows().back().first(), QStringLiteral("50"));
    EXPECT_EQ(r.rows().front().join(QLatin1Char('|')), QStringLiteral("1|16|20|  80%|Timer Not Used"));
}

TEST(HallOfFame, RanksByAccuracyThenTime)
{
    HallOfFameList hof;
    const QDate day(2026, 3, 7);
    EXPECT_EQ(hof.placeFor(QStringLiteral("  80%"), QStringLiteral("2:00")), 1);
    hof.insert(1, QStringLiteral("ann"), day, QStringLiteral("  80%"), QStringLiteral("2:00"));
    // Equal in both: below; equal accuracy and shorter: above; better accuracy: above.
    EXPECT_EQ(hof.placeFor(QStringLiteral("  80%"), QStringLiteral("2:00")), 2);
    EXPECT_EQ(hof.placeFor(QStringLiteral("  80%"), QStringLiteral("1:59")), 1);
    EXPECT_EQ(hof.placeFor(QStringLiteral("100%"), QStringLiteral("12:05")), 1);
    EXPECT_EQ(HallOfFameList::timeValue(QStringLiteral("12:05")), 725);

    for (int i = 2; i <= 10; ++i)
        hof.insert(i, QStringLiteral("p%1").arg(i), day, QStringLiteral("  50%"), QStringLiteral("1:00"));
    EXPECT_EQ(hof.placeFor(QStringLiteral("  40%"), QStringLiteral("0:10")), 0);
    // A result better than entry 5 moves it and those below down; the tenth drops off.
    hof.insert(5, QStringLiteral("new"), day, QStringLiteral("  60%"), QStringLiteral("1:00"));
    EXPECT_EQ(hof.entry(5).name, QStringLiteral("NEW"));
    EXPECT_EQ(hof.entry(6).name, QStringLiteral("P5"));
    EXPECT_EQ(hof.entry(10).name, QStringLiteral("P9"));
}

TEST(HallOfFame, NameAndAccuracyRules)
{
    EXPECT_EQ(HallOfFameList::storedName(QStringLiteral("   marigold")), QStringLiteral("MARIG"));
    EXPECT_EQ(HallOfFameList::storedName(QStringLiteral("    ")), QString());
    EXPECT_EQ(HallOfFameList::storedName(QStringLiteral("\"Jo\"hannes")), QStringLiteral("JOHANNES"));
    EXPECT_EQ(HallOfFameList::storedAccuracy(100), QStringLiteral("100%"));
    EXPECT_EQ(HallOfFameList::storedAccuracy(45), QStringLiteral("  45%"));
    EXPECT_EQ(HallOfFameList::storedAccuracy(5), QStringLiteral("    5%"));
}

TEST(HallOfFame, BytesWrittenAndReadBack)
{
    ProgramFolderFixture folder;
    ProgramFolder::setPath(folder.path());
    HallOfFameList hof;
    hof.insert(1, QStringLiteral("ann"), QDate(2026, 3, 7), QStringLiteral("   5%"), QStringLiteral("2:35"));
    ASSERT_TRUE(hof.write(2));
    QByteArray expected = "\"03-07-2026\",1,\"ANN\",\"    5%\",\"2:35\"\r\n";
    for (int n = 2; n <= 10; ++n)
        expected += QByteArray("\"\",") + QByteArray::number(n) + ",\"\",\"\",\"\"\r\n";
    EXPECT_EQ(folder.readBytes(QStringLiteral("BMhof.Fil")), expected);

    HallOfFameList back;
    back.read(2);
    EXPECT_EQ(back.entry(1).name, QStringLiteral("ANN"));
    EXPECT_EQ(back.entry(1).accuracy, QStringLiteral("    5%"));
    EXPECT_TRUE(back.entry(2).free());
}

TEST(HallOfFame, NamesThatShowNothingAndCutRecordsAreEmptySlots)
{
    // Entries 2 to 4 hold a name of a carriage return, of a no-break space, of blanks;
    // entry 5 is cut inside its time.
    const QByteArray bytes = "\"03-07-2026\",1,\"ANN\",\"100%\",\"2:35\"\r\n"
                             "\"03-07-2026\",2,\"\r\",\"100%\",\"2:40\"\r\n"
                             "\"03-07-2026\",3,\"\xA0\",\"100%\",\"2:45\"\r\n"
                             "\"03-07-2026\",4,\"   \",\"100%\",\"2:50\"\r\n"
                             "\"03-07-2026\",5,\"BEN\",\"100%\",\"2:5";
    HallOfFameList hof;
    hof.parse(bytes);
    EXPECT_EQ(hof.entry(1).name, QStringLiteral("ANN"));
    for (int n = 2; n <= 5; ++n) {
        EXPECT_TRUE(hof.entry(n).free()) << n;
        EXPECT_TRUE(hof.entry(n).date.isEmpty()) << n;
    }
    EXPECT_EQ(hof.placeFor(QStringLiteral("  90%"), QStringLiteral("9:00")), 2);
}

TEST(Presidents, PictureFitAndGallery)
{
    struct Case {
        QSizeF picture, area, expected;
    };
    for (const Case& c : std::vector<Case>{
             {{1800, 2250}, {2400, 2000}, {1610, 2060}},  // larger: shrinks to fit
             {{600, 750}, {2400, 2000}, {1910, 2060}},    // smaller: grows to the height
             {{600, 750}, {900, 2000}, {960, 1110}},      // smaller: grows to the width
             {{3000, 100}, {200, 200}, {260, 15}},        // never below 15 twips
         }) {
        EXPECT_EQ(FitPresidentPicture(c.picture, c.area), c.expected);
    }
    EXPECT_EQ(galleryPage(2, 16).first, 12);
    EXPECT_EQ(galleryPage(2, 16).last, 15);
    EXPECT_EQ(galleryLeft(15, 1000), 410);
    EXPECT_EQ(galleryTop(15, 1000), 500);
    EXPECT_EQ(galleryTop(12, 1000), 90);
    EXPECT_EQ(presidentViewerText(PresidentTable()[15]), QStringLiteral("2008 - 2018   Born:  1927"));
}

} // namespace
} // namespace vz
