// Plain rules of the pickers and the pencil marks, without a window: where the ring and the pad
// stand around a cell, the marks as text, and the three passes that find every cell's candidates.
#include "game/BoardCode.h"
#include "game/GameModel.h"
#include "game/PickerRules.h"

#include <QRect>
#include <QTest>

namespace {
// Cell (4, 4) of a board whose row 4 holds 2 and 5, column 4 holds 4 and 8, and whose box holds 6
// at (3, 3): each unit takes its own digits away from the cell.
Candidates::Texts CrossFixture() {
    Candidates::Texts texts;
    texts[Board::CellIndex(4, 0)] = "2";
    texts[Board::CellIndex(4, 8)] = "5";
    texts[Board::CellIndex(0, 4)] = "4";
    texts[Board::CellIndex(8, 4)] = "8";
    texts[Board::CellIndex(3, 3)] = "6";
    return texts;
}

Marks::CellMarks MarksOf(std::initializer_list<int> digits) {
    Marks::CellMarks marks{};
    for (int d : digits)
        marks[d - 1] = true;
    return marks;
}
} // namespace

class PickerRulesTest : public QObject {
    Q_OBJECT
  private slots:
    // The ring around cell 0 (120, 64): the digits clockwise from the top, cancel at the top left.
    void ringAroundTheFirstCell() {
        const QPoint expected[10] = {{133, 36},  {153, 45},  {170, 65}, {170, 87}, {153, 107},
                                     {133, 116}, {113, 107}, {96, 87},  {96, 65},  {113, 45}};
        for (int k = 0; k < 10; ++k)
            QCOMPARE(Pickers::RingPlace(k, QPoint(120, 64)), expected[k]);
    }

    // The ring is never moved to stay on the board, yet for every cell all ten 16 x 18 pictures
    // stay inside the 640 x 480 window.
    void ringStaysInsideTheWindowForEveryCell() {
        const QRect window(0, 0, 640, 480);
        for (int cell = 0; cell < Board::CellCount; ++cell) {
            const QPoint corner(Board::CellLeft(cell), Board::CellTop(cell));
            for (int k = 0; k < 10; ++k)
                QVERIFY2(window.contains(QRect(Pickers::RingPlace(k, corner), QSize(16, 18))),
                         qPrintable(QStringLiteral("cell %1 picture %2").arg(cell).arg(k)));
        }
    }

    // The pad over cell 0: tiles 15 px apart, so neighbours share a pixel of frame; the close tile
    // above the top right one.
    void padOverTheFirstCell() {
        const QPoint expected[10] = {{118, 62}, {133, 62}, {148, 62}, {118, 77}, {133, 77},
                                     {148, 77}, {118, 92}, {133, 92}, {148, 92}, {148, 47}};
        for (int k = 0; k < 10; ++k)
            QCOMPARE(Pickers::PadPlace(k, QPoint(120, 64)), expected[k]);
        QCOMPARE(Pickers::PadPlace(4, QPoint(251, 146)), QPoint(264, 159)); // cell 21
    }

    void cellMarksAsText() {
        const Marks::CellMarks marks = MarksOf({1, 3, 8});
        QCOMPARE(Marks::CellText(marks), QString("1 3    8 "));
        QCOMPARE(Marks::LabelText(marks, 0), QString("1 3"));
        QCOMPARE(Marks::LabelText(marks, 1), QString("   "));
        QCOMPARE(Marks::LabelText(marks, 2), QString(" 8 "));
        QCOMPARE(Marks::FromCellText(u"1 3    8 "), marks);
        QCOMPARE(Marks::FromCellText(u"         "), Marks::CellMarks{});
        // A hand-made text: digits out of their places still mark, anything else marks nothing.
        QCOMPARE(Marks::FromCellText(u"9x 0  1 9"), MarksOf({1, 9}));
        QCOMPARE(Marks::FromCandidates("1379"), MarksOf({1, 3, 7, 9}));
    }

