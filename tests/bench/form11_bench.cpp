// The thoughts reader: reading a full general file of 215 thoughts, opening the window on
// it as the launcher does, and building the printed page of a thought. Offscreen.
#include "benchfolder.h"
#include "platform/deferred.h"
#include "platform/realservices.h"
#include "shell/appstate.h"
#include "shell/textfiles.h"
#include "thoughts_and_dates/form11.h"

#include <QApplication>
#include <QPointer>
#include <benchmark/benchmark.h>

namespace vz {
namespace {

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

QByteArray fullGeneralFile()
{
    QByteArray bytes;
    for (int i = 1; i <= 215; ++i)
        bytes += QStringLiteral("\"Thought number %1 is a line*of kind words*that fills*a few lines.\"\r\n")
                     .arg(i)
                     .toLatin1();
    return bytes;
}

void BM_ReadGeneralThoughts(benchmark::State& state)
{
    const QByteArray bytes = fullGeneralFile();
    for (auto _ : state) {
        DelimitedTextFile file(bytes);
        const ThoughtList list = readThoughts(file, ThoughtKindOf::General);
        if (list.records.size() != 215) {
            state.SkipWithError("not 215 thoughts");
            break;
        }
        benchmark::DoNotOptimize(list.records.data());
    }
}
BENCHMARK(BM_ReadGeneralThoughts)->Unit(benchmark::kMicrosecond);

void BM_OpenForm11(benchmark::State& state)
{
    bench::putFile(QStringLiteral("Thought1.Fil"), fullGeneralFile());
    QuietServices services;
    for (auto _ : state) {
        resetAppState();
        appState().DisplayMode = Display::Smaller;
        QPointer<Form11> window = new Form11;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        letPendingEventsRun();
        if (!window || window->deck().ThoughtCount() != 215) {
            state.SkipWithError("the reader did not open on 215 thoughts");
            break;
        }
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_OpenForm11)->Unit(benchmark::kMillisecond);

void BM_BuildThoughtPage(benchmark::State& state)
{
    const PrintFont font{QStringLiteral("Times New Roman"), 24, true};
    const QString text = QStringLiteral("Be patient with others.\rYou are a work\rin progress too,\rand so are they.");
    for (auto _ : state) {
        const PageModel page = buildThoughtPage(text, font, 0, PageSetup{}, true);
        benchmark::DoNotOptimize(page.runs.data());
    }
}
BENCHMARK(BM_BuildThoughtPage)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vz
