#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

// Plain rules of the hint menu: which squares a random fill may reveal, which
// one a random number picks, and when its first two items are enabled.
namespace HintRules {

// Empty cells, in cell order, whose solution the board string knows: a cell
// whose code there is a blank (or that lies past its end) has nothing to reveal.
std::vector<int> FillableCells(const std::array<QString, 81>& texts, const QString& puzzle);

// The listed cell at position r * n rounded down, r uniform in [0, 1); -1 for
// an empty list.
int PickSquare(const std::vector<int>& cells, double r);

// What happened to the board, as far as the two hint items care.
enum class HintEvent {
    StartUp,
    BoardSetUp, // a new puzzle or a loaded game
    OwnPuzzleAccepted,
    OwnPuzzleCancelled,
    SquareFilled,     // a random square filled, empty cells remain
    LastSquareFilled, // the random square was the last empty cell
    NoSquareToFill,   // a random square asked for with nothing to fill
    SolvedCleared,
    PuzzleSolved,
};

// Enabled states of "Fill a &Random Square" and "&Clear Solved Squares"; an
// empty value leaves the item as it was.
struct HintItems {
    std::optional<bool> fillRandomSquare;
    std::optional<bool> clearSolvedSquares;
};

// `boardHadFilled`: the board string set up held a program-filled code.
HintItems ItemsAfter(HintEvent event, bool boardHadFilled = false);

} // namespace HintRules
