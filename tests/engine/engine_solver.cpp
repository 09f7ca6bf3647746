/*
 * Tests the engine's LoadGrid, SolveGrid, GetGrid and LastSolveTrials, which keep their state
 * between calls and are used in that order. Fixed boards pin down loading, resizing, repeated
 * givens, the trial bound and the first solution chosen. The comparison tests run the reference
 * solver first and require the same load and solve answers from the engine, the same grid whenever
 * it solves, and a trial count no higher.
 */
#include "engine/modSudoku.h"

#include "ReferenceSolver.h"
#include "SparseGrids.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>

namespace {

// Digits 1 to 9 become their values, and anything else, such as '.' or '0', is an empty cell. A
// text shorter than 81 leaves the remaining cells empty.
std::vector<uint8_t> Grid(const std::string& text) {
    std::vector<uint8_t> g(81, 0);
    for (size_t i = 0; i < text.size() && i < 81; ++i)
        if (text[i] >= '1' && text[i] <= '9') g[i] = static_cast<uint8_t>(text[i] - '0');
    return g;
}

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

// Reads the board back after SolveGrid whatever it answered, so the grid is the engine's state at
// that point, solved or not.
Outcome Solve(const std::string& puzzle) {
    auto g = Grid(puzzle);
    Outcome o;
    o.loaded = LoadGrid(g);
    o.solved = SolveGrid();
    GetGrid(g);
    o.grid = Text(g);
    return o;
}

// Keeps the first 81 characters of each line that has at least 81, up to `most` lines. A missing
// file gives an empty list, which the callers turn into a skip.
std::vector<std::string> ReadPuzzles(const std::string& file, size_t most) {
    std::vector<std::string> out;
    std::ifstream in(std::string(PUZZLE_DATA_DIR) + "/" + file);
    std::string line;
    while (out.size() < most && std::getline(in, line))
        if (line.size() >= 81) out.push_back(line.substr(0, 81));
    return out;
}

// Each cell must hold a digit, and every given must be kept. Each row, column and box must then
// set all nine digit bits, which is 511.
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
            // Box u starts at row 3 × (u / 3), column 3 × (u % 3), and k walks its rows by k / 3
            // and its columns by k % 3. For u = 4, k = 0 this is cell 30, row 3, column 3.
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
    // A complete board needs only propagation, so no trial is counted.
    EXPECT_EQ(LastSolveTrials(), 0);
}

// Row 0 has no room for 9, so loading fails. SolveGrid then answers true and leaves the board as
// given, as the reference does.
TEST(Solver, FullRowWithRepeatFailsLoadingButSolveAnswersTrue) {
    const std::string puzzle = "123456788" + std::string(72, '0');
    const auto o = Solve(puzzle);
    EXPECT_FALSE(o.loaded);
    EXPECT_TRUE(o.solved);
    EXPECT_EQ(o.grid, puzzle);
}

// Cell 8, the only empty cell of row 0, needs 9, but cell 17 already holds 9 in its column and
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
    // Looks for two rows and two columns whose corners form the rectangle. The first continue
    // drops rectangles over four boxes, and the second drops those inside one box.
    for (int ra = 0; ra < 9 && a < 0; ++ra)
        for (int rb = ra + 1; rb < 9 && a < 0; ++rb)
            for (int ca = 0; ca < 9 && a < 0; ++ca)
                for (int cb = ca + 1; cb < 9 && a < 0; ++cb) {
                    if (ra / 3 != rb / 3 && ca / 3 != cb / 3) continue;
                    if (ra / 3 == rb / 3 && ca / 3 == cb / 3) continue;
                    const char x = kSolvedGrid[9 * ra + ca], y = kSolvedGrid[9 * ra + cb];
                    if (kSolvedGrid[9 * rb + ca] == y && kSolvedGrid[9 * rb + cb] == x) {
                        a = ca, b = cb, r1 = ra, r2 = rb;
                    }
                }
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

// LoadGrid resizes a short grid to 81 cells, keeping the given values and padding with empty
// cells. GetGrid resizes and overwrites its output the same way.
TEST(Solver, GridsOfOtherSizesAreResized) {
    std::vector<uint8_t> shortGrid = {9, 4, 3};
    EXPECT_TRUE(LoadGrid(shortGrid));
    ASSERT_EQ(shortGrid.size(), 81u);
    EXPECT_EQ(shortGrid[0], 9);
    EXPECT_EQ(shortGrid[3], 0);
    EXPECT_TRUE(SolveGrid());

    std::vector<uint8_t> out = {7, 7, 7};
    GetGrid(out);
    ASSERT_EQ(out.size(), 81u);
    EXPECT_EQ(out[0], 9);
}

