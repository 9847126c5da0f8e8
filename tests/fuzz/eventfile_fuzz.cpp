// The fuzzer's bytes as the church-history event file: at most 110 records, every one
// whole, every "*" of the information turned into a line break.
#include "church_history/eventfile.h"

#include <cstddef>
#include <cstdint>

using namespace vz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const EventFile file = readEventFileBytes(bytes);
    if (!file.opened || file.count() > kEventCapacity)
        __builtin_trap();
    // Each record uses up at least one byte of the file.
    if (std::size_t(file.count()) > size)
        __builtin_trap();
    if (file.usable() != (file.count() > 0))
        __builtin_trap();
    for (const EventRecord& record : file.records) {
        if (record.info.contains(QLatin1Char('*')))
            __builtin_trap();
    }
    return 0;
}
