// Written by tools/crossword/layout.py from tools/crossword/anysubject.txt; edit that, not this.
#include "crossword/builtinpuzzles.h"

namespace vz {

// Returns the one table that writeStore searches by level and number, taking the first match, so
// each pair must occur once: a second record with the same pair would not be reached. Within a
// record, list order decides the slots, as down[0] goes to slot 1, down[1] to slot 2 and so on.
// Answers are compared exactly by checkCrossword, so their capitals matter.
const std::vector<BuiltInPuzzle>& builtInPuzzles()
{
    // In a pattern, 1 marks a cell where an entry begins, a blank another letter cell and * a cell
    // in no entry. An entry's start is a cell index counted from 0 along the rows, so it must
    // point at a 1, and crossing words must agree. Puzzle 2 has 13 columns: END, down from 4,
    // takes cells 4, 17 and 30, sharing N with NORTHPOLE at 17 and D with TIRED, which runs from
    // 26 to 30. Puzzle 7 has 18 columns, so its 144 characters make 8 rows.
    static const std::vector<BuiltInPuzzle> puzzles = {
        {0, 2, "1 1 1*****1*1 * *1  111   1    **1   *  * ***1   ** 1  1*** **1   *1  1   * * *** * ***1   *** *1   * **",
         {
             {"  1", "AUTUMN", "ONE OF THE FOUR SEASONS", "0"},
             {"  2", "PURPLE", "COLOR BETWEEN RED AND BLUE", "2"},
             {"  3", "END", "TO FINISH OR REACH TERMINATION", "4"},
             {"  4", "TOP", "REFERRED TO AS THE PEAK OR SUMMIT", "10"},
             {"  5", "BELIEVE", "TO SURMISE OR ASSUME AS POSSIBLE", "12"},
             {"  7", "TRAIL", "A FOOTPATH IS ONE", "20"},
             {"  8", "HER", "PRONOUN, OBJECTIVE CASE OF SHE", "21"},
             {"  9", "PAN", "A KETTLE OR A POT MAY BE ONE", "22"},
             {"14", "EGGS", "BIRDS PRODUCE THESE", "55"},
             {"15", "PAIN", "AN ACHE OR SORENESS", "62"},
             {"17", "RUN", "TO BOLT, DART OR DASH", "70"},
         },
         {
             {"  1", "APPLE", "RED DELICIOUS, ROME ARE TWO TYPES", "0"},
             {"  6", "NORTHPOLE", "NORTHERN MOST POINT OF THE EARTH", "17"},
             {"10", "TIRED", "BUSHED, EXHAUSTED", "26"},
             {"11", "REAP", "TO GATHER OR HARVEST", "33"},
             {"12", "WARN", "TO CAUTION OR ADVISE", "45"},
             {"13", "MULE", "HYBRID BETWEEN HORSE AND DONKEY", "52"},
             {"15", "PIE", "A DELICIOUS PASTRY TYPE DESERT", "62"},
             {"16", "EGGROLL", "EGG-DOUGH SHELL FILLED W/VEGIES", "67"},
             {"18", "GIVE", "CONTRIBUTE OR DONATE TO A CAUSE", "87"},
             {"19", "NOUN", "WORD THAT IS NAME OF SOMETHING", "96"},
         }},
        {1, 7, "1   1 1 1*****1  1 *** * *1 1 1  ** 1 1    * * * *1    * * *1      * ** 1    *** * * **1   * **1**1     1** *1     * * * * ** ***** ** *****1   ",
         {
             {"  1", "PACKET", "A SMALL BUNDLE OR PACKAGE", "0"},
             {"  2", "CACHE", "A HIDDEN STASH", "4"},
             {"  3", "PELT", "A COAT, FUR OR SKIN", "6"},
             {"  4", "ELIGIBLE", "TO BE QUALIFIED OR SUITABLE", "8"},
             {"  5", "EDDY", "PART OF A RIVER SWIRL OR WHIRLPOOL", "14"},
             {"  6", "DEDICATE", "TO COMMIT, DEVOTE OR PLEDGE", "17"},
             {"  8", "GOTHIC", "NORTHERN FRANCE ARCHITECTURE", "28"},
             {"  9", "AGNAIL", "A SORE ABOUT THE FINGERNAIL", "30"},
             {"11", "BARGE", "FLAT BOTTOM TRANSPORT BOAT", "38"},
             {"16", "YEA", "YES IN ORAL VOTING", "95"},
             {"18", "FOG", "A MIST, OR LOW HANGING CLOUD", "104"},
         },
         {
             {"  1", "PRINCIPLE", "FUNDAMENTAL LAW OR DOCTRINE", "0"},
             {"  5", "EGAD", "USED AS A MILD OATH", "14"},
             {"  7", "LAGGARD", "A LOAFER OR SLOWPOKE", "26"},
             {"10", "CUBICAL", "SHAPED LIKE A CUBE", "36"},
             {"12", "DEAD", "EXTINCT OR DECEASED", "50"},
             {"13", "TIGHTEN", "TO SECURE OR MAKE TAUT", "60"},
             {"14", "EERIE", "GHOSTLY OR SPOOKY", "72"},
             {"15", "ARC", "AN ARCH OR BOW IS ONE", "87"},
             {"17", "BAILIFF", "MINOR OFFICER IN SOME COURTS", "98"},
             {"19", "CEASED", "HALTED OR ADJOURNED", "109"},
             {"20", "GIBE", "TO UTTER TAUNTING WORDS", "140"},
         }},
    };
    // The table is built on the first call and lives until the program ends, so callers may keep
    // the reference.
    return puzzles;
}

} // namespace vz
