/*
 * Checks the rules of the matching game without a window, from the deal through clicks, turns and
 * exchanges to the score texts and the report. The deal and exchange tests queue values in a
 * scripted random source first, in the order the game will draw them. The play tests mostly skip
 * the deal and set the game's public fields themselves. There a pair is opened with two clicks,
 * settled as a match or a miss, and only then may the turn change.
 */
#include "matching/matchinggame.h"

#include "support/doubles.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace vz {
namespace {

// A value that draws k (1 to n) from drawFrom(random, n).
float pick(int k, int n)
{
    // The middle of the k-th of n equal slices of 0 to 1, so float rounding cannot tip it into a
    // neighbour: pick(3, 9) is 2.5 / 9, about 0.278.
    return (float(k) - 0.5f) / float(n);
}

// Counts the cards in play by their exact text. Blank cards count under the empty key, and two
// items with the same text merge into one entry.
std::map<QString, int> counts(const MatchingGame& g)
{
    std::map<QString, int> c;
    for (int p = 0; p < g.placeCount(); ++p)
        ++c[g.CardValue[std::size_t(p)]];
    return c;
}

TEST(MatchingDeal, EveryItemLandsOnExactlyTwoPlacesAtBothLevels)
{
    // Flag 1 deals 10 pairs on 20 places, flag 0 deals 18 pairs on 36.
    for (int flag : {1, 0}) {
        TestServices ts;
        MatchingGame g;
        g.FilesToUse = MatchSource::WordLists;
        ts.random.queue(pick(9, 9)); // list 9: no word repeats
        g.StartDeal(flag, ts.random, {});
        const int pairs = flag == 1 ? 10 : 18;
        ASSERT_EQ(g.PairCount, pairs);
        const auto c = counts(g);
        EXPECT_EQ(int(c.size()), pairs);
        for (const auto& [word, n] : c)
            EXPECT_EQ(n, 2) << word.toStdString();
        // Level 1 takes the list's first ten words.
        EXPECT_EQ(c.count(QStringLiteral("ARIZONA")), 1u);
        // On a map, count tells only whether the word was dealt, 0 or 1, not how many cards carry
        // it.
        EXPECT_EQ(c.count(QStringLiteral("ALABAMA")), flag == 1 ? 0u : 1u);
        // Slots past the places in play must stay empty in the smaller deal.
        for (int p = g.placeCount(); p < MatchingGame::kSlots; ++p)
            EXPECT_TRUE(g.CardValue[std::size_t(p)].isEmpty());
        for (const QString& item : g.DealItems)
            EXPECT_TRUE(item.isEmpty());
        EXPECT_EQ(g.CurrentPlayer, 1);
    }
}

TEST(MatchingDeal, ScriptedDrawsPlaceTheItemsWhereTheyFall)
{
    TestServices ts;
    MatchingGame g;
    // Deal is called without StartDeal, so the pair count and the items are filled in by hand.
    // Items are numbered from 1.
    g.PairCount = 10;
    for (int k = 1; k <= 10; ++k)
        g.DealItems[std::size_t(k)] = QString::number(k);
    // Item 1 on the draw 20 (place 0) and, after a repeated 20, on place 7.
    ts.random.queue({pick(20, 20), pick(20, 20), pick(7, 20)});
    // Place 0 is already taken at the second 20, so that draw is repeated until a free place comes
    // up. Both copies of item 1 are placed before item 2 draws.
    g.Deal(ts.random);
    EXPECT_EQ(g.CardValue[0], QStringLiteral("1"));
    EXPECT_EQ(g.CardValue[7], QStringLiteral("1"));
}

TEST(MatchingDeal, PicturesAreTenOrEighteenDifferentNumbersFromOneToFifty)
{
    TestServices ts;
    MatchingGame g;
    g.FilesToUse = MatchSource::Pictures;
    // The word-list draw, then 50 twice: the repeat is drawn again.
    ts.random.queue({pick(1, 9), pick(50, 50), pick(50, 50), pick(3, 50)});
    g.StartDeal(0, ts.random, {});
    EXPECT_EQ(g.PictureGame, 1);
    // The numbers stand between stars in the order drawn, and the repeated 50 is entered once.
    EXPECT_TRUE(g.DealList.startsWith(QStringLiteral("*50*3*")));
    const auto c = counts(g);
    EXPECT_EQ(c.size(), 18u);
    for (const auto& [value, n] : c) {
        EXPECT_EQ(n, 2);
        bool ok = false;
        // The ok flag is needed because toInt also returns 0 for text that is no number.
        const int number = value.toInt(&ok);
        EXPECT_TRUE(ok && number >= 1 && number <= 50) << value.toStdString();
    }
    for (int16_t status : g.CardStatus)
        EXPECT_EQ(status, 0);
}

TEST(MatchingDeal, RepeatedWordsAndBlankNamesGiveFourMatchingCards)
{
    TestServices ts;
    MatchingGame list;
    list.FilesToUse = MatchSource::WordLists;
    ts.random.queue(pick(3, 9));
    list.StartDeal(0, ts.random, {});
    // The word stands twice in list 3 and each entry makes its own pair, so four cards carry it.
    EXPECT_EQ(counts(list)[QStringLiteral("MOSES")], 4);

    MatchingGame level1;
    level1.FilesToUse = MatchSource::WordLists;
    ts.random.queue(pick(3, 9));
    // The first ten words of the same list hold no repeat, so here each word is back to two cards.
    level1.StartDeal(1, ts.random, {});
    for (const auto& [word, n] : counts(level1))
        EXPECT_EQ(n, 2) << word.toStdString();

    MatchingGame names;
    names.FilesToUse = MatchSource::FamilyNames;
    QStringList ten;
    for (int k = 1; k <= 10; ++k)
        ten << (k == 2 ? QStringLiteral("SMITH") : QStringLiteral("N%1").arg(k));
    // Index 4 is the fifth name, so SMITH now stands second and fifth. With ten names for 18
    // pairs, eight items stay blank and give 16 blank cards.
    ten[4] = QStringLiteral("SMITH");
    names.StartDeal(0, ts.random, ten);
    const auto c = counts(names);
    EXPECT_EQ(c.at(QString()), 16);
    EXPECT_EQ(c.at(QStringLiteral("SMITH")), 4);
    // Any two blank cards match.
    std::vector<int> blanks;
    for (int p = 0; p < names.placeCount(); ++p)
        if (names.CardValue[std::size_t(p)].isEmpty())
            blanks.push_back(p);
    names.LastCard = MatchingGame::kNoCard;
    EXPECT_EQ(names.Click(blanks[0], QStringLiteral("&A")), CardOutcome::First);
    EXPECT_EQ(names.Click(blanks[5], QStringLiteral("&B")), CardOutcome::Match);
}

TEST(MatchingWordLists, NineListsOfEighteenCapitalWordsOfAtMostEightLetters)
{
    for (int n = 1; n <= 9; ++n) {
        const QString list = MatchingGame::wordList(n);
        ASSERT_TRUE(list.startsWith(QLatin1Char('*')) && list.endsWith(QLatin1Char('*')));
        for (int k = 1; k <= 18; ++k) {
            const QString word = MatchingGame::listItem(list, k);
            EXPECT_FALSE(word.isEmpty()) << n << " " << k;
            EXPECT_LE(word.size(), 8);
            // Capitals matter because cards are compared with case: SUN and Sun do not match.
            EXPECT_EQ(word, word.toUpper());
        }
        // Reading past the last word gives an empty string.
        EXPECT_TRUE(MatchingGame::listItem(list, 19).isEmpty());
    }
    const QString three = MatchingGame::wordList(3);
    // One copy lies within the first ten words and the other beyond them, so only the larger deal
    // gets both.
    EXPECT_EQ(MatchingGame::listItem(three, 5), MatchingGame::listItem(three, 12));
    EXPECT_EQ(MatchingGame::listItem(three, 17), QStringLiteral("EDEN"));
    EXPECT_EQ(MatchingGame::listItem(MatchingGame::wordList(6), 5), QStringLiteral("JESUS"));
    EXPECT_EQ(MatchingGame::listItem(MatchingGame::wordList(2), 1), QStringLiteral("HOLLY"));
}

TEST(MatchingPlay, RefusedClicksFirstCardMatchAndMiss)
{
    MatchingGame g;
    g.PairCount = 10;
    g.PlayerCount = 1;
    g.CurrentPlayer = 1;
    g.LastCard = MatchingGame::kNoCard;
    g.CardValue[0] = g.CardValue[1] = QStringLiteral("SUN");
    g.CardValue[2] = QStringLiteral("Sun");
    EXPECT_EQ(g.Click(0, QStringLiteral("&A")), CardOutcome::First);
    EXPECT_EQ(g.Click(0, QStringLiteral("SUN")), CardOutcome::Refused); // the card just opened
    // A refused click leaves the selection as it was, and the caption saved from the first click
    // is not overwritten by the word now showing.
    EXPECT_EQ(g.SelectionCount, 1);
    EXPECT_EQ(g.SavedCaption[0], QStringLiteral("&A"));
    EXPECT_EQ(g.Click(2, QStringLiteral("&C")), CardOutcome::Miss); // case counts
    // Settling the miss adds one try and leaves no card open, so the next click counts as a first
    // card again.
    g.CountMiss();
    EXPECT_EQ(g.tries(), 1);
    EXPECT_EQ(g.LastCard, MatchingGame::kNoCard);
    EXPECT_EQ(g.Click(1, QStringLiteral("&B")), CardOutcome::First);
    EXPECT_EQ(g.Click(0, QStringLiteral("&A")), CardOutcome::Match);
    // The result is false here, with one of ten pairs found. A match costs a try as well, so one
    // miss and one match make 2.
    EXPECT_FALSE(g.ScoreMatch());
    EXPECT_EQ(g.tries(), 2);
    // Status 9 marks a card as matched, and a further click on it is refused.
    EXPECT_EQ(g.CardStatus[0], 9);
    EXPECT_EQ(g.Click(0, QStringLiteral("SUN")), CardOutcome::Refused); // matched
    EXPECT_EQ(g.Click(40, QString()), CardOutcome::Refused);            // no such place
}

TEST(MatchingPlay, TurnsPassOnAMissAndStayOnAMatch)
{
    MatchingGame g;
    g.PairCount = 10;
    g.PlayerCount = 3;
    g.CurrentPlayer = 1;
    // Stands in for two clicks, since scoring works on the two selected places.
    g.SelectedCard = {0, 1};
    g.ScoreMatch();
    g.ChangeTurn();
    EXPECT_EQ(g.TurnText(), QStringLiteral("Player 1 Select Again"));
    g.CountMiss();
    g.ChangeTurn();
    EXPECT_EQ(g.TurnText(), QStringLiteral("Player 2 Select"));
    // Without a new match in between, each further call passes the turn on: player 2 to 3, then 3
    // to 1.
    g.ChangeTurn();
    g.ChangeTurn();
    EXPECT_EQ(g.CurrentPlayer, 1); // past the last player back to the first
    // Scores are indexed from 0, so player 1 is entry 0.
    EXPECT_EQ(g.PlayerScores[0], 1);
}

TEST(MatchingPlay, ExchangeModes)
{
    TestServices ts;
    MatchingGame g;
    g.ExchangeMode = MatchExchange::None;
    EXPECT_FALSE(g.DecideExchange(ts.random));
    g.ExchangeMode = MatchExchange::AllTheTime;
    EXPECT_TRUE(g.DecideExchange(ts.random));
    // The two fixed modes decide without reseeding the random source; the mode below reseeds once
    // per decision.
    EXPECT_EQ(ts.random.reseeds, 0);
    g.ExchangeMode = MatchExchange::Sometimes;
    for (int r = 1; r <= 4; ++r) {
        ts.random.queue(pick(r, 4));
        // Only the draw 2 out of 1 to 4 leads to an exchange.
        EXPECT_EQ(g.DecideExchange(ts.random), r == 2) << r;
    }
    EXPECT_EQ(ts.random.reseeds, 4);

    g.CardValue[3] = QStringLiteral("A");
    g.CardValue[8] = QStringLiteral("B");
    g.SelectedCard = {3, 8};
    // Swaps the values of the two selected places and leaves the helper value empty afterwards.
    g.Exchange();
    EXPECT_EQ(g.CardValue[3], QStringLiteral("B"));
    EXPECT_EQ(g.CardValue[8], QStringLiteral("A"));
    EXPECT_TRUE(g.SwapValue.isEmpty());
}

TEST(MatchingPlay, WinnerTexts)
{
    struct Case {
        int players;
        std::array<int16_t, 4> scores;
        const char* text;
    };
    // Only a tie for the highest score counts: 3, 3, 3, 9 still has a winner, while 5, 5, 4, 4 has
    // none. The tie wording differs between two players and more.
    const Case cases[] = {
        {2, {5, 5, 0, 0}, "It's a Tie"},     {2, {6, 4, 0, 0}, "Player 1 Wins"},
        {2, {4, 6, 0, 0}, "Player 2 Wins"},  {3, {8, 8, 2, 0}, "There's a Tie"},
        {3, {2, 8, 8, 0}, "There's a Tie"},  {3, {2, 3, 5, 0}, "Player 3 Wins"},
        {3, {7, 3, 0, 0}, "Player 1 Wins"},  {4, {3, 3, 3, 9}, "Player 4 Wins"},
        {4, {9, 3, 3, 3}, "Player 1 Wins"},  {4, {5, 5, 4, 4}, "There's a Tie"},
        {4, {1, 2, 10, 5}, "Player 3 Wins"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchingGame::winnerText(c.scores, c.players), QString::fromLatin1(c.text))
            << c.players << " players";
}

TEST(MatchingPlay, FinalAndLiveAccuracy)
{
    struct Case {
        int pairs, tries, final, live;
    };
    // Final accuracy is pairs over tries, rounded: 10 / 15 gives 67. It may pass 100, as 10 / 3
    // gives 333. With fewer tries than pairs the live figure turns the ratio round, so 3 / 10
    // gives 30.
    const Case cases[] = {
        {10, 10, 100, 100}, {10, 12, 83, 83}, {10, 15, 67, 67}, {18, 25, 72, 72},
        {10, 3, 333, 30},   {10, 9, 111, 90}, {10, 1, 1000, 10}, {18, 36, 50, 50},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchingGame::finalAccuracy(c.pairs, c.tries), c.final) << c.tries;
        EXPECT_EQ(MatchingGame::liveAccuracy(c.pairs, c.tries), c.live) << c.tries;
    }
    // Accuracy stays hidden with several players, even once there is a score, and for a single
    // player who has no tries yet.
    MatchingGame several;
    several.PlayerCount = 2;
    several.PlayerScores[0] = 4;
    EXPECT_FALSE(several.ShowAccuracy());
    MatchingGame none;
    none.PlayerCount = 1;
    EXPECT_FALSE(none.ShowAccuracy());
}

TEST(MatchingReport, RowTextsAndTheFortyNineGameCap)
{
    EXPECT_EQ(MatchingGame::accuracyText(67), QStringLiteral("   67%"));
    EXPECT_EQ(MatchingGame::accuracyText(100), QStringLiteral(" 100%"));
    EXPECT_EQ(MatchingGame::triesText(12, true), QStringLiteral(" 12"));
    EXPECT_EQ(MatchingGame::triesText(12, false), QStringLiteral("12"));

    MatchingGame g;
    g.PairCount = 10;
    g.PlayerCount = 1;
    // In a one-player game this entry holds the tries, so 10 pairs in 15 tries give the 67
    // expected below.
    g.PlayerScores[0] = 15;
    for (int game = 1; game <= 50; ++game) {
        g.GameNumber = int16_t(game);
        g.RecordGame(QStringLiteral(" 15"));
        EXPECT_EQ(g.AccuracyPercent, 67);
    }
    // The fiftieth game still gets its accuracy worked out but adds no row. Rows count from 1, so
    // row 49 is the last one filled.
    EXPECT_EQ(g.reportRows(), 49);
    EXPECT_EQ(g.PerfTable[49][1], QStringLiteral("49"));
    EXPECT_EQ(g.PerfTable[1][2], QStringLiteral(" 15"));
    EXPECT_EQ(g.PerfTable[1][3], QStringLiteral("   67%"));
    EXPECT_TRUE(g.PerfTable[50][1].isEmpty());
}

TEST(MatchingCards, Captions)
{
    // Places 0 to 25 take the letters, 26 to 34 the digits 1 to 9, and 35 the 0, which covers the
    // 36 cards of the larger deal. In Qt button texts the ampersand marks the shortcut key.
    EXPECT_EQ(MatchingGame::cardCaption(0), QStringLiteral("&A"));
    EXPECT_EQ(MatchingGame::cardCaption(25), QStringLiteral("&Z"));
    EXPECT_EQ(MatchingGame::cardCaption(26), QStringLiteral("&1"));
    EXPECT_EQ(MatchingGame::cardCaption(34), QStringLiteral("&9"));
    EXPECT_EQ(MatchingGame::cardCaption(35), QStringLiteral("&0"));
}

} // namespace
} // namespace vz
