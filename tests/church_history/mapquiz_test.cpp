/*
 * Feeds comma-separated map records through the reader into a quiz and checks how records are
 * drawn, judged and scored, along with the texts and pictures that belong to a marker. Quiz
 * content is built as bytes by mapFile, parsed by readMapBytes and handed to MapQuiz. The quiz
 * cases keep one order of calls: setContent, shuffle, then advance before each answer that is to
 * count. TestServices supplies the random source, whose queued values make a drawn order
 * predictable.
 */
#include "church_history/eventfile.h"
#include "church_history/mapfile.h"
#include "church_history/mapquiz.h"
#include "church_history/picturefit.h"

#include "support/doubles.h"
#include "support/programfolderfixture.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <set>

namespace vz {
namespace {

// One record a line: marker, question, answer, information.
QByteArray mapFile(const std::vector<int>& markers)
{
    QByteArray bytes;
    // The second arg() fills all three %2 places with the 1-based record number, so a text tells
    // which record it came from: the markers {10, 3} give Q1, A1, I1 on the first line and Q2, A2,
    // I2 on the second.
    for (std::size_t i = 0; i < markers.size(); ++i)
        bytes += QStringLiteral("%1,\"Q%2\",\"A%2\",\"I%2\"\r\n").arg(markers[i]).arg(i + 1).toLatin1();
    return bytes;
}

TEST(MapFile, ReadsRecordsInOrderUpToItsCapacity)
{
    const MapFileContent three = readMapBytes(mapFile({10, 3, 11}));
    ASSERT_TRUE(three.usable());
    ASSERT_EQ(three.records.size(), 3u);
    EXPECT_EQ(three.records[0].MarkerNumber, 10);
    EXPECT_EQ(three.records[2].QuestionText, QStringLiteral("Q3"));
    EXPECT_EQ(three.records[2].AnswerText, QStringLiteral("A3"));
    EXPECT_EQ(three.records[2].AdditionalInfo, QStringLiteral("I3"));

    // Of 80 records the first 75 are kept and the surplus is dropped from the end; a file that is
    // too long is not refused.
    const MapFileContent many = readMapBytes(mapFile(std::vector<int>(80, 2)));
    EXPECT_EQ(many.records.size(), std::size_t(kMapFileCapacity));
    EXPECT_EQ(many.records.back().QuestionText, QStringLiteral("Q75"));
}

TEST(MapFile, DamagedContent)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        int records;
        bool usable;
    };
    // An incomplete last record is dropped, but a complete one with a bad marker still counts as a
    // record. Usable needs at least one marker from 1 to 11: {0, 12, -1} gives three records and
    // nothing to ask, while the record marked x does no harm beside the one marked 4.
    const Case cases[] = {
        {"empty file", QByteArray(), 0, false},
        {"only a line end", QByteArray("\r\n"), 0, false},
        {"last record cut short", mapFile({1, 2}) + "3,\"Q3\",\"A3\"", 2, true},
        {"cut inside its last field's quotes", mapFile({1, 2}) + "3,\"Q3\",\"A3\",\"The revelation is section 5", 2, true},
        {"markers outside 1 to 11 only", mapFile({0, 12, -1}), 3, false},
        {"a marker that is no number", QByteArray("x,\"Q\",\"A\",\"I\"\r\n") + mapFile({4}), 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MapFileContent content = readMapBytes(c.bytes);
        EXPECT_EQ(int(content.records.size()), c.records);
        EXPECT_EQ(content.usable(), c.usable);
        // A reason is given exactly when the content cannot be used, so a file that lost only its
        // last record reports none.
        EXPECT_EQ(content.reason.isEmpty(), c.usable);
    }
}

TEST(MapFile, MissingFileIsNotOpenedAndNotCreated)
{
    ProgramFolderFixture folder;
    TestServices ts;
    const MapFileContent content = ReadMapFile();
    EXPECT_FALSE(content.opened);
    EXPECT_FALSE(content.usable());
    // Reading must leave the folder as it was; an open mode that creates the file would fail here.
    EXPECT_FALSE(folder.exists(kMapFileName));
}

TEST(MapFile, APipeInPlaceOfAContentFileFailsAtOnce)
{
    // Opening a pipe that no one writes would wait for ever.
    ProgramFolderFixture folder;
    TestServices ts;
    // The assertion matters: if a pipe could not be made, the reads below would fail merely for
    // want of a file and prove nothing. Mode 0600 lets the owner read, so permissions are not the
    // cause either.
    for (const QString& name : {kMapFileName, kEventFileName})
        ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath(name)).constData(), 0600), 0);
    EXPECT_FALSE(ReadMapFile().opened);
    EXPECT_FALSE(ReadEventFile().opened);
}

