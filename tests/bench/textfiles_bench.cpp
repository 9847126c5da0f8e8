// Reading a question file of full size, as a quiz window does when it opens.
#include "benchfolder.h"
#include "shell/textfiles.h"

#include <benchmark/benchmark.h>

namespace vz {
namespace {

// About 600 questions over four sections, texts of a typical length with commas.
QByteArray questionFile()
{
    QByteArray bytes;
    for (int s = 1; s <= 4; ++s) {
        for (int q = 1; q <= 150; ++q) {
            const QString question = QStringLiteral("%1%2. Who wrote the letter, and to whom, in chapter %3 of this "
                                                    "book of the section %4?")
                                         .arg(q % 10)
                                         .arg(q)
                                         .arg(q * 3)
                                         .arg(s);
            const QString answers = QStringLiteral("*Paul, to the Romans*Peter*James, to the twelve tribes*John*");
            bytes += writeDelimitedRecord({DelimitedField::text(question), DelimitedField::text(answers)});
        }
        if (s < 4)
            bytes += writeDelimitedRecord({DelimitedField::text(QStringLiteral("END")), DelimitedField::text(QString())});
    }
    return bytes;
}

void BM_ReadQuestionFile(benchmark::State& state)
{
    const QByteArray bytes = questionFile();
    bench::putFile(QStringLiteral("BMTXT.Fil"), bytes);
    const std::vector<int> capacities = {1400, 1400, 1400, 1400};
    for (auto _ : state) {
        const SectionedText read = readSectionedTextFile(QStringLiteral("BMTXT.Fil"), 2, capacities);
        if (!read.complete() || read.count(4) != 150)
            state.SkipWithError("the question file did not read in full");
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadQuestionFile);

void BM_ParseDelimitedFields(benchmark::State& state)
{
    const QByteArray bytes = questionFile();
    for (auto _ : state) {
        DelimitedTextFile file(bytes);
        QString field;
        int fields = 0;
        while (file.readText(field))
            ++fields;
        benchmark::DoNotOptimize(fields);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ParseDelimitedFields);

} // namespace
} // namespace vz
