/*
 * Plays the answer, welcome and exit sounds through the installed sound player and holds a wait
 * while each one plays. PlayAnswerSound uses the saved setting to pick between the random sets and
 * the fixed sound. The random sets keep their marks and counts in AppState, so a cycle carries on
 * from one window to the next. After a wrong answer PauseAfterAnswerSound combines the window's
 * rule, the saved setting and the pointer's shape to choose the wait.
 */
#include "sounds.h"

#include "appstate.h"
#include "procedures.h"

#include "platform/deferred.h"
#include "platform/services.h"
#include "platform/waits.h"

#include <array>
#include <cstdint>

namespace vz {

namespace {

constexpr std::int16_t kPlayedMark = 99;
constexpr int kCorrectSetSize = 27;
constexpr int kIncorrectSetSize = 21;
// Far beyond what a fair source needs ((26/27)^1000 is about 1e-16); a stuck source
// falls back to the first free number instead of looping.
constexpr int kMaxRedraws = 1000;

using Marks = std::array<std::int16_t, 31>;

// A sound plays to its end as a wait: what the window changed shows while it plays.
bool playFile(const QString& name)
{
    SoundPlayer* player = services().sound;
    // Without a player the file counts as played, so playChosen does not take it for a broken file
    // and ask for a beep.
    if (!player)
        return true;
    WaitScope wait;
    return player->playFile(name);
}

void beep()
{
    if (SoundPlayer* player = services().sound) {
        WaitScope wait;
        player->beep();
    }
}

int drawOne(int setSize)
{
    RandomSource* random = services().random;
    // With no random source the draw is 1 each time; playRandomFromSet then gets past a used 1
    // through its redraw limit.
    return random ? drawFrom(*random, setSize) : 1;
}

int firstUnmarked(const Marks& marks, int setSize)
{
    for (int n = 1; n <= setSize; ++n) {
        if (marks[static_cast<std::size_t>(n)] != kPlayedMark)
            return n;
    }
    return 0;
}

void reseed()
{
    letPendingEventsRun();
    if (RandomSource* random = services().random)
        random->reseedFromClock();
}

// Each number from 1 to setSize is used once per cycle. After 27 correct sounds the count is 27,
// so the next call clears the marks and the number just played is free again with the others.
void playRandomFromSet(Marks& marks, std::int16_t& count, int setSize, const QString& extension)
{
    reseed();
    if (count >= setSize) {
        marks.fill(0);
        count = 0;
    }
    // Marks left over without a matching count would leave nothing to draw.
    if (firstUnmarked(marks, setSize) == 0) {
        marks.fill(0);
        count = 0;
    }
    int n = drawOne(setSize);
    for (int redraws = 0; marks[static_cast<std::size_t>(n)] == kPlayedMark; ++redraws) {
        // The checks above leave at least one number free, so the loop ends: after 1000 redraws
        // firstUnmarked gives an unmarked number, not 0.
        n = redraws < kMaxRedraws ? drawOne(setSize) : firstUnmarked(marks, setSize);
    }
    marks[static_cast<std::size_t>(n)] = kPlayedMark;
    ++count;
    // The result is dropped: a file that fails to play has still used up its number for this
    // cycle.
    playFile(QString::number(n) + extension);
}

// The fixed procedures: beep and silence are skipped while the sound settings window
// has a picked file, so that its test button plays the pick.
void playChosen(const QString& saved, const QString& pending, bool filePicked, bool beepOnFailure)
{
    if (!filePicked) {
        // Either value is enough, and the beep is tested before silence: a saved None with a
        // pending Beep beeps, and a saved Beep wins over a pending file unless filePicked is set.
        if (saved == SoundCode::Beep || pending == SoundCode::Beep) {
            beep();
            return;
        }
        if (saved == SoundCode::None || pending == SoundCode::None)
            return;
    }
    const bool played = playFile(pending.isEmpty() ? saved : pending);
    if (!played && beepOnFailure)
        beep();
}

} // namespace

void PlayCorrectSound()
{
    const AppState& s = appState();
    // A broken file still gives the user a sign that the answer was judged.
    playChosen(s.CorrectSound, s.PendingCorrectSound, s.CorrectFilePicked, true);
}

void PlayIncorrectSound()
{
    const AppState& s = appState();
    playChosen(s.IncorrectSound, s.PendingIncorrectSound, s.IncorrectFilePicked, true);
}

void PlayRandomCorrectSound()
{
    AppState& s = appState();
    playRandomFromSet(s.CorrectSoundsPlayed, s.CorrectSoundsPlayedCount, kCorrectSetSize,
                      QStringLiteral(".wa4"));
}

void PlayRandomIncorrectSound()
{
    AppState& s = appState();
    playRandomFromSet(s.IncorrectSoundsPlayed, s.IncorrectSoundsPlayedCount, kIncorrectSetSize,
                      QStringLiteral(".wa2"));
}

void PlayWelcomeSound()
{
    // No marks are kept here, unlike for the answer sets, so the same file can come twice in a
    // row.
    reseed();
    playFile(QStringLiteral("Start") + QString::number(drawOne(8)) + QStringLiteral(".wa1"));
}

void PlayExitSound()
{
    reseed();
    playFile(QStringLiteral("GEnd") + QString::number(drawOne(11)) + QStringLiteral(".wa1"));
}

void PlayAnswerSound(bool right)
{
    const AppState& s = appState();
    if (right) {
        if (s.CorrectSound == SoundCode::Random)
            PlayRandomCorrectSound();
        else
            PlayCorrectSound();
    } else {
        if (s.IncorrectSound == SoundCode::Random)
            PlayRandomIncorrectSound();
        else
            PlayIncorrectSound();
    }
}

bool showsNoDropPointer(WrongAnswerPause rule)
{
    return rule != WrongAnswerPause::SoundOnly;
}

WaitAfterWrong waitAfterWrongAnswer(WrongAnswerPause rule, const QString& incorrectSound,
                                    bool noDropStillShown)
{
    const bool beepOrNone = incorrectSound == SoundCode::Beep || incorrectSound == SoundCode::None;
    switch (rule) {
    case WrongAnswerPause::NoDropThenWaitIfBeepOrNone:
        return beepOrNone && noDropStillShown ? WaitAfterWrong::OneSecond : WaitAfterWrong::None;
    case WrongAnswerPause::AlwaysWaitOneSecond:
        return WaitAfterWrong::OneSecond;
    case WrongAnswerPause::MatchingGame:
        return beepOrNone ? WaitAfterWrong::TwoSeconds : WaitAfterWrong::OneSecond;
    case WrongAnswerPause::SoundOnly:
        break;
    }
    return WaitAfterWrong::None;
}

void PauseAfterAnswerSound(WrongAnswerPause rule)
{
    // Without a pointer service this is false, and NoDropThenWaitIfBeepOrNone then gives no wait.
    const bool noDrop = services().pointer && services().pointer->current() == PointerShape::NoDrop;
    switch (waitAfterWrongAnswer(rule, appState().IncorrectSound, noDrop)) {
    case WaitAfterWrong::OneSecond: WaitOneSecond(); break;
    case WaitAfterWrong::TwoSeconds: WaitTwoSeconds(); break;
    case WaitAfterWrong::None: break;
    }
    SetDefaultPointer();
}

} // namespace vz
