#pragma once
// "Gospel Tic-Tac-Toe": the quiz tic-tac-toe game on the four scripture topics.

#include "tictactoe/tictactoewindow.h"

namespace vz {

class TicTacFrm : public TicTacToeWindow {
    Q_OBJECT
public:
    explicit TicTacFrm(QWidget* parent = nullptr);
};

} // namespace vz
