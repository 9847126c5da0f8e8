// The crossword window: laying the grid out at both levels, loading a built-in puzzle
// and a puzzle file into it, and judging the largest built-in puzzle. Offscreen.
#include "benchfolder.h"
#include "crossword/builtinpuzzles.h"
#include "crossword/crosswordcheck.h"
#include "crossword/form25.h"
#include "crossword/puzzlefile.h"
#include "platform/deferred.h"
#include "platform/optionbutton.h"
#include "platform/realservices.h"
#include "platform/services.h"
#include "shell/appstate.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <memory>

namespace vz {
namespace {

std::unique_ptr<Form25> openWindow()
{
    // The real pointer and random source; nothing here asks a question or plays a sound.
    static RealServices real;
    static const bool installed = [] {
        installRealServices(real);
        services().toolbarStore = nullptr;
        return true;
    }();
    (void)installed;
    resetAppState();
    appState().DisplayMode = Display::Smaller;
    auto window = std::make_unique<Form25>();
    window->show();
    letPendingEventsRun();
    return window;
}

void BM_LayoutGrid(benchmark::State& state)
{
    auto window = openWindow();
    const int level = int(state.range(0));
    for (auto _ : state)
        window->LayoutGrid(level);
}
BENCHMARK(BM_LayoutGrid)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LoadBuiltInPuzzle(benchmark::State& state)
{
    auto window = openWindow();
    for (auto _ : state) {
        window->drawSet(1, 0).reset();
        window->LoadRandomPuzzle();
    }
}
BENCHMARK(BM_LoadBuiltInPuzzle)->Unit(benchmark::kMillisecond);

void BM_LoadPuzzleFile(benchmark::State& state)
{
    QFile source(QStringLiteral(VZ_SOURCE_DIR "/data/Cwpgh1.Fil"));
    if (!source.open(QIODevice::ReadOnly)) {
        state.SkipWithError("data/Cwpgh1.Fil is missing");
        return;
    }
    const QByteArray bytes = source.readAll();
    for (int n = 1; n <= 20; ++n)
        bench::putFile(puzzleFileName(1, n), bytes);
    auto window = openWindow();
    window->Option3D2[1]->setValue(true);
    window->SetPuzzleSubject(0);
    for (auto _ : state) {
        window->drawSet(0, 1).reset();
        if (!window->LoadRandomPuzzle()) {
            state.SkipWithError("the puzzle file did not load");
            break;
        }
    }
}
BENCHMARK(BM_LoadPuzzleFile)->Unit(benchmark::kMillisecond);

void BM_CheckLargestPuzzle(benchmark::State& state)
{
    CrosswordPuzzle largest;
    for (int number = 1; number <= 20; ++number) {
        CrosswordPuzzle p;
        storeBuiltInPuzzle(1, number, p);
        if (p.EntryCount > largest.EntryCount)
            largest = p;
    }
    std::array<QString, Crossword::kAllCells> letters;
    std::array<bool, Crossword::kAllCells> blocks{};
    for (int i = 0; i < Crossword::kAllCells; ++i)
        blocks[std::size_t(i)] = i < largest.GridPattern.size() && largest.GridPattern[i] == u'*';
    for (int direction : {Crossword::Across, Crossword::Down}) {
        for (int k = 1; k <= largest.count(direction); ++k) {
            const CrosswordEntry& e = largest.entry(direction, k);
            const auto cells = entryCells(e, direction, 18);
            for (std::size_t n = 0; n < cells.size(); ++n)
                letters[std::size_t(cells[n])] = n % 5 == 4 ? QString() : QString(e.Answer[qsizetype(n)]);
        }
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(checkCrossword(largest, letters, blocks, 18, 143));
}
BENCHMARK(BM_CheckLargestPuzzle);

} // namespace
} // namespace vz
