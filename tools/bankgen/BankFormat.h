#pragma once
// Bank strings: nine rows of nine codes, each row followed by "|"; "1"-"9" an open cell with its
// solution digit, "A"-"I" a given digit 1-9.

#include "tools/bankgen/Grid.h"

#include <string>
#include <string_view>

namespace bankgen {

// givens holds the given digits (0 elsewhere); solution the full grid.
std::string ToBankString(const Grid& solution, const Grid& givens);

// Splits a bank string into its solution and givens; false when it is not well formed.
bool ParseBankString(std::string_view text, Grid& solution, Grid& givens);

} // namespace bankgen
