#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class GameModel;

// The saved-game file: five lines, each ending in CR LF, of single-byte
// characters: the board's 81 cell codes, the score, the difficulty word, the
// elapsed seconds and the 729 characters of the pencil marks (nine per cell,
// digit d at place d). Other builds of the game read and write the same bytes.
namespace SavedGameFile {

inline const QString Extension = QStringLiteral(".tsy");
// A saved game is well under a kilobyte; anything far larger is no saved game
// and is not read into memory.
constexpr qint64 MaxBytes = 64 * 1024;
constexpr int MarkLength = 81 * 9;

// `path` with ".tsy" appended unless its last four characters already are
// ".tsy" in any letter case.
QString WithExtension(const QString& path);

// The file's bytes for the game in `model`.
QByteArray Write(const GameModel& model);

// Writes `bytes` to the file at `path` so that the file holds either its old
// content or all of `bytes`, whenever the writing stops (a kill, a full disk,
// a failed write). A read-only file is left as it is. False when the bytes
// did not all get there.
bool WriteFile(const QString& path, const QByteArray& bytes);

// A saved game as read, before it goes onto the board.
struct SavedGame {
    QString board;      // the 81 cell codes, as the board set-up decodes them
    int score = 0;      // 0 when the line is missing
    QString difficulty; // a known word, or "" (then no base points)
    int basePoints = 0;
    int elapsedSeconds = 0;
    std::optional<QString> marks; // only a mark string of the full length
};

// Reads the file's bytes: every '|' is dropped, lines end at CR LF (so a file
// of LF endings is one line), lines past the fifth are ignored. Nothing when
// the first line holds fewer than 81 codes; a longer first line is cut to 81,
// so that the board string always holds one code per cell.
std::optional<SavedGame> Read(const QByteArray& bytes);

// Puts a read game into `model` once its board is set up from `game.board`:
// the board string with every entered or filled digit turned back into the
// cell's solution digit, the score, difficulty, clock and marks.
void Apply(const SavedGame& game, GameModel& model);

} // namespace SavedGameFile
