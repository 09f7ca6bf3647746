// Board rules without a window: layout, cell codes, turns, clock and score.
#include "game/BoardCode.h"

#include <QTest>

using namespace Board;

// Tests the board functions on their own, so QTEST_APPLESS_MAIN runs them without an application
// object.
class BoardCodeTest : public QObject {
    Q_OBJECT
  private slots:
    void layoutPlacesCellsWithBlockGaps() {
        // CellIndex(row, column) gives 8 * 9 + 8 = 80 and 2 * 9 + 3 = 21.
        QCOMPARE(CellIndex(8, 8), 80);
        QCOMPARE(CellIndex(2, 3), 21);
        QCOMPARE(CellLeft(21), 251);
        QCOMPARE(CellTop(21), 146);
        QCOMPARE(MarkLabelLeft(CellLeft(21)), 252);
        QCOMPARE(MarkLabelTop(CellTop(21), 0), 147);
        QCOMPARE(MarkLabelTop(CellTop(21), 1), 160);
        QCOMPARE(MarkLabelTop(CellTop(21), 2), 173);
        // Cells step 41 pixels within a three-cell block and 49 across a block edge (202 to 251),
        // starting from 120 across and 64 down.
        const int lefts[9] = {120, 161, 202, 251, 292, 333, 382, 423, 464};
        const int tops[9] = {64, 105, 146, 195, 236, 277, 326, 367, 408};
        for (int n = 0; n < 9; ++n) {
            QCOMPARE(CellLeft(CellIndex(0, n)), lefts[n]);
            QCOMPARE(CellTop(CellIndex(n, 0)), tops[n]);
        }
        // The last cell's right edge is 464 + 41 = 505.
        QCOMPARE(CellLeft(80) + 41, 505);
        // Row 4, column 7 lies in block row 1, block column 2, so its box is 1 * 3 + 2 = 5.
        QCOMPARE(BoxOf(CellIndex(4, 7)), 5);
    }

    void decodeClassifiesEveryCode_data() {
        QTest::addColumn<QChar>("code");
        QTest::addColumn<int>("state");
        QTest::addColumn<QChar>("digit");
        QTest::newRow("blank") << QChar(' ') << int(CellState::Open) << QChar();
        QTest::newRow("solution 7") << QChar('7') << int(CellState::Open) << QChar();
        QTest::newRow("A given 1") << QChar('A') << int(CellState::Given) << QChar('1');
        QTest::newRow("I given 9") << QChar('I') << int(CellState::Given) << QChar('9');
        QTest::newRow("J entry 1") << QChar('J') << int(CellState::Entry) << QChar('1');
        QTest::newRow("R entry 9") << QChar('R') << int(CellState::Entry) << QChar('9');
        QTest::newRow("S filled 1") << QChar('S') << int(CellState::Filled) << QChar('1');
        QTest::newRow("[ filled 9") << QChar('[') << int(CellState::Filled) << QChar('9');
        // Codes above '[' still decode as filled with the digit carried on: 'a' is 14 past 'S', so
        // '1' + 14 gives '?'.
        QTest::newRow("above [") << QChar('a') << int(CellState::Filled) << QChar('?');
    }
    void decodeClassifiesEveryCode() {
        QFETCH(QChar, code);
        QFETCH(int, state);
        QFETCH(QChar, digit);
        const CellCode decoded = DecodeCell(code);
        QCOMPARE(int(decoded.state), state);
        QCOMPARE(decoded.digit, digit);
        // Only codes up to '[' are checked for the round trip, since '?' is not a digit to encode
        // back.
        if (state != int(CellState::Open) && code.unicode() <= '[')
            QCOMPARE(EncodeCell(decoded.state, decoded.digit), code);
    }

