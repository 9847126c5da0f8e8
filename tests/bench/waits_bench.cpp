// A one-second wait on the computer's clock, with a window shown: the time is spent
// idle in the event loop, so the processor time per wait (the CPU column) stays a few
// milliseconds. Offscreen.
#include "platform/services.h"
#include "platform/systemclock.h"
#include "platform/waits.h"

#include <QLabel>
#include <benchmark/benchmark.h>

namespace vz {
namespace {

void BM_OneSecondWait(benchmark::State& state)
{
    SystemClock clock;
    Services replacement = services();
    replacement.clock = &clock;
    ServicesScope scope(replacement);
    QLabel window(QStringLiteral("Waiting"));
    window.show();
    pauseMs(100); // the first showing and its fonts, outside the measure
    int n = 0;
    for (auto _ : state) {
        window.setText(QString::number(++n));
        pauseMs(1000);
    }
}
BENCHMARK(BM_OneSecondWait)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime()->UseRealTime();

} // namespace
} // namespace vz
