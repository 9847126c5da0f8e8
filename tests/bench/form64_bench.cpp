// The quote game: opening Form64 as the launcher opens it, and a Start on article 13 at
// one word per box in Two Panels (66 boxes dealt and laid out in both panels). Offscreen.
#include "benchfolder.h"
#include "platform/deferred.h"
#include "platform/optionbutton.h"
#include "platform/realservices.h"
#include "quote_builder/form64.h"
#include "shell/appstate.h"

#include <QApplication>
#include <QPointer>
#include <benchmark/benchmark.h>

namespace vz {
namespace {

// The clock and the random numbers of the real program; nothing that shows a box.
struct QuietServices {
    RealServices real;
    Services chosen = [this] {
        Services s;
        s.clock = real.clock.get();
        s.random = real.random.get();
        return s;
    }();
    ServicesScope scope{chosen};
};

void BM_OpenForm64(benchmark::State& state)
{
    bench::enterScratchFolder();
    QuietServices services;
    for (auto _ : state) {
        resetAppState();
        appState().DisplayMode = Display::Smaller;
        QPointer<Form64> window = new Form64;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        letPendingEventsRun();
        if (!window || window->GameOption != 1) {
            state.SkipWithError("the window did not open in One Panel");
            break;
        }
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_OpenForm64)->Unit(benchmark::kMillisecond);

void BM_StartArticle13OneWordTwoPanels(benchmark::State& state)
{
    bench::enterScratchFolder();
    QuietServices services;
    resetAppState();
    appState().DisplayMode = Display::Smaller;
    auto* window = new Form64;
    window->show();
    letPendingEventsRun();
    window->ChooseTwoPanels();
    window->Option3D2[0]->setValue(true);
    window->Option3D4[2]->setValue(true);
    window->CurrentArticle = 13;
    for (auto _ : state) {
        window->StartOrEndRound();
        state.PauseTiming();
        if (window->BoxCount != 66) {
            state.SkipWithError("article 13 did not give 66 boxes");
            break;
        }
        window->StartOrEndRound();
        window->ClearReportTable();
        state.ResumeTiming();
    }
    window->close();
    delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_StartArticle13OneWordTwoPanels)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vz
