#include "platform/fonts.h"
#include "platform/printing.h"
#include "platform/programfolder.h"
#include "platform/realservices.h"
#include "quote_builder/form64.h"
#include "scripture_quiz/form9a.h"
#include "shell/activitycodes.h"
#include "shell/launcher.h"
#include "shell/startfrm.h"
#include "thoughts_and_dates/form11.h"
#include "tictactoe/form9.h"
#include "tictactoe/tictacfrm.h"

#include <QApplication>
#include <QIcon>

namespace {

// Each activity's window, by entry code. An entry with none opens the stand-in window
// until its activity is built.
void registerActivityWindows()
{
    vz::registerActivityWindow(vz::ActivityCode::ArticlesOfFaith, [] { return new vz::Form64; });
    vz::registerActivityWindow(vz::ActivityCode::GospelTicTacToe, [] { return new vz::TicTacFrm; });
    vz::registerActivityWindow(vz::ActivityCode::KnowledgeTicTacToe, [] { return new vz::Form9; });
    vz::registerActivityWindow(vz::ActivityCode::GeneralThoughts, [] { return new vz::Form11; });
    vz::registerActivityWindow(vz::ActivityCode::HumorousThoughts, [] { return new vz::Form11; });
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
    vz::QtPrinterService printer;
    vz::QtClipboard clipboard;
    vz::PrintingScope printing({&printer, &clipboard});
    registerActivityWindows();

    vz::Startfrm window;
    window.show();
    return app.exec();
}
