/*
 * Plain rules behind the hint menu: which empty cells a random fill may reveal, which one a random
 * number picks, and the enabled state each board event gives the two hint items.
 */
#include "game/HintRules.h"

#include <cmath>

namespace HintRules {

std::vector<int> FillableCells(const std::array<QString, 81>& texts, const QString& puzzle) {
    std::vector<int> cells;
    for (int cell = 0; cell < 81; ++cell)
        if (texts[cell].isEmpty() && cell < puzzle.size() && puzzle.at(cell) != QLatin1Char(' '))
            cells.push_back(cell);
    return cells;
}

int PickSquare(const std::vector<int>& cells, double r) {
    if (cells.empty()) return -1;
    const int n = static_cast<int>(cells.size());
    // E.g. r = 0.7 over 5 cells gives floor(3.5) = 3; the clamps keep an r outside [0, 1) on the
    // list.
    int position = static_cast<int>(std::floor(r * n));
    if (position < 0) position = 0;
    if (position >= n) position = n - 1;
    return cells[position];
}

HintItems ItemsAfter(HintEvent event, bool boardHadFilled) {
    switch (event) {
    case HintEvent::StartUp:
        return {false, false};
    case HintEvent::BoardSetUp:
        // The clear item is enabled only if the set-up board held program-filled squares.
        return {true, boardHadFilled};
    case HintEvent::OwnPuzzleAccepted:
        return {true, false};
    case HintEvent::OwnPuzzleCancelled:
        return {false, false};
    case HintEvent::SquareFilled:
        return {std::nullopt, true};
    case HintEvent::LastSquareFilled:
    case HintEvent::NoSquareToFill:
        return {false, std::nullopt};
    case HintEvent::SolvedCleared:
        return {true, false};
    case HintEvent::PuzzleSolved:
        return {std::nullopt, true};
    }
    return {};
}

} // namespace HintRules
