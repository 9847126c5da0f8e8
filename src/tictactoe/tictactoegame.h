#pragma once
// The board, the turns and the winning of quiz tic-tac-toe, without widgets. A square's
// caption is its whole state: empty, a topic caption, "X" or "O". The turn text is the
// game's state as the turn panel shows it, and decides who starts the next game.

#include <QString>
#include <array>

namespace vz {

class RandomSource;

namespace TurnText {
inline const QString XSelect = QStringLiteral("Player X Select A Topic");
inline const QString OSelect = QStringLiteral("Player O Select A Topic");
inline const QString XWins = QStringLiteral("Player X Wins This Game!");
inline const QString OWins = QStringLiteral("Player O Wins This Game!");
inline const QString CatWins = QStringLiteral("Sorry! The Cat Wins This Game!");
} // namespace TurnText

enum class GameResult { None, XWins, OWins, Cat };

class TicTacToeGame {
public:
    static constexpr int kSquares = 9;
    static constexpr int kTopics = 5;
    // Topic 5 stands for one of topics 1 to 4 chosen by the computer.
    static constexpr int kComputerTopic = 5;

    explicit TicTacToeGame(const std::array<QString, kTopics>& topics);

    const QString& square(int index) const;
    bool isClaimed(int index) const;
    // 1 to 5 when the square shows a topic, else 0.
    int topicOf(int index) const;
    const QString& turnText() const { return m_turn; }
    bool running() const { return m_running; }
    bool xTurn() const { return m_turn == TurnText::XSelect; }

    int OpenSquare = 0;
    int MarkCount = 0;
    // Results since the window opened.
    int xWins() const { return m_xWins; }
    int oWins() const { return m_oWins; }
    int catGames() const { return m_catGames; }
    // The three squares of the line that won the last game; all -1 when none did.
    const std::array<int, 3>& winningLine() const { return m_line; }

    // Empties the board, decides who starts from the last result (O after an X win, X
    // otherwise) and deals the topics.
    void StartGame(RandomSource& random);
    // Deals topics to every unclaimed square; within one dealing no topic goes to more
    // than two squares.
    void AssignTopics(RandomSource& random);
    // The square OpenSquare takes the mark of the player whose turn it is.
    GameResult ClaimSquare();
    void PassTurn();
    // Looks at the lines through OpenSquare in the order column, row, diagonal 0-4-8,
    // diagonal 2-4-6; the first one won decides. Nine marks without a line: cat's game.
    GameResult CheckForWinner();

private:
    std::array<QString, kTopics> m_topics;
    std::array<QString, kSquares> m_squares;
    QString m_turn;
    bool m_running = false;
    int m_xWins = 0;
    int m_oWins = 0;
    int m_catGames = 0;
    std::array<int, 3> m_line{-1, -1, -1};
};

// Console colour of the turn panel's text for a turn text.
int turnTextColor(const QString& turnText);

// Where LayOutAnswerPanels puts answer panels A to D and the Yes and No buttons, in
// twips, from the inner panel's current size and an answer panel's current size: a
// two-by-two block whose neighbours overlap by 15 twips.
struct AnswerPanelPlaces {
    std::array<double, 4> left{};
    std::array<double, 4> top{};
    double yesNoTop = 0;
};
AnswerPanelPlaces answerPanelPlaces(double innerHeight, double innerWidth, double answerWidth, double answerHeight,
                                    double topFactor, double leftFactor);

} // namespace vz
