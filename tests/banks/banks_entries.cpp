// Checks every one of the 4,800 entries: format, grid, unique solution, symmetry, givens and the
// number of puzzles per grade.

#include "BankEnumeration.h"
#include "engine/modSudoku.h"
#include "tools/bankgen/Counter.h"
#include "tools/bankgen/Generator.h"
#include "tools/bankgen/Grader.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>

namespace {

using bankgen::Grid;
using bankgen::Level;

struct Expected {
    const char* name;
    int givens;
    // A level missing here is expected to have no entries, since zero counts are dropped before
    // comparing.
    std::map<Level, int> levels;
};

// Per bank: givens per entry and the number of entries whose hardest technique is each level.
const Expected kExpected[] = {
    {"easy", 30, {{Level::NakedSingles, 600}, {Level::HiddenSingles, 600}}},
    {"intermediate", 24, {{Level::LockedCandidates, 6}, {Level::Subsets, 1}}}, // rest singles
    {"advanced", 24, {{Level::LockedCandidates, 794}, {Level::Subsets, 406}}},
    {"genius", 24, {{Level::LockedCandidates, 68}, {Level::Subsets, 1026}, {Level::More, 106}}},
};

// An entry is 90 characters: each of the 9 rows is 9 cell characters then '|', so positions 9, 19
// ... 89 must be '|'. '1'-'9' is an open cell holding that solution digit, and 'A'-'I' is a given,
// with 'C' standing for 3. Any other character fails.
bool Decode(const std::string& entry, Grid& solution, Grid& givens) {
    if (entry.size() != 90) return false;
    int cell = 0;
    for (std::size_t i = 0; i < entry.size(); ++i) {
        const char ch = entry[i];
        if (i % 10 == 9) {
            if (ch != '|') return false;
        } else if (ch >= '1' && ch <= '9') {
            solution[cell] = static_cast<std::uint8_t>(ch - '0');
            givens[cell++] = 0;
        } else if (ch >= 'A' && ch <= 'I') {
            solution[cell] = static_cast<std::uint8_t>(ch - 'A' + 1);
            givens[cell] = solution[cell];
            ++cell;
        } else {
            return false;
        }
    }
    return cell == 81;
}

// Sets bit d for each digit d in each row, column and box. 0x3FE is bits 1 to 9, so a unit passes
// only when it holds all nine digits; a 0 sets bit 0 and fails it.
bool ValidFullGrid(const Grid& g) {
    for (int i = 0; i < 9; ++i) {
        unsigned row = 0, col = 0, box = 0;
        for (int j = 0; j < 9; ++j) {
            row |= 1u << g[i * 9 + j];
            col |= 1u << g[j * 9 + i];
            // Box i starts at cell 27*(i/3)+3*(i%3) and j walks it: box 4 with j 4 is cell 30+9+1
            // = 40.
            box |= 1u << g[27 * (i / 3) + 3 * (i % 3) + 9 * (j / 3) + j % 3];
        }
        if (row != 0x3FE || col != 0x3FE || box != 0x3FE) return false;
    }
    return true;
}

class BankEntriesTest : public ::testing::Test {
  protected:
    // Runs once for the suite, so the 4,800 entries are read one time and shared by every test.
    static void SetUpTestSuite() {
        for (const auto& op : BankOperations())
            entries_[op.name] = AllEntries(op.get);
    }
    static inline std::map<std::string, std::vector<std::string>> entries_;
};

TEST_F(BankEntriesTest, EveryEntryIsAWellFormedSymmetricPuzzleWithItsOwnUniqueSolution) {
    for (const Expected& bank : kExpected) {
        const auto& entries = entries_.at(bank.name);
        ASSERT_EQ(entries.size(), 1200u);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::string where = std::string(bank.name) + " entry " + std::to_string(i);
            Grid solution{}, givens{};
            ASSERT_TRUE(Decode(entries[i], solution, givens)) << where << ": " << entries[i];
            EXPECT_TRUE(ValidFullGrid(solution)) << where;
            int count = 0;
            for (int c = 0; c < 81; ++c) {
                count += givens[c] != 0;
                // Givens must be symmetric under a half turn of the board.
                EXPECT_EQ(givens[c] != 0, givens[80 - c] != 0) << where << " cell " << c;
            }
            EXPECT_EQ(count, bank.givens) << where;
            Grid found{};
            // A limit of 2 is enough to tell one solution from several, and the grid found must be
            // the stored one.
            EXPECT_EQ(bankgen::CountSolutions(givens, 2, &found), 1) << where;
            EXPECT_EQ(found, solution) << where;
        }
    }
}

