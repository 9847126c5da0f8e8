// Reading the largest shipped question file into its bank, as the scripture quiz window
// does when it opens on the lesson scriptures.
#include "benchfolder.h"
#include "questions/questionbank.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace vz {
namespace {

void BM_ReadLargestQuestionFile(benchmark::State& state)
{
    QFile source(QStringLiteral(VZ_SOURCE_DIR "/data/DiscTXT.Fil"));
    if (!source.open(QIODevice::ReadOnly)) {
        state.SkipWithError("data/DiscTXT.Fil is missing");
        return;
    }
    const QByteArray bytes = source.readAll();
    bench::putFile(QStringLiteral("DiscTXT.Fil"), bytes);
    QuestionBank bank(QuestionFile::forScriptureVolume(6));
    for (auto _ : state) {
        const QuestionFileCheck check = bank.ReadQuestionFile();
        if (!check.usable())
            state.SkipWithError("the lesson file did not read");
        benchmark::DoNotOptimize(check);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadLargestQuestionFile);

} // namespace
} // namespace vz
