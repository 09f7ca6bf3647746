/*
 * Turns stored option texts into box states and a knob position held to its travel, and back
 * again, and turns a knob position into a music volume.
 */
#include "game/OptionRules.h"

#include "services/Numbers.h"

#include <algorithm>

namespace OptionRules {

bool BoxTickedFromStored(const QString& stored) {
    return WholeValue(stored) != 0;
}

int KnobFromStored(const QString& stored) {
    return LimitKnob(static_cast<double>(WholeValue(stored)));
}

int LimitKnob(double position) {
    // E.g. -3 gives 0 and 80.6 gives 75.
    return static_cast<int>(std::clamp(position, double(KnobMin), double(KnobMax)));
}

int VolumeOfKnob(int knob) {
    // 1.33 is not exact in binary; working in hundredths keeps 50 * 1.33 at
    // exactly 66.5, which goes to the even 66.
    const long long hundredths = static_cast<long long>(knob) * 133;
    const long long whole = hundredths / 100, rest = hundredths % 100;
    // E.g. knob 10 gives 1330 hundredths, rest 30, so 13; knob 75 gives 9975, rest 75, so 100.
    if (rest > 50 || (rest == 50 && whole % 2 != 0)) return static_cast<int>(whole + 1);
    return static_cast<int>(whole);
}

QString BoxText(bool ticked) {
    return ticked ? QStringLiteral("1") : QStringLiteral("0");
}

QString KnobText(int knob) {
    return QString::number(knob);
}

} // namespace OptionRules
