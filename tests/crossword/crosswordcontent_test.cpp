// The shipped crosswords: every built-in puzzle and every Gospel Related file, read with
// the program's own reader, through the invariant check and the content rules.
#include "crossword/builtinpuzzles.h"
#include "crossword/crosswordpuzzle.h"
#include "crossword/puzzlefile.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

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

// Every horizontal run of two or more open cells must be an Across entry: a solver looks
// for the row's clue. (A vertical run may belong to Across words only.)
QStringList unkeyedAcrossRuns(const CrosswordPuzzle& p, int level)
{
    QStringList out;
    const int cols = columns(level);
    std::set<std::pair<int, int>> across; // start cell, length
    for (int k = 1; k <= p.AcrossEntryCount; ++k) {
        const CrosswordEntry& e = p.entry(Across, k);
        across.insert({e.StartCellText.toInt(), int(e.Answer.size())});
    }
    auto open = [&](int cell) { return cell < p.GridPattern.size() && p.GridPattern[cell] != u'*'; };
    for (int row = 0; row < kRows; ++row) {
        for (int c = 0; c < cols;) {
            int len = 0;
            while (c + len < cols && open(row * cols + c + len))
                ++len;
            if (len >= 2 && !across.count({row * cols + c, len}))
                out << QStringLiteral("row %1, cells %2 to %3: %4 open cells side by side that are no Across entry")
                           .arg(row + 1)
                           .arg(row * cols + c)
                           .arg(row * cols + c + len - 1)
                           .arg(len);
            c += len ? len : 1;
        }
    }
    return out;
}

// The catalogue row of each built-in puzzle: its counts and its listed answers in number
// order ("-" where the row leaves the word to us), as the layout tool reads them from
// tools/crossword/catalogue.txt ("| level | number | across | down | numbered | words | words |").
struct CatalogueRow {
    int level = 0, number = 0, across = 0, down = 0, numbered = 0;
    QString acrossWords;
    QString downWords;
};

