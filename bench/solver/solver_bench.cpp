// Solves every puzzle of each shared data file; one iteration is the whole
// file, so hard puzzles late in a file count as much as the early ones.
// us_per_puzzle is the mean CPU time of one LoadGrid, SolveGrid and GetGrid.
//   build/bench/solver/solver_bench --benchmark_repetitions=3
#include "engine/modSudoku.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace {

// CPU time of this thread: other work on a shared machine does not count.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

std::vector<std::vector<uint8_t>> Load(const std::string& file) {
    std::vector<std::vector<uint8_t>> out;
    std::ifstream in(std::string(PUZZLE_DATA_DIR) + "/" + file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() < 81) continue;
        std::vector<uint8_t> g(81, 0);
        for (int i = 0; i < 81; ++i)
            if (line[i] >= '1' && line[i] <= '9') g[i] = static_cast<uint8_t>(line[i] - '0');
        out.push_back(std::move(g));
    }
    return out;
}

void SolveFile(benchmark::State& state, const std::string& file) {
    const auto puzzles = Load(file);
    if (puzzles.empty()) {
        state.SkipWithError("puzzle file not found");
        return;
    }
    std::vector<uint8_t> grid(81), out(81);
    size_t solved = 0;
    long long maxTrials = 0;
    const double start = ThreadSeconds();
    for (auto _ : state) {
        solved = 0;
        for (const auto& puzzle : puzzles) {
            grid = puzzle;
            LoadGrid(grid);
            solved += SolveGrid();
            GetGrid(out);
            maxTrials = std::max(maxTrials, LastSolveTrials());
            benchmark::DoNotOptimize(out.data());
        }
    }
    const double count = static_cast<double>(puzzles.size());
    const double seconds = ThreadSeconds() - start;
    state.counters["us_per_puzzle"] =
        seconds * 1e6 / (count * static_cast<double>(state.iterations()));
    state.counters["max_trials"] = static_cast<double>(maxTrials);
    state.counters["puzzles"] = count;
    state.counters["solved"] = static_cast<double>(solved);
}

} // namespace

BENCHMARK_CAPTURE(SolveFile, easy_derived_from_17clue, std::string("easy_derived_from_17clue.txt"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveFile, tdoku_17clue, std::string("tdoku_17clue.txt"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveFile, tdoku_magictour_top1465, std::string("tdoku_magictour_top1465.txt"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveFile, tdoku_forum_hardest_1905_11plus,
                  std::string("tdoku_forum_hardest_1905_11plus.txt"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveFile, tdoku_forum_hardest_1106, std::string("tdoku_forum_hardest_1106.txt"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SolveFile, worst_case_two_ones_no_solution,
                  std::string("worst_case_two_ones_no_solution.txt"))
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
