#pragma once

#include <QKeyEvent>

// Classic key codes: the numbers the game's key handlers compare. Code that compares key codes
// names them here rather than writing the numbers.
namespace KeyCode {
constexpr int Back = 8; // Backspace
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Enter = Return; // the keypad's Enter gives the same code
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int Menu = 18; // Alt
constexpr int Pause = 19;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int PageUp = 33;
constexpr int PageDown = 34;
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Insert = 45;
constexpr int Delete = 46;
constexpr int Digit0 = 48;  // 48..57 for 0..9
constexpr int A = 65;       // 65..90 for A..Z, either case
constexpr int Numpad0 = 96; // 96..105 for keypad 0..9
constexpr int Multiply = 106;
constexpr int Add = 107;
constexpr int Subtract = 109;
constexpr int Decimal = 110;
constexpr int Divide = 111;
constexpr int F1 = 112; // 112..123 for F1..F12
constexpr int F9 = 120;
constexpr int Plus = 187; // the "=" / "+" key
constexpr int Comma = 188;
constexpr int Minus = 189;
constexpr int Period = 190;

// The code of digit 0..9 on the digit row, of letter 'A'..'Z' (either case), and of keypad digit
// 0..9 with Num Lock on.
constexpr int Digit(int digit) {
    return Digit0 + digit;
}
constexpr int Letter(char letter) {
    return A + ((letter >= 'a' ? letter - ('a' - 'A') : letter) - 'A');
}
constexpr int Numpad(int digit) {
    return Numpad0 + digit;
}
} // namespace KeyCode

// The bits of ShiftStateOf.
namespace ShiftState {
constexpr int Shift = 1;
constexpr int Ctrl = 2;
constexpr int Alt = 4;
} // namespace ShiftState

// The classic code of the key behind a Qt key event; 0 for a key without one.
// Letters give the same code in either case; keypad digits (with Num Lock on)
// give 96..105, the digit row 48..57 also when Shift is held.
int KeyCodeOf(const QKeyEvent& event);
int KeyCodeOf(int qtKey, Qt::KeyboardModifiers modifiers);

// Shift state of mouse and key events: the ShiftState bits of the held modifiers, added up.
int ShiftStateOf(Qt::KeyboardModifiers modifiers);
