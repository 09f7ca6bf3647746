#pragma once
// The draw shared by the four puzzle banks: 12 groups of 100 bank strings each.

#include <string>

// One bank string: nine rows of nine cell codes, each row followed by "|", plus the terminator.
using BankTable = char[12][100][91];

// Picks one entry with exactly two draws of Rnd(): the group first (1 to 12), then the place in
// the group (0 to 99).
std::string DrawBankEntry(const BankTable& table);
