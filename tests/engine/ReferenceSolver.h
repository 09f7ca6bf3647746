/*
 * Solves a 9×9 Sudoku with each cell's candidates as a 9-bit mask: bit d-1 stands for digit d, and
 * 511 means all nine. run resets the state, places the givens and drains a first-in first-out
 * queue of decided cells through propagate. When the queue empties it calls hiddenSingles, and
 * when that places nothing, search takes over at the cell with the fewest candidates. search
 * snapshots candidates, unit masks and counters on its own stack and restores them before each
 * next digit.
 */
#pragma once

// A literal, unoptimised rendering of the solver's orders: every hidden single
// found by scanning the unit for each missing digit in turn. The production
// solver scans each unit once; this one is the oracle that proves both place
// the same digits in the same order and so choose the same solution.

#include <array>
#include <cstdint>
#include <vector>

namespace reference {

struct Solver {
    // Indexed by mask, these hold the set-bit count, the highest set bit, and the digit when
    // exactly one bit is set (0 otherwise). Mask 6 has count 2 and high bit 4.
    int bitCount[512], highBit[512], bitDigit[512];
    // boxCells maps cell c to 9 × box + position in box. That map is its own inverse, so
    // boxCells[9 * u + k] is cell k of box u. Each cell has 20 peers.
    int rowOf[81], colOf[81], boxOf[81], boxCells[81], peers[81][20];
    int cand[81], rowUsed[9], colUsed[9], boxUsed[9], queue[81];
    int head = 0, tail = 0, unsolved = 0;
    bool found = false;
    long long trials = 0, limit = 0;

    Solver() {
        bitCount[0] = highBit[0] = 0;
        // A mask whose highest bit is b equals b | j for some j below b, and that entry is already
        // filled.
        for (int b = 1; b <= 256; b <<= 1)
            for (int j = 0; j < b; ++j) {
                bitCount[b | j] = bitCount[j] + 1;
                highBit[b | j] = b;
            }
        for (int m = 0; m < 512; ++m)
            bitDigit[m] = 0;
        for (int d = 1; d <= 9; ++d)
            bitDigit[1 << (d - 1)] = d;
        for (int c = 0; c < 81; ++c) {
            int r = c / 9, k = c % 9, x = 3 * (r / 3) + k / 3;
            rowOf[c] = r;
            colOf[c] = k;
            boxOf[c] = x;
            // Cell 3 (row 0, column 3) is box 1, position 0, which gives 9. Cell 9 (row 1, column
            // 0) is box 0, position 3, which gives 3.
            boxCells[c] = 9 * x + 3 * (r % 3) + k % 3;
        }
        // Peers are listed box first, then column, then row. This order decides which forced cells
        // propagate queues first.
        for (int c = 0; c < 81; ++c) {
            int n = 0;
            for (int k = 0; k < 9; ++k)
                if (boxCells[9 * boxOf[c] + k] != c) peers[c][n++] = boxCells[9 * boxOf[c] + k];
            for (int r = 0; r < 9; ++r)
                if (boxOf[9 * r + colOf[c]] != boxOf[c]) peers[c][n++] = 9 * r + colOf[c];
            for (int k = 0; k < 9; ++k)
                if (boxOf[9 * rowOf[c] + k] != boxOf[c]) peers[c][n++] = 9 * rowOf[c] + k;
        }
    }

