#pragma once
// The prompt with which the ordering and quote-building games ask how a game is timed.

#include <QString>

namespace vz {

struct TimerChoice {
    enum class Mode { Off, CountUp, CountDown };
    Mode mode = Mode::Off;
    int minutes = 0; // count-down: whole minutes of the total
    int seconds = 0; // count-down: the remaining seconds plus one, as the count-down starts
};

class TimerPrompt {
public:
    TimerChoice AskTimerSeconds();
    // The last answer given in this window; the prompt's default next time.
    QString LastTimerAnswer;
};

// The number at the start of a text (blanks and a sign allowed); 0 when there is none.
// One too large for a double reads as the largest double, with its sign.
double leadingNumber(const QString& text);

} // namespace vz
