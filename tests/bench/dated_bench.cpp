// The date utility: opening DateF as the launcher opens it, its year list of 748 entries
// filled and the calendar set to today. Offscreen.
#include "benchfolder.h"
#include "platform/datepickers.h"
#include "platform/deferred.h"
#include "platform/realservices.h"
#include "shell/appstate.h"
#include "thoughts_and_dates/dated.h"

#include <QApplication>
#include <QPointer>
#include <benchmark/benchmark.h>

namespace vz {
namespace {

void BM_OpenDateF(benchmark::State& state)
{
    bench::enterScratchFolder();
    RealServices real;
    Services chosen;
    chosen.clock = real.clock.get();
    ServicesScope scope(chosen);
    for (auto _ : state) {
        resetAppState();
        appState().DisplayMode = Display::Smaller;
        QPointer<DateF> window = new DateF;
        window->show();
        letPendingEventsRun();
        if (!window || window->Combo3->count() != 748) {
            state.SkipWithError("the year list was not filled");
            break;
        }
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_OpenDateF)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vz
