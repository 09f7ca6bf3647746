#pragma once

#include "game/BoardCode.h"

#include <QPoint>
#include <QString>
#include <QStringView>

#include <array>

// Plain rules of the pickers over the board and of the pencil marks: where the ring's ten pictures
// and the pad's tiles stand around a cell, the marks as text, and the candidates of every cell.
namespace Pickers {

constexpr int RingPictures = 10; // 0..8 the digits 1..9, 9 cancels
constexpr int RingCancel = 9;
constexpr int PadTiles = 10; // 0..8 the digits 1..9, 9 closes
constexpr int PadClose = 9;

// Top left of ring picture k around the cell box whose top left is `cell`: the digits clockwise
// from the top, the cancel picture between 9 and 1.
QPoint RingPlace(int k, QPoint cell);
// Top left of pad tile k over the cell: a 3x3 pad of 16-px tiles that overlap by a pixel, the
// close tile above the top right one.
QPoint PadPlace(int k, QPoint cell);

} // namespace Pickers

namespace Marks {

using CellMarks = std::array<bool, 9>; // digits 1..9
constexpr int CellLength = 9;
constexpr int StringLength = Board::CellCount * CellLength; // 729

// Nine characters: digit d at place d, a blank where it is not marked.
QString CellText(const CellMarks& marks);
// The marks of nine characters: a digit anywhere in them is marked, other characters mark nothing.
CellMarks FromCellText(QStringView text);
// Row k (0..2) of the mark labels: the digits 3k+1..3k+3 in their places.
QString LabelText(const CellMarks& marks, int k);
// The marks of a cell's candidates ("1379" and the like).
CellMarks FromCandidates(const QString& candidates);

} // namespace Marks

namespace Candidates {

using Texts = std::array<QString, Board::CellCount>;

// The three passes for the cell at (row, column): every non-empty text of its row, its column or
// its box is removed from the cell's candidates.
void RemoveRowDigits(const Texts& texts, Board::Candidates& possible, int row, int column);
void RemoveColumnDigits(const Texts& texts, Board::Candidates& possible, int row, int column);
void RemoveBoxDigits(const Texts& texts, Board::Candidates& possible, int row, int column);
// The three passes, in that order, for every cell that still has candidates.
void RemoveImpossible(const Texts& texts, Board::Candidates& possible);
// "" for a cell with a text, "123456789" for an empty one, then RemoveImpossible.
Board::Candidates Reset(const Texts& texts);

} // namespace Candidates
