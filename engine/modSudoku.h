#pragma once

#include <cstdint>
#include <vector>

// The game's solver: constraint propagation on 9-bit candidate masks, hidden
// singles and a depth-first search, all in a fixed order, so a puzzle with
// several solutions always gets the same one. Calls go LoadGrid, SolveGrid,
// GetGrid and must not overlap.
//
// Grids hold 81 digits in row-major cell order, 0 for an empty cell.

// Loads the digits (each 0..9). A grid of another size is resized to 81 cells,
// keeping what it holds. Returns false when a unit whose nine cells are all
// given repeats a digit; the following SolveGrid then answers true at once and
// GetGrid hands back the givens.
bool LoadGrid(std::vector<uint8_t>& grid);

// The search gives up after this many digit trials and answers false, so that
// no input can hold the game up for long. Published hard puzzles and random
// sparse grids need a few thousand trials at most.
inline constexpr long long SolveTrialBound = 500'000;

// True when the state holds a complete grid, false when the search found none
// or gave up after `trialBound` trials.
bool SolveGrid(long long trialBound = SolveTrialBound);

// Writes the solved digits, 0 where a cell still has several candidates. A grid
// of another size is replaced by a new one of 81 cells.
void GetGrid(std::vector<uint8_t>& grid);

// How many digit trials the last SolveGrid made in its search (0 when
// propagation alone finished). For tools and benchmarks.
long long LastSolveTrials();
