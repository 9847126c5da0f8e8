// Opening the church-history quiz on the shipped event file and pictures (read, shuffle,
// the window built), then its first Start with the first picture fitted. Offscreen.
#include "benchfolder.h"
#include "church_history/eventpictures.h"
#include "church_history/form8a.h"
#include "platform/deferred.h"
#include "shell/appstate.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <benchmark/benchmark.h>

namespace vz {
namespace {

bool putDataFile(const QString& name)
{
    QFile source(QStringLiteral(VZ_SOURCE_DIR "/data/") + name);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    bench::putFile(name, source.readAll());
    return true;
}

void BM_OpenForm8aAndStart(benchmark::State& state)
{
    bool ready = putDataFile(QStringLiteral("Tln10.Fil"));
    for (const EventPictureRow& row : PictureTable())
        ready = ready && putDataFile(QString::fromLatin1(row.key) + QStringLiteral(".bmp"));
    if (!ready) {
        state.SkipWithError("data/Tln10.Fil or a picture is missing");
        return;
    }
    for (auto _ : state) {
        resetAppState();
        appState().DisplayMode = Display::Smaller;
        QPointer<Form8a> window = new Form8a;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        letPendingEventsRun();
        if (!window || window->EventCount() < 105) {
            state.SkipWithError("the events did not load");
            break;
        }
        window->ShowNextEvent();
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_OpenForm8aAndStart)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vz
