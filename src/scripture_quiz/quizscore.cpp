#include "scripture_quiz/quizscore.h"

#include <algorithm>
#include <limits>

namespace vz {

namespace {

// Scores stop at the top of their range rather than wrap round.
std::int32_t added(std::int32_t total, int points)
{
    const std::int64_t sum = std::int64_t(total) + points;
    return std::int32_t(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
}

} // namespace

void QuizScore::reset(int playerCount)
{
    m_playerCount = std::clamp(playerCount, 1, kMaxPlayers);
    m_currentPlayer = 1;
    m_playerPoints.fill(0);
    m_pointsEarned = 0;
    m_pointsPossible = 0;
    m_percentCorrect = 0;
}

std::int32_t QuizScore::playerPoints(int player) const
{
    if (player < 1 || player > kMaxPlayers)
        return 0;
    return m_playerPoints[std::size_t(player - 1)];
}

void QuizScore::addRight(int points)
{
    m_pointsEarned = added(m_pointsEarned, points);
    if (m_playerCount >= 2) {
        std::int32_t& own = m_playerPoints[std::size_t(m_currentPlayer - 1)];
        own = added(own, points);
    }
}

void QuizScore::addPossible(int points)
{
    m_pointsPossible = added(m_pointsPossible, points);
    if (m_pointsPossible > 0)
        m_percentCorrect = int(std::int64_t(m_pointsEarned) * 100 / m_pointsPossible);
}

bool QuizScore::passTurn()
{
    if (m_playerCount < 2)
        return false;
    m_currentPlayer = m_currentPlayer % m_playerCount + 1;
    return true;
}

} // namespace vz
