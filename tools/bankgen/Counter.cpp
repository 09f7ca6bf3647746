/*
 * Counts solutions by depth-first backtracking over row, column and box digit masks; the same
 * Search, given a random source, fills an empty grid in random candidate order to make full grids.
 * Start must run once before Count: it lists the open cells and loads the givens into the masks,
 * rejecting any clash. Count then searches until the limit is reached or every branch is
 * exhausted.
 */
#include "tools/bankgen/Counter.h"

#include <bit>

namespace bankgen {
namespace {

class Search {
  public:
    Search(const Grid& givens, Prng* rng) : grid_(givens), rng_(rng) {}

    // False when the givens break a rule already.
    bool Start() {
        for (int c = 0; c < 81; ++c) {
            const int d = grid_[c];
            if (d == 0) {
                // empty_[0..open_) lists the open cells; Step reorders this list in place as it
                // picks cells.
                empty_[open_++] = static_cast<std::uint8_t>(c);
                continue;
            }
            if (d > 9) return false;
            const unsigned bit = 1u << (d - 1);
            if ((rows_[RowOf(c)] | cols_[ColOf(c)] | boxes_[BoxOf(c)]) & bit) return false;
            Set(c, bit);
        }
        return true;
    }

    int Count(int limit, Grid* solution) {
        limit_ = limit;
        solution_ = solution;
        Step(0);
        return found_;
    }

  private:
    void Set(int c, unsigned bit) {
        rows_[RowOf(c)] |= bit;
        cols_[ColOf(c)] |= bit;
        boxes_[BoxOf(c)] |= bit;
    }
    void Clear(int c, unsigned bit) {
        rows_[RowOf(c)] &= ~bit;
        cols_[ColOf(c)] &= ~bit;
        boxes_[BoxOf(c)] &= ~bit;
    }
    unsigned Free(int c) const {
        // Bit d-1 stands for digit d, so the result holds the digits that no peer uses yet.
        return ~(rows_[RowOf(c)] | cols_[ColOf(c)] | boxes_[BoxOf(c)]) & 0x1FFu;
    }

    // Returns true once the limit is reached, to unwind the search.
    bool Step(int depth) {
        if (depth == open_) {
            // Only the first complete grid reached is copied out; later ones are only counted.
            if (found_ == 0 && solution_) *solution_ = grid_;
            return ++found_ >= limit_;
        }
        int best = depth;
        int bestCount = 10;
        // Picks the open cell with the fewest candidates among those not yet filled, stopping
        // early at one or zero.
        for (int i = depth; i < open_; ++i) {
            const int n = std::popcount(Free(empty_[i]));
            if (n < bestCount) {
                bestCount = n;
                best = i;
                if (n <= 1) break;
            }
        }
        // An open cell with no candidate means this branch has no solution.
        if (bestCount == 0) return false;
        // Moving the chosen cell to position depth keeps empty_[depth+1..] as the cells still to
        // fill.
        std::swap(empty_[depth], empty_[best]);
        const int c = empty_[depth];
        unsigned free = Free(c);
        while (free) {
            unsigned bit = free & (0u - free);
            if (rng_) {
                // Random order for grid making: take the k-th candidate at random.
                int k =
                    static_cast<int>(rng_->Below(static_cast<std::uint32_t>(std::popcount(free))));
                unsigned rest = free;
                while (k-- > 0)
                    rest &= rest - 1;
                bit = rest & (0u - rest);
            }
            free &= ~bit;
            grid_[c] = static_cast<std::uint8_t>(std::countr_zero(bit) + 1);
            Set(c, bit);
            const bool done = Step(depth + 1);
            // Undoing the mask and cell before returning leaves the state as it was for the next
            // candidate.
            Clear(c, bit);
            grid_[c] = 0;
            if (done) return true;
        }
        return false;
    }

    Grid grid_;
    Prng* rng_;
    unsigned rows_[9] = {}, cols_[9] = {}, boxes_[9] = {};
    std::uint8_t empty_[81] = {};
    int open_ = 0;
    int limit_ = 2;
    int found_ = 0;
    Grid* solution_ = nullptr;
};

} // namespace

int CountSolutions(const Grid& givens, int limit, Grid* solution) {
    Search search(givens, nullptr);
    // Givens that break a rule have no solution, so Count is never reached.
    if (!search.Start()) return 0;
    return search.Count(limit, solution);
}

Grid RandomFullGrid(Prng& rng) {
    Grid empty{};
    Search search(empty, &rng);
    search.Start();
    Grid full{};
    // A limit of 1 stops the search at the first complete grid.
    search.Count(1, &full);
    return full;
}

} // namespace bankgen
