#pragma once
// The generator's own solution counter: a depth-first search on candidate masks that always
// branches on the open cell with the fewest candidates. Independent of the game's solver.

#include "tools/bankgen/Grid.h"
#include "tools/bankgen/Prng.h"

namespace bankgen {

// Number of solutions of the givens, counted up to limit (so 0, 1, ..., limit). When solution is
// given and at least one exists, it receives the first one found.
int CountSolutions(const Grid& givens, int limit = 2, Grid* solution = nullptr);

inline bool HasUniqueSolution(const Grid& givens) {
    return CountSolutions(givens, 2) == 1;
}

// A random complete, valid grid.
Grid RandomFullGrid(Prng& rng);

} // namespace bankgen
