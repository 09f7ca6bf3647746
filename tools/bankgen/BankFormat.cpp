/*
 * Converts between a solved grid with its givens and the 90-character bank string described in the
 * header. ToBankString writes the solution digit of every cell and uses the givens only to choose
 * the letter or digit range; ParseBankString rebuilds both grids, setting each given equal to its
 * solution digit.
 */
#include "tools/bankgen/BankFormat.h"

namespace bankgen {

std::string ToBankString(const Grid& solution, const Grid& givens) {
    std::string text;
    text.reserve(90);
    for (int c = 0; c < 81; ++c) {
        const char base = givens[c] != 0 ? 'A' : '1';
        // A given cell whose solution is 7 becomes 'A' + 6 = 'G'; an open cell with solution 7
        // becomes '7'.
        text += static_cast<char>(base + solution[c] - 1);
        if (c % 9 == 8) text += '|';
    }
    return text;
}

bool ParseBankString(std::string_view text, Grid& solution, Grid& givens) {
    if (text.size() != 90) return false;
    int cell = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        // Indices 9, 19, ..., 89 must be the separator; the other 81 characters fill cells 0-80 in
        // order. On a false return the grids may already be partly overwritten.
        if (i % 10 == 9) {
            if (ch != '|') return false;
            continue;
        }
        if (ch >= '1' && ch <= '9') {
            solution[cell] = static_cast<std::uint8_t>(ch - '0');
            givens[cell] = 0;
        } else if (ch >= 'A' && ch <= 'I') {
            solution[cell] = static_cast<std::uint8_t>(ch - 'A' + 1);
            givens[cell] = solution[cell];
        } else {
            return false;
        }
        ++cell;
    }
    return true;
}

} // namespace bankgen
