#pragma once
// The genius puzzle bank.

#include <string>

// One bank string of the bank, chosen at random with two draws of Rnd().
std::string GetGeniusPuzzle();
