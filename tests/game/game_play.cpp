// Play through the real window: a new puzzle from the difficulty menu, typed
// digits, the keys of a cell, and the completion of the board.
#include "GameTestSupport.h"
#include "game/MarkPadView.h"
#include "game/PickerRules.h"
#include "game/RingView.h"

#include "engine/Random.h"
#include "engine/mod_P4_Genius.h"
#include "game/BoardCode.h"
#include "game/HighScorePanel.h"
#include "game/Platform.h"
#include "game/modSort.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>

using namespace GameTest;

// Each slot runs against a fresh Window built in init and destroyed in cleanup, so no board, clock
// or sound record carries from one slot to the next. Questions are answered by handlers registered
// before the action that raises them, and their texts land in shown only when the handler is given
// &shown.
class PlayTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Window> w;
    // Cleared in init, because the refusal and name slots compare its whole contents and a stray
    // question from another slot would fail them.
    std::vector<QString> shown; // texts of the message boxes

    // The sound record is cleared after loading, so soundCount afterwards counts only what the
    // slot's own clicks and keys cause. seconds sets where the clock starts, as noNameAtScoreZero
    // does with 3599.
    void start(const QString& codes, int seconds = 0) {
        w->loadBeginner(codes, seconds);
        w->sounds.clear();
    }
    // Picks a difficulty the way the player does: side button, then the menu key.
    void pickDifficulty(Qt::Key key) {
        // The menu opens and closes through the event loop. QTRY_VERIFY waits for it to show
        // before the key is sent, and waits again for it to close so the next step sees the chosen
        // game.
        QTest::mouseClick(w->form.Side().Button(0), Qt::LeftButton);
        QMenu* menu = w->form.Menus().DifficultyMenu();
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, key);
        QTRY_VERIFY(!menu->isVisible());
    }
    // The handler presses key in the box when it shows and records the box's text in shown, so it
    // has to be registered before the action that raises the question.
    void answerNext(Qt::Key key) {
        w->whenMessageShows([key](frmMessage* box) { QTest::keyClick(box, key); }, &shown);
    }

  private slots:
    // Settings and the high-score table are emptied before the window is built, so saved names and
    // scores from an earlier slot cannot appear in this one.
    void init() {
        ClearSettings();
        HighScores = {};
        shown.clear();
        w = std::make_unique<Window>();
    }
    void cleanup() { w.reset(); }

    // G picks genius on an empty board. The strip shows the 200000 base as the score, the game
    // waits in pause, sounds 107 and 101 each play once, and no question is asked because nothing
    // was entered.
    void newPuzzleFromTheMenuTurnsTheBankBoard() {
        pickDifficulty(Qt::Key_G);
        QCOMPARE(w->form.Strip().Score()->text(), QString("200000"));
        QCOMPARE(w->form.Strip().Difficulty()->text(), QString("genius"));
        QCOMPARE(w->form.Model().BasePoints(), 200000);
        QCOMPARE(w->form.GameStatus(), QString("pause"));
        QCOMPARE(w->soundCount(107), 1);
        QCOMPARE(w->soundCount(101), 1);
        QVERIFY(shown.empty()); // nothing on the board: no question
        // Turning back gives the bank board without its separators.
        const QString stored = Board::StripSeparators(QString::fromLatin1(Bank));
        QString board = w->form.Model().PuzzleString();
        bool found = false;
        // Each pass compares before it rotates, so the four passes check the board turned 0, 1, 2
        // and 3 times, and the loop stops at the first match.
        for (int turns = 0; turns < 4 && !found; ++turns) {
            found = board == stored;
            board = Board::RotatePuzzle(board);
        }
        QVERIFY(found);
        QCOMPARE(w->form.CountClues(), true);
    }

    // Draws per new puzzle: the bank's group and place, then the quarter turns.
    void randomDrawsBankThenTurns_data() {
        QTest::addColumn<double>("turnDraw");
        QTest::addColumn<int>("turns");
        QTest::newRow("none") << 0.0 << 0;
        QTest::newRow("one") << 0.3 << 1;
        QTest::newRow("two") << 0.5 << 2;
        QTest::newRow("three") << 0.99 << 3;
    }
    void randomDrawsBankThenTurns() {
        QFETCH(double, turnDraw);
        QFETCH(int, turns);
        std::vector<double> script;
        int drawn = 0;
        // The lambda reads script and drawn by reference, so replacing script below changes what
        // it hands out. at() throws on a draw past the end instead of reading beyond the script.
        SetRandomSource([&] { return script.at(drawn++); });
        // Feeding the same first two draws straight to GetGeniusPuzzle gives the bank entry the
        // menu will pick, before any turn.
        script = {0.42, 0.77};
        const QString entry = Board::StripSeparators(QString::fromStdString(GetGeniusPuzzle()));
        script = {0.42, 0.77, turnDraw};
        // Rewinding the counter makes the menu see 0.42 and 0.77 again, followed by the row's turn
        // draw.
        drawn = 0;
        w->services.bank = nullptr; // the real banks
        // Difficulty 3 draws from the same bank that GetGeniusPuzzle reads, and the comparison
        // with entry below depends on that.
        w->form.mnuDifficulty_Click(3);
        // The source is reset before the checks. A failing QCOMPARE returns from the slot, and
        // resetting first means no source is left pointing at this slot's local script and
        // counter.
        SetRandomSource({});
        // Exactly three draws are taken: the bank's group and place, then one for the quarter
        // turns.
        QCOMPARE(drawn, 3);
        QString expected = entry;
        for (int n = 0; n < turns; ++n)
            expected = Board::RotatePuzzle(expected);
        QCOMPARE(w->form.Model().PuzzleString(), expected);
    }

    void runningGameAsksBeforeGoingOn() {
        pickDifficulty(Qt::Key_E);
        // Two ticks put 2 seconds on the game. Changing difficulty must then ask first, and the
        // elapsed time shows whether "no" kept the game.
        w->form.tmrClock_Timer();
        w->form.tmrClock_Timer();
        const QString board = w->form.Model().PuzzleString();
        // "no" keeps everything.
        answerNext(Qt::Key_N);
        pickDifficulty(Qt::Key_A);
        // Only the question text is recorded. The board, the time, the difficulty and the running
        // clock all stay as they were.
        QCOMPARE(shown, std::vector<QString>{"Say goodbye to puzzle now?"});
        QCOMPARE(w->form.Model().PuzzleString(), board);
        QCOMPARE(w->form.Model().ElapsedSeconds(), 2);
        QCOMPARE(w->form.Strip().Difficulty()->text(), QString("beginner"));
        QVERIFY(w->form.ClockRunning());
        // Closing the question counts as "no" too.
        w->whenMessageShows([](frmMessage* box) { box->close(); });
        pickDifficulty(Qt::Key_A);
        QCOMPARE(w->form.Strip().Difficulty()->text(), QString("beginner"));
        // "yes" starts the new game.
        answerNext(Qt::Key_Y);
        pickDifficulty(Qt::Key_A);
        QCOMPARE(w->form.Strip().Difficulty()->text(), QString("advanced"));
        // Advanced starts from 100000 points, with the time back at zero.
        QCOMPARE(w->form.Strip().Score()->text(), QString("100000"));
        QCOMPARE(w->form.Model().ElapsedSeconds(), 0);
    }

    void endedGameIsReplacedWithoutAQuestion() {
        pickDifficulty(Qt::Key_E);
        // Both ending texts count as an ended game: the clean "SOLVED!" and the lower-case one
        // that a hint leaves. In each case the next pick replaces the game without a question and
        // leaves it in pause.
        for (const char* status : {"SOLVED!", "solved"}) {
            w->form.EndGame(QString::fromLatin1(status));
            // Cleared on each pass so the check covers only this pass's pick.
            shown.clear();
            pickDifficulty(Qt::Key_I);
            QVERIFY(shown.empty());
            QCOMPARE(w->form.Strip().Difficulty()->text(), QString("intermediate"));
            QCOMPARE(w->form.GameStatus(), QString("pause"));
        }
    }

    void rightDigitStaysAsTheEntry() {
        // Only cells 10 and 20 are left open. save() comes first so that PuzzleChanged below can
        // only have been set by the typed digit.
        start(BoardWithOpen({10, 20}));
        w->save();
        w->type(10, w->solution(10));
        QCOMPARE(w->form.Cells().Box(10)->text(), w->solution(10));
        QVERIFY(!w->form.Cells().Box(10)->isHidden());
        // A correct entry is drawn in black.
        QCOMPARE(w->form.Cells().Box(10)->palette().color(QPalette::Text), QColor(0, 0, 0));
        QCOMPARE(w->soundCount(103), 1);
        QVERIFY(w->form.Model().PuzzleChanged());
        // Cell 10 is row 1, column 1 (10 = 1 × 9 + 1), and its candidate list empties once it
        // holds a digit.
        QCOMPARE(w->form.Model().Possible()[1][1], QString()); // candidates follow the new digit
        QCOMPARE(w->form.GameStatus(), QString("pause"));
    }

    // "x" stands for a wrong digit; the slot replaces it with one computed from the solution.
    void wrongCharactersAreRefused_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("another digit") << "x";
        QTest::newRow("zero") << "0";
        QTest::newRow("a letter") << "k";
    }
    void wrongCharactersAreRefused() {
        QFETCH(QString, typed);
        start(BoardWithOpen({10, 20}), 42);
        // solution % 9 + 1 gives the next digit round, which for a solution from 1 to 9 is never
        // the solution itself: 4 gives 5, and 9 gives 1.
        if (typed == "x") typed = QString::number(w->solution(10).toInt() % 9 + 1);
        w->save();
        QString inCellWhileShown;
        // The handler reads the cell while the box is still up, so the check sees that the refused
        // character stays in place until Return dismisses the message.
        w->whenMessageShows(
            [&](frmMessage* box) {
                inCellWhileShown = w->form.Cells().Box(10)->text();
                QTest::keyClick(box, Qt::Key_Return);
            },
            &shown);
        w->type(10, typed);
        QCOMPARE(shown, std::vector<QString>{"Whoops!  That not fit."});
        QCOMPARE(inCellWhileShown, typed);
        // Emptied, and still open for the next try.
        QCOMPARE(w->form.Cells().Box(10)->text(), QString());
        QVERIFY(!w->form.Cells().Box(10)->isHidden());
        QCOMPARE(w->form.focusWidget(), w->form.Cells().Box(10));
        QCOMPARE(w->form.Model().ElapsedSeconds(), 42);
        QCOMPARE(w->form.GameStatus(), QString("pause"));
        QVERIFY(w->form.Model().CleanSolve());
        QVERIFY(!w->form.Model().PuzzleChanged());
        QCOMPARE(w->soundCount(103), 0);
    }

    void anyCharacterWithoutAStoredSolution() {
        QString codes = BoardWithOpen({10, 20, 30});
        // Each character of the code string is one cell's code. A blank code leaves cells 10 and
        // 20 open with no solution to check against, so any character is kept, even a letter.
        codes[10] = ' ';
        codes[20] = ' ';
        start(codes);
        w->type(10, "7");
        QCOMPARE(w->form.Cells().Box(10)->text(), QString("7"));
        w->type(20, "q");
        QCOMPARE(w->form.Cells().Box(20)->text(), QString("q"));
    }

    void deletingAnEntryThenLeavingTheCell() {
        start(BoardWithOpen({10, 20}));
        w->type(10, w->solution(10));
        // Backspace empties the box but leaves it shown, and cell 10's candidates come back.
        QTest::keyClick(w->form.Cells().Box(10), Qt::Key_Backspace);
        QCOMPARE(w->form.Cells().Box(10)->text(), QString());
        QVERIFY(!w->form.Cells().Box(10)->isHidden());
        QVERIFY(!w->form.Model().Possible()[1][1].isEmpty());
        // Leaving the cell hides the empty box.
        w->form.Cells().Box(0)->setFocus();
        QVERIFY(w->form.Cells().Box(10)->isHidden());
        w->type(10, w->solution(10));
        QCOMPARE(w->form.Cells().Box(10)->text(), w->solution(10));
    }

    void spaceAndEscape() {
        start(BoardWithOpen({10, 20}));
        // Space takes the cell. The mark pad's first tile sits at the place PadPlace gives for the
        // box's position, and the box is emptied and hidden.
        w->open(10);
        QTest::keyClick(w->form.Cells().Box(10), Qt::Key_Space);
        // The cell is taken: the mark pad opens over it.
        QVERIFY(w->form.Pad().IsShown());
        QCOMPARE(w->form.Pad().Tile(0)->pos(),
                 Pickers::PadPlace(0, w->form.Cells().Box(10)->pos()));
        QCOMPARE(w->form.Cells().Box(10)->text(), QString());
        QVERIFY(w->form.Cells().Box(10)->isHidden());
        // Space over a given: the cell is taken, the given unchanged.
        w->form.Cells().Box(0)->setFocus();
        QTest::keyClick(w->form.Cells().Box(0), Qt::Key_Space);
        QCOMPARE(w->form.Pad().Tile(0)->pos(), Pickers::PadPlace(0, w->form.Cells().Box(0)->pos()));
        QCOMPARE(w->form.Cells().Box(0)->text(), QString(BankSolution().at(0)));
        // Esc hides an empty box, not one that holds a digit.
        w->open(20);
        QTest::keyClick(w->form.Cells().Box(20), Qt::Key_Escape);
        QVERIFY(w->form.Cells().Box(20)->isHidden());
        w->type(10, w->solution(10));
        QTest::keyClick(w->form.Cells().Box(10), Qt::Key_Escape);
        QVERIFY(!w->form.Cells().Box(10)->isHidden());
        // An open click ring closes on Esc.
        QTest::mouseClick(w->form.Cells().MarkLabel(20, 1), Qt::LeftButton);
        QVERIFY(w->form.Ring().IsShown());
        QTest::keyClick(w->form.Cells().Box(10), Qt::Key_Escape);
        QVERIFY(!w->form.Ring().IsShown());
    }

    // Left and right walk the cells in order and wrap between 80 and 0. Up and down walk a column
    // and wrap into the next or previous one, so down from 79 (bottom of column 7) reaches 8 (top
    // of column 8). With only 0, 8, 79 and 80 open, right from 8 passes the givens 9 to 78, and
    // down from 0 passes every given in columns 0 to 7 before reaching 79.
    void arrowsWrapAndSkipShownBoxes_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("right 80 to 0") << 80 << int(Qt::Key_Right) << 0;
        QTest::newRow("left 0 to 80") << 0 << int(Qt::Key_Left) << 80;
        QTest::newRow("down 80 to 0") << 80 << int(Qt::Key_Down) << 0;
        QTest::newRow("up 0 to 80") << 0 << int(Qt::Key_Up) << 80;
        QTest::newRow("down 79 to 8") << 79 << int(Qt::Key_Down) << 8;
        QTest::newRow("up 8 to 79") << 8 << int(Qt::Key_Up) << 79;
        QTest::newRow("right skips givens") << 8 << int(Qt::Key_Right) << 79;
        QTest::newRow("down skips givens") << 0 << int(Qt::Key_Down) << 79;
    }
    void arrowsWrapAndSkipShownBoxes() {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        // Cells 0, 8, 79 and 80 are the only empty boxes; every other box shows a given and is
        // skipped.
        start(BoardWithOpen({0, 8, 79, 80}));
        w->open(from);
        QTest::keyClick(w->form.Cells().Box(from), Qt::Key(key));
        // The box left behind is empty, so leaving it hides it.
        QVERIFY(w->form.Cells().Box(from)->isHidden());
        QVERIFY(!w->form.Cells().Box(to)->isHidden());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->form.Cells().Box(to)));
    }

    void arrowWalkStopsOnAFullBoard() {
        // Cell 40 is the only open cell, so the walk right goes round the whole board and comes
        // back to 40, which stays shown and focused.
        start(BoardWithOpen({40}));
        // The only empty cell: the walk comes back to it.
        w->open(40);
        QTest::keyClick(w->form.Cells().Box(40), Qt::Key_Right);
        QVERIFY(!w->form.Cells().Box(40)->isHidden());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->form.Cells().Box(40)));
        // Every box shown: the key stops on the cell it started from.
        start(BoardWithOpen({}));
        w->form.Cells().Box(5)->setFocus();
        QTest::keyClick(w->form.Cells().Box(5), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->form.Cells().Box(5)));
    }

    void cellKeysWaitWhileTheBoardIsCovered() {
        start(BoardWithOpen({0, 1}));
        w->form.ShowPanel(2); // help, which takes the keyboard
        w->open(0);           // a box with the keyboard under it all the same
        // While the panel covers the board, Esc in the box is ignored and the box stays shown.
        QTest::keyClick(w->form.Cells().Box(0), Qt::Key_Escape);
        QVERIFY(!w->form.Cells().Box(0)->isHidden());
        w->form.HidePanel(2);
        w->form.ShowHighScores(); // the high-score table does not block
        QTest::keyClick(w->form.Cells().Box(0), Qt::Key_Escape);
        QVERIFY(w->form.Cells().Box(0)->isHidden());
    }

    // After one tick, the last open cell is filled with its solution. The handler types a name
    // into the prompt and confirms it.
    void completingCleanlyAsksTheName() {
        start(BoardWithOpen({30}));
        w->form.tmrClock_Timer();
        w->whenMessageShows(
            [](frmMessage* box) {
                QTest::keyClicks(box->txtName, "Ada");
                QTest::keyClick(box->txtName, Qt::Key_Return);
            },
            &shown);
        w->type(30, w->solution(30));
        // A clean finish shows "SOLVED!", plays sound 105 instead of 103, stops the clock and asks
        // for a name once.
        QCOMPARE(w->form.GameStatus(), QString("SOLVED!"));
        QCOMPARE(w->soundCount(105), 1);
        QCOMPARE(w->soundCount(103), 0);
        QVERIFY(!w->form.ClockRunning());
        QCOMPARE(shown, std::vector<QString>{frmMessage::NamePrompt});
        // The name is kept as the last saved name. The entry goes into table slot 0 and into the
        // setting "Data/0" as score, comma, name.
        QCOMPARE(Settings()->value("Data/LastSavedName").toString(), QString("Ada"));
        // The entry ranks first in the table, which is shown and written back.
        QVERIFY(!w->form.Scores().Frame()->isHidden());
        QCOMPARE(w->form.Scores().Name(0), QString("Ada"));
        QCOMPARE(w->form.Scores().Score(0), QString("24986"));
        QCOMPARE(Settings()->value("Data/0").toString(), QString("24986,Ada"));
    }

    void completionAfterAHintIsLowerCase() {
        start(BoardWithOpen({30, 40}));
        // A hint fills one of the two squares, at a time penalty.
        QTest::mouseClick(w->form.Side().Button(4), Qt::LeftButton);
        QTRY_VERIFY(w->form.Menus().HintMenu()->isVisible());
        // The open menu holds the keyboard.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_R);
        QTRY_VERIFY(!w->form.Menus().HintMenu()->isVisible());
        const int last = w->firstOpenCell();
        QVERIFY(last == 30 || last == 40);
        const QString score = w->form.Strip().Score()->text();
        // The hint's time penalty leaves the score below the 25000 start.
        QVERIFY(score.toInt() < 25000);
        w->whenMessageShows(
            [](frmMessage* box) {
                // The name box is emptied before Return, so the entry is saved with no name.
                box->txtName->clear();
                QTest::keyClick(box->txtName, Qt::Key_Return);
            },
            &shown);
        w->type(last, w->solution(last));
        // The lower-case status marks a finish after a hint. The question is asked once, and
        // "Data/0" holds the score followed by an empty name after the comma.
        QCOMPARE(w->form.GameStatus(), QString("solved"));
        QCOMPARE(shown.size(), size_t(1));
        QCOMPARE(Settings()->value("Data/LastSavedName").toString(), QString());
        QCOMPARE(w->form.Scores().Name(0), QString());
        QCOMPARE(w->form.Scores().Score(0), score);
        QCOMPARE(Settings()->value("Data/0").toString(), score + ",");
    }

    void noNameAtScoreZero() {
        // Starting at 3599 seconds, a single tick brings the score down to 0.
        start(BoardWithOpen({30}), 3599);
        w->tick();
        QCOMPARE(w->form.Strip().Score()->text(), QString("0"));
        w->type(30, w->solution(30));
        // At score 0 the finish still shows "SOLVED!" and plays 105. No name is asked, the checked
        // table slot stays empty, and the table is not shown.
        QCOMPARE(w->form.GameStatus(), QString("SOLVED!"));
        QCOMPARE(w->soundCount(105), 1);
        QVERIFY(shown.empty());
        QCOMPARE(HighScores[13], QString());
        QVERIFY(w->form.Scores().Frame()->isHidden());
    }
};

TESSARY_GAME_TEST_MAIN(PlayTest)
#include "game_play.moc"
