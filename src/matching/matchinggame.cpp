/*
 * Keeps the state of a pair-matching card game and applies its rules without touching a widget.
 * StartDeal fills DealItems from a word list, picture numbers or family names, and Deal lays each
 * item on two places of CardValue. Click then opens cards; a second card is judged a match or a
 * miss, and the caller must answer with ScoreMatch or CountMiss, since these close the selection.
 * After a miss, Exchange has to run before ForgetPair, because both work on SelectedCard.
 * CardStatus serves as a scratch table while dealing and marks matched cards during play.
 */
#include "matchinggame.h"

#include "platform/services.h"

#include <cmath>

namespace vz {

namespace {

// Each list holds 18 words and begins and ends with a star. Level 2 uses all 18, Level 1 the first
// ten. A list with fewer words would deal empty cards, because listItem returns an empty text past
// the end.
const std::array<const char*, MatchingGame::kWordLists> kListTexts = {
    "*HELLO*HAPPY*SMILE*SUNNY*MAN*WOMAN*HIM*HER*EAST*WEST*NORTH*SOUTH*LEFT*RIGHT*UP*DOWN*HERE*THERE*",
    "*HOLLY*HAPPY*HOME*LIVE*LOVE*LEARN*LIGHT*FAITH*FAMILY*ELDER*ETERNAL*JOY*LIFE*ENDURE*ENSIGN*HUMBLE*HOPE*"
    "JOYFUL*",
    "*ADAM*NOAH*ISAAC*JACOB*MOSES*AARON*JOSEPH*DAVID*SAMUEL*ELIJAH*JONAH*MOSES*DANIEL*ESTHER*RUTH*ISAIAH*EDEN*"
    "ENOCH*",
    "*MOUNTAIN*VALLEY*HILL*LAKE*RIVER*POND*TRIAL*TRAIL*LAWN*GRASS*GREEN*RED*YELLOW*HOUSE*HOME*CABIN*ROAD*"
    "ROADWAY*",
    "*BELIEVE*BEGIN*PEACE*HOME*HONOR*HOPE*HAPPY*WARN*WISE*MODEST*MODERN*CHILDREN*CHAPTER*FINAL*TEST*TENT*CHILD*"
    "FINISH*",
    "*HOME*HEAVEN*HAPPY*JOY*JESUS*LOVE*SMILE*PRAY*PRAYER*LEARN*LORD*SAVIOR*GOOD*GOSPEL*FAMILY*FAITH*EARTH*WORLD*",
    "*PICTURE*BASKET*BASEBALL*SOCCER*TENNIS*POLO*GOLF*GOLFER*BOWL*BOWLER*PITCHER*SWIMMER*SWIM*CENTER*GUARD*"
    "FORWARD*GOALIE*SCORE*",
    "*GREEN*YELLOW*WHITE*WHITER*PURPLE*BLUE*PINK*PINKISH*ORANGE*LEMON*TAN*TANNER*BROWN*BLACK*MAUVE*SILVER*GOLD*"
    "TEAL*",
    "*IDAHO*MONTANA*INDIANA*ILLINOIS*KANSAS*ARKANSAS*OREGON*OKLAHOMA*TEXAS*ARIZONA*ALABAMA*MICHIGAN*MARYLAND*"
    "HAWAII*ALASKA*GEORGIA*OHIO*MAINE*",
};

// A draw that keeps landing on taken places gives up after this many tries and takes
// the first free one, so a broken random source cannot hold the window.
constexpr int kMaxRedraws = 10000;

} // namespace

// A text that equals none of the four compared here falls through to 1, so a new status needs its
// own test to get another colour.
int MatchStatus::colorOf(const QString& status)
{
    if (status == Again)
        return 5;
    if (status == NoMatch)
        return 12;
    if (status == Exchanging)
        return 0;
    if (status == Game)
        return 9;
    return 1; // Start, A Match, Select
}

QString MatchingGame::wordList(int n)
{
    if (n < 1 || n > kWordLists)
        return {};
    return QString::fromLatin1(kListTexts[std::size_t(n - 1)]);
}

QString MatchingGame::listItem(const QString& list, int k)
{
    if (k < 1)
        return {};
    // "*A*B*" splits into four parts: empty, A, B, empty. Item 2 passes the test below (3 is less
    // than 4) and gives B; item 3 fails it and gives an empty text.
    const QStringList parts = list.split(QLatin1Char('*'));
    // parts[0] is what precedes the first "*"; item k lies between stars k and k + 1,
    // so it must be followed by a star to count.
    if (k + 1 >= parts.size())
        return {};
    return parts[k];
}

QString MatchingGame::cardCaption(int place)
{
    if (place < 0)
        return {};
    if (place <= 25)
        return QStringLiteral("&") + QChar(u'A' + place);
    // Places 26 to 34 give the digits 1 to 9; place 35 gives 10 % 10, the digit 0.
    return QStringLiteral("&") + QString::number((place - 25) % 10);
}

void MatchingGame::clear()
{
    *this = MatchingGame{};
}

void MatchingGame::ChooseWordList(RandomSource& random)
{
    DealList = wordList(drawFrom(random, kWordLists));
}

// Builds DealList in the same star-delimited form as a word list, for example "*7*23*...*", so
// TakeListItems serves both. CardStatus is borrowed here, indexed by picture number, to keep a
// picture from being drawn twice; a repeat would put four equal cards on the board.
void MatchingGame::DrawPictures(RandomSource& random)
{
    DealList = QStringLiteral("*");
    CardStatus.fill(0);
    for (int k = 0; k < PairCount && k < kPictures; ++k) {
        int n = drawFrom(random, kPictures);
        for (int tries = 0; CardStatus[std::size_t(n)] == 1; ++tries) {
            if (tries >= kMaxRedraws) {
                n = 1;
                while (CardStatus[std::size_t(n)] == 1)
                    ++n;
                break;
            }
            n = drawFrom(random, kPictures);
        }
        CardStatus[std::size_t(n)] = 1;
        DealList += QString::number(n) + QLatin1Char('*');
    }
    CardStatus.fill(0);
    // StartDeal sets this flag to 0 before calling here; clearing it afterwards would stop Click
    // from recording picture numbers.
    PictureGame = 1;
}

void MatchingGame::TakeListItems()
{
    for (int k = 1; k <= PairCount; ++k)
        DealItems[std::size_t(k)] = listItem(DealList, k);
}

void MatchingGame::TakeNames(const QStringList& names)
{
    // When names runs short, the remaining items become empty texts. Their cards are still dealt,
    // and Click treats two empty values as a match.
    for (int k = 1; k <= PairCount; ++k)
        DealItems[std::size_t(k)] = k - 1 < names.size() ? names[k - 1] : QString();
}

// Needs PairCount and DealItems 1 to PairCount set beforehand. In this method CardStatus 1 means a
// place is taken; the marks are wiped at the end so that every card starts closed.
void MatchingGame::Deal(RandomSource& random)
{
    const int places = placeCount();
    CardStatus.fill(0);
    for (int k = 1; k <= PairCount; ++k) {
        for (int copy = 0; copy < 2; ++copy) {
            auto draw = [&] {
                int p = drawFrom(random, places);
                // Places count from 0, so the draw equal to the number of places stands for place
                // 0: with 20 places, a draw of 20 becomes 0.
                return p == places ? 0 : p;
            };
            int p = draw();
            // There are exactly as many places as cards, so the last card has one free place left
            // and may need many redraws. The fallback scan always finds a free place for the same
            // reason.
            for (int tries = 0; CardStatus[std::size_t(p)] == 1; ++tries) {
                if (tries >= kMaxRedraws) {
                    p = 0;
                    while (CardStatus[std::size_t(p)] == 1)
                        ++p;
                    break;
                }
                p = draw();
            }
            CardStatus[std::size_t(p)] = 1;
            CardValue[std::size_t(p)] = DealItems[std::size_t(k)];
        }
    }
    // The items are dealt; the same slots hold the closed cards' captions from now on.
    for (int i = 0; i <= places && i < kSlots; ++i) {
        CardStatus[std::size_t(i)] = 0;
        DealItems[std::size_t(i)].clear();
    }
}

void MatchingGame::StartDeal(int matchLevelFlag, RandomSource& random, const QStringList& familyNames)
{
    // A picture game draws a word list too, although DrawPictures then replaces it. Skipping that
    // draw would change the random numbers the pictures are drawn from.
    if (FilesToUse != MatchSource::FamilyNames)
        ChooseWordList(random);
    PictureGame = 0;
    // Must precede the item steps and Deal, which all take their counts from PairCount. Scores,
    // PairsFound and LastCard are not reset in this method.
    PairCount = int16(pairCountFor(matchLevelFlag));
    if (FilesToUse == MatchSource::Pictures)
        DrawPictures(random);
    if (FilesToUse == MatchSource::FamilyNames)
        TakeNames(familyNames);
    else
        TakeListItems();
    random.reseedFromClock();
    Deal(random);
    SelectionCount = 0;
    CurrentPlayer = 1;
}

CardOutcome MatchingGame::Click(int index, const QString& buttonCaption)
{
    if (!validPlace(index) || CardStatus[std::size_t(index)] == 9 || LastCard == index)
        return CardOutcome::Refused;
    // SelectionCount stays 1 after the second card, so until ScoreMatch or CountMiss runs, another
    // accepted click would overwrite the second card.
    const int slot = SelectionCount == 0 ? 0 : 1;
    SelectedCard[std::size_t(slot)] = int16(index);
    SavedCaption[std::size_t(index)] = buttonCaption;
    RevealedValue[std::size_t(index)] = CardValue[std::size_t(index)];
    if (PictureGame == 1)
        SelectedPicture[std::size_t(slot)] = int16(CardValue[std::size_t(index)].toInt());
    LastCard = int16(index);
    if (slot == 0) {
        SelectionCount = 1;
        return CardOutcome::First;
    }
    // The comparison is by text, not by deal item. MOSES stands twice in the third list, so at
    // Level 2 four cards carry it and any two of them match.
    const QString& a = RevealedValue[std::size_t(SelectedCard[0])];
    const QString& b = RevealedValue[std::size_t(SelectedCard[1])];
    return a == b ? CardOutcome::Match : CardOutcome::Miss;
}

bool MatchingGame::ScoreMatch()
{
    for (int16 card : SelectedCard)
        CardStatus[std::size_t(card)] = 9;
    SelectionCount = 0;
    LastCard = kNoCard;
    // A current player outside 1 to 4 scores for player 1, which keeps the index inside
    // PlayerScores. In a one-player game this adds a try, just as CountMiss does, so
    // PlayerScores[0] counts matches and misses together.
    const int player = CurrentPlayer >= 1 && CurrentPlayer <= 4 ? CurrentPlayer : 1;
    ++PlayerScores[std::size_t(player - 1)];
    ++PairsFound;
    if (!gameOver())
        SamePlayer = 1;
    return gameOver();
}

void MatchingGame::CountMiss()
{
    SelectionCount = 0;
    LastCard = kNoCard;
    // Only a lone player's miss is counted, as a try; with several players the scores count found
    // pairs alone.
    if (PlayerCount == 1)
        ++PlayerScores[0];
    SamePlayer = 0;
}

bool MatchingGame::DecideExchange(RandomSource& random)
{
    if (ExchangeMode == MatchExchange::AllTheTime)
        return true;
    if (ExchangeMode != MatchExchange::Sometimes)
        return false;
    random.reseedFromClock();
    return drawFrom(random, 4) == 2;
}

// Swaps only the dealt values of the two selected places. RevealedValue keeps what was shown until
// each card is clicked again.
void MatchingGame::Exchange()
{
    const auto first = std::size_t(SelectedCard[0]);
    const auto second = std::size_t(SelectedCard[1]);
    SwapValue = CardValue[first];
    CardValue[first] = CardValue[second];
    CardValue[second] = SwapValue;
    SwapValue.clear();
}

void MatchingGame::ForgetPair()
{
    SelectedCard = {0, 0};
}

void MatchingGame::ChangeTurn()
{
    if (SamePlayer == 0) {
        ++CurrentPlayer;
        // Wraps to player 1 after the last one: with three players, 3 becomes 4 and then 1. A lone
        // player therefore stays player 1.
        if (CurrentPlayer > PlayerCount)
            CurrentPlayer = 1;
    }
}

QString MatchingGame::TurnText() const
{
    return QStringLiteral("Player %1 Select%2")
        .arg(CurrentPlayer)
        .arg(SamePlayer == 1 ? QStringLiteral(" Again") : QString());
}

QString MatchingGame::winnerText(const std::array<int16, 4>& scores, int playerCount)
{
    auto wins = [](int n) { return QStringLiteral("Player %1 Wins").arg(n); };
    if (playerCount == 2) {
        if (scores[1] > scores[0])
            return wins(2);
        if (scores[0] > scores[1])
            return wins(1);
        return QStringLiteral("It's a Tie");
    }
    const int count = playerCount < 4 ? 3 : 4;
    // A player wins only with a score strictly above every other one. Scores 5, 5, 3 leave nobody
    // best and end in a tie, even though the third player is behind.
    for (int n = count; n >= 1; --n) {
        bool best = true;
        for (int other = 1; other <= count; ++other) {
            if (other != n && scores[std::size_t(n - 1)] <= scores[std::size_t(other - 1)])
                best = false;
        }
        if (best)
            return wins(n);
    }
    return QStringLiteral("There's a Tie");
}

QString MatchingGame::WinnerText() const
{
    return winnerText(PlayerScores, PlayerCount);
}

int MatchingGame::finalAccuracy(int pairCount, int tries)
{
    if (tries <= 0)
        return 0;
    // Adding 0.005 before the floor rounds to the nearest percent: 10 pairs in 15 tries give
    // 0.6667 + 0.005, times 100 is 67.17, so 67.
    return int(std::floor((double(pairCount) / tries + 0.005) * 100));
}

int MatchingGame::liveAccuracy(int pairCount, int tries)
{
    if (tries <= 0 || pairCount <= 0)
        return 0;
    const int v = finalAccuracy(pairCount, tries);
    // During play the tries may still be below the pair count. With 10 pairs and 4 tries the first
    // formula gives 250, so the ratio is turned over and yields 40. The bar thus climbs to 100 at
    // 10 tries and falls after that.
    if (v > 100)
        return int(std::floor((double(tries) / pairCount + 0.005) * 100));
    return v;
}

bool MatchingGame::ShowAccuracy()
{
    if (PlayerCount != 1 || tries() < 1)
        return false;
    AccuracyPercent = int16(liveAccuracy(PairCount, tries()));
    return true;
}

QString MatchingGame::triesText(int tries, bool leadingBlank)
{
    // A leading blank stands where a minus sign would go.
    return (leadingBlank && tries >= 0 ? QStringLiteral(" ") : QString()) + QString::number(tries);
}

QString MatchingGame::accuracyText(int percent)
{
    // Padding lines up the percent signs for two and three digits: 67 gets three blanks in front,
    // 100 gets one.
    const QString pad = percent < 100 ? QStringLiteral("  ") : QString();
    return pad + QStringLiteral(" ") + QString::number(percent) + QStringLiteral("%");
}

void MatchingGame::RecordGame(const QString& shownTries)
{
    AccuracyPercent = int16(finalAccuracy(PairCount, tries()));
    // Beyond game 49 the accuracy is still updated but no row is written.
    if (GameNumber < 1 || GameNumber > kReportGames)
        return;
    auto& row = PerfTable[std::size_t(GameNumber)];
    row[1] = QString::number(GameNumber);
    row[2] = shownTries;
    row[3] = accuracyText(AccuracyPercent);
}

int MatchingGame::reportRows() const
{
    int g = 1;
    // Counting stops at the first row without a game number, so rows must be filled without gaps;
    // any row after a gap would not be counted.
    while (g < kSlots && !PerfTable[std::size_t(g)][1].isEmpty())
        ++g;
    return g - 1;
}

} // namespace vz
