#pragma once
// The quiz tic-tac-toe window: two players win the squares of a 3 by 3 board by
// answering questions of each square's topic, with multiple choice or judging their own
// answers. One window for both games; its TicTacToeConfiguration makes it TicTacFrm or
// Form9.

#include "questions/questionbank.h"
#include "shell/activitywindow.h"
#include "tictactoe/tictactoeconfiguration.h"
#include "tictactoe/tictactoegame.h"

#include <QPointer>
#include <array>
#include <cstdint>
#include <span>

class QAction;
class QMenu;

namespace vz {

class CommandButton;
class Frame3D;
class ImageBox;
class Label;
class OptionButton;
class Panel3D;

inline const QString kQuestionPlaceholder = QStringLiteral("Questions Will Be Displayed in This Panel");

class TicTacToeWindow : public ActivityWindow {
    Q_OBJECT
public:
    explicit TicTacToeWindow(const TicTacToeConfiguration& configuration, QWidget* parent = nullptr);
    ~TicTacToeWindow() override;

    const TicTacToeConfiguration& configuration() const { return m_config; }
    const TicTacToeGame& game() const { return m_game; }
    const QuestionBank& bank(int topic) const { return m_banks[std::size_t(topic - 1)]; }
    const QuestionInHand& question() const { return m_question; }

    // Controls under their names.
    // Board: the nine squares, whose turn and the wins.
    Panel3D* SSPanel5 = nullptr;        // main panel
    Panel3D* Panel3D1 = nullptr;        // inner panel holding the board and the controls
    std::array<Panel3D*, 9> SSPanel1{}; // the nine squares, each showing its topic, X or O
    Panel3D* SSPanel2 = nullptr;        // whose turn it is, or who won
    Panel3D* SSPanel3 = nullptr;        // "Wins" score panel
    std::array<Label*, 3> Label3{};     // headings "X", "O", "Cat"
    std::array<Label*, 3> Label1{};     // wins of X, O and the cat
    CommandButton* Command2 = nullptr;  // "&Start"
    CommandButton* Command1 = nullptr;  // "E&xit"
    // Question area.
    Panel3D* Panel3D5 = nullptr;              // message: right or wrong and the correct answer
    Panel3D* Panel3D3 = nullptr;              // question panel
    Label* Label2 = nullptr;                  // question text
    Panel3D* Panel3D7 = nullptr;              // answer revealed, when the players judge their own answers
    std::array<Panel3D*, 4> Panel3D4{};       // choices A to D
    std::array<CommandButton*, 2> Command4{}; // "&Yes", "&No": the player judges the answer
    // Options: difficulty, level and topics.
    Panel3D* Panel3D12 = nullptr;             // difficulty box
    Frame3D* Frame3D3 = nullptr;              // "&Question Difficulty"
    std::array<OptionButton*, 2> Option3D3{}; // "Multiple Choice", "None"
    Panel3D* Panel3D13 = nullptr;             // level box
    Frame3D* Frame3D1 = nullptr;              // "Question &Level"
    std::array<OptionButton*, 5> Option3D1{}; // levels 1 to 4, "Computer Selects"
    Panel3D* SSPanel4 = nullptr;              // topics box
    Frame3D* SSFrame1 = nullptr;              // "Question &Topics"
    std::array<OptionButton*, 2> Option3D2{}; // topics drawn "Once" or "Between Players"
    // Colours and pictures.
    Frame3D* Frame1 = nullptr;  // hidden: system default colour
    ImageBox* Image1 = nullptr; // wallpaper
    ImageBox* Image2 = nullptr; // small picture, top left

    // Options menu.
    QMenu* mOQ1 = nullptr;                 // "&Question Difficulty"
    QAction* mOQ1M = nullptr;              // Question Difficulty: Multiple Choice
    QAction* mOQ1N = nullptr;              // Question Difficulty: None
    QMenu* mOQ2 = nullptr;                 // "Question &Level"
    std::array<QAction*, 5> mOQ2Entries{}; // Question Level: 1 to 4, computer (mOQ210, mOQ220, mOQ230, mOQ240, mOQ2Com)
    QMenu* mOT = nullptr;                  // "Question &Topics"
    QAction* mOTO = nullptr;               // Question Topics: Once
    QAction* mOTB = nullptr;               // Question Topics: Between Players
    QAction* mOS = nullptr;                // "&Start"
    QAction* mOY = nullptr;                // "&Yes": answer judged right
    QAction* mONo = nullptr;               // "&No": answer judged wrong
    QAction* mOSO = nullptr;               // "So&und" settings
    QAction* mOExit = nullptr;             // "E&xit"

    // The game's values.
    std::int16_t QuestionLevel = 0;
    std::int16_t ComputerSelectsLevel = 0;
    std::int16_t ComputerTopic = 0;
    std::int16_t SelfJudgedMode = 0;
    std::int16_t QuestionShown = 0;
    std::int16_t AnswerTaken = 0;
    std::int16_t AnswerClickCount = 0;

    // The board.
    void StartGame();
    void AskQuestion(int index);
    void AssignTopics();
    void ClaimSquare();
    void PassTurn();
    void ColorTurnText();
    void WarnClickStartOrTopic();
    void WarnSelectYesOrNo();

    // Answering.
    void AnswerPanelClick(int index);
    void CheckAnswer(int index);
    void RevealAnswer();
    void JudgeSelfAnswer(int index);

    // Options.
    void LevelOptionClick(int index);
    void TopicOptionClick(int index);
    void DifficultyOptionClick(int index);

    void LayOutAnswerPanels();
    void ClearGameState();
    void ResetDifficultyOptions();

    // The neutral colour: that of the hidden default colour source.
    WinColor neutralColor() const;
    // A question is open while its square is inset.
    bool questionOpen() const;
    bool gameUnderWay() const;

protected:
    bool onKeyDown(int keyCode, Qt::KeyboardModifiers modifiers) override;
    bool buttonTakesKeys(const QAbstractButton* button) const override;

private:
    void buildControls();
    void buildMenus();
    void connectControls();
    void loadSteps();
    void loadStepsBeforeDock();
    bool readBanks();
    void showSquare(int index);
    void showTurn();
    void showGameResult(GameResult result);
    void closeQuestion();
    void cancelQuestion(const QString& why);
    void setQuestionLocks(bool locked);
    void exitKeyDown(int keyCode);
    void selectFromMenu(std::span<OptionButton* const> options, std::span<QAction* const> entries, int index);

    const TicTacToeConfiguration& m_config;
    TicTacToeGame m_game;
    std::array<QuestionBank, 4> m_banks;
    QuestionInHand m_question;
};

} // namespace vz
