#pragma once
// The producers of every picture the game shows, grouped by where the picture is used.

#include <vector>

#include "tools/assetgen/Paint.h"

namespace assetgen {

// Board geometry of the game window: 41-px cells from (120, 64), 8-px gaps between boxes.
int CellLeft(int column);
int CellTop(int row);

std::vector<Picture> Skins();          // bitmaps 101, 102
std::vector<Picture> Panels();         // bitmaps 103, 150, 175
std::vector<Picture> HelpPages();      // bitmaps 201..210
std::vector<Picture> LayoutPictures(); // buttons, ring, pad, dialog backgrounds, pointer, knob
std::vector<Picture> ProgramIcons();   // icon/tessary-<size>.png

} // namespace assetgen
