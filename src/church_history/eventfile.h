#pragma once
// The church-history event file "Tln10.Fil": records of three fields (the year, the
// event as asked, more about it with "*" for a line break), read in file order. A
// record's place in the file, from 1, is its number; the event pictures are keyed by it.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace vz {

class DelimitedTextFile;

inline const QString kEventFileName = QStringLiteral("Tln10.Fil");
// The window holds this many records; any beyond are not read.
inline constexpr int kEventCapacity = 110;

struct EventRecord {
    std::int16_t year = 0;
    QString text;
    QString info; // line breaks as CR
};

struct EventFile {
    bool opened = false;
    std::vector<EventRecord> records; // record n at index n - 1
    // The file ended inside a record, which was dropped.
    bool cutShort = false;
    // Records beyond the capacity were left unread.
    bool overLong = false;

    // A file that opens but holds no whole record can't be played.
    bool usable() const { return opened && !records.empty(); }
    int count() const { return int(records.size()); }
};

// "*" becomes CR; nothing else changes.
QString eventInfoWithLineBreaks(QString info);

// A year field that is not a number reads 0 and the record is kept.
EventFile readEventFile(DelimitedTextFile& file);
EventFile readEventFileBytes(const QByteArray& bytes);
// The program folder's file, opened read-only.
EventFile ReadEventFile();

} // namespace vz
