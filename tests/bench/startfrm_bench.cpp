// The main window ready (loaded, shown, main menu) next to Qt showing an empty main
// window, and an activity entry opened and closed through the launcher. Offscreen.
#include "benchfolder.h"
#include "platform/deferred.h"
#include "shell/activitycodes.h"
#include "shell/appstate.h"
#include "shell/launcher.h"
#include "shell/startfrm.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <benchmark/benchmark.h>

namespace vz {
namespace {

// The scratch program folder with the toolbar pictures the window loads.
void prepareFolder()
{
    bench::enterScratchFolder();
    static const bool copied = [] {
        const QDir source(QStringLiteral(VZ_SOURCE_DIR "/data/toolbar"));
        QDir(ProgramFolder::path()).mkpath(QStringLiteral("toolbar"));
        for (const QString& file : source.entryList(QDir::Files))
            QFile::copy(source.filePath(file), ProgramFolder::path() + QStringLiteral("/toolbar/") + file);
        QFile::copy(QStringLiteral(VZ_SOURCE_DIR "/data/VelorAct.png"),
                    ProgramFolder::path() + QStringLiteral("/VelorAct.png"));
        return true;
    }();
    (void)copied;
    // The splash's waits are not part of what is measured.
    resetAppState();
    appState().SplashShown = 99;
}

void settle()
{
    letPendingEventsRun();
    letPendingEventsRun();
}

void BM_EmptyQMainWindowShown(benchmark::State& state)
{
    prepareFolder();
    for (auto _ : state) {
        // At the size the main window takes in full screen display.
        QMainWindow window;
        window.showMaximized();
        settle();
        benchmark::DoNotOptimize(window.isVisible());
    }
}
BENCHMARK(BM_EmptyQMainWindowShown)->Unit(benchmark::kMillisecond);

void BM_MainWindowReady(benchmark::State& state)
{
    prepareFolder();
    for (auto _ : state) {
        Startfrm window;
        window.show();
        settle();
        if (window.windowTitle() != QStringLiteral("Velor Zozuroduzo"))
            state.SkipWithError("the main menu was not shown");
    }
}
BENCHMARK(BM_MainWindowReady)->Unit(benchmark::kMillisecond);

void BM_OpenAndCloseActivity(benchmark::State& state)
{
    prepareFolder();
    const int code = int(state.range(0));
    Startfrm main;
    main.show();
    settle();
    for (auto _ : state) {
        Form* window = OpenActivity(code);
        if (!window) {
            state.SkipWithError("the entry opened no window");
            break;
        }
        settle();
        window->close();
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_OpenAndCloseActivity)
    ->Arg(ActivityCode::ArticlesOfFaith)
    ->Arg(ActivityCode::ChurchHistoryReview)
    ->Arg(ActivityCode::NewTestament)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vz
