/*
 * One process-wide 64-bit Mersenne Twister with a fixed seed, so runs repeat until Randomize
 * reseeds it. Rnd prefers an installed replacement, and the stream does not advance while one is
 * set.
 */
#include "engine/Random.h"

#include <chrono>
#include <ctime>
#include <random>
#include <utility>

namespace {

// Built on first use, so callers during static initialisation still get a constructed stream.
std::mt19937_64& Stream() {
    static std::mt19937_64 stream(20261214);
    return stream;
}

std::function<double()>& Replacement() {
    static std::function<double()> replacement;
    return replacement;
}

} // namespace

double Rnd() {
    if (Replacement()) return Replacement()();
    // The top 53 bits make a double in [0, 1) exactly; generate_canonical may round up to 1.
    return static_cast<double>(Stream()() >> 11) * 0x1.0p-53;
}

void Randomize(std::uint64_t seed) {
    Stream().seed(seed);
}

void RandomizeFromClock() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    // For example, 13:05:07.250 gives (13·3600 + 5·60 + 7)·1000 + 250 = 47107250.
    const std::uint64_t sinceMidnight =
        (static_cast<std::uint64_t>(local.tm_hour) * 3600 + local.tm_min * 60 + local.tm_sec) *
            1000 +
        static_cast<std::uint64_t>(millis);
    Randomize(sinceMidnight);
}

void SetRandomSource(std::function<double()> source) {
    Replacement() = std::move(source);
}
