// The choice of an entry: exactly two draws per call, group first, then the place.

#include "BankEnumeration.h"
#include "engine/BankTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

const BankTable* TableOf(const std::string& name) {
    if (name == "easy") return &kEasyBank;
    if (name == "intermediate") return &kIntermediateBank;
    if (name == "advanced") return &kAdvancedBank;
    return &kGeniusBank;
}

// Calls the operation with the listed draws and records how many it took.
std::string DrawWith(std::string (*get)(), std::vector<double> draws, int& taken) {
    taken = 0;
    SetRandomSource([&] { return draws.at(static_cast<std::size_t>(taken++)); });
    std::string entry = get();
    SetRandomSource({});
    return entry;
}

class BankDrawTest : public ::testing::TestWithParam<BankOperation> {};

TEST_P(BankDrawTest, DrawsPickGroupThenPlace) {
    const BankOperation op = GetParam();
    const BankTable& table = *TableOf(op.name);
    const double belowOne = std::nextafter(1.0, 0.0);
    struct Case {
        double r1, r2;
        int group, place;
    };
    const Case cases[] = {
        {belowOne, belowOne, 12, 99}, // the last entry can be returned
        {0.0, 0.0, 1, 0},
        {1.0 / 12, 0.01, 2, 1}, // the lower edge of an interval belongs to it
        {0.5, 0.5, 7, 50},
        {0.0, belowOne, 1, 99},
        {belowOne, 0.0, 12, 0},
    };
    for (const Case& c : cases) {
        int taken = 0;
        const std::string entry = DrawWith(op.get, {c.r1, c.r2, 0.0, 0.0}, taken);
        EXPECT_EQ(taken, 2) << op.name;
        EXPECT_EQ(entry, table[c.group - 1][c.place])
            << op.name << " r1=" << c.r1 << " r2=" << c.r2;
    }
}

TEST_P(BankDrawTest, SwappedDrawsPickAnotherEntry) {
    // The first draw is the group: (0.99, 0) and (0, 0.99) differ.
    const BankOperation op = GetParam();
    const BankTable& table = *TableOf(op.name);
    int taken = 0;
    EXPECT_EQ(DrawWith(op.get, {0.99, 0.0}, taken), table[11][0]);
    EXPECT_EQ(DrawWith(op.get, {0.0, 0.99}, taken), table[0][99]);
}

TEST_P(BankDrawTest, BuiltInStreamReachesManyEntries) {
    const BankOperation op = GetParam();
    Randomize(2026);
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i)
        seen.insert(op.get());
    // 2000 draws from 1200 entries meet about 1000 distinct ones.
    EXPECT_GT(seen.size(), 900u) << op.name;
}

INSTANTIATE_TEST_SUITE_P(AllBanks, BankDrawTest, ::testing::ValuesIn(BankOperations()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
