#pragma once

#include "game/modTessary.h"

// High-score work list: "score,name" entries; slot 13 takes a new entry.
inline std::array<QString, 14>& HighScores = Program().HighScores;