TEST(MapQuiz, OrderHoldsEveryAskableRecordOnceAndSkipsBadMarkers)
{
    TestServices ts;
    std::vector<int> markers(75);
    for (int i = 0; i < 75; ++i)
        markers[std::size_t(i)] = i % 11 + 1;
    // Index 4 is record 5 and index 60 is record 61. With markers just outside 1 to 11 on both
    // sides, 75 - 2 = 73 records can be asked.
    markers[4] = 0;
    markers[60] = 12;
    MapQuiz quiz;
    quiz.setContent(readMapBytes(mapFile(markers)));
    quiz.shuffle(&ts.random);
    EXPECT_EQ(ts.random.reseeds, 1);
    std::vector<int> order = quiz.order();
    ASSERT_EQ(order.size(), 73u);
    std::sort(order.begin(), order.end());
    // Sorting has put equal numbers side by side, so finding no equal neighbours means no record
    // was drawn twice.
    EXPECT_EQ(std::adjacent_find(order.begin(), order.end()), order.end());
    EXPECT_EQ(std::count(order.begin(), order.end(), 5), 0);
    EXPECT_EQ(std::count(order.begin(), order.end(), 61), 0);
    // With 73 different numbers, neither 5 nor 61 among them, these two bounds leave no room for a
    // gap: the order holds every other record from 1 to 75.
    EXPECT_EQ(order.front(), 1);
    EXPECT_EQ(order.back(), 75);
}

TEST(MapQuiz, DrawsAsTheRandomSourceSaysAndNeverHangsOnAStuckOne)
{
    TestServices ts;
    MapQuiz quiz;
    quiz.setContent(readMapBytes(mapFile({1, 2, 3, 4})));
    // int(4 u) + 1: 0.99 -> 4, 0.0 -> 1, 0.99 again is redrawn, 0.5 -> 3, 0.3 -> 2.
    ts.random.queue({0.99f, 0.0f, 0.99f, 0.5f, 0.3f});
    quiz.shuffle(&ts.random);
    EXPECT_EQ(quiz.order(), (std::vector<int>{4, 1, 3, 2}));

    // A source that repeats itself for ever still gives a full order.
    for (int i = 0; i < 5000; ++i)
        ts.random.queue(0.0f);
    quiz.shuffle(&ts.random);
    // Each zero draws record 1, which is taken after the first pick. The others must therefore be
    // filled in without a fresh draw, and they come in rising order.
    EXPECT_EQ(quiz.order(), (std::vector<int>{1, 2, 3, 4}));
}

TEST(MapQuiz, GatesJudgingAndScore)
{
    TestServices ts;
    MapQuiz quiz;
    quiz.setContent(readMapBytes(mapFile({10, 3, 1})));
    ts.random.queue({0.0f, 0.4f, 0.9f}); // records 1, 2, 3
    quiz.shuffle(&ts.random);
    EXPECT_TRUE(quiz.awaitingStart());
    // An answer before the first advance is turned away and leaves the count at zero.
    EXPECT_EQ(quiz.answer(0).gate, MapGate::NotStarted);
    EXPECT_EQ(quiz.answeredCount(), 0);

    quiz.advance();
    MapVerdict v = quiz.answer(2); // record 1 wants "A"
    EXPECT_EQ(v.gate, MapGate::Judged);
    EXPECT_FALSE(v.right);
    // Answers are zero-based while markers in the file start at 1, so marker 10 is index 9.
    EXPECT_EQ(v.rightIndex, 9);
    EXPECT_EQ(v.recordNumber, 1);
    // Even the right index comes too late now: the first answer stands and the count stays at 1.
    EXPECT_EQ(quiz.answer(9).gate, MapGate::AlreadyAnswered);
    EXPECT_EQ(quiz.answeredCount(), 1);

    quiz.advance();
    EXPECT_TRUE(quiz.answer(2).right);
    quiz.advance();
    EXPECT_TRUE(quiz.answer(0).right);
    EXPECT_EQ(quiz.rightCount(), 2);
    EXPECT_EQ(quiz.wrongCount(), 1);
    // 2 of 3 is 66.67 percent, cut to 66 and not rounded to 67.
    EXPECT_EQ(quiz.rightPercent(), 66);
    EXPECT_TRUE(quiz.orderExhausted());
}

