// The fuzzer's bytes as a delimited text file, read field by field as texts and numbers.
#include "shell/textfiles.h"

#include <cstddef>
#include <cstdint>

using namespace vz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    DelimitedTextFile file(bytes);
    QString text;
    std::int16_t integer = 0;
    float single = 0.0f;
    std::size_t fields = 0;
    for (bool more = true; more; ++fields) {
        // Every field uses up at least one byte, so this ends.
        if (fields > size)
            __builtin_trap();
        switch (fields % 3) {
        case 0:
            more = file.readText(text);
            if (more && text.size() > qsizetype(size))
                __builtin_trap();
            break;
        case 1:
            more = file.readInteger(integer);
            break;
        default:
            more = file.readSingle(single);
            break;
        }
    }
    if (!file.atEnd())
        __builtin_trap();
    return 0;
}
