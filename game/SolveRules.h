#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// Plain rules for handing the board to the solver and for checking a puzzle
// the player typed in: the solver's grid, the repeated-digit search with its
// wording, the refusals and the board string of an accepted puzzle.
namespace SolveRules {

using CellTexts = std::array<QString, 81>;

// The solver's grid: the digit of a cell holding "1".."9", 0 for anything
// else (empty, "0", a letter).
std::vector<uint8_t> GridFromTexts(const CellTexts& texts);

// "first " .. "ninth " (each with its trailing blank) for 0..8.
QString OrdinalWord(int index);

struct Duplicate {
    QString digit; // "1".."9"
    QString where; // e.g. "first row", "ninth box"
};

// The first digit that stands twice in one unit: all rows top to bottom, then
// all columns left to right, then the boxes; within a unit the smallest digit.
std::optional<Duplicate> FindDuplicate(const CellTexts& texts);

inline const QString NoSolveMessage = QStringLiteral("Puzzle no good - no can solve!");
inline const QString TooFewMessage = QStringLiteral("Proper Sudoku need 17 box.");
// "Puzzle have more than one" CR LF "number 5 in third box."
QString DuplicateMessage(const Duplicate& duplicate);

// Why an entered puzzle is refused, checked in this order: the solver found
// no solution, fewer than 17 clues show, a digit repeats (each later check
// asked only when the earlier ones passed). Empty when it passes.
QString EntryRefusal(bool solvable, const std::function<bool()>& cluesPresent,
                     const std::function<std::optional<Duplicate>()>& findDuplicate);

// Only the digits 1..9 make a clue of an own puzzle.
bool IsClueText(const QString& text);

// The board string of an accepted puzzle: every clue becomes its given code
// ('1' -> 'A'), every empty cell holds the solver's digit for it (a blank
// where the solver left the cell unsolved).
QString AcceptedBoardString(const CellTexts& texts, const std::vector<uint8_t>& solved);

// True when the solver's grid fills every cell that has no text and the board
// so completed repeats no digit: only then is it a solution to show.
bool CompletesBoard(const CellTexts& texts, const std::vector<uint8_t>& solved);

} // namespace SolveRules
