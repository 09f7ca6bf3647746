#include "engine/modSudoku.h"

#include <cstring>

namespace {

// ---- Lookup tables, built once on the first LoadGrid ----------------------

bool TablesReady = false;
int32_t DigitBit[10];
int32_t BitDigit[512];
int32_t BitCount[512];
int32_t HighBit[512];
int32_t RowOf[81], ColOf[81], BoxOf[81];
int32_t RowStart[81], BoxStart[81], BoxCells[81];
int32_t PeerStart[81];
int32_t Peers[81 * 20];
// Cells of each unit in scan order: rows left to right, columns top to bottom,
// boxes in BoxCells order.
int32_t RowCells[9][9], ColCells[9][9], BoxUnitCells[9][9];
// All 27 units: rows 0-8, columns 9-17, boxes 18-26.
int32_t UnitCellsAll[27][9];

void InitTables() {
    DigitBit[0] = 511;
    for (int d = 1; d <= 9; ++d)
        DigitBit[d] = 1 << (d - 1);
    for (int m = 0; m < 512; ++m)
        BitDigit[m] = 0;
    for (int d = 1; d <= 9; ++d)
        BitDigit[1 << (d - 1)] = d;
    BitCount[0] = 0;
    HighBit[0] = 0;
    for (int b = 1; b <= 256; b <<= 1)
        for (int j = 0; j < b; ++j) {
            BitCount[b | j] = BitCount[j] + 1;
            HighBit[b | j] = b;
        }
    for (int cell = 0; cell < 81; ++cell) {
        const int row = cell / 9, col = cell % 9, box = 3 * (row / 3) + col / 3;
        RowOf[cell] = row;
        ColOf[cell] = col;
        BoxOf[cell] = box;
        RowStart[cell] = 9 * row;
        BoxStart[cell] = 9 * box;
        BoxCells[cell] = 9 * box + 3 * (row % 3) + col % 3;
    }
    for (int u = 0; u < 9; ++u)
        for (int k = 0; k < 9; ++k) {
            RowCells[u][k] = 9 * u + k;
            ColCells[u][k] = 9 * k + u;
            BoxUnitCells[u][k] = BoxCells[9 * u + k];
            UnitCellsAll[u][k] = RowCells[u][k];
            UnitCellsAll[9 + u][k] = ColCells[u][k];
            UnitCellsAll[18 + u][k] = BoxUnitCells[u][k];
        }
    for (int cell = 0; cell < 81; ++cell) {
        PeerStart[cell] = 20 * cell;
        int* out = &Peers[20 * cell];
        const int row = RowOf[cell], col = ColOf[cell], box = BoxOf[cell];
        for (int k = 0; k < 9; ++k) {
            const int p = BoxCells[BoxStart[cell] + k];
            if (p != cell) *out++ = p;
        }
        for (int r = 0; r < 9; ++r) {
            const int p = 9 * r + col;
            if (BoxOf[p] != box) *out++ = p;
        }
        for (int c = 0; c < 9; ++c) {
            const int p = RowStart[cell] + c;
            if (BoxOf[p] != box) *out++ = p;
        }
        (void)row;
    }
    TablesReady = true;
}

// ---- Solver state ---------------------------------------------------------

int32_t CandMask[81];
int32_t RowUsed[9], ColUsed[9], BoxUsed[9];
int32_t SolvedQueue[81];
int32_t QueueHead = 0, QueueTail = 0;
int32_t UnsolvedCount = 0;
bool SolutionFound = false;

// Givens that repeat a digit in a unit can have no solution; remembered on
// loading so the search is not started for them (it would run for millions of
// trials before giving up).
bool GivensRepeat = false;

// Set when a cell is solved with a digit already placed in one of its units:
// two peers holding the same digit, or a cell whose every candidate is taken.
// Propagation skips solved cells and the unit check only sees a digit with no
// place left, so without this a search would go on branching below such a
// state, which can hold no solution.
bool Conflict = false;

long long TrialsLeft = 0;
long long TrialsMade = 0;

// A search that ends within this many trials never pays for the dead-branch
// check below (the hardest published puzzles need a few thousand); past it,
// every branch point asks it.
constexpr long long CheckAfterTrials = 2000;
// Nodes the dead-branch check may visit in one solve, all calls together.
constexpr long long CheckNodeBudget = 200'000;

void Place(int cell, int32_t b) {
    CandMask[cell] = b;
    Conflict |= ((RowUsed[RowOf[cell]] | ColUsed[ColOf[cell]] | BoxUsed[BoxOf[cell]]) & b) != 0;
    RowUsed[RowOf[cell]] |= b;
    ColUsed[ColOf[cell]] |= b;
    BoxUsed[BoxOf[cell]] |= b;
    SolvedQueue[QueueTail++] = cell;
    --UnsolvedCount;
}

void PropagateOne() {
    const int cell = SolvedQueue[QueueHead];
    const int32_t m = CandMask[cell];
    const int32_t* peer = &Peers[PeerStart[cell]];
    for (int k = 0; k < 20; ++k) {
        const int p = peer[k];
        const int32_t pm = CandMask[p];
        // m is one digit: a peer holding it among others loses it; a peer
        // solved with it (pm == m) is left alone. Written without a branch
        // for the common outcome, which is hard to predict.
        const int32_t hit = -static_cast<int32_t>((pm & m) != 0 && pm != m);
        const int32_t rest = pm & ~(m & hit);
        CandMask[p] = rest;
        if (hit && (rest & (rest - 1)) == 0) Place(p, rest);
    }
    ++QueueHead;
}

bool UnitPasses(const int32_t* cells) {
    int32_t all = 0;
    for (int k = 0; k < 9; ++k)
        all |= CandMask[cells[k]];
    return all == 511;
}

bool CheckUnits() {
    for (int u = 0; u < 9; ++u) {
        if (!UnitPasses(RowCells[u])) return false;
        if (!UnitPasses(BoxUnitCells[u])) return false;
    }
    for (int u = 0; u < 9; ++u)
        if (!UnitPasses(ColCells[u])) return false;
    return true;
}

enum class Pass { Rows, Columns, Boxes };

// May X take b? A row or column pass asks the box; a box pass asks row and column.
bool FreeAcross(Pass pass, int x, int32_t b) {
    if (pass == Pass::Boxes) return !(ColUsed[ColOf[x]] & b) && !(RowUsed[RowOf[x]] & b);
    return !(BoxUsed[BoxOf[x]] & b);
}

// Digits of the unit seen in exactly one cell, among those in `wanted`.
int32_t SeenOnce(const int32_t* cells, int32_t wanted) {
    int32_t once = 0, twice = 0;
    for (int k = 0; k < 9; ++k) {
        const int32_t m = CandMask[cells[k]];
        twice |= once & m;
        once |= m;
    }
    return once & ~twice & wanted;
}

// For every unit (rows 0-8, columns 9-17, boxes 18-26): the digits seen in at
// least one of its cells and those seen in two or more. One sweep serves the
// unit check and all three hidden-singles passes: a placement changes only
// the unit it is made in, and that unit is looked at afresh.
struct UnitSight {
    int32_t any[27];
    int32_t many[27];
};

// Digits seen in at least one / two of the parts a, b, c, given what each part
// sees once and twice.
inline void Combine3(int32_t a1, int32_t a2, int32_t b1, int32_t b2, int32_t c1, int32_t c2,
                     int32_t& any, int32_t& many) {
    any = a1 | b1 | c1;
    many = a2 | b2 | c2 | (a1 & b1) | (a1 & c1) | (b1 & c1);
}

void SightUnits(UnitSight& s) {
    // Per band of three rows, each column's three cells seen once and twice;
    // columns and boxes are then combined from those band columns.
    int32_t bandAny[3][9], bandMany[3][9];
    for (int band = 0; band < 3; ++band) {
        const int32_t* r0 = &CandMask[27 * band];
        const int32_t* r1 = r0 + 9;
        const int32_t* r2 = r0 + 18;
        for (int c = 0; c < 9; ++c) {
            bandAny[band][c] = r0[c] | r1[c] | r2[c];
            bandMany[band][c] = (r0[c] & r1[c]) | (r0[c] & r2[c]) | (r1[c] & r2[c]);
        }
        for (int t = 0; t < 3; ++t) {
            const int c = 3 * t;
            Combine3(bandAny[band][c], bandMany[band][c], bandAny[band][c + 1],
                     bandMany[band][c + 1], bandAny[band][c + 2], bandMany[band][c + 2],
                     s.any[18 + 3 * band + t], s.many[18 + 3 * band + t]);
        }
    }
    for (int c = 0; c < 9; ++c)
        Combine3(bandAny[0][c], bandMany[0][c], bandAny[1][c], bandMany[1][c], bandAny[2][c],
                 bandMany[2][c], s.any[9 + c], s.many[9 + c]);
    for (int r = 0; r < 9; ++r) {
        const int32_t* row = &CandMask[9 * r];
        int32_t rowAny = 0, rowMany = 0;
        for (int c = 0; c < 9; ++c) {
            rowMany |= rowAny & row[c];
            rowAny |= row[c];
        }
        s.any[r] = rowAny;
        s.many[r] = rowMany;
    }
}

bool AllUnitsPass(const UnitSight& s) {
    int32_t all = 511;
    for (int u = 0; u < 27; ++u)
        all &= s.any[u];
    return all == 511;
}

// One unit of a hidden-singles pass. The highest missing digit is looked at
// first; a digit placed here changes the masks that lower digits see, so the
// unit is looked at again after every placement.
bool HiddenSinglesInUnit(Pass pass, const int32_t* cells, int32_t used, int32_t once) {
    int32_t missing = ~used & 511;
    once &= missing;
    bool placed = false;
    while (once) {
        const int32_t b = HighBit[once];
        int x = 0;
        for (int k = 0; k < 9; ++k)
            if (CandMask[cells[k]] & b) {
                x = cells[k];
                break;
            }
        missing &= ~b;
        if (BitCount[CandMask[x]] > 1 && FreeAcross(pass, x, b)) {
            Place(x, b);
            placed = true;
            once = SeenOnce(cells, missing & (b - 1));
        } else {
            once &= ~b;
        }
    }
    return placed;
}

// True when it placed nothing. A pass that places something ends the call.
bool HiddenSingles(const UnitSight& s) {
    bool placed = false;
    for (int u = 0; u < 9; ++u)
        placed |= HiddenSinglesInUnit(Pass::Rows, RowCells[u], RowUsed[u], s.any[u] & ~s.many[u]);
    if (placed) return false;
    for (int u = 0; u < 9; ++u)
        placed |= HiddenSinglesInUnit(Pass::Columns, ColCells[u], ColUsed[u],
                                      s.any[9 + u] & ~s.many[9 + u]);
    if (placed) return false;
    for (int u = 0; u < 9; ++u)
        placed |= HiddenSinglesInUnit(Pass::Boxes, BoxUnitCells[u], BoxUsed[u],
                                      s.any[18 + u] & ~s.many[18 + u]);
    return !placed;
}

bool HiddenSingles() {
    UnitSight s;
    SightUnits(s);
    return HiddenSingles(s);
}

// ---- Dead-branch check -----------------------------------------------------
//
// The search above propagates only what its fixed orders allow, so below a
// state without any solution it can branch for hundreds of thousands of
// trials before every completion has failed. When a search runs long, each
// new branch point first asks this independent solver (naked and hidden
// singles in every unit, locked candidates, branching on a two-way choice
// where there is one) whether the candidates left allow any solution at all. Only a definite "none"
// cuts the branch, so the first solution in the search order stays the same; the check never says
// which solution.

enum class Verdict { NoSolution, HasSolution, Unknown };

struct CheckBoard {
    int32_t cand[81];
};

// Nodes the check may still visit in this solve; it answers Unknown when
// they run out, and the search then goes on without it.
long long CheckNodesLeft = 0;

// The last solution the check found, as one-digit masks; a later state that
// still allows it has a solution.
int32_t Witness[81];
bool HaveWitness = false;

// Removes digits from the three cells first, first + step, first + 2 step.
// False when a cell loses its last candidate.
bool Strip(CheckBoard& bd, int first, int step, int32_t digits, int* queue, int& tail,
           bool& narrowed) {
    for (int k = 0; k < 3; ++k) {
        const int c = first + k * step;
        const int32_t m = bd.cand[c];
        if (!(m & digits)) continue;
        const int32_t rest = m & ~digits;
        if (rest == 0) return false;
        bd.cand[c] = rest;
        narrowed = true;
        if (BitCount[rest] == 1) queue[tail++] = c;
    }
    return true;
}

// Where a row or column meets a box: a digit that the box holds only on that
// line leaves the rest of the line, and one that the line holds only in that
// box leaves the rest of the box.
bool LockedCandidates(CheckBoard& bd, int* queue, int& tail, bool& narrowed) {
    for (int across = 0; across < 2; ++across) {
        // Rows cut into three segments of three cells, or columns likewise.
        const int along = across == 0 ? 1 : 9, line = across == 0 ? 9 : 1;
        for (int band = 0; band < 3; ++band) {
            int32_t seg[3][3]; // [line in band][segment]
            for (int l = 0; l < 3; ++l)
                for (int t = 0; t < 3; ++t) {
                    const int c = (3 * band + l) * line + 3 * t * along;
                    seg[l][t] = bd.cand[c] | bd.cand[c + along] | bd.cand[c + 2 * along];
                }
            for (int l = 0; l < 3; ++l)
                for (int t = 0; t < 3; ++t) {
                    const int l1 = (l + 1) % 3, l2 = (l + 2) % 3;
                    const int t1 = (t + 1) % 3, t2 = (t + 2) % 3;
                    const int32_t boxOnly = seg[l][t] & ~seg[l1][t] & ~seg[l2][t];
                    const int32_t lineOnly = seg[l][t] & ~seg[l][t1] & ~seg[l][t2];
                    const int base = (3 * band + l) * line;
                    if (boxOnly & (seg[l][t1] | seg[l][t2])) {
                        if (!Strip(bd, base + 3 * t1 * along, along, boxOnly, queue, tail,
                                   narrowed) ||
                            !Strip(bd, base + 3 * t2 * along, along, boxOnly, queue, tail,
                                   narrowed))
                            return false;
                        return true;
                    }
                    if (lineOnly & (seg[l1][t] | seg[l2][t])) {
                        if (!Strip(bd, (3 * band + l1) * line + 3 * t * along, along, lineOnly,
                                   queue, tail, narrowed) ||
                            !Strip(bd, (3 * band + l2) * line + 3 * t * along, along, lineOnly,
                                   queue, tail, narrowed))
                            return false;
                        return true;
                    }
                }
        }
    }
    return true;
}

// Removes solved digits from peers, places hidden singles and narrows locked
// candidates until nothing changes. False on a contradiction: a cell without
// candidates, a digit twice in a unit, or a digit with no place left in a unit.
bool Settle(CheckBoard& bd) {
    // Each cell enters once: solved at the start, or when it becomes solved.
    int queue[81];
    int tail = 0;
    for (int c = 0; c < 81; ++c)
        if (BitCount[bd.cand[c]] == 1) queue[tail++] = c;
    for (;;) {
        for (int head = 0; head < tail; ++head) {
            const int cell = queue[head];
            const int32_t m = bd.cand[cell];
            const int32_t* peer = &Peers[PeerStart[cell]];
            for (int k = 0; k < 20; ++k) {
                const int p = peer[k];
                const int32_t pm = bd.cand[p];
                if (!(pm & m)) continue;
                if (pm == m) return false;
                const int32_t rest = pm & ~m;
                bd.cand[p] = rest;
                if (BitCount[rest] == 1) queue[tail++] = p;
            }
        }
        tail = 0;
        for (int u = 0; u < 27; ++u) {
            const int32_t* cells = UnitCellsAll[u];
            int32_t once = 0, twice = 0, solved = 0;
            for (int k = 0; k < 9; ++k) {
                const int32_t m = bd.cand[cells[k]];
                twice |= once & m;
                once |= m;
                if (BitCount[m] == 1) solved |= m;
            }
            if (once != 511) return false;
            int32_t hidden = once & ~twice & ~solved;
            while (hidden) {
                const int32_t b = HighBit[hidden];
                hidden &= ~b;
                for (int k = 0; k < 9; ++k) {
                    const int c = cells[k];
                    if (!(bd.cand[c] & b)) continue;
                    // Two digits that each have only this cell left.
                    if (BitCount[bd.cand[c]] == 1) return false;
                    bd.cand[c] = b;
                    queue[tail++] = c;
                    break;
                }
            }
        }
        if (tail > 0) continue;
        bool narrowed = false;
        if (!LockedCandidates(bd, queue, tail, narrowed)) return false;
        if (!narrowed) return true;
    }
}

Verdict CheckBranch(CheckBoard& bd);

// Tries digit mask b in each of `cells` in turn.
Verdict CheckEach(const CheckBoard& bd, const int* cells, int count, int32_t b) {
    bool unknown = false;
    for (int k = 0; k < count; ++k) {
        CheckBoard next = bd;
        next.cand[cells[k]] = b;
        const Verdict v = CheckBranch(next);
        if (v == Verdict::HasSolution) return v;
        unknown |= v == Verdict::Unknown;
    }
    return unknown ? Verdict::Unknown : Verdict::NoSolution;
}

Verdict CheckBranch(CheckBoard& bd) {
    if (CheckNodesLeft <= 0) return Verdict::Unknown;
    --CheckNodesLeft;
    if (!Settle(bd)) return Verdict::NoSolution;
    int best = -1, fewest = 10;
    for (int c = 0; c < 81; ++c) {
        const int n = BitCount[bd.cand[c]];
        if (n > 1 && n < fewest) {
            best = c;
            fewest = n;
            if (n == 2) break;
        }
    }
    if (best < 0) {
        std::memcpy(Witness, bd.cand, sizeof Witness);
        HaveWitness = true;
        return Verdict::HasSolution;
    }
    // Branch on two choices where there are: a cell with two candidates, else
    // a digit with two places left in a unit (either way one of the two holds
    // in every solution).
    if (fewest > 2) {
        for (int u = 0; u < 27; ++u) {
            const int32_t* cells = UnitCellsAll[u];
            int32_t one = 0, two = 0, three = 0;
            for (int k = 0; k < 9; ++k) {
                const int32_t m = bd.cand[cells[k]];
                three |= two & m;
                two |= one & m;
                one |= m;
            }
            const int32_t pairs = two & ~three;
            if (!pairs) continue;
            const int32_t b = pairs & -pairs;
            int places[2], n = 0;
            for (int k = 0; k < 9 && n < 2; ++k)
                if (bd.cand[cells[k]] & b) places[n++] = cells[k];
            return CheckEach(bd, places, 2, b);
        }
    }
    bool unknown = false;
    for (int32_t rest = bd.cand[best]; rest; rest &= rest - 1) {
        CheckBoard next = bd;
        next.cand[best] = rest & -rest;
        const Verdict v = CheckBranch(next);
        if (v == Verdict::HasSolution) return v;
        unknown |= v == Verdict::Unknown;
    }
    return unknown ? Verdict::Unknown : Verdict::NoSolution;
}

bool IsDead(const int32_t* masks) {
    if (HaveWitness) {
        // Candidates that still allow the last solution found need no search.
        int32_t fits = 511;
        for (int c = 0; c < 81; ++c)
            fits &= (masks[c] & Witness[c]) ? 511 : 0;
        if (fits) return false;
    }
    if (CheckNodesLeft <= 0) return false;
    CheckBoard bd;
    std::memcpy(bd.cand, masks, sizeof bd.cand);
    return CheckBranch(bd) == Verdict::NoSolution;
}

// The state the search started from, checked once when the search first runs
// long: a grid without any solution is then answered by one check instead of
// one per branch point.
int32_t SearchRoot[81];
bool RootChecked = false;
bool SearchRefuted = false;

// The cell to branch on: the first cell met with two candidates, else the
// first with the fewest below `bound`. The first level scans upwards from cell 0
// with bound 10; deeper levels scan downwards from 80 with bound 9, skipping
// the cell under trial. Together with the digit order these scans decide which
// solution a puzzle with several gets.
int BranchCell(bool upwards, int bound, int skip) {
    int choice = 0;
    for (int i = 0; i <= 80; ++i) {
        const int cell = upwards ? i : 80 - i;
        if (cell == skip) continue;
        const int n = BitCount[CandMask[cell]];
        if (n >= 2 && n < bound) {
            choice = cell;
            bound = n;
            if (n == 2) break;
        }
    }
    return choice;
}

bool SearchCell(int cell) {
    if (SolutionFound) return true;
    if (TrialsMade >= CheckAfterTrials) {
        if (!RootChecked) {
            RootChecked = true;
            SearchRefuted = IsDead(SearchRoot);
        }
        if (SearchRefuted || IsDead(CandMask)) return false;
    }

    int32_t keptMask[81];
    int32_t keptRow[9], keptCol[9], keptBox[9];
    std::memcpy(keptMask, CandMask, sizeof CandMask);
    std::memcpy(keptRow, RowUsed, sizeof RowUsed);
    std::memcpy(keptCol, ColUsed, sizeof ColUsed);
    std::memcpy(keptBox, BoxUsed, sizeof BoxUsed);
    const int32_t keptHead = QueueHead, keptTail = QueueTail, keptUnsolved = UnsolvedCount;
    int32_t rest = CandMask[cell];

    for (;;) {
        if (TrialsLeft <= 0 || SearchRefuted) return false;
        --TrialsLeft;
        ++TrialsMade;

        // The digit under trial goes through the placement bookkeeping like any
        // other: after its propagation no peer keeps it as a candidate, so the
        // hidden-singles passes find the same digits with it in the used masks
        // or without, and the conflict check sees it.
        const int32_t b = HighBit[rest];
        QueueTail = keptTail;
        Place(cell, b);

        bool stuck = false;
        while (UnsolvedCount > 0 && !Conflict) {
            if (QueueHead == QueueTail) {
                UnitSight sight;
                SightUnits(sight);
                if (!AllUnitsPass(sight)) break;
                if (HiddenSingles(sight)) {
                    stuck = true;
                    break;
                }
                if (Conflict) break;
            }
            PropagateOne();
        }
        if (Conflict) {
            Conflict = false;
        } else if (stuck) {
            if (SearchCell(BranchCell(false, 9, cell))) return true;
        } else if (UnsolvedCount == 0 && CheckUnits()) {
            SolutionFound = true;
            return true;
        }

        if (BitCount[rest] == 1) return false;
        rest &= ~b;
        QueueHead = keptHead;
        UnsolvedCount = keptUnsolved;
        std::memcpy(CandMask, keptMask, sizeof CandMask);
        std::memcpy(RowUsed, keptRow, sizeof RowUsed);
        std::memcpy(ColUsed, keptCol, sizeof ColUsed);
        std::memcpy(BoxUsed, keptBox, sizeof BoxUsed);
    }
}

} // namespace

