#pragma once

// The game's sound effects, by their resource id.
namespace SoundId {
constexpr int Start = 101;   // a game starts, the window opens
constexpr int Message = 102; // a message box comes up
constexpr int Digit = 103;   // a digit goes in
constexpr int Hint = 104;    // a random square is filled
constexpr int Solved = 105;  // the player completes the board
constexpr int Click = 106;   // a side button
constexpr int Menu = 107;    // a side button that opens a menu
} // namespace SoundId
