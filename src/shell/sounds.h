#pragma once
// Every sound of the system: the answer sounds as the user set them, the random answer
// sets that play each file once per cycle, and the main window's welcome and exit
// sounds. Each plays to its end through the installed sound player, as a wait (windows
// paint meanwhile; the user's input is dropped).

#include <QString>

namespace vz {

void PlayCorrectSound();
void PlayIncorrectSound();
void PlayRandomCorrectSound();
void PlayRandomIncorrectSound();
void PlayWelcomeSound();
void PlayExitSound();

// What an answer-checking window plays after judging an answer: only the saved
// setting chooses the random set; pending choices count inside the fixed procedures.
void PlayAnswerSound(bool right);

// How a window pauses after a wrong answer.
enum class WrongAnswerPause {
    // Form9a, TicTacFrm, Form9, Form8a: no-drop pointer; one second after a beep or
    // silence, and only while the pointer still shows no-drop.
    NoDropThenWaitIfBeepOrNone,
    // Form7: no-drop pointer, one second after every wrong answer.
    AlwaysWaitOneSecond,
    // Form3: no-drop pointer; one second after a file or random sound, else two.
    MatchingGame,
    // Ordering, quote building, scrambler, crossword, hangman: the sound alone.
    SoundOnly,
};

enum class WaitAfterWrong { None, OneSecond, TwoSeconds };

bool showsNoDropPointer(WrongAnswerPause rule);
// The wait after the wrong-answer sound, given the saved IncorrectSound setting and
// whether the pointer still shows the no-drop sign once the sound has ended.
WaitAfterWrong waitAfterWrongAnswer(WrongAnswerPause rule, const QString& incorrectSound,
                                    bool noDropStillShown);
// After the answer sound: the window's pause (a wrong answer has set the no-drop
// pointer where the rule shows one), then the default pointer.
void PauseAfterAnswerSound(WrongAnswerPause rule);

} // namespace vz
