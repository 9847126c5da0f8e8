// The fuzzer's bytes as "QuotHof.Fil": the hall-of-fame view of it, the judgement and
// update of every slot, and "Delete All Entries".
#include "fuzzcheck.h"
#include "quote_builder/halloffame.h"

#include <QFile>
#include <cstddef>
#include <cstdint>

using namespace vz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    fuzz::putFile(kHallOfFameFile, bytes);

    const std::vector<HallOfFameRow> rows = hallOfFameRows(readHallOfFame());
    fuzz::trapUnless(rows.size() <= std::size_t(kHallOfFameUsedRecords));
    for (const HallOfFameRow& row : rows) {
        fuzz::trapUnless(row.article >= 1 && row.article <= 13 && row.wordsPerBox >= 1 && row.wordsPerBox <= 4);
        fuzz::trapUnless(!row.name.trimmed().isEmpty());
    }

    // Every slot takes a result it should take, and the record then reads back as written.
    for (int n = 1; n <= kHallOfFameUsedRecords; ++n) {
        const auto stored = decodeHallOfFameRecord(readHallOfFameRecord(n));
        if (stored)
            fuzz::trapUnless(stored->accuracy >= 0 && stored->accuracy <= 999 && stored->seconds <= 59);
        if (!qualifiesForHallOfFame(stored, 100, QStringLiteral("0:00")))
            fuzz::trapUnless(stored && stored->accuracy > 100);
        const QString name = hallOfFameName(QString::fromLatin1(bytes.left(12)));
        fuzz::trapUnless(name.size() <= 16 && !name.contains(QLatin1Char('#')));
        if (name.isEmpty())
            continue;
        const QString record = encodeHallOfFameRecord(name, 100, QStringLiteral("0:00"));
        fuzz::trapUnless(writeHallOfFameRecord(n, record));
        const auto back = decodeHallOfFameRecord(readHallOfFameRecord(n));
        fuzz::trapUnless(back && back->accuracy == 100 && back->minutes == 0 && back->seconds == 0);
    }

    fuzz::trapUnless(deleteAllHallOfFameEntries());
    fuzz::trapUnless(hallOfFameRows(readHallOfFame()).empty());
    QFile file(ProgramFolder::resolve(kHallOfFameFile));
    fuzz::trapUnless(file.size() >= kHallOfFameClearedRecords * kHallOfFameRecordLength);
    return 0;
}
