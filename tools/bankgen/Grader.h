#pragma once
// Grades a puzzle by the solving techniques a person needs: at every step the simplest technique
// that makes real progress (a placement or an actual elimination) is applied, and the search
// starts again from the simplest. The grade is the hardest level that was needed.

#include "tools/bankgen/Grid.h"

#include <array>
#include <cstdint>

namespace bankgen {

enum class Technique : int {
    None, // nothing applies (or the candidates contradict each other)
    NakedSingle,
    HiddenSingle,
    Pointing, // locked candidates: a box's digit confined to one line
    Claiming, // locked candidates: a line's digit confined to one box
    NakedPair,
    HiddenPair,
    NakedTriple,
    HiddenTriple,
};
constexpr int kTechniqueCount = 9;

enum class Level : int {
    NakedSingles = 0, // naked singles alone
    HiddenSingles = 1,
    LockedCandidates = 2,
    Subsets = 3,
    More = 4, // anything beyond subsets
};

Level LevelOf(Technique technique);

// Digits placed so far and the candidate mask (bit d-1 for digit d) of every open cell.
class CandidateGrid {
  public:
    // Candidates of every open cell from the givens alone.
    static CandidateGrid FromGivens(const Grid& givens);
    // Every cell open with all nine candidates: a blank slate for hand-made positions.
    static CandidateGrid AllOpen();

    int Value(int cell) const { return value_[cell]; }
    std::uint16_t Candidates(int cell) const { return cand_[cell]; }
    void SetCandidates(int cell, std::uint16_t mask) { cand_[cell] = mask; }

    // Puts the digit into the cell and removes it from the candidates of the cell's peers.
    void Place(int cell, int digit);
    // Removes the mask's digits from an open cell; true when any candidate went.
    bool Eliminate(int cell, std::uint16_t mask);
    bool Solved() const;

  private:
    std::array<std::uint8_t, 81> value_{};
    std::array<std::uint16_t, 81> cand_{};
};

// Applies one step of the simplest technique that makes progress and names it; None when stuck.
Technique ApplySimplestStep(CandidateGrid& grid);

struct GradeResult {
    Level level = Level::NakedSingles;
    bool solved = false;                     // false: stuck, graded More
    std::array<int, kTechniqueCount> uses{}; // steps per technique, indexed by Technique
};

GradeResult GradeDetailed(const Grid& givens);
inline Level Grade(const Grid& givens) {
    return GradeDetailed(givens).level;
}

} // namespace bankgen
