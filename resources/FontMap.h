#pragma once
// The game's texts name the classic Windows faces; we ship open-licence faces in their place.
// This table is the one mapping from those names to the families embedded under :/fonts/.

#include <array>
#include <string_view>

namespace Catalogue {

struct FontSubstitute {
    std::string_view requested; // the face the game asks for
    std::string_view family;    // the embedded family drawn in its place
};

inline constexpr std::array<FontSubstitute, 5> kFontSubstitutes{{
    {"Japan", "Dosis"},                  // rounded, friendly and narrow: digits, labels, links
    {"AmerType Md BT", "Courier Prime"}, // typewriter face for score and clock
    {"Verdana", "DejaVu Sans"},          // wide humanist sans, close to Verdana's metrics
    {"Arial", "Liberation Sans"},        // metric-compatible with Arial
    {"Courier New", "Liberation Mono"},  // metric-compatible with Courier New
}};

// Files embedded as :/fonts/<file>, all loaded by Catalogue::LoadFonts().
inline constexpr std::array<std::string_view, 10> kFontFiles{{
    "Dosis-Medium.otf",
    "Dosis-Bold.otf",
    "CourierPrime-Regular.otf",
    "CourierPrime-Bold.otf",
    "DejaVuSans.ttf",
    "DejaVuSans-Bold.ttf",
    "LiberationSans-Regular.ttf",
    "LiberationSans-Bold.ttf",
    "LiberationMono-Regular.ttf",
    "LiberationMono-Bold.ttf",
}};

// The faces the game window's first frame draws with (the strip, the buttons and the start
// cover), loaded by Catalogue::LoadStartFonts() before it shows.
inline constexpr std::array<std::string_view, 4> kStartFontFiles{{
    "Dosis-Bold.otf",
    "CourierPrime-Bold.otf",
    "LiberationSans-Regular.ttf",
    "LiberationSans-Bold.ttf",
}};

} // namespace Catalogue