// Cells 0 and 8 share row 0, cells 4 and 76 share column 4, and cells 0 and 20 share box 0.
// Loading passes, but SolveGrid must answer false before any trial.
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
    // The givens hold no repeat, so loading passes; only the filled board shows the repeat.
    EXPECT_TRUE(o.loaded);
    EXPECT_FALSE(o.solved);
}

// SolveGrid must answer false on the first grid of the file before any trial.
TEST(Solver, ShippedWorstCaseIsRefutedAtOnce) {
    const auto puzzles = ReadPuzzles("worst_case_two_ones_no_solution.txt", 1);
    if (puzzles.empty()) GTEST_SKIP() << "puzzle data not found";
    const auto o = Solve(puzzles[0]);
    EXPECT_TRUE(o.loaded);
    EXPECT_FALSE(o.solved);
    EXPECT_EQ(LastSolveTrials(), 0);
}

// The fast solver must give the reference's answer and, for every grid it
// solves, the very same grid, also for several solutions. It only leaves out
// branches without a solution, so it never needs more trials; after a failed
// search the cells it leaves filled may differ.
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
    // Only every second original gets variants. The loop stops at the original count, so appended
    // variants get none.
    const size_t base = puzzles.size();
    for (size_t i = 0; i < base; i += 2) {
        std::string fewer = puzzles[i];
        // Makes up to 81 random draws to blank two givens, so a variant may lose fewer; '.' marks
        // the blanks.
        for (int k = 0, removed = 0; k < 81 && removed < 2; ++k) {
            const int cell = static_cast<int>(rng() % 81);
            if (fewer[cell] != '.' && fewer[cell] != '0') {
                fewer[cell] = '.';
                ++removed;
            }
        }
        puzzles.push_back(fewer);

        // The engine's solution of the original tells which digit the wrong clue must avoid.
        const auto solved = Solve(puzzles[i]);
        std::string wrong = puzzles[i];
        // Only the first empty cell is tried: the break after the digit loop ends the search,
        // whether or not a digit was set.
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
        // Puzzles the reference cannot finish within two million trials are left out of the
        // comparison.
        const auto expected = ref.run(Grid(p), 2'000'000);
        if (expected.gaveUp) continue;
        const auto o = Solve(p);
        ASSERT_EQ(o.loaded, expected.loaded) << p;
        ASSERT_EQ(o.solved, expected.solved) << p;
        if (o.solved) {
            ASSERT_EQ(o.grid, Text({expected.grid.begin(), expected.grid.end()})) << p;
        }
        EXPECT_LE(LastSolveTrials(), expected.trials) << p;
        // A failed load returns the board as given and counts as solved, so only loaded boards are
        // checked for validity.
        if (o.solved && o.loaded) {
            EXPECT_TRUE(IsValidSolution(p, o.grid)) << p << " -> " << o.grid;
        }
        ++compared;
    }
    // Up to 1600 read puzzles, plus two variants for every second one, make up to 3200 grids. More
    // than 2000 must be compared.
    EXPECT_GT(compared, 2000);
}

