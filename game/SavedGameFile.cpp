#include "game/SavedGameFile.h"

#include "game/BoardCode.h"
#include "game/GameModel.h"
#include "services/Numbers.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace SavedGameFile {
namespace {

const QByteArray LineEnd = QByteArrayLiteral("\r\n");

struct DifficultyRow {
    const char* word;
    int basePoints;
};
constexpr DifficultyRow Difficulties[] = {{"beginner", 25000},
                                          {"intermediate", 50000},
                                          {"advanced", 100000},
                                          {"genius", 200000},
                                          {"unknown", 25000}};

// Codes of the player's digits ("J".."R") and of the program's ("S".."[")
// lie this far above the digits themselves.
constexpr char16_t EntryOffset = 25;
constexpr char16_t FilledOffset = 34;

int ClampedWhole(const QString& text) {
    const long long value = WholeValue(text);
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

QString BoardLine(const GameModel& model) {
    const QString& puzzle = model.PuzzleString();
    QString line;
    for (int i = 0; i < Board::CellCount; ++i) {
        const Cell& cell = model.At(i);
        if (!cell.IsOpen())
            line += Board::EncodeCell(cell.kind, cell.digit);
        else
            // An open cell keeps the solution the board string knows for it.
            line += !puzzle.isEmpty() && i < puzzle.size() ? puzzle.at(i) : QChar(' ');
    }
    return line;
}

QString MarkLine(const GameModel& model) {
    QString line;
    for (int i = 0; i < Board::CellCount; ++i)
        for (int k = 0; k < Board::LabelsPerCell; ++k)
            line += model.MarkRow(i, k);
    return line;
}

} // namespace

QString WithExtension(const QString& path) {
    return path.right(Extension.size()).toLower() == Extension ? path : path + Extension;
}

QByteArray Write(const GameModel& model) {
    const QString lines[] = {BoardLine(model), QString::number(model.Score()), model.Difficulty(),
                             QString::number(model.ElapsedSeconds()), MarkLine(model)};
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + LineEnd;
    return bytes;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    // The bytes are written beside the file and take its place only once
    // complete. A read-only file stays as it is, as writing into it would.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isWritable()) return false;
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    // Unbuffered, every short write shows: a full disk or a size limit can
    // cut a write short without reporting an error.
    for (qsizetype done = 0; written && done < bytes.size();) {
        const qint64 part = file.write(bytes.constData() + done, bytes.size() - done);
        written = part > 0;
        done += written ? part : 0;
    }
    written = written && file.commit();
    if (!written) file.cancelWriting();
    return written;
}

std::optional<SavedGame> Read(const QByteArray& bytes) {
    // Only CR LF ends a line: a file of bare line feeds is one line.
    QString text = QString::fromLatin1(bytes);
    text.remove(QLatin1Char('|'));
    const QStringList fields = text.split(QStringLiteral("\r\n"));
    if (fields[0].size() < Board::CellCount) return std::nullopt;

    SavedGame game;
    game.board = fields[0].left(Board::CellCount);
    if (fields.size() > 1) game.score = ClampedWhole(fields[1]);
    if (fields.size() > 2) {
        // Compared whole: a word with blanks around it is no known word.
        const QString word = fields[2].toLower();
        for (const DifficultyRow& row : Difficulties)
            if (word == QLatin1String(row.word)) {
                game.difficulty = word;
                game.basePoints = row.basePoints;
            }
    }
    if (fields.size() > 3) game.elapsedSeconds = ClampedWhole(fields[3]);
    if (fields.size() > 4 && fields[4].size() == MarkLength) game.marks = fields[4];
    return game;
}

void Apply(const SavedGame& game, GameModel& model) {
    QString solution = game.board;
    for (QChar& code : solution) {
        const char16_t c = code.unicode();
        if (c >= u'S' && c <= u'[')
            code = QChar(c - FilledOffset);
        else if (c >= u'J' && c <= u'R')
            code = QChar(c - EntryOffset);
    }
    model.SetPuzzleString(solution);
    model.SetScore(game.score);
    model.SetDifficulty(game.difficulty, game.basePoints);
    model.SetElapsedSeconds(game.elapsedSeconds);
    if (!game.marks) return;
    // A digit anywhere among a cell's nine places counts as marked, as the
    // mark pad counts it.
    for (int i = 0; i < Board::CellCount; ++i) {
        const QString places = game.marks->mid(9 * i, 9);
        for (int d = 1; d <= 9; ++d)
            if (places.contains(QChar(u'0' + d)) != model.At(i).marks[d - 1])
                model.ToggleMark(i, d);
    }
}

} // namespace SavedGameFile
