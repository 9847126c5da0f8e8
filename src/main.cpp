#include "crossword/form25.h"
#include "platform/fonts.h"
#include "platform/programfolder.h"
#include "platform/realservices.h"
#include "scripture_quiz/form9a.h"
#include "shell/activitycodes.h"
#include "shell/launcher.h"
#include "shell/startfrm.h"
#include "tictactoe/form9.h"
#include "tictactoe/tictacfrm.h"

#include <QApplication>
#include <QIcon>

namespace {

// Each activity's window, by entry code. An entry with none opens the stand-in window
// until its activity is built.
void registerActivityWindows()
{
    vz::registerActivityWindow(vz::ActivityCode::Crossword, [] { return new vz::Form25; });
    vz::registerActivityWindow(vz::ActivityCode::GospelTicTacToe, [] { return new vz::TicTacFrm; });
    vz::registerActivityWindow(vz::ActivityCode::KnowledgeTicTacToe, [] { return new vz::Form9; });
    for (int code = vz::ActivityCode::StandardWorks; code <= vz::ActivityCode::LessonReview; ++code)
        vz::registerActivityWindow(code, [] { return new vz::Form9a; });
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setFont(vz::desktopFont());
    vz::ProgramFolder::setPath(QCoreApplication::applicationDirPath());
    QApplication::setWindowIcon(QIcon(vz::ProgramFolder::resolve(QStringLiteral("VelorAct.png"))));
    vz::RealServices real;
    vz::installRealServices(real);
    registerActivityWindows();

    vz::Startfrm window;
    window.show();
    return app.exec();
}
