// The main window ready (loaded, shown, main menu) next to Qt showing an empty main
// window and a plain Qt main window with the same menus, toolbars and status bar (the
// floor for this stack), and an activity entry opened and closed through the launcher.
// Offscreen.
#include "benchfolder.h"
#include "platform/deferred.h"
#include "shell/activitycodes.h"
#include "shell/appstate.h"
#include "shell/launcher.h"
#include "shell/startfrm.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <benchmark/benchmark.h>

#include <vector>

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

// A menu as the main window has it: its title and entries, an empty text a separator.
struct MenuCopy {
    QString title;
    QString text;
    std::vector<MenuCopy> entries;
};

MenuCopy copyMenu(const QAction* action)
{
    MenuCopy copy{action->text(), action->isSeparator() ? QString() : action->text(), {}};
    if (const QMenu* menu = action->menu()) {
        for (const QAction* entry : menu->actions())
            copy.entries.push_back(copyMenu(entry));
    }
    return copy;
}

// The main window's menus, read once from a loaded main window.
const std::vector<MenuCopy>& mainWindowMenus()
{
    static const std::vector<MenuCopy> menus = [] {
        std::vector<MenuCopy> copies;
        Startfrm window;
        for (const QAction* action : window.menuBar()->actions())
            copies.push_back(copyMenu(action));
        return copies;
    }();
    return menus;
}

void fillMenu(QMenu* menu, const MenuCopy& copy)
{
    for (const MenuCopy& entry : copy.entries) {
        if (!entry.entries.empty())
            fillMenu(menu->addMenu(entry.title), entry);
        else if (entry.text.isEmpty())
            menu->addSeparator();
        else
            menu->addAction(entry.text);
    }
}

void BM_PlainQtMainWindowShown(benchmark::State& state)
{
    prepareFolder();
    const std::vector<MenuCopy>& menus = mainWindowMenus();
    const QString folder = ProgramFolder::path() + QStringLiteral("/toolbar/");
    for (auto _ : state) {
        // The same menus, 29 buttons with pictures and texts, a side toolbar of 8 and an
        // empty one, and a status bar of three panels: plain Qt widgets, no settings read.
        QMainWindow window;
        for (const MenuCopy& menu : menus)
            fillMenu(window.menuBar()->addMenu(menu.title), menu);
        auto* top = window.addToolBar(QStringLiteral("top"));
        top->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        top->setIconSize(QSize(24, 24));
        for (const ActivityEntry& entry : activityEntries()) {
            const QString picture = folder + QStringLiteral("tb%1.png").arg(entry.code, 2, 10, QLatin1Char('0'));
            QString text = QString::fromUtf8(entry.toolbarText);
            text.replace(QStringLiteral("&&"), QStringLiteral("&"));
            top->addAction(QIcon(picture), text);
        }
        auto* side = new QToolBar(&window);
        window.addToolBar(Qt::LeftToolBarArea, side);
        for (int i = 1; i <= 8; ++i)
            side->addAction(QIcon(folder + QStringLiteral("side%1.png").arg(i)), QStringLiteral("Side%1").arg(i));
        window.addToolBar(Qt::RightToolBarArea, new QToolBar(&window));
        for (const char* panel : {"Main Menu", "Restore Top Toolbar", "Restore Side Toolbars"})
            window.statusBar()->addWidget(new QLabel(QString::fromLatin1(panel)));
        window.showMaximized();
        settle();
        benchmark::DoNotOptimize(window.isVisible());
    }
}
BENCHMARK(BM_PlainQtMainWindowShown)->Unit(benchmark::kMillisecond);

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
