#include "word_games/scramblerwords.h"

#include "support/programfolderfixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <gtest/gtest.h>

namespace vz {
namespace {

// The lengths each level takes, and how many words fill it.
struct LevelRule {
    int shortest, longest, count;
};
constexpr std::array<LevelRule, 6> kLevels = {{{3, 4, 39}, {5, 5, 39}, {6, 6, 41}, {7, 7, 39}, {8, 8, 39}, {9, 11, 40}}};

QSet<QString> dictionary()
{
    QSet<QString> words;
    QFile file(QStringLiteral("/usr/share/dict/american-english"));
    if (!file.open(QIODevice::ReadOnly))
        return words;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Latin1);
    while (!in.atEnd())
        words.insert(in.readLine().trimmed());
    return words;
}

QString sortedLetters(QString word)
{
    word = word.toLower();
    std::sort(word.begin(), word.end());
    return word;
}

class ScramblerContent : public ::testing::TestWithParam<const char*> {};

// Every shipped word can be played: the level full, the length right, capitals only,
// no repeat, a hint that helps without giving the word away (nor either half of a
// compound word), and no other word of the shipped word list spelled by the same letters,
// inflected forms included: only the listed word is taken as right, so a player who types
// the other spelling would be marked wrong.
TEST_P(ScramblerContent, EveryLevelIsFullOfPlayableWords)
{
    ProgramFolderFixture folder;
    const QString name = QString::fromLatin1(GetParam());
    ASSERT_TRUE(folder.copyFromData(name));
    ScramblerWordList list;
    ASSERT_TRUE(list.load(name));

    const QSet<QString> words = dictionary();
    ASSERT_FALSE(words.isEmpty()) << "the word list of the wamerican package is needed";
    QHash<QString, QStringList> anagrams;
    for (const QString& w : words) {
        if (!w.isEmpty() && w.at(0).isLower() && w.size() >= 3)
            anagrams[sortedLetters(w)].append(w);
    }
    QSet<QString> seen;
    static const QRegularExpression capitals(QStringLiteral("^[A-Z]+$"));
    static const QRegularExpression nonLetters(QStringLiteral("[^a-z]+"));
    for (int level = 1; level <= 6; ++level) {
        const LevelRule& rule = kLevels[std::size_t(level - 1)];
        EXPECT_EQ(list.LevelSize(level), rule.count) << name.toStdString() << " level " << level;
        for (int slot = 1; slot <= list.LevelSize(level); ++slot) {
            const ScramblerWord& w = list.word(level, slot);
            const std::string where = w.word.toStdString();
            EXPECT_TRUE(capitals.match(w.word).hasMatch()) << where;
            EXPECT_GE(w.word.size(), rule.shortest) << where;
            EXPECT_LE(w.word.size(), rule.longest) << where;
            EXPECT_FALSE(seen.contains(w.word)) << "twice: " << where;
            seen.insert(w.word);
            EXPECT_FALSE(w.hint.isEmpty()) << where;
            EXPECT_LE(w.hint.size(), 60) << where;
            const QString stem = w.word.left(std::max(3, std::min(5, int(w.word.size()) - 1)));
            EXPECT_FALSE(w.hint.contains(stem, Qt::CaseInsensitive)) << where << ": " << w.hint.toStdString();
            // Neither half of a compound word (RAIN and BOW) may stand in its hint.
            const QString lower = w.word.toLower();
            const QStringList hintWords = w.hint.toLower().split(nonLetters, Qt::SkipEmptyParts);
            for (int cut = 3; cut <= int(lower.size()) - 3; ++cut) {
                const QString parts[] = {lower.left(cut), lower.mid(cut)};
                if (!words.contains(parts[0]) || !words.contains(parts[1]))
                    continue;
                for (const QString& part : parts) {
                    for (const QString& form : {part, part + QStringLiteral("s"), part + QStringLiteral("es")})
                        EXPECT_FALSE(hintWords.contains(form)) << where << ": " << w.hint.toStdString();
                }
            }
            for (const QString& other : anagrams.value(sortedLetters(w.word))) {
                if (other != w.word.toLower())
                    ADD_FAILURE() << where << " also spells " << other.toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ScramblerContent, ::testing::Values("Wsctxt.Fil", "WscOtxt.Fil"));

// Everyday words are spelled as the dictionary spells them.
TEST(ScramblerContentOther, OtherWordsAreDictionaryWords)
{
    ProgramFolderFixture folder;
    ASSERT_TRUE(folder.copyFromData(QStringLiteral("WscOtxt.Fil")));
    ScramblerWordList list;
    ASSERT_TRUE(list.load(QStringLiteral("WscOtxt.Fil")));
    const QSet<QString> words = dictionary();
    for (int level = 1; level <= 6; ++level) {
        for (int slot = 1; slot <= list.LevelSize(level); ++slot) {
            const QString word = list.word(level, slot).word;
            EXPECT_TRUE(words.contains(word.toLower())) << word.toStdString();
        }
    }
}

} // namespace
} // namespace vz