bool LoadGrid(std::vector<uint8_t>& grid) {
    if (grid.size() != 81) grid.resize(81, 0);
    if (!TablesReady) InitTables();

    std::memset(RowUsed, 0, sizeof RowUsed);
    std::memset(ColUsed, 0, sizeof ColUsed);
    std::memset(BoxUsed, 0, sizeof BoxUsed);
    QueueHead = QueueTail = 0;
    UnsolvedCount = 81;
    Conflict = false;
    TrialsMade = 0;

    for (int cell = 0; cell < 81; ++cell) {
        const int d = grid[cell] <= 9 ? grid[cell] : 0;
        if (d != 0)
            Place(cell, DigitBit[d]);
        else
            CandMask[cell] = 511;
    }
    GivensRepeat = Conflict;
    const bool ok = CheckUnits();
    if (!ok) UnsolvedCount = 0;
    return ok;
}

bool SolveGrid(long long trialBound) {
    while (UnsolvedCount > 0) {
        if (QueueHead == QueueTail && HiddenSingles()) break;
        PropagateOne();
    }
    // Hidden singles check only part of a digit's other units, so on givens
    // without any solution they can fill the board with a repeat. Such a grid
    // is no solution. Repeated givens keep their answer: the caller names the
    // repeat itself.
    if (UnsolvedCount == 0) return GivensRepeat || CheckUnits();

    SolutionFound = false;
    if (Conflict) return false;
    TrialsLeft = trialBound;
    CheckNodesLeft = CheckNodeBudget;
    std::memcpy(SearchRoot, CandMask, sizeof SearchRoot);
    RootChecked = SearchRefuted = HaveWitness = false;
    return SearchCell(BranchCell(true, 10, -1));
}

void GetGrid(std::vector<uint8_t>& grid) {
    if (grid.size() != 81) grid.assign(81, 0);
    for (int cell = 0; cell < 81; ++cell)
        grid[cell] = static_cast<uint8_t>(BitDigit[CandMask[cell]]);
}

long long LastSolveTrials() {
    return TrialsMade;
}
