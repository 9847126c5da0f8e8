#pragma once
// The two word lists built into the hangman game, five levels each by word length.

#include <span>
#include <string_view>

namespace vz {

enum class WordList { Gospel, Other };

// The words of a level (1 to 5) in slot order, slot 1 first; empty for another level.
std::span<const std::string_view> hangmanWords(WordList list, int level);

} // namespace vz
