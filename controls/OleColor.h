#pragma once

#include <QColor>
#include <QPalette>
#include <QtGlobal>

// A colour as the button stores it: &H00BBGGRR for a direct colour, &H800000nn for the system
// colour with index nn (5 window, 7 menu text, 8 window text, 13 highlight, 15 button face ...).
using OleColor = quint32;

constexpr OleColor kSysMenuText = 0x80000007u;
constexpr OleColor kSysHighlight = 0x8000000Du;
constexpr OleColor kSysButtonFace = 0x8000000Fu;

// Converts to a direct colour. System colours take the palette's current colour for the index;
// a value that cannot be converted (an unknown system index, a palette index, other top bytes)
// gives black, as an unconverted colour draws black.
QColor TranslateColor(OleColor color, const QPalette& palette);

// The direct colour of an RGB value, as &H00BBGGRR.
constexpr OleColor OleRgb(int red, int green, int blue) {
    return static_cast<OleColor>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
