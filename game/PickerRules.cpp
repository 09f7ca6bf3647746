/*
 * Works out where the ring pictures and pad tiles go around a cell, turns pencil marks into
 * nine-character text and back, and derives each cell's candidate digits from the cell texts.
 * Reset gives every empty cell all nine digits, then RemoveImpossible strips from each of them the
 * texts found in its row, its column and its box. Each Remove*Digits helper edits only the one
 * cell at (row, column).
 */
#include "game/PickerRules.h"

namespace Pickers {

QPoint RingPlace(int k, QPoint cell) {
    static constexpr int offsets[RingPictures][2] = {
        {13, -28}, {33, -19}, {50, 1},   {50, 23}, {33, 43},
        {13, 52},  {-7, 43},  {-24, 23}, {-24, 1}, {-7, -19},
    };
    // An out-of-range k gets the cell's own corner instead of reading past the table; k = 0 at
    // (100, 100) gives (113, 72).
    if (k < 0 || k >= RingPictures) return cell;
    return cell + QPoint(offsets[k][0], offsets[k][1]);
}

QPoint PadPlace(int k, QPoint cell) {
    // The close tile lies outside the 3x3 grid, so it is handled before the grid formula.
    if (k == PadClose) return cell + QPoint(28, -17);
    // Tiles step 15 px, filled row by row; k = 4 gives column 1, row 1, so (13, 13) from the cell
    // corner.
    return cell + QPoint(-2 + 15 * (k % 3), -2 + 15 * (k / 3));
}

} // namespace Pickers

namespace Marks {

// Place d - 1 holds digit d or a blank; marks for 1 and 3 give "1 3" followed by six blanks.
QString CellText(const CellMarks& marks) {
    QString text;
    for (int d = 1; d <= 9; ++d)
        text += marks[d - 1] ? QChar('0' + d) : QChar(' ');
    return text;
}

CellMarks FromCellText(QStringView text) {
    CellMarks marks{};
    // The text's length is not checked, and '0', letters and blanks mark nothing; a repeated digit
    // just marks the same place again.
    for (QChar c : text)
        if (c >= QChar('1') && c <= QChar('9')) marks[c.unicode() - '1'] = true;
    return marks;
}

QString LabelText(const CellMarks& marks, int k) {
    // k = 1 gives places 3..5, the digits 4 to 6 or blanks.
    return CellText(marks).mid(3 * k, 3);
}

CellMarks FromCandidates(const QString& candidates) {
    // Order does not matter, since FromCellText looks at each character alone; "1379" marks 1, 3,
    // 7 and 9.
    return FromCellText(candidates);
}

} // namespace Marks

namespace Candidates {

namespace {
void RemoveTextOf(const Texts& texts, int cell, QString& possible) {
    const QString& text = texts[cell];
    // Removes every occurrence of the whole text, so a text "5" takes "12345" to "1234".
    if (!text.isEmpty()) possible.remove(text);
}
} // namespace

void RemoveRowDigits(const Texts& texts, Board::Candidates& possible, int row, int column) {
    // The loop includes the cell itself.
    for (int c = 0; c < 9; ++c)
        RemoveTextOf(texts, Board::CellIndex(row, c), possible[row][column]);
}

void RemoveColumnDigits(const Texts& texts, Board::Candidates& possible, int row, int column) {
    for (int r = 0; r < 9; ++r)
        RemoveTextOf(texts, Board::CellIndex(r, column), possible[row][column]);
}

void RemoveBoxDigits(const Texts& texts, Board::Candidates& possible, int row, int column) {
    // The box's top-left corner: row 7 gives r0 = 6, so rows 6 to 8.
    const int r0 = 3 * (row / 3), c0 = 3 * (column / 3);
    for (int r = r0; r < r0 + 3; ++r)
        for (int c = c0; c < c0 + 3; ++c)
            RemoveTextOf(texts, Board::CellIndex(r, c), possible[row][column]);
}

void RemoveImpossible(const Texts& texts, Board::Candidates& possible) {
    // One pass is enough: every removal reads cell texts, never other candidates.
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 9; ++column) {
            // A cell holding a text gets no candidates in Reset, so it is skipped here.
            if (possible[row][column].isEmpty()) continue;
            RemoveRowDigits(texts, possible, row, column);
            RemoveColumnDigits(texts, possible, row, column);
            RemoveBoxDigits(texts, possible, row, column);
        }
}

Board::Candidates Reset(const Texts& texts) {
    Board::Candidates possible;
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 9; ++column)
            possible[row][column] = texts[Board::CellIndex(row, column)].isEmpty()
                                        ? QStringLiteral("123456789")
                                        : QString();
    RemoveImpossible(texts, possible);
    return possible;
}

} // namespace Candidates
