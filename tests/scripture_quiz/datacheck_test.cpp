// Every shipped question file, read as each window that uses it reads it: every record
// must be one that can be asked.
#include "questions/questionbank.h"

#include "shell/textfiles.h"
#include "support/programfolderfixture.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace vz {
namespace {

// Each file with every reader's capacities.
std::map<QString, std::vector<QuestionFile>> readersByFile()
{
    // The key is the file name, so a file opened by more than one window gathers one entry per
    // window, and the test can compare what each of them reads.
    std::map<QString, std::vector<QuestionFile>> readers;
    for (int volume : {1, 2, 3, 4, 6}) {
        const QuestionFile file = QuestionFile::forScriptureVolume(volume);
        readers[file.name].push_back(file);
    }
    for (const QuestionFile& file : QuestionFile::ticTacFrmBanks())
        readers[file.name].push_back(file);
    for (const QuestionFile& file : QuestionFile::form9Banks())
        readers[file.name].push_back(file);
    return readers;
}

// What is wrong with one record; empty when it can be asked.
QString recordFault(const TextRecord& record)
{
    // The first fault found is the one returned, so a record with several faults names them one at
    // a time as they are mended.
    if (record[0].trimmed().isEmpty())
        return QStringLiteral("empty question");
    if (record[1].isEmpty())
        return QStringLiteral("empty answer field");
    const AnswerField field = AnswerField::parse(record[1]);
    if (!field.wellFormed)
        return QStringLiteral("answer field without four closed answers");
    // Answers are compared trimmed and case-folded, so "Paul" and " paul" count as the same
    // choice; insert reports false for the second of them.
    std::set<QString> seen;
    for (const QString& answer : field.answers) {
        if (answer.trimmed().isEmpty())
            return QStringLiteral("blank answer");
        if (!seen.insert(answer.trimmed().toCaseFolded()).second)
            return QStringLiteral("duplicate choice \"%1\"").arg(answer);
    }
    // A leading code digit is not part of the question: "1Who denied Jesus" is measured from
    // "Who". A record that holds just "3" passes the first check and is caught by the next one.
    const QString text = record[0].mid(QuestionCode::of(record[0]) > 0 ? 1 : 0);
    if (text.trimmed().isEmpty())
        return QStringLiteral("question holds only its code");
    // With its choices added after it (codes 2 and 4) it still shows whole.
    if (text.size() + 1 + record[1].size() + 6 > kLongestShownQuestion)
        return QStringLiteral("question too long to show whole");
    return QString();
}

TEST(ShippedQuestionFiles, EveryRecordCanBeAskedByEveryReader)
{
    const auto readers = readersByFile();
    // The count is fatal when wrong: a reader list that lost a file would otherwise let the test
    // pass by checking less.
    ASSERT_EQ(readers.size(), 10u);
    for (const auto& [name, files] : readers) {
        ProgramFolderFixture folder;
        ASSERT_TRUE(folder.copyFromData(name)) << name.toStdString();
        std::vector<int> counts;
        for (const QuestionFile& file : files) {
            const std::string where = file.name.toStdString();
            const SectionedText read = readSectionedTextFile(file.name, 2, file.capacities);
            ASSERT_TRUE(read.complete()) << where << ": " << read.reason.toStdString();
            EXPECT_TRUE(read.overfullSections.empty()) << where << ": " << read.reason.toStdString();
            EXPECT_FALSE(read.incompleteLastRecord) << where;

            std::vector<int> fileCounts;
            for (int s = 1; s <= file.sections(); ++s) {
                fileCounts.push_back(read.count(s));
                // Sections are numbered from 1 for the readers but stored from 0.
                const auto& records = read.sections[std::size_t(s - 1)];
                for (std::size_t i = 0; i < records.size(); ++i) {
                    const QString fault = recordFault(records[i]);
                    EXPECT_TRUE(fault.isEmpty()) << where << " section " << s << " record " << i + 1 << ": "
                                                 << fault.toStdString() << " in \"" << records[i][0].toStdString()
                                                 << "\", \"" << records[i][1].toStdString() << "\"";
                }
            }
            // Both readers of a shared file see the same records.
            if (counts.empty())
                counts = fileCounts;
            // The first reader's counts are the measure for the later ones. Whole vectors are
            // compared, so a different number of sections fails as well as a different number of
            // records within one.
            EXPECT_EQ(fileCounts, counts) << where << " reads differently with another reader's capacities";

            // The raw read above tells which record is at fault; this second pass loads the same
            // file through QuestionBank and asks whether each section has something to ask.
            QuestionBank bank(file);
            const QuestionFileCheck check = bank.ReadQuestionFile();
            EXPECT_TRUE(check.usable()) << where << ": " << check.reason.toStdString();
            EXPECT_TRUE(check.overfullSections.empty()) << where;
            for (int s = 1; s <= file.sections(); ++s) {
                EXPECT_TRUE(bank.hasAskableQuestion(s, true)) << where << " section " << s;
                EXPECT_GT(bank.SectionCount(s), 0) << where << " section " << s;
            }
        }
    }
}

} // namespace
} // namespace vz
