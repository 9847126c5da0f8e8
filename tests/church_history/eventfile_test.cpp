#include "church_history/eventfile.h"
#include "church_history/eventorder.h"
#include "support/doubles.h"

#include <gtest/gtest.h>

#include <set>

namespace vz {
namespace {

QByteArray records(int count)
{
    QByteArray bytes;
    for (int n = 1; n <= count; ++n)
        bytes += QByteArray::number(1800 + n % 100) + ",\"Event " + QByteArray::number(n) + "\",\"Info\"\r\n";
    return bytes;
}

TEST(EventFile, ReadsRecordsWithStarsAsLineBreaks)
{
    const EventFile file = readEventFileBytes("1830,\"The Church is organized\",\"Six men*in Fayette*New York\"\r\n"
                                              "1847,\"Pioneers arrive\",\"No breaks\"\r\n");
    ASSERT_TRUE(file.usable());
    ASSERT_EQ(file.count(), 2);
    EXPECT_EQ(file.records[0].year, 1830);
    EXPECT_EQ(file.records[0].text, QStringLiteral("The Church is organized"));
    EXPECT_EQ(file.records[0].info, QStringLiteral("Six men\rin Fayette\rNew York"));
    EXPECT_EQ(file.records[1].info, QStringLiteral("No breaks"));
    EXPECT_FALSE(file.cutShort);
    EXPECT_FALSE(file.overLong);
}

TEST(EventFile, LimitsAndDamagedRecords)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        int count;
        bool usable, cutShort, overLong;
    };
    const Case cases[] = {
        {"empty", QByteArray(), 0, false, false, false},
        {"only a line end", "\r\n", 0, false, true, false},
        {"one field", "1830", 0, false, true, false},
        {"last record cut short", "1830,\"a\",\"b\"\r\n1831,\"c\"\r\n", 1, true, true, false},
        {"cut inside its last field's quotes", "1830,\"a\",\"b\"\r\n1831,\"c\",\"He was born on June 1", 1, true, true, false},
        {"year not a number reads 0", "abc,\"a\",\"b\"\r\n", 1, true, false, false},
        {"exactly the capacity", records(110), 110, true, false, false},
        {"beyond the capacity", records(111), 110, true, false, true},
    };
    for (const Case& c : cases) {
        const EventFile file = readEventFileBytes(c.bytes);
        EXPECT_EQ(file.count(), c.count) << c.name;
        EXPECT_EQ(file.usable(), c.usable) << c.name;
        EXPECT_EQ(file.cutShort, c.cutShort) << c.name;
        EXPECT_EQ(file.overLong, c.overLong) << c.name;
    }
    EXPECT_EQ(readEventFileBytes("abc,\"a\",\"b\"").records.at(0).year, 0);
}

TEST(EventOrder, EveryRecordOnceInDrawOrder)
{
    EventLog log;
    ScriptedRandom random(log);
    // 0.5 -> 3, again 3 (redrawn), 0.0 -> 1, 0.99 -> 5, then 2 and 4.
    random.queue({0.5f, 0.5f, 0.0f, 0.99f, 0.2f, 0.7f});
    EventOrder order;
    order.shuffle(5, &random);
    EXPECT_EQ(random.reseeds, 1);
    const std::vector<int> expected = {3, 1, 5, 2, 4};
    for (int p = 1; p <= 5; ++p)
        EXPECT_EQ(order.recordAt(p), expected[std::size_t(p - 1)]) << p;
    EXPECT_EQ(order.recordAt(6), 0);

    order.restart();
    order.shuffle(105, &random);
    std::set<int> seen;
    for (int p = 1; p <= 105; ++p)
        seen.insert(order.recordAt(p));
    EXPECT_EQ(seen.size(), 105u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 105);
}

// A source stuck on one value still ends, with every number placed once.
class StuckRandom : public RandomSource {
public:
    float next() override { return 0.0f; }
    void reseedFromClock() override {}
};

TEST(EventOrder, StuckSourceStillEnds)
{
    StuckRandom random;
    EventOrder order;
    order.shuffle(4, &random);
    EXPECT_EQ(order.orderCount(), 4);
    std::set<int> seen;
    for (int p = 1; p <= 4; ++p)
        seen.insert(order.recordAt(p));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
}

} // namespace
} // namespace vz
