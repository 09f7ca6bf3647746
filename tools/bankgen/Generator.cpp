#include "tools/bankgen/Generator.h"

#include "tools/bankgen/BankFormat.h"
#include "tools/bankgen/Counter.h"
#include "tools/bankgen/Prng.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <sstream>
#include <thread>

namespace bankgen {
namespace {

// Pair p (0-39) is cells p and 80 - p; cell 40, the centre, is its own mirror.
constexpr int kPairs = 40;
constexpr int kCentre = 40;

// Swaps tried to get below the count where plain removal got stuck.
constexpr int kReduceSwaps = 300;
// Puzzles visited by the swap walk before a fresh grid is drawn.
constexpr int kWalkSteps = 300;
// Tries to find a swap that keeps the solution unique.
constexpr int kSwapTries = 40;

// Seeds that keep the category shuffle apart from the entry streams.
constexpr std::uint64_t kPlanStream = 0x504C414Eull;
constexpr std::uint64_t kEntryStream = 0x454E5452ull;

bool TryRemovePair(Grid& g, int pair) {
    const std::uint8_t a = g[pair];
    const std::uint8_t b = g[80 - pair];
    g[pair] = g[80 - pair] = 0;
    if (HasUniqueSolution(g)) return true;
    g[pair] = a;
    g[80 - pair] = b;
    return false;
}

// Moves one symmetric pair of givens to an open pair, keeping the solution unique.
bool TrySwap(Grid& g, const Grid& solution, Prng& rng) {
    std::vector<int> given;
    std::vector<int> open;
    for (int p = 0; p < kPairs; ++p)
        (g[p] != 0 ? given : open).push_back(p);
    if (given.empty() || open.empty()) return false;
    for (int t = 0; t < kSwapTries; ++t) {
        const int out = given[rng.Below(static_cast<std::uint32_t>(given.size()))];
        const int in = open[rng.Below(static_cast<std::uint32_t>(open.size()))];
        g[out] = g[80 - out] = 0;
        g[in] = solution[in];
        g[80 - in] = solution[80 - in];
        if (HasUniqueSolution(g)) return true;
        g[in] = g[80 - in] = 0;
        g[out] = solution[out];
        g[80 - out] = solution[80 - out];
    }
    return false;
}

// Removes pairs in random order while the solution stays unique, until target givens remain.
int RemovePairs(Grid& g, int count, int target, Prng& rng) {
    std::vector<int> order;
    for (int p = 0; p < kPairs; ++p) {
        if (g[p] != 0) order.push_back(p);
    }
    rng.Shuffle(order);
    for (int p : order) {
        if (count <= target) break;
        if (TryRemovePair(g, p)) count -= 2;
    }
    return count;
}

// A symmetric puzzle of the solution with exactly target givens, or false when it got stuck.
bool MakePuzzle(const Grid& solution, int target, Prng& rng, Grid& g) {
    g = solution;
    int count = 81;
    if (target % 2 == 0) {
        // An even count of symmetric givens leaves the centre open.
        g[kCentre] = 0;
        --count;
    }
    count = RemovePairs(g, count, target, rng);
    for (int s = 0; s < kReduceSwaps && count > target; ++s) {
        if (TrySwap(g, solution, rng)) count = RemovePairs(g, count, target, rng);
    }
    return count == target;
}

} // namespace

bool Fits(Category category, Level level) {
    switch (category) {
    case Category::NakedSinglesOnly:
        return level == Level::NakedSingles;
    case Category::HiddenSingles:
        return level == Level::HiddenSingles;
    case Category::Singles:
        return level == Level::NakedSingles || level == Level::HiddenSingles;
    case Category::LockedCandidates:
        return level == Level::LockedCandidates;
    case Category::Subsets:
        return level == Level::Subsets;
    case Category::More:
        return level == Level::More;
    }
    return false;
}

const char* CategoryName(Category category) {
    switch (category) {
    case Category::NakedSinglesOnly:
        return "naked singles alone";
    case Category::HiddenSingles:
        return "hidden singles";
    case Category::Singles:
        return "singles";
    case Category::LockedCandidates:
        return "locked candidates";
    case Category::Subsets:
        return "subsets";
    case Category::More:
        return "more";
    }
    return "?";
}

const std::vector<BankPlan>& Banks() {
    static const std::vector<BankPlan> banks = {
        {"easy",
         "kEasyBank",
         "mod_P1_Easy_Bank.cpp",
         "Easy bank",
         30,
         {{Category::NakedSinglesOnly, 600}, {Category::HiddenSingles, 600}}},
        {"intermediate",
         "kIntermediateBank",
         "mod_P2_Intermediate_Bank.cpp",
         "Intermediate bank",
         24,
         {{Category::Singles, 1193}, {Category::LockedCandidates, 6}, {Category::Subsets, 1}}},
        {"advanced",
         "kAdvancedBank",
         "mod_P3_Advanced_Bank.cpp",
         "Advanced bank",
         24,
         {{Category::LockedCandidates, 794}, {Category::Subsets, 406}}},
        {"genius",
         "kGeniusBank",
         "mod_P4_Genius_Bank.cpp",
         "Genius bank",
         24,
         {{Category::LockedCandidates, 68}, {Category::Subsets, 1026}, {Category::More, 106}}},
    };
    return banks;
}

std::vector<Category> CategoryPlan(int bank, std::uint64_t seed) {
    std::vector<Category> plan;
    for (const auto& [category, count] : Banks()[bank].quota)
        plan.insert(plan.end(), count, category);
    Prng rng(MixSeed(seed, kPlanStream, static_cast<std::uint64_t>(bank)));
    rng.Shuffle(plan);
    return plan;
}

Entry GenerateEntry(std::uint64_t seed, int bank, int index, Category category, int attempt) {
    Prng rng(MixSeed(seed, kEntryStream + static_cast<std::uint64_t>(bank),
                     static_cast<std::uint64_t>(index), static_cast<std::uint64_t>(attempt)));
    const int target = Banks()[bank].givens;
    Entry entry;
    entry.attempt = attempt;
    for (;;) {
        entry.solution = RandomFullGrid(rng);
        if (!MakePuzzle(entry.solution, target, rng, entry.givens)) continue;
        for (int step = 0; step < kWalkSteps; ++step) {
            if (Fits(category, Grade(entry.givens))) return entry;
            if (!TrySwap(entry.givens, entry.solution, rng)) break;
        }
    }
}

std::string PuzzleKey(const Grid& givens) {
    std::string best;
    Grid turned = givens;
    for (int q = 0; q < 4; ++q) {
        std::string key(turned.begin(), turned.end());
        if (q == 0 || key < best) best = key;
        Grid next{};
        // A quarter turn clockwise: the cell at (r, c) moves to (c, 8 - r).
        for (int c = 0; c < 81; ++c)
            next[ColOf(c) * 9 + 8 - RowOf(c)] = turned[c];
        turned = next;
    }
    return best;
}

std::vector<std::vector<Entry>> GenerateBanks(std::uint64_t seed, int threads, int lastBank,
                                              RunStats* stats) {
    const int bankCount = lastBank + 1;
    std::vector<std::vector<Category>> plans;
    for (int b = 0; b < bankCount; ++b)
        plans.push_back(CategoryPlan(b, seed));
    std::vector<std::vector<Entry>> banks(bankCount, std::vector<Entry>(kEntries));

    // The hardest bank first keeps the threads busy to the end.
    std::vector<std::pair<int, int>> jobs;
    for (int b = bankCount - 1; b >= 0; --b) {
        for (int i = 0; i < kEntries; ++i)
            jobs.emplace_back(b, i);
    }
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t j = next++; j < jobs.size(); j = next++) {
            const auto [b, i] = jobs[j];
            banks[b][i] = GenerateEntry(seed, b, i, plans[b][i]);
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < std::max(1, threads); ++t)
        pool.emplace_back(work);
    work();
    for (auto& t : pool)
        t.join();

