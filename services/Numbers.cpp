#include "services/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace {
bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}
} // namespace

double TextValue(const QString& text) {
    // Collect the number's characters, dropping blanks, then convert the clean digits exactly.
    // The conversion must not follow the C library's locale: stored numbers always use a
    // point, also where the player's locale writes a comma.
    std::string digits;
    bool negative = false;
    bool seenSign = false;
    bool seenDigit = false;
    bool seenPoint = false;
    bool wholePartNonZero = false;
    for (QChar c : text) {
        if (isBlank(c)) continue;
        if ((c == u'-' || c == u'+') && !seenSign && digits.empty()) {
            seenSign = true;
            negative = c == u'-';
        } else if (c >= u'0' && c <= u'9') {
            digits += static_cast<char>(c.unicode());
            seenDigit = true;
            if (!seenPoint && c != u'0') wholePartNonZero = true;
        } else if (c == u'.' && !seenPoint) {
            digits += '.';
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!seenDigit) return 0.0;
    double value = 0.0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too many digits before the point overflow; a value this close to 0 underflows.
        value = wholePartNonZero ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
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
