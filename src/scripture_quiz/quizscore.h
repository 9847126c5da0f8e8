#pragma once
// The scores of a scripture quiz: one to four players taking turns, each player's
// points, and the one-player tally of points earned, points possible and the percentage
// of them earned. Kept in 32 bits: a long evening of 40-point questions passes 32767.

#include <array>
#include <cstdint>

namespace vz {

// Whose turn follows a right answer.
enum class PlayerOption : std::int16_t {
    UntilWrongAnswer = 0, // the same player again
    NextPlayer = 1,       // the next player
};

class QuizScore {
public:
    static constexpr int kMaxPlayers = 4;

    // playerCount players (held to 1 to 4), the turn to player 1, every score 0.
    void reset(int playerCount);

    int playerCount() const { return m_playerCount; }
    int currentPlayer() const { return m_currentPlayer; }
    // Points of player 1 to 4 (0 outside).
    std::int32_t playerPoints(int player) const;
    std::int32_t pointsEarned() const { return m_pointsEarned; }
    std::int32_t pointsPossible() const { return m_pointsPossible; }
    // Earned out of possible, in whole percent rounded down; 0 until something is possible.
    int percentCorrect() const { return m_percentCorrect; }

    // A right answer: the points count as earned and, with two or more players, go to
    // the player whose turn it is.
    void addRight(int points);
    // The one-player tally after a judged answer: the question's points become possible
    // and the percentage follows.
    void addPossible(int points);

    // Whether the turn passes after an answer: always after a wrong one, after a right
    // one only with NextPlayer.
    static bool turnPasses(bool right, PlayerOption option)
    {
        return !right || option == PlayerOption::NextPlayer;
    }
    // With two or more players the next player's turn (after the last, the first);
    // false with one player, where nothing changes.
    bool passTurn();

private:
    int m_playerCount = 1;
    int m_currentPlayer = 1;
    std::array<std::int32_t, kMaxPlayers> m_playerPoints{};
    std::int32_t m_pointsEarned = 0;
    std::int32_t m_pointsPossible = 0;
    int m_percentCorrect = 0;
};

} // namespace vz
