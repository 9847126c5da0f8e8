// The fuzzer's bytes as a thought file, read by both readers: the records stay within
// their capacity, every "*" has become a line break, and nothing is read twice.
#include "fuzzcheck.h"
#include "shell/textfiles.h"
#include "thoughts_and_dates/thoughts.h"

#include <cstddef>
#include <cstdint>

using namespace vz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (ThoughtKindOf kind : {ThoughtKindOf::General, ThoughtKindOf::Humorous}) {
        DelimitedTextFile file(bytes);
        const ThoughtList list = readThoughts(file, kind);
        const std::size_t capacity = kind == ThoughtKindOf::General ? kGeneralCapacity : kHumorousCapacity;
        fuzz::trapUnless(list.records.size() <= capacity);
        fuzz::trapUnless(list.records.size() <= size);
        qsizetype characters = 0;
        for (const ThoughtRecord& r : list.records) {
            fuzz::trapUnless(!r.text.contains(QLatin1Char('*')) && !r.rest.contains(QLatin1Char('*')));
            characters += r.text.size() + r.rest.size();
        }
        fuzz::trapUnless(characters <= qsizetype(size));

        // The order and the search over whatever was read end, and stay in range.
        ThoughtDeck deck;
        deck.reset(list.records);
        const int hit = deck.search(QStringLiteral("A"));
        fuzz::trapUnless(hit >= 0 && hit <= deck.ThoughtCount());
        fuzz::trapUnless(deck.ShownCount <= deck.ThoughtCount());
    }
    return 0;
}
