// Regenerating entries from the default seed gives back what the engine holds.

#include "BankEnumeration.h"
#include "tools/bankgen/BankFormat.h"
#include "tools/bankgen/Counter.h"
#include "tools/bankgen/Generator.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace bankgen;

// For each of the four banks, the plan must hold 1200 categories that match the bank's quotas. It
// must be the same for the same seed and change with the next seed.
TEST(BankDeterminismTest, CategoryPlansHoldTheQuotasInAFixedShuffle) {
    for (int b = 0; b < 4; ++b) {
        const auto plan = CategoryPlan(b, kDefaultSeed);
        ASSERT_EQ(plan.size(), 1200u);
        std::map<Category, int> counts;
        for (Category c : plan)
            ++counts[c];
        for (const auto& [category, count] : Banks()[b].quota)
            EXPECT_EQ(counts[category], count);
        EXPECT_EQ(CategoryPlan(b, kDefaultSeed), plan);
        EXPECT_NE(CategoryPlan(b, kDefaultSeed + 1), plan);
    }
}

TEST(BankDeterminismTest, SampledEntriesRegenerateExactly) {
    // The first and last entries and a few in between, from every bank.
    const int indices[] = {0, 1, 517, 1000, 1199};
    for (int b = 0; b < 4; ++b) {
        // Stored entries come through the engine's operation. Index i is group i/100+1 at place
        // i%100, so 517 is group 6, place 17.
        const auto stored = AllEntries(BankOperations()[b].get);
        const auto plan = CategoryPlan(b, kDefaultSeed);
        for (int i : indices) {
            // The entry is regenerated from the default seed with the category the plan gives that
            // index, then written in the bank's string form.
            const Entry e = GenerateEntry(kDefaultSeed, b, i, plan[i]);
            EXPECT_EQ(ToBankString(e.solution, e.givens), stored[i])
                << Banks()[b].name << " entry " << i;
        }
    }
}

TEST(BankDeterminismTest, OtherSeedsGiveValidEntriesOfTheAskedCategory) {
    for (int b = 0; b < 4; ++b) {
        for (Category category : {Category::NakedSinglesOnly, Category::HiddenSingles,
                                  Category::LockedCandidates, Category::Subsets}) {
            // Bank 0 gets only the two singles categories; this skip relies on the enum order.
            if (b == 0 && category >= Category::LockedCandidates) continue;
            const Entry e = GenerateEntry(777, b, 3, category);
            int givens = 0;
            for (int c = 0; c < 81; ++c) {
                givens += e.givens[c] != 0;
                // Half-turn symmetry: cell c pairs with 80-c, so cell 40 pairs with itself.
                EXPECT_EQ(e.givens[c] != 0, e.givens[80 - c] != 0);
                if (e.givens[c] != 0) {
                    EXPECT_EQ(e.givens[c], e.solution[c]);
                }
            }
            EXPECT_EQ(givens, Banks()[b].givens);
            Grid found{};
            EXPECT_EQ(CountSolutions(e.givens, 2, &found), 1);
            EXPECT_EQ(found, e.solution);
            // The grade of the givens must fit the asked category.
            EXPECT_TRUE(Fits(category, Grade(e.givens)));
        }
    }
}

} // namespace
