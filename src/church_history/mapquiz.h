#pragma once
// The rules of the map quiz, with no widgets: the asking order (every askable question
// once before any repeats), the two states that gate a marker click, judging, the
// running score, and which place picture goes with an answered question.

#include "church_history/mapfile.h"

#include <QString>
#include <array>
#include <vector>

namespace vz {

class RandomSource;

// Marker index i (0 to 10) answers the records whose MarkerNumber is i + 1.
QString markerCaption(int index);  // "&1" to "&9", "&A", "&B"
QString markerPlaceLabel(int index); // the place label shown when the answer is revealed
// The first answer line after a wrong answer, naming the right marker.
QString correctAnswerText(int rightIndex);

struct PlacePicture {
    int place = -1; // row of the table, -1 for none
    QString key;    // file name without ".bmp"
    QString caption;
};

inline constexpr int kPlacePictureCount = 13;
const std::array<PlacePicture, kPlacePictureCount>& placePictureTable();
// The picture after record `recordNumber` was answered; rightIndex is its marker index.
// Records 25 and 27 show Nauvoo, record 16 the Sacred Grove, whatever their marker.
PlacePicture placePictureFor(int recordNumber, int rightIndex);

enum class MapGate {
    Judged,
    NotStarted,      // no Start yet: "Please Click Start to Begin"
    AlreadyAnswered, // "Please Click Next to Continue"
};

struct MapVerdict {
    MapGate gate = MapGate::NotStarted;
    bool right = false;
    int clicked = -1;
    int rightIndex = -1;
    int recordNumber = 0;
};

class MapQuiz {
public:
    // Everything back to nothing read and nothing asked (the window's load and unload).
    void clear();
    // Takes the read file; AwaitingStart follows from usable content.
    void setContent(MapFileContent content);
    const MapFileContent& content() const { return m_content; }
    int questionCount() const { return int(m_content.records.size()); }
    const MapQuestionRecord* record(int recordNumber) const;

    // A new random order of the askable record numbers; the position goes back to 0.
    void shuffle(RandomSource* random);
    const std::vector<int>& order() const { return m_order; }
    int orderPosition() const { return m_position; }
    // Every question of the order has been asked: the next one reshuffles first.
    bool orderExhausted() const { return m_position >= int(m_order.size()); }
    // Moves to the next question of the order (none when it is exhausted).
    void advance();
    // The record number of the question shown, 0 before the first.
    int currentRecordNumber() const;
    const MapQuestionRecord* currentRecord() const { return record(currentRecordNumber()); }

    bool awaitingStart() const { return m_awaitingStart; }
    bool awaitingAnswer() const { return m_awaitingAnswer; }

    // A click on marker `index`: the gates, then the verdict and the score.
    MapVerdict answer(int index);

    int answeredCount() const { return m_answered; }
    int rightCount() const { return m_right; }
    int wrongCount() const { return m_wrong; }
    // Whole percent of the answers that were right, rounded down, exactly.
    int rightPercent() const;

private:
    MapFileContent m_content;
    std::vector<int> m_order;
    int m_position = 0;
    bool m_awaitingStart = false;
    bool m_awaitingAnswer = false;
    int m_answered = 0;
    int m_right = 0;
    int m_wrong = 0;
};

} // namespace vz
