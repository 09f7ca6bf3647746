/*
 * Works only on the 81 cell texts, row by row, and on the solver's 81-byte grid built from them.
 * The duplicate search walks rows, columns and boxes through one cell-index helper. The refusal,
 * the board string and the completeness check build on these.
 */
#include "game/SolveRules.h"

namespace SolveRules {

namespace {
// Only a text of exactly one character 1..9 counts; "12", "0" or an empty text give 0.
int DigitOf(const QString& text) {
    if (text.size() != 1) return 0;
    const QChar ch = text.at(0);
    return ch >= QLatin1Char('1') && ch <= QLatin1Char('9') ? ch.unicode() - '0' : 0;
}

// Cells of unit u of a kind: 0 rows, 1 columns, 2 boxes.
int UnitCell(int kind, int unit, int k) {
    switch (kind) {
    case 0:
        return unit * 9 + k;
    case 1:
        return unit + 9 * k;
    default: {
        // Boxes run left to right, top to bottom. For example, unit 4 gives base 12 + 18 = 30 (row
        // 3, column 3), and k = 4 then gives 30 + 9 + 1 = 40, the box's centre.
        const int base = 3 * unit + 18 * ((unit > 2) + (unit > 5));
        return base + 9 * (k / 3) + k % 3;
    }
    }
}
} // namespace

std::vector<uint8_t> GridFromTexts(const CellTexts& texts) {
    std::vector<uint8_t> grid(81, 0);
    for (int cell = 0; cell < 81; ++cell)
        grid[cell] = static_cast<uint8_t>(DigitOf(texts[cell]));
    return grid;
}

QString OrdinalWord(int index) {
    static const char* const words[9] = {"first ", "second ",  "third ",  "fourth ", "fifth ",
                                         "sixth ", "seventh ", "eighth ", "ninth "};
    return index >= 0 && index < 9 ? QString::fromLatin1(words[index]) : QString();
}

std::optional<Duplicate> FindDuplicate(const CellTexts& texts) {
    static const char* const kinds[3] = {"row", "column", "box"};
    for (int kind = 0; kind < 3; ++kind)
        for (int unit = 0; unit < 9; ++unit) {
            // The nine texts are joined into one string and each digit is counted in it. For
            // example, "5" in two cells of the third box yields digit "5" and where "third box".
            QString joined;
            for (int k = 0; k < 9; ++k)
                joined += texts[UnitCell(kind, unit, k)];
            for (int d = 1; d <= 9; ++d) {
                const QChar digit(QLatin1Char(char('0' + d)));
                if (joined.count(digit) >= 2)
                    return Duplicate{QString(digit),
                                     OrdinalWord(unit) + QString::fromLatin1(kinds[kind])};
            }
        }
    return std::nullopt;
}

QString DuplicateMessage(const Duplicate& duplicate) {
    return QStringLiteral("Puzzle have more than one\r\nnumber ") + duplicate.digit +
           QStringLiteral(" in ") + duplicate.where + QLatin1Char('.');
}

QString EntryRefusal(bool solvable, const std::function<bool()>& cluesPresent,
                     const std::function<std::optional<Duplicate>()>& findDuplicate) {
    if (!solvable) return NoSolveMessage;
    if (!cluesPresent()) return TooFewMessage;
    if (const auto duplicate = findDuplicate()) return DuplicateMessage(*duplicate);
    return QString();
}

bool IsClueText(const QString& text) {
    return DigitOf(text) != 0;
}

QString AcceptedBoardString(const CellTexts& texts, const std::vector<uint8_t>& solved) {
    QString board;
    board.reserve(81);
    for (int cell = 0; cell < 81; ++cell) {
        if (!texts[cell].isEmpty()) {
            // Shifts the clue's first character by 16 code points, so '9' becomes 'I'.
            board += QChar(texts[cell].at(0).unicode() + 16);
        } else {
            // Where the grid is shorter than 81 the cell counts as unsolved and gets a blank.
            const int digit = cell < int(solved.size()) ? solved[cell] : 0;
            board += digit >= 1 && digit <= 9 ? QChar(QLatin1Char(char('0' + digit)))
                                              : QChar(QLatin1Char(' '));
        }
    }
    return board;
}

bool CompletesBoard(const CellTexts& texts, const std::vector<uint8_t>& solved) {
    CellTexts completed = texts;
    for (int cell = 0; cell < 81; ++cell) {
        if (!texts[cell].isEmpty()) continue;
        const int digit = cell < int(solved.size()) ? solved[cell] : 0;
        // A single empty cell the solver left at 0 is enough to reject the whole grid.
        if (digit < 1 || digit > 9) return false;
        completed[cell] = QString::number(digit);
    }
    // Cells holding other text, such as "0", keep it and are never counted by the repeat search,
    // so only digits 1..9 can make the completed board fail.
    return !FindDuplicate(completed);
}

} // namespace SolveRules
