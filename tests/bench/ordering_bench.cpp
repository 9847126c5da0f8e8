// Opening the ordering window on each of its lists, as the launcher opens it, with the
// shipped pictures; and one deal of sixteen names. Offscreen.
#include "benchfolder.h"
#include "ordering/form5.h"
#include "ordering/orderinggame.h"
#include "platform/clockrandom.h"
#include "platform/deferred.h"
#include "shell/activitycodes.h"
#include "shell/appstate.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <benchmark/benchmark.h>

namespace vz {
namespace {

bool copyShipped()
{
    for (const char* name : {"Prestxt.Fil", "BofMrnd.Fil", "NTrnd.Fil", "Pres01.jpg", "Pres02.jpg", "Pres03.jpg",
                             "Pres04.jpg", "Pres05.jpg", "Pres06.jpg", "Pres07.jpg", "Pres08.jpg", "Pres09.jpg",
                             "Pres10.jpg", "Pres11.jpg", "Pres12.jpg", "Pres13.jpg", "Pres14.jpg", "Pres15.jpg",
                             "Pres16.jpg", "BMScene1.bmp", "BMScene2.bmp", "NTScene1.bmp", "NTScene2.bmp",
                             "Book01b.ico", "Book02.ico"}) {
        QFile source(QStringLiteral(VZ_SOURCE_DIR "/data/") + QLatin1String(name));
        if (!source.open(QIODevice::ReadOnly))
            return false;
        bench::putFile(QLatin1String(name), source.readAll());
    }
    return true;
}

void BM_OpenForm5(benchmark::State& state)
{
    const int code = int(state.range(0));
    if (!copyShipped()) {
        state.SkipWithError("a shipped ordering file is missing");
        return;
    }
    for (auto _ : state) {
        resetAppState();
        appState().DisplayMode = Display::Smaller;
        applyActivityInputs(code);
        QPointer<Form5> window = new Form5;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(QString::fromUtf8(activityEntry(code)->caption));
        window->show();
        letPendingEventsRun();
        if (!window) {
            state.SkipWithError("the window closed itself");
            break;
        }
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_OpenForm5)
    ->Arg(ActivityCode::Presidents)
    ->Arg(ActivityCode::BooksOfMormon)
    ->Arg(ActivityCode::BooksOfNewTestament)
    ->Unit(benchmark::kMillisecond);

void BM_ShuffleSixteenNames(benchmark::State& state)
{
    NameList list;
    list.count = 16;
    for (int k = 1; k <= 16; ++k)
        list.names[std::size_t(k)] = QStringLiteral("Name %1").arg(k);
    ClockRandom random(42);
    OrderingGame game;
    for (auto _ : state) {
        game.reset(list);
        game.ShuffleNames(random);
        benchmark::DoNotOptimize(game.shuffledName(1));
    }
}
BENCHMARK(BM_ShuffleSixteenNames);

} // namespace
} // namespace vz
