#include "tictacfrm.h"

namespace vz {

TicTacFrm::TicTacFrm(QWidget* parent) : TicTacToeWindow(gospelTicTacToe(), parent) {}

} // namespace vz
