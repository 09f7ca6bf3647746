#include "game/modTessary.h"

QString MsgAnswer;
QString UpdateURL;
