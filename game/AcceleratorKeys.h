#pragma once

// The Alt keys of the game window, by their hidden buttons in layout order.
namespace AcceleratorKey {
enum : int {
    Create,      // Alt+C
    Load,        // Alt+L
    Save,        // Alt+S
    Print,       // Alt+P
    SolveOK,     // Alt+O
    Help,        // Alt+H
    Finish,      // Alt+F
    Highs,       // Alt+G
    Pause,       // Alt+E
    Mark,        // Alt+M
    ClickRing,   // Alt+R
    Skin,        // Alt+K
    Sounds,      // Alt+N
    VolumeDown,  // Alt+-
    VolumeUp,    // Alt+=
    Update,      // Alt+U
    HideOptions, // Alt+.
    ShowOptions, // Alt+,
    Donate,      // Alt+D
    FirstCell,   // Alt+A
    Count
};

// The volume knob's travel in pixels, and one key step.
constexpr int VolumeKnobMax = 75;
constexpr int VolumeKeyStep = 5;

// Where one volume key moves the knob from `position` (pixels, 0..75):
// `direction` -1 one step down, +1 one step up, from the multiple of five at
// or below the knob; limited to the track.
int VolumeStep(double position, int direction);
} // namespace AcceleratorKey
