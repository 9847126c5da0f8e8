#include "activitycodes.h"

#include "appstate.h"

#include <array>

namespace vz {

namespace {

using V = ActivityInput::Variable;

constexpr std::array<ActivityInput, 1> kVariant2{{{V::ActivityVariant, 2}}};
constexpr std::array<ActivityInput, 1> kVariant3{{{V::ActivityVariant, 3}}};
constexpr std::array<ActivityInput, 1> kVariant1{{{V::ActivityVariant, 1}}};
constexpr std::array<ActivityInput, 1> kVariant999{{{V::ActivityVariant, 999}}};
constexpr std::array<ActivityInput, 1> kMatch1{{{V::MatchLevelFlag, 1}}};
constexpr std::array<ActivityInput, 1> kMatch0{{{V::MatchLevelFlag, 0}}};
constexpr std::array<ActivityInput, 1> kReview0{{{V::ReviewMode, 0}}};
constexpr std::array<ActivityInput, 2> kChurchReview{{{V::LessonScriptures, 0}, {V::ReviewMode, 1}}};
constexpr std::array<ActivityInput, 1> kThought0{{{V::ThoughtKind, 0}}};
constexpr std::array<ActivityInput, 1> kThought1{{{V::ThoughtKind, 1}}};
constexpr std::array<ActivityInput, 3> kVolume5{{{V::LessonScriptures, 0}, {V::ReviewMode, 0}, {V::ScriptureVolume, 5}}};
constexpr std::array<ActivityInput, 3> kVolume3{{{V::LessonScriptures, 0}, {V::ReviewMode, 0}, {V::ScriptureVolume, 3}}};
constexpr std::array<ActivityInput, 3> kVolume1{{{V::LessonScriptures, 0}, {V::ReviewMode, 0}, {V::ScriptureVolume, 1}}};
constexpr std::array<ActivityInput, 3> kVolume2{{{V::LessonScriptures, 0}, {V::ReviewMode, 0}, {V::ScriptureVolume, 2}}};
constexpr std::array<ActivityInput, 3> kVolume4{{{V::LessonScriptures, 0}, {V::ReviewMode, 0}, {V::ScriptureVolume, 4}}};
constexpr std::array<ActivityInput, 2> kLesson{{{V::LessonScriptures, 1}, {V::ReviewMode, 0}}};
constexpr std::array<ActivityInput, 2> kLessonReview{{{V::LessonScriptures, 1}, {V::ReviewMode, 2}}};

const std::array<ActivityEntry, ActivityCode::Count> kEntries{{
    {1, "Main Menu", "", "", "", "", "", "", {}},
    {2, "Articles Of Faith", "mAA", "&Articles of Faith", "mA", "Form64", "", "Articles of Faith", {}},
    {3, "Books of the Book Of Mormon", "mABM", "Books of the &Book of Mormon", "mA", "Form5",
     "Books of the Book of Mormon", "Books of the Book of Mormon", kVariant2},
    {4, "Books of the New Testament", "mANT", "Books of the &New Testament", "mA", "Form5",
     "Books of the New Testament", "Books of the New Testament", kVariant3},
    {5, "Crossword Puzzles", "mAC", "&Crossword Puzzles", "mA", "Form25", "", "Crossword Puzzles", {}},
    {6, "Twinspire 1", "mAG1", "Twinspire &1", "mA", "Form3", "", "Twinspire 1", kMatch1},
    {7, "Twinspire 2", "mAG2", "Twinspire &2", "mA", "Form3", "", "Twinspire 2", kMatch0},
    {8, "Gospel Tic-Tac-Toe", "mAG", "&Gospel Tic-Tac-Toe", "mA", "TicTacFrm", "", "Gospel Tic-Tac-Toe", {}},
    {9, "Hangman", "mAH", "&Hangman Activity", "mA", "Hangman", "", "Hangman", {}},
    {10, "Knowledge Tic-Tac-Toe", "mAGTTT", "&Knowledge Tic-Tac-Toe", "mA", "Form9", "", "Knowledge Tic-Tac-Toe", {}},
    {11, "Presidents of the Church", "mAP", "&Presidents of the Church", "mA", "Form5",
     "Presidents of the Church", "Presidents of the Church", kVariant1},
    {12, "Word Scrambler", "mAW", "&Word Scrambler", "mA", "Form6", "", "Word Scrambler", {}},
    {13, "Church History Activity", "mCHA", "Church History &Activity", "mCH", "Form8a", "",
     "Church History Activity", kReview0},
    {14, "Church History Review", "mCHR", "Church History &Review", "mCH", "Form8a", "Church History Review",
     "Church History Review", kChurchReview},
    {15, "Map Of Historical Events", "mCHM", "&Map of Historical Events", "mCH", "Form7", "",
     "Map of Historical Events", kVariant999},
    {16, "General Thoughts", "mTG", "&General Thoughts", "mT", "Form11", "", "General Thoughts", kThought0},
    {17, "Humorous Thoughts", "mTH", "&Humorous Thoughts", "mT", "Form11", "", "Humorous Thoughts", kThought1},
    {18, "Standard Works", "mSS", "&Standard Works", "mS", "Form9a", "The Standard Works", "Standard Works", kVolume5},
    {19, "Book Of Mormon", "mSBM", "&Book of Mormon", "mS", "Form9a", "Book of Mormon", "Book of Mormon", kVolume3},
    {20, "New Testament", "mSNT", "&New Testament", "mS", "Form9a", "New Testament", "New Testament", kVolume1},
    {21, "Old Testament", "mSOT", "&Old Testament", "mS", "Form9a", "Old Testament", "Old Testament", kVolume2},
    {22, "D. && C./Pearl Of Great Price", "mSDC", "&D. && C. Pearl of Great Price", "mS", "Form9a",
     "Doctrine and Covenants  Pearl of Great Price", "D. & C. Pearl of Great Price", kVolume4},
    {23, "Lesson Scriptures Activity", "mSDA", "Discussion Scriptures &Activity", "mS", "Form9a",
     "Lesson Scriptures Activity", "Lesson Scriptures Activity", kLesson},
    {24, "Lesson Scriptures Review", "mSDR", "Discussion Scriptures &Review", "mS", "Form9a",
     "Lesson Scriptures Review", "Lesson Scriptures Review", kLessonReview},
    {25, "Date Function", "mTDate", "Date F&unction", "mU", "DateF", "", "Date Function", {}},
    {26, "Family Name Entry Screen", "mUF", "&Family Names Entry Screen", "mU", "Form12", "", "", {}},
    {27, "Sound Information", "mUSd", "&Sound Information", "mU", "Form2", "", "", {}},
    {28, "Help", "mHPO", "Program Overview", "mH", "", "", "", {}},
    {29, "Exit", "mOExit", "E&xit", "mO", "", "", "", {}},
}};

std::int16_t& variableOf(AppState& state, V variable)
{
    switch (variable) {
    case V::ActivityVariant: return state.ActivityVariant;
    case V::ReviewMode: return state.ReviewMode;
    case V::ScriptureVolume: return state.ScriptureVolume;
    case V::LessonScriptures: return state.LessonScriptures;
    case V::MatchLevelFlag: return state.MatchLevelFlag;
    case V::ThoughtKind: break;
    }
    return state.ThoughtKind;
}

} // namespace

std::span<const ActivityEntry> activityEntries()
{
    return kEntries;
}

const ActivityEntry* activityEntry(int code)
{
    if (code < 1 || code > ActivityCode::Count)
        return nullptr;
    return &kEntries[std::size_t(code - 1)];
}

void applyActivityInputs(int code)
{
    const ActivityEntry* entry = activityEntry(code);
    if (!entry)
        return;
    for (const ActivityInput& input : entry->inputs)
        variableOf(appState(), input.variable) = input.value;
}

} // namespace vz
