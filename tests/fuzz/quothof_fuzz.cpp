// The fuzzer's bytes as "QuotHof.Fil", held in memory: the hall-of-fame view of it, the
// judgement and update of every slot, and "Delete All Entries".
#include "fuzzcheck.h"
#include "platform/textinput.h"
#include "quote_builder/halloffame.h"
#include "shell/recordfile.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>

using namespace vz;

namespace {

std::vector<HallOfFameRow> rowsOf(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    RecordFile file(buffer, kHallOfFameRecordLength);
    return hallOfFameRows(readHallOfFame(file));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    const std::vector<HallOfFameRow> rows = rowsOf(bytes);
    fuzz::trapUnless(rows.size() <= std::size_t(kHallOfFameUsedRecords));
    for (const HallOfFameRow& row : rows) {
        fuzz::trapUnless(row.article >= 1 && row.article <= 13 && row.wordsPerBox >= 1 && row.wordsPerBox <= 4);
        fuzz::trapUnless(!isBlankText(row.name));
    }

    // Every slot takes a result it should take, and the record then reads back as written.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadWrite);
    RecordFile file(buffer, kHallOfFameRecordLength);
    const QString name = hallOfFameName(QString::fromLatin1(bytes.left(12)));
    fuzz::trapUnless(name.size() <= 16 && !name.contains(QLatin1Char('#')));
    fuzz::trapUnless(name.isEmpty() || !isBlankText(name));
    for (int n = 1; n <= kHallOfFameUsedRecords; ++n) {
        const auto stored = decodeHallOfFameRecord(file.readText(n));
        if (stored)
            fuzz::trapUnless(stored->accuracy >= 0 && stored->accuracy <= 999 && stored->seconds <= 59);
        if (!qualifiesForHallOfFame(stored, 100, QStringLiteral("0:00")))
            fuzz::trapUnless(stored && stored->accuracy > 100);
        if (name.isEmpty())
            continue;
        const QString record = encodeHallOfFameRecord(name, 100, QStringLiteral("0:00"));
        fuzz::trapUnless(file.writeText(n, record));
        const auto back = decodeHallOfFameRecord(file.readText(n));
        fuzz::trapUnless(back && back->accuracy == 100 && back->minutes == 0 && back->seconds == 0);
    }

    const QByteArray cleared = clearedHallOfFame(buffer.data());
    fuzz::trapUnless(rowsOf(cleared).empty());
    fuzz::trapUnless(cleared.size() >= kHallOfFameClearedRecords * kHallOfFameRecordLength);
    fuzz::trapUnless(cleared.size() >= buffer.data().size());
    return 0;
}
