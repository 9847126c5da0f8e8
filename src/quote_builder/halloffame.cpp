/*
 * Builds and splits the texts that hold best results, judges whether a new result may take a slot,
 * and reads, writes or clears the records in the file. decodeHallOfFameRecord and hallOfFameRows
 * both split a text at its first "#", which is why hallOfFameName drops that character from a
 * typed name before it is encoded. Encoding, decoding and judging work on plain texts; only the
 * read, write and delete functions go to the file.
 */
#include "halloffame.h"

#include "platform/diskfiles.h"
#include "platform/programfolder.h"
#include "platform/textinput.h"
#include "shell/recordfile.h"

#include <algorithm>
#include <cstdint>

namespace vz {

// " 1:05 " gives 1 and 5, while "1:5", ":05" and "1:60" give none.
std::optional<std::pair<int, int>> parseClockText(const QString& text)
{
    const QString t = text.trimmed();
    const qsizetype colon = t.indexOf(QLatin1Char(':'));
    if (colon < 1 || t.size() - colon - 1 != 2)
        return std::nullopt;
    bool okMinutes = false;
    bool okSeconds = false;
    const QString m = t.left(colon);
    const QString s = t.mid(colon + 1);
    // Checked digit by digit because toInt alone would also take a sign, as in "+1:05".
    for (const QChar c : m + s) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    // Six digits fit an int; longer minutes leave okMinutes false and so are refused below.
    const int minutes = m.size() <= 6 ? m.toInt(&okMinutes) : 0;
    const int seconds = s.toInt(&okSeconds);
    if (!okMinutes || !okSeconds || seconds > 59)
        return std::nullopt;
    return std::make_pair(minutes, seconds);
}

// "RIVER# 851:05" splits into "RIVER", " 85" and "1:05": accuracy 85, 1 minute, 5 seconds.
std::optional<HallOfFameRecord> decodeHallOfFameRecord(const QString& text)
{
    const qsizetype hash = text.indexOf(QLatin1Char('#'));
    if (hash < 0)
        return std::nullopt;
    const QString accuracy = text.mid(hash + 1, 3);
    if (accuracy.size() < 3 || accuracy.trimmed().isEmpty())
        return std::nullopt;
    for (const QChar c : accuracy.trimmed()) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    const auto clock = parseClockText(text.mid(hash + 4));
    if (!clock)
        return std::nullopt;
    HallOfFameRecord record;
    record.name = text.left(hash);
    record.accuracy = accuracy.trimmed().toInt();
    record.minutes = clock->first;
    record.seconds = clock->second;
    record.time = text.mid(hash + 4);
    return record;
}

// The width of 3 puts the time four characters after the "#", where the decoder looks for it; an
// accuracy of more than three characters would shift it.
QString encodeHallOfFameRecord(const QString& name, int accuracy, const QString& time)
{
    return name + QLatin1Char('#') + QStringLiteral("%1").arg(accuracy, 3) + time;
}

// Both conditions must hold: against a stored 85 with 1:05, a 95 with 1:10 is refused. An exact
// tie takes the slot.
bool qualifiesForHallOfFame(const std::optional<HallOfFameRecord>& stored, int accuracy, const QString& time)
{
    if (!stored)
        return true;
    if (accuracy < stored->accuracy)
        return false;
    const auto clock = parseClockText(time);
    if (!clock)
        return false;
    if (clock->first != stored->minutes)
        return clock->first < stored->minutes;
    return clock->second <= stored->seconds;
}

QString hallOfFameName(const QString& typed)
{
    QString kept;
    for (const QChar c : typed) {
        if (c == QLatin1Char('#') || c.unicode() < 32 || c.unicode() == 127)
            continue;
        // Kept only what a record can store as itself.
        if (fromCp1252(toCp1252(QString(c))) != QString(c))
            continue;
        kept += c;
    }
    // The cut comes before the leading blanks go, so three blanks and ABCDEFGH leave ABCDE.
    QString name = kept.left(8);
    while (name.startsWith(QLatin1Char(' ')))
        name.remove(0, 1);
    // Upper case can lead out of Windows-1252, as it does for the micro sign, so each character is
    // tested again.
    QString upper;
    for (const QChar c : name.toUpper()) {
        if (fromCp1252(toCp1252(QString(c))) == QString(c))
            upper += c;
    }
    return isBlankText(upper) ? QString() : upper;
}

std::vector<HallOfFameRow> hallOfFameRows(const std::vector<QString>& records)
{
    std::vector<HallOfFameRow> rows;
    // Index n is record n + 1: index 5 is record 6, which is article 2 with 2 words per box.
    for (std::size_t n = 0; n < records.size() && n < std::size_t(kHallOfFameUsedRecords); ++n) {
        const QString& text = records[n];
        const qsizetype hash = text.indexOf(QLatin1Char('#'));
        if (hash < 0)
            continue;
        if (isBlankText(text.left(hash)))
            continue;
        HallOfFameRow row;
        row.article = int(n) / 4 + 1;
        row.wordsPerBox = int(n) % 4 + 1;
        row.name = text.left(hash);
        row.accuracy = text.mid(hash + 1, 3) + QLatin1Char('%');
        row.time = text.mid(hash + 4);
        rows.push_back(row);
    }
    return rows;
}

std::vector<QString> readHallOfFame(RecordFile& file)
{
    std::vector<QString> records;
    for (int n = 1; n <= kHallOfFameUsedRecords; ++n)
        records.push_back(file.readText(n));
    return records;
}

std::vector<QString> readHallOfFame()
{
    RecordFile file(kHallOfFameFile, kHallOfFameRecordLength);
    return readHallOfFame(file);
}

QString readHallOfFameRecord(int number)
{
    return ReadTextRecord(kHallOfFameFile, kHallOfFameRecordLength, number);
}

bool writeHallOfFameRecord(int number, const QString& text)
{
    // An entry that could not be saved is not held for the run: the list shows only
    // what the file holds.
    RecordFile file(kHallOfFameFile, kHallOfFameRecordLength, RecordFile::Access::ReadWrite,
                    RecordFile::FailedWrite::Dropped);
    return file.writeText(number, text);
}

QByteArray clearedHallOfFame(const QByteArray& old)
{
    const int total = kHallOfFameClearedRecords * kHallOfFameRecordLength;
    QByteArray record(kHallOfFameRecordLength, '\0');
    // A record starts with the text's length in two bytes, low byte first; zeros fill what the
    // text leaves of the 40 bytes.
    const QByteArray text = toCp1252(kEmptyHallOfFameRecord);
    record[0] = char(text.size() & 0xFF);
    record[1] = char((text.size() >> 8) & 0xFF);
    record.replace(2, text.size(), text);
    QByteArray content;
    content.reserve(total + std::max<qsizetype>(0, old.size() - total));
    for (int n = 0; n < kHallOfFameClearedRecords; ++n)
        content += record;
    // The cleared records cover 168 x 40 = 6720 bytes, so only a longer file has a tail to carry
    // over.
    if (old.size() > total)
        content += old.mid(total);
    return content;
}

bool deleteAllHallOfFameEntries()
{
    const QString path = ProgramFolder::resolve(kHallOfFameFile);
    // A file that can't be read is not replaced, so nothing beyond the cleared records
    // is lost; a file grown larger than any of ours keeps only them.
    const std::optional<QByteArray> old = ReadRecordFileToKeep(path);
    // The test of old comes first, so a failed read ends here without a write.
    return old && saveWholeFile(path, clearedHallOfFame(*old)) == SaveResult::Saved;
}

} // namespace vz
