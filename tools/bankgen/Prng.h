#pragma once
// A small, fully specified random stream (xoshiro256** seeded by splitmix64), so that the
// generated banks are the same with every compiler and standard library.

#include <cstdint>
#include <utility>
#include <vector>

namespace bankgen {

inline std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

class Prng {
  public:
    explicit Prng(std::uint64_t seed) {
        for (auto& word : s_)
            word = SplitMix64(seed);
    }

    std::uint64_t Next() {
        const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = Rotl(s_[3], 45);
        return result;
    }

    // Uniform in [0, n), n > 0; rejection keeps it exactly uniform.
    std::uint32_t Below(std::uint32_t n) {
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % n;
        std::uint64_t x;
        do {
            x = Next();
        } while (x >= limit);
        return static_cast<std::uint32_t>(x % n);
    }

    template <typename T> void Shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            std::swap(items[i - 1], items[Below(static_cast<std::uint32_t>(i))]);
        }
    }

  private:
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t s_[4];
};

// One seed per (run seed, parts...): independent streams for each bank, entry and attempt.
inline std::uint64_t MixSeed(std::uint64_t seed, std::uint64_t a, std::uint64_t b = 0,
                             std::uint64_t c = 0) {
    std::uint64_t state = seed;
    std::uint64_t h = SplitMix64(state);
    for (std::uint64_t part : {a, b, c}) {
        state = h ^ (part * 0xD1B54A32D192ED03ull);
        h = SplitMix64(state);
    }
    return h;
}

} // namespace bankgen