    void rotationTurnsClockwiseAndFourTurnsRestore() {
        QString source;
        for (int i = 0; i < 81; ++i)
            source += QChar(0x100 + i); // every code distinct
        const QString once = RotatePuzzle(source);
        QCOMPARE(once.size(), 81);
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c)
                QCOMPARE(once.at(CellIndex(c, 8 - r)), source.at(CellIndex(r, c)));
        QCOMPARE(once.at(8), source.at(0));  // top left to top right
        QCOMPARE(once.at(80), source.at(8)); // top right to bottom right
        // Three further turns make four and must return the source exactly.
        QCOMPARE(RotatePuzzle(RotatePuzzle(RotatePuzzle(once))), source);
        QCOMPARE(StripSeparators(QStringLiteral("12|34|")), QStringLiteral("1234"));
    }

    void refusalNeedsACompleteStringAndAStoredSolution() {
        QString puzzle(81, QChar('5'));
        // Every cell but cell 3 holds the stored solution '5'.
        puzzle[3] = ' ';
        QVERIFY(!IsRefused(puzzle, 0, QStringLiteral("5")));
        // An entry is refused when it differs from the cell's stored solution, non-digits
        // included.
        QVERIFY(IsRefused(puzzle, 0, QStringLiteral("4")));
        QVERIFY(IsRefused(puzzle, 0, QStringLiteral("0")));
        QVERIFY(IsRefused(puzzle, 0, QStringLiteral("a")));
        QVERIFY(!IsRefused(puzzle, 3, QStringLiteral("x")));    // no stored solution
        QVERIFY(!IsRefused(QString(), 0, QStringLiteral("4"))); // own puzzle entry
    }

    void timeText_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        // Under an hour the text is m:ss. From 3600 s it is h:mm:ss, and the hours grow past two
        // digits.
        QTest::newRow("0") << 0 << "0:00";
        QTest::newRow("9") << 9 << "0:09";
        QTest::newRow("60") << 60 << "1:00";
        QTest::newRow("754") << 754 << "12:34";
        QTest::newRow("3599") << 3599 << "59:59";
        QTest::newRow("3600") << 3600 << "1:00:00";
        QTest::newRow("3661") << 3661 << "1:01:01";
        QTest::newRow("3700") << 3700 << "1:01:40";
        QTest::newRow("many hours") << 360000 << "100:00:00";
    }
    void timeText() {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(TimeText(seconds), text);
    }

    void score_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("score");
        // The score falls from the base as seconds pass, reaches 0 at 3600 s and stays 0 after. A
        // 200000 base scales the same curve: 24986 * 8 = 199888 at 1 s.
        QTest::newRow("1 s") << 1 << 25000 << 24986;
        QTest::newRow("2 s") << 2 << 25000 << 24979;
        QTest::newRow("60 s") << 60 << 25000 << 24576;
        QTest::newRow("half to even") << 1800 << 25000 << 12496;
        QTest::newRow("3599 s") << 3599 << 25000 << 7;
        QTest::newRow("an hour") << 3600 << 25000 << 0;
        QTest::newRow("later") << 5000 << 200000 << 0;
        QTest::newRow("genius 1 s") << 1 << 200000 << 199888;
    }
    void score() {
        QFETCH(int, seconds);
        QFETCH(int, base);
        QFETCH(int, score);
        QCOMPARE(ScoreAt(seconds, base), score);
    }

    void tickWrapsBeforeTheLimit() {
        // The tick counter wraps to 0 after 2147483646, one below the 32-bit signed maximum, so it
        // never reaches 2147483647.
        QCOMPARE(NextTick(0), 1);
        QCOMPARE(NextTick(2147483645), 2147483646);
        QCOMPARE(NextTick(2147483646), 0);
    }

    void statusTests() {
        // Running is case-sensitive ("Pause" fails), while ended accepts both "SOLVED!" and
        // "solved".
        QVERIFY(IsRunning("pause"));
        QVERIFY(!IsRunning("Pause"));
        QVERIFY(IsPaused("resume"));
        QVERIFY(IsEnded("SOLVED!"));
        QVERIFY(IsEnded("solved"));
        QVERIFY(!IsRunning("SOLVED!") && !IsPaused("SOLVED!"));
    }

    void arrowWalkWrapsThroughAllCells_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // Key codes 37 to 40 are left, up, right and down. Left and right step through cells in
        // order, wrapping between 80 and 0. Down moves 9 and from the bottom row goes to the top
        // of the next column (79 to 8). Up goes from the top row to the bottom of the previous
        // column (3 to 74).
        QTest::newRow("right 80") << 39 << 80 << 0;
        QTest::newRow("right 8") << 39 << 8 << 9;
        QTest::newRow("left 0") << 37 << 0 << 80;
        QTest::newRow("down 80") << 40 << 80 << 0;
        QTest::newRow("down 79") << 40 << 79 << 8;
        QTest::newRow("down 76") << 40 << 76 << 5;
        QTest::newRow("up 0") << 38 << 0 << 80;
        QTest::newRow("up 8") << 38 << 8 << 79;
        QTest::newRow("up 3") << 38 << 3 << 74;
    }
    void arrowWalkWrapsThroughAllCells() {
        QFETCH(int, key);
        QFETCH(int, from);
        QFETCH(int, to);
        QCOMPARE(NextArrowCell(from, key), to);
        // Each key visits all 81 cells in one cycle.
        QSet<int> seen;
        int cell = from;
        // Eighty-one steps must visit 81 distinct cells and land back on the start.
        for (int i = 0; i < 81; ++i) {
            seen.insert(cell);
            cell = NextArrowCell(cell, key);
        }
        QCOMPARE(seen.size(), 81);
        QCOMPARE(cell, from);
    }

    void candidatesFollowRowColumnAndBox() {
        std::array<QString, CellCount> texts;
        texts[CellIndex(0, 1)] = "1";
        texts[CellIndex(1, 0)] = "2";
        texts[CellIndex(8, 0)] = "9";
        texts[CellIndex(0, 8)] = "x"; // not a digit: removes nothing
        const Candidates p = ComputeCandidates(texts);
        // Cell 0 loses 1 from its row and box, and 2 and 9 from its column, leaving 345678. A
        // filled cell gets no candidates, and the centre, sharing no unit with any entry, keeps
        // all nine.
        QCOMPARE(p[0][0], QStringLiteral("345678"));
        QCOMPARE(p[0][1], QString());
        QCOMPARE(p[4][4], QStringLiteral("123456789"));
    }
};

QTEST_APPLESS_MAIN(BoardCodeTest)
#include "game_board_code.moc"
