/*
 * Tests the crossword rules that need no window: the built-in puzzle data, the validator, the
 * puzzle file format, the random draw and the check of a player's letters. Built-in puzzles are
 * loaded through builtIn(), while failure cases start from a small three-word puzzle and break one
 * thing in it, so that the reason text can be matched exactly. Cells are counted from 0 along the
 * rows, 13 to a row at Level 1 and 18 at Level 2, and entries from 1.
 */
#include "crossword/builtinpuzzles.h"
#include "crossword/crosswordcheck.h"
#include "crossword/crosswordpuzzle.h"
#include "crossword/puzzledraw.h"
#include "crossword/puzzlefile.h"
#include "support/doubles.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

// Google Test finds this overload through the type of its argument, so it has to stay in QString's
// own namespace, the global one, and not move into vz.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace vz {
namespace {

using namespace Crossword;

// The level counts from 0 and the puzzle number from 1, so builtIn(0, 2) is Level 1 puzzle 2.
CrosswordPuzzle builtIn(int level, int number)
{
    CrosswordPuzzle p;
    storeBuiltInPuzzle(level, number, p);
    return p;
}

TEST(CrosswordPuzzle, PrintedLevel1Puzzle2LoadsWithItsCountsNumbersAndItems)
{
    const CrosswordPuzzle p = builtIn(0, 2);
    EXPECT_EQ(p.DownEntryCount, 11);
    EXPECT_EQ(p.AcrossEntryCount, 10);
    EXPECT_EQ(p.EntryCount, 21);
    EXPECT_EQ(p.entry(Down, 3).Answer, "END"); // an answer, not an end mark
    // Entries fill the slots from 1, so the End mark stands one past the last of them: slot 12
    // after 11 Down entries, slot 11 after 10 Across entries. The mark sits in the number field,
    // so the answer END at 3 Down does not cut the list short.
    EXPECT_EQ(p.DownSlots[12].NumberText, "End");
    EXPECT_EQ(p.AcrossSlots[11].NumberText, "End");

    const auto numbers = cellNumbers(p.GridPattern, 103);
    EXPECT_EQ(numbers[0], 1);
    EXPECT_EQ(numbers[2], 2);
    EXPECT_EQ(numbers[4], 3);
    EXPECT_EQ(numbers[10], 4);
    EXPECT_EQ(numbers[12], 5);

    const QStringList down = clueListItems(p, Down);
    EXPECT_EQ(down.front(), "  1 - ONE OF THE FOUR SEASONS");
    EXPECT_TRUE(clueListItems(p, Across)[2].startsWith("10 - "));
    EXPECT_EQ(validatePuzzle(p, 0), "");
}

TEST(CrosswordPuzzle, PrintedLevel2Puzzle7NumbersItsFirstRowAndCoversFogDownTheLastRows)
{
    const CrosswordPuzzle p = builtIn(1, 7);
    const auto numbers = cellNumbers(p.GridPattern, 143);
    const std::vector<int> firstRow = {0, 4, 6, 8, 14, 17};
    for (std::size_t k = 0; k < firstRow.size(); ++k)
        EXPECT_EQ(numbers[std::size_t(firstRow[k])], int(k) + 1);
    EXPECT_EQ(p.entry(Down, 11).Answer, "FOG");
    // A Down word steps by the number of columns: 104, then 104 + 18 = 122, then 140, which lies
    // in the last row, cells 126 to 143.
    EXPECT_EQ(entryCells(p.entry(Down, 11), Down, 18), (std::vector<int>{104, 122, 140}));
    EXPECT_EQ(validatePuzzle(p, 1), "");
}

TEST(CrosswordPuzzle, StoresWriteOnlyTheirOwnNumbers)
{
    CrosswordPuzzle p;
    LoadBuiltInLevel1Set2(2, p); // puzzle 2 belongs to Set1
    p.countFromEndMarks();
    EXPECT_EQ(p.EntryCount, 0);
    EXPECT_EQ(p.DownSlots[0].NumberText, "");
    LoadBuiltInLevel1Set1(2, p);
    p.countFromEndMarks();
    EXPECT_EQ(p.EntryCount, 21);
}

TEST(CrosswordPuzzle, LevelOneNumbersOnlyItsOwnCells)
{
    const QString pattern = QString(144, u'1');
    // All 144 characters ask for a number, but the second argument is the last cell's index, so
    // numbering stops after cell 103. The result still has a place for cell 104, which stays at 0.
    const auto numbers = cellNumbers(pattern, 103);
    EXPECT_EQ(numbers[103], 104);
    EXPECT_EQ(numbers[104], 0);
    EXPECT_EQ(numberValue("  7"), 7);
    EXPECT_EQ(numberValue("12"), 12);
    EXPECT_EQ(numberValue("End"), 0);
}

// A small well-formed Level 1 puzzle: CAT across at 0, CAR down from 0, and ART across
// at 13 would clash; instead TO down from 2.
CrosswordPuzzle tiny()
{
    CrosswordPuzzle p;
    // In the pattern a star is a block, a space an open cell and 1 an open cell that starts a
    // word. The numbers come from counting the 1s in cell order, so cell 0 becomes 1 and cell 2
    // becomes 2, and the slots must say the same.
    QString pattern(104, u'*');
    pattern[0] = u'1';
    pattern[1] = u' ';
    pattern[2] = u'1';
    pattern[13] = u' ';
    pattern[15] = u' ';
    pattern[26] = u' ';
    p.GridPattern = pattern;
    p.DownSlots[0].NumberText = pattern;
    p.DownSlots[1] = {"  1", "CAR", "A MOTOR VEHICLE", "0"};
    p.DownSlots[2] = {"  2", "TO", "TOWARD", "2"};
    p.AcrossSlots[1] = {"  1", "CAT", "A PET", "0"};
    p.DownEntryCount = 2;
    p.AcrossEntryCount = 1;
    p.EntryCount = 3;
    return p;
}

TEST(CrosswordPuzzle, ValidatorNamesTheFirstBrokenInvariant)
{
    EXPECT_EQ(validatePuzzle(tiny(), 0), "");
    struct Case {
        const char* what;
        std::function<void(CrosswordPuzzle&)> damage;
        const char* reason;
    };
    // Some damages break more than one rule, and the expected text then shows which is reported.
    // Opening cell 3 lets CAT run on and also leaves a cell with no word, yet the run-on is named.
    // Moving CAT to cell 12 would carry it over the row's edge, but cell 12 is then the third 1 in
    // the pattern, so the number 3 is reported. CARTOONIST passes cells 0, 13 and 26, and its
    // fourth letter falls on the block at 39.
    const std::vector<Case> cases = {
        {"crossing letter", [](CrosswordPuzzle& p) { p.DownSlots[2].Answer = "SO"; },
         "Down entry 2: letter 1 crosses a different letter at cell 2"},
        {"wrong number", [](CrosswordPuzzle& p) { p.DownSlots[2].NumberText = "  3"; },
         "Down entry 2: number 3 but its start cell 2 shows 2"},
        {"unnumbered start", [](CrosswordPuzzle& p) { p.GridPattern[2] = u' '; },
         "Down entry 2: number 2 but its start cell 2 shows 0"},
        {"runs on", [](CrosswordPuzzle& p) { p.GridPattern[3] = u' '; },
         "Across entry 1: the word does not end at a block or the grid's edge"},
        {"stray open cell", [](CrosswordPuzzle& p) { p.GridPattern[50] = u' '; }, "open cell 50 belongs to no entry"},
        {"lower case", [](CrosswordPuzzle& p) { p.AcrossSlots[1].Answer = "Cat"; },
         "Across entry 1: the answer \"Cat\" is not capitals A to Z"},
        {"start outside", [](CrosswordPuzzle& p) { p.DownSlots[2].StartCellText = "200"; },
         "Down entry 2: the start cell 200 lies outside the grid"},
        {"start not a number", [](CrosswordPuzzle& p) { p.DownSlots[2].StartCellText = "2.5"; },
         "Down entry 2: the start cell \"2.5\" is no whole number"},
        {"past the row end", [](CrosswordPuzzle& p) { p.AcrossSlots[1].StartCellText = "12"; p.GridPattern[12] = u'1'; },
         "Across entry 1: number 1 but its start cell 12 shows 3"},
        {"down past the grid", [](CrosswordPuzzle& p) { p.DownSlots[1].Answer = "CARTOONIST"; },
         "Down entry 1: letter 4 falls on no open cell of its line"},
        {"short pattern", [](CrosswordPuzzle& p) { p.GridPattern.chop(1); }, "the pattern has 103 characters, 104 needed"},
    };
    for (const Case& c : cases) {
        CrosswordPuzzle p = tiny();
        c.damage(p);
        EXPECT_EQ(validatePuzzle(p, 0), c.reason) << c.what;
    }
}

QByteArray fileOf(const QList<QByteArray>& records)
{
    QByteArray bytes;
    for (const QByteArray& r : records)
        bytes += r + "\r\n";
    return bytes;
}

QByteArray tinyFile()
{
    return writePuzzleFile(tiny());
}

TEST(PuzzleFile, ReadsAWellFormedFileWhole)
{
    const PuzzleFileRead read = readPuzzleFile(tinyFile(), 0);
    ASSERT_TRUE(read.usable()) << read.reason.toStdString();
    EXPECT_EQ(read.puzzle.DownEntryCount, 2);
    EXPECT_EQ(read.puzzle.AcrossEntryCount, 1);
    EXPECT_EQ(read.puzzle.entry(Down, 2).Answer, "TO");
    EXPECT_EQ(read.puzzle.entry(Across, 1).Clue, "A PET");
    EXPECT_EQ(puzzleFileName(0, 7), "Cwpge7.Fil");
    EXPECT_EQ(puzzleFileName(1, 20), "Cwpgh20.Fil");
}

TEST(PuzzleFile, RefusesMalformedFilesWithAReason)
{
    // The first record holds the pattern in its number field and leaves the other three empty. The
    // Down records follow, then the END record, then the Across records, which may simply stop
    // with the file.
    const QByteArray pattern = "\"" + tiny().GridPattern.toLatin1() + "\",\"\",\"\",\"\"";
    const QByteArray down1 = "\"  1\",\"CAR\",\"A MOTOR VEHICLE\",\"0\"";
    const QByteArray down2 = "\"  2\",\"TO\",\"TOWARD\",\"2\"";
    const QByteArray across = "\"  1\",\"CAT\",\"A PET\",\"0\"";
    QList<QByteArray> manyAcross = {pattern, down1, down2, "\"END\",\"\",\"\",\"\""};
    for (int k = 0; k < 21; ++k)
        manyAcross << across;
    QList<QByteArray> manyDown = {pattern};
    for (int k = 0; k < 30; ++k)
        manyDown << down1;
    manyDown << "\"END\",\"\",\"\",\"\"" << across;
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* reason;
    };
    // In a file the mark must be END in capitals, although the puzzle's slots spell it End;
    // otherwise the reader runs out of records and reports no END, as it does for an empty file.
    // Records that read well still go through the validator, as the SO case shows by returning the
    // validator's own text.
    const std::vector<Case> cases = {
        {"lower-case end", fileOf({pattern, down1, down2, "\"End\",\"\",\"\",\"\"", across}),
         "the Down section has no END record"},
        {"no end", fileOf({pattern, down1, down2, across}), "the Down section has no END record"},
        {"empty", QByteArray(), "the Down section has no END record"},
        {"21 across", fileOf(manyAcross), "more than 20 Across records"},
        {"30 down", fileOf(manyDown), "more than 29 Down records"},
        {"short pattern", fileOf({"\"1 1\",\"\",\"\",\"\"", down1, "\"END\",\"\",\"\",\"\"", across}),
         "the pattern has 3 characters, 104 needed"},
        {"broken invariant", fileOf({pattern, down1, "\"  2\",\"SO\",\"X\",\"2\"", "\"END\",\"\",\"\",\"\"", across}),
         "Down entry 2: letter 1 crosses a different letter at cell 2"},
        {"cut record", fileOf({pattern, down1, down2, "\"END\",\"\",\"\",\"\"", "\"  1\",\"CAT\""}),
         "the last record has fewer than four fields"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readPuzzleFile(c.bytes, 0).reason, c.reason) << c.what;
}

TEST(PuzzleFile, ALevelTwoPatternIsLongerAndExtraCharactersAreIgnored)
{
    CrosswordPuzzle p = tiny();
    p.GridPattern += QString(40, u'1'); // beyond Level 1's cells: ignored
    const PuzzleFileRead read = readPuzzleFile(writePuzzleFile(p), 0);
    EXPECT_TRUE(read.usable()) << read.reason.toStdString();
    EXPECT_EQ(read.puzzle.GridPattern.size(), 104);
}

TEST(PuzzleDraw, TwentyDifferentThenTheRestartBeforeTheTwentyFirst)
{
    TestServices ts;
    PuzzleDrawSet set;
    int restarts = 0;
    std::set<int> seen;
    for (int k = 0; k < 20; ++k)
        seen.insert(drawPuzzleNumber(set, ts.random, [&] { ++restarts; }));
    EXPECT_EQ(seen.size(), 20u);
    EXPECT_EQ(restarts, 0);
    ts.random.queue(0.0f); // puzzle 1, shown before the restart, may come again
    EXPECT_EQ(drawPuzzleNumber(set, ts.random, [&] { ++restarts; }), 1);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(set.Drawn, 1);
}

TEST(PuzzleDraw, DrawsAgainWhileTheNumberWasShown)
{
    TestServices ts;
    PuzzleDrawSet set;
    // A value r gives puzzle int(r * 20) + 1, so 0.5 is 11 and 0.05 is 2. The second call meets 11
    // twice more, throws both away and takes 2. Drawn ends at 2, as discarded values are not
    // counted.
    ts.random.queue({0.5f, 0.5f, 0.5f, 0.05f});
    EXPECT_EQ(drawPuzzleNumber(set, ts.random, {}), 11);
    EXPECT_EQ(drawPuzzleNumber(set, ts.random, {}), 2);
    EXPECT_EQ(set.Drawn, 2);
}

} // namespace
} // namespace vz

