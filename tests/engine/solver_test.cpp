/*
 * Tests the engine's LoadGrid, SolveGrid, GetGrid and LastSolveTrials, called in that order on
 * state they share. It uses fixed boards and compares against the reference solver on published
 * puzzles and their variants. The comparison asserts the load answer, the solve answer and the
 * full grid read back for every board the reference finishes, and checks no trial counts.
 */
#include "engine/modSudoku.h"

#include "ReferenceSolver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>

namespace {

// Any character outside 1 to 9 is an empty cell, and text shorter than 81 leaves the remaining
// cells empty.
std::vector<uint8_t> Grid(const std::string& text) {
    std::vector<uint8_t> g(81, 0);
    for (size_t i = 0; i < text.size() && i < 81; ++i)
        if (text[i] >= '1' && text[i] <= '9') g[i] = static_cast<uint8_t>(text[i] - '0');
    return g;
}

// Empty cells come out as '0', whatever character the puzzle used.
std::string Text(const std::vector<uint8_t>& g) {
    std::string s;
    for (uint8_t d : g)
        s += static_cast<char>('0' + d);
    return s;
}

struct Outcome {
    bool loaded, solved;
    std::string grid;
};

// The board is read back after SolveGrid whatever it answered, so failed solves are compared too.
Outcome Solve(const std::string& puzzle) {
    auto g = Grid(puzzle);
    Outcome o;
    o.loaded = LoadGrid(g);
    o.solved = SolveGrid();
    GetGrid(g);
    o.grid = Text(g);
    return o;
}

// An absent file gives an empty list, and the tests that use it then skip.
std::vector<std::string> ReadPuzzles(const std::string& file, size_t most) {
    std::vector<std::string> out;
    std::ifstream in(std::string(PUZZLE_DATA_DIR) + "/" + file);
    std::string line;
    while (out.size() < most && std::getline(in, line))
        if (line.size() >= 81) out.push_back(line.substr(0, 81));
    return out;
}

// Every given must survive, and each row, column and box must set all nine digit bits (511).
bool IsValidSolution(const std::string& puzzle, const std::string& grid) {
    for (int i = 0; i < 81; ++i) {
        if (grid[i] < '1' || grid[i] > '9') return false;
        if (puzzle[i] >= '1' && puzzle[i] <= '9' && puzzle[i] != grid[i]) return false;
    }
    for (int u = 0; u < 9; ++u) {
        int row = 0, col = 0, box = 0;
        for (int k = 0; k < 9; ++k) {
            row |= 1 << (grid[9 * u + k] - '1');
            col |= 1 << (grid[9 * k + u] - '1');
            // For u = 8, k = 8 this is 54 + 6 + 18 + 2, cell 80, the last cell.
            box |= 1 << (grid[27 * (u / 3) + 3 * (u % 3) + 9 * (k / 3) + k % 3] - '1');
        }
        if (row != 511 || col != 511 || box != 511) return false;
    }
    return true;
}

const std::string kSolvedGrid =
    "943516278175832694286974531321748956467295813598361742612457389734689125859123467";

TEST(Solver, EmptyGridGivesTheFixedFirstSolution) {
    const auto o = Solve(std::string(81, '0'));
    EXPECT_TRUE(o.loaded);
    EXPECT_TRUE(o.solved);
    EXPECT_EQ(o.grid, kSolvedGrid);
}

TEST(Solver, CompleteGridIsReturnedUnchangedWithoutSearch) {
    const auto o = Solve(kSolvedGrid);
    EXPECT_TRUE(o.loaded);
    EXPECT_TRUE(o.solved);
    EXPECT_EQ(o.grid, kSolvedGrid);
    // No trial is counted, since a full board needs only propagation.
    EXPECT_EQ(LastSolveTrials(), 0);
}

// Row 0 has no room for 9, so the load fails, and the board then counts as solved, unchanged.
TEST(Solver, FullRowWithRepeatFailsLoadingButSolveAnswersTrue) {
    const std::string puzzle = "123456788" + std::string(72, '0');
    const auto o = Solve(puzzle);
    EXPECT_FALSE(o.loaded);
    EXPECT_TRUE(o.solved);
    EXPECT_EQ(o.grid, puzzle);
}

// Row 0's only empty cell, cell 8, needs 9, which cell 17 already holds in the same column and
// box.
TEST(Solver, RowOneToEightWithNineBelowHasNoSolution) {
    std::string puzzle = "12345678" + std::string(73, '0');
    puzzle[17] = '9';
    const auto o = Solve(puzzle);
    EXPECT_TRUE(o.loaded);
    EXPECT_FALSE(o.solved);
}

TEST(Solver, SeveralSolutionsTakeTheHighestDigitFirst) {
    // Four cells of a solved grid on two rows and two columns, spanning two
    // boxes, holding x y / y x: blanked, the board has exactly two completions.
    // The first branch cell is the rectangle's first cell, tried high digit first.
    std::string puzzle = kSolvedGrid;
    int a = -1, b = -1, r1 = -1, r2 = -1;
    for (int ra = 0; ra < 9 && a < 0; ++ra)
        for (int rb = ra + 1; rb < 9 && a < 0; ++rb)
            for (int ca = 0; ca < 9 && a < 0; ++ca)
                for (int cb = ca + 1; cb < 9 && a < 0; ++cb) {
                    // Together these two checks keep only rectangles spanning exactly two boxes.
                    if (ra / 3 != rb / 3 && ca / 3 != cb / 3) continue;
                    if (ra / 3 == rb / 3 && ca / 3 == cb / 3) continue;
                    const char x = kSolvedGrid[9 * ra + ca], y = kSolvedGrid[9 * ra + cb];
                    if (kSolvedGrid[9 * rb + ca] == y && kSolvedGrid[9 * rb + cb] == x) {
                        a = ca, b = cb, r1 = ra, r2 = rb;
                    }
                }
    // Stops the test if the fixed grid has no such rectangle.
    ASSERT_GE(a, 0) << "no deadly rectangle in the fixture grid";
    for (int cell : {9 * r1 + a, 9 * r1 + b, 9 * r2 + a, 9 * r2 + b})
        puzzle[cell] = '0';

    const auto o = Solve(puzzle);
    EXPECT_TRUE(o.solved);
    EXPECT_TRUE(IsValidSolution(puzzle, o.grid));
    const int first = 9 * r1 + a;
    const char high = std::max(kSolvedGrid[9 * r1 + a], kSolvedGrid[9 * r1 + b]);
    EXPECT_EQ(o.grid[first], high);
}

TEST(Solver, GridsOfOtherSizesAreResized) {
    std::vector<uint8_t> shortGrid = {9, 4, 3};
    EXPECT_TRUE(LoadGrid(shortGrid));
    ASSERT_EQ(shortGrid.size(), 81u);
    EXPECT_EQ(shortGrid[0], 9);
    EXPECT_EQ(shortGrid[3], 0);
    EXPECT_TRUE(SolveGrid());

    // The output's stale content must be replaced and the vector resized to 81.
    std::vector<uint8_t> out = {7, 7, 7};
    GetGrid(out);
    ASSERT_EQ(out.size(), 81u);
    EXPECT_EQ(out[0], 9);
}

// Each pair shares a row, a column or a box, and the false answer must come before any trial.
TEST(Solver, RepeatedGivensAnswerFalseWithoutSearching) {
    struct Case {
        const char* what;
        int first, second;
    };
    for (const Case& c : {Case{"row", 0, 8}, Case{"column", 4, 76}, Case{"box", 0, 20}}) {
        std::string puzzle(81, '0');
        puzzle[c.first] = puzzle[c.second] = '1';
        auto g = Grid(puzzle);
        EXPECT_TRUE(LoadGrid(g)) << c.what;
        EXPECT_FALSE(SolveGrid()) << c.what;
        EXPECT_EQ(LastSolveTrials(), 0) << c.what;
    }
}

TEST(Solver, BoardFilledWithARepeatFromSoundGivensIsNoSolution) {
    // A real puzzle with one wrong clue added: propagation and hidden singles
    // alone complete it, with a digit twice in a unit.
    const auto o =
        Solve("1................1.....2.3.....4.2.5..6..7.....8.9...4...8.3.6..4.....9..5.......");
    EXPECT_TRUE(o.loaded);
    EXPECT_FALSE(o.solved);
}

// A missing data file skips the test rather than failing it.
TEST(Solver, ShippedWorstCaseIsRefutedAtOnce) {
    const auto puzzles = ReadPuzzles("worst_case_two_ones_no_solution.txt", 1);
    if (puzzles.empty()) GTEST_SKIP() << "puzzle data not found";
    const auto o = Solve(puzzles[0]);
    EXPECT_TRUE(o.loaded);
    EXPECT_FALSE(o.solved);
    EXPECT_EQ(LastSolveTrials(), 0);
}

// The fast solver must reach exactly the reference's state: the same result,
// and the same grid also after a failed search or for several solutions.
TEST(Solver, MatchesTheLiteralOrderOnRealPuzzles) {
    std::vector<std::string> puzzles;
    for (const char* file : {"tdoku_17clue.txt", "tdoku_forum_hardest_1106.txt",
                             "tdoku_magictour_top1465.txt", "easy_derived_from_17clue.txt"}) {
        auto some = ReadPuzzles(file, 400);
        puzzles.insert(puzzles.end(), some.begin(), some.end());
    }
    if (puzzles.empty()) GTEST_SKIP() << "puzzle data not found";

    // Variants: fewer clues (several solutions) and one wrong clue (none).
    std::mt19937 rng(7);
    const size_t base = puzzles.size();
    // Variants go only to every second original. The loop stops at the original count, so appended
    // variants get none.
    for (size_t i = 0; i < base; i += 2) {
        std::string fewer = puzzles[i];
        // Makes up to 81 random draws to blank two givens; '.' marks the blanks.
        for (int k = 0, removed = 0; k < 81 && removed < 2; ++k) {
            const int cell = static_cast<int>(rng() % 81);
            if (fewer[cell] != '.' && fewer[cell] != '0') {
                fewer[cell] = '.';
                ++removed;
            }
        }
        puzzles.push_back(fewer);

        const auto solved = Solve(puzzles[i]);
        std::string wrong = puzzles[i];
        // Only the first empty cell is tried, because the break after the digit loop ends the
        // search.
        for (int cell = 0; cell < 81; ++cell) {
            if (wrong[cell] != '.' && wrong[cell] != '0') continue;
            // A digit that is no given of the cell's units, but not the solution.
            for (char d = '1'; d <= '9'; ++d) {
                if (d == solved.grid[cell]) continue;
                bool clash = false;
                for (int p = 0; p < 81; ++p) {
                    const bool peer =
                        p != cell && (p / 9 == cell / 9 || p % 9 == cell % 9 ||
                                      (p / 27 == cell / 27 && p % 9 / 3 == cell % 9 / 3));
                    if (peer && wrong[p] == d) clash = true;
                }
                if (!clash) {
                    wrong[cell] = d;
                    break;
                }
            }
            break;
        }
        puzzles.push_back(wrong);
    }

    reference::Solver ref;
    int compared = 0;
    for (const auto& p : puzzles) {
        // Puzzles the reference gives up on within two million trials are not compared.
        const auto expected = ref.run(Grid(p), 2'000'000);
        if (expected.gaveUp) continue;
        const auto o = Solve(p);
        ASSERT_EQ(o.loaded, expected.loaded) << p;
        ASSERT_EQ(o.solved, expected.solved) << p;
        ASSERT_EQ(o.grid, Text({expected.grid.begin(), expected.grid.end()})) << p;
        // A failed load counts as solved with the board as given, so validity is checked only for
        // loaded boards.
        if (o.solved && o.loaded) {
            EXPECT_TRUE(IsValidSolution(p, o.grid)) << p << " -> " << o.grid;
        }
        ++compared;
    }
    // Up to 1600 puzzles, plus two variants for every second one, give up to 3200 grids. More than
    // 2000 must be compared.
    EXPECT_GT(compared, 2000);
}

} // namespace
