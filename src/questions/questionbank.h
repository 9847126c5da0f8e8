#pragma once
// Question banks: a question file held in memory with per-section counts, used marks and
// displayed counts; drawing a question not yet asked; preparing the four choices.
// Shared by the scripture quiz window and the tic-tac-toe windows.

#include "questions/questionfile.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace vz {

class RandomSource;

// The question in hand: what a draw and PrepareChoices fill, and the window judges by.
struct QuestionInHand {
    std::int16_t DrawnRecord = 0;
    // 0 the drawn answer field; 1 the correct answer; 2 to 4 the wrong answers.
    std::array<QString, 5> AnswerParts;
    // 1 the question as shown; 2 the correct answer; 3 to 6 the choices A to D
    // (element 0 unused).
    std::array<QString, 7> QuestionParts;
    // 0 to 3: the choice (A to D) holding the correct answer.
    std::int16_t RightChoice = 0;
    // 1000: PrepareChoices asks for another question; 0 otherwise; the window sets 500
    // once the answer is judged.
    std::int16_t DrawResult = 0;

    // Empties QuestionParts and AnswerParts.
    void clearParts();
    // Choice A to D as slot 0 to 3; empty for any other slot.
    QString choice(int slot) const;
    // An answer is right exactly when it is the slot holding the correct answer (not
    // when its text merely ends with it).
    bool isRightChoice(int slot) const { return slot >= 0 && slot <= 3 && slot == RightChoice; }
};

// How reading a question file went.
struct QuestionFileCheck {
    enum class Status {
        Usable,
        NotOpened,         // missing or unreadable
        CutShort,          // ended before its last section began
        FirstRecordsEmpty, // one of the tested fields of the sections' first records is empty
        NoUsableQuestion,  // a section without a record that has both fields
    };
    Status status = Status::NotOpened;
    // The section at fault, 1-based; 0 when none.
    int section = 0;
    // Sections that held more records than their capacity; those over it were dropped.
    std::vector<int> overfullSections;
    // For a developer: which file and what is wrong; empty when usable.
    QString reason;

    bool usable() const { return status == Status::Usable; }
};

// The window's loading-failure path (ShowFilesLoadError, LoadFailed, CloseOnLoadError)
// follows any check that is not usable.

enum class DrawStatus {
    Drawn,
    // The level has no record that can be asked this way (none with both fields, or in
    // self-judged mode none without code 1). The window says so with
    // ShowDirectionsWarning and kNoQuestionsThisWay, and asks nothing.
    NothingToAsk,
};

inline const QString kNoQuestionsThisWay =
    QStringLiteral("There are no questions of this level that can be asked this way.");

class QuestionBank {
public:
    // Called with the level (section) 1 to N just reset because all its records had been
    // drawn; it shows the restart message (none when unset).
    using RestartAnnouncer = std::function<void(int level)>;

    QuestionBank() = default;
    explicit QuestionBank(QuestionFile file);

    const QuestionFile& file() const { return m_file; }
    // Sets the layout and empties the bank.
    void setFile(QuestionFile file);
    // Reads the file's content from these bytes instead of the program folder: a file
    // held in memory (the fuzz targets).
    void setFileBytes(QByteArray bytes) { m_bytes = std::move(bytes); }
    void setRestartAnnouncer(RestartAnnouncer announcer) { m_announce = std::move(announcer); }

    // Empties every record, count and mark (the window's load and unload).
    void clear();

    // Reads the file and checks it. When usable the records and SectionCounts are
    // replaced and the marks and DisplayedCounts kept; otherwise the bank is left as it
    // was. Reads the file once; never retries.
    QuestionFileCheck ReadQuestionFile();

