/*
 * Checks the shared message, waiting and timer prompt procedures against recorded doubles. The
 * procedures take no service argument, so each test creates a TestServices first and afterwards
 * reads what reached its log, clock or prompter. Message tests compare the whole log, which fixes
 * order and wording and makes an extra entry fail. Wait tests measure elapsed time on the fake
 * clock, and the timer tests queue a typed answer and examine the resulting choice.
 */
#include "shell/procedures.h"
#include "shell/timerprompt.h"
#include "support/doubles.h"

#include <gtest/gtest.h>

namespace vz {
namespace {

TEST(SharedProcedures, LoadErrorSetsDefaultPointerAndBeepsBeforeTheBox)
{
    TestServices ts;
    SetBusyPointer();
    // Removes the entry for the busy pointer, so the comparison sees only what
    // ShowFilesLoadError() does, starting with the return to the default pointer.
    ts.log.clear();
    ShowFilesLoadError();
    const std::vector<QString> expected = {
        QStringLiteral("pointer Default"),
        QStringLiteral("beep"),
        QStringLiteral("box Critical Ok 'Loading Error' 'The files used by this activity cannot be loaded.  Either "
                       "the files are missing or corrupted.  Please re-install the program, if error continues, you "
                       "may have a bad install disk(s), please write us and tell us what has occurred and we will "
                       "send you a new disk(s).'"),
    };
    EXPECT_EQ(ts.log.entries(), expected);
}

// The two variants differ only in the beep between the pointer change and the box. The given name
// is inserted twice in the text, and the carriage returns are part of the expected string.
TEST(SharedProcedures, RestartMessagesWithAndWithoutBeep)
{
    TestServices ts;
    AnnounceRestartWithBeep(QStringLiteral("Questions"));
    AnnounceRestart(QStringLiteral("Articles of Faith"));
    const std::vector<QString> expected = {
        QStringLiteral("pointer Default"),
        QStringLiteral("beep"),
        QStringLiteral("box Information Ok 'Activity Information' 'All Questions have been displayed!\rProgram will "
                       "begin randomly selecting \rfrom all Questions again.'"),
        QStringLiteral("pointer Default"),
        QStringLiteral("box Information Ok 'Activity Information' 'All Articles of Faith have been displayed!\r"
                       "Program will begin randomly selecting \rfrom all Articles of Faith again.'"),
    };
    EXPECT_EQ(ts.log.entries(), expected);
}

TEST(SharedProcedures, ColorConflictHasNoBeep)
{
    TestServices ts;
    ShowColorConflict();
    EXPECT_EQ(ts.log.entries(), std::vector<QString>{QStringLiteral(
                                    "box Critical Ok 'Color Conflict' 'Selected Color would cause a conflict with "
                                    "Text and Background Colors!'")});
}

// The waits end at the clock's next (second) change of second, and never run long.
TEST(SharedProcedures, WaitsEndWhenTheSecondsHaveAdvanced)
{
    struct Case {
        const char* start;     // hh:mm:ss.zzz
        int seconds;           // 1 or 2
        qint64 minMs, maxMs;   // how long the wait may take
    };
    // The wait runs to a change of second, not for a full interval. From 30.999 the next change is
    // 1 ms away; from 59.500 two changes take 500 + 1000 = 1500 ms. Several cases cross the
    // minute, where the seconds go from 59 to 0. The upper limits allow 10 ms of overshoot.
    const Case cases[] = {
        {"12:00:59.000", 1, 1000, 1010},
        {"12:00:30.999", 1, 1, 10},
        {"12:00:58.000", 2, 2000, 2010},
        {"12:00:59.500", 2, 1500, 1510},
    };
    for (const Case& c : cases) {
        TestServices ts;
        ts.clock.setNow(QDateTime(QDate(2026, 1, 1), QTime::fromString(QLatin1String(c.start), QStringLiteral("hh:mm:ss.zzz"))));
        const qint64 before = ts.clock.elapsedMs();
        if (c.seconds == 1)
            WaitOneSecond();
        else
            WaitTwoSeconds();
        const qint64 took = ts.clock.elapsedMs() - before;
        EXPECT_GE(took, c.minMs) << c.start;
        EXPECT_LE(took, c.maxMs) << c.start;
    }
}

TEST(SharedProcedures, WaitsSurviveAClockSetBackOrForward)
{
    // One hour back, one second back and thirty seconds forward. Only an upper limit is checked,
    // so a wait may end early after a jump but must not hang.
    for (const qint64 jumpMs : {-3600 * 1000LL, -1000LL, 30 * 1000LL}) {
        TestServices ts;
        ts.clock.setNow(QDateTime(QDate(2026, 1, 1), QTime(12, 0, 10)));
        bool jumped = false;
        ts.clock.afterSleep = [&](FakeClock& clock) {
            // The clock jumps once, after the first sleep. Repeating a backward jump after every
            // sleep would keep the time from ever advancing.
            if (!jumped) {
                jumped = true;
                clock.setNow(clock.now().addMSecs(jumpMs));
            }
        };
        WaitTwoSeconds();
        // The limit is the longest normal wait of 2000 ms plus a margin of 110 ms. It can hold
        // after the forward jump only because elapsedMs() does not count changes made with
        // setNow().
        EXPECT_LE(ts.clock.elapsedMs(), 2110) << jumpMs;
    }
}

TEST(TimerPrompt, AnswersGiveTheirModeAndCounters)
{
    using Mode = TimerChoice::Mode;
    struct Case {
        QString answer;
        Mode mode;
        int minutes, seconds;
        QString nextDefault;
    };
    // An empty answer turns the timer off, and anything below 10 or without a leading number
    // counts up from zero. From 10 on, the value is capped at 300, split into minutes and seconds,
    // and one second is added: 125 gives 2 minutes 5 seconds, stored as 2 and 6, and 400 becomes
    // 300, stored as 5 and 1. The next default keeps the text as typed, so 400 is offered again
    // uncapped.
    const Case cases[] = {
        {QString(), Mode::Off, 0, 0, QStringLiteral("0")},
        {QStringLiteral("0"), Mode::CountUp, 0, 0, QStringLiteral("0")},
        {QStringLiteral("9"), Mode::CountUp, 0, 0, QStringLiteral("0")},
        {QStringLiteral("ten"), Mode::CountUp, 0, 0, QStringLiteral("0")},
        {QStringLiteral("10"), Mode::CountDown, 0, 11, QStringLiteral("10")},
        {QStringLiteral("60"), Mode::CountDown, 1, 1, QStringLiteral("60")},
        {QStringLiteral("125"), Mode::CountDown, 2, 6, QStringLiteral("125")},
        {QStringLiteral("300"), Mode::CountDown, 5, 1, QStringLiteral("300")},
        {QStringLiteral("400"), Mode::CountDown, 5, 1, QStringLiteral("400")},
        {QStringLiteral(" 45 seconds"), Mode::CountDown, 0, 46, QStringLiteral(" 45 seconds")},
        // Thousands of digits are a huge number, not none.
        {QString(4000, QLatin1Char('9')), Mode::CountDown, 5, 1, QString(4000, QLatin1Char('9'))},
        {QStringLiteral("-") + QString(4000, QLatin1Char('9')), Mode::CountUp, 0, 0, QStringLiteral("0")},
    };
    for (const Case& c : cases) {
        TestServices ts;
        // A TimerPrompt remembers its last answer, so every case needs a new one for the first
        // default to be 0.
        TimerPrompt prompt;
        ts.prompter.queueInput(c.answer);
        const TimerChoice choice = prompt.AskTimerSeconds();
        EXPECT_EQ(choice.mode, c.mode) << c.answer.toStdString();
        EXPECT_EQ(choice.minutes, c.minutes) << c.answer.toStdString();
        EXPECT_EQ(choice.seconds, c.seconds) << c.answer.toStdString();
        ASSERT_EQ(ts.prompter.inputs.size(), 1u);
        EXPECT_EQ(ts.prompter.inputs[0].title, QStringLiteral("Timer Options"));
        EXPECT_EQ(ts.prompter.inputs[0].defaultText, QStringLiteral("0"));

        prompt.AskTimerSeconds(); // the next prompt offers the last answer when above 9
        ASSERT_EQ(ts.prompter.inputs.size(), 2u);
        EXPECT_EQ(ts.prompter.inputs[1].defaultText, c.nextDefault) << c.answer.toStdString();
    }
}

// The comparison is verbatim, including spelling and spacing, so any change to the prompt's
// wording has to be made here too. No answer is queued because only the text shown matters.
TEST(TimerPrompt, PromptTextIsExact)
{
    TestServices ts;
    TimerPrompt prompt;
    prompt.AskTimerSeconds();
    ASSERT_EQ(ts.prompter.inputs.size(), 1u);
    EXPECT_EQ(ts.prompter.inputs[0].prompt,
              QStringLiteral("There are 2 choices: To count down to 0 and then check your selections, enter total "
                             "number of Seconds (From 10 to 300) and click OK or press Enter. To just keep tract of "
                             "time enter 0 and click OK or press Enter."));
}

} // namespace
} // namespace vz
