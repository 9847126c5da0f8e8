#pragma once
// The question file format shared by the scripture quiz and the tic-tac-toe games: a
// sectioned text file of records (question text, answer field), and the readers' tables
// of files and capacities.

#include <QString>
#include <array>
#include <vector>

namespace vz {

// One question file as one reader sees it: its bare name and the capacity N of each
// section (a section closed by "END" holds at most N - 1 records, the last one N).
struct QuestionFile {
    QString name;
    std::vector<int> capacities;

    int sections() const { return int(capacities.size()); }

    // The scripture quiz: ScriptureVolume 1 to 4 (one volume each) and 6 (the lesson
    // scriptures); any other value gives an empty layout.
    static QuestionFile forScriptureVolume(int scriptureVolume);
    // The files the Standard Works read, in reading order (volumes 1 to 4).
    static std::array<QuestionFile, 4> standardWorks();
    // Gospel Tic-Tac-Toe (TicTacFrm) and Knowledge Tic-Tac-Toe (Form9): banks 1 to 4 at
    // index 0 to 3.
    static std::array<QuestionFile, 4> ticTacFrmBanks();
    static std::array<QuestionFile, 4> form9Banks();
};

// An answer field: an unused prefix, then four answers each closed by "*" (the correct
// one first), then an unused rest.
struct AnswerField {
    std::array<QString, 4> answers;
    // Four segments, each non-empty and closed by its own "*". A field that is not so
    // still splits (as parse does), but its answers are not what its writer meant.
    bool wellFormed = false;

    // Splits exactly as the choices are prepared: a segment's closing "*" is looked
    // for from its second character on, and without a fifth "*" the fourth answer is
    // empty.
    static AnswerField parse(const QString& field);
};

// The longest question (in characters, as shown) that the question panels of the quizzes
// show whole at 1024 x 768 in both display modes, wrapped and made smaller down to the
// least readable size. The file format itself sets no length; question files keep to this.
inline constexpr int kLongestShownQuestion = 500;

// The digit 1 to 9 that may open a question text; 0 when there is none (the digit 0,
// any other character or an empty text).
struct QuestionCode {
    static int of(const QString& questionText);
};

} // namespace vz
