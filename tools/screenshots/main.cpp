// Pictures of the main window in both display modes, the splash and the about box, from
// a scratch program folder filled with data/. Usage: vz_screenshots <output folder>
// Each window is drawn on its own (QWidget::grab); on a real display the whole screen is
// taken as well, with the window in its place.

#include "church_history/form8a.h"
#include "platform/deferred.h"
#include "platform/programfolder.h"
#include "platform/realservices.h"
#include "platform/services.h"
#include "shell/activitycodes.h"
#include "shell/appstate.h"
#include "shell/launcher.h"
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
#include <QScrollBar>
#include <QTemporaryDir>
#include <cstdio>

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

    // The church-history quiz after a Check, on an event with a picture, and its review.
    vz::registerActivityWindow(vz::ActivityCode::ChurchHistoryActivity, [] { return new vz::Form8a; });
    vz::registerActivityWindow(vz::ActivityCode::ChurchHistoryReview, [] { return new vz::Form8a; });
    vz::services().sound = nullptr;
    if (auto* quiz = qobject_cast<vz::Form8a*>(vz::OpenActivity(vz::ActivityCode::ChurchHistoryActivity))) {
        settle();
        for (int i = 0; i < 12; ++i) {
            quiz->ShowNextEvent();
            if (!quiz->EventPictureKey().isEmpty())
                break;
            quiz->CheckYear();
        }
        const int record = quiz->order().currentRecord();
        const int year = record > 0 ? quiz->events().records[std::size_t(record - 1)].year : 1840;
        quiz->HScroll1->setValue(year);
        quiz->CheckYear();
        settle();
        save(quiz->grab(), QStringLiteral("church-history-quiz.png"));
        saveScreen(QStringLiteral("screen-church-history-quiz.png"));
        quiz->close();
        settle();
    }
    if (auto* review = qobject_cast<vz::Form8a*>(vz::OpenActivity(vz::ActivityCode::ChurchHistoryReview))) {
        settle();
        review->ShowNextEvent();
        settle();
        save(review->grab(), QStringLiteral("church-history-review.png"));
        review->close();
        settle();
    }
    // The quiz once more in full screen display, where the resizer scales it.
    window.SelectFullScreenDisplay();
    window.ActivateMainWindow();
    settle();
    if (auto* quiz = qobject_cast<vz::Form8a*>(vz::OpenActivity(vz::ActivityCode::ChurchHistoryActivity))) {
        settle();
        quiz->ShowNextEvent();
        settle();
        save(quiz->grab(), QStringLiteral("church-history-quiz-full-screen.png"));
        quiz->close();
        settle();
    }
    return 0;
}
