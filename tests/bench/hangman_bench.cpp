// The hangman window: opening it as the launcher does, and a lost and a won word played
// through its letter buttons under a clock on which waits and animations end at once.
// Offscreen.
#include "benchfolder.h"
#include "platform/clockrandom.h"
#include "platform/commandbutton.h"
#include "platform/deferred.h"
#include "platform/services.h"
#include "shell/appstate.h"
#include "word_games/hangman.h"

#include <QApplication>
#include <QPointer>
#include <benchmark/benchmark.h>

namespace vz {
namespace {

class InstantClock : public Clock {
public:
    QDateTime now() const override { return QDateTime(QDate(2024, 1, 1), QTime(12, 0)).addMSecs(m_ms); }
    qint64 elapsedMs() const override { return m_ms; }
    void sleepMs(int ms) override { m_ms += ms; }

private:
    qint64 m_ms = 0;
};

class QuietSound : public SoundPlayer {
public:
    bool playFile(const QString&) override { return true; }
    void beep() override {}
};

class OkPrompter : public Prompter {
public:
    MsgAnswer message(const MessageBoxSpec&) override { return MsgAnswer::Ok; }
    QString input(const QString&, const QString&, const QString& text) override { return text; }
    std::optional<WinColor> chooseColor(WinColor) override { return std::nullopt; }
    std::optional<FontChoice> chooseFont(const FontChoice&) override { return std::nullopt; }
};

struct BenchServices {
    InstantClock clock;
    ClockRandom random{20240101u};
    QuietSound sound;
    OkPrompter prompter;
    ServicesScope scope{Services{&prompter, &sound, &clock, &random, nullptr, nullptr, nullptr, nullptr}};
};

QPointer<Hangman> openHangman()
{
    resetAppState();
    appState().DisplayMode = Display::Smaller;
    appState().CorrectSound = QStringLiteral("Right.wav");
    appState().IncorrectSound = QStringLiteral("Wrong.wav");
    QPointer<Hangman> window = new Hangman;
    window->show();
    letPendingEventsRun();
    return window;
}

void closeHangman(QPointer<Hangman>& window)
{
    if (window)
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_OpenHangman(benchmark::State& state)
{
    bench::enterScratchFolder();
    BenchServices services;
    for (auto _ : state) {
        QPointer<Hangman> window = openHangman();
        if (!window || window->game().LevelSize[0] == 0) {
            state.SkipWithError("the word lists did not load");
            break;
        }
        closeHangman(window);
    }
}
BENCHMARK(BM_OpenHangman)->Unit(benchmark::kMillisecond);

// Plays one word of level 1 to its end: lost with ten wrong letters, or won with its own.
void playWord(benchmark::State& state, bool win)
{
    bench::enterScratchFolder();
    BenchServices services;
    QPointer<Hangman> window = openHangman();
    for (auto _ : state) {
        window->StartNextWord();
        const QString word = window->game().CurrentWord;
        for (int letter = 0; letter < 26 && !window->Command2->isEnabled(); ++letter) {
            if (word.contains(QChar('A' + letter)) == win)
                window->GuessLetter(letter);
        }
        const bool ended = win ? window->game().wordComplete() : window->game().wordLost();
        if (!ended) {
            state.SkipWithError("the word did not end");
            break;
        }
    }
    closeHangman(window);
}

void BM_HangmanLostWord(benchmark::State& state)
{
    playWord(state, false);
}
BENCHMARK(BM_HangmanLostWord)->Unit(benchmark::kMillisecond);

void BM_HangmanWonWord(benchmark::State& state)
{
    playWord(state, true);
}
BENCHMARK(BM_HangmanWonWord)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vz
