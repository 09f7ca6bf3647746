#pragma once
// Cells, units and peers of the 9 x 9 board; a grid is 81 digits, 0 for an empty cell.

#include <array>
#include <cstdint>

namespace bankgen {

using Grid = std::array<std::uint8_t, 81>;

constexpr int RowOf(int cell) {
    return cell / 9;
}
constexpr int ColOf(int cell) {
    return cell % 9;
}
constexpr int BoxOf(int cell) {
    return 3 * (cell / 27) + (cell % 9) / 3;
}

// The 27 units: rows 0-8, columns 9-17, boxes 18-26, each listing its nine cells.
const std::array<std::array<std::uint8_t, 9>, 27>& Units();

// The 20 peers of each cell (same row, column or box).
const std::array<std::array<std::uint8_t, 20>, 81>& Peers();

// True when no digit 1-9 stands twice in a unit and every cell holds 0-9.
bool IsConsistent(const Grid& grid);

// True when every cell holds a digit and every unit holds 1-9 once.
bool IsCompleteValid(const Grid& grid);

} // namespace bankgen
