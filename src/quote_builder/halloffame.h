#pragma once
// "QuotHof.Fil": one best result for each article and words-per-box setting, record
// (article - 1) x 4 + words per box, 40-byte records each holding a text such as
// "RIVER# 851:05": the name, "#", the accuracy in three characters, the time.

#include <QString>
#include <optional>
#include <vector>

namespace vz {

class RecordFile;

inline const QString kHallOfFameFile = QStringLiteral("QuotHof.Fil");
inline constexpr int kHallOfFameRecordLength = 40;
inline constexpr int kHallOfFameUsedRecords = 52;
inline constexpr int kHallOfFameClearedRecords = 168;
// A free slot as "Delete All Entries" writes it.
inline const QString kEmptyHallOfFameRecord = QStringLiteral(" #       ");

inline int hallOfFameRecordNumber(int article, int wordsPerBox)
{
    return (article - 1) * 4 + wordsPerBox;
}

struct HallOfFameRecord {
    QString name;
    int accuracy = 0;
    int minutes = 0;
    int seconds = 0;
    QString time; // as stored
};

// The stored result, or none for a free slot: no "#", an accuracy of three blanks, or an
// accuracy or time that cannot be read.
std::optional<HallOfFameRecord> decodeHallOfFameRecord(const QString& text);
QString encodeHallOfFameRecord(const QString& name, int accuracy, const QString& time);

// Minutes and seconds of "m:ss"; none when it is not that form.
std::optional<std::pair<int, int>> parseClockText(const QString& text);

// A free slot is always taken; otherwise the accuracy must not be lower and the time not
// longer (minutes first, then seconds).
bool qualifiesForHallOfFame(const std::optional<HallOfFameRecord>& stored, int accuracy, const QString& time);

// The name as stored: "#", control characters and characters Windows-1252 lacks
// removed, the first 8 characters, leading blanks dropped, upper case. Empty means
// nothing is written.
QString hallOfFameName(const QString& typed);

// Rows of the hall-of-fame view: records 1 to 52 with a name, in order.
struct HallOfFameRow {
    int article = 0;
    int wordsPerBox = 0;
    QString name;
    QString accuracy; // the three stored characters followed by "%"
    QString time;
};
std::vector<HallOfFameRow> hallOfFameRows(const std::vector<QString>& records);

// Records 1 to 52 of an open record file (the program folder's or one in memory).
std::vector<QString> readHallOfFame(RecordFile& file);
// The content "Delete All Entries" makes of old: records 1 to 168 free slots, the bytes
// after them kept.
QByteArray clearedHallOfFame(const QByteArray& old);

// File access through the program folder.
std::vector<QString> readHallOfFame();            // records 1 to 52
QString readHallOfFameRecord(int number);
// False when the record could not be written; the file keeps its old entry, and reads
// give it, not the one that failed.
bool writeHallOfFameRecord(int number, const QString& text);
// Records 1 to 168 become free slots in one replace of the file; bytes after them stay.
bool deleteAllHallOfFameEntries();

} // namespace vz
