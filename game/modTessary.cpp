#include "game/modTessary.h"

QString MsgAnswer;
Board::Candidates Possible;
QString UpdateURL;
