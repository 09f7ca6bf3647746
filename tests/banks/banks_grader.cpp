// The generator's grader on hand-made positions that each call for one technique, and on whole
// puzzles.

#include "tools/bankgen/Grader.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

namespace {

using bankgen::CandidateGrid;
using bankgen::Grid;
using bankgen::Level;
using bankgen::Technique;

// Digit d is bit d-1: {1, 2} gives 3 and {5} gives 0x10; all nine digits make 0x1FF.
std::uint16_t Mask(std::initializer_list<int> digits) {
    std::uint16_t m = 0;
    for (int d : digits)
        m |= static_cast<std::uint16_t>(1u << (d - 1));
    return m;
}

// Clears the listed digits from each listed cell and keeps the rest.
void Remove(CandidateGrid& g, std::initializer_list<int> cells, std::initializer_list<int> digits) {
    for (int c : cells)
        g.SetCandidates(c, g.Candidates(c) & ~Mask(digits));
}

Grid FromText(const std::string& text) {
    Grid g{};
    for (int c = 0; c < 81; ++c)
        g[c] = text[c] == '.' ? 0 : static_cast<std::uint8_t>(text[c] - '0');
    return g;
}

// Each position starts from an open board with all candidates and is shaped so that exactly the
// named technique is the simplest that makes progress.
struct Position {
    const char* name;
    // Edits the candidates of an all-open grid into the position.
    std::function<void(CandidateGrid&)> shape;
    // The technique ApplySimplestStep must report for one step.
    Technique expected;
    // Checks the grid after that one step.
    std::function<void(const CandidateGrid&)> check;
};

// Cells are numbered row by row from 0: r1c1 is 0, r1c9 is 8 and r9c9 is 80.
const Position kPositions[] = {
    {"naked single: one candidate left in r1c1",
     [](CandidateGrid& g) { g.SetCandidates(0, Mask({5})); }, Technique::NakedSingle,
     [](const CandidateGrid& g) {
         EXPECT_EQ(g.Value(0), 5);
         // Cell 1 shares row 1 with cell 0, so it loses the 5. Cell 80 shares no unit with cell 0,
         // so it keeps all candidates.
         EXPECT_EQ(g.Candidates(1) & Mask({5}), 0); // the peers lose the digit
         EXPECT_EQ(g.Candidates(80), 0x1FF);
     }},
    {"hidden single: 5 fits only r1c1 of row 1",
     [](CandidateGrid& g) {
         Remove(g, {1, 2, 3, 4, 5, 6, 7, 8}, {5});
     },
     Technique::HiddenSingle, [](const CandidateGrid& g) { EXPECT_EQ(g.Value(0), 5); }},
    {"naked single before a hidden single found earlier on the board",
     [](CandidateGrid& g) {
         // Cell 0 comes first on the board, yet the naked single at cell 80 is the one taken, and
         // only that one step is made.
         Remove(g, {1, 2, 3, 4, 5, 6, 7, 8}, {5});
         g.SetCandidates(80, Mask({3}));
     },
     Technique::NakedSingle,
     [](const CandidateGrid& g) {
         EXPECT_EQ(g.Value(80), 3);
         EXPECT_EQ(g.Value(0), 0);
     }},
    {"pointing: box 1's 5s lie in row 1",
     [](CandidateGrid& g) {
         // Box 1 is cells 0-2, 9-11 and 18-20. With 5 left only at cells 0 and 1, the rest of row
         // 1 loses it.
         Remove(g, {2, 9, 10, 11, 18, 19, 20}, {5});
     },
     Technique::Pointing,
     [](const CandidateGrid& g) {
         for (int c = 3; c < 9; ++c)
             EXPECT_EQ(g.Candidates(c) & Mask({5}), 0) << c;
         EXPECT_NE(g.Candidates(0) & Mask({5}), 0);
         EXPECT_NE(g.Candidates(1) & Mask({5}), 0);
     }},
    {"pointing down a column: box 9's 7s lie in column 9",
     [](CandidateGrid& g) {
         // Box 9 keeps 7 only at cells 62, 71 and 80, all in column 9, so cells 8, 17 ... 53 above
         // it lose the 7.
         Remove(g, {60, 61, 69, 70, 78, 79}, {7});
     },
     Technique::Pointing,
     [](const CandidateGrid& g) {
         for (int r = 0; r < 6; ++r)
             EXPECT_EQ(g.Candidates(r * 9 + 8) & Mask({7}), 0) << r;
         EXPECT_NE(g.Candidates(62) & Mask({7}), 0);
     }},
    {"claiming: row 1's 5s lie in box 1",
     [](CandidateGrid& g) {
         // Row 1 keeps 5 only in cells 0-2, inside box 1. The other rows of box 1 lose it, while
         // cell 12, outside the box, keeps it.
         Remove(g, {3, 4, 5, 6, 7, 8}, {5});
     },
     Technique::Claiming,
     [](const CandidateGrid& g) {
         for (int c : {9, 10, 11, 18, 19, 20})
             EXPECT_EQ(g.Candidates(c) & Mask({5}), 0) << c;
         EXPECT_NE(g.Candidates(12) & Mask({5}), 0);
     }},
    {"naked pair: r1c1 and r1c2 hold only 1 and 2",
     [](CandidateGrid& g) {
         g.SetCandidates(0, Mask({1, 2}));
         g.SetCandidates(1, Mask({1, 2}));
     },
     Technique::NakedPair,
     [](const CandidateGrid& g) {
         for (int c = 2; c < 9; ++c)
             EXPECT_EQ(g.Candidates(c) & Mask({1, 2}), 0) << c;
         // The pair cells themselves keep both digits.
         EXPECT_EQ(g.Candidates(0), Mask({1, 2}));
     }},
    {"hidden pair: 1 and 2 fit only r1c1 and r1c5",
     [](CandidateGrid& g) {
         // The pair cells drop every other candidate. Cell 1, whose 1 and 2 were removed here,
         // stays at 3-9.
         Remove(g, {1, 2, 3, 5, 6, 7, 8}, {1, 2});
     },
     Technique::HiddenPair,
     [](const CandidateGrid& g) {
         EXPECT_EQ(g.Candidates(0), Mask({1, 2}));
         EXPECT_EQ(g.Candidates(4), Mask({1, 2}));
         EXPECT_EQ(g.Candidates(1), Mask({3, 4, 5, 6, 7, 8, 9}));
     }},
    {"naked triple: r1c1, r1c5, r1c9 hold 12, 23, 13",
     [](CandidateGrid& g) {
         g.SetCandidates(0, Mask({1, 2}));
         g.SetCandidates(4, Mask({2, 3}));
         // The union of the three cells is {1, 2, 3}, though no single cell holds all three.
         g.SetCandidates(8, Mask({1, 3}));
     },
     Technique::NakedTriple,
     [](const CandidateGrid& g) {
         for (int c : {1, 2, 3, 5, 6, 7})
             EXPECT_EQ(g.Candidates(c) & Mask({1, 2, 3}), 0) << c;
         // A cell of the triple keeps its own two digits.
         EXPECT_EQ(g.Candidates(4), Mask({2, 3}));
     }},
    {"hidden triple: 1, 2, 3 fit only r1c1, r1c5, r1c9",
     [](CandidateGrid& g) {
         // The three cells are cut down to exactly 1, 2 and 3.
         Remove(g, {1, 2, 3, 5, 6, 7}, {1, 2, 3});
     },
     Technique::HiddenTriple,
     [](const CandidateGrid& g) {
         for (int c : {0, 4, 8})
             EXPECT_EQ(g.Candidates(c), Mask({1, 2, 3})) << c;
     }},
    {"locked candidates before a naked pair elsewhere",
     [](CandidateGrid& g) {
         // A naked pair in row 9 sits alongside the box-1 pointing pattern. Pointing wins, and
         // cell 74, which the pair would have cleared, stays fully open.
         g.SetCandidates(72, Mask({1, 2}));
         g.SetCandidates(73, Mask({1, 2}));
         Remove(g, {2, 9, 10, 11, 18, 19, 20}, {5});
     },
     Technique::Pointing, [](const CandidateGrid& g) { EXPECT_EQ(g.Candidates(74), 0x1FF); }},
    {"nothing applies on an open board", [](CandidateGrid&) {}, Technique::None,
     [](const CandidateGrid& g) { EXPECT_EQ(g.Candidates(40), 0x1FF); }},
};

TEST(GraderTest, EachPositionCallsForItsTechnique) {
    for (const Position& p : kPositions) {
        SCOPED_TRACE(p.name);
        // Every position starts all-open, is shaped, and then gets exactly one step before its
        // check.
        CandidateGrid g = CandidateGrid::AllOpen();
        p.shape(g);
        EXPECT_EQ(ApplySimplestStep(g), p.expected);
        p.check(g);
    }
}

TEST(GraderTest, TechniquesMapToLevels) {
    EXPECT_EQ(LevelOf(Technique::NakedSingle), Level::NakedSingles);
    EXPECT_EQ(LevelOf(Technique::HiddenSingle), Level::HiddenSingles);
    EXPECT_EQ(LevelOf(Technique::Claiming), Level::LockedCandidates);
    EXPECT_EQ(LevelOf(Technique::HiddenTriple), Level::Subsets);
    // When no technique applies, the level is More.
    EXPECT_EQ(LevelOf(Technique::None), Level::More);
}

const char* const kSolution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

TEST(GraderTest, WholePuzzles) {
    struct Case {
        const char* name;
        std::string givens;
        Level level;
        bool solved;
    };
    // Full grid less the main diagonal: each open cell is the last of its row.
    std::string diagonal = kSolution;
    // Cells 0, 10 ... 80 form the main diagonal, one per row.
    for (int i = 0; i < 9; ++i)
        diagonal[i * 10] = '.';
    // A puzzle that stays unsolved reports level More, and so does a clash among the givens.
    const Case cases[] = {
        {"a missing diagonal needs naked singles alone", diagonal, Level::NakedSingles, true},
        {"the classic newspaper example",
         "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79",
         Level::NakedSingles, true},
        {"a puzzle built to need more than subsets",
         "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..",
         Level::More, false},
        {"two equal givens in a row", "11" + std::string(79, '.'), Level::More, false},
    };
    for (const Case& c : cases) {
        const auto result = bankgen::GradeDetailed(FromText(c.givens));
        EXPECT_EQ(result.level, c.level) << c.name;
        EXPECT_EQ(result.solved, c.solved) << c.name;
    }
}

// Blanking the first five diagonal cells leaves each one as the last gap of its row.
TEST(GraderTest, SolvedGridMatchesTheSolutionAndCountsSteps) {
    std::string text = kSolution;
    for (int c : {0, 10, 20, 30, 40})
        text[c] = '.';
    const auto result = bankgen::GradeDetailed(FromText(text));
    EXPECT_TRUE(result.solved);
    // uses is indexed by the technique's integer value; five open cells take five naked singles.
    EXPECT_EQ(result.uses[static_cast<int>(Technique::NakedSingle)], 5);
}

} // namespace
