#pragma once
// What the screenshot tools share: letting the program run for a while, a scratch
// program folder filled from data/, and windows shown the way a user opens them.

#include "platform/deferred.h"
#include "platform/programfolder.h"
#include "shell/activitywindow.h"
#include "shell/startfrm.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

inline void settle(int ms = 300)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        vz::letPendingEventsRun();
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

inline bool copyTree(const QString& from, const QString& to)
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

// The output folder named on the command line, made if needed, and folder filled from
// data/ and made the program folder. 0 when both are ready, else the exit code to end with.
inline int prepareShots(int argc, char* argv[], QString& out, const QTemporaryDir& folder)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(out);
    if (!folder.isValid() || !copyTree(QStringLiteral(VZ_SOURCE_DIR "/data"), folder.path())) {
        std::fprintf(stderr, "could not fill a scratch program folder\n");
        return 1;
    }
    vz::ProgramFolder::setPath(folder.path());
    return 0;
}

// The activity window that is open, if any.
inline vz::ActivityWindow* openActivity()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* activity = qobject_cast<vz::ActivityWindow*>(widget); activity && activity->isVisible())
            return activity;
    }
    return nullptr;
}

// A new window of type W, shown, made active and let settle; it deletes itself on closing.
template <typename W>
W* showNew()
{
    auto* w = new W;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    w->activateWindow();
    settle(500);
    return w;
}

// The main window in the full screen or the smaller display, active and settled; the
// mode's name for file names.
inline QString showMainIn(vz::Startfrm& window, bool full)
{
    if (full)
        window.SelectFullScreenDisplay();
    else
        window.SelectSmallerDisplay();
    window.ActivateMainWindow();
    settle();
    return full ? QStringLiteral("full") : QStringLiteral("smaller");
}
