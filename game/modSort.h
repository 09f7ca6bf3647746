#pragma once

#include <QString>

#include <array>

// High-score work list: "score,name" entries; slot 13 takes a new entry.
extern std::array<QString, 14> HighScores;
