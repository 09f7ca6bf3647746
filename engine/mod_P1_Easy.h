#pragma once
// The easy ("beginner") puzzle bank.

#include <string>

// One bank string of the bank, chosen at random with two draws of Rnd().
std::string GetEasyPuzzle();
