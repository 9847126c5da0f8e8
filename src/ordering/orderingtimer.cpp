/*
 * Runs the game clock by one second per TimerTick call, up or down as start chose, and returns the
 * text and bar to show.
 */
#include "orderingtimer.h"

namespace vz {

QString clockText(int minutes, int seconds)
{
    return QStringLiteral("%1:%2").arg(minutes).arg(seconds, 2, 10, QLatin1Char('0'));
}

void OrderingTimer::start(const TimerChoice& choice)
{
    timedOut = false;
    countsDown = choice.mode == TimerChoice::Mode::CountDown;
    minutes = countsDown ? choice.minutes : 0;
    seconds = countsDown ? choice.seconds : 0;
}

void OrderingTimer::stop()
{
    countsDown = false;
    minutes = 0;
    seconds = 0;
}

OrderingTimer::Tick OrderingTimer::TimerTick()
{
    Tick tick;
    if (countsDown) {
        // Going down, 1:00 borrows a minute and becomes 0:59; the bar drains from 100 to 0 over
        // the last ten seconds of each minute.
        if (--seconds < 0) {
            seconds = 59;
            --minutes;
        }
        if (seconds == 10)
            tick.bar = 100;
        else if (seconds <= 9)
            tick.bar = seconds * 10;
    } else {
        if (++seconds >= 60) {
            seconds = 0;
            ++minutes;
        }
        // Going up, the bar fills over seconds 1 to 10 and drops to 0 at each full minute.
        if (seconds <= 10)
            tick.bar = seconds * 10;
    }
    text = QLatin1Char(' ') + clockText(minutes, seconds);
    tick.shown = text.mid(1);
    tick.timeOut = countDownExpired();
    return tick;
}

} // namespace vz
