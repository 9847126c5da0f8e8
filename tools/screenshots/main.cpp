// Pictures of the main window in both display modes, the splash and the about box, from
// a scratch program folder filled with data/. Usage: vz_screenshots <output folder>
// Each window is drawn on its own (QWidget::grab); on a real display the whole screen is
// taken as well, with the window in its place.

#include "platform/deferred.h"
#include "platform/programfolder.h"
#include "platform/realservices.h"
#include "platform/services.h"
#include "quote_builder/form64.h"
#include "quote_builder/halloffame.h"
#include "quote_builder/wordbox.h"
#include "shell/appstate.h"
#include "shell/form13.h"
#include "shell/splash1.h"
#include "shell/startfrm.h"
#include "platform/printing.h"
#include "thoughts_and_dates/form11.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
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

    // The quote game: Two Panels mid-game, Word Entry with its keyboard, the hall of fame.
    {
        vz::writeHallOfFameRecord(1, QStringLiteral("RIVER# 851:05"));
        vz::writeHallOfFameRecord(7, QStringLiteral("MORNING #1000:48"));
        vz::writeHallOfFameRecord(52, QStringLiteral("ANN# 9012:30"));
        auto* quote = new vz::Form64;
        quote->show();
        settle();
        quote->mOOpt2->trigger();
        quote->mOMClick->trigger();
        quote->StartOrEndRound();
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < quote->BoxCount; ++j) {
                if (quote->Label2[std::size_t(j)]->isVisible()
                    && quote->Label2[std::size_t(j)]->caption() == quote->BoxAnswers[i]) {
                    quote->ClickLowerBox(j);
                    quote->ClickUpperBox(i);
                    break;
                }
            }
        }
        for (int j = 0; j < quote->BoxCount; ++j) {
            if (quote->Label2[std::size_t(j)]->isVisible()) {
                quote->ClickLowerBox(j);
                break;
            }
        }
        settle();
        save(quote->grab(), QStringLiteral("quote-two-panels.png"));
        quote->StartOrEndRound();
        quote->CheckContinueOrReport();
        quote->ToggleHallOfFameView();
        settle();
        save(quote->grab(), QStringLiteral("quote-hall-of-fame.png"));
        quote->CloseReportPanel();
        quote->mOOpt3Entries[0]->trigger();
        quote->StartOrEndRound();
        for (int key : {22, 4, 1}) // W, E, then B into "in"
            quote->TypeKey(key);
        settle();
        save(quote->grab(), QStringLiteral("quote-word-entry.png"));
        quote->TypeKey(1);
        quote->CheckContinueOrReport();
        quote->CheckContinueOrReport();
        quote->StartOrEndRound();
        quote->FillErrorsGrid();
        settle();
        save(quote->grab(), QStringLiteral("quote-view-errors.png"));
        quote->CloseErrorsPanel();
        quote->ToggleDisplayOptions();
        settle();
        save(quote->grab(), QStringLiteral("quote-display-option.png"));
        quote->close();
        delete quote;
        settle();
    }
    // The thoughts readers: a general thought, the search box after a hit, the print panel
    // normal and enlarged, and a humorous thought with the rest of its story.
    {
        vz::QtPrinterService printer(folder.filePath(QStringLiteral("shot.pdf")));
        vz::QtClipboard clipboard;
        vz::PrintingScope printing({&printer, &clipboard});
        vz::appState().ThoughtKind = 0;
        auto* thoughts = new vz::Form11;
        thoughts->show();
        settle();
        thoughts->DrawNextThought();
        settle();
        save(thoughts->grab(), QStringLiteral("thoughts-general.png"));
        thoughts->OpenSearchBox();
        thoughts->Text1->setText(QStringLiteral("grandma"));
        thoughts->SearchThoughts();
        settle();
        save(thoughts->grab(), QStringLiteral("thoughts-search.png"));
        thoughts->CloseSearchBox();
        thoughts->OpenPrintPanel();
        settle();
        save(thoughts->grab(), QStringLiteral("thoughts-print-panel.png"));
        thoughts->TogglePreviewSize();
        settle();
        save(thoughts->grab(), QStringLiteral("thoughts-print-enlarged.png"));
        thoughts->close();
        delete thoughts;
        settle();

        vz::appState().ThoughtKind = 1;
        auto* humorous = new vz::Form11;
        humorous->show();
        settle();
        humorous->DrawNextThought();
        humorous->ShowRestOfStory();
        settle();
        save(humorous->grab(), QStringLiteral("thoughts-humorous.png"));
        humorous->close();
        delete humorous;
        settle();
    }
    return 0;
}
