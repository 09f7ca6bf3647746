// Typing in an own puzzle through the difficulty menu, Finish and Cancel, and
// the checks the solver's bridge makes before a puzzle is accepted.
#include "PlaySupport.h"
#include "game/SolveRules.h"

using namespace PlayTest;

namespace {
// Row 0 full, column 0 below it: 16 clues of the solution grid.
const std::vector<int> Sixteen = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 18, 27, 36, 45, 54, 63};
const QString TooFew = "Proper Sudoku need 17 box.";
const QString NoSolve = "Puzzle no good - no can solve!";
QString Repeat(const char* digit, const char* where) {
    return QString("Puzzle have more than one\nnumber %1 in %2.").arg(digit, where);
}
} // namespace

class OwnPuzzleTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Play> p;

    // Opens entry mode, checks that it took, then calls forget so the checks that follow see only
    // the sounds and messages produced after entry.
    void enter() {
        p->enterOwnPuzzle();
        QVERIFY(p->f.InEntryMode());
        p->forget();
    }
    // In entry mode side button 7 is Finish; sideShown reports {7, 8} there, and button 8 is the
    // Cancel used in cancelLeavesAnEmptyBoard.
    void finish() { p->clickSide(7); }

  private slots:
    // Settings are cleared before the Play is built, so a setting left by an earlier slot cannot
    // shape the new window; cleanup drops the Play, so no slot shares one with another.
    void init() {
        GameTest::ClearSettings();
        p = std::make_unique<Play>();
    }
    void cleanup() { p.reset(); }

    // Entering with an empty board asks no question: only Box(0) is shown, empty and focused,
    // while the other 80 boxes stay hidden and the score, difficulty, option tabs and clock are
    // off.
    void entryModeOpensOnCellZero() {
        p->enterOwnPuzzle();
        frmTessary& f = p->f;
        QVERIFY(p->messages.empty()); // no puzzle on the board: nothing to ask
        QCOMPARE(p->sideShown(), (std::vector<int>{7, 8}));
        QVERIFY(f.InEntryMode());
        QCOMPARE(f.Model().PuzzleString(), QString());
        QVERIFY(p->shown(f.Cells().Box(0)));
        QCOMPARE(p->text(0), QString());
        QCOMPARE(QApplication::focusWidget(), f.Cells().Box(0));
        for (int i = 1; i < 81; ++i)
            QVERIFY(f.Cells().Box(i)->isHidden());
        // 243 labels are 81 cells times 3. l / 3 picks the cell and l % 3 the label in it, so l =
        // 7 is cell 2, label 1. Each must be shown and hold three spaces.
        for (int l = 0; l < 243; ++l) {
            QVERIFY(p->shown(f.Cells().MarkLabel(l / 3, l % 3)));
            QCOMPARE(f.Cells().MarkLabel(l / 3, l % 3)->text(), QString("   "));
        }
        QVERIFY(f.Strip().Score()->isHidden());
        QVERIFY(f.Strip().Difficulty()->isHidden());
        QVERIFY(f.Side().ShowOptionsTab()->isHidden());
        QVERIFY(f.Side().HideOptionsTab()->isHidden());
        QVERIFY(!f.ClockRunning());

        // Only the digits 1 to 9 go in, in the clue colour.
        QTest::keyClicks(f.Cells().Box(0), "a0 -");
        // The letter, the 0, the space and the minus are all dropped, so the cell is still empty.
        // The 5 then lands in the given colour and plays sound 103 once.
        QCOMPARE(p->text(0), QString());
        QTest::keyClicks(f.Cells().Box(0), "5");
        QCOMPARE(p->text(0), QString("5"));
        QCOMPARE(p->colour(0), Look::GivenColor);
        QCOMPARE(p->sounds(103), 1);
    }

    // Sixteen clues are one short: Finish shows TooFew, stays in entry mode and leaves the puzzle
    // string empty. Adding cell 72 makes 17, and the second Finish is accepted with no message.
    void tooFewCluesThenOneMore() {
        enter();
        p->typeFromSolution(Sixteen);
        p->forget();
        finish();
        QCOMPARE(p->messages, std::vector<QString>{TooFew});
        QCOMPARE(p->sounds(106), 0); // Finish itself is silent
        QVERIFY(p->f.InEntryMode());
        QCOMPARE(p->f.Model().PuzzleString(), QString());
        // A refusal must leave no override cursor behind; nullptr means none is left on the
        // application's cursor stack.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

        // The cells take clues as before, and Finish is tried again.
        p->forget();
        p->typeFromSolution({72});
        QCOMPARE(p->sounds(103), 1);
        finish();
        QVERIFY(p->messages.empty());
        QVERIFY(!p->f.InEntryMode());
        // After acceptance the side shows all nine buttons, 0 to 8, not just Finish and Cancel.
        QCOMPARE(p->sideShown(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    }

    void acceptedPuzzleStartsAsUnknown() {
        enter();
        std::vector<int> clues = Sixteen;
        clues.push_back(72);
        p->typeFromSolution(clues);
        // first takes the 17 clue digits (Solution character minus '0') and 0 elsewhere. The
        // checks below read its other cells as the solver's answer, compared with what the game
        // put on the board.
        std::vector<uint8_t> first(81, 0);
        for (int cell : clues)
            first[cell] = uint8_t(Solution[cell] - '0');
        ProgramServices::EngineSolve(first);

        // forget runs just before Finish so that the single sound 101 counted later belongs to the
        // acceptance.
        p->forget();
        finish();
        frmTessary& f = p->f;
        QVERIFY(!f.InEntryMode());
        QVERIFY(!f.Model().PuzzleChanged());
        QCOMPARE(f.Strip().Difficulty()->text(), QString("unknown"));
        QVERIFY(p->shown(f.Strip().Difficulty()));
        // An accepted own puzzle has difficulty "unknown", base points 25000 shown as the score,
        // status "pause" and a running clock.
        QCOMPARE(f.Model().BasePoints(), 25000);
        QCOMPARE(f.Strip().Score()->text(), QString("25000"));
        QCOMPARE(f.GameStatus(), QString("pause"));
        QVERIFY(f.ClockRunning());
        QCOMPARE(p->sounds(101), 1);
        QVERIFY(f.Menus().FillRandomSquare()->isEnabled());
        QVERIFY(!f.Menus().ClearSolvedSquares()->isEnabled());

        // Clues become givens, every other cell holds the solver's first
        // solution: with 17 such clues it is not the grid they came from.
        bool differs = false;
        // In PuzzleString a clue is its digit character plus 16 (a '5' is stored as 'E'), and a
        // locked given. Every other cell holds '0' plus the solver's digit and stays open for
        // typing in the entry colour.
        for (int i = 0; i < 81; ++i) {
            const bool clue = std::count(clues.begin(), clues.end(), i) > 0;
            const QChar code = f.Model().PuzzleString().at(i);
            if (clue) {
                QCOMPARE(code, QChar(Solution[i] + 16));
                QVERIFY(p->locked(i));
                QCOMPARE(p->colour(i), Look::GivenColor);
            } else {
                QCOMPARE(code, QChar('0' + first[i]));
                QVERIFY(!p->locked(i));
                QCOMPARE(p->colour(i), Look::EntryColor);
                QCOMPARE(f.Cells().Box(i)->focusPolicy(), Qt::StrongFocus);
                differs = differs || first[i] != Solution[i] - '0';
            }
        }
        QVERIFY(differs);

        // Later digits are judged against that first solution.
        int other = -1;
        // Clue cells hold letters, so isDigit limits the search to open cells. QVERIFY(differs)
        // above ensures that some open cell has a solver digit different from Solution, so other
        // is set before it is used.
        for (int i = 0; i < 81 && other < 0; ++i)
            if (f.Model().PuzzleString().at(i).isDigit() && first[i] != Solution[i] - '0')
                other = i;
        p->forget();
        // Solution's digit is refused at that cell because the game checks against the solver's
        // first solution. The solver's own digit is then accepted and shown in the entry colour.
        p->w.type(other, QString(QLatin1Char(Solution[other])));
        QCOMPARE(p->messages, std::vector<QString>{"Whoops!  That not fit."});
        p->w.type(other, QString(QChar('0' + first[other])));
        QCOMPARE(p->text(other), QString(QChar('0' + first[other])));
        QCOMPARE(p->colour(other), Look::EntryColor);

        // A clue cannot be typed over.
        p->w.open(0);
        // Cell 0 holds the clue 5 and is locked, so typing 7 there leaves it as 5.
        QTest::keyClicks(f.Cells().Box(0), "7");
        QCOMPARE(p->text(0), QString("5"));
    }

    void refusals_data() {
        // Each row gives a board of 81 characters and the single message that Finish must show for
        // it.
        QTest::addColumn<QString>("board"); // '.' empty
        QTest::addColumn<QString>("message");
        const QString e = ".........";
        // Full first row 1..8 8, eight more clues down the last column.
        QTest::newRow("8 twice in the first row") << "123456788"
                                                     "........9"
                                                     "........1"
                                                     "........2"
                                                     "........3"
                                                     "........4"
                                                     "........5"
                                                     "........6"
                                                     "........7"
                                                  << Repeat("8", "first row");
        // The last row repeats a 9; the full first column repeats an 8 (rows
        // before columns before boxes).
        QTest::newRow("row before column") << "2........"
                                              "3........"
                                              "4........"
                                              "5........"
                                              "6........"
                                              "7........"
                                              "8........"
                                              "8........"
                                              "123456799"
                                           << Repeat("9", "ninth row");
        // The first row repeats both 6 (cells 0 and 2) and 2 (cells 1 and 3). The 2 is the one
        // named, even though a 6 comes first in the row.
        QTest::newRow("2 before 6") << "626213457"
                                       "........9"
                                       "........1"
                                       "........2"
                                       "........3"
                                       "........4"
                                       "........5"
                                       "........6"
                                       "........8"
                                    << Repeat("2", "first row");
        // A repeat in a row that is not full sends the solver searching: no solution.
        QTest::newRow("repeat in an open row") << "11......."
                                                  "........9"
                                                  "........1"
                                                  "........2"
                                                  "........3"
                                                  "........4"
                                                  "........5"
                                                  "........6"
                                                  "234567.18"
                                               << NoSolve;
        // Cell 17 holds a 9, and row 0 already holds 1 to 8, so cell 8 can take no digit. Only 9
        // clues are given, yet the message is NoSolve, not TooFew.
        QTest::newRow("too few and unsolvable") << "12345678."
                                                   "........9" +
                                                       e.repeated(7)
                                                << NoSolve;
    }
    void refusals() {
        QFETCH(QString, board);
        QFETCH(QString, message);
        QCOMPARE(board.size(), 81);
        enter();
        // Only cells not marked '.' are typed. After Finish there is exactly one message, the busy
        // pointer is not up when it shows, entry mode goes on with an empty puzzle string, and
        // every typed text stays in place.
        for (int i = 0; i < 81; ++i)
            if (board[i] != '.') p->w.type(i, QString(board[i]));
        p->forget();
        finish();
        QCOMPARE(p->messages, std::vector<QString>{message});
        QVERIFY(!p->busyPointerAtMessage);
        QVERIFY(p->f.InEntryMode());
        QCOMPARE(p->f.Model().PuzzleString(), QString());
        for (int i = 0; i < 81; ++i)
            QCOMPARE(p->text(i), board[i] == '.' ? QString() : QString(board[i]));
    }

    void correctionAfterARefusal() {
        enter();
        // The first row of the solution with a 9 for its last 2, and the
        // first column below it.
        p->typeDigits({{0, '5'},
                       {1, '3'},
                       {2, '4'},
                       {3, '6'},
                       {4, '7'},
                       {5, '8'},
                       {6, '9'},
                       {7, '1'},
                       {8, '9'}});
        // The eight cells of column 0 below row 0 come from Solution. With the nine typed above,
        // that makes 17 clues, one repeat aside.
        p->typeFromSolution({9, 18, 27, 36, 45, 54, 63, 72});
        p->forget();
        finish();
        // The 9 at cell 6 and the 9 at cell 8 give the first-row repeat.
        QCOMPARE(p->messages, std::vector<QString>{Repeat("9", "first row")});

        p->forget();
        p->w.open(8);
        // Backspace clears cell 8, and typing a 2 there plays sound 103 once. The next Finish then
        // accepts the puzzle.
        QTest::keyClick(p->f.Cells().Box(8), Qt::Key_Backspace);
        QCOMPARE(p->text(8), QString());
        QTest::keyClicks(p->f.Cells().Box(8), "2");
        QCOMPARE(p->sounds(103), 1);
        finish();
        QVERIFY(p->messages.empty());
        QVERIFY(!p->f.InEntryMode());
        // The first row holds the clues 5,3,4,6,7,8,9,1,2. Each digit plus 16 gives its letter:
        // '5' gives 'E', '3' gives 'C', and so on up to '2', which gives 'B'.
        QCOMPARE(p->f.Model().PuzzleString().left(9), QString("ECDFGHIAB"));
    }

    void fullBoardOfCluesIsNoCompletion() {
        enter();
        // Typing all 81 digits of Solution in entry mode plays sound 103 each time and never 105.
        // No message appears, entry mode goes on and the clock stays stopped: a full board here is
        // not a solved game.
        for (int i = 0; i < 81; ++i)
            p->w.type(i, QString(QLatin1Char(Solution[i])));
        QCOMPARE(p->sounds(105), 0);
        QCOMPARE(p->sounds(103), 81);
        QVERIFY(p->messages.empty());
        QVERIFY(p->f.InEntryMode());
        QVERIFY(!p->f.ClockRunning());
    }

    void cancelLeavesAnEmptyBoard() {
        enter();
        p->typeFromSolution({0, 1, 2, 40});
        p->forget();
        // Cancel plays only sound 106. It leaves entry mode, hides every box and mark label,
        // empties every cell and the puzzle string, and resets the elapsed time to 0 and the clock
        // text to "0:00".
        p->clickSide(8);
        frmTessary& f = p->f;
        QCOMPARE(p->w.sounds, std::vector<int>{106});
        QVERIFY(!f.InEntryMode());
        QCOMPARE(p->sideShown(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
        for (int i = 0; i < 81; ++i) {
            QVERIFY(f.Cells().Box(i)->isHidden());
            QCOMPARE(p->text(i), QString());
            for (int k = 0; k < 3; ++k)
                QVERIFY(f.Cells().MarkLabel(i, k)->isHidden());
        }
        QCOMPARE(f.Model().PuzzleString(), QString());
        QCOMPARE(f.Model().ElapsedSeconds(), 0);
        QCOMPARE(f.Strip().Clock()->text(), QString("0:00"));
        // The options column, open here, shows the clock label again.
        QVERIFY(p->shown(f.Strip().Clock()));
        QCOMPARE(f.Strip().Score()->text(), QString("0"));
        QVERIFY(f.Strip().Score()->isHidden());
        QVERIFY(f.Strip().Option(8)->isHidden());
        QVERIFY(f.Strip().Underscore(4)->isHidden());
        // With no puzzle left, both hint items are disabled and the option tabs are shown again.
        QVERIFY(!f.Menus().FillRandomSquare()->isEnabled());
        QVERIFY(!f.Menus().ClearSolvedSquares()->isEnabled());
        QVERIFY(p->shown(f.Side().ShowOptionsTab()));
        QVERIFY(p->shown(f.Side().HideOptionsTab()));

        // A new game follows without the question, and cells take any
        // character again (a wrong one is refused by the game).
        p->forget();
        // With an empty board a new game asks no question. Outside entry mode a typed 'x' reaches
        // the game and is refused with the "Whoops" message.
        p->newEasyGame();
        QVERIFY(p->messages.empty());
        QCOMPARE(f.GameStatus(), QString("pause"));
        const int open = p->w.firstOpenCell();
        p->w.type(open, "x");
        QCOMPARE(p->messages, std::vector<QString>{"Whoops!  That not fit."});
    }

    void questionBeforeGivingUpASolvedGame() {
        p->newEasyGame();
        // Key S in the hint menu solves the easy game, so its status becomes "solved". The board
        // is kept to check that answering N changes nothing.
        p->hintMenu(Qt::Key_S);
        QCOMPARE(p->f.GameStatus(), QString("solved"));
        const QString board = p->f.Model().PuzzleString();
        p->forget();
        // answerNext sets the reply for the next question, so it must come before the
        // enterOwnPuzzle that asks it.
        p->answerNext(Qt::Key_N);
        p->enterOwnPuzzle();
        QCOMPARE(p->messages, std::vector<QString>{"Say goodbye to puzzle now?"});
        QVERIFY(!p->f.InEntryMode());
        QCOMPARE(p->f.Model().PuzzleString(), board);
        for (int i = 0; i < 81; ++i)
            QVERIFY(!p->text(i).isEmpty());

        p->forget();
        // Answering Y gives up the solved game: entry mode opens and a cell such as 40 is empty
        // again.
        p->answerNext(Qt::Key_Y);
        p->enterOwnPuzzle();
        QCOMPARE(p->messages, std::vector<QString>{"Say goodbye to puzzle now?"});
        QVERIFY(p->f.InEntryMode());
        QCOMPARE(p->text(40), QString());
    }
};

// The .moc include after this line is needed because OwnPuzzleTest declares Q_OBJECT inside this
// .cpp file.
TESSARY_GAME_TEST_MAIN(OwnPuzzleTest)
#include "gameplay_own_puzzle.moc"
