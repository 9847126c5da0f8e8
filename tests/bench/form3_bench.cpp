// The matching game window: opening it at Level 2 with its activation layout, as the
// launcher opens it, and one Start (the new-game reset and the deal). Offscreen.
#include "benchfolder.h"
#include "matching/form3.h"
#include "platform/clockrandom.h"
#include "platform/commandbutton.h"
#include "platform/deferred.h"
#include "platform/services.h"
#include "shell/activitycodes.h"
#include "shell/appstate.h"

#include <QApplication>
#include <QPointer>
#include <benchmark/benchmark.h>

namespace vz {
namespace {

QPointer<Form3> openLevel2()
{
    resetAppState();
    appState().DisplayMode = Display::Smaller;
    applyActivityInputs(ActivityCode::Twinspire2);
    QPointer<Form3> window = new Form3;
    window->show();
    letPendingEventsRun();
    return window;
}

void closeWindow(QPointer<Form3>& window)
{
    if (window)
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_OpenForm3Level2(benchmark::State& state)
{
    bench::enterScratchFolder();
    for (auto _ : state) {
        QPointer<Form3> window = openLevel2();
        if (!window || window->windowTitle() != QStringLiteral("Matching Game - Level 2")) {
            state.SkipWithError("the matching window did not open");
            break;
        }
        closeWindow(window);
    }
}
BENCHMARK(BM_OpenForm3Level2)->Unit(benchmark::kMillisecond);

void BM_Form3StartLevel2(benchmark::State& state)
{
    bench::enterScratchFolder();
    ClockRandom random;
    Services installed = services();
    installed.random = &random;
    ServicesScope scope(installed);
    QPointer<Form3> window = openLevel2();
    for (auto _ : state) {
        window->StartMatchGame();
        if (window->game().placeCount() != 36) {
            state.SkipWithError("Start dealt no game");
            break;
        }
        // Between games Start is enabled again, as at a game's end.
        state.PauseTiming();
        window->Command2->setEnabled(true);
        state.ResumeTiming();
    }
    closeWindow(window);
}
BENCHMARK(BM_Form3StartLevel2)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vz
