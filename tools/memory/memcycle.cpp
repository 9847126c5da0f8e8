// Opens and closes the church-history quiz, the map, the thoughts reader, a scripture
// quiz, the date utility and Gospel Tic-Tac-Toe from the main window's top toolbar, cycle
// after cycle, and prints the resident size and the heap in use at the cycles named.
// Usage: vz_memcycle [--pixmap-cache=KB] [--hold] [cycles] [cycle to report ...]; by
// default 500 cycles, reported at 1, 50, 100, 200 and 500. --pixmap-cache sets the limit
// of the toolkit's pixmap cache (10240 KB unless told), to tell its filling up from other
// growth. --hold ends the run without freeing anything, so that a heap profiler's leak
// report (heaptrack -l) lists all that is still held at the end, statics included.
// Run it on a real display (xvfb-run -a -s "-screen 0 1600x1200x24") or offscreen.

#include "activities/activitywindows.h"
#include "platform/realservices.h"
#include "platform/services.h"
#include "shell/activitycodes.h"
#include "shell/activitywindow.h"
#include "shell/appstate.h"
#include "shell/startfrm.h"
#include "platform/toolbar.h"

#include "shotsupport.h"

#include <QAction>
#include <QGuiApplication>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <malloc.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

double residentMb()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double heapInUseMb()
{
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

// Runs queued work and events until the windows have come and gone, deferred deletes
// included; a short while, not a fixed sleep per window.
void drain()
{
    for (int round = 0; round < 4; ++round) {
        vz::letPendingEventsRun();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

int windowCount()
{
    return int(QApplication::topLevelWidgets().size());
}

QtMessageHandler g_defaultHandler = nullptr;

// The offscreen platform says this for every window shown.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains(QLatin1String("does not support propagateSizeHints")) && g_defaultHandler)
        g_defaultHandler(type, context, message);
}

} // namespace

int main(int argc, char* argv[])
{
    g_defaultHandler = qInstallMessageHandler(quietHandler);
    vz::Application app(argc, argv);
    int cycles = 0;
    std::set<int> reported;
    bool hold = false;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--hold"))
            hold = true;
        else if (arg.startsWith(QLatin1String("--pixmap-cache=")))
            QPixmapCache::setCacheLimit(arg.section(QLatin1Char('='), 1).toInt());
        else if (cycles == 0)
            cycles = arg.toInt();
        else
            reported.insert(arg.toInt());
    }
    if (cycles <= 0)
        cycles = 500;
    if (reported.empty())
        reported = {1, 50, 100, 200, 500};

    QTemporaryDir folder;
    if (!folder.isValid() || !copyTree(QStringLiteral(VZ_SOURCE_DIR "/data"), folder.path())) {
        std::fprintf(stderr, "could not fill a scratch program folder\n");
        return 1;
    }
    vz::ProgramFolder::setPath(folder.path());
    // The services of the program itself, without the user's own toolbar layout: it is
    // neither read nor written.
    vz::RealServices real;
    vz::installRealServices(real);
    vz::services().toolbarStore = nullptr;
    vz::registerActivityWindows();

    vz::appState().SplashShown = 99;
    vz::Startfrm main;
    main.show();
    settle();

    const int codes[] = {vz::ActivityCode::ChurchHistoryActivity, vz::ActivityCode::MapOfEvents,
                         vz::ActivityCode::GeneralThoughts, vz::ActivityCode::StandardWorks,
                         vz::ActivityCode::DateFunction, vz::ActivityCode::GospelTicTacToe};
    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("%8s %10s %10s %8s\n", "cycle", "RSS MB", "heap MB", "windows");
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        for (const int code : codes) {
            main.Toolbar1->buttonAction(code)->trigger();
            drain();
            vz::ActivityWindow* activity = openActivity();
            if (!activity) {
                std::fprintf(stderr, "cycle %d: activity %d did not open\n", cycle, code);
                return 1;
            }
            activity->close();
            drain();
        }
        if (reported.count(cycle)) {
            std::printf("%8d %10.1f %10.1f %8d\n", cycle, residentMb(), heapInUseMb(), windowCount());
            std::fflush(stdout);
        }
    }
    if (hold)
        std::_Exit(0);
    return 0;
}
