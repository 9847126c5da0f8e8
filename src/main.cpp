#include "church_history/form7.h"
#include "ordering/form5.h"
#include "church_history/form8a.h"
#include "matching/form3.h"
#include "crossword/form25.h"
#include "platform/diskfiles.h"
#include "platform/fonts.h"
#include "platform/printing.h"
#include "platform/programfolder.h"
#include "platform/realservices.h"
#include "quote_builder/form64.h"
#include "scripture_quiz/form9a.h"
#include "shell/activitycodes.h"
#include "shell/launcher.h"
#include "shell/startfrm.h"
#include "thoughts_and_dates/dated.h"
#include "thoughts_and_dates/form11.h"
#include "tictactoe/form9.h"
#include "tictactoe/tictacfrm.h"
#include "word_games/form6.h"
#include "word_games/hangman.h"

#include <QApplication>
#include <QIcon>

namespace {

// Each activity's window, by entry code. An entry with none opens the stand-in window
// until its activity is built.
void registerActivityWindows()
{
    vz::registerActivityWindow(vz::ActivityCode::ArticlesOfFaith, [] { return new vz::Form64; });
    vz::registerActivityWindow(vz::ActivityCode::ChurchHistoryActivity, [] { return new vz::Form8a; });
    vz::registerActivityWindow(vz::ActivityCode::ChurchHistoryReview, [] { return new vz::Form8a; });
    vz::registerActivityWindow(vz::ActivityCode::Twinspire1, [] { return new vz::Form3; });
    vz::registerActivityWindow(vz::ActivityCode::Twinspire2, [] { return new vz::Form3; });
    vz::registerActivityWindow(vz::ActivityCode::Crossword, [] { return new vz::Form25; });
    vz::registerActivityWindow(vz::ActivityCode::GospelTicTacToe, [] { return new vz::TicTacFrm; });
    vz::registerActivityWindow(vz::ActivityCode::KnowledgeTicTacToe, [] { return new vz::Form9; });
    for (int code : {vz::ActivityCode::Presidents, vz::ActivityCode::BooksOfMormon, vz::ActivityCode::BooksOfNewTestament})
        vz::registerActivityWindow(code, [] { return new vz::Form5; });
    vz::registerActivityWindow(vz::ActivityCode::WordScrambler, [] { return new vz::Form6; });
    vz::registerActivityWindow(vz::ActivityCode::Hangman, [] { return new vz::Hangman; });
    vz::registerActivityWindow(vz::ActivityCode::GeneralThoughts, [] { return new vz::Form11; });
    vz::registerActivityWindow(vz::ActivityCode::HumorousThoughts, [] { return new vz::Form11; });
    for (int code = vz::ActivityCode::StandardWorks; code <= vz::ActivityCode::LessonReview; ++code)
        vz::registerActivityWindow(code, [] { return new vz::Form9a; });
    vz::registerActivityWindow(vz::ActivityCode::MapOfEvents, [] { return new vz::Form7; });
    vz::registerActivityWindow(vz::ActivityCode::DateFunction, [] { return new vz::DateF; });
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setFont(vz::desktopFont());
    vz::ProgramFolder::setPath(QCoreApplication::applicationDirPath());
    // A save cut off by a crash or a kill leaves its new file beside the old one.
    vz::removeLeftoverSavesIn(vz::ProgramFolder::path());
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
