/*
 * Fills the launcher's table that maps an activity's entry code to a function that creates its
 * window. Each entry is a small factory returning a newly allocated window, so registering builds
 * no window and one appears only when a factory is called. Several codes share a window class.
 */
#include "activities/activitywindows.h"

#include "church_history/form7.h"
#include "church_history/form8a.h"
#include "crossword/form25.h"
#include "matching/form3.h"
#include "ordering/form5.h"
#include "quote_builder/form64.h"
#include "scripture_quiz/form9a.h"
#include "shell/activitycodes.h"
#include "shell/launcher.h"
#include "thoughts_and_dates/dated.h"
#include "thoughts_and_dates/form11.h"
#include "tictactoe/form9.h"
#include "tictactoe/tictacfrm.h"
#include "word_games/form6.h"
#include "word_games/hangman.h"

namespace vz {

void registerActivityWindows()
{
    registerActivityWindow(ActivityCode::ArticlesOfFaith, [] { return new Form64; });
    registerActivityWindow(ActivityCode::ChurchHistoryActivity, [] { return new Form8a; });
    registerActivityWindow(ActivityCode::ChurchHistoryReview, [] { return new Form8a; });
    registerActivityWindow(ActivityCode::Twinspire1, [] { return new Form3; });
    registerActivityWindow(ActivityCode::Twinspire2, [] { return new Form3; });
    registerActivityWindow(ActivityCode::Crossword, [] { return new Form25; });
    registerActivityWindow(ActivityCode::GospelTicTacToe, [] { return new TicTacFrm; });
    registerActivityWindow(ActivityCode::KnowledgeTicTacToe, [] { return new Form9; });
    // The factory captures nothing, so Form5 is not told here which of the three codes opened it;
    // the same holds for the other shared classes.
    for (int code : {ActivityCode::Presidents, ActivityCode::BooksOfMormon, ActivityCode::BooksOfNewTestament})
        registerActivityWindow(code, [] { return new Form5; });
    registerActivityWindow(ActivityCode::WordScrambler, [] { return new Form6; });
    registerActivityWindow(ActivityCode::Hangman, [] { return new Hangman; });
    registerActivityWindow(ActivityCode::GeneralThoughts, [] { return new Form11; });
    registerActivityWindow(ActivityCode::HumorousThoughts, [] { return new Form11; });
    // Covers each number from StandardWorks to LessonReview, both included, so a code given a
    // value in between gets Form9a as well.
    for (int code = ActivityCode::StandardWorks; code <= ActivityCode::LessonReview; ++code)
        registerActivityWindow(code, [] { return new Form9a; });
    registerActivityWindow(ActivityCode::MapOfEvents, [] { return new Form7; });
    registerActivityWindow(ActivityCode::DateFunction, [] { return new DateF; });
}

} // namespace vz
