/*
 * Turns Qt key values and modifiers into the classic key codes and shift-state bits the game's
 * handlers compare. KeyCodeOf first tries the keypad table when Qt marks the key as a keypad key,
 * then the contiguous letter, digit and function-key ranges, then a table of named keys, and last
 * the shifted digit-row symbols; a key matching none gives 0. ShiftStateOf folds the Shift,
 * Control and Alt modifiers into ShiftState bits.
 */
#include "services/KeyCodes.h"

namespace {
// The digit row's shifted symbols on a US layout, so Shift+digit keeps its
// digit's code as it does on the classic platform.
int shiftedDigitCode(int key) {
    switch (key) {
    case Qt::Key_ParenRight:
        return KeyCode::Digit(0);
    case Qt::Key_Exclam:
        return KeyCode::Digit(1);
    case Qt::Key_At:
        return KeyCode::Digit(2);
    case Qt::Key_NumberSign:
        return KeyCode::Digit(3);
    case Qt::Key_Dollar:
        return KeyCode::Digit(4);
    case Qt::Key_Percent:
        return KeyCode::Digit(5);
    case Qt::Key_AsciiCircum:
        return KeyCode::Digit(6);
    case Qt::Key_Ampersand:
        return KeyCode::Digit(7);
    case Qt::Key_Asterisk:
        return KeyCode::Digit(8);
    case Qt::Key_ParenLeft:
        return KeyCode::Digit(9);
    default:
        return 0;
    }
}

int keypadCode(int key) {
    // Qt::Key_0..Key_9 are contiguous, so keypad 7 gives Numpad(7) = 96 + 7 = 103.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return KeyCode::Numpad(key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Asterisk:
        return KeyCode::Multiply;
    case Qt::Key_Plus:
        return KeyCode::Add;
    case Qt::Key_Minus:
        return KeyCode::Subtract;
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return KeyCode::Decimal;
    case Qt::Key_Slash:
        return KeyCode::Divide;
    default:
        return 0; // navigation keys of the keypad: as the main keys
    }
}
} // namespace

int KeyCodeOf(int key, Qt::KeyboardModifiers modifiers) {
    // The keypad is tried first so that its keys keep their own codes: keypad "*" gives Multiply
    // (106) instead of falling through to Digit(8), and keypad "+" gives Add (107) instead of Plus
    // (187).
    if (modifiers & Qt::KeypadModifier) {
        if (const int code = keypadCode(key)) return code;
    }
    // The letter range maps by offset, e.g. Key_C is Key_A + 2, giving 65 + 2 = 67.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return KeyCode::A + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return KeyCode::Digit(key - Qt::Key_0);
    // F1..F12 map by offset as well: Key_F9 gives 112 + 8 = 120, the value of KeyCode::F9.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return KeyCode::F1 + (key - Qt::Key_F1);
    // Latin-1 letters beyond A..Z have no classic code; lower-case key values
    // do not occur in Qt (letters are reported in upper case).
    switch (key) {
    case Qt::Key_Backspace:
        return KeyCode::Back;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Key_Backtab, so it keeps the Tab code here.
    case Qt::Key_Backtab:
        return KeyCode::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyCode::Return;
    case Qt::Key_Shift:
        return KeyCode::Shift;
    case Qt::Key_Control:
        return KeyCode::Control;
    case Qt::Key_Alt:
        return KeyCode::Menu;
    case Qt::Key_Pause:
        return KeyCode::Pause;
    case Qt::Key_Escape:
        return KeyCode::Escape;
    case Qt::Key_Space:
        return KeyCode::Space;
    case Qt::Key_PageUp:
        return KeyCode::PageUp;
    case Qt::Key_PageDown:
        return KeyCode::PageDown;
    case Qt::Key_End:
        return KeyCode::End;
    case Qt::Key_Home:
        return KeyCode::Home;
    case Qt::Key_Left:
        return KeyCode::Left;
    case Qt::Key_Up:
        return KeyCode::Up;
    case Qt::Key_Right:
        return KeyCode::Right;
    case Qt::Key_Down:
        return KeyCode::Down;
    case Qt::Key_Insert:
        return KeyCode::Insert;
    case Qt::Key_Delete:
        return KeyCode::Delete;
    case Qt::Key_Equal:
    // The unshifted "=" and its shifted "+" share one physical key and so one code.
    case Qt::Key_Plus:
        return KeyCode::Plus;
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return KeyCode::Comma;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return KeyCode::Minus;
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return KeyCode::Period;
    default:
        // Anything still unmatched is tried as a shifted digit symbol, e.g. "!" gives Digit(1) =
        // 49; any other key gives 0.
        return shiftedDigitCode(key);
    }
}

int KeyCodeOf(const QKeyEvent& event) {
    return KeyCodeOf(event.key(), event.modifiers());
}

int ShiftStateOf(Qt::KeyboardModifiers modifiers) {
    int state = 0;
    // The bits add up: Shift with Control held gives 1 | 2 = 3.
    if (modifiers & Qt::ShiftModifier) state |= ShiftState::Shift;
    if (modifiers & Qt::ControlModifier) state |= ShiftState::Ctrl;
    if (modifiers & Qt::AltModifier) state |= ShiftState::Alt;
    return state;
}
