// The settings' text values as the game reads them back: every stored number
// (TextValue, rounded by RoundHalfEven as WholeValue does) and the window's
// stored place. One value per line of the input; the first two lines are the
// stored left and top.
#include "FuzzCheck.h"
#include "game/WindowPlace.h"
#include "services/Numbers.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
// The leading number read another way: blanks dropped, then the longest
// "[sign]digits[.digits]" start converted by the C library (C locale).
double ReferenceValue(const QString& text) {
    std::string clean;
    for (const QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r') {
            if (c.unicode() > 127) break;
            clean += static_cast<char>(c.unicode());
        }
    size_t i = 0;
    if (i < clean.size() && (clean[i] == '+' || clean[i] == '-')) ++i;
    bool digit = false, point = false;
    for (; i < clean.size(); ++i) {
        if (clean[i] >= '0' && clean[i] <= '9') {
            digit = true;
        } else if (clean[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digit) return 0.0;
    return std::strtod(clean.substr(0, i).c_str(), nullptr);
}

bool SameValue(double a, double b) {
    if (a == b) return true;
    // Values too small for a normal double may come back as 0 or as a subnormal.
    if (std::fabs(a) < 1e-300 && std::fabs(b) < 1e-300) return true;
    return std::fabs(a - b) <= std::fabs(b) * 1e-15;
}

void CheckNumber(const QString& text) {
    const double value = TextValue(text);
    FUZZ_CHECK(!std::isnan(value));
    FUZZ_CHECK(SameValue(value, ReferenceValue(text)));
    const long long whole = WholeValue(text);
    FUZZ_CHECK(whole == RoundHalfEven(value));
    if (std::fabs(value) < 4e18) {
        const double diff = std::fabs(static_cast<double>(whole) - value);
        FUZZ_CHECK(diff <= 0.5);
        if (diff == 0.5) FUZZ_CHECK(whole % 2 == 0);
    }
}

bool StripOnScreen(QPoint at, QSize window, const QRect& screen) {
    return at.x() < screen.x() + screen.width() && at.x() + window.width() > screen.x() &&
           at.y() < screen.y() + screen.height() && at.y() + WindowPlace::TitleHeight > screen.y();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool cLocale = std::setlocale(LC_NUMERIC, "C") != nullptr;
    FUZZ_CHECK(cLocale);
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))
            .split(u'\n');
    for (const QString& line : lines)
        CheckNumber(line);

    const QSize window(640, 480);
    const QPoint centre(192, 144);
    const QList<QRect> screens{{0, 0, 1024, 768}, {1024, -200, 1280, 1024}};
    for (const int twips : {15, 1, 12}) {
        const QPoint at = WindowPlace::FromStored(lines.value(0), lines.value(1), twips, twips,
                                                  window, centre, screens);
        if (at == centre) continue;
        bool reachable = false;
        for (const QRect& screen : screens)
            reachable = reachable || StripOnScreen(at, window, screen);
        FUZZ_CHECK(reachable);
    }
    return 0;
}
