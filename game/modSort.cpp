#include "game/modSort.h"

std::array<QString, 14> HighScores;
