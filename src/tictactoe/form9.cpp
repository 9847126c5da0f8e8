#include "form9.h"

namespace vz {

Form9::Form9(QWidget* parent) : TicTacToeWindow(knowledgeTicTacToe(), parent) {}

} // namespace vz
