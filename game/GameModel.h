#pragma once

#include "game/BoardCode.h"

#include <QString>

#include <array>

// The state of one game, with no widgets: every cell's kind, digit and pencil
// marks, the board string, the difficulty and points, the clock, the score and
// the status. The window changes it by moves and only draws what it holds.

using CellKind = Board::CellState;

struct Cell {
    CellKind kind = CellKind::Open;
    QChar digit;                 // the character shown; null for an open cell
    std::array<bool, 9> marks{}; // pencil marks of the digits 1..9

    bool IsOpen() const { return kind == CellKind::Open; }
    QString Text() const { return digit.isNull() ? QString() : QString(digit); }
};

// The status caption of the right-hand strip: "pause" while the game runs,
// "resume" while paused, "solved" or (solved without help) "SOLVED!" at the end.
enum class PlayStatus { None, Running, Paused, Solved, CleanSolved };

namespace StatusText {
inline const QString Running = QStringLiteral("pause");
inline const QString Paused = QStringLiteral("resume");
inline const QString Solved = QStringLiteral("solved");
inline const QString CleanSolved = QStringLiteral("SOLVED!");
} // namespace StatusText

QString TextOf(PlayStatus status);
// The status whose caption is `text`; None for any other text.
PlayStatus StatusOf(const QString& text);

class GameModel {
  public:
    enum class Entry { Refused, Accepted, Completed };

    // --- the board ------------------------------------------------------
    // Sets every cell from the board string's codes (a missing code is an
    // open cell), clears the marks; true when a program-filled code was there.
    bool SetUp(const QString& boardString);
    // Every cell open and unmarked.
    void ClearBoard();
    const Cell& At(int cell) const { return cells_[cell]; }
    void SetCell(int cell, CellKind kind, QChar digit);
    void Clear(int cell);
    // The player's character in an open or entry cell: refused when the board
    // string knows another solution there (the cell is left open), else kept;
    // Completed when no open cell is left.
    Entry Enter(int cell, QChar character);
    // Every program-filled cell opened again.
    void ClearFilled();
    std::array<QString, Board::CellCount> Texts() const;
    int DigitCount() const;
    // At least 17 cells hold a digit: enough for a proper puzzle.
    bool CluesPresent() const { return DigitCount() > 16; }
    bool AnyOpen() const;
    void ToggleMark(int cell, int digit);
    // Row k (0..2) of a cell's marks as shown: "1 3" style, blanks for unset.
    QString MarkRow(int cell, int k) const;
    void SetMarks(int cell, const std::array<bool, 9>& marks) { cells_[cell].marks = marks; }
    // Every cell's marks as one text, nine characters a cell in cell order.
    QString MarkString() const;
    // Marks from such a text; any other length than 729 changes nothing (false).
    bool SetMarkString(const QString& marks);
    // Every cell's marks become its candidates as of the last ResetPossible.
    void MarkCandidates();

    const QString& PuzzleString() const { return puzzleString_; }
    void SetPuzzleString(const QString& codes) { puzzleString_ = codes; }

    // --- difficulty, clock, score -------------------------------------
    const QString& Difficulty() const { return difficulty_; }
    int BasePoints() const { return basePoints_; }
    void SetDifficulty(const QString& word, int basePoints);
    void SetBasePoints(int basePoints) { basePoints_ = basePoints; }
    int ElapsedSeconds() const { return elapsed_; }
    void SetElapsedSeconds(int seconds) { elapsed_ = seconds; }
    // One second on: the clock wraps instead of overflowing, the score falls.
    void Tick();
    // Five minutes less one on the clock, then a tick.
    void AddTimePenalty();
    int Score() const { return score_; }
    void SetScore(int points) { score_ = points; }

    // --- the game's course ----------------------------------------------
    PlayStatus Status() const { return status_; }
    QString StatusCaption() const { return TextOf(status_); }
    void SetStatus(PlayStatus status) { status_ = status; }
    // The clock from zero, a clean solve still possible, the game running.
    void Start();
    bool CleanSolve() const { return cleanSolve_; }
    void SetCleanSolve(bool clean) { cleanSolve_ = clean; }
    bool PuzzleChanged() const { return puzzleChanged_; }
    void SetPuzzleChanged(bool changed) { puzzleChanged_ = changed; }

    // --- candidates -----------------------------------------------------
    // The digits still free for every cell, by row and column ("" for a cell
    // that holds one), as of the last ResetPossible.
    const Board::Candidates& Possible() const { return possible_; }
    void ResetPossible();

  private:
    std::array<Cell, Board::CellCount> cells_{};
    QString puzzleString_;
    QString difficulty_;
    int basePoints_ = 0;
    int elapsed_ = 0;
    int score_ = 0;
    PlayStatus status_ = PlayStatus::None;
    bool cleanSolve_ = false;
    bool puzzleChanged_ = false;
    Board::Candidates possible_{};
};
