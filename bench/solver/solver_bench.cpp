// Solves every puzzle of each shared data file; reports microseconds per puzzle.
//   build/bench/solver/solver_bench --benchmark_min_time=1
#include "engine/modSudoku.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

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
    size_t next = 0, solved = 0;
    long long maxTrials = 0;
    for (auto _ : state) {
        grid = puzzles[next];
        LoadGrid(grid);
        solved += SolveGrid();
        GetGrid(out);
        maxTrials = std::max(maxTrials, LastSolveTrials());
        benchmark::DoNotOptimize(out.data());
        if (++next == puzzles.size()) next = 0;
    }
    state.counters["max_trials"] = static_cast<double>(maxTrials);
    state.counters["puzzles"] = static_cast<double>(puzzles.size());
    state.counters["solved"] =
        benchmark::Counter(static_cast<double>(solved), benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK_CAPTURE(SolveFile, easy_derived_from_17clue, std::string("easy_derived_from_17clue.txt"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveFile, tdoku_17clue, std::string("tdoku_17clue.txt"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveFile, tdoku_magictour_top1465, std::string("tdoku_magictour_top1465.txt"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveFile, tdoku_forum_hardest_1905_11plus,
                  std::string("tdoku_forum_hardest_1905_11plus.txt"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveFile, tdoku_forum_hardest_1106, std::string("tdoku_forum_hardest_1106.txt"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SolveFile, worst_case_two_ones_no_solution,
                  std::string("worst_case_two_ones_no_solution.txt"))
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
