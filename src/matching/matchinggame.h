#pragma once
// The matching game without widgets: the deal, the pair comparison, the turns, the
// exchange after a miss, the scores, the accuracy of a one-player game and its rows of
// the performance report. The window shows what this state says.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace vz {

class RandomSource;

namespace MatchStatus {
inline const QString Start = QStringLiteral("Start");
inline const QString Again = QStringLiteral("Again");
inline const QString Match = QStringLiteral("A Match");
inline const QString NoMatch = QStringLiteral("No Match");
inline const QString Exchanging = QStringLiteral("Exchanging");
inline const QString Select = QStringLiteral("Select");
inline const QString Game = QStringLiteral("GAME");
// Console colour of each status text.
int colorOf(const QString& status);
} // namespace MatchStatus

namespace MatchSource {
inline constexpr int FamilyNames = 1;
inline constexpr int WordLists = 2;
inline constexpr int Pictures = 3;
} // namespace MatchSource

namespace MatchExchange {
inline constexpr int None = 1;
inline constexpr int Sometimes = 2;
inline constexpr int AllTheTime = 3;
} // namespace MatchExchange

enum class CardOutcome { Refused, First, Match, Miss };

class MatchingGame {
public:
    using int16 = std::int16_t;
    static constexpr int kSlots = 61;
    static constexpr int kMaxPlaces = 36;
    static constexpr int kPictures = 50;
    static constexpr int kWordLists = 9;
    static constexpr int kReportGames = 49;
    static constexpr int16 kNoCard = 99;

    // 1 is Level 1 (10 pairs); any other value Level 2 (18 pairs).
    static int pairCountFor(int matchLevelFlag) { return matchLevelFlag == 1 ? 10 : 18; }
    // List n (1 to 9) as "*WORD*WORD*...*"; empty outside.
    static QString wordList(int n);
    // Item k (from 1) of a "*"-delimited list: the text between its k-th and (k+1)-th "*".
    static QString listItem(const QString& list, int k);
    // The closed card's caption: "&A" to "&Z", then "&1" to "&9" and "&0".
    static QString cardCaption(int place);

    // Every field back to empty and 0.
    void clear();

    // The parts of a deal: a word list drawn, or the picture numbers; the items taken
    // from the list or from the family names; every item laid on two free places.
    void ChooseWordList(RandomSource& random);
    void DrawPictures(RandomSource& random);
    void TakeListItems();
    void TakeNames(const QStringList& names);
    void Deal(RandomSource& random);
    // A whole deal for the level and the card source; familyNames holds names 1 to
    // PairCount of the family names file (an unreadable one empty). The window has
    // reset the board and reseeded the random source first.
    void StartDeal(int matchLevelFlag, RandomSource& random, const QStringList& familyNames);

    int placeCount() const { return 2 * PairCount; }
    bool validPlace(int place) const { return place >= 0 && place < placeCount(); }

    // A card is clicked: refused (already matched, or the card just opened), the first
    // of a pair, or the second, judged by equal texts. The caption the button had is kept.
    CardOutcome Click(int index, const QString& buttonCaption);
    // After a match: both cards taken, the score, the turn kept. True when every pair
    // is found.
    bool ScoreMatch();
    void CountMiss();
    // Whether the missed pair swaps its values: always, never, or one draw in four
    // (the source reseeded first).
    bool DecideExchange(RandomSource& random);
    void Exchange();
    // The missed cards are closed again.
    void ForgetPair();
    // Several players: after a miss the next player.
    void ChangeTurn();

    bool gameOver() const { return PairCount > 0 && PairsFound >= PairCount; }
    int tries() const { return PlayerScores[0]; }
    QString WinnerText() const;
    static QString winnerText(const std::array<int16, 4>& scores, int playerCount);
    // "Player n Select" / "Player n Select Again".
    QString TurnText() const;

    static int finalAccuracy(int pairCount, int tries);
    // Fewer tries than pairs would give more than 100: then tries over pairs.
    static int liveAccuracy(int pairCount, int tries);
    // With one player and at least one try: sets AccuracyPercent and returns true.
    bool ShowAccuracy();
    // The tries with a leading blank (after a match) or without (after a miss).
    static QString triesText(int tries, bool leadingBlank);
    static QString accuracyText(int percent);
    // The one-player game's end: final accuracy and its report row (at most 49 rows).
    void RecordGame(const QString& shownTries);
    // Rows of the report: g from 1 while column 1 of row g is filled.
    int reportRows() const;

    int16 PairCount = 0;
    int16 FilesToUse = 0;
    int16 ExchangeMode = 0;
    int16 PlayerCount = 0;
    int16 CurrentPlayer = 0;
    int16 SamePlayer = 0;
    std::array<int16, 4> PlayerScores{};
    int16 PairsFound = 0;
    QString DealList;
    std::array<QString, kSlots> DealItems{};
    std::array<QString, kSlots> CardValue{};
    std::array<int16, kSlots> CardStatus{};
    int16 PictureGame = 0;
    int16 SelectionCount = 0;
    std::array<int16, 2> SelectedCard{};
    std::array<int16, 2> SelectedPicture{};
    std::array<QString, kSlots> RevealedValue{};
    std::array<QString, kSlots> SavedCaption{};
    int16 LastCard = 0;
    QString SwapValue;
    int16 StatusColorIndex = 0;
    int16 AccuracyPercent = 0;
    int16 GameNumber = 0;
    std::array<std::array<QString, 4>, kSlots> PerfTable{};
};

} // namespace vz
