/*
 * Asks how a game is timed and turns the typed answer into a timer choice. The answer is kept as
 * the next prompt's default, but is first replaced by 0 unless it reads above 9. Both steps read
 * it with the same lenient parser, so text without a number counts as 0 and selects counting up.
 */
#include "timerprompt.h"

#include "platform/services.h"

#include <cmath>
#include <limits>

namespace vz {

double leadingNumber(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    const qsizetype start = i;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    bool digits = false;
    // isDigit also accepts digits of other scripts; the limit of 128 keeps to 0 to 9.
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) {
        ++i;
        digits = true;
    }
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) {
            ++i;
            digits = true;
        }
    }
    // A lone sign or point has no digits and reads 0, while "-.5x" reads -0.5.
    if (!digits)
        return 0.0;
    bool ok = false;
    const double value = text.mid(start, i - start).toDouble(&ok);
    if (ok && std::isfinite(value))
        return value;
    // Too many digits for a double: still the huge number it is, not nothing.
    const double huge = std::numeric_limits<double>::max();
    return text[start] == QLatin1Char('-') ? -huge : huge;
}

TimerChoice TimerPrompt::AskTimerSeconds()
{
    if (!(leadingNumber(LastTimerAnswer) > 9))
        LastTimerAnswer = QStringLiteral("0");
    LastTimerAnswer = showInput(
        QStringLiteral("There are 2 choices: To count down to 0 and then check your selections, enter total number "
                       "of Seconds (From 10 to 300) and click OK or press Enter. To just keep tract of time enter 0 "
                       "and click OK or press Enter."),
        QStringLiteral("Timer Options"), LastTimerAnswer);

    TimerChoice choice;
    // An empty answer leaves the mode Off.
    if (LastTimerAnswer.isEmpty())
        return choice;
    const double value = leadingNumber(LastTimerAnswer);
    if (value >= 10) {
        // Whole seconds, rounded as an integer assignment rounds (half to even).
        const int total = value > 300 ? 300 : int(std::nearbyint(value));
        choice.mode = TimerChoice::Mode::CountDown;
        // 90 gives 1 minute and 31 seconds, 300 gives 5 minutes and 1 second.
        choice.minutes = total / 60;
        choice.seconds = total - 60 * choice.minutes + 1;
        return choice;
    }
    choice.mode = TimerChoice::Mode::CountUp;
    return choice;
}

} // namespace vz
