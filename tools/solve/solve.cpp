// Reads puzzles from standard input, one per line (81 characters: '1'-'9' a
// given, '0' or '.' an empty cell) and prints one line for each input line:
// the result of LoadGrid, of SolveGrid and the 81 digits GetGrid returns, or
// an error line for a line that is no puzzle, so output line n always answers
// input line n.
#include "engine/modSudoku.h"

#include <iostream>
#include <string>

namespace {
bool ParsePuzzle(const std::string& line, std::vector<uint8_t>& grid) {
    std::string text = line;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.size() != 81) return false;
    grid.assign(81, 0);
    for (int i = 0; i < 81; ++i) {
        const char c = text[i];
        if (c >= '1' && c <= '9')
            grid[i] = static_cast<uint8_t>(c - '0');
        else if (c != '0' && c != '.')
            return false;
    }
    return true;
}
} // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::string line;
    std::vector<uint8_t> grid;
    while (std::getline(std::cin, line)) {
        if (!ParsePuzzle(line, grid)) {
            std::cout << "error: not 81 digits or dots\n";
            continue;
        }
        const bool loaded = LoadGrid(grid);
        const bool solved = SolveGrid();
        GetGrid(grid);
        std::string digits(81, '0');
        for (int i = 0; i < 81; ++i)
            digits[i] = static_cast<char>('0' + grid[i]);
        std::cout << (loaded ? 1 : 0) << ' ' << (solved ? 1 : 0) << ' ' << digits << '\n';
    }
    return 0;
}
