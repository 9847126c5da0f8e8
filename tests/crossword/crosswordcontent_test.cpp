// The shipped crosswords: every built-in puzzle and every Gospel Related file, read with
// the program's own reader, through the invariant check and the content rules.
#include "crossword/builtinpuzzles.h"
#include "crossword/crosswordpuzzle.h"
#include "crossword/puzzlefile.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <set>

namespace vz {
namespace {

using namespace Crossword;

struct Ranges {
    int across[2], down[2], numbered[2], open[2];
};
const Ranges kRanges[2] = {{{8, 15}, {7, 14}, {14, 26}, {63, 74}}, {{10, 15}, {10, 22}, {19, 31}, {83, 102}}};

// Every fault of one puzzle, one line each, naming the entry.
QStringList faults(const CrosswordPuzzle& p, int level)
{
    QStringList out;
    const QString invariant = validatePuzzle(p, level);
    if (!invariant.isEmpty())
        out << invariant;
    const Ranges& r = kRanges[level];
    const int cells = cellCount(level);
    int numbered = 0;
    int open = 0;
    for (int i = 0; i < cells && i < p.GridPattern.size(); ++i) {
        numbered += p.GridPattern[i] == u'1';
        open += p.GridPattern[i] != u'*';
    }
    auto range = [&](const char* what, int value, const int (&lim)[2]) {
        if (value < lim[0] || value > lim[1])
            out << QStringLiteral("%1 %2 outside %3 to %4").arg(QLatin1String(what)).arg(value).arg(lim[0]).arg(lim[1]);
    };
    range("Across entries", p.AcrossEntryCount, r.across);
    range("Down entries", p.DownEntryCount, r.down);
    range("numbered cells", numbered, r.numbered);
    range("open cells", open, r.open);
    static const QRegularExpression clueForm(QStringLiteral("^[A-Z0-9 %&'(),\\-./:=_]{1,36}$"));
    static const QRegularExpression numberForm(QStringLiteral("^(  [1-9]|[1-3][0-9])$"));
    for (int direction : {Across, Down}) {
        for (int k = 1; k <= p.count(direction); ++k) {
            const CrosswordEntry& e = p.entry(direction, k);
            const QString name = QStringLiteral("%1 %2 %3: ")
                                     .arg(direction == Across ? QStringLiteral("Across") : QStringLiteral("Down"))
                                     .arg(e.NumberText.trimmed(), e.Answer);
            if (e.Answer.size() < 2 || e.Answer.size() > 10)
                out << name + QStringLiteral("answer of %1 letters").arg(e.Answer.size());
            if (!clueForm.match(e.Clue).hasMatch())
                out << name + QStringLiteral("clue \"%1\" breaks the clue form").arg(e.Clue);
            if (!numberForm.match(e.NumberText).hasMatch())
                out << name + QStringLiteral("number text \"%1\"").arg(e.NumberText);
            const QRegularExpression own(QStringLiteral("\\b%1\\b").arg(e.Answer));
            if (own.match(e.Clue).hasMatch())
                out << name + QStringLiteral("the clue holds its own answer");
        }
    }
    return out;
}

QString signature(const CrosswordPuzzle& p)
{
    QString s = p.GridPattern;
    for (int direction : {Across, Down})
        for (int k = 1; k <= p.count(direction); ++k)
            s += QLatin1Char('|') + p.entry(direction, k).Answer;
    return s;
}

TEST(CrosswordContent, EveryBuiltInPuzzleIsWellFormedAndWithinItsLevel)
{
    std::set<QString> seen;
    int count = 0;
    for (int level : {0, 1}) {
        for (int number = 1; number <= 20; ++number) {
            CrosswordPuzzle p;
            storeBuiltInPuzzle(level, number, p);
            SCOPED_TRACE(QStringLiteral("built-in Level %1 puzzle %2").arg(level + 1).arg(number).toStdString());
            const QStringList f = faults(p, level);
            EXPECT_TRUE(f.isEmpty()) << f.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(seen.insert(signature(p)).second) << "the same as another puzzle";
            ++count;
        }
    }
    EXPECT_EQ(count, 40);
}

TEST(CrosswordContent, EveryGospelFileReadsWholeAndIsWellFormed)
{
    std::set<QString> seen;
    for (int level : {0, 1}) {
        for (int number = 1; number <= 20; ++number) {
            const QString name = puzzleFileName(level, number);
            SCOPED_TRACE(name.toStdString());
            QFile file(QStringLiteral(VZ_SOURCE_DIR "/data/") + name);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            EXPECT_TRUE(bytes.contains("\r\n\"END\",\"\",\"\",\"\"\r\n"));
            const PuzzleFileRead read = readPuzzleFile(bytes, level);
            ASSERT_TRUE(read.usable()) << read.reason.toStdString();
            const QStringList f = faults(read.puzzle, level);
            EXPECT_TRUE(f.isEmpty()) << f.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(seen.insert(signature(read.puzzle)).second) << "the same as another file";
        }
    }
}

} // namespace
} // namespace vz