TEST(MapQuiz, RightPercentIsExact)
{
    struct Case {
        int right, answered, percent;
    };
    // 29 of 50 is exactly 58, but 0.58 * 100 in doubles falls just below it and would be cut to
    // 57. No answers at all must give 0 without dividing by zero.
    const Case cases[] = {{0, 0, 0}, {2, 3, 66}, {29, 50, 58}, {1, 3, 33}, {7, 7, 100}, {0, 4, 0}, {43, 75, 57}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.right << " of " << c.answered);
        TestServices ts;
        MapQuiz quiz;
        // Every marker is 1, so index 0 is right and index 1 wrong whatever the order drawn. At
        // least one record is made, which keeps the content usable when nothing is answered.
        quiz.setContent(readMapBytes(mapFile(std::vector<int>(std::size_t(std::max(c.answered, 1)), 1))));
        quiz.shuffle(&ts.random);
        for (int i = 0; i < c.answered; ++i) {
            quiz.advance();
            quiz.answer(i < c.right ? 0 : 1);
        }
        EXPECT_EQ(quiz.rightPercent(), c.percent);
    }
}

TEST(MapQuiz, TextsOfTheMarkers)
{
    EXPECT_EQ(markerCaption(0), QStringLiteral("&1"));
    EXPECT_EQ(markerCaption(8), QStringLiteral("&9"));
    EXPECT_EQ(markerCaption(9), QStringLiteral("&A"));
    EXPECT_EQ(markerCaption(10), QStringLiteral("&B"));
    EXPECT_EQ(markerPlaceLabel(2), QStringLiteral("Kirtland, OH"));
    EXPECT_EQ(correctAnswerText(2), QStringLiteral("Correct Answer is Number: 3"));
    EXPECT_EQ(correctAnswerText(8), QStringLiteral("Correct Answer is Number: 9"));
    // The wording changes from Number to Letter between index 8 and index 9, where the captions
    // change from 9 to A.
    EXPECT_EQ(correctAnswerText(9), QStringLiteral("Correct Answer is Letter: A"));
    EXPECT_EQ(correctAnswerText(10), QStringLiteral("Correct Answer is Letter: B"));
}

TEST(MapQuiz, PlacePictureLookup)
{
    struct Case {
        int record, rightIndex, place;
        const char* key;
        const char* caption;
    };
    // The place normally equals the right index, but some records have a picture of their own:
    // record 16 gives place 12 for index 1 as well as 3, and records 25 and 27 give place 11.
    // Record 26 shares index 3 with record 25 and still keeps place 3.
    const Case cases[] = {
        {1, 0, 0, "Vm1", "Visitors Center and Monument near Sharon, Vermont"},
        {2, 1, 1, "HC1", "Hill Cumorah near Palmyra, New York"},
        {30, 4, 4, "CJ1", "Carthage Jail, Carthage, Illinois"},
        {3, 6, 6, "WQ1", "Winter Quarters Cemetery"},
        {75, 10, 10, "sg1", "The St. George Temple"},
        {16, 1, 12, "sgr1", "The Sacred Grove"},
        {16, 3, 12, "sgr1", "The Sacred Grove"},
        {25, 3, 11, "nv2", "Nauvoo, Illinois"},
        {27, 0, 11, "nv2", "Nauvoo, Illinois"},
        {26, 3, 3, "nav1", "Nauvoo (1846)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        const PlacePicture p = placePictureFor(c.record, c.rightIndex);
        EXPECT_EQ(p.place, c.place);
        EXPECT_EQ(p.key, QLatin1String(c.key));
        EXPECT_EQ(p.caption, QLatin1String(c.caption));
    }
    // Index 11 is past the last marker and finds no picture, although place 11 has one for records
    // 25 and 27.
    EXPECT_TRUE(placePictureFor(3, 11).key.isEmpty());
}

// Place pictures are fitted into 1860 twips on their longer side.
TEST(MapQuiz, PlacePictureFit)
{
    struct Case {
        double width, height;
        int fittedWidth, fittedHeight;
    };
    // The longer side is set to the box and not multiplied: 2800 * 0.664 would be 1859.2, yet the
    // height is 1860. Only the shorter side takes the cut factor, 2000 * 0.664 = 1328.
    const Case cases[] = {
        {3000, 2000, 1860, 1240}, // 1860 / 3000 = 0.62
        {2000, 2800, 1328, 1860}, // 1860 / 2800 is cut to 0.664
        {600, 400, 1860, 1240},   // a small picture is enlarged: 3.1
        {1860, 1860, 1860, 1860},
        {9000, 10, 1860, 15},     // never below one pixel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const FittedSize fitted = fitPicture(c.width, c.height, 1860, 1860);
        EXPECT_EQ(fitted.width, c.fittedWidth);
        EXPECT_EQ(fitted.height, c.fittedHeight);
    }
}

} // namespace
} // namespace vz
