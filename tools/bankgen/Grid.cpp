/*
 * Builds the board's unit and peer tables once, on first use, and checks grids against them.
 * IsConsistent walks every unit with a digit bitmask, and IsCompleteValid adds a filled-board test
 * before it.
 */
#include "tools/bankgen/Grid.h"

namespace bankgen {

const std::array<std::array<std::uint8_t, 9>, 27>& Units() {
    static const auto units = [] {
        std::array<std::array<std::uint8_t, 9>, 27> u{};
        for (int i = 0; i < 9; ++i) {
            for (int j = 0; j < 9; ++j) {
                u[i][j] = static_cast<std::uint8_t>(i * 9 + j);
                u[9 + i][j] = static_cast<std::uint8_t>(j * 9 + i);
                // Box i, place j: for i=4, j=5 this gives 27+3+9+2=41, which is row 4, column 5,
                // box 4.
                u[18 + i][j] =
                    static_cast<std::uint8_t>(27 * (i / 3) + 3 * (i % 3) + 9 * (j / 3) + j % 3);
            }
        }
        return u;
    }();
    return units;
}

const std::array<std::array<std::uint8_t, 20>, 81>& Peers() {
    static const auto peers = [] {
        std::array<std::array<std::uint8_t, 20>, 81> p{};
        for (int c = 0; c < 81; ++c) {
            int n = 0;
            for (int o = 0; o < 81; ++o) {
                if (o != c &&
                    (RowOf(o) == RowOf(c) || ColOf(o) == ColOf(c) || BoxOf(o) == BoxOf(c))) {
                    // Each cell has 8 row, 8 column and 4 more box peers, so n ends at 20.
                    p[c][n++] = static_cast<std::uint8_t>(o);
                }
            }
        }
        return p;
    }();
    return peers;
}

bool IsConsistent(const Grid& grid) {
    for (const auto& unit : Units()) {
        unsigned seen = 0;
        for (int cell : unit) {
            const int d = grid[cell];
            // Testing this first keeps the shift below bit 10.
            if (d > 9) return false;
            if (d == 0) continue;
            if (seen & (1u << d)) return false;
            seen |= 1u << d;
        }
    }
    return true;
}

bool IsCompleteValid(const Grid& grid) {
    for (int d : grid) {
        if (d < 1 || d > 9) return false;
    }
    // With all 81 cells in 1-9, no repeats means each unit holds every digit once.
    return IsConsistent(grid);
}

} // namespace bankgen
