// Reading the larger word file, and opening the word scrambler on the shipped lists as
// the launcher opens it, then closing it. Offscreen.
#include "benchfolder.h"
#include "platform/deferred.h"
#include "shell/appstate.h"
#include "word_games/form6.h"
#include "word_games/scramblerwords.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <benchmark/benchmark.h>

namespace vz {
namespace {

bool putWordFiles()
{
    for (const char* name : {"Wsctxt.Fil", "WscOtxt.Fil"}) {
        QFile source(QStringLiteral(VZ_SOURCE_DIR "/data/") + QLatin1String(name));
        if (!source.open(QIODevice::ReadOnly))
            return false;
        bench::putFile(QLatin1String(name), source.readAll());
    }
    return true;
}

void BM_ReadWordFile(benchmark::State& state)
{
    if (!putWordFiles()) {
        state.SkipWithError("the word files are missing");
        return;
    }
    const QString larger = QFile(QStringLiteral(VZ_SOURCE_DIR "/data/Wsctxt.Fil")).size()
                                   >= QFile(QStringLiteral(VZ_SOURCE_DIR "/data/WscOtxt.Fil")).size()
                               ? QStringLiteral("Wsctxt.Fil")
                               : QStringLiteral("WscOtxt.Fil");
    for (auto _ : state) {
        ScramblerWordList list;
        benchmark::DoNotOptimize(list.load(larger));
    }
}
BENCHMARK(BM_ReadWordFile)->Unit(benchmark::kMicrosecond);

void BM_OpenForm6(benchmark::State& state)
{
    if (!putWordFiles()) {
        state.SkipWithError("the word files are missing");
        return;
    }
    for (auto _ : state) {
        resetAppState();
        appState().DisplayMode = Display::Smaller;
        QPointer<Form6> window = new Form6;
        window->show();
        letPendingEventsRun();
        if (!window || !window->words().hasWords()) {
            state.SkipWithError("the word list did not load");
            break;
        }
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_OpenForm6)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vz