    // Draws a record of level (section) 1 to N not drawn since the level's last reset
    // into question (DrawnRecord, QuestionParts 1, AnswerParts 0), marking and counting
    // it. When every record had been drawn the level is reset first and the restart
    // announced. A drawn empty record stays marked and counted, the file is read again
    // and another record drawn. selfJudgedMode only decides whether records with code 1
    // count as askable; PrepareChoices still asks for the redraw. An out-of-range level
    // or one with nothing askable gives NothingToAsk and changes nothing.
    DrawStatus DrawQuestion(int level, QuestionInHand& question, bool selfJudgedMode = false);

    // Whether level holds a record with both fields, and in self-judged mode without
    // code 1.
    bool hasAskableQuestion(int level, bool selfJudgedMode) const;

    // Per section 1 to N (0 or empty outside).
    int sections() const { return m_file.sections(); }
    int capacity(int section) const;
    std::int16_t SectionCount(int section) const;
    std::int16_t DisplayedCount(int section) const;
    // Mark of position 1 to capacity: 1 drawn since the last reset, else 0.
    std::int16_t UsedMarks(int section, int position) const;
    QString questionText(int section, int record) const;
    QString answerField(int section, int record) const;

    // For draws of their own (the lesson scriptures): each checks its indexes.
    void setUsedMark(int section, int position, std::int16_t mark);
    void setDisplayedCount(int section, std::int16_t count);
    // All marks of the section 0 and its DisplayedCount 0.
    void resetSection(int section);
    // A random record 1 to SectionCount not marked used, as DrawQuestion picks it:
    // n x r + 1 drawn again while used, a bounded number of times, then the next unused
    // record from there. 0 when the section has no unused record.
    int drawUnusedRecord(int section) const;

private:
    struct Section {
        std::vector<QString> questions;
        std::vector<QString> answers;
        std::vector<std::int16_t> marks; // capacity long
        std::int16_t displayed = 0;
    };
    const Section* sectionAt(int section) const;
    Section* sectionAt(int section);

    QuestionFile m_file;
    std::optional<QByteArray> m_bytes;
    std::vector<Section> m_sections;
    RestartAnnouncer m_announce;
};

// Splits AnswerParts 0 into AnswerParts 1 to 4, places the four answers in random order
// as choices A to D (RightChoice the one holding the correct answer), sets
// QuestionParts 2 to the correct answer and applies the question's code to
// QuestionParts 1. DrawResult becomes 1000 for code 1 in self-judged mode, else 0.
// Draws through drawFrom(*services().random, 4).
void PrepareChoices(QuestionInHand& question, bool selfJudgedMode);
void PrepareChoices(QuestionInHand& question, bool selfJudgedMode, RandomSource& random);

// The scripture quiz window's state the all-displayed message depends on.
struct AllDisplayedState {
    std::int16_t ScriptureVolume = 0;
    QString headingText; // the heading panel: the volume drawn in the Standard Works
    std::int16_t LessonScriptures = 0;
    std::int16_t ReviewMode = 0;
};

// The item text of the scripture quiz's all-displayed message for n (points 10 to 40,
// or a lesson section 1 to 6); empty when no message is shown (the lesson review).
QString AllDisplayedItems(int n, const AllDisplayedState& state);
// AnnounceRestartWithBeep with that text, or nothing when it is empty.
void ShowAllDisplayedMessage(int n, const AllDisplayedState& state);

// Ready-made announcers: the scripture quiz's (level L announces 10 x L points, with
// the state read at the moment of the restart) and the tic-tac-toe games' ("Level L
// questions for this Topic", no beep).
QuestionBank::RestartAnnouncer scriptureQuizAnnouncer(std::function<AllDisplayedState()> state);
QuestionBank::RestartAnnouncer ticTacToeAnnouncer();

// The Standard Works: DrawnVolume 1 to 4, each equally likely, and the heading panel's
// name of volume 1 to 4 ("Doc. and Cov.   Pearl of Great Price", three blanks).
std::int16_t DrawStandardWorksVolume();
QString VolumeHeading(int volume);

} // namespace vz
