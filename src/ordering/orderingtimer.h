#pragma once
// The ordering game's clock: off, counting up, or counting down from the prompt's
// answer, ticking once a second, with its text and its bar.

#include "shell/timerprompt.h"

#include <QString>
#include <optional>

namespace vz {

struct OrderingTimer {
    int option = 1;        // 1 off, 2 on
    bool countsDown = false;
    int minutes = 0;
    int seconds = 0;
    bool timedOut = false;
    QString text;          // the time last shown, with a leading blank

    // The clock of a new game from the prompt's choice.
    void start(const TimerChoice& choice);
    void stop();

    struct Tick {
        QString shown;           // "4:07"
        std::optional<int> bar;  // a new bar percentage, or none to keep the bar
        bool timeOut = false;    // a count-down has reached 0:00
    };
    Tick TimerTick();

    bool countDownExpired() const { return countsDown && minutes == 0 && seconds == 0; }
};

// "m:ss": minutes without a leading zero, two-digit seconds.
QString clockText(int minutes, int seconds);

} // namespace vz