    // The mark string of a whole board: 729 characters or nothing changes.
    void markStringOfTheBoard() {
        GameModel model;
        model.SetUp(QString(81, ' '));
        QCOMPARE(model.MarkString(), QString(729, ' '));
        QString marks(729, ' ');
        marks[0] = '1';
        marks[9 * 40 + 4] = '5';
        marks[728] = '9';
        QVERIFY(model.SetMarkString(marks));
        QCOMPARE(model.MarkString(), marks);
        QCOMPARE(model.MarkRow(40, 1), QString(" 5 "));
        for (int length : {0, 728, 730}) {
            QVERIFY(!model.SetMarkString(QString(length, '7')));
            QCOMPARE(model.MarkString(), marks);
        }
        model.SetUp(QString(81, ' ')); // a new board blanks every mark
        QCOMPARE(model.MarkString(), QString(729, ' '));
    }

    // Each pass removes the digits of its own unit only; together they leave 1, 3, 7, 9.
    void eachPassRemovesItsUnit_data() {
        QTest::addColumn<int>("pass");
        QTest::addColumn<QString>("left");
        QTest::newRow("row") << 0 << "1346789";
        QTest::newRow("column") << 1 << "1235679";
        QTest::newRow("box") << 2 << "12345789";
        QTest::newRow("all three") << 3 << "1379";
    }
    void eachPassRemovesItsUnit() {
        QFETCH(int, pass);
        QFETCH(QString, left);
        const Candidates::Texts texts = CrossFixture();
        Board::Candidates possible;
        possible[4][4] = "123456789";
        switch (pass) {
        case 0:
            Candidates::RemoveRowDigits(texts, possible, 4, 4);
            break;
        case 1:
            Candidates::RemoveColumnDigits(texts, possible, 4, 4);
            break;
        case 2:
            Candidates::RemoveBoxDigits(texts, possible, 4, 4);
            break;
        default:
            Candidates::RemoveImpossible(texts, possible);
        }
        QCOMPARE(possible[4][4], left);
    }

    void candidatesOfWholeBoards() {
        const Board::Candidates empty = Candidates::Reset(Candidates::Texts{});
        for (const auto& row : empty)
            for (const QString& p : row)
                QCOMPARE(p, QString("123456789"));

        Candidates::Texts full;
        for (int i = 0; i < Board::CellCount; ++i)
            full[i] = QString::number((i % 9 + 3 * (i / 9) + i / 27) % 9 + 1);
        for (const auto& row : Candidates::Reset(full))
            for (const QString& p : row)
                QCOMPARE(p, QString());

        // A text that is no digit (a hand-made board) takes nothing away.
        Candidates::Texts odd = CrossFixture();
        odd[Board::CellIndex(4, 1)] = "x";
        const Board::Candidates possible = Candidates::Reset(odd);
        QCOMPARE(possible[4][4], QString("1379"));
        QCOMPARE(possible[4][1], QString());
        QCOMPARE(possible[4][2], QString("1346789")); // row 4 and box 3 hold 2 and 5 only
    }

    // Auto-mark's data: every cell's marks become its candidates, a filled cell's none.
    void marksBecomeTheCandidates() {
        GameModel model;
        model.SetUp(QString(81, ' '));
        const Candidates::Texts texts = CrossFixture();
        for (int i = 0; i < Board::CellCount; ++i)
            if (!texts[i].isEmpty()) model.SetCell(i, CellKind::Given, texts[i].at(0));
        model.ToggleMark(40, 2);                     // the player's own mark, replaced
        model.ToggleMark(Board::CellIndex(4, 0), 7); // under a given, cleared
        model.ResetPossible();
        model.MarkCandidates();
        QCOMPARE(model.MarkRow(40, 0), QString("1 3"));
        QCOMPARE(model.MarkRow(40, 1), QString("   "));
        QCOMPARE(model.MarkRow(40, 2), QString("7 9"));
        QCOMPARE(Marks::CellText(model.At(Board::CellIndex(4, 0)).marks), QString(9, ' '));
        // Cell 0 sees the 4 in its row and the 2 in its column.
        QCOMPARE(Marks::CellText(model.At(0).marks), QString("1 3 56789"));
    }
};

QTEST_APPLESS_MAIN(PickerRulesTest)
#include "game_picker_rules.moc"
