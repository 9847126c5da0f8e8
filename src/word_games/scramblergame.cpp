/*
 * Collects the letters typed for a scrambled word, judges the two attempts at it, and keeps scores
 * and turns. TypeKey edits TypedText, but CheckAttempt compares only the captions handed to it
 * with TargetWord. AttemptNumber links the two: it selects the points, and EndSteps advances it
 * while emptying the typed text.
 */
#include "scramblergame.h"

#include "word_games/scramblerwords.h"

namespace vz {

namespace {
constexpr int kBackspace = 8;
constexpr int kBlank = 32;
} // namespace

void ScramblerGame::SetPlayers(int players)
{
    Players = players < 1 ? 1 : (players > 4 ? 4 : players);
    Scores.fill(0);
    PointsPossible = 0;
    CurrentPlayer = 1;
}

ScramblerGame::KeyEffect ScramblerGame::TypeKey(int code)
{
    KeyEffect effect;
    if (code == kBackspace && TypedText.isEmpty())
        return effect;
    // Set before the length test, so in attempt 2 even a key refused because the word is full
    // reports it.
    effect.clearsInformation = AttemptNumber == 2;
    if (code == kBackspace && TypedLength > 0) {
        TypedText.chop(1);
    } else if (TypedLength >= TargetWord.size()) {
        effect.beep = code != kBlank;
        return effect;
    } else {
        TypedText += QChar(char16_t(code)).toUpper();
    }
    TypedLength = int(TypedText.size());
    effect.captionChanged = true;
    return effect;
}

int ScramblerGame::Accuracy() const
{
    return roundedPercent(Scores[0], PointsPossible);
}

ScramblerGame::CheckResult ScramblerGame::CheckAttempt(const QString& firstCaption, const QString& secondCaption)
{
    CheckResult result;
    if (CurrentPlayer < 1 || CurrentPlayer > 4)
        CurrentPlayer = 1;
    // Noted now because PassTurn and EndSteps change the player and the attempt number.
    result.player = CurrentPlayer;
    result.attempt = AttemptNumber == 1 ? 1 : 2;
    if (TimerState > 0)
        ++TimerState;
    const bool right = TargetWord == firstCaption || TargetWord == secondCaption;
    const bool showsAccuracy = Players == 1 && PointsPossible > 0;

    if (right) {
        result.outcome = Outcome::Right;
        WordDecided = 1;
        WordInPlay = 0;
        // Needs AttemptNumber before it becomes 3, and must precede Accuracy so that the new
        // points count.
        Scores[std::size_t(CurrentPlayer - 1)] += AttemptNumber == 1 ? 5 : 3;
        AttemptNumber = 3;
        if (showsAccuracy)
            result.accuracy = Accuracy();
        // Under option 0 the player keeps the turn and the typed text stays, with AttemptNumber at
        // 3; under option 1 EndSteps takes it to 4.
        if (PlayerOption == 1) {
            PassTurn();
            result.turnPassed = Players > 1;
            EndSteps();
        }
        return result;
    }
    if (AttemptNumber == 1) {
        result.outcome = Outcome::WrongFirst;
        EndSteps();
        return result;
    }
    result.outcome = Outcome::WrongSecond;
    if (showsAccuracy)
        result.accuracy = Accuracy();
    WordDecided = 1;
    AttemptNumber = 3;
    WordInPlay = 0;
    // A second wrong attempt passes the turn whatever PlayerOption says.
    PassTurn();
    result.turnPassed = Players > 1;
    EndSteps();
    return result;
}

void ScramblerGame::PassTurn()
{
    if (Players <= 1)
        return;
    ++CurrentPlayer;
    if (CurrentPlayer > Players)
        CurrentPlayer = 1;
}

void ScramblerGame::EndSteps()
{
    ++AttemptNumber;
    TypedText.clear();
    TypedLength = 0;
}

} // namespace vz