std::vector<CatalogueRow> catalogue()
{
    std::vector<CatalogueRow> rows;
    QFile file(QStringLiteral(VZ_SOURCE_DIR "/tools/crossword/catalogue.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        QStringList f = line.split(QLatin1Char('|'));
        if (f.size() < 8)
            continue;
        for (QString& field : f)
            field = field.trimmed().replace(QChar(0x2014), QLatin1Char('-'));
        rows.push_back({f[1].toInt() - 1, f[2].toInt(), f[3].toInt(), f[4].toInt(), f[5].toInt(), f[6], f[7]});
    }
    return rows;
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

// The forty Gospel Related files as the program reads them.
struct GospelFile {
    QString name;
    int level = 0;
    CrosswordPuzzle puzzle;
};

const std::vector<GospelFile>& gospelFiles()
{
    static const std::vector<GospelFile> files = [] {
        std::vector<GospelFile> out;
        for (int level : {0, 1}) {
            for (int number = 1; number <= 20; ++number) {
                GospelFile f{puzzleFileName(level, number), level, {}};
                QFile file(QStringLiteral(VZ_SOURCE_DIR "/data/") + f.name);
                if (file.open(QIODevice::ReadOnly))
                    f.puzzle = readPuzzleFile(file.readAll(), level).puzzle;
                out.push_back(f);
            }
        }
        return out;
    }();
    return files;
}

// A run of two or more open cells in one direction that no entry of that direction
// covers exactly, shown with the letters the crossing words give it ("?" where none).
struct LooseRun {
    int row, column, length;
    QString letters;
};

std::vector<LooseRun> looseRuns(const CrosswordPuzzle& p, int level, int direction)
{
    const int cols = columns(level);
    const int cells = cellCount(level);
    QString letters(cells, QLatin1Char('?'));
    std::set<std::pair<int, int>> entries; // (start cell, length) of the direction's words
    for (int d : {Across, Down}) {
        for (int k = 1; k <= p.count(d); ++k) {
            const CrosswordEntry& e = p.entry(d, k);
            const std::vector<int> at = entryCells(e, d, cols);
            for (size_t i = 0; i < at.size(); ++i)
                if (at[i] >= 0 && at[i] < cells)
                    letters[at[i]] = e.Answer[int(i)];
            if (d == direction)
                entries.insert({numberValue(e.StartCellText), int(e.Answer.size())});
        }
    }
    auto open = [&](int r, int c) { return p.GridPattern.size() > r * cols + c && p.GridPattern[r * cols + c] != u'*'; };
    const int outer = direction == Across ? kRows : cols;
    const int inner = direction == Across ? cols : kRows;
    std::vector<LooseRun> out;
    for (int a = 0; a < outer; ++a) {
        for (int b = 0; b < inner;) {
            auto rc = [&](int i) { return direction == Across ? std::pair{a, i} : std::pair{i, a}; };
            int e = b;
            while (e < inner && open(rc(e).first, rc(e).second))
                ++e;
            if (e - b >= 2) {
                const auto [r, c] = rc(b);
                if (!entries.count({r * cols + c, e - b})) {
                    LooseRun run{r, c, e - b, {}};
                    for (int i = b; i < e; ++i)
                        run.letters += letters[rc(i).first * cols + rc(i).second];
                    out.push_back(run);
                }
            }
            b = e == b ? b + 1 : e;
        }
    }
    return out;
}

TEST(CrosswordContent, EveryHorizontalRunOfAGospelFileIsAnAcrossWord)
{
    QStringList found;
    for (const GospelFile& f : gospelFiles())
        for (const LooseRun& run : looseRuns(f.puzzle, f.level, Across))
            found << QStringLiteral("%1 row %2, columns %3-%4: \"%5\" is no Across word")
                         .arg(f.name).arg(run.row + 1).arg(run.column + 1).arg(run.column + run.length).arg(run.letters);
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

TEST(CrosswordContent, GospelFilesHaveFewVerticalRunsOutsideDownWords)
{
    // A vertical run may belong to Across words only; the built-in catalogue has five in
    // forty puzzles, and the files keep to that.
    QStringList found;
    for (const GospelFile& f : gospelFiles())
        for (const LooseRun& run : looseRuns(f.puzzle, f.level, Down))
            found << QStringLiteral("%1 column %2, rows %3-%4: \"%5\" is no Down word")
                         .arg(f.name).arg(run.column + 1).arg(run.row + 1).arg(run.row + run.length).arg(run.letters);
    EXPECT_LE(found.size(), 5) << found.join(QLatin1Char('\n')).toStdString();
}

TEST(CrosswordContent, GospelAnswersAreManyAndSpreadOverTheFiles)
{
    std::map<QString, QStringList> filesOf; // answer -> the files that use it
    for (const GospelFile& f : gospelFiles()) {
        std::set<QString> answers;
        for (int d : {Across, Down})
            for (int k = 1; k <= f.puzzle.count(d); ++k)
                answers.insert(f.puzzle.entry(d, k).Answer);
        for (const QString& a : answers)
            filesOf[a] << f.name;
    }
    EXPECT_GE(filesOf.size(), 500u) << "different answers over the forty files";
    QStringList common;
    for (const auto& [answer, names] : filesOf)
        if (names.size() > 6)
            common << QStringLiteral("%1 in %2 files: %3").arg(answer).arg(names.size()).arg(names.join(QLatin1Char(' ')));
    EXPECT_TRUE(common.isEmpty()) << common.join(QLatin1Char('\n')).toStdString();
}

// True when one word is the other, or the other with an ending (GATE and GATES, SOW and
// SOWED), the shorter of three letters or more.
bool sameWordOrWithEnding(const QString& a, const QString& b)
{
    static const QStringList endings = {QString(), QStringLiteral("S"), QStringLiteral("ES"), QStringLiteral("'S"),
                                        QStringLiteral("S'"), QStringLiteral("D"), QStringLiteral("ED"),
                                        QStringLiteral("ING"), QStringLiteral("ETH"), QStringLiteral("EST")};
    const QString& shorter = a.size() < b.size() ? a : b;
    const QString& longer = a.size() < b.size() ? b : a;
    if (shorter.size() < 3)
        return false;
    for (const QString& end : endings)
        if (longer == shorter + end)
            return true;
    return false;
}

// True when a word of the clue names the answer: the same word, either of them the other with
// an ending (GATE for GATES, SCRIBE for SCRIBES), or a compound ending in it (HANDMAID for
// MAID, PRONOUN for NOUN). Answers of two letters are exempt (IN, HE and SO stand in many
// clues); a compound needs an answer of four letters or more after three or more letters of
// its own, so HEART does not name ART, nor BETHLEHEM HEM, nor UNDONE ONE.
bool clueNamesAnswer(const QString& clue, const QString& answer)
{
    if (answer.size() < 3)
        return false;
    static const QRegularExpression word(QStringLiteral("[A-Z']+"));
    for (auto it = word.globalMatch(clue); it.hasNext();) {
        QString w = it.next().captured();
        while (w.startsWith(QLatin1Char('\'')))
            w.remove(0, 1);
        while (w.endsWith(QLatin1Char('\'')))
            w.chop(1); // MOSES' is MOSES
        if (sameWordOrWithEnding(w, answer))
            return true;
        if (answer.size() >= 4 && w.size() >= answer.size() + 3 && w.endsWith(answer))
            return true;
    }
    return false;
}

TEST(CrosswordContent, NamingCheckFindsAnotherAnswerInAClue)
{
    const struct {
        const char* clue;
        const char* answer;
        bool names;
    } cases[] = {
        {"NOAH'S BOAT OF GOPHER WOOD", "NOAH", true},
        {"MOSES' FATHER IN LAW (EX 3:1)", "MOSES", true},
        {"___ IS THE GATE (MATT 7:13)", "GATES", true},
        {"SCRIBE WHO OPENED THE BOOK (NEH 8:5)", "SCRIBES", true},
        {"LEAH'S HANDMAID (GEN 29:24)", "MAID", true},
        {"PRONOUN FOR A BOY OR MAN", "NOUN", true},
        {"THEY SOWED THE FIELD (PS 107:37)", "SOW", true},
        {"CREATE IN ME A CLEAN ___ (PS 51:10)", "ART", false},
        {"JUDGE FROM BETHLEHEM (JUDG 12:8)", "HEM", false},
        {"___ IS ME, I AM UNDONE (ISA 6:5)", "ONE", false},
        {"AN EXCEEDING GREAT ___ (EZEK 37:10)", "ARM", false},
        {"___ IS RISEN (MATT 28:6)", "IS", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clueNamesAnswer(QLatin1String(c.clue), QLatin1String(c.answer)), c.names) << c.clue << " / " << c.answer;
}

// Every clue of a puzzle that names another of its answers, one line each.
QStringList cluesNamingOtherAnswers(const std::vector<const CrosswordEntry*>& entries)
{
    QStringList found;
    for (const CrosswordEntry* clued : entries)
        for (const CrosswordEntry* other : entries)
            if (other->Answer != clued->Answer && clueNamesAnswer(clued->Clue, other->Answer))
                found << QStringLiteral("the clue of %1 \"%2\" names %3").arg(clued->Answer, clued->Clue, other->Answer);
    return found;
}

TEST(CrosswordContent, NoGospelClueNamesAnotherAnswerOfItsPuzzle)
{
    // NOAH beside "NOAH'S BOAT OF GOPHER WOOD" hands the solver both words.
    QStringList found;
    for (const GospelFile& f : gospelFiles()) {
        std::vector<const CrosswordEntry*> all;
        for (int d : {Across, Down})
            for (int k = 1; k <= f.puzzle.count(d); ++k)
                all.push_back(&f.puzzle.entry(d, k));
        for (const QString& line : cluesNamingOtherAnswers(all))
            found << f.name + QStringLiteral(": ") + line;
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// Every entry of a puzzle, Down then Across.
std::vector<const CrosswordEntry*> entriesOf(const CrosswordPuzzle& p)
{
    std::vector<const CrosswordEntry*> all;
    for (int d : {Down, Across})
        for (int k = 1; k <= p.count(d); ++k)
            all.push_back(&p.entry(d, k));
    return all;
}

// The clue without the reference that closes it: "THE ___ OF LIFE (JOHN 6:35)" ->
// "THE ___ OF LIFE".
QString clueBody(const QString& clue)
{
    static const QRegularExpression reference(QStringLiteral("\\s*\\([^()]*\\)$"));
    return QString(clue).remove(reference).trimmed();
}

// True when a word of the clue is the answer or the answer with an ending (DREAM in the
// clue of DREAMS, SOWED in the clue of SOW; both forms of three letters or more, so AS in
// the clue of ASS is no giveaway), a word of four letters or more that the answer holds
// (KING in the clue of KINGDOM, EVER in that of NEVER), or a word that holds an answer of
// four letters or more (SEVENTY in the clue of SEVEN; ARMY may stand beside ARM).
bool clueHoldsFormOfAnswer(const QString& answer, const QString& clue)
{
    static const QRegularExpression word(QStringLiteral("[A-Z']+"));
    for (auto it = word.globalMatch(clue); it.hasNext();) {
        const QString w = it.next().captured();
        if (w.size() >= 4 && answer.contains(w))
            return true;
        if (answer.size() >= 4 && w.size() > answer.size() && w.contains(answer))
            return true;
        if (sameWordOrWithEnding(w, answer))
            return true;
    }
    return false;
}

TEST(CrosswordContent, GiveawayCheckFindsFormsOfTheAnswer)
{
    const struct {
        const char* answer;
        const char* clue;
        bool giveaway;
    } cases[] = {
        {"DREAMS", "OLD MEN SHALL DREAM ___ (JOEL 2:28)", true},
        {"SOW", "THEY SOWED THE FIELD (PS 107:37)", true},
        {"LAMB", "THE LAMB'S BOOK (REV 21:27)", true},
        {"ASS", "AS A WILD ONE (JOB 11:12)", false},
        {"ARM", "AN EXCEEDING GREAT ARMY (EZEK 37:10)", false},
        {"EDEN", "GARDEN WHERE GOD PUT ADAM (GEN 2:8)", false},
        {"KINGDOM", "LAND RULED BY A KING", true},
        {"NEVER", "NOT EVER", true},
        {"SEVEN", "SEVENTY TIMES ___ (MATT 18:22)", true},
        {"EDEN", "A GARDEN EASTWARD (GEN 2:8)", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clueHoldsFormOfAnswer(QLatin1String(c.answer), QLatin1String(c.clue)), c.giveaway)
            << c.answer << " / " << c.clue;
}

TEST(CrosswordContent, NoGospelClueHoldsAFormOfItsAnswer)
{
    QStringList found;
    for (const GospelFile& f : gospelFiles())
        for (const CrosswordEntry* e : entriesOf(f.puzzle))
            if (clueHoldsFormOfAnswer(e->Answer, e->Clue))
                found << QStringLiteral("%1: %2 \"%3\"").arg(f.name, e->Answer, e->Clue);
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// What is wrong with the wording of a clue, or empty: a quoted phrase must read whole, so
// it may not break off on a comma or a word that needs more after it ("___, AND A HARP,
// BEFORE"), nor open on a word that needs its subject in front ("IS NOTHING IN THE
// WORLD"); a fill-in clue has one blank.
QString wordingFault(const QString& clue)
{
    static const QSet<QString> trailing = {
        QStringLiteral("A"),       QStringLiteral("AN"),      QStringLiteral("THE"),    QStringLiteral("AND"),
        QStringLiteral("OR"),      QStringLiteral("NOR"),     QStringLiteral("BUT"),    QStringLiteral("OF"),
        QStringLiteral("TO"),      QStringLiteral("UNTO"),    QStringLiteral("IN"),     QStringLiteral("INTO"),
        QStringLiteral("ON"),      QStringLiteral("UPON"),    QStringLiteral("AT"),     QStringLiteral("BY"),
        QStringLiteral("FOR"),     QStringLiteral("FROM"),    QStringLiteral("WITH"),   QStringLiteral("AMONG"),
        QStringLiteral("BEFORE"),  QStringLiteral("AFTER"),   QStringLiteral("AGAINST"), QStringLiteral("LIKE"),
        QStringLiteral("AS"),      QStringLiteral("THAN"),    QStringLiteral("THAT"),   QStringLiteral("WHICH"),
        QStringLiteral("WHO"),     QStringLiteral("IF"),      QStringLiteral("THOUGH"), QStringLiteral("WHEN"),
        QStringLiteral("WHERE"),   QStringLiteral("WHITHERSOEVER"), QStringLiteral("THROUGH"), QStringLiteral("MY"),
        QStringLiteral("THY"),     QStringLiteral("HIS"),     QStringLiteral("OUR"),    QStringLiteral("YOUR"),
        QStringLiteral("THEIR"),
    };
    static const QSet<QString> leading = {QStringLiteral("IS"), QStringLiteral("ARE"), QStringLiteral("WAS"),
                                          QStringLiteral("WERE"), QStringLiteral("OF"), QStringLiteral("HATH")};
    const QString body = clueBody(clue);
    if (body.endsWith(QLatin1Char(',')))
        return QStringLiteral("breaks off on a comma");
    static const QRegularExpression word(QStringLiteral("[A-Z0-9_']+"));
    QStringList words;
    for (auto it = word.globalMatch(body); it.hasNext();)
        words << it.next().captured();
    if (!words.isEmpty() && trailing.contains(words.last()))
        return QStringLiteral("breaks off on \"%1\"").arg(words.last());
    if (!words.isEmpty() && leading.contains(words.first()))
        return QStringLiteral("opens on \"%1\"").arg(words.first());
    const qsizetype blanks = body.count(QStringLiteral("___"));
    if (blanks > 1 || (blanks == 0 && body.contains(QLatin1Char('_'))) || body.contains(QStringLiteral("____")))
        return QStringLiteral("a blank that is not one \"___\"");
    return {};
}

TEST(CrosswordContent, WordingCheckFindsFragments)
{
    const struct {
        const char* clue;
        bool fault;
    } cases[] = {
        {"CHEWETH THE ___, AMONG (LEV 11:3)", true},
        {"SMALL ___, WHITHERSOEVER (JAS 3:4)", true},
        {"CARRY NEITHER ___, NOR (LUKE 10:4)", true},
        {"YOUR ___ BEFORE SWINE, (MATT 7:6)", true},
        {"IS NOTHING IN THE WORLD (1 COR 8:4)", true},
        {"THE ___ ___ OF LIFE (JOHN 6:35)", true},
        {"I AM THE ___ OF LIFE (JOHN 6:35)", false},
        {"SEEK, AND YE SHALL ___ (MATT 7:7)", false},
        {"HE SLEW GOLIATH (1 SAM 17:50)", false},
        {"HE LEFT HARAN AT 75 (GEN 12:4)", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!wordingFault(QLatin1String(c.clue)).isEmpty(), c.fault) << c.clue;
}

TEST(CrosswordContent, EveryGospelClueReadsWhole)
{
    QStringList found;
    for (const GospelFile& f : gospelFiles())
        for (const CrosswordEntry* e : entriesOf(f.puzzle))
            if (const QString fault = wordingFault(e->Clue); !fault.isEmpty())
                found << QStringLiteral("%1: %2 \"%3\" %4").arg(f.name, e->Answer, e->Clue, fault);
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// Two answers that read as one word twice: ARM and ARMS, ARM and ARMY, BOW and BOWL,
// MAN and MEN.
bool nearTwins(const QString& a, const QString& b)
{
    const QString& shorter = a.size() < b.size() ? a : b;
    const QString& longer = a.size() < b.size() ? b : a;
    if (longer.startsWith(shorter) && (longer.size() == shorter.size() + 1 || longer == shorter + QStringLiteral("ES")
                                       || longer == shorter + QStringLiteral("EN")))
        return true;
    static const QSet<QString> plurals = {QStringLiteral("MAN|MEN"), QStringLiteral("WOMAN|WOMEN"),
                                          QStringLiteral("FOOT|FEET"), QStringLiteral("TOOTH|TEETH"),
                                          QStringLiteral("CHILD|CHILDREN"), QStringLiteral("MOUSE|MICE"),
                                          QStringLiteral("GOOSE|GEESE")};
    return plurals.contains(a + QLatin1Char('|') + b) || plurals.contains(b + QLatin1Char('|') + a);
}

// Within one grid: each answer once, each clue for one answer, no near twins side by side
// in the lists.
QStringList gridRepeats(const CrosswordPuzzle& p)
{
    QStringList out;
    const std::vector<const CrosswordEntry*> all = entriesOf(p);
    for (size_t i = 0; i < all.size(); ++i) {
        for (size_t j = i + 1; j < all.size(); ++j) {
            const CrosswordEntry& a = *all[i];
            const CrosswordEntry& b = *all[j];
            if (a.Answer == b.Answer)
                out << QStringLiteral("%1 twice").arg(a.Answer);
            else if (a.Clue == b.Clue)
                out << QStringLiteral("%1 and %2 under one clue \"%3\"").arg(a.Answer, b.Answer, a.Clue);
            else if (nearTwins(a.Answer, b.Answer))
                out << QStringLiteral("%1 and %2 are near twins").arg(a.Answer, b.Answer);
        }
    }
    return out;
}

TEST(CrosswordContent, RepeatCheckFindsTwinsAndSharedClues)
{
    CrosswordPuzzle p;
    p.DownEntryCount = 3;
    p.AcrossEntryCount = 2;
    p.DownSlots[1] = {QStringLiteral("  1"), QStringLiteral("ONE"), QStringLiteral("A SINGLE THING"), QStringLiteral("0")};
    p.DownSlots[2] = {QStringLiteral("  2"), QStringLiteral("BOW"), QStringLiteral("SET IN THE CLOUD"), QStringLiteral("2")};
    p.DownSlots[3] = {QStringLiteral("  3"), QStringLiteral("FEET"), QStringLiteral("WASH ONE ANOTHER'S ___"), QStringLiteral("4")};
    p.AcrossSlots[1] = {QStringLiteral("  1"), QStringLiteral("UNIT"), QStringLiteral("A SINGLE THING"), QStringLiteral("0")};
    p.AcrossSlots[2] = {QStringLiteral("  5"), QStringLiteral("BOWL"), QStringLiteral("GOLDEN ___ BROKEN"), QStringLiteral("30")};
    EXPECT_EQ(gridRepeats(p), QStringList({QStringLiteral("ONE and UNIT under one clue \"A SINGLE THING\""),
                                           QStringLiteral("BOW and BOWL are near twins")}));
    EXPECT_TRUE(nearTwins(QStringLiteral("FOOT"), QStringLiteral("FEET")));
    EXPECT_TRUE(nearTwins(QStringLiteral("ARMY"), QStringLiteral("ARM")));
    EXPECT_TRUE(nearTwins(QStringLiteral("OX"), QStringLiteral("OXEN")));
    EXPECT_FALSE(nearTwins(QStringLiteral("SON"), QStringLiteral("SONGS")));
    EXPECT_FALSE(nearTwins(QStringLiteral("ARM"), QStringLiteral("RAM")));
}

TEST(CrosswordContent, NoGospelFileRepeatsAnAnswerOrAClueOrHoldsNearTwins)
{
    QStringList found;
    for (const GospelFile& f : gospelFiles())
        for (const QString& repeat : gridRepeats(f.puzzle))
            found << f.name + QStringLiteral(": ") + repeat;
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

TEST(CrosswordContent, ShortGospelAnswersStandInAtMostThreeFilesOfALevel)
{
    // A two- or three-letter answer met in every other puzzle of a level wears thin.
    QStringList found;
    for (int level : {0, 1}) {
        std::map<QString, QStringList> filesOf;
        for (const GospelFile& f : gospelFiles()) {
            if (f.level != level)
                continue;
            std::set<QString> answers;
            for (const CrosswordEntry* e : entriesOf(f.puzzle))
                if (e->Answer.size() <= 3)
                    answers.insert(e->Answer);
            for (const QString& a : answers)
                filesOf[a] << f.name;
        }
        for (const auto& [answer, names] : filesOf)
            if (names.size() > 3)
                found << QStringLiteral("Level %1: %2 in %3 files: %4")
                             .arg(level + 1).arg(answer).arg(names.size()).arg(names.join(QLatin1Char(' ')));
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

TEST(CrosswordContent, AGospelAnswerKeepsItsClueInAtMostThreeFilesOfALevel)
{
    // ISLE under "THE ___ CALLED PATMOS" in five files of a level is met too often.
    QStringList found;
    for (int level : {0, 1}) {
        std::map<std::pair<QString, QString>, QStringList> filesOf; // (answer, clue) -> files
        for (const GospelFile& f : gospelFiles())
            if (f.level == level)
                for (const CrosswordEntry* e : entriesOf(f.puzzle))
                    filesOf[{e->Answer, e->Clue}] << f.name;
        for (const auto& [entry, names] : filesOf)
            if (names.size() > 3)
                found << QStringLiteral("Level %1: %2 \"%3\" in %4 files: %5")
                             .arg(level + 1)
                             .arg(entry.first, entry.second)
                             .arg(names.size())
                             .arg(names.join(QLatin1Char(' ')));
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// True for a British spelling a child would not try first: HONOUR, SAVIOUR, SCEPTRE, GREY.
// HOUR, FLOUR, YOUR and SOUR have no vowel before their ending; a few words of those
// endings are spelt so in American English too.
bool britishSpelling(const QString& answer)
{
    static const QSet<QString> british = {
        QStringLiteral("GREY"),      QStringLiteral("PLOUGH"),    QStringLiteral("MOULD"),
        QStringLiteral("DEFENCE"),   QStringLiteral("OFFENCE"),   QStringLiteral("JEWELLERY"),
        QStringLiteral("JEWELLER"),  QStringLiteral("TRAVELLED"), QStringLiteral("TRAVELLER"),
        QStringLiteral("COUNSELLOR"), QStringLiteral("MARVELLED"), QStringLiteral("CHEQUE"),
        QStringLiteral("GAOL")};
    static const QSet<QString> american = {
        QStringLiteral("DEVOUR"),   QStringLiteral("CONTOUR"),    QStringLiteral("DETOUR"),
        QStringLiteral("DOWNPOUR"), QStringLiteral("PARAMOUR"),   QStringLiteral("AMOUR"),
        QStringLiteral("TROUBADOUR"), QStringLiteral("VELOUR"),   QStringLiteral("GLAMOUR"),
        QStringLiteral("MACABRE"),  QStringLiteral("TIMBRE")};
    static const QRegularExpression ending(
        QStringLiteral("^(?:[A-Z]*[AEIOU][A-Z]*?OUR|[A-Z]*(?:BRE|TRE|CHRE))$"));
    const QString base = answer.endsWith(QLatin1Char('S')) ? answer.chopped(1) : answer;
    if (british.contains(answer) || british.contains(base))
        return true;
    return !american.contains(base) && ending.match(base).hasMatch();
}

TEST(CrosswordContent, BritishSpellingCheckFindsOnlyBritishForms)
{
    for (const char* w : {"LABOUR", "HONOUR", "SAVIOUR", "NEIGHBOURS", "GREY", "SCEPTRE", "SEPULCHRE", "THEATRE"})
        EXPECT_TRUE(britishSpelling(QLatin1String(w))) << w;
    for (const char* w : {"LABOR", "GRAY", "HOUR", "FLOUR", "YOUR", "SOUR", "DEVOUR", "ACRE", "FIRE", "FOUR"})
        EXPECT_FALSE(britishSpelling(QLatin1String(w))) << w;
}

TEST(CrosswordContent, NoGospelLevel1AnswerHasABritishSpelling)
{
    // A child's first try, LABOR, would not fit LABOUR; a quoted verse clue keeps the King
    // James spelling, so only answers are checked.
    QStringList found;
    for (const GospelFile& f : gospelFiles())
        if (f.level == 0)
            for (const CrosswordEntry* e : entriesOf(f.puzzle))
                if (britishSpelling(e->Answer))
                    found << QStringLiteral("%1: %2").arg(f.name, e->Answer);
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

TEST(CrosswordContent, GospelLevel1UsesOnlyTheAnswersThePoolKeepsForIt)
{
    // tools/crossword/gospelpool.txt marks the answers a family may not know with LEVEL2;
    // the easier level keeps to the others.
    QFile file(QStringLiteral(VZ_SOURCE_DIR "/tools/crossword/gospelpool.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    std::set<QString> level1;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QStringList f = line.split(QLatin1Char('|'));
        if (f.size() >= 2 && !line.startsWith(QLatin1Char('#')) && !f.mid(2).contains(QStringLiteral("LEVEL2")))
            level1.insert(f[0]);
    }
    ASSERT_GE(level1.size(), 300u);
    QStringList found;
    for (const GospelFile& f : gospelFiles())
        if (f.level == 0)
            for (const CrosswordEntry* e : entriesOf(f.puzzle))
                if (!level1.count(e->Answer))
                    found << QStringLiteral("%1: %2 is kept for Level 2").arg(f.name, e->Answer);
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

TEST(CrosswordContent, NoBuiltInPuzzleHasAnUncluedAcrossRun)
{
    for (int level : {0, 1}) {
        for (int number = 1; number <= 20; ++number) {
            CrosswordPuzzle p;
            storeBuiltInPuzzle(level, number, p);
            const QStringList f = unkeyedAcrossRuns(p, level);
            EXPECT_TRUE(f.isEmpty()) << "built-in Level " << level + 1 << " puzzle " << number << ":\n"
                                     << f.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// Every built-in puzzle keeps all the answers its catalogue row lists, each as the kind of
// entry and in the place of the list the row gives, and the row's counts.
TEST(CrosswordContent, EveryBuiltInPuzzleKeepsItsCatalogueRow)
{
    int rowNumber = 0;
    for (const CatalogueRow& row : catalogue()) {
        ++rowNumber;
        CrosswordPuzzle p;
        storeBuiltInPuzzle(row.level, row.number, p);
        const std::string name = QStringLiteral("built-in Level %1 puzzle %2 (catalogue row %3)")
                                     .arg(row.level + 1)
                                     .arg(row.number)
                                     .arg(rowNumber)
                                     .toStdString();
        EXPECT_EQ(p.AcrossEntryCount, row.across) << name << ": Across entries";
        EXPECT_EQ(p.DownEntryCount, row.down) << name << ": Down entries";
        EXPECT_EQ(int(std::count(p.GridPattern.begin(), p.GridPattern.end(), u'1')), row.numbered)
            << name << ": numbered cells";
        int listed = 0;
        int kept = 0;
        for (int direction : {Across, Down}) {
            const QStringList words = (direction == Across ? row.acrossWords : row.downWords).split(QLatin1Char(' '));
            for (int k = 1; k <= words.size(); ++k) {
                if (words[k - 1] == QLatin1String("-"))
                    continue;
                ++listed;
                const bool here = k <= p.count(direction) && p.entry(direction, k).Answer == words[k - 1];
                kept += here;
                EXPECT_TRUE(here) << name << ": " << (direction == Across ? "Across" : "Down") << " word "
                                  << words[k - 1].toStdString() << " (place " << k << " of its list) is not kept";
            }
        }
        EXPECT_EQ(kept, listed) << name << ": listed answers kept " << 100 * kept / listed << " %";
    }
    EXPECT_EQ(rowNumber, 40);
}

// The built-in puzzles given whole with their printed clues ("PUZZLE <level> <number> FIXED"
// in tools/crossword/anysubject.txt): their clues stay as printed.
std::set<std::pair<int, int>> printedPuzzles()
{
    std::set<std::pair<int, int>> printed;
    QFile file(QStringLiteral(VZ_SOURCE_DIR "/tools/crossword/anysubject.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return printed;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (f.size() == 4 && f[0] == QLatin1String("PUZZLE") && f[3] == QLatin1String("FIXED"))
            printed.insert({f[1].toInt() - 1, f[2].toInt()});
    }
    return printed;
}

// Every entry of a built-in puzzle with its own clue (not "SAME AS ..."), in one list.
std::vector<const CrosswordEntry*> cluedEntries(const CrosswordPuzzle& p)
{
    std::vector<const CrosswordEntry*> out;
    for (int direction : {Across, Down})
        for (int k = 1; k <= p.count(direction); ++k)
            if (!p.entry(direction, k).Clue.startsWith(QLatin1String("SAME AS ")))
                out.push_back(&p.entry(direction, k));
    return out;
}

TEST(CrosswordContent, NoBuiltInClueHoldsAFormOfItsAnswer)
{
    const std::set<std::pair<int, int>> printed = printedPuzzles();
    ASSERT_EQ(printed.size(), 2u) << "tools/crossword/anysubject.txt names the printed puzzles";
    QStringList found;
    for (int level : {0, 1}) {
        for (int number = 1; number <= 20; ++number) {
            if (printed.count({level, number}))
                continue;
            CrosswordPuzzle p;
            storeBuiltInPuzzle(level, number, p);
            for (const CrosswordEntry* e : cluedEntries(p)) {
                if (clueHoldsFormOfAnswer(e->Answer, e->Clue))
                    found << QStringLiteral("Level %1 puzzle %2: %3 \"%4\"")
                                 .arg(level + 1)
                                 .arg(number)
                                 .arg(e->Answer, e->Clue);
            }
        }
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

TEST(CrosswordContent, NoBuiltInClueNamesAnotherAnswerOfItsPuzzle)
{
    const std::set<std::pair<int, int>> printed = printedPuzzles();
    QStringList found;
    for (int level : {0, 1}) {
        for (int number = 1; number <= 20; ++number) {
            if (printed.count({level, number}))
                continue;
            CrosswordPuzzle p;
            storeBuiltInPuzzle(level, number, p);
            for (const QString& line : cluesNamingOtherAnswers(cluedEntries(p)))
                found << QStringLiteral("Level %1 puzzle %2: ").arg(level + 1).arg(number) + line;
        }
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// Two answers of one grid never share a clue: the solver could not tell which goes where.
TEST(CrosswordContent, NoTwoAnswersOfABuiltInPuzzleShareAClue)
{
    QStringList found;
    for (int level : {0, 1}) {
        for (int number = 1; number <= 20; ++number) {
            CrosswordPuzzle p;
            storeBuiltInPuzzle(level, number, p);
            std::map<QString, QString> answerOf;
            for (const CrosswordEntry* e : cluedEntries(p)) {
                const auto [at, added] = answerOf.emplace(e->Clue, e->Answer);
                if (!added && at->second != e->Answer)
                    found << QStringLiteral("Level %1 puzzle %2: %3 and %4 \"%5\"")
                                 .arg(level + 1)
                                 .arg(number)
                                 .arg(at->second, e->Answer, e->Clue);
            }
        }
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace vz
