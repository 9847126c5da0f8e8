// The data check of both built-in word lists, read through the game's own tables.

#include "word_games/hangmangame.h"
#include "word_games/hangmanwords.h"

#include <QFile>
#include <QSet>
#include <QString>
#include <QTextStream>
#include <gtest/gtest.h>

#include <array>
#include <map>

namespace vz {
namespace {

// Gospel words that the dictionary lacks: names and terms as the King James Version
// spells them, each with a verse where it stands.
const std::map<QString, QString> kScriptureNames = {
    {"SHEM", "Genesis 5:32"},
    {"CANA", "John 2:1"},
    {"MOAB", "Genesis 19:37"},
    {"EDOM", "Genesis 36:1"},
    {"BOAZ", "Ruth 2:1"},
    {"LEHI", "Judges 15:9"},
    {"SARAI", "Genesis 11:29"},
    {"ZACHARIAS", "Luke 1:5"},
    {"SIMEON", "Luke 2:25"},
    {"JAIRUS", "Mark 5:22"},
    {"BARTIMAEUS", "Mark 10:46"},
    {"ZACCHAEUS", "Luke 19:2"},
    {"LAMECH", "Genesis 4:18"},
    {"ASHER", "Genesis 30:13"},
    {"ZEBULUN", "Genesis 30:20"},
    {"TAMAR", "Genesis 38:6"},
    {"ORPAH", "Ruth 1:4"},
    {"JETHRO", "Exodus 3:1"},
    {"ZIPPORAH", "Exodus 2:21"},
    {"ERASTUS", "Acts 19:22"},
    {"NAAMAN", "2 Kings 5:1"},
    {"ZADOK", "2 Samuel 8:17"},
    {"MORDECAI", "Esther 2:5"},
    {"ZERUBBABEL", "Ezra 3:2"},
    {"EPHESIANS", "Ephesians 1:1"},
    {"COLOSSIANS", "Colossians 1:2"},
    {"PHILEMON", "Philemon 1:1"},
    {"JOPPA", "Acts 9:36"},
    {"SIDON", "Matthew 11:21"},
    {"SAMARIA", "John 4:4"},
    {"BETHEL", "Genesis 28:19"},
    {"CAPERNAUM", "Matthew 4:13"},
    {"HOREB", "Exodus 3:1"},
    {"GOSHEN", "Genesis 45:10"},
    {"HEBRON", "Genesis 13:18"},
    {"CARMEL", "1 Kings 18:19"},
    {"OLIVET", "Acts 1:12"},
    {"BETHSAIDA", "John 1:44"},
    {"EMMAUS", "Luke 24:13"},
    {"PHILIPPI", "Acts 16:12"},
    {"TARSUS", "Acts 9:11"},
    {"PATMOS", "Revelation 1:9"},
    {"SHECHEM", "Genesis 33:18"},
    {"MORIAH", "Genesis 22:2"},
    {"AMMON", "Genesis 19:38"},
    {"APOSTLESHIP", "Romans 1:5"},
    {"SADDUCEES", "Matthew 3:7"},
    {"ISRAELITES", "Exodus 9:7"},
    {"BABYLONIANS", "Ezekiel 23:15"},
    {"NATHANAEL", "John 1:45"},
    {"IMMANUEL", "Isaiah 7:14"},
    {"HUSBANDMAN", "John 15:1"},
    {"SPIKENARD", "Mark 14:3"},
    {"CRUSE", "1 Kings 17:12"},};

// Reads the system word list into a set, one entry per line. A file that cannot be opened gives an
// empty set and no failure of its own, so a caller has to check for emptiness before it relies on
// a lookup.
QSet<QString> dictionary()
{
    QSet<QString> words;
    QFile file(QStringLiteral("/usr/share/dict/american-english"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return words;
    QTextStream in(&file);
    // Trimming drops blanks and leftover line-end characters, so that a lookup compares the bare
    // word. Upper and lower case stay as the file has them.
    while (!in.atEnd())
        words.insert(in.readLine().trimmed());
    return words;
}

// Game words are all capitals, while the dictionary writes common words small and names with one
// capital. NAOMI is therefore looked up as naomi and as Naomi, and either hit is enough.
bool inDictionary(const QSet<QString>& dict, const QString& word)
{
    const QString lower = word.toLower();
    const QString capital = lower.left(1).toUpper() + lower.mid(1);
    return dict.contains(lower) || dict.contains(capital);
}

// One built-in list with the label that failure messages print and the number of words expected at
// each of its five levels, level 1 at index 0.
struct ListCase {
    WordList list;
    const char* name;
    std::array<int, 5> counts;
};

// These counts are exact, so a word added to or taken from a list needs the number of its level
// changed here too.
const ListCase kLists[] = {
    {WordList::Gospel, "Gospel Related Words", {153, 127, 131, 108, 120}},
    {WordList::Other, "Other Words", {174, 164, 146, 148, 148}},
};

// Levels 1 and 2 admit one length, levels 3 and 4 two, level 5 three. Level 5 is the default
// branch, so a number outside 1 to 5 would also be judged as 10 to 12 letters.
bool lengthFits(int level, int length)
{
    switch (level) {
    case 1: return length == 4;
    case 2: return length == 5;
    case 3: return length == 6 || length == 7;
    case 4: return length == 8 || length == 9;
    default: return length >= 10 && length <= 12;
    }
}

// Loads each list into a fresh game and walks its level tables. The set in seen spans all levels
// of a list, so a word repeated at another level is caught as well, and the two sets are compared
// at the end.
TEST(HangmanWords, EachLevelHoldsItsCountOfPlayableWordsOnceWithItsLengthsMixed)
{
    std::map<WordList, QSet<QString>> seen;
    for (const ListCase& c : kLists) {
        SCOPED_TRACE(c.name);
        HangmanGame game;
        game.loadWords(c.list);
        QSet<QString>& words = seen[c.list];
        for (int level = 1; level <= 5; ++level) {
            SCOPED_TRACE(level);
            const std::size_t l = std::size_t(level - 1);
            EXPECT_EQ(game.LevelSize[l], c.counts[l]);
            std::map<int, int> lengths;
            // Slots count from 1 up to and including LevelSize. Slot 0 belongs to no word, which
            // the isEmpty check after the loop confirms.
            for (int slot = 1; slot <= game.LevelSize[l]; ++slot) {
                const QString& word = game.LevelWords[l][std::size_t(slot)];
                EXPECT_TRUE(lengthFits(level, int(word.size()))) << word.toStdString();
                for (QChar ch : word)
                    EXPECT_TRUE(ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) << word.toStdString();
                // The test has to come before the insert, or each word would find itself.
                EXPECT_FALSE(words.contains(word)) << "twice: " << word.toStdString();
                words.insert(word);
                ++lengths[int(word.size())];
            }
            // Both lengths of levels 3 and 4, all three of level 5, each well represented.
            const int kinds = level == 5 ? 3 : level >= 3 ? 2 : 1;
            EXPECT_EQ(int(lengths.size()), kinds);
            // Each length must make up at least one part in 5 * kinds of the level. For level 3 of
            // the Gospel list, with 131 words and two lengths, count * 10 >= 131 asks for 14 words
            // of each length.
            for (const auto& [length, count] : lengths)
                EXPECT_GE(count * kinds * 5, game.LevelSize[l]) << "few words of " << length << " letters";
            EXPECT_TRUE(game.LevelWords[l][0].isEmpty());
        }
    }
    // One direction is enough: a word in both lists is found by walking either of them.
    for (const QString& word : seen[WordList::Gospel])
        EXPECT_FALSE(seen[WordList::Other].contains(word)) << "in both lists: " << word.toStdString();
}

// Reads the words straight from hangmanWords, without a loaded game, and then checks the table of
// scripture names from the other side.
TEST(HangmanWords, EveryWordIsInTheDictionaryOrAScriptureName)
{
    const QSet<QString> dict = dictionary();
    // Stops here, because with an empty set nearly every word would be reported and bury the real
    // cause.
    ASSERT_FALSE(dict.isEmpty()) << "install wamerican (/usr/share/dict/american-english)";
    for (const ListCase& c : kLists) {
        for (int level = 1; level <= 5; ++level) {
            for (std::string_view w : hangmanWords(c.list, level)) {
                // A string_view need not end in a null character, so its length is passed along
                // with its pointer.
                const QString word = QString::fromLatin1(w.data(), qsizetype(w.size()));
                // The scripture names excuse words of the Gospel list alone; the other list has to
                // pass by the dictionary.
                const bool known = inDictionary(dict, word)
                                   || (c.list == WordList::Gospel && kScriptureNames.count(word) == 1);
                EXPECT_TRUE(known) << c.name << ": " << word.toStdString();
            }
        }
    }
    // The names list holds only what the dictionary lacks, and only words in use.
    QSet<QString> gospel;
    for (int level = 1; level <= 5; ++level) {
        for (std::string_view w : hangmanWords(WordList::Gospel, level))
            gospel.insert(QString::fromLatin1(w.data(), qsizetype(w.size())));
    }
    for (const auto& [name, verse] : kScriptureNames) {
        EXPECT_FALSE(inDictionary(dict, name)) << name.toStdString();
        EXPECT_TRUE(gospel.contains(name)) << name.toStdString();
    }
}


// The plurals a word may take: the regular endings and the irregular ones, the latter
// also at the end of a compound word (BOOKSHELF, BOOKSHELVES).
QStringList pluralsOf(const QString& word)
{
    // Both endings are tried without asking which one fits. A wrong form such as CATES does no
    // harm, as it counts only if the list holds it.
    QStringList plurals = {word + QStringLiteral("S"), word + QStringLiteral("ES")};
    if (word.endsWith(QLatin1Char('Y')))
        plurals << word.chopped(1) + QStringLiteral("IES");
    if (word.endsWith(QLatin1Char('F')))
        plurals << word.chopped(1) + QStringLiteral("VES");
    // KNIFE ends in E, so the F rule above passes it by and this one adds KNIVES.
    if (word.endsWith(QStringLiteral("FE")))
        plurals << word.chopped(2) + QStringLiteral("VES");
    static const std::pair<const char*, const char*> kIrregular[] = {
        {"MAN", "MEN"},     {"MOUSE", "MICE"}, {"LOUSE", "LICE"},      {"TOOTH", "TEETH"},   {"FOOT", "FEET"},
        {"GOOSE", "GEESE"}, {"OX", "OXEN"},    {"CHILD", "CHILDREN"}, {"PERSON", "PEOPLE"},
    };
    // Only the ending is compared and the stem is kept: POSTMAN gives POSTMEN. HUMAN gives HUMEN
    // too, which is harmless for the same reason as above.
    for (const auto& [one, many] : kIrregular) {
        const QString singular = QString::fromLatin1(one);
        if (word.endsWith(singular))
            plurals << word.chopped(singular.size()) + QString::fromLatin1(many);
    }
    return plurals;
}

// A list never holds a word together with its plural: one would hand the other away.
TEST(HangmanWords, NoListHoldsAWordAndItsPlural)
{
    // All five levels go into one set first, since a word and its plural often differ in length
    // and then sit at different levels.
    for (const ListCase& c : kLists) {
        QSet<QString> words;
        for (int level = 1; level <= 5; ++level) {
            for (std::string_view w : hangmanWords(c.list, level))
                words.insert(QString::fromLatin1(w.data(), qsizetype(w.size())));
        }
        for (const QString& word : words) {
            for (const QString& plural : pluralsOf(word))
                EXPECT_FALSE(words.contains(plural))
                    << c.name << ": " << word.toStdString() << " and " << plural.toStdString();
        }
    }
}

} // namespace
} // namespace vz
