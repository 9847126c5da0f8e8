/*
 * Loads words with hints into six levels, draws them in cycles and scrambles a word; two helpers
 * compute a percentage and the timer seconds. load fills m_words and sizes m_used to match; draw
 * and endCycle keep m_usedCount equal to the number of marks set. Levels and slots count from 1
 * for callers and from 0 in the arrays. Random choices are retried a limited number of times
 * before a fixed search takes over.
 */
#include "scramblerwords.h"

#include "platform/services.h"
#include "shell/textfiles.h"
#include "shell/timerprompt.h"

#include <QSet>
#include <cmath>

namespace vz {

namespace {

// word() returns a reference, so its empty answer must be an object that outlives the call.
const ScramblerWord kNoWord;

// A random source that keeps landing on used places must not hold the window: after
// this many draws the first free place is taken.
constexpr int kMaxDraws = 1000;
// Likewise for orders that keep spelling the word.
constexpr int kMaxScrambles = 100;

} // namespace

bool ScramblerWordList::load(const QString& bareName)
{
    DelimitedTextFile file;
    if (!file.open(bareName)) {
        clear();
        return false;
    }
    return load(file);
}

bool ScramblerWordList::load(DelimitedTextFile& file)
{
    // Words are appended below, so without this a second load would add to the old list.
    clear();
    const std::vector<int> capacities(kScramblerLevelSlots.begin(), kScramblerLevelSlots.end());
    const SectionedText text = readSectionedText(file, 2, capacities);
    for (int level = 1; level <= kScramblerLevelCount && std::size_t(level - 1) < text.sections.size(); ++level) {
        auto& words = m_words[std::size_t(level - 1)];
        for (const TextRecord& record : text.sections[std::size_t(level - 1)]) {
            // Records without a hint field are skipped, so slots number only the words kept,
            // without gaps.
            if (record.size() >= 2)
                words.push_back({record[0], record[1]});
        }
        // Sized after the skipping, so a slot valid in m_words is valid in m_used too.
        m_used[std::size_t(level - 1)].assign(words.size(), false);
    }
    if (!hasWords()) {
        clear();
        return false;
    }
    return true;
}

void ScramblerWordList::clear()
{
    for (std::size_t n = 0; n < m_words.size(); ++n) {
        m_words[n].clear();
        m_used[n].clear();
        m_usedCount[n] = 0;
    }
}

int ScramblerWordList::LevelSize(int level) const
{
    return valid(level) ? int(m_words[std::size_t(level - 1)].size()) : 0;
}

int ScramblerWordList::LevelUsedCount(int level) const
{
    return valid(level) ? m_usedCount[std::size_t(level - 1)] : 0;
}

bool ScramblerWordList::isUsed(int level, int slot) const
{
    if (slot < 1 || slot > LevelSize(level))
        return false;
    return m_used[std::size_t(level - 1)][std::size_t(slot - 1)];
}

const ScramblerWord& ScramblerWordList::word(int level, int slot) const
{
    if (slot < 1 || slot > LevelSize(level))
        return kNoWord;
    return m_words[std::size_t(level - 1)][std::size_t(slot - 1)];
}

bool ScramblerWordList::hasWords() const
{
    for (const auto& words : m_words) {
        if (!words.empty())
            return true;
    }
    return false;
}

int ScramblerWordList::draw(int level, RandomSource& random)
{
    const int size = LevelSize(level);
    if (size <= 0)
        return 0;
    const std::size_t l = std::size_t(level - 1);
    if (m_usedCount[l] >= size)
        endCycle(level);
    int slot = 0;
    for (int attempt = 0; attempt < kMaxDraws; ++attempt) {
        const int drawn = drawFrom(random, size);
        if (drawn >= 1 && drawn <= size && !m_used[l][std::size_t(drawn - 1)]) {
            slot = drawn;
            break;
        }
    }
    // Runs only when no draw hit a free slot. The count is below the size here, so one exists and
    // slot is at least 1 for the index below.
    for (int n = 1; slot == 0 && n <= size; ++n) {
        if (!m_used[l][std::size_t(n - 1)])
            slot = n;
    }
    m_used[l][std::size_t(slot - 1)] = true;
    ++m_usedCount[l];
    return slot;
}

void ScramblerWordList::endCycle(int level)
{
    if (!valid(level))
        return;
    const std::size_t l = std::size_t(level - 1);
    m_used[l].assign(m_words[l].size(), false);
    m_usedCount[l] = 0;
}

int ScramblerWordList::nextLevelWithWords(int level) const
{
    for (int step = 1; step <= kScramblerLevelCount; ++step) {
        // From level 6, step 1 gives (5 + 1) % 6 = 0, hence level 1; step 6 returns to the level
        // itself. Adding the count and reducing again keeps the result in range for levels below
        // 1.
        const int candidate = (((level - 1 + step) % kScramblerLevelCount) + kScramblerLevelCount) % kScramblerLevelCount + 1;
        if (LevelSize(candidate) > 0)
            return candidate;
    }
    return 0;
}

QString ScrambleWord(const QString& word, RandomSource& random)
{
    const int length = int(word.size());
    // Catches the empty word and ones like AAA, for which the turning loop at the end could not
    // work.
    if (QSet<QChar>(word.begin(), word.end()).size() < 2)
        return word;
    for (int round = 0; round < kMaxScrambles; ++round) {
        QString scrambled;
        std::vector<bool> placed(std::size_t(length), false);
        // Takes positions without replacement, 0 meaning none found yet, so each character of the
        // word is used exactly once.
        for (int letters = 0; letters < length; ++letters) {
            int position = 0;
            for (int attempt = 0; attempt < kMaxDraws && position == 0; ++attempt) {
                const int drawn = drawFrom(random, length);
                if (drawn >= 1 && drawn <= length && !placed[std::size_t(drawn - 1)])
                    position = drawn;
            }
            for (int n = 1; position == 0 && n <= length; ++n) {
                if (!placed[std::size_t(n - 1)])
                    position = n;
            }
            placed[std::size_t(position - 1)] = true;
            scrambled += word[position - 1];
        }
        if (scrambled != word)
            return scrambled;
    }
    // The source keeps giving the word back: move its first character to the end, then
    // on until the text differs (it must, with two different characters).
    QString turned = word;
    do
        turned = turned.mid(1) + turned.at(0);
    while (turned == word);
    return turned;
}

int roundedPercent(int part, int whole)
{
    if (whole <= 0)
        return 0;
    // 2 of 3 gives (0.6667 + 0.005) x 100 = 67.17, floored to 67.
    return int(std::floor((double(part) / double(whole) + 0.005) * 100.0));
}

int timerSecondsFromAnswer(const QString& answer)
{
    const double value = leadingNumber(answer);
    // NaN would fail both comparisons below and has no int value, so it is handled first.
    if (std::isnan(value))
        return 0;
    if (value > 30)
        return 30;
    // Negative answers stop at -1: -5 gives -1, while -0.4 rounds to 0.
    if (value < 0)
        return value < -1 ? -1 : int(std::nearbyint(value));
    return int(std::nearbyint(value));
}

} // namespace vz
