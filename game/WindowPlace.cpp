#include "game/WindowPlace.h"

#include <cmath>
#include <optional>

namespace WindowPlace {
namespace {
// The stored coordinate in pixels, rounded half away from zero; nothing when
// the text is not a finite number. Kept in double: stored numbers can lie far
// beyond the integer range.
std::optional<double> Pixels(const QString& text, int twipsPerPixel) {
    bool ok = false;
    const double twips = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(twips) || twipsPerPixel <= 0) return std::nullopt;
    return std::round(twips / twipsPerPixel);
}

bool StripOnScreen(double left, double top, int width, const QRect& screen) {
    return left < screen.x() + double(screen.width()) && left + width > screen.x() &&
           top < screen.y() + double(screen.height()) && top + TitleHeight > screen.y();
}
} // namespace

QPoint FromStored(const QString& leftText, const QString& topText, int twipsPerPixelX,
                  int twipsPerPixelY, QSize window, QPoint centre, const QList<QRect>& screens) {
    const double left = Pixels(leftText, twipsPerPixelX).value_or(centre.x());
    const double top = Pixels(topText, twipsPerPixelY).value_or(centre.y());
    for (const QRect& screen : screens)
        // On a screen, both lie within the integer range.
        if (StripOnScreen(left, top, window.width(), screen))
            return QPoint(static_cast<int>(left), static_cast<int>(top));
    return centre;
}

} // namespace WindowPlace
