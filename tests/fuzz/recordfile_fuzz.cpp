// The fuzzer's bytes as a record file held in memory: every kind of value at every
// record of three lengths.
#include "fuzzcheck.h"
#include "shell/recordfile.h"

#include <QBuffer>
#include <algorithm>
#include <cstddef>
#include <cstdint>

using namespace vz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const int length : {10, 20, 128}) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadWrite);
        RecordFile file(buffer, length);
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