    // In stored order, an entry that repeats an earlier puzzle is made again from its next stream.
    std::set<std::string> seen;
    RunStats local;
    for (int b = 0; b < bankCount; ++b) {
        for (int i = 0; i < kEntries; ++i) {
            Entry& e = banks[b][i];
            while (!seen.insert(PuzzleKey(e.givens)).second) {
                e = GenerateEntry(seed, b, i, plans[b][i], e.attempt + 1);
                ++local.rerolls;
            }
        }
    }
    if (stats) *stats = local;
    return banks;
}

std::string BankSource(int bank, const std::vector<Entry>& entries, std::uint64_t seed) {
    const BankPlan& plan = Banks()[bank];
    std::ostringstream out;
    out << "// Generated by tools/bankgen (seed " << seed << "); do not edit. Regenerate with:\n"
        << "//     build/tools/bankgen/bankgen --out engine\n"
        << "// " << plan.title << ": " << kEntries << " half-turn symmetric puzzles of "
        << plan.givens << " givens with one solution each.\n// Needed to solve them:";
    for (std::size_t q = 0; q < plan.quota.size(); ++q) {
        out << (q == 0 ? " " : ", ") << plan.quota[q].second << " "
            << CategoryName(plan.quota[q].first);
    }
    out << ".\n"
        << "#include \"engine/BankTables.h\"\n\n"
        << "// clang-format off\n"
        << "const BankTable " << plan.table << " = {\n";
    for (int g = 0; g < kGroups; ++g) {
        out << "// group " << g + 1 << "\n{\n";
        for (int p = 0; p < kPlaces; ++p) {
            const Entry& e = entries[g * kPlaces + p];
            out << "    \"" << ToBankString(e.solution, e.givens) << "\",\n";
        }
        out << "},\n";
    }
    out << "};\n"
        << "// clang-format on\n";
    return out.str();
}

} // namespace bankgen
