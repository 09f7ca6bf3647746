#pragma once

#include <QString>

#include <array>

// Plain board rules of the game window: cell numbering and layout, the board
// string's cell codes, quarter turns, the clock text and the score. No widgets.
namespace Board {

constexpr int CellCount = 81;
constexpr int LabelsPerCell = 3;

int CellIndex(int row, int column);
int BoxOf(int cell);

// Pixel place of a cell box, from the origin and step of the first box; an
// 8-pixel gap separates the 3x3 blocks.
int BlockGap(int n);
int CellLeft(int cell, int originX = 120, int step = 41);
int CellTop(int cell, int originY = 64, int step = 41);
// Mark label k (0..2) of a cell lies 1 px inside the box, 13 px apart.
int MarkLabelLeft(int cellLeft);
int MarkLabelTop(int cellTop, int k);

enum class CellState { Open, Given, Entry, Filled };

struct CellCode {
    CellState state;
    QChar digit; // the character shown; null for an open cell
};

CellCode DecodeCell(QChar code);
QChar EncodeCell(CellState state, QChar digit);

// Removes every '|' of a bank string.
QString StripSeparators(const QString& bank);
// One quarter turn clockwise: source (r, c) lands on (c, 8 - r).
QString RotatePuzzle(const QString& source);

// A character typed into a cell is refused when the board string is complete,
// holds a solution for that cell and the character is not it.
bool IsRefused(const QString& puzzle, int cell, const QString& text);

// The game clock's next count: wraps to 0 instead of reaching INT32_MAX.
int NextTick(int elapsed);
// "m:ss" below an hour, "h:mm:ss" from an hour on.
QString TimeText(int seconds);
// Score after `elapsed` seconds; the factor 0.0002777 (not 1/3600) is the
// game's own, the result rounded half to even.
int ScoreAt(int elapsed, int basePoints);

// Status caption tests.
bool IsRunning(const QString& status);
bool IsPaused(const QString& status);
bool IsEnded(const QString& status);

// Arrow keys 37..40: the next cell of the walk, wrapping through all 81 cells.
int NextArrowCell(int cell, int keyCode);

// Candidates by row and column from the 81 cell texts: "" for a filled cell,
// else the digits not used in its row, column and box, ascending.
using Candidates = std::array<std::array<QString, 9>, 9>;
Candidates ComputeCandidates(const std::array<QString, CellCount>& texts);

} // namespace Board
