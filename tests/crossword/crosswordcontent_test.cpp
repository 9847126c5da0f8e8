// The shipped crosswords: every built-in puzzle and every Gospel Related file, read with
// the program's own reader, through the invariant check and the content rules.
#include "crossword/builtinpuzzles.h"
#include "crossword/crosswordpuzzle.h"
#include "crossword/puzzlefile.h"

#include <QFile>
#include <QRegularExpression>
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
// order ("-" where the row leaves the word to us).
struct CatalogueRow {
    int level, number, across, down, numbered;
    const char* acrossWords;
    const char* downWords;
};
const CatalogueRow kCatalogue[] = {
    {0, 1, 11, 9, 19,
     "HAIL BOOKS BROWN NEW OR ENGLISH IN ODOR DREAM RIVER WATCH",
     "HABIT IDOL RING SCREAM NEEDLE - WINDOW OAR EAT"},
    {0, 2, 10, 11, 19,
     "APPLE NORTHPOLE TIRED REAP WARN MULE PIE EGGROLL GIVE NOUN",
     "AUTUMN PURPLE END TOP BELIEVE TRAIL HER PAN EGGS PAIN RUN"},
    {0, 3, 13, 10, 19,
     "TRADE SAD SAT ATE IT STATE SNAKE STEP PAIR OTHER SWINE DRAIN ENTER",
     "RAIN DATE SET TAPPER TAX STAR SWISH PRUNE ONE TEN"},
    {0, 4, 11, 10, 19,
     "OHIO STORM HIT HEART NILE ERROR AIM GROW GRUMPY EVEN TELEVISION",
     "HEAR STING OWN HEARING HEIGHT ER ROAM TRIP MY OPEN"},
    {0, 5, 11, 7, 18,
     "SADDLE DAWN NEED SAVE EAGLE DIVIDE EDGE DEW WIDE SOS SET",
     "IDEA DIVIDED ENGAGED SEAL WINDOWS ELECT VOWS"},
    {0, 6, 8, 10, 16,
     "ESTEEM GLOVE EVENING RANDOM MEND PUDDING ROE SHADOW",
     "ELECT THEATER EPISODE GAIN ONTO EAT GRAPES NOW DAD NEW"},
    {0, 7, 8, 8, 14,
     "STOLEN MUST ARTICLES DINNER AT NOISE DRIVE AMERICAN",
     "STUDENT OVEN NEAR MOTHER MOCK SEE SATURN NOSE"},
    {0, 8, 10, 13, 21,
     "BASEBALL NET OF REGION OWE KINDLE SORE EAT NORTHERN AGE",
     "BOUND STRIKE BEGIN NO TO FREE OIL TOO WRONG DIME EDEN ON IT"},
    {0, 9, 10, 8, 15,
     "OCEAN TWIGS - TIGER SEND MISTLE LINE ALIGN MINER OUTER",
     "OPTION EAGER ARE NORMAL SUDDEN ASSIGN SELECT AGE"},
    {0, 10, 8, 8, 14,
     "MILK PICTURES APRON EARLY RAIL PACKAGE RIGHT HALL",
     "MONEY LEARN CAR SKINLESS PICKY YEAST REAL -"},
    {0, 11, 11, 11, 21,
     "RABBITS STEM ON HARSH ASK PEANUT TOE PARENT PEACH READ HISTORY",
     "BAR SO THAT MAKE HELPER SPREAD HE STEP SOCCER ANT PI"},
    {0, 12, 12, 10, 18,
     "PUNT FREE TAP CHANGE PLUM UNITE IS TEETH EMPTY TWO MY WRITE",
     "PICTURE TAN FEED EMPTY TUMBLE PREACH TOTE STY TOW ME"},
    {0, 13, 11, 10, 19,
     "FILE CHILDREN TOO MATTER EVEN TIMER LORD FAMILY DOWN ANY SAD",
     "FAMILY LATER CERTIFY ITEM LOVE DOER NEWLYWED DAWN MAN YES"},
    {0, 14, 10, 8, 15,
     "HANDLE IDAHO GET ASK CANADA WAIT NORWAY REMIND SEARCH HOLD",
     "SINCERE HOLD DESIRE BE GRAY TOTAL NAMES WATCH"},
    {0, 15, 8, 9, 17,
     "SUBTRACT ENTER ARC VESSEL RAID NILE VALUE BAROMETER",
     "HEAVEN LESS BURIAL AIM TON SOLD LIVER GREAT DIM"},
    {0, 16, 15, 14, 26,
     "CONNECT WATER ON SO ENTICE KNEW AS RARE MOTHER BE MIX END AXE RELAX NEEDLE",
     "CHEER NATURE EACH TO ASK TON REWIND NEAT SHINE ABLE MIX OXEN REAL MAX"},
    {0, 17, 13, 11, 21,
     "VALUE FREEDOM ATE AB SEVEN ENVY BEEN FUNNEL MAN TO UNITE DEFINED -",
     "VASE AT LEAVEN FOE EXECUTED OUTLET BYE NOUN LOAD MAD LID"},
    {0, 18, 9, 12, 20,
     "LEGEND EGO HANDFUL IGNITE ABLE OUTLAW REIGN SAY KINGDOM",
     "LEISURE EGG GONE NOTION BAT IF ALREADY DRAW STAND ATOM INK ASH"},
    {0, 19, 11, 14, 22,
     "OXYGEN GENTLE REAL CASTLE EITHER SHE EMPTY HANDS EAGER SIDE SKIN",
     "XRAY YES GATE ELLIPSE GALE NEW LIGHT ET HINGE REAR SPEAK EYE HIS NOD"},
    {0, 20, 13, 14, 25,
     "POISON ENTICE INNER ON CENTER DOT TIDE DIVE RIDE EXALT RIP READ TEETH",
     "PICTURE ON IN SECEDE ORE EVEN TO INDIA ENTANGLE NEVER EXIT DOE APE TOT"},
    {1, 1, 14, 11, 24,
     "AUTOMATIC REMORSE SANDAL LIP ORE SAD ARM SNACK READY INN SMOKE IN SAIL LEARN",
     "- ORDER ABLE ISLAND EARN STAND SKILL BEGIN ARMY YARN YES"},
    {1, 2, 11, 15, 22,
     "ENTRY GOPHER ADDITION INDIA LEADER YOUNGEST SERG ANTHEM UNDER GROWING TEACHER",
     "EXIT TODAY TIN GOLD ONE HID DIGGING RIGHT START ON - EM CAR TEA UN"},
    {1, 3, 11, 11, 20,
     "HORSE SKILLFUL SOME ABUNDANT SKATE TAG EXAMPLE GREEN LIGHT PANCAKE KING",
     "WORKER HEAT SUNDAY KITTENS LAUGH FIGHTING LAZY SAMPLE BEEN ITEM GAP"},
    {1, 4, 13, 12, 23,
     "THINK THOUGHT LOUD AUGUST BRING WEED HAMMER CHINA READ KIND HIDE INSTEAD ONION",
     "FLOWER HUG TRIM TIGHT DAD UNITED THANKS BROKEN IRON MIGHT DOT DO"},
    {1, 5, 14, 16, 27,
     "MOTHER COIN AIDE OTHER TOMORROW MEND NONE HE BROTHER EXCITE EEL TON SHOULDER TALK",
     "MATCH TOMB ERROR COW NOUN SHINE ARM END EXIT SEE EXALT ECHO THEN REED TOOK EN"},
    {1, 6, 15, 14, 28,
     "VALUES SCABBARD AN SIMILAR DIRECT EMIT KETCHUP NEW SEA AMIABLE RED SHEAR AWE MOWED IF",
     "VASE LAMINATE UNITE SOAK CHIC BONUSES AID DORM RECEDE IM REVIEW WARM HEED DEF"},
    {1, 7, 11, 11, 20,
     "PRINCIPLE EGAD LAGGARD CUBICAL DEAD TIGHTEN EERIE ARC BAILIFF CEASED GIBE",
     "PACKET CACHE PELT ELIGIBLE EDDY DEDICATE GOTHIC AGNAIL BARGE YEA FOG"},
    {1, 8, 12, 11, 20,
     "VALUABLE UNABLE CUTE BUBBLE ABACUS NOTABLE GALORE YOKE ELK DEGREE AYE METAL",
     "VACANT LATITUDE BABBLER EBBS UNLUCKY BRAGGART ENABLE QUIRK OLD YES GO"},
    {1, 9, 14, 16, 25,
     "FIG SHADOW FEARFUL ONE YAWN SINCERE BADE UNEVEN SCENARIO TORE SD ENSEMBLE TEAMSTER BEE",
     "FOG IN GEYSER SAW DISASTER WANDERS FEE APE FICA LACERATE BODE UNIT EGGS CON NEED ISLE"},
    {1, 10, 10, 13, 23,
     "NOVEMBER GARBLED FOOL REIGN ETC ENGINEERS REINDEER AD ICED CEDAR",
     "UNIFORM ME BRAGGER ALIEN VIOLIN BAR MISS EDEMA NEVER TEACH CEDE IDLE DJ"},
    {1, 11, 12, 13, 25,
     "DOOR ENDURE PRANK ALIAS REDNESS CAUTION NETS THOUGHTFUL EPA SOUND SHEAR DIME",
     "OPEN ORDER RANT UNIQUE ENNOBLE NEST KS SCOFFER UNLOAD KUDOS SHINE HIND IRS"},
    {1, 12, 13, 15, 23,
     "ZIP PAMPERED AGENDA ABOLISH DOTE GRAIN SILENCE MNEMONIC MT REED YIELD EDITION JAZZ",
     "ZEAL PEOPLE POSH PAROL RECENT DAGGER REBATE YAK DICED TEMPT CORD SI FIZZ MAY SO"},
    {1, 13, 11, 13, 22,
     "LEGEND ABODE ELABORATE TISSUE DUE ENACTED TUMBLE ODYSSEY BESIDE EDICTS ADDENDUM",
     "LATITUDE GAS DEEDED BAGELS FOAM EAGER AERATE DICE SOB DYE LOOT SAD DAY"},
    {1, 14, 10, 10, 19,
     "COMPULSION SHAVER MANIA INGENUITY AMNESIA TOT LIGHT LIZARDS END OILED",
     "COMPUTER MINUET UNABATED SUITABLE ORGANIZE HOT EFFECTED YANG SORE ALSO"},
    {1, 15, 12, 16, 27,
     "EDIT STRAND INACCURATE SON IF EASTBOUND YAMMER RECKON EXCAVATE WATER MOM YON",
     "DEIFY TEAMMATE BACKER TORN MITE TOMB NEON EARNED SUNDAY ND TRACE REAM SKIM SOW DEN TO"},
    {1, 16, 15, 22, 31,
     "ENTIRE DOME TOGA ADMIRE HOPED SACK TOOK KIND ENDURANCE GOLDEN SLIM STRIPED ENTER RIVER UNLESS",
     "ENSIGN TACKLE RI DIKE OR MEND TO OPEN GE ADDENDUM AT DOUBLE MO HER KID NEVER DN NO UNTIL ALIAS STY IRE"},
    {1, 17, 15, 15, 27,
     "- DOTE NIL LIABLE VERY NOVICE EDT AMUSE OMIT ORDERED ENERGY SOME DID EXCESS SENSE",
     "ENVELOPE SLY HARMLESS DEVOTED TICKLED NOW LEVERAGE ENEMIES ED RT SO ANGLE EYE DO NIP"},
    {1, 18, 13, 10, 20,
     "ROUGH LOAF ASSIGN HOOTENANNY YIN BASIS RESENT SPY ICEMILK IT ERRAND NOPE BLEND",
     "OZONE GATHER LOAN ABNORMAL ATTACKED SANITARY GUY IMPEDE REIN TINY"},
    {1, 19, 14, 13, 23,
     "TRANSIT ASSEMBLE RERUN AWAY ANTIC DOING LONG ETHNIC MANUAL SCENE TABASCO WE ONLINE SOS",
     "TIRELESS ARRANGE SEND SOW EGYPTIAN BRAIN ENTICE PACKAGES SIGN AGNATE MEN NO WO"},
    {1, 20, 15, 15, 26,
     "WORRY WEIGHT AXE ADVISE KEEP ENSURE ENKINDLE DARE READ ROT JOIN ALERT TILT ICE SERVICE",
     "WAKE OXEN REEK WEEKDAYS INSURE HARD FACET ABDUCT VEER PICNIC EAR ROUSE EAT JOY REV"},
};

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

TEST(CrosswordContent, NoGospelClueNamesAnotherAnswerOfItsPuzzle)
{
    // NOAH beside "NOAH'S BOAT OF GOPHER WOOD" hands the solver both words.
    QStringList found;
    for (const GospelFile& f : gospelFiles()) {
        std::vector<const CrosswordEntry*> all;
        for (int d : {Across, Down})
            for (int k = 1; k <= f.puzzle.count(d); ++k)
                all.push_back(&f.puzzle.entry(d, k));
        for (const CrosswordEntry* clued : all) {
            for (const CrosswordEntry* other : all) {
                if (other == clued)
                    continue;
                const QRegularExpression named(QStringLiteral("\\b%1(S|ES|'S|S')?\\b").arg(other->Answer));
                if (named.match(clued->Clue).hasMatch())
                    found << QStringLiteral("%1: the clue of %2 \"%3\" names %4")
                                 .arg(f.name, clued->Answer, clued->Clue, other->Answer);
            }
        }
    }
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
    for (const CatalogueRow& row : kCatalogue) {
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
            const QStringList words = QString::fromLatin1(direction == Across ? row.acrossWords : row.downWords)
                                          .split(QLatin1Char(' '));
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

} // namespace
} // namespace vz
