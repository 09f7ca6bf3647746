/*
 * Holds one game's board, marks, clock and status, and applies moves to them. SetUp decodes the
 * board string into cells and keeps the string, and Enter checks each typed character against it.
 * Marks are kept per cell and are packed to and from one text through Marks. Tick and
 * AddTimePenalty advance the clock and rescore it through Board. MarkCandidates reads what the
 * last ResetPossible stored, so ResetPossible has to run first.
 */
#include "game/GameModel.h"

#include "game/PickerRules.h"

#include <algorithm>
#include <limits>

// Only None has no caption, so it maps to an empty string.
QString TextOf(PlayStatus status) {
    switch (status) {
    case PlayStatus::Running:
        return StatusText::Running;
    case PlayStatus::Paused:
        return StatusText::Paused;
    case PlayStatus::Solved:
        return StatusText::Solved;
    case PlayStatus::CleanSolved:
        return StatusText::CleanSolved;
    case PlayStatus::None:
        break;
    }
    return QString();
}

PlayStatus StatusOf(const QString& text) {
    // Only the four statuses with a caption are tried, so an empty or unknown text falls through
    // to None.
    for (PlayStatus status :
         {PlayStatus::Running, PlayStatus::Paused, PlayStatus::Solved, PlayStatus::CleanSolved})
        if (text == TextOf(status)) return status;
    return PlayStatus::None;
}

bool GameModel::SetUp(const QString& boardString) {
    bool anyFilled = false;
    for (int i = 0; i < Board::CellCount; ++i) {
        // Positions past the end of the string decode as ' '. A 30-character string leaves cells
        // 30 and on open, and a longer string's extra characters reach only puzzleString_.
        const QChar code = i < boardString.size() ? boardString.at(i) : QChar(' ');
        const Board::CellCode decoded = Board::DecodeCell(code);
        // Each cell's marks restart all unset.
        cells_[i] = Cell{decoded.state, decoded.digit, {}};
        anyFilled = anyFilled || decoded.state == CellKind::Filled;
    }
    puzzleString_ = boardString;
    return anyFilled;
}

void GameModel::ClearBoard() {
    cells_.fill(Cell{});
}

void GameModel::SetCell(int cell, CellKind kind, QChar digit) {
    // The digit is null exactly when the kind is Open: a null digit forces Open, and an Open kind
    // drops any digit passed in.
    cells_[cell].kind = digit.isNull() ? CellKind::Open : kind;
    cells_[cell].digit = cells_[cell].kind == CellKind::Open ? QChar() : digit;
}

void GameModel::Clear(int cell) {
    SetCell(cell, CellKind::Open, QChar());
}

GameModel::Entry GameModel::Enter(int cell, QChar character) {
    // A refused character also wipes any earlier entry in the cell.
    if (Board::IsRefused(puzzleString_, cell, QString(character))) {
        Clear(cell);
        return Entry::Refused;
    }
    SetCell(cell, CellKind::Entry, character);
    return AnyOpen() ? Entry::Accepted : Entry::Completed;
}

void GameModel::ClearFilled() {
    for (Cell& cell : cells_)
        if (cell.kind == CellKind::Filled) cell = Cell{};
}

std::array<QString, Board::CellCount> GameModel::Texts() const {
    std::array<QString, Board::CellCount> texts;
    for (int i = 0; i < Board::CellCount; ++i)
        texts[i] = cells_[i].Text();
    return texts;
}

int GameModel::DigitCount() const {
    return static_cast<int>(
        std::count_if(cells_.begin(), cells_.end(), [](const Cell& c) { return !c.IsOpen(); }));
}

bool GameModel::AnyOpen() const {
    return std::any_of(cells_.begin(), cells_.end(), [](const Cell& c) { return c.IsOpen(); });
}

void GameModel::ToggleMark(int cell, int digit) {
    // Digits outside 1..9 are ignored; the cell index is not checked.
    if (digit < 1 || digit > 9) return;
    bool& mark = cells_[cell].marks[digit - 1];
    mark = !mark;
}

QString GameModel::MarkRow(int cell, int k) const {
    QString row;
    // Row k holds digits 3k+1 to 3k+3. For example, k = 1 with marks 4 and 6 gives "4 6".
    for (int d = 3 * k + 1; d <= 3 * k + 3; ++d)
        row += cells_[cell].marks[d - 1] ? QChar('0' + d) : QChar(' ');
    return row;
}

QString GameModel::MarkString() const {
    QString text;
    text.reserve(Marks::StringLength);
    for (const Cell& cell : cells_)
        text += Marks::CellText(cell.marks);
    return text;
}

bool GameModel::SetMarkString(const QString& marks) {
    // The length is checked before any cell changes, so a bad text leaves every mark as it was.
    if (marks.size() != Marks::StringLength) return false;
    for (int i = 0; i < Board::CellCount; ++i)
        cells_[i].marks =
            Marks::FromCellText(QStringView(marks).mid(i * Marks::CellLength, Marks::CellLength));
    return true;
}

void GameModel::MarkCandidates() {
    for (int i = 0; i < Board::CellCount; ++i)
        cells_[i].marks = Marks::FromCandidates(possible_[i / 9][i % 9]);
}

void GameModel::SetDifficulty(const QString& word, int basePoints) {
    difficulty_ = word;
    basePoints_ = basePoints;
}

void GameModel::Tick() {
    elapsed_ = Board::NextTick(elapsed_);
    // The score is recomputed from the new elapsed time and the base points, not lowered step by
    // step.
    score_ = Board::ScoreAt(elapsed_, basePoints_);
}

void GameModel::AddTimePenalty() {
    // At the very top of the count the penalty stops at the clock's last
    // second, so the tick that follows wraps to 0 as a plain tick would.
    const long long added = static_cast<long long>(elapsed_) + 299;
    // For example, 100 seconds becomes 399 here, and Tick then moves it on and rescores it.
    elapsed_ = static_cast<int>(std::min<long long>(added, std::numeric_limits<int>::max() - 1));
    Tick();
}

void GameModel::Start() {
    elapsed_ = 0;
    // The cells and score are left as they are; the score follows at the next Tick.
    cleanSolve_ = true;
    status_ = PlayStatus::Running;
}

void GameModel::ResetPossible() {
    // These candidates come from the cells as they are now, and they go stale after later moves
    // until this runs again.
    possible_ = Board::ComputeCandidates(Texts());
}