TEST_F(BankEntriesTest, TheGamesSolverFindsTheStoredSolution) {
    // What the player is shown on "Solve" must be the digits the entry carries.
    for (const auto& [name, entries] : entries_) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            Grid solution{}, givens{};
            ASSERT_TRUE(Decode(entries[i], solution, givens));
            // The givens, in the 81-cell vector form that the engine's grid operations take.
            std::vector<std::uint8_t> grid(givens.begin(), givens.end());
            // Load, solve and read back must run in this order; a failed load or solve stops the
            // test.
            ASSERT_TRUE(LoadGrid(grid)) << name << " entry " << i;
            ASSERT_TRUE(SolveGrid()) << name << " entry " << i;
            GetGrid(grid);
            EXPECT_EQ(grid, std::vector<std::uint8_t>(solution.begin(), solution.end()))
                << name << " entry " << i;
        }
    }
}

TEST_F(BankEntriesTest, GradesPerBankMatchTheTable) {
    for (const Expected& bank : kExpected) {
        std::map<Level, int> counted;
        for (const auto& entry : entries_.at(bank.name)) {
            Grid solution{}, givens{};
            ASSERT_TRUE(Decode(entry, solution, givens));
            ++counted[bankgen::Grade(givens)];
        }
        std::map<Level, int> expected = bank.levels;
        // Only the sum of the two singles levels is checked here, 1,200 less 6 and 1. Both keys
        // are then removed.
        if (std::string(bank.name) == "intermediate") {
            // 1,193 solved by singles, of either kind.
            EXPECT_EQ(counted[Level::NakedSingles] + counted[Level::HiddenSingles], 1193);
            counted.erase(Level::NakedSingles);
            counted.erase(Level::HiddenSingles);
        }
        // Reading counted[...] above creates zero entries for absent levels. Dropping them keeps
        // the map comparison exact.
        for (auto it = counted.begin(); it != counted.end();) {
            it = it->second == 0 ? counted.erase(it) : std::next(it);
        }
        EXPECT_EQ(counted, expected) << bank.name;
    }
}

TEST_F(BankEntriesTest, NoPuzzleAppearsTwiceEvenTurned) {
    std::set<std::string> seen;
    for (const auto& [name, entries] : entries_) {
        for (const auto& entry : entries) {
            Grid solution{}, givens{};
            ASSERT_TRUE(Decode(entry, solution, givens));
            // Insertion fails when the key was already seen, in any bank.
            EXPECT_TRUE(seen.insert(bankgen::PuzzleKey(givens)).second) << name << ": " << entry;
        }
    }
    // Four banks of 1,200 entries, every one with a distinct key.
    EXPECT_EQ(seen.size(), 4800u);
}

TEST_F(BankEntriesTest, GradesAreSpreadOverTheGroups) {
    // A grade with at least 100 entries shows up in every group; a rarer one is not packed into
    // a single group.
    for (const Expected& bank : kExpected) {
        const auto& entries = entries_.at(bank.name);
        std::map<Level, std::array<int, 12>> perGroup;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            Grid solution{}, givens{};
            ASSERT_TRUE(Decode(entries[i], solution, givens));
            // i/100 is the group, 0 to 11.
            ++perGroup[bankgen::Grade(givens)][i / 100];
        }
        for (const auto& [level, groups] : perGroup) {
            int total = 0;
            int used = 0;
            for (int n : groups) {
                total += n;
                used += n > 0;
            }
            if (total >= 100) {
                EXPECT_EQ(used, 12) << bank.name;
            }
            // A grade with a single entry is exempt from both checks, such as intermediate's one
            // Subsets entry. Its 6 LockedCandidates entries must span at least two groups.
            if (total > 1) {
                EXPECT_GT(used, 1) << bank.name;
            }
        }
    }
}

} // namespace
