#pragma once

#include "game/modTessary.h"

#include <QString>

#include <span>

// High-score work list: "score,name" entries; slot 13 takes a new entry.
inline std::array<QString, 14>& HighScores = Program().HighScores;

// Sorts list[lo..hi] (inclusive) in place into descending order, comparing texts by their
// character codes (no case folding, no locale; a proper beginning of a text is the smaller).
// Bounds outside the list, or lo >= hi, leave it unchanged.
void SortDesc(std::span<QString> list, int lo, int hi);

// The pivot's index for SortDesc: the middle of lo and hi, a half going to the even neighbour.
int SortMiddle(int lo, int hi);
