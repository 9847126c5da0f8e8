// The fuzzer's bytes as a hall-of-fame file: read, written back and read again, which
// must give the same list; a place is found for a result without trouble.
#include "ordering/orderingresults.h"

#include <QDate>
#include <cstddef>
#include <cstdint>

using namespace vz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    HallOfFameList list;
    list.parse(bytes);
    const QByteArray written = list.bytes();
    HallOfFameList again;
    again.parse(written);
    if (again.bytes() != written)
        __builtin_trap();
    const int place = list.placeFor(QStringLiteral("  80%"), QStringLiteral("2:35"));
    if (place < 0 || place > HallOfFameList::kEntries)
        __builtin_trap();
    if (place > 0)
        list.insert(place, QStringLiteral("fuzz"), QDate(2026, 1, 1), QStringLiteral("  80%"), QStringLiteral("2:35"));
    return 0;
}
