#pragma once

#include <QString>

// Numbers shown or stored as text follow one rule set across the game.

// The value of the text's leading number: blanks are skipped, also between
// the digits ("12 0" is 120); a sign and one decimal point are allowed. A
// text without a leading number is 0.
double TextValue(const QString& text);

// Nearest whole number, a half going to the even neighbour (2.5 -> 2,
// 3.5 -> 4). Values beyond the range of long long saturate.
long long RoundHalfEven(double value);

// TextValue rounded the same way: how a stored number is read back.
long long WholeValue(const QString& text);
