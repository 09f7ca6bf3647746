/*
 * Implements the Board rules as plain functions of indexes, strings and counts. They cover cell
 * and block geometry, the one-character cell codes of board strings, quarter turns, entry refusal,
 * the clock and score, status tests and the arrow-key walk. No widget or game state is read or
 * written here.
 */
#include "game/BoardCode.h"

#include "game/PickerRules.h"

#include <cmath>
#include <limits>

namespace Board {

int CellIndex(int row, int column) {
    return row * 9 + column;
}

// Boxes are numbered 0..8 row-major: cell 40 (row 4, column 4) is box 3*1 + 1 = 4.
int BoxOf(int cell) {
    return 3 * (cell / 9 / 3) + (cell % 9) / 3;
}

// Counts the block borders before row or column n: 0 for 0..2, 1 for 3..5, 2 for 6..8.
int BlockGap(int n) {
    return n <= 2 ? 0 : (n <= 5 ? 1 : 2);
}

// With the defaults, cell 4 (column 4) sits at 120 + 41*4 + 8*1 = 292.
int CellLeft(int cell, int originX, int step) {
    const int column = cell % 9;
    return originX + step * column + 8 * BlockGap(column);
}

int CellTop(int cell, int originY, int step) {
    const int row = cell / 9;
    return originY + step * row + 8 * BlockGap(row);
}

int MarkLabelLeft(int cellLeft) {
    return cellLeft + 1;
}

int MarkLabelTop(int cellTop, int k) {
    return cellTop + 1 + 13 * k;
}

// Each state adds its own offset to the digit character. A given '1' (49) becomes 65 with +16, an
// entry '1' becomes 74 with +25, and a filled '1' becomes 83 with +34. The bands are tested from
// the top down, and anything below 65 is an open cell.
CellCode DecodeCell(QChar code) {
    const int c = code.unicode();
    if (c >= 83) return {CellState::Filled, QChar(c - 34)};
    if (c >= 74) return {CellState::Entry, QChar(c - 25)};
    if (c >= 65) return {CellState::Given, QChar(c - 16)};
    return {CellState::Open, QChar()};
}

QChar EncodeCell(CellState state, QChar digit) {
    const int d = digit.unicode();
    switch (state) {
    case CellState::Given:
        return QChar(d + 16);
    case CellState::Entry:
        return QChar(d + 25);
    case CellState::Filled:
        return QChar(d + 34);
    case CellState::Open:
        break;
    }
    // An open cell keeps its character unchanged, or a space when it has none.
    return digit.isNull() ? QChar(' ') : digit;
}

QString StripSeparators(const QString& bank) {
    QString s = bank;
    s.remove(QChar('|'));
    return s;
}

// Reads column by column, bottom row first. Indexes past the end of `source` are skipped, so a
// short string gives a shorter result.
QString RotatePuzzle(const QString& source) {
    QString result;
    result.reserve(CellCount);
    for (int c = 0; c <= 8; ++c)
        for (int r = 8; r >= 0; --r) {
            const int i = r * 9 + c;
            if (i < source.size()) result.append(source.at(i));
        }
    return result;
}

bool IsRefused(const QString& puzzle, int cell, const QString& text) {
    // A string that is not 81 characters long, a cell out of range or a blank solution refuses
    // nothing.
    if (puzzle.size() != CellCount || cell < 0 || cell >= CellCount) return false;
    const QChar solution = puzzle.at(cell);
    if (solution == QChar(' ')) return false;
    return text != QString(solution);
}

int NextTick(int elapsed) {
    // Adds in 64 bits so the sum cannot overflow before the comparison.
    const long long t = static_cast<long long>(elapsed) + 1;
    return t >= std::numeric_limits<int>::max() ? 0 : static_cast<int>(t);
}

// For example, 125 gives "2:05" and 3725 gives "1:02:05"; only the minutes after an hour are
// zero-padded.
QString TimeText(int t) {
    const QString ss = QStringLiteral("%1").arg(t % 60, 2, 10, QChar('0'));
    if (t < 3600) return QStringLiteral("%1:%2").arg(t / 60).arg(ss);
    return QStringLiteral("%1:%2:%3").arg(t / 3600).arg((t % 3600) / 60, 2, 10, QChar('0')).arg(ss);
}

// For example, 600 s with 1000 points gives 3000 * 0.0002777 = 0.8331, times 1000 is 833.1, which
// rounds to 833. An hour or more scores 0.
int ScoreAt(int elapsed, int basePoints) {
    if (elapsed >= 3600) return 0;
    const double share = (3600 - elapsed) * 0.0002777;
    // nearbyint follows the default rounding mode: to nearest, halves to even.
    return static_cast<int>(std::nearbyint(share * basePoints));
}

// A running game's caption is "pause" and a paused one's is "resume". These two matches are exact
// and case-sensitive, unlike IsEnded.
bool IsRunning(const QString& status) {
    return status == QLatin1String("pause");
}

bool IsPaused(const QString& status) {
    return status == QLatin1String("resume");
}

bool IsEnded(const QString& status) {
    return status.contains(QLatin1String("solved"), Qt::CaseInsensitive);
}

// Codes 37..40 are left, up, right and down. Up and down at an edge also shift one column: up from
// cell 3 goes to 74, down from 75 goes to 4, and corners 0 and 80 swap.
int NextArrowCell(int cell, int keyCode) {
    switch (keyCode) {
    case 37:
        return cell == 0 ? 80 : cell - 1;
    case 39:
        return cell == 80 ? 0 : cell + 1;
    case 38:
        if (cell == 0) return 80;
        return cell <= 8 ? cell + 71 : cell - 9;
    case 40:
        if (cell == 80) return 0;
        return cell >= 72 ? cell - 71 : cell + 9;
    default:
        return cell;
    }
}

Candidates ComputeCandidates(const std::array<QString, CellCount>& texts) {
    return ::Candidates::Reset(texts);
}

} // namespace Board
