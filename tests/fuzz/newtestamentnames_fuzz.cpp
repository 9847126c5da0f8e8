// The fuzzer's bytes as the New Testament list ("NTrnd.Fil"): read, and the list is either usable with every entry
// filled or refused with a reason.
#include "ordering/namelists.h"

#include <cstddef>
#include <cstdint>

using namespace vz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const NameList list = readNewTestamentNames(bytes);
    if (list.count < 15 || list.count > kMaxNames)
        __builtin_trap();
    if (list.usable()) {
        for (int k = 1; k <= list.count; ++k) {
            if (list.names[std::size_t(k)].isEmpty())
                __builtin_trap();
        }
    }
    return 0;
}
