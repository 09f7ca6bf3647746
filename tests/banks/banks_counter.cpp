// The generator's solution counter, checked against a plain reference search on many puzzles.

#include "tools/bankgen/Counter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using bankgen::Grid;

// A '.' becomes 0 and a digit becomes its value; the text must hold at least 81 characters.
Grid FromText(const std::string& text) {
    Grid g{};
    for (int c = 0; c < 81; ++c)
        g[c] = text[c] == '.' ? 0 : static_cast<std::uint8_t>(text[c] - '0');
    return g;
}

// Scans the row, column and 3x3 box of `cell` in one loop. For cell 40, i walks cells 30-32, 39-41
// and 48-50 as the box.
bool Allowed(const Grid& g, int cell, int d) {
    const int r = cell / 9, c = cell % 9;
    for (int i = 0; i < 9; ++i) {
        if (g[r * 9 + i] == d || g[i * 9 + c] == d) return false;
        if (g[(r / 3 * 3 + i / 3) * 9 + c / 3 * 3 + i % 3] == d) return false;
    }
    return true;
}

// Cell by cell in order, no cleverness: slow but plainly right.
int ReferenceCount(Grid& g, int cell, int limit) {
    // Filled cells are skipped, and running past the last cell counts the one completed grid.
    while (cell < 81 && g[cell] != 0)
        ++cell;
    if (cell == 81) return 1;
    int found = 0;
    // Stops once `limit` solutions are found, and each branch is given only the remainder: with
    // limit 2 and one solution found, the next branch searches for one.
    for (int d = 1; d <= 9 && found < limit; ++d) {
        if (!Allowed(g, cell, d)) continue;
        g[cell] = static_cast<std::uint8_t>(d);
        found += ReferenceCount(g, cell + 1, limit - found);
        // Restored so the grid is as it was when the call returns.
        g[cell] = 0;
    }
    return found;
}

const char* const kSolution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

TEST(CounterTest, KnownCases) {
    struct Case {
        const char* name;
        std::string givens;
        int limit;
        int expected;
    };
    // Cell 8 sees 1-8 in its row and the 9 in cell 80 of its column, so it has no candidate.
    std::string noRoomForNine = "12345678" + std::string(72, '.') + "9";
    std::string twoOnes = "1.......1" + std::string(72, '.');
    std::string topRowsOpen = std::string(18, '.') + std::string(kSolution).substr(18);
    // Expected counts never exceed the limit: an empty board, with many solutions, reports exactly
    // 2 or 7.
    const Case cases[] = {
        {"a full grid", kSolution, 2, 1},
        {"the classic newspaper example",
         "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79", 2, 1},
        {"a hard puzzle",
         "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..", 2, 1},
        {"an empty board stops at the limit", std::string(81, '.'), 2, 2},
        {"an empty board, larger limit", std::string(81, '.'), 7, 7},
        {"the two top rows open swap freely", topRowsOpen, 2, 2},
        {"a clash among the givens", twoOnes, 2, 0},
        {"a cell without any candidate", noRoomForNine, 2, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bankgen::CountSolutions(FromText(c.givens), c.limit), c.expected) << c.name;
    }
}

TEST(CounterTest, ReportsTheSolution) {
    Grid found{};
    const Grid givens = FromText(
        "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79");
    ASSERT_EQ(bankgen::CountSolutions(givens, 2, &found), 1);
    EXPECT_EQ(found, FromText(kSolution));
}

TEST(CounterTest, AgreesWithReferenceOnRandomPuzzles) {
    bankgen::Prng rng(4242);
    int unique = 0;
    for (int i = 0; i < 300; ++i) {
        const Grid full = bankgen::RandomFullGrid(rng);
        ASSERT_TRUE(bankgen::IsCompleteValid(full));
        Grid givens = full;
        const int open = 38 + static_cast<int>(rng.Below(16)); // 28 to 43 givens
        std::vector<int> cells(81);
        for (int c = 0; c < 81; ++c)
            cells[c] = c;
        // After the shuffle, the first `open` cells of the list are a random set of cells to
        // blank.
        rng.Shuffle(cells);
        for (int k = 0; k < open; ++k)
            givens[cells[k]] = 0;
        // ReferenceCount writes into the grid it searches, so it gets a copy.
        Grid copy = givens;
        const int expected = ReferenceCount(copy, 0, 2);
        EXPECT_EQ(bankgen::CountSolutions(givens, 2), expected) << "puzzle " << i;
        unique += expected == 1;
    }
    // Both kinds occur in the sample.
    EXPECT_GT(unique, 20);
    // Fewer than 280 of the 300 may be unique, so at least 21 puzzles with several solutions are
    // compared as well.
    EXPECT_LT(unique, 280);
}

TEST(CounterTest, RandomGridsDifferBySeed) {
    bankgen::Prng a(1), b(2);
    // Grids from seeds 1 and 2 must differ, so the seed must reach the grid.
    EXPECT_NE(bankgen::RandomFullGrid(a), bankgen::RandomFullGrid(b));
}

} // namespace
