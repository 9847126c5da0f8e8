#pragma once
// What makes the two tic-tac-toe windows differ: captions, topics and their question
// files, the banks' capacities, the answer-panel layout factors, two formatting steps,
// the saved panel colour record and the designed geometry. The game and the window are
// the same for both.

#include "questions/questionfile.h"
#include "shell/recordfile.h"

#include <QString>
#include <array>

namespace vz {

// left, top, width, height in twips inside the control's parent.
struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

struct TicTacToeLayout {
    TwipsRect mainPanel;      // SSPanel5
    TwipsRect innerPanel;     // Panel3D1
    std::array<TwipsRect, 9> squares;
    TwipsRect turnPanel;      // SSPanel2
    TwipsRect scorePanel;     // SSPanel3
    TwipsRect startButton;    // Command2
    TwipsRect exitButton;     // Command1
    TwipsRect resultPanel;    // Panel3D5
    TwipsRect questionPanel;  // Panel3D3
    TwipsRect revealPanel;    // Panel3D7
    double answerWidth = 0;   // Panel3D4(0..3)
    double answerHeight = 0;
    std::array<double, 2> yesNoLeft{};
    double yesNoWidth = 0;
    double yesNoHeight = 0;
    TwipsRect difficultyPanel; // Panel3D12
    TwipsRect levelPanel;      // Panel3D13
    TwipsRect topicPanel;      // SSPanel4
};

struct TicTacToeConfiguration {
    QString windowName;        // objectName
    QString caption;
    int activityCode = 0;
    // Topics 1 to 5 (index 0 to 4); topic 5 lets the computer pick one of 1 to 4. A CR
    // in a caption is part of it.
    std::array<QString, 5> topics;
    // Bank n holds the file of topic n, with this window's capacities.
    std::array<QuestionFile, 4> banks;
    double answerTopFactor = 0;
    double answerLeftFactor = 0;
    QString computerLevelMenuCaption;
    // Reveal panel text: its size at load, and whether it turns 18-point for None and
    // for a revealed answer.
    double revealPoints = 12;
    bool revealGrowsTo18 = false;
    // "Multiple Choice" turns black when chosen.
    bool multipleChoiceTurnsBlack = false;
    // Main panel shown twice at activation, with pending events run between.
    bool showsMainPanelTwice = false;
    RecordRef savedColorRecord;
    TicTacToeLayout layout;
};

// TicTacFrm, "Gospel Tic-Tac-Toe", entry 8.
const TicTacToeConfiguration& gospelTicTacToe();
// Form9, "Knowledge Tic-Tac-Toe", entry 10 (its window keeps the caption "Tic-Tac-Toe").
const TicTacToeConfiguration& knowledgeTicTacToe();

} // namespace vz
