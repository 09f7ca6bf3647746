#include "engine/BankDraw.h"

#include "engine/Random.h"

#include <algorithm>
#include <cmath>

std::string DrawBankEntry(const BankTable& table) {
    const int group = static_cast<int>(std::floor(Rnd() * 12)) + 1;
    const int place = static_cast<int>(std::floor(Rnd() * 100));
    // A replaced source might hand out 1 or a negative number; stay inside the table.
    const int g = std::clamp(group, 1, 12);
    const int p = std::clamp(place, 0, 99);
    return std::string(table[g - 1][p]);
}
