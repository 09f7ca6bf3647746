// bankgen: writes the four puzzle bank tables of the engine.
//
//     bankgen --out DIR [--seed N] [--threads N] [--bank NAME]...
//
// Without --bank all four banks are written. The files are the same for a given seed whatever
// the number of threads.

#include "tools/bankgen/Generator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: bankgen --out DIR [--seed N] [--threads N] [--bank "
                         "easy|intermediate|advanced|genius]...\n");
    return 2;
}

// A whole number of decimal digits only; false for anything else.
bool ParseNumber(const std::string& text, std::uint64_t& value) {
    if (text.empty() || text.size() > 19) return false;
    value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return false;
        value = value * 10 + static_cast<std::uint64_t>(ch - '0');
    }
    return true;
}

int BankIndex(const std::string& name) {
    const auto& banks = bankgen::Banks();
    for (std::size_t b = 0; b < banks.size(); ++b) {
        if (name == banks[b].name) return static_cast<int>(b);
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    using namespace bankgen;
    std::string outDir;
    std::uint64_t seed = kDefaultSeed;
    int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<int> wanted;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        if (arg == "--out") {
            outDir = value;
        } else if (arg == "--seed") {
            if (!ParseNumber(value, seed)) return Usage();
        } else if (arg == "--threads") {
            std::uint64_t n = 0;
            if (!ParseNumber(value, n) || n < 1 || n > 256) return Usage();
            threads = static_cast<int>(n);
        } else if (arg == "--bank") {
            const int b = BankIndex(value);
            if (b < 0) return Usage();
            wanted.push_back(b);
        } else {
            return Usage();
        }
    }
    if (outDir.empty()) return Usage();
    if (wanted.empty()) wanted = {0, 1, 2, 3};
    int last = 0;
    for (int b : wanted)
        last = std::max(last, b);

    // Later banks are checked against earlier ones for repeats, so those are made as well.
    const auto start = std::chrono::steady_clock::now();
    RunStats stats;
    const auto banks = GenerateBanks(seed, threads, last, &stats);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    for (int b : wanted) {
        const std::string path = outDir + "/" + Banks()[b].file;
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << BankSource(b, banks[b], seed);
        if (!file) {
            std::fprintf(stderr, "bankgen: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("wrote %s\n", path.c_str());
    }
    std::printf("%d banks in %.1f s on %d threads; %d entries made again for repeats\n", last + 1,
                seconds, threads, stats.rerolls);
    return 0;
}
