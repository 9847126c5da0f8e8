#pragma once
// The 29 entries of the top toolbar, numbered the same in the main window and in every
// activity window: texts, main-window menu entries, windows, and what opening an entry
// sets. One table, read by the launcher and by every activity window.

#include <QString>
#include <cstdint>
#include <span>

namespace vz {

namespace ActivityCode {
inline constexpr int None = 0;
inline constexpr int MainMenu = 1;
inline constexpr int ArticlesOfFaith = 2;
inline constexpr int BooksOfMormon = 3;
inline constexpr int BooksOfNewTestament = 4;
inline constexpr int Crossword = 5;
inline constexpr int Twinspire1 = 6;
inline constexpr int Twinspire2 = 7;
inline constexpr int GospelTicTacToe = 8;
inline constexpr int Hangman = 9;
inline constexpr int KnowledgeTicTacToe = 10;
inline constexpr int Presidents = 11;
inline constexpr int WordScrambler = 12;
inline constexpr int ChurchHistoryActivity = 13;
inline constexpr int ChurchHistoryReview = 14;
inline constexpr int MapOfEvents = 15;
inline constexpr int GeneralThoughts = 16;
inline constexpr int HumorousThoughts = 17;
inline constexpr int StandardWorks = 18;
inline constexpr int BookOfMormon = 19;
inline constexpr int NewTestament = 20;
inline constexpr int OldTestament = 21;
inline constexpr int DoctrineAndCovenants = 22;
inline constexpr int LessonActivity = 23;
inline constexpr int LessonReview = 24;
inline constexpr int DateFunction = 25;
inline constexpr int FamilyNames = 26;
inline constexpr int SoundInformation = 27;
inline constexpr int Help = 28;
inline constexpr int Exit = 29;
inline constexpr int Count = 29;
inline bool isActivity(int code) { return code >= 2 && code <= 25; }
} // namespace ActivityCode

// One shared input set by an entry before its window is shown, in table order.
struct ActivityInput {
    enum class Variable { ActivityVariant, ReviewMode, ScriptureVolume, LessonScriptures, MatchLevelFlag, ThoughtKind };
    Variable variable;
    std::int16_t value;
};

struct ActivityEntry {
    int code;
    const char* toolbarText;   // the button's stored text ("&&" a literal "&")
    const char* menuName;      // objectName of the main window's menu action; "" for none
    const char* menuCaption;
    const char* parentMenu;    // objectName of the menu that holds it
    const char* windowName;    // the window that serves the entry
    const char* caption;       // caption given to the window before it shows; "" for none
    const char* launchTitle;   // the main window's caption while it opens the entry
    std::span<const ActivityInput> inputs;
};

// Entries 1 to 29, indexed by code - 1.
std::span<const ActivityEntry> activityEntries();
// The entry of a code 1 to 29, or nullptr.
const ActivityEntry* activityEntry(int code);

// Sets the shared inputs of an activity entry in their order.
void applyActivityInputs(int code);

} // namespace vz
