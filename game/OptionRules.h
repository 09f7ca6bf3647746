#pragma once

#include <QString>

// The player's options as plain data, and the plain rules that turn stored
// texts and the volume knob into them. The option boxes only show them.
namespace OptionRules {

// The knob's travel inside the volume track, in pixels.
inline constexpr int KnobMin = 0;
inline constexpr int KnobMax = 75;
// The name under which the current song is open.
inline constexpr const char* MusicAlias = "MusicFile";

struct GameOptions {
    bool clickRing = true; // a left click on a cell opens the click ring
    bool firstSkin = true; // the colourful skin; false for the plain one
    bool sounds = true;    // sound effects play
    int knob = KnobMax;    // the knob's left edge in the track, KnobMin..KnobMax
};

// A stored box value: its leading number rounded, halves to even; any value
// but 0 ticks the box ("0" clear, "1" ticked, a text without a number clear).
bool BoxTickedFromStored(const QString& stored);
// A stored volume: its leading number rounded, halves to even, then held to
// the knob's travel.
int KnobFromStored(const QString& stored);
int LimitKnob(double position);
// The music volume 0..100 of a knob position: 1.33 per pixel, rounded with
// halves to even (50 gives 66, 75 gives 100).
int VolumeOfKnob(int knob);
// How a box value and the knob are stored.
QString BoxText(bool ticked);
QString KnobText(int knob);

} // namespace OptionRules
