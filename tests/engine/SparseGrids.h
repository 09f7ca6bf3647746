#pragma once

// Random sparse grids: 6 to 30 givens, each put in a random empty cell with a
// random digit not yet given in its row, column or box. The givens never
// repeat a digit, yet many such grids have no solution, and some take the
// search far longer than any published puzzle. Grid `index` of a seed is the
// same on every machine: it has its own generator state, and only the
// generator's raw output (fully specified) is used.

#include <bit>
#include <cstdint>
#include <random>
#include <string>

namespace sparse {

inline constexpr int kFewestGivens = 6;
inline constexpr int kMostGivens = 30;

// 81 characters, '0' for an empty cell.
inline std::string Grid(uint64_t seed, uint64_t index) {
    std::mt19937_64 rng(seed * 0x9E3779B97F4A7C15ull ^ (index + 0x632BE59BD9B4E019ull));
    auto below = [&rng](int n) { return static_cast<int>(rng() % static_cast<uint64_t>(n)); };

    std::string grid(81, '0');
    int rowUsed[9] = {}, colUsed[9] = {}, boxUsed[9] = {};
    const int givens = kFewestGivens + below(kMostGivens - kFewestGivens + 1);
    for (int placed = 0; placed < givens;) {
        const int cell = below(81);
        if (grid[cell] != '0') continue;
        const int row = cell / 9, col = cell % 9, box = 3 * (row / 3) + col / 3;
        const int free = ~(rowUsed[row] | colUsed[col] | boxUsed[box]) & 511;
        if (free == 0) continue;
        int pick = below(std::popcount(static_cast<unsigned>(free)));
        int digit = 0;
        for (int d = 0; d < 9; ++d)
            if ((free >> d & 1) && pick-- == 0) {
                digit = d;
                break;
            }
        grid[cell] = static_cast<char>('1' + digit);
        rowUsed[row] |= 1 << digit;
        colUsed[col] |= 1 << digit;
        boxUsed[box] |= 1 << digit;
        ++placed;
    }
    return grid;
}

} // namespace sparse
