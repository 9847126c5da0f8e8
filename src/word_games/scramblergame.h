#pragma once
// The word scrambler's game apart from its window: the word in play and its two typed
// attempts, the judging, the scores of one to four players and whose turn it is.

#include <QString>
#include <array>

namespace vz {

class ScramblerGame {
public:
    // The word in play.
    QString TargetWord;
    QString TargetHint;
    // What is typed for the active attempt.
    QString TypedText;
    int TypedLength = 0;
    // 0 before the first word, 1 and 2 the attempts, 3 or 4 once the word is decided.
    int AttemptNumber = 0;
    int WordInPlay = 0;
    int WordDecided = 0;

    int Players = 1;
    int CurrentPlayer = 1;
    int PlayerOption = 0; // 0 "Until Wrong", 1 "Next Player"
    std::array<int, 6> Scores{};
    int PointsPossible = 0;
    int TimerState = 0;

    // A new game of n players (1 to 4): scores, the turn and the possible points cleared.
    void SetPlayers(int players);
    struct KeyEffect {
        bool clearsInformation = false; // the first key of the second attempt
        bool beep = false;
        bool captionChanged = false;    // the active attempt now shows TypedText
    };
    KeyEffect TypeKey(int code);

    enum class Outcome { Right, WrongFirst, WrongSecond };
    struct CheckResult {
        Outcome outcome = Outcome::WrongFirst;
        int player = 1;         // whose attempt it was
        int attempt = 1;        // 1 or 2
        bool turnPassed = false;
        int accuracy = -1;      // the one player's accuracy, -1 when not shown
    };
    // Judges the attempt shown on the two attempt buttons, scores it and passes the
    // turn as the player option says.
    CheckResult CheckAttempt(const QString& firstCaption, const QString& secondCaption);

    // The one player's accuracy: Int((score / possible + 0.005) x 100).
    int Accuracy() const;

private:
    void PassTurn();
    void EndSteps();
};

} // namespace vz
