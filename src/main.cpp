/*
 * Starts the program: creates the application, sets the program folder before files are resolved
 * against it, clears leftover saves, installs the services, registers the activity windows, then
 * shows Startfrm and runs the event loop.
 */
#include "activities/activitywindows.h"
#include "platform/form.h"
#include "platform/diskfiles.h"
#include "platform/fonts.h"
#include "platform/graphics.h"
#include "platform/printing.h"
#include "platform/programfolder.h"
#include "platform/realservices.h"
#include "platform/settingstoolbarstore.h"
#include "shell/shellcommon.h"
#include "shell/startfrm.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    vz::Application app(argc, argv);
    QApplication::setFont(vz::desktopFont());
    vz::ProgramFolder::setPath(QCoreApplication::applicationDirPath());
    // A save cut off by a crash or a kill leaves its new file beside the old one.
    vz::removeLeftoverSavesIn(vz::ProgramFolder::path());
    QApplication::setWindowIcon(vz::readIconFile(vz::ProgramFolder::resolve(QStringLiteral("VelorAct.png"))));
    vz::RealServices real;
    vz::installRealServices(real);
    vz::removeLeftoverSaves(vz::topToolbarLayoutLocation());
    vz::removeLeftoverLayoutCopies(QDir::tempPath());
    vz::QtPrinterService printer;
    vz::QtClipboard clipboard;
    // The scope is given pointers to the printer and clipboard, so both are declared before it
    // and, as locals, outlive it and the window.
    vz::PrintingScope printing({&printer, &clipboard});
    vz::registerActivityWindows();

    vz::Startfrm window;
    window.show();
    return app.exec();
}
