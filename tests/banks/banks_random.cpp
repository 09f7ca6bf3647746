/*
 * Checks the engine's Rnd draws: that one seed gives values in [0, 1) spread roughly evenly, that
 * a seed always reproduces its sequence, that a replaced source serves draws without moving the
 * built-in stream, and that clock seeding still gives values in range.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Collects n successive Rnd values in draw order; an n of zero or less gives an empty vector.
std::vector<double> Draws(int n) {
    std::vector<double> out;
    for (int i = 0; i < n; ++i)
        out.push_back(Rnd());
    return out;
}

TEST(RandomTest, DrawsStayInTheHalfOpenUnitIntervalAndSpreadEvenly) {
    Randomize(7);
    int buckets[10] = {};
    for (double r : Draws(100000)) {
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        // The range assertions come first, so truncating r * 10 always gives a bucket index of 0
        // to 9, e.g. 0.37 goes to bucket 3.
        ++buckets[static_cast<int>(r * 10)];
    }
    for (int count : buckets) {
        // 100000 draws over 10 buckets average 10000 each, so each bucket may stray by at most
        // 500.
        EXPECT_GT(count, 9500);
        EXPECT_LT(count, 10500);
    }
}

TEST(RandomTest, SameSeedSameSequenceOtherSeedOtherSequence) {
    Randomize(12345);
    const auto first = Draws(20);
    Randomize(12345);
    EXPECT_EQ(Draws(20), first);
    Randomize(12346);
    EXPECT_NE(Draws(20), first);
}

TEST(RandomTest, ReplacedSourceServesEveryDrawAndEmptyRestoresTheStream) {
    Randomize(99);
    const auto expected = Draws(4);
    Randomize(99);
    EXPECT_EQ(Rnd(), expected[0]);

    int calls = 0;
    SetRandomSource([&] { return ++calls * 0.1; });
    EXPECT_DOUBLE_EQ(Rnd(), 0.1);
    EXPECT_DOUBLE_EQ(Rnd(), 0.2);
    EXPECT_EQ(calls, 2);

    // The built-in stream was not advanced by the replaced draws.
    SetRandomSource({});
    EXPECT_EQ(Rnd(), expected[1]);
    EXPECT_EQ(Rnd(), expected[2]);
}

TEST(RandomTest, ClockSeedingGivesUsableDraws) {
    RandomizeFromClock();
    for (double r : Draws(100)) {
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
    }
}

} // namespace
