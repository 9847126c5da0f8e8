// The fuzzer's bytes as a question file: four sections of two-field records, read with
// the scripture quiz's capacities.
#include "fuzzcheck.h"
#include "shell/textfiles.h"

#include <cstddef>
#include <cstdint>

using namespace vz;

namespace {

void check(const SectionedText& read, const std::vector<int>& capacities)
{
    fuzz::trapUnless(read.sections.size() == capacities.size());
    for (std::size_t s = 0; s < capacities.size(); ++s) {
        const bool last = s + 1 == capacities.size();
        const int room = last ? capacities[s] : capacities[s] - 1;
        fuzz::trapUnless(read.count(int(s) + 1) <= room);
        for (const TextRecord& record : read.sections[s])
            fuzz::trapUnless(record.size() == 2);
    }
    fuzz::trapUnless(read.status != SectionedText::Status::NotOpened);
    fuzz::trapUnless((read.status == SectionedText::Status::CutShort) == (read.cutShortSection != 0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::vector<int> quiz = {70, 70, 70, 1400};
    const std::vector<int> wide = {1400, 1400, 1400, 1400};

    for (const std::vector<int>& capacities : {quiz, wide}) {
        DelimitedTextFile file(bytes);
        check(readSectionedText(file, 2, capacities), capacities);
    }
    return 0;
}
