#include "tictactoegame.h"

#include "platform/services.h"

namespace vz {

namespace {

const QString kX = QStringLiteral("X");
const QString kO = QStringLiteral("O");

// A random source stuck on one value must not hold the dealing up for ever.
constexpr int kMaxDraws = 1000;

} // namespace

TicTacToeGame::TicTacToeGame(const std::array<QString, kTopics>& topics) : m_topics(topics) {}

const QString& TicTacToeGame::square(int index) const
{
    static const QString none;
    if (index < 0 || index >= kSquares)
        return none;
    return m_squares[std::size_t(index)];
}

bool TicTacToeGame::isClaimed(int index) const
{
    const QString& caption = square(index);
    return caption == kX || caption == kO;
}

int TicTacToeGame::topicOf(int index) const
{
    const QString& caption = square(index);
    for (int t = 0; t < kTopics; ++t) {
        if (!caption.isEmpty() && caption == m_topics[std::size_t(t)])
            return t + 1;
    }
    return 0;
}

void TicTacToeGame::StartGame(RandomSource& random)
{
    for (QString& caption : m_squares)
        caption.clear();
    // Only an X win hands the first turn to O.
    m_turn = m_turn.left(8) == QLatin1String("Player X") ? TurnText::OSelect : TurnText::XSelect;
    m_line = {-1, -1, -1};
    AssignTopics(random);
    m_running = true;
    MarkCount = 0;
}

void TicTacToeGame::AssignTopics(RandomSource& random)
{
    std::array<int, kTopics> used{};
    for (int i = 0; i < kSquares; ++i) {
        if (isClaimed(i))
            continue;
        int t = drawFrom(random, kTopics);
        for (int tries = 0; used[std::size_t(t - 1)] >= 2; ++tries) {
            if (tries >= kMaxDraws) {
                t = 1;
                while (used[std::size_t(t - 1)] >= 2)
                    ++t;
                break;
            }
            t = drawFrom(random, kTopics);
        }
        ++used[std::size_t(t - 1)];
        m_squares[std::size_t(i)] = m_topics[std::size_t(t - 1)];
    }
}

GameResult TicTacToeGame::ClaimSquare()
{
    if (OpenSquare < 0 || OpenSquare >= kSquares)
        return GameResult::None;
    ++MarkCount;
    m_squares[std::size_t(OpenSquare)] = xTurn() ? kX : kO;
    PassTurn();
    return CheckForWinner();
}

void TicTacToeGame::PassTurn()
{
    m_turn = m_turn == TurnText::XSelect ? TurnText::OSelect : TurnText::XSelect;
}

GameResult TicTacToeGame::CheckForWinner()
{
    const int s = OpenSquare;
    if (s < 0 || s >= kSquares)
        return GameResult::None;
    const int c = s % 3;
    const int r = 3 * (s / 3);
    const std::array<std::array<int, 3>, 4> lines{{{c, c + 3, c + 6}, {r, r + 1, r + 2}, {0, 4, 8}, {2, 4, 6}}};
    for (const auto& line : lines) {
        const QString& first = m_squares[std::size_t(line[0])];
        if ((first == kX || first == kO) && m_squares[std::size_t(line[1])] == first
            && m_squares[std::size_t(line[2])] == first) {
            m_line = line;
            m_running = false;
            if (first == kX) {
                m_turn = TurnText::XWins;
                ++m_xWins;
                return GameResult::XWins;
            }
            m_turn = TurnText::OWins;
            ++m_oWins;
            return GameResult::OWins;
        }
    }
    if (MarkCount >= kSquares) {
        m_running = false;
        m_turn = TurnText::CatWins;
        ++m_catGames;
        return GameResult::Cat;
    }
    return GameResult::None;
}

int turnTextColor(const QString& turnText)
{
    if (turnText == TurnText::XSelect || turnText == TurnText::XWins)
        return 1;
    if (turnText == TurnText::CatWins)
        return 5;
    return 0;
}

AnswerPanelPlaces answerPanelPlaces(double innerHeight, double innerWidth, double answerWidth, double answerHeight,
                                    double topFactor, double leftFactor)
{
    AnswerPanelPlaces p;
    const double top = innerHeight * topFactor;
    const double left = innerWidth * leftFactor;
    p.top = {top, top, top + answerHeight - 15, top + answerHeight - 15};
    p.left = {left, left + answerWidth - 15, left, left + answerWidth - 15};
    p.yesNoTop = innerHeight * 0.735;
    return p;
}

} // namespace vz
