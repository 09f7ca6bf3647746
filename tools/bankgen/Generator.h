#pragma once
// Makes the four puzzle banks: half-turn symmetric puzzles with a unique solution, a fixed
// number of givens and a fixed count of puzzles per grade.
//
// Every entry is made from its own random stream, seeded by (run seed, bank, index, attempt), and
// the banks are merged in a fixed order, so the result does not depend on the thread count.

#include "tools/bankgen/Grader.h"
#include "tools/bankgen/Grid.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace bankgen {

constexpr int kGroups = 12;
constexpr int kPlaces = 100;
constexpr int kEntries = kGroups * kPlaces;
constexpr std::uint64_t kDefaultSeed = 1;

// What an entry must need to be solved.
enum class Category : int {
    NakedSinglesOnly,
    HiddenSingles, // singles, hidden ones needed
    Singles,       // singles of either kind
    LockedCandidates,
    Subsets,
    More,
};

bool Fits(Category category, Level level);
const char* CategoryName(Category category);

struct BankPlan {
    const char* name;                            // "easy", "intermediate", ...
    const char* table;                           // name of the engine's table, e.g. "kEasyBank"
    const char* file;                            // generated source file name inside engine/
    const char* title;                           // first words of the file's heading comment
    int givens;                                  // givens per entry
    std::vector<std::pair<Category, int>> quota; // sums to kEntries
};

const std::vector<BankPlan>& Banks();

// The category of every entry of a bank, spread over groups and places by a fixed shuffle.
std::vector<Category> CategoryPlan(int bank, std::uint64_t seed);

struct Entry {
    Grid solution{};
    Grid givens{}; // given digits, 0 for an open cell
    int attempt = 0;
};

// One entry of the given category, from the stream of (seed, bank, index, attempt).
Entry GenerateEntry(std::uint64_t seed, int bank, int index, Category category, int attempt = 0);

struct RunStats {
    int rerolls = 0; // entries made again with the next attempt because they repeated a puzzle
};

// Banks 0..lastBank, each kEntries entries in stored order (group-major).
std::vector<std::vector<Entry>> GenerateBanks(std::uint64_t seed, int threads, int lastBank,
                                              RunStats* stats = nullptr);

// The engine source file holding one bank's table.
std::string BankSource(int bank, const std::vector<Entry>& entries, std::uint64_t seed);

// The givens of a puzzle as seen by a player: the same under any quarter turn.
std::string PuzzleKey(const Grid& givens);

} // namespace bankgen