// Random sparse grids have many solutions or none, unlike published puzzles.
TEST(Solver, MatchesTheLiteralOrderOnRandomSparseGrids) {
    reference::Solver ref;
    int compared = 0, solved = 0;
    for (uint64_t index = 0; index < 3000; ++index) {
        const std::string p = sparse::Grid(1, index);
        // A sparse grid the reference cannot settle within 100,000 trials is skipped.
        const auto expected = ref.run(Grid(p), 100'000);
        if (expected.gaveUp) continue;
        const auto o = Solve(p);
        ASSERT_EQ(o.solved, expected.solved) << p;
        if (o.solved) {
            ASSERT_EQ(o.grid, Text({expected.grid.begin(), expected.grid.end()})) << p;
        }
        EXPECT_LE(LastSolveTrials(), expected.trials) << p;
        ++compared;
        solved += o.solved;
    }
    // At most 99 of the 3000 grids may be skipped. The solved count must exceed 1000 and leave
    // more than 500 unsolved, so both answers are well covered.
    EXPECT_GT(compared, 2900);
    EXPECT_GT(solved, 1000);
    EXPECT_LT(solved, compared - 500);
}

// Two grids a player entered, then the random sparse grids (sparse_sweep,
// seed 1, first million) on which the search ran longest before it learnt to
// cut dead branches. The expected answers are the reference's; it needs up to
// 19 million trials for them, too many to repeat here, so the table holds what
// it found.
struct HardGrid {
    const char* puzzle;
    const char* expected; // the 81 digits found, or nullptr for no solution
};

const HardGrid kHardGrids[] = {
    {"000000000030000000000000030000000000006000000020000000000000000000000500000000070",
     "917532684538674921642891735193426857756983142824715369261357498479268513385149276"},
    {"900000000203000007000804000030050000000000000000300070000000000000000080000020000",
     "948172356213596847765834219836257491479618523152349678627481935594763182381925764"},
    {"000000000000003000001004000090000480060200000000400070080005000000000000300000000",
     "843691527976523841521874963295137486467289135138456279784315692659742318312968754"},
    {"000000000000300002100000003000000000000040170060000000036000290400000000700000000",
     "374256981698317452125498763947631528283945176561782349836174295459823617712569834"},
    {"000000000080405000000000000700000504002000800000000002000050020000010079000800005",
     "574936281681425793923178456796283514132549867845761932469357128258614379317892645"},
    {"000000000970000008805000090000000201000500600000000000000000000004100000000000100",
     "246958713973614528815732496597386241132547689468291357651479832784123965329865174"},
    {"000000020008009000024000000006020000000000000000000001000006084290004000000000000", nullptr},
    {"000080002034007600070043000000700000005008020000000000000010000000902000000050001", nullptr},
    {"000090654000000000057004200000680000000930000003000000000500000000000000000003800",
     "238197654469258371157364289795681432842935716613472598384516927576829143921743865"},
    {"000900000002000000065008000056300000000000000020000060000700000000000700700020006", nullptr},
    {"000910007000000006802000000090000000000000000000000000010030200000000000070068050", nullptr},
    {"001007530000000000000305076000400001000008000000500000900800000000000000000900000",
     "691247538375689124824315976589423761246178395713596842962831457438752619157964283"},
    {"001234000007000030000000080000000000090008002070050000009600000000000001000917064", nullptr},
    {"006900830700200000008000006030000000000000000670000010400000600010000080003400000", nullptr},
    {"008657000000000009000000000200000080400000060007900000009070100020000000004000002",
     "938657214671482539542391876296543781413728965857916423369274158125869347784135692"},
    {"009608000000000005086009000907000000020000000100000030000000040030007000000002000", nullptr},
    {"083500400000000000000000080000000700002408060000000900300007020000005000001900040", nullptr},
    {"900000000000005604000604003000570000000000000000000200000000050000000002600000400",
     "946183527183725694725694183234576918869412735571839246498267351357941862612358479"},
};

// Each grid must load and give the table's answer. Multiplying by 100 keeps the trial check in
// integers.
TEST(Solver, HardSparseGridsGetTheReferenceAnswerQuickly) {
    for (const HardGrid& h : kHardGrids) {
        const auto o = Solve(h.puzzle);
        EXPECT_TRUE(o.loaded) << h.puzzle;
        EXPECT_EQ(o.solved, h.expected != nullptr) << h.puzzle;
        if (h.expected) {
            EXPECT_EQ(o.grid, h.expected) << h.puzzle;
        }
        // Far below the bound: no real input should come near it.
        EXPECT_LT(LastSolveTrials() * 100, SolveTrialBound) << h.puzzle;
    }
}

// The bound ends a search that runs too long with "no solution"; a search
// within it keeps its answer, and it never limits propagation.
TEST(Solver, TrialBoundEndsTheSearch) {
    // The first hard grid needs more than one trial, so the bound can be tested at the exact need,
    // one below it, and zero.
    const std::string puzzle = kHardGrids[0].puzzle;
    auto g = Grid(puzzle);
    LoadGrid(g);
    ASSERT_TRUE(SolveGrid());
    // needed is the trial count of an unbounded solve. A bound equal to it must still give the
    // same answer and grid.
    const long long needed = LastSolveTrials();
    ASSERT_GT(needed, 1);

    g = Grid(puzzle);
    LoadGrid(g);
    EXPECT_TRUE(SolveGrid(needed));
    GetGrid(g);
    EXPECT_EQ(Text(g), kHardGrids[0].expected);

    g = Grid(puzzle);
    LoadGrid(g);
    // One trial short, SolveGrid answers false and reports exactly the bound as trials used.
    EXPECT_FALSE(SolveGrid(needed - 1));
    EXPECT_EQ(LastSolveTrials(), needed - 1);

    g = Grid(puzzle);
    LoadGrid(g);
    EXPECT_FALSE(SolveGrid(0));
    EXPECT_EQ(LastSolveTrials(), 0);

    // Blanking cells 0, 40 and 80 leaves each the only gap in its row, so propagation fills them
    // and a bound of 0 still solves the board.
    g = Grid(kSolvedGrid);
    g[0] = g[40] = g[80] = 0;
    LoadGrid(g);
    EXPECT_TRUE(SolveGrid(0));
    GetGrid(g);
    EXPECT_EQ(Text(g), kSolvedGrid);
}

} // namespace
