#include "services/Numbers.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {
bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}
} // namespace

double TextValue(const QString& text) {
    // Collect the number's characters, dropping blanks, then let the
    // C library convert the clean digits exactly.
    std::string number;
    bool seenDigit = false;
    bool seenPoint = false;
    for (QChar c : text) {
        if (isBlank(c)) continue;
        if ((c == u'-' || c == u'+') && number.empty()) {
            number += static_cast<char>(c.unicode());
        } else if (c >= u'0' && c <= u'9') {
            number += static_cast<char>(c.unicode());
            seenDigit = true;
        } else if (c == u'.' && !seenPoint) {
            number += '.';
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!seenDigit) return 0.0;
    return std::strtod(number.c_str(), nullptr);
}

long long RoundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    constexpr double limit = 9.2233720368547748e18; // 2^63
    if (value >= limit) return std::numeric_limits<long long>::max();
    if (value <= -limit) return std::numeric_limits<long long>::min();
    const double floor = std::floor(value);
    const double diff = value - floor;
    double result = floor;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(floor, 2.0) != 0.0)) result = floor + 1.0;
    return static_cast<long long>(result);
}

long long WholeValue(const QString& text) {
    return RoundHalfEven(TextValue(text));
}
