// The pickers over the board, driven by real mouse and key events: the click ring around an open
// cell and its picks, the pencil-mark pad, and auto-mark with its penalty.
#include "PlaySupport.h"
#include "game/MarkPadView.h"
#include "game/PickerRules.h"
#include "game/RingView.h"
#include "game/SoundIds.h"
#include "game/StripView.h"

using namespace PlayTest;

namespace {
const QString Whoops = "Whoops!  That not fit.";

// A digit that is not the solution of the cell.
QChar WrongDigit(int cell) {
    return QChar(Solution[cell] == '9' ? '1' : Solution[cell] + 1);
}
// The ring picture of a digit.
int RingPictureOf(QChar digit) {
    return digit.unicode() - '1';
}
} // namespace

class ChoosersTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Play> p;

    frmTessary& f() { return p->f; }

    // A beginner game on the test bank with only `open` cells to find; the clock stands still at
    // `seconds` so the test owns the time.
    void start(const QString& codes, int seconds = 0) {
        p->w.loadBeginner(codes, seconds);
        p->w.save();
        p->forget();
    }
    void start(std::initializer_list<int> open, int seconds = 0) {
        start(GameTest::BoardWithOpen(open), seconds);
    }

    // A closed message box leaves no window active on the offscreen platform; a window manager
    // gives the activation back to the game window.
    void backToTheGame() {
        if (QApplication::activeWindow()) return;
        f().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f()));
    }
    QWidget* focus() {
        backToTheGame();
        return QApplication::focusWidget();
    }
    // Press and release each go to whatever holds the keyboard at that moment.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        backToTheGame();
        QWidget* target = TestSupport::KeyTarget();
        QVERIFY2(target, "nothing holds the keyboard");
        QTest::keyPress(target, k, modifiers);
        target = TestSupport::KeyTarget();
        QVERIFY2(target, "nothing holds the keyboard");
        QTest::keyRelease(target, k, modifiers);
    }
    void typeDigit(QChar digit) { key(Qt::Key(Qt::Key_0 + digit.digitValue())); }

    // A click on the middle mark label of a cell, where the player sees its marks.
    void clickMarks(int cell, Qt::MouseButton button = Qt::LeftButton) {
        QWidget* label = f().Cells().MarkLabel(cell, 1);
        QVERIFY2(label->isVisible(), "the cell's marks are not shown");
        QTest::mouseClick(label, button);
    }
    // Whatever lies on top at `point` of the window takes the mouse, as for the player.
    QWidget* topAt(QPoint point) { return f().childAt(point); }
    void clickAt(QPoint point, Qt::MouseButton button = Qt::LeftButton) {
        QWidget* target = topAt(point);
        QVERIFY(target);
        QTest::mouseClick(target, button, {}, target->mapFrom(&f(), point));
    }
    QPoint ringCentre(int cell, int k) const {
        return Pickers::RingPlace(k, p->f.Cells().Box(cell)->pos()) + QPoint(8, 9);
    }
    QPoint padCentre(int cell, int k) const {
        return Pickers::PadPlace(k, p->f.Cells().Box(cell)->pos()) + QPoint(8, 8);
    }
    void pick(int cell, QChar digit, Qt::MouseButton button = Qt::LeftButton) {
        clickAt(ringCentre(cell, RingPictureOf(digit)), button);
    }
    QString marksOf(int cell) { return f().GetMarks().mid(9 * cell, 9); }
    QStringList labels(int cell) {
        QStringList rows;
        for (int k = 0; k < 3; ++k)
            rows << f().Cells().MarkLabel(cell, k)->text();
        return rows;
    }
    // The mark string that auto-mark must leave: every cell's candidates in their places.
    QString candidateMarks() {
        QString all;
        for (int i = 0; i < 81; ++i)
            all += Marks::CellText(Marks::FromCandidates(f().Model().Possible()[i / 9][i % 9]));
        return all;
    }
    void clickRingOption() { QTest::mouseClick(f().Strip().ClickRingBox(), Qt::LeftButton); }

  private slots:
    void init() {
        GameTest::ClearSettings();
        p = std::make_unique<Play>();
    }
    void cleanup() { p.reset(); }

    // --- click ring ---------------------------------------------------------------------------

    // All ten pictures stand in their places and on top, over filled neighbours, the side
    // buttons and the strip; the cancel picture closes the ring and changes nothing.
    void ringOnTopAroundEdgeCells_data() {
        QTest::addColumn<int>("cell");
        for (int cell : {0, 8, 40, 72, 80})
            QTest::newRow(qPrintable(QString::number(cell))) << cell;
    }
    void ringOnTopAroundEdgeCells() {
        QFETCH(int, cell);
        start({cell}, 100);
        clickMarks(cell);
        QVERIFY(f().Ring().IsShown());
        for (int k = 0; k < 10; ++k) {
            QCOMPARE(f().Ring().Picture(k)->pos(),
                     Pickers::RingPlace(k, f().Cells().Box(cell)->pos()));
            QCOMPARE(topAt(ringCentre(cell, k)), f().Ring().Picture(k));
        }
        clickAt(ringCentre(cell, Pickers::RingCancel));
        QVERIFY(!f().Ring().IsShown());
        QVERIFY(f().Cells().Box(cell)->isHidden());
        QCOMPARE(p->text(cell), QString());
        QCOMPARE(f().Model().ElapsedSeconds(), 100);
        QVERIFY(f().Model().CleanSolve());
        QVERIFY(p->messages.empty());
    }

    // Any button pressed on a picture picks it; a right pick is the player's entry.
    void rightPickWithAnyButton_data() {
        QTest::addColumn<int>("button");
        QTest::newRow("left") << int(Qt::LeftButton);
        QTest::newRow("right") << int(Qt::RightButton);
        QTest::newRow("middle") << int(Qt::MiddleButton);
    }
    void rightPickWithAnyButton() {
        QFETCH(int, button);
        start({10, 20});
        clickMarks(10);
        pick(10, QChar(Solution[10]), Qt::MouseButton(button));
        QVERIFY(!f().Ring().IsShown());
        QCOMPARE(p->text(10), QString(QChar(Solution[10])));
        QVERIFY(p->shown(f().Cells().Box(10)));
        QCOMPARE(p->colour(10), Look::EntryColor);
        QVERIFY(!p->locked(10));
        QVERIFY(f().Model().PuzzleChanged());
        QCOMPARE(p->sounds(SoundId::Digit), 1);
        QCOMPARE(f().Model().Possible()[1][1], QString()); // candidates follow the digit
        QVERIFY(p->messages.empty());
    }

    // A wrong pick: the message, five minutes on the clock, the cell left open and the clean
    // solve lost, so the completion later reads "solved".
    void wrongPickCostsFiveMinutes() {
        start({10, 20}, 100);
        clickMarks(10);
        pick(10, WrongDigit(10));
        QCOMPARE(p->messages, std::vector<QString>{Whoops});
        QCOMPARE(f().Model().ElapsedSeconds(), 400);
        QCOMPARE(f().Strip().Clock()->text(), QString("6:40"));
        QCOMPARE(f().Strip().Score()->text(), QString("22216"));
        QCOMPARE(p->text(10), QString());
        QVERIFY(f().Cells().Box(10)->isHidden());
        QVERIFY(!f().Ring().IsShown());
        QVERIFY(!f().Model().CleanSolve());
        QCOMPARE(f().GameStatus(), QString("pause"));

        clickMarks(10);
        pick(10, QChar(Solution[10]));
        clickMarks(20);
        pick(20, QChar(Solution[20]));
        QCOMPARE(f().GameStatus(), QString("solved"));
    }

    // A right pick in the last open cell completes the game as a typed digit does.
    void lastPickCompletesTheGame() {
        start({10});
        clickMarks(10);
        pick(10, QChar(Solution[10]));
        QCOMPARE(f().GameStatus(), QString("SOLVED!"));
        QCOMPARE(p->sounds(SoundId::Solved), 1);
        QCOMPARE(p->messages, std::vector<QString>{frmMessage::NamePrompt});
        QVERIFY(!f().ClockRunning());
    }

    // Another cell's marks move the ring there; a middle click only takes the cell.
    void ringMovesAndMiddleClickOnlyTakesTheCell() {
        start({10, 20, 30});
        clickMarks(10);
        clickMarks(20);
        QCOMPARE(f().Ring().Picture(0)->pos(), Pickers::RingPlace(0, f().Cells().Box(20)->pos()));
        QVERIFY(f().Cells().Box(10)->isHidden());
        clickMarks(30, Qt::MiddleButton);
        QVERIFY(!f().Ring().IsShown());
        QVERIFY(!f().Pad().IsShown());
        QVERIFY(f().Cells().Box(30)->isHidden());
    }

    // With the option off a left click opens the box for typing; a right click opens the pad.
    void optionOffOpensTheBox() {
        start({10, 20});
        clickRingOption();
        QVERIFY(!f().Strip().ClickRingBox()->isChecked());
        clickMarks(10);
        QVERIFY(!f().Ring().IsShown());
        QVERIFY(p->shown(f().Cells().Box(10)));
        QCOMPARE(focus(), f().Cells().Box(10));
        typeDigit(QChar(Solution[10]));
        QCOMPARE(p->text(10), QString(QChar(Solution[10])));
        clickMarks(20, Qt::RightButton);
        QVERIFY(f().Pad().IsShown());
        QVERIFY(!f().Ring().IsShown());
    }

    // Without a stored solution for the cell every pick is placed.
    void noCheckWithoutASolution() {
        QString codes = GameTest::BoardWithOpen({10, 20});
        codes[10] = ' ';
        start(codes);
        clickMarks(10);
        pick(10, WrongDigit(10));
        QVERIFY(p->messages.empty());
        QCOMPARE(p->text(10), QString(WrongDigit(10)));
        QVERIFY(f().Model().CleanSolve());
    }

    // While an own puzzle is typed in, a pick is a clue: clue colour, no check, no sound, no
    // change of the game.
    void pickDuringEntryIsAClue() {
        p->enterOwnPuzzle();
        p->w.save();
        p->forget();
        clickMarks(5);
        QVERIFY(f().Ring().IsShown());
        pick(5, QChar('7'));
        QCOMPARE(p->text(5), QString("7"));
        QVERIFY(p->shown(f().Cells().Box(5)));
        QCOMPARE(p->colour(5), Look::GivenColor);
        QVERIFY(p->w.sounds.empty());
        QVERIFY(!f().Model().PuzzleChanged());
        QVERIFY(!f().Model().Possible()[0][0].contains('7'));
    }

    // --- pencil marks -------------------------------------------------------------------------

    // The pad opens over the cell on top of everything, showing the cell's marks, and takes the
    // keyboard.
    void padShowsTheCellsMarks() {
        start({10, 20});
        QString marks(729, ' ');
        marks[9 * 10 + 1] = '2';
        marks[9 * 10 + 8] = '9';
        f().SetMarks(marks);
        QCOMPARE(labels(10), (QStringList{" 2 ", "   ", "  9"}));
        clickMarks(10, Qt::RightButton);
        QVERIFY(f().Pad().IsShown());
        for (int k = 0; k < 10; ++k) {
            QCOMPARE(f().Pad().Tile(k)->pos(), Pickers::PadPlace(k, f().Cells().Box(10)->pos()));
            QCOMPARE(topAt(padCentre(10, k)), f().Pad().Tile(k));
        }
        for (int k = 0; k < 9; ++k)
            QCOMPARE(f().Pad().TileMarked(k), k == 1 || k == 8);
        QCOMPARE(focus(), f().Pad().Tile(Pickers::PadClose));
        QVERIFY(!f().Model().PuzzleChanged()); // opening changes nothing
    }

    // Clicks, digit keys and keypad digits toggle the same marks; the pad stays open; any other
    // key changes no mark but counts as a change of the game.
    void clicksAndKeysToggleMarks() {
        start({10, 20});
        clickMarks(10, Qt::RightButton);
        clickAt(padCentre(10, 4));
        QCOMPARE(labels(10), (QStringList{"   ", " 5 ", "   "}));
        QVERIFY(f().Pad().TileMarked(4));
        QVERIFY(f().Model().PuzzleChanged());
        key(Qt::Key_5);
        QCOMPARE(labels(10), (QStringList{"   ", "   ", "   "}));
        QVERIFY(!f().Pad().TileMarked(4));
        key(Qt::Key_3, Qt::KeypadModifier);
        key(Qt::Key_1);
        QCOMPARE(marksOf(10), QString("1 3      "));
        QVERIFY(f().Pad().TileMarked(0) && f().Pad().TileMarked(2));
        QVERIFY(f().Pad().IsShown());
        for (Qt::Key other : {Qt::Key_Left, Qt::Key_A, Qt::Key_Escape}) {
            p->w.save();
            key(other);
            QCOMPARE(marksOf(10), QString("1 3      "));
            QVERIFY(f().Model().PuzzleChanged());
        }
    }

    // 0, X (either case), keypad 0 and F9 close the pad and leave the caret in the cell's box.
    void closingKeysGoBackToTheCell_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("0") << int(Qt::Key_0) << int(Qt::NoModifier);
        QTest::newRow("x") << int(Qt::Key_X) << int(Qt::NoModifier);
        QTest::newRow("X") << int(Qt::Key_X) << int(Qt::ShiftModifier);
        QTest::newRow("keypad 0") << int(Qt::Key_0) << int(Qt::KeypadModifier);
        QTest::newRow("F9") << int(Qt::Key_F9) << int(Qt::NoModifier);
    }
    void closingKeysGoBackToTheCell() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        start({10, 20});
        clickMarks(10, Qt::RightButton);
        this->key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!f().Pad().IsShown());
        QVERIFY(p->shown(f().Cells().Box(10)));
        QCOMPARE(focus(), f().Cells().Box(10));
        QCOMPARE(marksOf(10), QString(9, ' '));
        typeDigit(QChar(Solution[10]));
        QCOMPARE(p->text(10), QString(QChar(Solution[10])));
    }

    // Space in a box opens the pad over that cell; the release of Space lands on the pad and
    // counts as a change. Over a given the pad marks under the digit; the close picture leaves
    // the cell's box as it was.
    void spaceOpensThePad() {
        start({10, 20});
        clickRingOption();
        clickMarks(10);
        QCOMPARE(focus(), f().Cells().Box(10));
        key(Qt::Key_Space);
        QVERIFY(f().Pad().IsShown());
        QCOMPARE(f().Pad().Tile(0)->pos(), Pickers::PadPlace(0, f().Cells().Box(10)->pos()));
        QCOMPARE(p->text(10), QString());
        QVERIFY(f().Cells().Box(10)->isHidden());
        QVERIFY(f().Model().PuzzleChanged());
        clickAt(padCentre(10, Pickers::PadClose));
        QVERIFY(!f().Pad().IsShown());
        QVERIFY(f().Cells().Box(10)->isHidden());

        QTest::mouseClick(f().Cells().Box(0), Qt::LeftButton); // a given
        QCOMPARE(focus(), f().Cells().Box(0));
        key(Qt::Key_Space);
        QVERIFY(f().Pad().IsShown());
        QCOMPARE(f().Pad().Tile(0)->pos(), Pickers::PadPlace(0, f().Cells().Box(0)->pos()));
        key(Qt::Key_4);
        QCOMPARE(marksOf(0), QString("   4     "));
        QCOMPARE(p->text(0), QString(QChar(Solution[0])));
        clickAt(padCentre(0, Pickers::PadClose));
        QVERIFY(p->shown(f().Cells().Box(0)));
    }

    // A hand-made mark string whose digits stand out of their places: each digit counts as a
    // mark wherever it stands in the cell's nine, and is shown in its own place.
    void handMadeMarksShowInTheirPlaces() {
        start({10, 20});
        QString marks(729, ' ');
        marks.replace(9 * 10, 9, "9x     1 ");
        f().SetMarks(marks);
        QCOMPARE(labels(10), (QStringList{"1  ", "   ", "  9"}));
        f().SetMarks(QString(728, '5'));
        QCOMPARE(labels(10), (QStringList{"1  ", "   ", "  9"}));
        clickMarks(10, Qt::RightButton);
        QVERIFY(f().Pad().TileMarked(0) && f().Pad().TileMarked(8));
    }

    // --- candidates and auto-mark -------------------------------------------------------------

    // Auto-mark writes every cell's candidates over the player's marks and costs five minutes,
    // each time; the game is not marked as changed.
    void autoMarkWritesTheCandidates() {
        // Cell 40 sees 2 and 5 in its row, 4 and 8 in its column and 6 in its box.
        QString codes(81, ' ');
        codes[Board::CellIndex(4, 0)] = 'B';
        codes[Board::CellIndex(4, 8)] = 'E';
        codes[Board::CellIndex(0, 4)] = 'D';
        codes[Board::CellIndex(8, 4)] = 'H';
        codes[Board::CellIndex(3, 3)] = 'F';
        start(codes, 100);
        clickMarks(40, Qt::RightButton);
        key(Qt::Key_2); // the player's own mark, which auto-mark replaces
        key(Qt::Key_X);
        p->w.save();
        QTest::mouseClick(f().Strip().Option(1), Qt::LeftButton);
        QCOMPARE(labels(40), (QStringList{"1 3", "   ", "7 9"}));
        QCOMPARE(f().GetMarks(), candidateMarks());
        QCOMPARE(f().Strip().Clock()->text(), QString("6:40"));
        QCOMPARE(f().Strip().Score()->text(), QString("22216"));
        QVERIFY(!f().Model().PuzzleChanged());
        QTest::mouseClick(f().Strip().Option(1), Qt::LeftButton);
        QCOMPARE(f().Model().ElapsedSeconds(), 700);
        QCOMPARE(labels(40), (QStringList{"1 3", "   ", "7 9"}));
    }

    // Deleting a digit gives it back to the cells around it.
    void deletedDigitComesBack() {
        start(QString(81, ' ')); // no solution stored: any digit is taken
        const QChar digit('5');
        clickRingOption();
        clickMarks(10);
        typeDigit(digit);
        QTest::mouseClick(f().Strip().Option(1), Qt::LeftButton);
        QCOMPARE(marksOf(11), QString("1234 6789"));
        QCOMPARE(marksOf(19), QString("1234 6789"));
        QCOMPARE(marksOf(80), QString("123456789"));
        clickAt(f().Cells().Box(10)->geometry().center());
        key(Qt::Key_Backspace);
        QCOMPARE(p->text(10), QString());
        QTest::mouseClick(f().Strip().Option(1), Qt::LeftButton);
        QCOMPARE(marksOf(11), QString("123456789"));
        QCOMPARE(marksOf(19), QString("123456789"));
    }

    // Auto-mark acts only on a game in play: not after the end, not while paused (Alt+M reaches
    // it with the label hidden) and not while an own puzzle is typed in.
    void autoMarkOnlyInPlay_data() {
        QTest::addColumn<QString>("state");
        QTest::newRow("ended") << "ended";
        QTest::newRow("paused") << "paused";
        QTest::newRow("entry") << "entry";
    }
    void autoMarkOnlyInPlay() {
        QFETCH(QString, state);
        start({10, 20}, 100);
        if (state == "ended") {
            p->hintMenu(Qt::Key_S);
            QCOMPARE(f().GameStatus(), QString("solved"));
            QTest::mouseClick(f().Strip().Option(1), Qt::LeftButton);
        } else if (state == "paused") {
            QTest::mouseClick(f().Strip().Option(8), Qt::LeftButton);
            QCOMPARE(f().GameStatus(), QString("resume"));
            f().AutoMarkAction();
        } else {
            p->enterOwnPuzzle();
            f().AutoMarkAction();
        }
        QCOMPARE(f().GetMarks(), QString(729, ' '));
        QCOMPARE(f().Model().ElapsedSeconds(), 100);
    }
};

TESSARY_GAME_TEST_MAIN(ChoosersTest)
#include "gameplay_choosers.moc"
