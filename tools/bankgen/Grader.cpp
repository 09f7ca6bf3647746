/*
 * Grades puzzles the way a person solves them. CandidateGrid holds placed digits and candidate
 * masks; each technique scans the units for one pattern and makes at most one placement or one set
 * of eliminations; ApplySimplestStep tries them from simplest to hardest. GradeDetailed repeats
 * this from the givens until the grid is solved or nothing applies, keeping the highest level
 * used. A technique returns true only when it changed the grid, so every loop pass either advances
 * or ends.
 */
#include "tools/bankgen/Grader.h"

#include <algorithm>
#include <bit>

namespace bankgen {
namespace {

// Nine candidate bits: digits 1-9 as bits 0-8.
constexpr std::uint16_t kAll = 0x1FF;

std::uint16_t Bit(int digit) {
    return static_cast<std::uint16_t>(1u << (digit - 1));
}

// Units indexed as in Units(): rows 0-8, columns 9-17, boxes 18-26.
int RowUnit(int cell) {
    return RowOf(cell);
}
int ColUnit(int cell) {
    return 9 + ColOf(cell);
}
int BoxUnit(int cell) {
    return 18 + BoxOf(cell);
}

bool NakedSingle(CandidateGrid& g) {
    for (int c = 0; c < 81; ++c) {
        // A single remaining bit is the digit: a mask of 0b1000 gives countr_zero 3, so digit 4 is
        // placed.
        if (g.Value(c) == 0 && std::popcount(g.Candidates(c)) == 1) {
            g.Place(c, std::countr_zero(g.Candidates(c)) + 1);
            return true;
        }
    }
    return false;
}

// Cells of the unit (as positions 0-8 in a 9-bit mask) where the digit is still possible.
unsigned Positions(const CandidateGrid& g, int unit, int digit) {
    unsigned where = 0;
    const auto& cells = Units()[unit];
    for (int i = 0; i < 9; ++i) {
        if (g.Value(cells[i]) == 0 && (g.Candidates(cells[i]) & Bit(digit))) where |= 1u << i;
    }
    return where;
}

bool Placed(const CandidateGrid& g, int unit, int digit) {
    for (int cell : Units()[unit]) {
        if (g.Value(cell) == digit) return true;
    }
    return false;
}

bool HiddenSingle(CandidateGrid& g) {
    for (int u = 0; u < 27; ++u) {
        for (int d = 1; d <= 9; ++d) {
            const unsigned where = Positions(g, u, d);
            // A unit that already holds the digit is skipped so that the digit is not placed there
            // again.
            if (std::popcount(where) == 1 && !Placed(g, u, d)) {
                g.Place(Units()[u][std::countr_zero(where)], d);
                return true;
            }
        }
    }
    return false;
}

// Removes the digit from every open cell of unit `target` that lies outside unit `keep`.
bool EliminateOutside(CandidateGrid& g, int target, int keep, int digit) {
    const auto& kept = Units()[keep];
    bool progress = false;
    for (int cell : Units()[target]) {
        // Cells shared with the kept unit hold the confined candidates and must keep them.
        if (std::find(kept.begin(), kept.end(), cell) == kept.end()) {
            progress |= g.Eliminate(cell, Bit(digit));
        }
    }
    return progress;
}

// The candidates of a digit in unit `from` all lie in one unit of the other kind (`lineOf`
// gives the unit of a cell): the digit leaves the rest of that unit.
template <typename UnitOfCell>
bool Confined(CandidateGrid& g, int from, int digit, UnitOfCell unitOf) {
    const unsigned where = Positions(g, from, digit);
    // With no candidate there is nothing to confine, and a single one belongs to the hidden
    // single.
    if (std::popcount(where) < 2) return false;
    int shared = -1;
    for (int i = 0; i < 9; ++i) {
        if (!(where & (1u << i))) continue;
        const int u = unitOf(Units()[from][i]);
        // Example: if digit 5 in box 0 is possible only at cells 0 and 2, both in row 0, then
        // shared is unit 0 and 5 leaves cells 3-8 of row 0.
        if (shared == -1) shared = u;
        if (u != shared) return false;
    }
    return EliminateOutside(g, shared, from, digit);
}

bool Pointing(CandidateGrid& g) {
    // Boxes are units 18-26; each is checked against rows and then columns.
    for (int box = 18; box < 27; ++box) {
        for (int d = 1; d <= 9; ++d) {
            if (Confined(g, box, d, RowUnit) || Confined(g, box, d, ColUnit)) return true;
        }
    }
    return false;
}

bool Claiming(CandidateGrid& g) {
    // Units 0-17 are the rows and columns, each checked against the boxes.
    for (int line = 0; line < 18; ++line) {
        for (int d = 1; d <= 9; ++d) {
            if (Confined(g, line, d, BoxUnit)) return true;
        }
    }
    return false;
}

// k open cells of a unit whose candidates together are k digits: those digits leave the other
// cells of the unit.
bool NakedSubset(CandidateGrid& g, int k) {
    for (int u = 0; u < 27; ++u) {
        const auto& cells = Units()[u];
        int open[9];
        int n = 0;
        for (int i = 0; i < 9; ++i) {
            const int c = cells[i];
            if (g.Value(c) == 0) open[n++] = c;
        }
        // When k covers all open cells, no other cell is left to clear.
        if (n <= k) continue;
        // Every choice of k open cells, by a bit mask over the open list.
        for (unsigned pick = 0; pick < (1u << n); ++pick) {
            if (std::popcount(pick) != k) continue;
            unsigned digits = 0;
            for (int i = 0; i < n; ++i) {
                if (pick & (1u << i)) digits |= g.Candidates(open[i]);
            }
            // For k = 2, cells with {3,7} and {3,7} join to two digits, so 3 and 7 leave the
            // unit's other open cells.
            if (std::popcount(digits) != k) continue;
            bool progress = false;
            for (int i = 0; i < n; ++i) {
                if (!(pick & (1u << i))) {
                    progress |= g.Eliminate(open[i], static_cast<std::uint16_t>(digits));
                }
            }
            if (progress) return true;
        }
    }
    return false;
}

// k digits of a unit that together fit only k cells: those cells lose every other candidate.
bool HiddenSubset(CandidateGrid& g, int k) {
    for (int u = 0; u < 27; ++u) {
        int digits[9];
        unsigned where[9];
        int n = 0;
        for (int d = 1; d <= 9; ++d) {
            // Digits already placed in the unit take no part in hidden subsets.
            if (Placed(g, u, d)) continue;
            digits[n] = d;
            where[n++] = Positions(g, u, d);
        }
        if (n <= k) continue;
        for (unsigned pick = 0; pick < (1u << n); ++pick) {
            if (std::popcount(pick) != k) continue;
            unsigned cells = 0;
            std::uint16_t keep = 0;
            for (int i = 0; i < n; ++i) {
                if (pick & (1u << i)) {
                    cells |= where[i];
                    keep |= Bit(digits[i]);
                }
            }
            // Here cells is a mask of positions 0-8 within the unit, mapped back through
            // Units()[u].
            if (std::popcount(cells) != k) continue;
            bool progress = false;
            for (int i = 0; i < 9; ++i) {
                if (cells & (1u << i)) {
                    progress |=
                        g.Eliminate(Units()[u][i], static_cast<std::uint16_t>(kAll & ~keep));
                }
            }
            if (progress) return true;
        }
    }
    return false;
}

} // namespace

// Technique::None maps to More, so a stuck grid is graded More.
Level LevelOf(Technique technique) {
    switch (technique) {
    case Technique::NakedSingle:
        return Level::NakedSingles;
    case Technique::HiddenSingle:
        return Level::HiddenSingles;
    case Technique::Pointing:
    case Technique::Claiming:
        return Level::LockedCandidates;
    case Technique::NakedPair:
    case Technique::HiddenPair:
    case Technique::NakedTriple:
    case Technique::HiddenTriple:
        return Level::Subsets;
    case Technique::None:
        break;
    }
    return Level::More;
}

CandidateGrid CandidateGrid::FromGivens(const Grid& givens) {
    CandidateGrid g = AllOpen();
    for (int c = 0; c < 81; ++c) {
        // Values outside 1-9 leave the cell open; givens are placed in cell order without a clash
        // check.
        if (givens[c] >= 1 && givens[c] <= 9) g.Place(c, givens[c]);
    }
    return g;
}

CandidateGrid CandidateGrid::AllOpen() {
    CandidateGrid g;
    g.cand_.fill(kAll);
    return g;
}

void CandidateGrid::Place(int cell, int digit) {
    value_[cell] = static_cast<std::uint8_t>(digit);
    cand_[cell] = 0;
    // Only peers lose the digit; the placed cell's own mask is set to 0.
    for (int peer : Peers()[cell])
        cand_[peer] &= static_cast<std::uint16_t>(~Bit(digit));
}

bool CandidateGrid::Eliminate(int cell, std::uint16_t mask) {
    // False for placed cells and for cells that hold none of the mask's digits, which is how
    // techniques tell real progress.
    if (value_[cell] != 0 || !(cand_[cell] & mask)) return false;
    cand_[cell] &= static_cast<std::uint16_t>(~mask);
    return true;
}

bool CandidateGrid::Solved() const {
    return std::none_of(value_.begin(), value_.end(), [](std::uint8_t v) { return v == 0; });
}

Technique ApplySimplestStep(CandidateGrid& g) {
    // The order sets the grade: a later technique is used only when every earlier one fails.
    if (NakedSingle(g)) return Technique::NakedSingle;
    if (HiddenSingle(g)) return Technique::HiddenSingle;
    if (Pointing(g)) return Technique::Pointing;
    if (Claiming(g)) return Technique::Claiming;
    if (NakedSubset(g, 2)) return Technique::NakedPair;
    if (HiddenSubset(g, 2)) return Technique::HiddenPair;
    if (NakedSubset(g, 3)) return Technique::NakedTriple;
    if (HiddenSubset(g, 3)) return Technique::HiddenTriple;
    return Technique::None;
}

GradeResult GradeDetailed(const Grid& givens) {
    GradeResult result;
    // Givens rejected by IsConsistent are graded More at once, with no steps counted and solved
    // left false.
    if (!IsConsistent(givens)) {
        result.level = Level::More;
        return result;
    }
    CandidateGrid g = CandidateGrid::FromGivens(givens);
    while (!g.Solved()) {
        const Technique t = ApplySimplestStep(g);
        // A final None is also counted before the result returns unsolved.
        ++result.uses[static_cast<int>(t)];
        // Levels ascend from NakedSingles to More, so max keeps the hardest one needed.
        result.level = std::max(result.level, LevelOf(t));
        if (t == Technique::None) return result;
    }
    result.solved = true;
    return result;
}

} // namespace bankgen
