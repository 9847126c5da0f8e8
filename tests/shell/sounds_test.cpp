#include "shell/sounds.h"

#include "platform/deferred.h"
#include "shell/appstate.h"
#include "support/doubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

namespace vz {
namespace {

class Sounds : public ::testing::Test {
protected:
    void SetUp() override { resetAppState(); }
    void TearDown() override { resetAppState(); }

    std::vector<QString> sounds() const
    {
        return ts.log.only({QStringLiteral("play"), QStringLiteral("beep")});
    }

    TestServices ts;
};

// Numbers of the "play <n><ext>" entries, in order.
std::vector<int> playedNumbers(const std::vector<QString>& played, const QString& extension)
{
    std::vector<int> numbers;
    for (const QString& name : played) {
        if (name.endsWith(extension))
            numbers.push_back(name.chopped(extension.size()).toInt());
    }
    return numbers;
}

std::vector<int> oneTo(int n)
{
    std::vector<int> all(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        all[static_cast<std::size_t>(i)] = i + 1;
    return all;
}

TEST_F(Sounds, EachRandomSetPlaysEveryFileOncePerCycleWithItsOwnMarks)
{
    // Interleaved, so that marks or counts shared between the sets would show.
    for (int i = 0; i < 27; ++i) {
        PlayRandomCorrectSound();
        if (i < 21)
            PlayRandomIncorrectSound();
    }
    std::vector<int> correct = playedNumbers(ts.sound.played, QStringLiteral(".wa4"));
    std::vector<int> incorrect = playedNumbers(ts.sound.played, QStringLiteral(".wa2"));
    std::sort(correct.begin(), correct.end());
    std::sort(incorrect.begin(), incorrect.end());
    EXPECT_EQ(correct, oneTo(27));
    EXPECT_EQ(incorrect, oneTo(21));
    EXPECT_EQ(ts.random.reseeds, 48);

    // The next call starts a new cycle first, so the last file of the old one may come again.
    const int lastCorrect = playedNumbers(ts.sound.played, QStringLiteral(".wa4")).back();
    ts.random.queue((float(lastCorrect) - 0.5f) / 27.0f);
    PlayRandomCorrectSound();
    EXPECT_EQ(ts.sound.played.back(), QString::number(lastCorrect) + QStringLiteral(".wa4"));
    EXPECT_EQ(appState().CorrectSoundsPlayedCount, 1);
}

// Always the same number: the redraw must still end.
class StuckRandom : public RandomSource {
public:
    float next() override { return 0.5f; }
    void reseedFromClock() override {}
};

TEST_F(Sounds, RedrawEndsWithARandomSourceStuckOnOneValue)
{
    StuckRandom stuck;
    Services replaced = services();
    replaced.random = &stuck;
    ServicesScope scope(replaced);

    for (int i = 0; i < 21; ++i)
        PlayRandomIncorrectSound();
    std::vector<int> numbers = playedNumbers(ts.sound.played, QStringLiteral(".wa2"));
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, oneTo(21));
}

TEST_F(Sounds, FixedProceduresFollowSettingPendingChoiceAndPickedFlag)
{
    struct Case {
        const char* saved;
        const char* pending;
        bool picked;
        bool playSucceeds;
        std::vector<QString> expected;
    };
    const QString beep = QStringLiteral("beep");
    const Case cases[] = {
        {"10", "99", false, true, {beep}},
        {"99", "10", false, true, {beep}},
        {"99", "", false, true, {}},
        {"Bells.wav", "99", false, true, {}},
        // The sound settings window's test of a picked file, whatever is saved.
        {"99", "Chime.wav", true, true, {QStringLiteral("play Chime.wav")}},
        {"10", "Chime.wav", true, true, {QStringLiteral("play Chime.wav")}},
        {"100", "", false, true, {QStringLiteral("play 100")}},
        {"Bells.wav", "Harp.wav", false, true, {QStringLiteral("play Harp.wav")}},
        {"Bells.wav", "", false, true, {QStringLiteral("play Bells.wav")}},
        {"", "", false, true, {QStringLiteral("play ")}},
        {"Bells.wav", "", false, false, {QStringLiteral("play Bells.wav"), beep}},
    };
    for (const Case& c : cases) {
        for (const bool right : {true, false}) {
            SCOPED_TRACE(QStringLiteral("%1 / %2 / picked %3 / %4")
                             .arg(QLatin1String(c.saved), QLatin1String(c.pending))
                             .arg(c.picked)
                             .arg(right ? QStringLiteral("correct") : QStringLiteral("incorrect"))
                             .toStdString());
            resetAppState();
            ts.log.clear();
            ts.sound.playResult = c.playSucceeds;
            AppState& s = appState();
            (right ? s.CorrectSound : s.IncorrectSound) = QLatin1String(c.saved);
            (right ? s.PendingCorrectSound : s.PendingIncorrectSound) = QLatin1String(c.pending);
            (right ? s.CorrectFilePicked : s.IncorrectFilePicked) = c.picked;
            // The other answer's settings must not leak in.
            (right ? s.IncorrectSound : s.CorrectSound) = QStringLiteral("10");

            right ? PlayCorrectSound() : PlayIncorrectSound();
            EXPECT_EQ(sounds(), c.expected);
        }
    }
}

TEST_F(Sounds, AnswerSoundChoosesTheRandomSetOnlyOnTheSavedSetting)
{
    struct Case {
        bool right;
        const char* saved;
        const char* pending;
        QString expectedStart; // of the one sound entry
    };
    const Case cases[] = {
        {true, "100", "", QStringLiteral("play ")},
        {true, "Bells.wav", "100", QStringLiteral("play 100")},
        {true, "10", "", QStringLiteral("beep")},
        {false, "100", "", QStringLiteral("play ")},
        {false, "Buzz.waw", "100", QStringLiteral("play 100")},
        {false, "99", "", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.saved) + " / " + c.pending + (c.right ? " right" : " wrong"));
        resetAppState();
        ts.log.clear();
        AppState& s = appState();
        (c.right ? s.CorrectSound : s.IncorrectSound) = QLatin1String(c.saved);
        (c.right ? s.PendingCorrectSound : s.PendingIncorrectSound) = QLatin1String(c.pending);

        PlayAnswerSound(c.right);
        const std::vector<QString> played = sounds();
        if (c.expectedStart.isNull()) {
            EXPECT_TRUE(played.empty());
            continue;
        }
        ASSERT_EQ(played.size(), 1u);
        EXPECT_TRUE(played[0].startsWith(c.expectedStart)) << played[0].toStdString();
        const bool random = std::string(c.saved) == "100";
        const QString randomExtension = c.right ? QStringLiteral(".wa4") : QStringLiteral(".wa2");
        EXPECT_EQ(played[0].endsWith(randomExtension), random) << played[0].toStdString();
        EXPECT_EQ(ts.log.count(QStringLiteral("reseed")), random ? 1 : 0);
    }
}

TEST_F(Sounds, WelcomeAndExitNamesFollowTheDraw)
{
    struct Case {
        std::function<void()> play;
        float r;
        QString expected;
    };
    const float justBelowOne = 0.99999994f;
    const Case cases[] = {
        {PlayWelcomeSound, 0.0f, QStringLiteral("play Start1.wa1")},
        {PlayWelcomeSound, 0.3f, QStringLiteral("play Start3.wa1")},
        {PlayWelcomeSound, justBelowOne, QStringLiteral("play Start8.wa1")},
        {PlayExitSound, 0.0f, QStringLiteral("play GEnd1.wa1")},
        {PlayExitSound, 0.5f, QStringLiteral("play GEnd6.wa1")},
        {PlayExitSound, justBelowOne, QStringLiteral("play GEnd11.wa1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        ts.log.clear();
        // Pending window events run before the reseed and the draw.
        DeferredQueue::instance().post([this] { ts.log.add(QStringLiteral("deferred")); });
        ts.random.queue(c.r);
        c.play();
        const std::vector<QString> expected{QStringLiteral("deferred"), QStringLiteral("reseed"), c.expected};
        EXPECT_EQ(ts.log.entries(), expected);
    }
}

TEST(WrongAnswerPause, WaitFollowsTheWindowsRuleAndTheSetting)
{
    using R = WrongAnswerPause;
    using W = WaitAfterWrong;
    struct Case {
        R rule;
        const char* setting;
        bool noDropStillShown;
        W expected;
    };
    const Case cases[] = {
        {R::NoDropThenWaitIfBeepOrNone, "99", true, W::OneSecond},
        {R::NoDropThenWaitIfBeepOrNone, "10", true, W::OneSecond},
        {R::NoDropThenWaitIfBeepOrNone, "10", false, W::None},
        {R::NoDropThenWaitIfBeepOrNone, "100", true, W::None},
        {R::NoDropThenWaitIfBeepOrNone, "Buzz.waw", true, W::None},
        {R::AlwaysWaitOneSecond, "100", true, W::OneSecond},
        {R::AlwaysWaitOneSecond, "99", false, W::OneSecond},
        {R::MatchingGame, "Buzz.waw", true, W::OneSecond},
        {R::MatchingGame, "100", true, W::OneSecond},
        {R::MatchingGame, "10", true, W::TwoSeconds},
        {R::MatchingGame, "99", true, W::TwoSeconds},
        {R::SoundOnly, "99", true, W::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.rule)) + " " + c.setting);
        EXPECT_EQ(waitAfterWrongAnswer(c.rule, QLatin1String(c.setting), c.noDropStillShown),
                  c.expected);
    }
    EXPECT_FALSE(showsNoDropPointer(R::SoundOnly));
    EXPECT_TRUE(showsNoDropPointer(R::MatchingGame));
}

} // namespace
} // namespace vz
