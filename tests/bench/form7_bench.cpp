// Opening the map quiz on the shipped "Map1.Fil" as the launcher opens it, and closing it
// again; and one paint of the map. Offscreen.
#include "benchfolder.h"
#include "church_history/form7.h"
#include "church_history/mappanel.h"
#include "church_history/mapsegments.h"
#include "platform/deferred.h"
#include "platform/units.h"
#include "shell/appstate.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <benchmark/benchmark.h>

namespace vz {
namespace {

void BM_OpenForm7(benchmark::State& state)
{
    QFile source(QStringLiteral(VZ_SOURCE_DIR "/data/Map1.Fil"));
    if (!source.open(QIODevice::ReadOnly)) {
        state.SkipWithError("data/Map1.Fil is missing");
        return;
    }
    bench::putFile(QStringLiteral("Map1.Fil"), source.readAll());
    for (auto _ : state) {
        resetAppState();
        appState().DisplayMode = Display::Smaller;
        appState().ActivityVariant = 999;
        QPointer<Form7> window = new Form7;
        window->show();
        letPendingEventsRun();
        if (!window || window->quiz().questionCount() == 0) {
            state.SkipWithError("the map questions did not load");
            break;
        }
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_OpenForm7)->Unit(benchmark::kMillisecond);

void BM_PaintMap(benchmark::State& state)
{
    QImage image(twipsToPixels(kMapPanelWidth), twipsToPixels(kMapPanelHeight), QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        MapPanel::paintMap(painter, image.size());
    }
}
BENCHMARK(BM_PaintMap)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vz
