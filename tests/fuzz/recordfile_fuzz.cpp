// The fuzzer's bytes as a record file: every kind of value at every record of three lengths.
#include "fuzzfolder.h"
#include "shell/recordfile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

using namespace vz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString name = QStringLiteral("Fuzz.Fil");
    fuzz::putFile(name, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    for (const int length : {10, 20, 128}) {
        RecordFile file(name, length);
        fuzz::trapUnless(file.isOpen() && file.isWritable());
        for (int n = 1; n <= 64; ++n) {
            const QString text = file.readText(n);
            fuzz::trapUnless(text.size() <= length - 2);
            (void)file.readInteger(n);
            const TaggedValue tagged = file.readTagged(n);
            fuzz::trapUnless(tagged.text.size() <= length - 4);
        }
        // What was read writes back within its record and reads back the same length:
        // every character takes one byte.
        const qint64 before = file.size();
        for (int n = 1; n <= 8; ++n) {
            const QString text = file.readText(n);
            fuzz::trapUnless(file.writeText(n, text));
            fuzz::trapUnless(file.readText(n).size() == text.size());
            const TaggedValue tagged = file.readTagged(n + 8);
            fuzz::trapUnless(file.writeTagged(n + 8, tagged));
            fuzz::trapUnless(file.readTagged(n + 8).kind == tagged.kind);
        }
        fuzz::trapUnless(file.size() >= before && file.size() <= std::max<qint64>(before, 16 * length));
    }
    return 0;
}
