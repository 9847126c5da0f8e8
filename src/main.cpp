#include "platform/programfolder.h"
#include "platform/realservices.h"
#include "shell/launcher.h"
#include "shell/startfrm.h"

#include <QApplication>
#include <QIcon>

namespace {

// Each activity's window, by entry code. An entry with none opens the stand-in window
// until its activity is built.
void registerActivityWindows()
{
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    vz::ProgramFolder::setPath(QCoreApplication::applicationDirPath());
    QApplication::setWindowIcon(QIcon(vz::ProgramFolder::resolve(QStringLiteral("VelorAct.png"))));
    vz::RealServices real;
    vz::installRealServices(real);
    registerActivityWindows();

    vz::Startfrm window;
    window.show();
    return app.exec();
}