    void place(int c, int b) {
        cand[c] = b;
        rowUsed[rowOf[c]] |= b;
        colUsed[colOf[c]] |= b;
        boxUsed[boxOf[c]] |= b;
        queue[tail++] = c;
        --unsolved;
    }
    // Removes the head cell's digit from each peer that still has several candidates, and places
    // any peer cut down to one. Peers already decided are left alone, so a repeat between placed
    // cells is not seen here.
    void propagate() {
        int c = queue[head], m = cand[c];
        for (int p : peers[c]) {
            int n = bitCount[cand[p]];
            if (n > 1 && (cand[p] & m)) {
                cand[p] &= ~m;
                if (n == 2) place(p, cand[p]);
            }
        }
        ++head;
    }
    int unitCell(int kind, int u, int k) const {
        return kind == 0 ? 9 * u + k : kind == 1 ? 9 * k + u : boxCells[9 * u + k];
    }
    // The candidate union of every unit must be 511; a unit with no room left for some digit is a
    // contradiction.
    bool checkUnits() const {
        auto ok = [&](int kind, int u) {
            int all = 0;
            for (int k = 0; k < 9; ++k)
                all |= cand[unitCell(kind, u, k)];
            return all == 511;
        };
        for (int u = 0; u < 9; ++u)
            if (!ok(0, u) || !ok(2, u)) return false;
        for (int u = 0; u < 9; ++u)
            if (!ok(1, u)) return false;
        return true;
    }
    // Goes through rows, then columns, then boxes, placing a digit that fits only one undecided
    // cell of a unit. It returns false after the first kind that placed anything, so propagation
    // runs before the next kind, and true when none did.
    bool hiddenSingles() {
        for (int kind = 0; kind < 3; ++kind) {
            bool placed = false;
            for (int u = 0; u < 9; ++u) {
                int used = kind == 0 ? rowUsed[u] : kind == 1 ? colUsed[u] : boxUsed[u];
                int missing = ~used & 511;
                while (missing) {
                    int b = highBit[missing], count = 0, x = -1, k = 0;
                    for (; k < 9; ++k) {
                        int c = unitCell(kind, u, k);
                        if (cand[c] & b) {
                            if (++count == 2) break;
                            x = c;
                        }
                    }
                    // When no cell holds the digit, x is -1. Cell 0 then only keeps the index in
                    // range, since count is 0 and nothing is placed.
                    bool free = kind == 2 ? !(colUsed[colOf[x < 0 ? 0 : x]] & b) &&
                                                !(rowUsed[rowOf[x < 0 ? 0 : x]] & b)
                                          : !(boxUsed[boxOf[x < 0 ? 0 : x]] & b);
                    if (k == 9 && count == 1 && bitCount[cand[x]] > 1 && free) {
                        place(x, b);
                        placed = true;
                    }
                    missing &= ~b;
                }
            }
            if (placed) return false;
        }
        return true;
    }
    // The cell with the fewest candidates, from 2 up to below bound, wins; ties go to the first
    // cell met, a cell with 2 ends the scan, and no match gives 0. On an empty grid, an upward
    // scan with bound 10 picks cell 0, where 9 is tried first.
    int scan(bool up, int skip, int bound) {
        int choice = 0;
        for (int i = 0; i < 81; ++i) {
            int c = up ? i : 80 - i;
            if (c == skip) continue;
            int n = bitCount[cand[c]];
            if (n >= 2 && n < bound) {
                choice = c;
                bound = n;
                if (n == 2) break;
            }
        }
        return choice;
    }
    bool search(int cell) {
        if (found) return true;
        int kc[81], kr[9], kk[9], kb[9];
        std::copy(cand, cand + 81, kc);
        std::copy(rowUsed, rowUsed + 9, kr);
        std::copy(colUsed, colUsed + 9, kk);
        std::copy(boxUsed, boxUsed + 9, kb);
        int kh = head, kt = tail, ku = unsolved, rest = cand[cell];
        for (;;) {
            if (++trials > limit) return false;
            int b = highBit[rest];
            // The branch digit goes into cand and the queue directly, not through place, so the
            // unit masks do not record it.
            cand[cell] = b;
            queue[kt] = cell;
            tail = kt + 1;
            --unsolved;
            bool stuck = false;
            while (unsolved > 0) {
                if (head == tail) {
                    if (!checkUnits()) break;
                    if (hiddenSingles()) {
                        stuck = true;
                        break;
                    }
                }
                propagate();
            }
            if (stuck) {
                if (search(scan(false, cell, 9))) return true;
            } else if (unsolved == 0 && checkUnits()) {
                found = true;
                return true;
            }
            if (bitCount[rest] == 1) return false;
            rest &= ~b;
            head = kh;
            unsolved = ku;
            std::copy(kc, kc + 81, cand);
            std::copy(kr, kr + 9, rowUsed);
            std::copy(kk, kk + 9, colUsed);
            std::copy(kb, kb + 9, boxUsed);
        }
    }

    static bool givensRepeat(const std::vector<uint8_t>& g) {
        for (int a = 0; a < 81; ++a)
            for (int b = a + 1; b < 81; ++b)
                if (g[a] && g[a] == g[b] &&
                    (a / 9 == b / 9 || a % 9 == b % 9 ||
                     (a / 27 == b / 27 && a % 9 / 3 == b % 9 / 3)))
                    return true;
        return false;
    }

    struct Result {
        bool loaded, solved;
        std::array<uint8_t, 81> grid;
        bool gaveUp;
        long long trials;
    };

    // Runs load, solve and read-back; gives up (gaveUp) after `trialLimit` trials.
    Result run(const std::vector<uint8_t>& g, long long trialLimit) {
        for (int u = 0; u < 9; ++u)
            rowUsed[u] = colUsed[u] = boxUsed[u] = 0;
        head = tail = 0;
        unsolved = 81;
        trials = 0;
        limit = trialLimit;
        for (int c = 0; c < 81; ++c) {
            if (g[c])
                place(c, 1 << (g[c] - 1));
            else
                cand[c] = 511;
        }
        Result r{};
        r.loaded = checkUnits();
        // For a first row of 123456788, no cell of row 0 can take 9, so loaded is false. Setting
        // unsolved to 0 then skips solving, and solved comes out true.
        if (!r.loaded) unsolved = 0;
        while (unsolved > 0) {
            if (head == tail && hiddenSingles()) break;
            propagate();
        }
        if (unsolved == 0) {
            // The one deliberate departure from the literal orders: a board
            // filled with a repeat from givens that do not repeat is no solution.
            r.solved = !r.loaded || givensRepeat(g) || checkUnits();
        } else {
            found = false;
            r.solved = search(scan(true, -1, 10));
        }
        // search stops on the try that takes trials past limit, so any overrun means it gave up.
        r.gaveUp = trials > limit;
        r.trials = trials;
        for (int c = 0; c < 81; ++c)
            r.grid[c] = static_cast<uint8_t>(bitDigit[cand[c]]);
        return r;
    }
};

} // namespace reference
