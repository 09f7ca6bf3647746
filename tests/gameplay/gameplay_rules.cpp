// Plain rules behind solving, own puzzles, hints and the side buttons.
#include "game/HintRules.h"
#include "game/SideNavRules.h"
#include "game/SolveRules.h"

#include <QTest>

using namespace SolveRules;
using HintRules::HintEvent;
using SideNavRules::SideAction;

namespace {
// Texts of a board given as 81 characters, '.' for an empty cell.
CellTexts Texts(const char* board) {
    // Only cells whose character is not '.' are assigned, so the '.' cells keep their default
    // empty text.
    CellTexts texts;
    for (int i = 0; i < 81; ++i)
        if (board[i] != '.') texts[i] = QString(QLatin1Char(board[i]));
    return texts;
}

// Removing '|' lets rows be written with separators. The callers still check that 81 characters
// remain.
QString Board(const QString& rows) {
    QString board = rows;
    board.remove(QLatin1Char('|'));
    return board;
}
} // namespace

class RulesTest : public QObject {
    Q_OBJECT
  private slots:
    // Only "5" and "9" become their digits. "0", "A", a space and the unset cell 4 all become 0,
    // and the grid always has 81 entries.
    void gridTakesOnlyDigitsOneToNine() {
        CellTexts texts;
        texts[0] = "5";
        texts[1] = "0";
        texts[2] = "A";
        texts[3] = " ";
        texts[80] = "9";
        const std::vector<uint8_t> grid = GridFromTexts(texts);
        QCOMPARE(grid.size(), size_t(81));
        QCOMPARE(int(grid[0]), 5);
        QCOMPARE(int(grid[1]), 0);
        QCOMPARE(int(grid[2]), 0);
        QCOMPARE(int(grid[3]), 0);
        QCOMPARE(int(grid[4]), 0);
        QCOMPARE(int(grid[80]), 9);
    }

    void ordinalWords() {
        // Each word keeps a trailing space, and index 0 is "first ", so OrdinalWord runs from 0 to
        // 8.
        const QStringList words = {"first ", "second ",  "third ",  "fourth ", "fifth ",
                                   "sixth ", "seventh ", "eighth ", "ninth "};
        for (int i = 0; i < 9; ++i)
            QCOMPARE(OrdinalWord(i), words[i]);
    }

