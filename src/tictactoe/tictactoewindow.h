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
    Panel3D* SSPanel5 = nullptr;
    Panel3D* Panel3D1 = nullptr;
    std::array<Panel3D*, 9> SSPanel1{};
    Panel3D* SSPanel2 = nullptr;
    Panel3D* SSPanel3 = nullptr;
    std::array<Label*, 3> Label3{};
    std::array<Label*, 3> Label1{};
    CommandButton* Command2 = nullptr;
    CommandButton* Command1 = nullptr;
    Panel3D* Panel3D5 = nullptr;
    Panel3D* Panel3D3 = nullptr;
    Label* Label2 = nullptr;
    Panel3D* Panel3D7 = nullptr;
    std::array<Panel3D*, 4> Panel3D4{};
    std::array<CommandButton*, 2> Command4{};
    Panel3D* Panel3D12 = nullptr;
    Frame3D* Frame3D3 = nullptr;
    std::array<OptionButton*, 2> Option3D3{};
    Panel3D* Panel3D13 = nullptr;
    Frame3D* Frame3D1 = nullptr;
    std::array<OptionButton*, 5> Option3D1{};
    Panel3D* SSPanel4 = nullptr;
    Frame3D* SSFrame1 = nullptr;
    std::array<OptionButton*, 2> Option3D2{};
    Frame3D* Frame1 = nullptr;
    ImageBox* Image1 = nullptr;
    ImageBox* Image2 = nullptr;

    QMenu* mOQ1 = nullptr;
    QAction* mOQ1M = nullptr;
    QAction* mOQ1N = nullptr;
    QMenu* mOQ2 = nullptr;
    std::array<QAction*, 5> mOQ2Entries{}; // mOQ210, mOQ220, mOQ230, mOQ240, mOQ2Com
    QMenu* mOT = nullptr;
    QAction* mOTO = nullptr;
    QAction* mOTB = nullptr;
    QAction* mOS = nullptr;
    QAction* mOY = nullptr;
    QAction* mONo = nullptr;
    QAction* mOSO = nullptr;
    QAction* mOExit = nullptr;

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
