// Solves random sparse grids (6 to 30 givens that do not repeat) with the
// game's solver and, where the literal reference finishes within its trial
// limit, checks that both give the same answer and, for a solved grid, the
// same 81 digits. Prints the trial counts seen, the hardest grids and every
// disagreement, and the grids the reference could not finish; exits with
// status 1 on a disagreement.
//   sparse_sweep [count] [first index] [seed] [reference trial limit]
#include "engine/modSudoku.h"

#include "ReferenceSolver.h"
#include "SparseGrids.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// Each of the first 81 characters becomes its digit value by subtracting '0', so "5" gives 5; the
// text must hold at least 81 characters.
std::vector<uint8_t> Digits(const std::string& text) {
    std::vector<uint8_t> g(81);
    for (int i = 0; i < 81; ++i)
        g[i] = static_cast<uint8_t>(text[i] - '0');
    return g;
}

// The inverse of Digits: each value 0 to 9 becomes one character, so 7 gives '7', and the result
// is always 81 characters long.
std::string Text(const uint8_t* digits) {
    std::string s(81, '0');
    for (int i = 0; i < 81; ++i)
        s[i] = static_cast<char>('0' + digits[i]);
    return s;
}

// Reads argument i with atoll, or gives `fallback` when fewer arguments were passed; text that is
// not a number reads as 0.
long long Arg(int argc, char** argv, int i, long long fallback) {
    return argc > i ? std::atoll(argv[i]) : fallback;
}

// One grid in the list of the hardest, with the solver's trial count, its index in the sequence,
// whether it was solved and its givens as text.
struct Hard {
    long long trials;
    unsigned long long index;
    bool solved;
    std::string grid;
};

} // namespace

int main(int argc, char** argv) {
    const long long count = Arg(argc, argv, 1, 1'000'000);
    const unsigned long long first = static_cast<unsigned long long>(Arg(argc, argv, 2, 0));
    const unsigned long long seed = static_cast<unsigned long long>(Arg(argc, argv, 3, 1));
    const long long refLimit = Arg(argc, argv, 4, 1'000'000);
    constexpr size_t kHardestKept = 20;

    reference::Solver ref;
    long long solvable = 0, compared = 0, refGaveUp = 0, disagreements = 0, atBound = 0;
    long long maxTrials = 0, maxRefTrials = 0;
    // The key is the number of decimal digits in the trial count: 0 trials gives 0, 7 gives 1, 250
    // gives 3.
    std::map<int, long long> byDecade; // trials below 10^k
    std::vector<Hard> hardest;

    for (long long n = 0; n < count; ++n) {
        const unsigned long long index = first + static_cast<unsigned long long>(n);
        const std::string puzzle = sparse::Grid(seed, index);
        // LoadGrid, SolveGrid, GetGrid and LastSolveTrials run in this order for each grid, and
        // GetGrid overwrites `grid` with the solver's board, so `grid` no longer holds the puzzle
        // afterwards.
        std::vector<uint8_t> grid = Digits(puzzle);
        const bool loaded = LoadGrid(grid);
        const bool solved = SolveGrid();
        GetGrid(grid);
        const long long trials = LastSolveTrials();
        solvable += solved;
        atBound += trials >= SolveTrialBound;
        maxTrials = std::max(maxTrials, trials);
        int decade = 0;
        for (long long t = trials; t > 0; t /= 10)
            ++decade;
        ++byDecade[decade];
        hardest.push_back({trials, index, solved, puzzle});
        // The list is sorted by trial count, largest first, after each push, and the smallest
        // entry is dropped once it passes kHardestKept, so at most 20 entries remain; the order of
        // equal counts is not kept.
        std::sort(hardest.begin(), hardest.end(),
                  [](const Hard& a, const Hard& b) { return a.trials > b.trials; });
        if (hardest.size() > kHardestKept) hardest.pop_back();

        // The reference starts from a fresh copy of the puzzle, because `grid` now holds the
        // solver's result.
        const auto expected = ref.run(Digits(puzzle), refLimit);
        const std::string got = Text(grid.data());
        if (expected.gaveUp) {
            // Listed so that a longer reference run can check them.
            ++refGaveUp;
            std::printf("unchecked index %llu %s: solver %d %d %s\n", index, puzzle.c_str(), loaded,
                        solved, got.c_str());
            continue;
        }
        ++compared;
        maxRefTrials = std::max(maxRefTrials, expected.trials);
        const std::string want = Text(expected.grid.data());
        // The 81 digits are compared only when the solver solved the grid; for an unsolved grid
        // only the two flags must match.
        if (loaded != expected.loaded || solved != expected.solved || (solved && got != want)) {
            ++disagreements;
            std::printf("DISAGREE index %llu %s: solver %d %d %s, reference %d %d %s\n", index,
                        puzzle.c_str(), loaded, solved, got.c_str(), expected.loaded,
                        expected.solved, want.c_str());
        }
    }

    std::printf("seed %llu, grids %llu to %llu: %lld grids, %lld solvable, %lld not\n", seed, first,
                first + static_cast<unsigned long long>(count) - 1, count, solvable,
                count - solvable);
    std::printf("solver: largest trial count %lld, %lld grids at the bound of %lld\n", maxTrials,
                atBound, static_cast<long long>(SolveTrialBound));
    for (const auto& [decade, grids] : byDecade) {
        if (decade == 0) {
            std::printf("  no search: %lld grids\n", grids);
        } else {
            // `below` is 10 to the power `decade`, so decade 3 prints the range 100 to 999.
            long long below = 1;
            for (int i = 0; i < decade; ++i)
                below *= 10;
            std::printf("  %lld to %lld trials: %lld grids\n", below / 10, below - 1, grids);
        }
    }
    std::printf("reference (limit %lld trials): %lld compared, %lld beyond the limit, largest "
                "trial count compared %lld\n",
                refLimit, compared, refGaveUp, maxRefTrials);
    std::printf("disagreements: %lld\nhardest:\n", disagreements);
    for (const Hard& h : hardest)
        std::printf("  %8lld trials  index %llu  %s  %s\n", h.trials, h.index,
                    h.solved ? "solved  " : "no solve", h.grid.c_str());
    // Exit status 1 means at least one disagreement; grids the reference gave up on do not fail
    // the run.
    return disagreements == 0 ? 0 : 1;
}
