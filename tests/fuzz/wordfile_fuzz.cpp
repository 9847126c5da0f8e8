// The fuzzer's bytes as a word scrambler word file: read, then words drawn and scrambled
// and attempts typed and judged for many Starts, moving on through the levels as the
// window does. Nothing may crash or hang, and the rules must hold.
#include "fuzzcheck.h"
#include "platform/services.h"
#include "shell/textfiles.h"
#include "word_games/scramblergame.h"
#include "word_games/scramblerwords.h"

#include <QSet>
#include <cstddef>
#include <cstdint>

using namespace vz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    DelimitedTextFile file(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    ScramblerWordList list;
    const bool loaded = list.load(file);
    fuzz::trapUnless(loaded == list.hasWords());
    for (int level = 1; level <= kScramblerLevelCount; ++level)
        fuzz::trapUnless(list.LevelSize(level) <= kScramblerLevelSlots[std::size_t(level - 1)]);
    if (!loaded)
        return 0;

    fuzz::SteppingRandom random;
    ScramblerGame game;
    game.SetPlayers(size > 0 ? 1 + data[0] % 4 : 1);
    int level = 1;
    for (int start = 0; start < 60; ++start) {
        if (list.LevelUsedCount(level) >= list.LevelSize(level)) {
            list.endCycle(level);
            level = list.nextLevelWithWords(level);
            fuzz::trapUnless(level >= 1 && level <= kScramblerLevelCount);
        }
        const int slot = list.draw(level, random);
        fuzz::trapUnless(slot >= 1 && slot <= list.LevelSize(level));
        const ScramblerWord& word = list.word(level, slot);
        const QString scrambled = ScrambleWord(word.word, random);
        fuzz::trapUnless(scrambled.size() == word.word.size());
        fuzz::trapUnless(scrambled != word.word || QSet<QChar>(word.word.begin(), word.word.end()).size() < 2);

        game.TargetWord = word.word;
        game.TargetHint = word.hint;
        game.TypedText.clear();
        game.TypedLength = 0;
        game.PointsPossible += 5;
        game.AttemptNumber = 1;
        game.WordInPlay = 1;
        for (QChar c : scrambled)
            game.TypeKey(c.unicode());
        ScramblerGame::CheckResult result = game.CheckAttempt(game.TypedText, QStringLiteral("Second Attempt"));
        if (result.outcome == ScramblerGame::Outcome::WrongFirst) {
            for (QChar c : word.word)
                game.TypeKey(c.unicode());
            game.CheckAttempt(QString(), game.TypedText);
        }
        fuzz::trapUnless(game.WordDecided == 1);
        fuzz::trapUnless(game.CurrentPlayer >= 1 && game.CurrentPlayer <= game.Players);
    }
    return 0;
}
