#pragma once
// "Map1.Fil", the question file of the map quiz: records of four fields (the marker that
// answers, the question, the answer, a further fact), read in order. A record's place in
// the file is its record number, which some place pictures are keyed by.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace vz {

class DelimitedTextFile;

inline constexpr int kMapMarkerCount = 11;
// The window holds this many records; any beyond are not read.
inline constexpr int kMapFileCapacity = 75;

struct MapQuestionRecord {
    std::int16_t MarkerNumber = 0; // 1 to 9, 10 for "A", 11 for "B"
    QString QuestionText;
    QString AnswerText;
    QString AdditionalInfo;

    // A record naming no marker keeps its record number but is never asked.
    bool askable() const { return MarkerNumber >= 1 && MarkerNumber <= kMapMarkerCount; }
};

struct MapFileContent {
    bool opened = false;
    // Record n at index n - 1.
    std::vector<MapQuestionRecord> records;
    // For a developer: why the content can't be played, empty when it can.
    QString reason;

    int askableCount() const;
    // Opened and at least one record can be asked.
    bool usable() const { return opened && askableCount() > 0; }
};

inline const QString kMapFileName = QStringLiteral("Map1.Fil");

// Reads "Map1.Fil" from the program folder, read-only.
MapFileContent ReadMapFile();
MapFileContent readMapFile(DelimitedTextFile& file);
MapFileContent readMapBytes(const QByteArray& bytes);

} // namespace vz
