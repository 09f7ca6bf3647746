// Where the keyboard goes: every key here is sent to whatever holds the
// focus (or the open pop-up menu), as a player's keys are, and the tests
// check that no key reaches a hidden cell, a covered button or a control the
// player did not move to.
#include "GameTestSupport.h"
#include "game/Look.h"
#include "game/MarkPadView.h"
#include "game/RingView.h"
#include "game/modSort.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>

using namespace GameTest;

namespace {
// The solution of GameTest::Bank, row by row.
const char* const Solution = "534678912672195348198342567859761423426853791"
                             "713924856961537284287419635345286179";
const QString Whoops = "Whoops!  That not fit.";
const QString Goodbye = "Say goodbye to puzzle now?";

QString Digit(int cell) {
    return QString(QLatin1Char(Solution[cell]));
}
// A digit that is not the solution of the cell.
QString WrongDigit(int cell) {
    return QString(QLatin1Char(Solution[cell] == '9' ? '1' : char(Solution[cell] + 1)));
}
Qt::Key KeyOf(const QString& digit) {
    return Qt::Key(Qt::Key_0 + digit.toInt());
}

} // namespace

class FocusTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Window> w;

    frmTessary& f() { return w->form; }
    CellBox* cell(int i) { return f().Cells().Box(i); }

    // A closed message box leaves no window active on the offscreen platform;
    // a window manager gives the activation back to the game window.
    void backToTheGame() {
        if (QApplication::activeWindow()) return;
        f().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f()));
    }
    QWidget* focus() {
        backToTheGame();
        return QApplication::focusWidget();
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        backToTheGame();
        QWidget* target = TestSupport::KeyTarget();
        QVERIFY2(target, "nothing holds the keyboard");
        QTest::keyClick(target, k, modifiers);
    }
    void type(const QString& digit) { key(KeyOf(digit)); }
    void click(QWidget* widget) {
        QVERIFY2(widget->isVisible(), qPrintable(widget->objectName() + " is not shown"));
        QTest::mouseClick(widget, Qt::LeftButton);
    }
    // Opens an open cell the way a player does: a click on the given before
    // it, then the arrow key.
    void walkInto(int given, Qt::Key arrow, int expected) {
        click(cell(given));
        key(arrow);
        QCOMPARE(focus(), cell(expected));
        QVERIFY(!cell(expected)->isHidden());
    }
    void start(std::initializer_list<int> open) {
        w->loadBeginner(BoardWithOpen(open));
        w->sounds.clear();
    }
    void closeMenu(QMenu* menu) {
        QTRY_VERIFY(menu->isVisible());
        key(Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
    }
    void enterOwnPuzzle() {
        click(f().Side().Button(0));
        QTRY_VERIFY(f().Menus().DifficultyMenu()->isVisible());
        key(Qt::Key_O);
        QTRY_VERIFY(f().InEntryMode());
        QCOMPARE(focus(), cell(0));
    }
    // Seventeen clues of the solution: all of row 0, then cells 9 to 16,
    // typed and walked right from cell 0.
    void typeSeventeenClues() {
        for (int i = 0; i < 17; ++i) {
            type(Digit(i));
            key(Qt::Key_Right);
        }
        QVERIFY(f().CountClues());
    }
    // No widget that cannot be seen or is covered holds the keyboard.
    void verifyFocusSeen() {
        QWidget* now = focus();
        QVERIFY(now);
        QVERIFY2(now->isVisible(), qPrintable(now->objectName() + " holds the keys unseen"));
        for (int back : {7, 8})
            QVERIFY2(now != f().Side().Button(back) || f().Side().Button(back - 7)->isHidden(),
                     "a covered side button holds the keys");
    }

  private slots:
    void init() {
        ClearSettings();
        HighScores = {};
        w = std::make_unique<Window>();
    }
    void cleanup() { w.reset(); }

    // Open a cell, type a wrong digit, Enter, type the right digit: the box
    // stays open, empty and with the keyboard after the refusal, and the
    // right digit is seen where it goes, up to the end of the game.
    void refusedCellStaysOpenForTheNextDigit() {
        start({30, 40});
        walkInto(29, Qt::Key_Right, 30);
        type(WrongDigit(30));
        QCOMPARE(w->messages, std::vector<QString>{Whoops});
        QTRY_COMPARE(focus(), cell(30));
        QVERIFY(!cell(30)->isHidden());
        QCOMPARE(cell(30)->text(), QString());
        // Like every empty box it closes when the keyboard leaves.
        click(cell(0));
        QVERIFY(cell(30)->isHidden());
        walkInto(29, Qt::Key_Right, 30);
        type(Digit(30));
        QCOMPARE(cell(30)->text(), Digit(30));

        // The last open cell: refused, then completed in sight.
        walkInto(39, Qt::Key_Right, 40);
        type(WrongDigit(40));
        QTRY_COMPARE(focus(), cell(40));
        type(Digit(40));
        QCOMPARE(f().GameStatus(), QString("SOLVED!"));
        QCOMPARE(w->messages, (std::vector<QString>{Whoops, Whoops, frmMessage::NamePrompt}));
        for (int i = 0; i < 81; ++i)
            QVERIFY2(!cell(i)->isHidden(), qPrintable(QString("cell %1 looks empty").arg(i)));
    }

    // Without a window manager the game window is not yet active again when
    // the player clicks after the notice: the box left then closes all the
    // same, and the walk from the clicked given opens it again.
    void refusedBoxClosesWhenLeftBeforeActivation() {
        start({30, 40});
        walkInto(29, Qt::Key_Right, 30);
        type(WrongDigit(30));
        QCOMPARE(w->messages, std::vector<QString>{Whoops});
        QVERIFY(!QApplication::activeWindow());
        QTest::mouseClick(cell(29), Qt::LeftButton);
        backToTheGame();
        QCOMPARE(focus(), cell(29));
        QVERIFY(cell(30)->isHidden());
        key(Qt::Key_Right);
        QCOMPARE(focus(), cell(30));
        type(Digit(30));
        QCOMPARE(cell(30)->text(), Digit(30));
    }

    // Esc or Tab in an empty open cell leave the keyboard with the board: a
    // digit then changes nothing anywhere, Space ticks no box, and an arrow
    // key walks on from the cell left. (Space in a cell opens the mark pad,
    // which takes the keyboard: gameplay_choosers.)
    void closingAnEmptyBoxKeepsTheBoard_data() {
        QTest::addColumn<int>("closeKey");
        QTest::addColumn<bool>("entryIn79");
        for (Qt::Key k : {Qt::Key_Escape, Qt::Key_Tab}) {
            const QByteArray name = QTest::toString(k);
            QTest::newRow(name + ", an entry later") << int(k) << true;
            QTest::newRow(name + ", no entry later") << int(k) << false;
        }
    }
    void closingAnEmptyBoxKeepsTheBoard() {
        QFETCH(int, closeKey);
        QFETCH(bool, entryIn79);
        start({10, 19, 79});
        if (entryIn79) {
            walkInto(78, Qt::Key_Right, 79);
            type(Digit(79));
        }
        // A given in row 1, Down into the open cell below it.
        walkInto(1, Qt::Key_Down, 10);
        key(Qt::Key(closeKey));
        QVERIFY(cell(10)->isHidden());
        QCOMPARE(focus(), static_cast<QWidget*>(&f()));
        type("9");
        key(Qt::Key_Space);
        QVERIFY(w->messages.empty());
        QCOMPARE(cell(79)->text(), entryIn79 ? Digit(79) : QString());
        QCOMPARE(cell(79)->isHidden(), !entryIn79);
        QVERIFY(f().Strip().ClickRingBox()->isChecked());
        for (int i : {10, 19})
            QVERIFY(cell(i)->isHidden() && cell(i)->text().isEmpty());
        key(Qt::Key_Down);
        QCOMPARE(focus(), cell(19));
        QVERIFY(!cell(19)->isHidden());
        type(Digit(19));
        QCOMPARE(cell(19)->text(), Digit(19));
    }

    // A box answers a key's release only when it saw the key go down: the
    // Enter that picks a menu item, and a letter refused in a cell, must
    // not answer the box they open.
    void boxAnswersOnlyKeysItSawGoDown_data() {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("Enter on a menu item, then the question") << true;
        QTest::newRow("O typed in a cell, then the notice") << false;
    }
    void boxAnswersOnlyKeysItSawGoDown() {
        QFETCH(bool, fromMenu);
        start({10, 20});
        const QString board = f().Model().PuzzleString();
        const Qt::Key opener = fromMenu ? Qt::Key_Return : Qt::Key_O;
        bool openAfterRelease = false;
        w->boxes.Queue([&](frmMessage* box) {
            // The release of the key that opened the box arrives at the box.
            QTest::keyRelease(TestSupport::KeyTarget(), opener);
            QTest::qWait(20);
            openAfterRelease = box->isVisible();
            if (box->isVisible())
                QTest::keyClick(TestSupport::KeyTarget(), fromMenu ? Qt::Key_N : Qt::Key_O);
        });
        if (fromMenu) {
            click(f().Side().Button(0)); // Create
            QTRY_VERIFY(f().Menus().DifficultyMenu()->isVisible());
            key(Qt::Key_Down);
        } else {
            walkInto(9, Qt::Key_Right, 10);
        }
        QTest::keyPress(TestSupport::KeyTarget(), opener); // the box comes up inside the press
        backToTheGame();
        QCOMPARE(w->messages, std::vector<QString>{fromMenu ? Goodbye : Whoops});
        QVERIFY(openAfterRelease);
        QCOMPARE(f().Model().PuzzleString(), board); // answered "no": the game goes on
        QCOMPARE(f().GameStatus(), QString("pause"));
    }

    // During a game: Create, E (the question answered), Shift+Tab, Space.
    // Cancel behind Load takes neither the keyboard nor the key.
    void coveredCancelTakesNoKeys() {
        start({10, 20});
        click(f().Side().Button(0));
        QTRY_VERIFY(f().Menus().DifficultyMenu()->isVisible());
        key(Qt::Key_E);
        const std::vector<QString> asked{Goodbye};
        QTRY_COMPARE(w->messages, asked);
        QTRY_VERIFY(!f().Menus().DifficultyMenu()->isVisible());
        const QString board = f().Model().PuzzleString();
        key(Qt::Key_Tab, Qt::ShiftModifier);
        verifyFocusSeen();
        key(Qt::Key_Space);
        QCOMPARE(f().GameStatus(), QString("pause"));
        QVERIFY(!f().Strip().Option(8)->isHidden());
        QCOMPARE(f().Model().PuzzleString(), board);
        QVERIFY(f().CountClues());
    }

    // Tab round the whole window in each look of the side column: every
    // stop is seen, none is a button behind another.
    void tabStopsAreSeen_data() {
        QTest::addColumn<QString>("look");
        QTest::newRow("no game") << "none";
        QTest::newRow("game") << "game";
        QTest::newRow("entry") << "entry";
    }
    void tabStopsAreSeen() {
        QFETCH(QString, look);
        if (look == "game") start({10, 20});
        if (look == "entry") {
            enterOwnPuzzle();
            type("5"); // Tab leaves a cell that holds a digit
        } else {
            click(f().Side().Button(5));
        }
        for (int step = 0; step < 40; ++step) {
            key(Qt::Key_Tab);
            verifyFocusSeen();
        }
    }

    // Finish and Cancel hand the keyboard to the button that takes their
    // place; Space or Enter there never accepts the running game again.
    void finishHandsTheKeysToCreate() {
        enterOwnPuzzle();
        typeSeventeenClues();
        click(f().Side().Button(7));
        QCOMPARE(f().Strip().Difficulty()->text(), QString("unknown"));
        QCOMPARE(focus(), f().Side().Button(0));
        const QString board = f().Model().PuzzleString();
        f().tmrClock_Timer();
        w->sounds.clear();
        key(Qt::Key_Space);
        closeMenu(f().Menus().DifficultyMenu());
        key(Qt::Key_Return);
        closeMenu(f().Menus().DifficultyMenu());
        QCOMPARE(w->soundCount(101), 0); // no game started again
        QCOMPARE(f().Model().ElapsedSeconds(), 1);
        QCOMPARE(f().Model().PuzzleString(), board);
        verifyFocusSeen();
    }
    void cancelHandsTheKeysToLoad() {
        enterOwnPuzzle();
        type("5");
        click(f().Side().Button(8));
        QVERIFY(!f().InEntryMode());
        QCOMPARE(focus(), f().Side().Button(1));
        verifyFocusSeen();
    }

    // Resume gives the keyboard back to the cell that had it, open and
    // empty or holding the player's digit.
    void resumeGivesTheKeysBack_data() {
        QTest::addColumn<bool>("withDigit");
        QTest::addColumn<bool>("byCover");
        QTest::newRow("empty box, status label") << false << false;
        QTest::newRow("empty box, cover") << false << true;
        QTest::newRow("entry, status label") << true << false;
    }
    void resumeGivesTheKeysBack() {
        QFETCH(bool, withDigit);
        QFETCH(bool, byCover);
        start({10, 20});
        walkInto(9, Qt::Key_Right, 10);
        if (withDigit) type(Digit(10));
        click(f().Strip().Option(8)); // pause
        QCOMPARE(f().GameStatus(), QString("resume"));
        click(byCover ? static_cast<QWidget*>(f().Cover().Frame()) : f().Strip().Option(8));
        QCOMPARE(f().GameStatus(), QString("pause"));
        QCOMPARE(focus(), cell(10));
        QVERIFY(!cell(10)->isHidden());
        if (withDigit) {
            QCOMPARE(cell(10)->text(), Digit(10));
        } else {
            type(Digit(10));
            QCOMPARE(cell(10)->text(), Digit(10));
        }
    }

    // A finished board takes no more edits: deleting a digit and typing it
    // again does not complete the game a second time.
    void finishedBoardTakesNoEdits_data() {
        QTest::addColumn<bool>("bySolve");
        QTest::newRow("completed by the player") << false;
        QTest::newRow("solved from the hint menu") << true;
    }
    void finishedBoardTakesNoEdits() {
        QFETCH(bool, bySolve);
        start({30, 40});
        walkInto(29, Qt::Key_Right, 30);
        type(Digit(30));
        if (bySolve) {
            click(f().Side().Button(4));
            QTRY_VERIFY(f().Menus().HintMenu()->isVisible());
            key(Qt::Key_S);
            QTRY_COMPARE(f().GameStatus(), QString("solved"));
            click(cell(30));
        } else {
            walkInto(39, Qt::Key_Right, 40);
            type(Digit(40));
            QCOMPARE(f().GameStatus(), QString("SOLVED!"));
        }
        const auto shown = w->messages;
        const auto scores = HighScores;
        const int changing = bySolve ? 30 : 40;
        const int completions = w->soundCount(105);
        QCOMPARE(focus(), cell(changing));
        key(Qt::Key_Backspace);
        key(Qt::Key_Delete);
        QCOMPARE(cell(changing)->text(), Digit(changing));
        type(Digit(changing));
        QCOMPARE(cell(changing)->text(), Digit(changing));
        QCOMPARE(w->soundCount(105), completions);
        QCOMPARE(w->messages, shown);
        QCOMPARE(HighScores, scores);
    }

    // While an own puzzle is typed in, Space closes the open box as in play
    // and opens the mark pad, which takes the keyboard; X gives it back to
    // the cell.
    void spaceClosesTheBoxDuringEntry() {
        enterOwnPuzzle();
        key(Qt::Key_Space);
        QVERIFY(cell(0)->isHidden());
        QCOMPARE(cell(0)->text(), QString());
        QVERIFY(f().Pad().IsShown());
        QCOMPARE(focus(), f().Pad().Tile(9));
        key(Qt::Key_X);
        QVERIFY(!f().Pad().IsShown());
        QCOMPARE(focus(), cell(0));
        key(Qt::Key_Right);
        QCOMPARE(focus(), cell(1));
        type("7");
        QCOMPARE(cell(1)->text(), QString("7"));
        QCOMPARE(cell(1)->palette().color(QPalette::Text), Look::GivenColor);
    }

    // A click on the status label closes the choosers before it pauses.
    void statusLabelClosesChoosersFirst() {
        start({10, 20});
        click(f().Cells().MarkLabel(10, 1));
        QVERIFY(f().Ring().IsShown());
        click(f().Strip().Option(8));
        QCOMPARE(f().GameStatus(), QString("resume"));
        for (int k = 0; k < 10; ++k)
            QVERIFY(f().Ring().Picture(k)->isHidden());
    }
};

TESSARY_GAME_TEST_MAIN(FocusTest)
#include "gameplay_focus.moc"
