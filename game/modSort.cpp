/*
 * Sorts a range of texts into descending order with a recursive quicksort whose pivot is the
 * range's middle; SortDesc checks the bounds before SortRange does the work.
 */
#include "game/modSort.h"

#include <utility>

int SortMiddle(int lo, int hi) {
    const long long sum = static_cast<long long>(lo) + hi;
    // Floor division, so negative sums round the same way.
    const long long below = sum >= 0 ? sum / 2 : -((-sum + 1) / 2);
    if (sum - 2 * below == 0) return static_cast<int>(below);
    // With an odd sum the half goes to the even neighbour: lo 0 and hi 3 give sum 3 and below 1,
    // so the result is 2.
    return static_cast<int>(below % 2 == 0 ? below : below + 1);
}

namespace {

bool Greater(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseSensitive) > 0;
}

void SortRange(std::span<QString> list, int lo, int hi) {
    int i = lo, j = hi;
    const QString pivot = list[SortMiddle(lo, hi)];
    while (i <= j) {
        // The bounds keep each scan inside lo..hi.
        while (Greater(list[i], pivot) && i < hi)
            ++i;
        while (Greater(pivot, list[j]) && j > lo)
            --j;
        if (i > j) break;
        std::swap(list[i], list[j]);
        ++i;
        --j;
    }
    if (lo < j) SortRange(list, lo, j);
    if (i < hi) SortRange(list, i, hi);
}

} // namespace

void SortDesc(std::span<QString> list, int lo, int hi) {
    if (lo >= hi || lo < 0 || static_cast<size_t>(hi) >= list.size()) return;
    SortRange(list, lo, hi);
}
