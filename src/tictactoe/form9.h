#pragma once
// "Knowledge Tic-Tac-Toe": the quiz tic-tac-toe game on Bible, show business, history
// and general knowledge questions.

#include "tictactoe/tictactoewindow.h"

namespace vz {

class Form9 : public TicTacToeWindow {
    Q_OBJECT
public:
    explicit Form9(QWidget* parent = nullptr);
};

} // namespace vz