namespace vz {
namespace {

CrosswordPuzzle tinyCheckPuzzle();

TEST(CrosswordCheck, BarPercentRoundsHalvesUp)
{
    // Zero entries give 0. 1 of 8 is 12.5 and comes out as 13, but 23 of 40 is 57.5 and is
    // expected as 57, so exact halves are not all raised; doing the sum in whole numbers would
    // give 58 and break that row.
    const struct {
        int count, entries, percent;
    } cases[] = {{1, 3, 33}, {2, 3, 67}, {1, 8, 13}, {23, 40, 57}, {4, 8, 50}, {0, 5, 0}, {3, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(barPercent(c.count, c.entries), c.percent) << c.count << "/" << c.entries;
}

// The tiny puzzle: CAT across at 0; CAR down from 0; TO down from 2.
TEST(CrosswordCheck, VerdictsAndColoursOfSharedLetters)
{
    struct Case {
        const char* what;
        std::map<int, QString> letters;
        int correct, wrong, blank;
        std::map<int, int> letterColor; // cell -> colour
        std::map<int, int> background;
    };
    // Letter colour 1 marks a right word, 12 a wrong one and 13 a blank one; an empty cell of a
    // blank word gets background 13, while a filled cell keeps 15. Where words share a cell, wrong
    // beats right and right beats blank: with CUT entered, the C and T turn 12 although CAR and TO
    // are right. CAR without its R counts as blank, not wrong, so its C stays 1 through CAT and
    // its A gets 13.
    const std::vector<Case> cases = {
        {"all right", {{0, "C"}, {1, "A"}, {2, "T"}, {13, "A"}, {26, "R"}, {15, "O"}}, 3, 0, 0,
         {{0, 1}, {26, 1}}, {{13, 15}}},
        {"wrong across over right downs", {{0, "C"}, {1, "U"}, {2, "T"}, {13, "A"}, {26, "R"}, {15, "O"}}, 2, 1, 0,
         {{0, 12}, {1, 12}, {2, 12}, {13, 1}}, {}},
        {"a blank down shares a right letter", {{0, "C"}, {1, "A"}, {2, "T"}, {13, "A"}, {15, "O"}}, 2, 0, 1,
         {{0, 1}, {13, 13}}, {{26, 13}, {13, 15}}},
        {"everything blank", {}, 0, 0, 3, {}, {{0, 13}, {15, 13}}},
    };
    for (const Case& c : cases) {
        std::array<QString, kAllCells> letters;
        for (const auto& [cell, letter] : c.letters)
            letters[std::size_t(cell)] = letter;
        const CrosswordPuzzle p = tinyCheckPuzzle();
        std::array<bool, kAllCells> blocks{};
        for (int i = 0; i < 104; ++i)
            blocks[std::size_t(i)] = p.GridPattern[i] == u'*';
        const CrosswordCheck check = checkCrossword(p, letters, blocks, 13, 103);
        EXPECT_EQ(check.correct, c.correct) << c.what;
        EXPECT_EQ(check.wrong, c.wrong) << c.what;
        EXPECT_EQ(check.blank, c.blank) << c.what;
        EXPECT_EQ(check.correct + check.wrong + check.blank, p.EntryCount) << c.what;
        for (const auto& [cell, color] : c.letterColor)
            EXPECT_EQ(check.letterColor[std::size_t(cell)], color) << c.what << " letter " << cell;
        for (const auto& [cell, color] : c.background)
            EXPECT_EQ(check.background[std::size_t(cell)], color) << c.what << " cell " << cell;
    }
}

CrosswordPuzzle tinyCheckPuzzle()
{
    CrosswordPuzzle p;
    QString pattern(104, u'*');
    for (int cell : {1, 13, 15, 26})
        pattern[cell] = u' ';
    pattern[0] = u'1';
    pattern[2] = u'1';
    p.GridPattern = pattern;
    p.DownSlots[1] = {"  1", "CAR", "A MOTOR VEHICLE", "0"};
    p.DownSlots[2] = {"  2", "TO", "TOWARD", "2"};
    p.AcrossSlots[1] = {"  1", "CAT", "A PET", "0"};
    p.DownEntryCount = 2;
    p.AcrossEntryCount = 1;
    p.EntryCount = 3;
    return p;
}

} // namespace
} // namespace vz
