// The fuzzer's bytes as the toolbar layout file: reading ends on any bytes, a layout
// saved over them reads back, and the other entries read as before unless the text was
// too damaged to keep.
#include "fuzzcheck.h"
#include "platform/settingstoolbarstore.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

using namespace vz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString section = QStringLiteral("User1");
    const QString entry = QStringLiteral("Toolbar1");
    const QString before = layoutInSettingsText(bytes, section, entry);
    QStringList layouts = {QStringLiteral("3,-1,2"), QString()};
    // What was read goes back when it is plain printable text: halves of surrogate pairs
    // or a byte-order mark in the middle do not come back alike, nor do they with QSettings.
    if (std::all_of(before.begin(), before.end(), [](QChar c) { return c >= u' ' && c <= u'~'; }))
        layouts += before;
    for (const QString& layout : layouts) {
        const QByteArray after = settingsTextWithLayout(bytes, section, entry, layout);
        fuzz::trapUnless(layoutInSettingsText(after, section, entry) == layout);
        if (after != settingsTextWithLayout(QByteArray(), section, entry, layout)) {
            fuzz::trapUnless(layoutInSettingsText(after, section, QStringLiteral("Toolbar2"))
                             == layoutInSettingsText(bytes, section, QStringLiteral("Toolbar2")));
            fuzz::trapUnless(layoutInSettingsText(after, QStringLiteral("Other"), entry)
                             == layoutInSettingsText(bytes, QStringLiteral("Other"), entry));
        }
    }
    return 0;
}
