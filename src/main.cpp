#include "platform/programfolder.h"
#include "platform/realservices.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    vz::ProgramFolder::setPath(QCoreApplication::applicationDirPath());
    vz::RealServices real;
    vz::installRealServices(real);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Velor Zozuroduzo"));
    window.show();
    return app.exec();
}
