#pragma once
// Where the skin pictures (bitmaps 101 and 102) draw the grounds that the window's right strip
// stands on, in pixels of the window. The generator draws them from these numbers and the
// layout tests keep every caption of the strip inside them.

namespace SkinLayout {

// A rounded rectangle drawn with a border pen of `pen` pixels centred on its outline.
struct RoundedBox {
    double x, y, w, h, radius, pen;
};

// The card behind score, clock and options, per skin (0: colourful, 1: plain). It reaches far
// enough right to hold the option boxes (x 608..622), the volume track and the captions that end
// at x 620; its right edge lies under the options tabs (x 624).
inline constexpr RoundedBox StripCard[2] = {{512, 94, 115, 366, 14, 2.5},
                                            {512, 94, 115, 366, 10, 1.2}};

// The scoreboard inset behind score, difficulty, clock and status (colourful skin only; the plain
// skin leaves the card bare, so the inset is the stricter bound for both).
inline constexpr RoundedBox ScoreInset{516, 100, 107, 88, 9, 1.2};

// Dotted rules across the card: above the auto-mark link and above the music caption (the plain
// skin draws only the first).
inline constexpr double RuleLeft = 522, RuleRight = 617;
inline constexpr double RuleY[2] = {194.5, 327.5};

} // namespace SkinLayout