    void duplicateOrder_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("digit");
        QTest::addColumn<QString>("where");
        const QString empty9 = ".........";
        // Each board yields one Duplicate, and its digit and where are compared. A box is counted
        // across and then down, so box 2 covers rows 0 to 2 and columns 6 to 8.
        QTest::newRow("full first row ending 8 8") << Board("123456788" + empty9.repeated(8)) << "8"
                                                   << "first row";
        // Row 8 holds two 3s; column 0 holds two 7s: the row is named.
        QTest::newRow("row before column")
            << Board("7........|" + empty9.repeated(6) + "|7........|3.3......") << "3"
            << "ninth row";
        // Both 6 and 2 repeat in row 0, and the 2 is named. This matches the own-puzzle refusal
        // that has the same board.
        QTest::newRow("2 before 6 in a row") << Board("6262....." + empty9.repeated(8)) << "2"
                                             << "first row";
        // The 4s share column 4 but lie in boxes 1 and 7, so only the column test finds them.
        QTest::newRow("column only")
            << Board("....4....|" + empty9.repeated(7) + "|....4....") << "4"
            << "fifth column";
        // Cells 6 and 16 lie in different rows and columns but both in box 2, which is named
        // "third box".
        QTest::newRow("5 twice in box 2")
            << Board("......5..|.......5.|" + empty9.repeated(7)) << "5"
            << "third box";
        // The 1s lie at row 6, column 6 and row 8, column 8, which is only box 8.
        QTest::newRow("last box") << Board(empty9.repeated(6) + "|......1..|" + empty9 +
                                           "|........1")
                                  << "1"
                                  << "ninth box";
        // The 9s at row 3, column 3 and row 4, column 4 lie in box 4 only.
        QTest::newRow("box 4") << Board(empty9.repeated(3) + "...9.....|....9....|" +
                                        empty9.repeated(4))
                               << "9"
                               << "fifth box";
    }
    void duplicateOrder() {
        QFETCH(QString, board);
        QFETCH(QString, digit);
        QFETCH(QString, where);
        QCOMPARE(board.size(), 81);
        // The board is converted to Latin-1 because Texts reads a char array of 81 characters.
        const auto found = FindDuplicate(Texts(board.toLatin1().constData()));
        QVERIFY(found.has_value());
        QCOMPARE(found->digit, digit);
        QCOMPARE(found->where, where);
    }

    void noDuplicateOnAValidBoard() {
        const char* solved = "534678912672195348198342567859761423426853791"
                             "713924856961537284287419635345286179";
        // A valid full grid and a CellTexts with nothing set both give no duplicate.
        QVERIFY(!FindDuplicate(Texts(solved)).has_value());
        QVERIFY(!FindDuplicate(CellTexts{}).has_value());
    }

    void messages() {
        // DuplicateMessage joins its two lines with "\r\n" and places digit and where in that
        // order.
        QCOMPARE(DuplicateMessage({"5", "third box"}),
                 QString("Puzzle have more than one\r\nnumber 5 in third box."));
        QCOMPARE(NoSolveMessage, QString("Puzzle no good - no can solve!"));
        QCOMPARE(TooFewMessage, QString("Proper Sudoku need 17 box."));
    }

    void refusalOrder_data() {
        QTest::addColumn<bool>("solvable");
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<QString>("message");
        const QString repeat = "Puzzle have more than one\r\nnumber 8 in first row.";
        // Rows list the three inputs of EntryRefusal. Solvable is checked first, then the second
        // callable (false gives TooFew), then the duplicate callable. When all pass, the result is
        // an empty string.
        QTest::newRow("everything wrong") << false << false << true << NoSolveMessage;
        QTest::newRow("too few, unsolvable") << false << false << false << NoSolveMessage;
        QTest::newRow("too few with a repeat") << true << false << true << TooFewMessage;
        QTest::newRow("repeat") << true << true << true << repeat;
        QTest::newRow("accepted") << true << true << false << QString();
    }
    void refusalOrder() {
        QFETCH(bool, solvable);
        QFETCH(bool, present);
        QFETCH(bool, repeat);
        QFETCH(QString, message);
        // Each call to the presence check adds 1 and each call to the duplicate check adds 10. So
        // 0 means neither was called, 1 means only the first was, and 11 means each was called
        // once.
        int asked = 0; // later checks are not asked once one refuses
        const auto refusal = EntryRefusal(
            solvable, [&] { return ++asked, present; },
            [&]() -> std::optional<Duplicate> {
                asked += 10;
                if (repeat) return Duplicate{"8", "first row"};
                return std::nullopt;
            });
        QCOMPARE(refusal, message);
        QCOMPARE(asked, !solvable ? 0 : !present ? 1 : 11);
    }

    void clueTexts() {
        // Only one character from 1 to 9 counts as a clue. Empty text, 0, a letter, a space, two
        // digits and a minus are all refused.
        for (const char* ok : {"1", "5", "9"})
            QVERIFY(IsClueText(ok));
        for (const char* bad : {"", "0", "a", " ", "12", "-"})
            QVERIFY2(!IsClueText(bad), bad);
    }

    void acceptedBoardString() {
        CellTexts texts;
        texts[0] = "1";
        texts[40] = "9";
        texts[80] = "5";
        std::vector<uint8_t> solved(81, 3);
        solved[0] = 1;
        solved[40] = 9;
        solved[80] = 5;
        solved[7] = 0; // left unsolved
        // Text cells become their digit plus 16 ('1' gives 'A', '9' gives 'I', '5' gives 'E').
        // Other cells take '0' plus the solved digit, and a solved 0 gives a space.
        const QString board = AcceptedBoardString(texts, solved);
        QCOMPARE(board.size(), 81);
        QCOMPARE(board.at(0), QChar('A'));
        QCOMPARE(board.at(40), QChar('I'));
        QCOMPARE(board.at(80), QChar('E'));
        QCOMPARE(board.at(1), QChar('3'));
        QCOMPARE(board.at(7), QChar(' '));
    }

    // Three cells of a valid grid are emptied and given solver digits. The board is complete only
    // when every empty cell gets a non-zero digit and no repeat results.
    void completesBoard() {
        const char* full = "534678912672195348198342567859761423426853791"
                           "713924856961537284287419635345286179";
        CellTexts texts = Texts(full);
        std::vector<uint8_t> solved(81, 0);
        for (int cell : {0, 40, 80}) {
            solved[cell] = uint8_t(texts[cell].toInt());
            texts[cell].clear();
        }
        QVERIFY(CompletesBoard(texts, solved));
        solved[40] = 0; // left unsolved
        QVERIFY(!CompletesBoard(texts, solved));
        // 5 is the digit that full holds at cell 40, so the board is whole again.
        solved[40] = 5;
        QVERIFY(CompletesBoard(texts, solved));
        // full holds a 9 at cell 80, so a 5 there repeats the 5 already in the last row.
        solved[80] = 5; // a 5 twice in the last row
        QVERIFY(!CompletesBoard(texts, solved));
    }

    void fillableCells() {
        CellTexts texts;
        for (int i = 0; i < 81; ++i)
            texts[i] = "1";
        // Cells 3, 10, 50 and 80 are empty. Of these, only cells with a digit in the puzzle string
        // can be filled, and the result comes in cell order.
        texts[3] = texts[10] = texts[50] = texts[80] = "";
        QString puzzle(81, QChar('A'));
        puzzle[3] = '4';
        puzzle[10] = ' '; // no known solution
        puzzle[50] = '7';
        puzzle[80] = '2';
        QCOMPARE(HintRules::FillableCells(texts, puzzle), (std::vector<int>{3, 50, 80}));
        // Cells at or past the puzzle string's length are skipped, so left(60) drops cell 80, and
        // an empty puzzle string gives no cells.
        QCOMPARE(HintRules::FillableCells(texts, puzzle.left(60)), (std::vector<int>{3, 50}));
        QCOMPARE(HintRules::FillableCells(texts, QString()), std::vector<int>{});
    }

    void pickSquare_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("position");
        // The pick is position floor(n * r): 10 * 0.35 = 3.5 gives 3, 2 * 0.5 = 1 gives 1, and 2 *
        // 0.4999 = 0.9998 gives 0.
        QTest::newRow("one, r 0") << 1 << 0.0 << 0;
        QTest::newRow("one, r near 1") << 1 << 0.9999 << 0;
        QTest::newRow("two, r just under half") << 2 << 0.4999 << 0;
        QTest::newRow("two, r half") << 2 << 0.5 << 1;
        QTest::newRow("ten, r 0.35") << 10 << 0.35 << 3;
        QTest::newRow("ten, r near 1") << 10 << 0.99999 << 9;
    }
    void pickSquare() {
        QFETCH(int, n);
        QFETCH(double, r);
        QFETCH(int, position);
        std::vector<int> cells;
        // The cells are 10 + 7i, so position 3 picks cell 31. This checks that the returned value
        // is the cell number, not the position.
        for (int i = 0; i < n; ++i)
            cells.push_back(10 + 7 * i);
        QCOMPARE(HintRules::PickSquare(cells, r), cells[position]);
    }
    // An empty list gives -1 for any r.
    void pickSquareOfNothing() { QCOMPARE(HintRules::PickSquare({}, 0.5), -1); }

    void hintItemStates_data() {
        QTest::addColumn<int>("event");
        QTest::addColumn<bool>("hadFilled");
        // ItemsAfter gives an optional bool for each item, and code maps it to 0, 1 or -1 for
        // unset. An unset value means the item keeps its current state.
        QTest::addColumn<int>("fill"); // 0 disabled, 1 enabled, -1 unchanged
        QTest::addColumn<int>("clear");
        QTest::newRow("start-up") << int(HintEvent::StartUp) << false << 0 << 0;
        QTest::newRow("set-up, no filled") << int(HintEvent::BoardSetUp) << false << 1 << 0;
        // In these rows hadFilled matters only after BoardSetUp, where it decides whether the
        // clear item is enabled.
        QTest::newRow("set-up, filled") << int(HintEvent::BoardSetUp) << true << 1 << 1;
        QTest::newRow("own accepted") << int(HintEvent::OwnPuzzleAccepted) << false << 1 << 0;
        QTest::newRow("own cancelled") << int(HintEvent::OwnPuzzleCancelled) << false << 0 << 0;
        QTest::newRow("filled, more left") << int(HintEvent::SquareFilled) << false << -1 << 1;
        QTest::newRow("last filled") << int(HintEvent::LastSquareFilled) << false << 0 << -1;
        QTest::newRow("nothing to fill") << int(HintEvent::NoSquareToFill) << false << 0 << -1;
        QTest::newRow("cleared") << int(HintEvent::SolvedCleared) << false << 1 << 0;
        QTest::newRow("solved") << int(HintEvent::PuzzleSolved) << false << -1 << 1;
    }
    void hintItemStates() {
        QFETCH(int, event);
        QFETCH(bool, hadFilled);
        QFETCH(int, fill);
        QFETCH(int, clear);
        const auto items = HintRules::ItemsAfter(HintEvent(event), hadFilled);
        auto code = [](const std::optional<bool>& v) { return v ? int(*v) : -1; };
        QCOMPARE(code(items.fillRandomSquare), fill);
        QCOMPARE(code(items.clearSolvedSquares), clear);
    }

    void sideSteps_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("highs");
        QTest::addColumn<int>("sound");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("closeHighs");
        const auto A = [](SideAction a) { return int(a); };
        const QString none;
        // StepFor turns a side index, whether a puzzle is present, the game status and whether
        // high scores are shown into a sound, an action, a message and a flag for closing the high
        // scores.
        QTest::newRow("0 create") << 0 << false << none << false << 107
                                  << A(SideAction::DifficultyMenu) << none << false;
        QTest::newRow("0 create in a game") << 0 << true << "pause" << false << 107
                                            << A(SideAction::DifficultyMenu) << none << false;
        QTest::newRow("1 load, highs shown")
            << 1 << false << none << true << 106 << A(SideAction::OpenGame) << none << true;
        QTest::newRow("2 save") << 2 << true << "pause" << false << 106 << A(SideAction::SaveGame)
                                << none << false;
        // Save, print and hint with no puzzle play no sound and return a Message action with the
        // text to show.
        QTest::newRow("2 save, no puzzle")
            << 2 << false << none << false << 0 << A(SideAction::Message)
            << "How to save when\r\nno puzzle exist?" << false;
        QTest::newRow("3 print") << 3 << true << "SOLVED!" << false << 106
                                 << A(SideAction::PrintBoard) << none << false;
        QTest::newRow("3 print, no puzzle")
            << 3 << false << none << false << 0 << A(SideAction::Message)
            << "Why to print with no puzzle?" << false;
        QTest::newRow("4 hint menu")
            << 4 << true << "pause" << false << 107 << A(SideAction::HintMenu) << none << false;
        QTest::newRow("4 no puzzle")
            << 4 << false << "pause" << false << 0 << A(SideAction::Message)
            << "How to solve with no puzzle?" << false;
        // Hint with status "solved" or "SOLVED!" does nothing and plays no sound.
        QTest::newRow("4 solved") << 4 << true << "solved" << false << 0 << A(SideAction::Nothing)
                                  << none << false;
        QTest::newRow("4 SOLVED!")
            << 4 << true << "SOLVED!" << false << 0 << A(SideAction::Nothing) << none << false;
        // With no puzzle, status "Solved" does nothing and closes the high scores, while "pause"
        // with no puzzle gives the no-puzzle message.
        QTest::newRow("4 old status, empty board")
            << 4 << false << "Solved" << true << 0 << A(SideAction::Nothing) << none << true;
        // Button 5 switches the high scores between shown and hidden and does not set the close
        // flag.
        QTest::newRow("5 highs shown")
            << 5 << true << none << true << 106 << A(SideAction::HideHighScores) << none << false;
        QTest::newRow("5 highs hidden")
            << 5 << true << none << false << 106 << A(SideAction::ShowHighScores) << none << false;
        QTest::newRow("6 help, highs shown")
            << 6 << false << none << true << 106 << A(SideAction::ShowHelp) << none << true;
        // Finish plays no sound, while Cancel plays 106.
        QTest::newRow("7 finish") << 7 << false << none << false << 0
                                  << A(SideAction::AcceptEntered) << none << false;
        QTest::newRow("8 cancel") << 8 << false << none << false << 106
                                  << A(SideAction::CancelEntered) << none << false;
        // Any index outside 0 to 8, such as 9 or -1, does nothing and plays no sound. The close
        // flag then simply follows highs in these rows.
        QTest::newRow("9 nothing")
            << 9 << true << none << true << 0 << A(SideAction::Nothing) << none << true;
        QTest::newRow("-1 nothing")
            << -1 << true << none << false << 0 << A(SideAction::Nothing) << none << false;
    }
    void sideSteps() {
        QFETCH(int, index);
        QFETCH(bool, present);
        QFETCH(QString, status);
        QFETCH(bool, highs);
        QFETCH(int, sound);
        QFETCH(int, action);
        QFETCH(QString, message);
        QFETCH(bool, closeHighs);
        const auto step = SideNavRules::StepFor(index, present, status, highs);
        QCOMPARE(step.sound, sound);
        QCOMPARE(int(step.action), action);
        QCOMPARE(step.message, message);
        QCOMPARE(step.closeHighScores, closeHighs);
    }
};

// QTEST_APPLESS_MAIN builds no QApplication, so these rules are tested without any widgets.
QTEST_APPLESS_MAIN(RulesTest)
#include "gameplay_rules.moc"
