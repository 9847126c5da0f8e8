// Pictures of the main window in both display modes, the splash and the about box, from
// a scratch program folder filled with data/. Usage: vz_screenshots <output folder>
// Each window is drawn on its own (QWidget::grab); on a real display the whole screen is
// taken as well, with the window in its place.

#include "matching/form3.h"
#include "platform/deferred.h"
#include "platform/programfolder.h"
#include "platform/realservices.h"
#include "platform/services.h"
#include "shell/appstate.h"
#include "shell/form13.h"
#include "shell/splash1.h"
#include "shell/startfrm.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QAction>
#include <cstdio>
#include <map>
#include <vector>

namespace {

QString g_out;

void settle(int ms = 300)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        vz::letPendingEventsRun();
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

bool copyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(source, target))
            return false;
    }
    return true;
}

void save(const QPixmap& picture, const QString& name)
{
    const QString path = g_out + QLatin1Char('/') + name;
    if (picture.isNull() || !picture.save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

void saveScreen(const QString& name)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    if (QScreen* screen = QGuiApplication::primaryScreen())
        save(screen->grabWindow(0), name);
}

// The matching game: Level 1 pictures mid-game, Level 2 words with four players, the
// performance report and a game's end. Pairs are found from the dealt values, so no
// miss pauses the run; the answer sounds are off.
void takeMatchingGame()
{
    vz::AppState& state = vz::appState();
    state.CorrectSound = QStringLiteral("99");
    state.IncorrectSound = QStringLiteral("99");
    auto pairs = [](const vz::Form3& w) {
        std::map<QString, std::vector<int>> places;
        for (int p = 0; p < w.game().placeCount(); ++p)
            places[w.game().CardValue[std::size_t(p)]].push_back(p);
        return places;
    };
    auto findAll = [&](vz::Form3& w) {
        for (const auto& [value, cards] : pairs(w)) {
            w.CardClick(cards[0]);
            w.CardClick(cards[1]);
            settle(20);
        }
    };
    auto open = [&](int level) {
        state.MatchLevelFlag = std::int16_t(level);
        auto* w = new vz::Form3;
        w->show();
        settle();
        return w;
    };
    auto shoot = [&](vz::Form3* w, const QString& name) {
        settle();
        save(w->grab(), name);
        saveScreen(QStringLiteral("screen-") + name);
    };
    // Finds the first `found` pairs, then opens the first card of the next one.
    auto midGame = [&](vz::Form3* w, int found, bool openOne) {
        const auto all = pairs(*w);
        auto it = all.begin();
        for (int k = 0; k < found; ++k, ++it) {
            w->CardClick(it->second[0]);
            w->CardClick(it->second[1]);
            settle(20);
        }
        if (openOne)
            w->CardClick(it->second[0]);
    };

    vz::Form3* w = open(1);
    w->StartMatchGame();
    midGame(w, 3, false);
    shoot(w, QStringLiteral("matching-level1-pictures.png"));
    findAll(*w);
    w->StartMatchGame();
    findAll(*w);
    w->ShowMatchReport();
    shoot(w, QStringLiteral("matching-report.png"));
    w->close();
    settle();

    w = open(0);
    w->mOPEntries[3]->trigger();
    w->mONCom->trigger();
    w->StartMatchGame();
    midGame(w, 2, true);
    shoot(w, QStringLiteral("matching-level2-words-four-players.png"));
    w->close();
    settle();

    w = open(0);
    w->StartMatchGame();
    findAll(*w);
    shoot(w, QStringLiteral("matching-game-end.png"));
    w->close();
    settle();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    g_out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(g_out);

    QTemporaryDir folder;
    if (!folder.isValid() || !copyTree(QStringLiteral(VZ_SOURCE_DIR "/data"), folder.path())) {
        std::fprintf(stderr, "could not fill a scratch program folder\n");
        return 1;
    }
    vz::ProgramFolder::setPath(folder.path());
    QApplication::setWindowIcon(QIcon(vz::ProgramFolder::resolve(QStringLiteral("VelorAct.png"))));
    vz::RealServices real;
    vz::installRealServices(real);
    // The user's own toolbar layout stays out of the pictures.
    vz::services().toolbarStore = nullptr;

    {
        vz::Splash1 splash;
        save(splash.grab(), QStringLiteral("splash.png"));
    }

    vz::appState().SplashShown = 99;
    vz::Startfrm window;
    window.show();
    settle();
    save(window.grab(), QStringLiteral("main-full-screen.png"));
    saveScreen(QStringLiteral("screen-main-full-screen.png"));

    window.SelectSmallerDisplay();
    window.ActivateMainWindow();
    settle();
    save(window.grab(), QStringLiteral("main-smaller-screen.png"));
    saveScreen(QStringLiteral("screen-main-smaller-screen.png"));

    {
        vz::Form13 about(&window);
        about.show();
        settle();
        save(about.grab(), QStringLiteral("about.png"));
        saveScreen(QStringLiteral("screen-about.png"));
        about.close();
    }

    window.RemoveTopToolbar();
    window.RemoveSideToolbars();
    settle();
    save(window.grab(), QStringLiteral("main-toolbars-removed.png"));
    window.RestoreTopToolbar();
    window.RestoreSideToolbars();
    settle();

    takeMatchingGame();
    return 0;
}
