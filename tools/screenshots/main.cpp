// Pictures of the main window in both display modes, the splash, the about box and the
// hangman window in play, from
// a scratch program folder filled with data/. Usage: vz_screenshots <output folder>
// Each window is drawn on its own (QWidget::grab); on a real display the whole screen is
// taken as well, with the window in its place.

#include "platform/deferred.h"
#include "platform/programfolder.h"
#include "platform/realservices.h"
#include "platform/services.h"
#include "shell/appstate.h"
#include "shell/form13.h"
#include "shell/splash1.h"
#include "shell/startfrm.h"
#include "word_games/hangman.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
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

// The real time moved on by every sleep at once, so that waits and animations end
// without the pictures waiting for them.
class FastClock : public vz::Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime().addMSecs(m_skipped); }
    qint64 elapsedMs() const override { return m_timer.elapsed() + m_skipped; }
    void sleepMs(int ms) override { m_skipped += ms; }

private:
    QElapsedTimer m_timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    qint64 m_skipped = 0;
};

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

    // Hangman: a word with five stages drawn, the tombstone, the thank-you bubble.
    {
        FastClock fast;
        vz::Clock* realClock = vz::services().clock;
        vz::services().clock = &fast;
        auto* hangman = new vz::Hangman;
        hangman->show();
        settle();
        hangman->mOW1[2]->trigger();
        vz::HangmanGame& game = hangman->game();
        game.LevelWords[2][1] = QStringLiteral("WISDOM");
        game.LevelSize[2] = 1;
        hangman->StartNextWord();
        for (int letter : {'W' - 'A', 'A' - 'A', 'S' - 'A', 'E' - 'A', 'T' - 'A', 'R' - 'A'})
            hangman->GuessLetter(letter);
        settle();
        save(hangman->grab(), QStringLiteral("hangman-five-stages.png"));
        saveScreen(QStringLiteral("screen-hangman-five-stages.png"));
        for (int letter : {'B' - 'A', 'C' - 'A', 'F' - 'A', 'G' - 'A', 'H' - 'A'})
            hangman->GuessLetter(letter);
        settle();
        save(hangman->grab(), QStringLiteral("hangman-tombstone.png"));
        saveScreen(QStringLiteral("screen-hangman-tombstone.png"));
        // The same word again, without the notice that the level's words have all come.
        game.UsedCount[2] = 0;
        game.UsedMarks[2][1] = 0;
        hangman->StartNextWord();
        for (int letter : {'W' - 'A', 'I' - 'A', 'S' - 'A', 'D' - 'A', 'O' - 'A', 'M' - 'A'})
            hangman->GuessLetter(letter);
        settle();
        save(hangman->grab(), QStringLiteral("hangman-thank-you.png"));
        saveScreen(QStringLiteral("screen-hangman-thank-you.png"));
        hangman->close();
        settle();
        vz::services().clock = realClock;
    }
    return 0;
}
