// The fuzzer's bytes as a question file read into a bank, then asked out: every draw
// and every choice preparation must end and stay inside the bank, whatever the file.
#include "fuzzcheck.h"
#include "platform/services.h"
#include "questions/questionbank.h"
#include "questions/questionfile.h"

#include <cstddef>
#include <cstdint>

using namespace vz;

namespace {

// Draws from the input's own bytes, so the fuzzer steers the random choices too.
class ByteRandom : public RandomSource {
public:
    ByteRandom(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    float next() override
    {
        if (m_size == 0)
            return 0.0f;
        const std::uint8_t byte = m_data[m_at++ % m_size];
        return float(byte) / 256.0f;
    }
    void reseedFromClock() override {}

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

void askOut(QuestionBank& bank, int sections, bool selfJudged)
{
    for (int level = 1; level <= sections; ++level) {
        for (int i = 0; i < 6; ++i) {
            QuestionInHand question;
            if (bank.DrawQuestion(level, question, selfJudged) != DrawStatus::Drawn)
                break;
            fuzz::trapUnless(question.DrawnRecord >= 1 && question.DrawnRecord <= bank.SectionCount(level));
            PrepareChoices(question, selfJudged);
            fuzz::trapUnless(question.RightChoice >= 0 && question.RightChoice <= 3);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ByteRandom random(data, size);
    Services installed;
    installed.random = &random;
    ServicesScope scope(installed);

    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QuestionFile& file : {QuestionFile::form9Banks()[2], QuestionFile{QStringLiteral("HISTXT5.FIL"), {3, 2, 1, 2}}}) {
        QuestionBank bank(file);
        bank.setFileBytes(bytes);
        if (!bank.ReadQuestionFile().usable())
            continue;
        askOut(bank, file.sections(), false);
        askOut(bank, file.sections(), true);
    }
    return 0;
}
