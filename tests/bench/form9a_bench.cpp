// Opening the scripture quiz window on the shipped New Testament file, as the launcher
// opens it (inputs, window, caption, shown), and closing it again. Offscreen.
#include "benchfolder.h"
#include "platform/deferred.h"
#include "scripture_quiz/form9a.h"
#include "shell/activitycodes.h"
#include "shell/appstate.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <benchmark/benchmark.h>

namespace vz {
namespace {

void BM_OpenForm9aOnTheNewTestament(benchmark::State& state)
{
    QFile source(QStringLiteral(VZ_SOURCE_DIR "/data/NTSCTXT.Fil"));
    if (!source.open(QIODevice::ReadOnly)) {
        state.SkipWithError("data/NTSCTXT.Fil is missing");
        return;
    }
    bench::putFile(QStringLiteral("NTSCTXT.Fil"), source.readAll());
    for (auto _ : state) {
        resetAppState();
        appState().DisplayMode = Display::Smaller;
        applyActivityInputs(ActivityCode::NewTestament);
        QPointer<Form9a> window = new Form9a;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(QString::fromUtf8(activityEntry(ActivityCode::NewTestament)->caption));
        window->show();
        letPendingEventsRun();
        if (!window || window->volumeBank(1).SectionCount(1) == 0) {
            state.SkipWithError("the New Testament questions did not load");
            break;
        }
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_OpenForm9aOnTheNewTestament)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vz
