// The hint menu opened by the Solve button: random squares with their
// penalty, taking them back, solving the board, and when its items are enabled.
#include "PlaySupport.h"

#include <QCursor>
#include <QGuiApplication>

using namespace PlayTest;

// Each test gets a fresh Play from init() and reaches the hint menu through p->hintMenu with the
// item's access letter: R fills a random square, C clears the filled squares, S solves the board.
class HintsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Play> p;

    // A beginner game whose clock stands still, so the test owns the seconds.
    void game(int seconds = 0) {
        // The seconds are written through reload, after the new game exists, so the clock reads
        // exactly the given value when the test begins.
        p->newEasyGame();
        p->w.reload([seconds](GameModel& game) { game.SetElapsedSeconds(seconds); });
        // Drops the sounds and messages recorded so far, so later checks such as the one on
        // p->w.sounds see only what the hint itself caused.
        p->forget();
    }
    // Collects the cells a hint has filled: those that hold a digit drawn in FilledColor, scanned
    // over all 81 cells of the 9 by 9 board.
    std::vector<int> blueCells() const {
        std::vector<int> cells;
        for (int i = 0; i < 81; ++i)
            if (!p->text(i).isEmpty() && p->colour(i) == Look::FilledColor) cells.push_back(i);
        return cells;
    }
    bool fillEnabled() const { return p->f.Menus().FillRandomSquare()->isEnabled(); }
    bool clearEnabled() const { return p->f.Menus().ClearSolvedSquares()->isEnabled(); }

  private slots:
    // Clearing the stored settings before building Play means every test starts from the same
    // defaults.
    void init() {
        GameTest::ClearSettings();
        p = std::make_unique<Play>();
    }
    void cleanup() { p.reset(); }

    // Before any game exists, only Solve is enabled; a new puzzle enables Fill but not Clear,
    // since nothing has been filled yet.
    void itemsAtStartAndForANewPuzzle() {
        QVERIFY(!fillEnabled());
        QVERIFY(!clearEnabled());
        QVERIFY(p->f.Menus().SolvePuzzle()->isEnabled());
        game();
        QVERIFY(fillEnabled());
        QVERIFY(!clearEnabled());
    }

    // One fill adds 300 seconds: the game starts at 100, and 100 + 300 = 400 s shows as 6:40.
    void randomSquareCostsThreeHundredSeconds() {
        game(100);
        const size_t open = p->openCells().size();
        p->hintMenu(Qt::Key_R);
        const std::vector<int> blue = blueCells();
        QCOMPARE(blue.size(), size_t(1));
        const int cell = blue[0];
        // The puzzle string holds each cell's solution, so the revealed digit must match the
        // character at that cell.
        QCOMPARE(p->text(cell), QString(p->f.Model().PuzzleString().at(cell)));
        QVERIFY(p->locked(cell));
        QVERIFY(p->shown(p->f.Cells().Box(cell)));
        QCOMPARE(p->openCells().size(), open - 1);
        QCOMPARE(p->f.Strip().Clock()->text(), QString("6:40"));
        QCOMPARE(p->f.Strip().Score()->text(), QString("22216"));
        // The menu sound comes first, then the fill's own sound.
        QCOMPARE(p->w.sounds, (std::vector<int>{107, 104}));
        QVERIFY(!p->f.Model().CleanSolve());
        QVERIFY(fillEnabled());
        QVERIFY(clearEnabled());
        // A board with open cells left stays in play after a fill, so the status reads pause.
        QCOMPARE(p->f.GameStatus(), QString("pause"));
    }

    // Hints are not player edits, so neither a fill nor a clear may mark the puzzle as changed.
    void hintsKeepTheChangedFlag() {
        game();
        // Saving first means a changed flag seen later could only come from the hints.
        p->w.save();
        p->hintMenu(Qt::Key_R);
        QVERIFY(!p->f.Model().PuzzleChanged());
        p->hintMenu(Qt::Key_C);
        QVERIFY(!p->f.Model().PuzzleChanged());
    }

    // Two fills on two open cells: 50 + 2 × 300 = 650 s, which shows as 10:50.
    void lastSquaresEndTheGameSolved() {
        game(50);
        p->typeAllBut(2);
        const std::vector<int> lastTwo = p->openCells();
        QCOMPARE(lastTwo.size(), size_t(2));
        p->forget();

        p->hintMenu(Qt::Key_R);
        QCOMPARE(p->openCells().size(), size_t(1));
        // The first fill must land on one of the two cells that were left open.
        QVERIFY(std::count(lastTwo.begin(), lastTwo.end(), blueCells()[0]) == 1);
        QCOMPARE(p->f.GameStatus(), QString("pause"));
        QVERIFY(fillEnabled());

        // The second fill takes the last open cell, so the board ends solved and the clock stops,
        // but without the completion that typing would bring.
        p->hintMenu(Qt::Key_R);
        QVERIFY(p->openCells().empty());
        QCOMPARE(p->f.GameStatus(), QString("solved"));
        QVERIFY(!p->f.ClockRunning());
        QVERIFY(!fillEnabled());
        QVERIFY(clearEnabled()); // unchanged by the last fill
        // No completion: no sound 105, no name prompt, no message at all.
        QVERIFY(p->messages.empty());
        QCOMPARE(p->sounds(105), 0);
        // Each fill plays sound 104 once, so two fills give a count of 2.
        QCOMPARE(p->sounds(104), 2);
        QCOMPARE(p->f.Strip().Clock()->text(), QString("10:50"));
        QCOMPARE(p->f.Strip().Score()->text(), QString("20480")); // what 650 s leave of 25000
    }

    // Unlike the case above, a player who types the last digit completes the game, even after a
    // fill had been used.
    void typedCompletionAfterAFillIsSolvedAndAsksForAName() {
        game();
        p->hintMenu(Qt::Key_R);
        p->forget();
        p->typeAllBut(0);
        QCOMPARE(p->f.GameStatus(), QString("solved"));
        QCOMPARE(p->sounds(105), 1);
        QCOMPARE(p->messages, std::vector<QString>{frmMessage::NamePrompt});
    }

    // Two fills and one typed digit, so the clear must tell blue digits apart from the player's
    // digit and from the givens.
    void clearingTakesBackOnlyTheBlueDigits() {
        game();
        p->hintMenu(Qt::Key_R);
        p->hintMenu(Qt::Key_R);
        const std::vector<int> blue = blueCells();
        QCOMPARE(blue.size(), size_t(2));
        const int mine = p->openCells().front();
        p->w.type(mine, p->w.solution(mine));
        // The givens, read in cell order, let the test show afterwards that the clear left them
        // untouched.
        QString givens;
        for (int i = 0; i < 81; ++i)
            if (p->colour(i) == Look::GivenColor) givens += p->text(i);
        const int seconds = p->f.Model().ElapsedSeconds();
        p->forget();

        p->hintMenu(Qt::Key_C);
        for (int cell : blue) {
            QCOMPARE(p->text(cell), QString());
            QVERIFY(p->f.Cells().Box(cell)->isHidden());
            QVERIFY(!p->locked(cell));
            QCOMPARE(p->colour(cell), Look::EntryColor);
        }
        QVERIFY(blueCells().empty());
        QCOMPARE(p->text(mine), p->w.solution(mine));
        QString givensAfter;
        for (int i = 0; i < 81; ++i)
            if (p->colour(i) == Look::GivenColor) givensAfter += p->text(i);
        QCOMPARE(givensAfter, givens);
        QCOMPARE(p->f.Model().ElapsedSeconds(), seconds); // the penalties stay
        // Two fills at 300 seconds each, from a start at 0, give at least 600 seconds, and the
        // clear must not give them back.
        QVERIFY(seconds >= 600);
        QVERIFY(fillEnabled());
        QVERIFY(!clearEnabled());
        QCOMPARE(p->w.sounds, std::vector<int>{107}); // the menu's sound only

        // A cleared cell takes the player's digit again.
        p->w.type(blue[0], p->w.solution(blue[0]));
        // The cleared cell takes typing again and shows the digit in the player's colour, with the
        // typing sound 103.
        QCOMPARE(p->text(blue[0]), p->w.solution(blue[0]));
        QCOMPARE(p->colour(blue[0]), Look::EntryColor);
        QCOMPARE(p->sounds(103), 1);
    }

    // Cells whose solution is unknown (a blank in the board string) are never
    // revealed; with none left to reveal the item turns itself off.
    void unknownSolutionsAreLeftOut() {
        // Every open cell except the last one gets a blank solution character, so exactly one cell
        // can still be revealed.
        game(10);
        std::vector<int> open = p->openCells();
        const int known = open.back();
        QString codes = p->f.Model().PuzzleString();
        for (int cell : open)
            if (cell != known) codes[cell] = ' ';
        p->w.reload([&codes](GameModel& game) { game.SetPuzzleString(codes); });
        p->hintMenu(Qt::Key_R);
        QCOMPARE(blueCells(), std::vector<int>{known});
        QCOMPARE(p->f.GameStatus(), QString("pause")); // open cells remain
        QVERIFY(clearEnabled());
        QVERIFY(fillEnabled());
        const int seconds = p->f.Model().ElapsedSeconds();
        p->forget();

        // With nothing left to reveal, the second fill changes no cell, adds no seconds and plays
        // only the menu sound, but it disables its own item.
        p->hintMenu(Qt::Key_R);
        QCOMPARE(blueCells(), std::vector<int>{known});
        QVERIFY(!fillEnabled());
        QVERIFY(clearEnabled());
        QCOMPARE(p->f.Model().ElapsedSeconds(), seconds);
        QCOMPARE(p->w.sounds, std::vector<int>{107});
    }

    // The player types two cells before Solve; those must keep EntryColor, while the cells the
    // solver fills get FilledColor.
    void solvingKeepsThePlayersDigits() {
        game(120);
        const std::vector<int> open = p->openCells();
        p->w.type(open[0], p->w.solution(open[0]));
        p->w.type(open[1], p->w.solution(open[1]));
        QCursor during;
        bool solverRan = false;
        auto engine = p->w.services.solver;
        // Wraps the solver to record that it ran and which override cursor was set while it
        // worked, then hands the grid on to the real engine.
        p->w.services.solver = [&](std::vector<uint8_t>& grid) {
            solverRan = true;
            if (QGuiApplication::overrideCursor()) during = *QGuiApplication::overrideCursor();
            return engine(grid);
        };
        p->forget();
        p->hintMenu(Qt::Key_S);
        QVERIFY(solverRan);
        // The wait cursor is up while the solver runs and gone once the menu action returns.
        QCOMPARE(during.shape(), Qt::WaitCursor);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

        for (size_t k = 0; k < open.size(); ++k) {
            const int cell = open[k];
            QCOMPARE(p->text(cell), QString(p->f.Model().PuzzleString().at(cell)));
            QVERIFY(p->shown(p->f.Cells().Box(cell)));
            if (k < 2) {
                // Still the player's digits, locked with the finished board.
                QCOMPARE(p->colour(cell), Look::EntryColor);
                QVERIFY(p->locked(cell));
            } else {
                QCOMPARE(p->colour(cell), Look::FilledColor);
                QVERIFY(p->locked(cell));
            }
        }
        // Solving the puzzle leaves a score of 0, and no message or completion sound follows.
        QCOMPARE(p->f.Strip().Score()->text(), QString("0"));
        QCOMPARE(p->f.GameStatus(), QString("solved"));
        QVERIFY(!p->f.ClockRunning());
        QVERIFY(fillEnabled()); // unchanged
        QVERIFY(clearEnabled());
        QVERIFY(p->messages.empty());
        QCOMPARE(p->w.sounds, std::vector<int>{107});
    }

    // A board whose digits admit no solution (such as a game file the game
    // did not write): nothing is filled, the player is told, play goes on.
    void solvingABoardWithoutSolution() {
        game(30);
        const int open = p->openCells().front();
        QString clash; // a given of the same row
        // open / 9 * 9 is the first cell of open's row; for open = 13 the scan covers cells 9 to
        // 17 and stops at the first given.
        for (int c = 0; c < 9 && clash.isEmpty(); ++c) {
            const int other = open / 9 * 9 + c;
            if (p->colour(other) == Look::GivenColor) clash = p->text(other);
        }
        // The clash as a player's entry in the board string, as a game file
        // the game did not write could hold it.
        QString codes = p->f.Model().PuzzleString();
        codes[open] = QChar(clash.at(0).unicode() + 25);
        p->f.SetUpBoard(codes);
        const size_t empty = p->openCells().size();
        p->hintMenu(Qt::Key_S);
        // The failed solve reports through a message box, and the busy pointer must already be
        // gone when that message shows.
        QCOMPARE(p->messages, std::vector<QString>{"Puzzle no good - no can solve!"});
        QVERIFY(!p->busyPointerAtMessage);
        QCOMPARE(p->openCells().size(), empty);
        QVERIFY(blueCells().empty());
        QCOMPARE(p->f.GameStatus(), QString("pause"));
        // Nothing was filled, so Clear stays disabled and the open cells still take typing.
        QVERIFY(!clearEnabled());
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        // Play goes on: the board takes typing.
        const int next = p->openCells().front();
        p->w.type(next, p->w.solution(next));
        QCOMPARE(p->f.Model().At(next).Text(), p->w.solution(next));
    }

    void menuItemsByAccessLetter() {
        // Four actions, with the separator third, give the captions and access letters that
        // hintMenu relies on.
        QCOMPARE(p->f.Menus().HintMenu()->actions().size(), 4);
        const QStringList captions = {"Fill a &Random Square", "&Clear Solved Squares", "",
                                      "&Solve Puzzle"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(p->f.Menus().HintMenu()->actions()[i]->text(), captions[i]);
            QCOMPARE(p->f.Menus().HintMenu()->actions()[i]->isSeparator(), i == 2);
        }
        // A disabled item cannot be chosen: C does nothing on a fresh game.
        game();
        // The side click opens the hint menu as a popup, so key presses go to the menu itself.
        p->clickSide(4);
        QTRY_VERIFY(p->f.Menus().HintMenu()->isVisible());
        // C matches the disabled Clear item, so nothing happens and Escape is needed to close the
        // menu.
        QTest::keyClick(p->f.Menus().HintMenu(), Qt::Key_C);
        QTest::keyClick(p->f.Menus().HintMenu(), Qt::Key_Escape);
        QTRY_VERIFY(!p->f.Menus().HintMenu()->isVisible());
        QVERIFY(blueCells().empty());
        QVERIFY(!clearEnabled());
    }
};

TESSARY_GAME_TEST_MAIN(HintsTest)
#include "gameplay_hints.moc"
