// The game model on its own, without a window: set-up from a board string,
// the player's entries, the clock with its penalty and score, candidates.
#include "game/GameModel.h"

#include <QTest>

namespace {
// Givens 'A'..'I', every open cell holding its solution digit.
const char* const Codes = "EC46G8912F72AIE3481IH3425F7H597F142CD26H5C79AG139B485F9F1537BH4"
                          "287DAI63E3452H61GI";

// Moves each letter down 16 code points, which turns the givens 'A'..'I' into '1'..'9'. For
// example, 'E' (69) becomes '5' (53). Digits are kept as they are.
QString Solution() {
    QString s = QString::fromLatin1(Codes);
    for (QChar& c : s)
        if (c.isLetter()) c = QChar(c.unicode() - 16);
    return s;
}
} // namespace

class ModelTest : public QObject {
    Q_OBJECT
  private slots:
    void setUpDecodesEveryKind_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        // An open cell shows nothing, whether its code is a solution digit or a blank. 'E', 'N'
        // and 'W' all show 5 as given, entry and filled.
        QTest::newRow("open solution") << "5" << int(CellKind::Open) << "";
        QTest::newRow("open blank") << " " << int(CellKind::Open) << "";
        QTest::newRow("given") << "E" << int(CellKind::Given) << "5";
        QTest::newRow("entry") << "N" << int(CellKind::Entry) << "5";
        QTest::newRow("filled") << "W" << int(CellKind::Filled) << "5";
    }
    void setUpDecodesEveryKind() {
        QFETCH(QString, code);
        QFETCH(int, kind);
        QFETCH(QString, text);
        GameModel model;
        // A mark is set before SetUp, so the last check proves that SetUp clears it.
        model.ToggleMark(40, 3);
        // Cell 40 sits between 40 givens on each side, 81 cells in all. That makes the coded cell
        // alone decide whether SetUp reports a filled board.
        const bool filled = model.SetUp(QString(40, 'A') + code + QString(40, 'A'));
        QCOMPARE(int(model.At(40).kind), kind);
        QCOMPARE(model.At(40).Text(), text);
        QCOMPARE(filled, kind == int(CellKind::Filled));
        QCOMPARE(model.MarkRow(40, 0), QString("   ")); // marks cleared
    }

    void shortBoardStringLeavesTheRestOpen() {
        GameModel model;
        model.SetUp(QStringLiteral("AB"));
        QCOMPARE(model.At(1).Text(), QString("2"));
        QVERIFY(model.At(2).IsOpen());
        QVERIFY(model.At(80).IsOpen());
        QVERIFY(!model.CluesPresent());
    }

    void entriesRefusedKeptAndCompleting() {
        GameModel model;
        model.SetUp(QString::fromLatin1(Codes));
        const QString solution = Solution();
        QVERIFY(model.CluesPresent());
        std::vector<int> open;
        for (int i = 0; i < 81; ++i)
            if (model.At(i).IsOpen()) open.push_back(i);
        QVERIFY(open.size() > 2);

        const int first = open.front();
        // Picks a digit that is sure to differ from the cell's solution.
        const QChar wrong = solution.at(first) == '1' ? QChar('2') : QChar('1');
        QCOMPARE(model.Enter(first, wrong), GameModel::Entry::Refused);
        QVERIFY(model.At(first).IsOpen());

        // Every open cell but the last is accepted. The last one returns Completed.
        for (size_t k = 0; k + 1 < open.size(); ++k)
            QCOMPARE(model.Enter(open[k], solution.at(open[k])), GameModel::Entry::Accepted);
        QCOMPARE(int(model.At(first).kind), int(CellKind::Entry));
        QCOMPARE(model.Enter(open.back(), solution.at(open.back())), GameModel::Entry::Completed);
        QVERIFY(!model.AnyOpen());
    }

    void withoutSolutionsEveryEntryIsKept() {
        GameModel model;
        model.SetUp(QString(81, ' '));
        QCOMPARE(model.Enter(0, QChar('7')), GameModel::Entry::Accepted);
        QCOMPARE(model.At(0).Text(), QString("7"));
        // Nor without a board string at all, as while an own puzzle is typed in: any character.
        model.SetUp(QString::fromLatin1(Codes));
        model.SetPuzzleString(QString());
        // Index 2 of Codes holds '4'. With the board string cleared, even a letter is kept.
        const int open = 2; // a 4 in Codes
        QCOMPARE(model.Enter(open, QChar('q')), GameModel::Entry::Accepted);
        QCOMPARE(model.At(open).Text(), QString("q"));
    }

    void clearFilledOpensOnlyFilledCells() {
        GameModel model;
        // 'A', 'J' and 'S' make a given, an entry and a filled cell. Only the filled one is
        // opened.
        model.SetUp(QStringLiteral("AJS"));
        model.ClearFilled();
        QCOMPARE(int(model.At(0).kind), int(CellKind::Given));
        QCOMPARE(int(model.At(1).kind), int(CellKind::Entry));
        QVERIFY(model.At(2).IsOpen());
    }

    void ticksAndPenalties_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("penalty");
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<int>("score");
        // The score is truncated, so 24986.06 gives 24986. A penalty adds 300 seconds. At one hour
        // or more the score is 0.
        QTest::newRow("first tick") << 0 << false << 1 << 24986; // 3599 * 0.0002777 * 25000
        QTest::newRow("penalty") << 10 << true << 310 << 22841;  // 3290 * 0.0002777 * 25000
        QTest::newRow("hour reached") << 3599 << false << 3600 << 0;
        QTest::newRow("penalty past the hour") << 3400 << true << 3700 << 0;
        // One tick from 2147483646 gives 0, as does a penalty near the int maximum. At 0 seconds
        // the score is 24993, not 25000, because 3600 * 0.0002777 is below 1.
        QTest::newRow("wrap") << 2147483646 << false << 0 << 24993;
        QTest::newRow("penalty at the top") << 2147483600 << true << 0 << 24993;
    }
    void ticksAndPenalties() {
        QFETCH(int, from);
        QFETCH(bool, penalty);
        QFETCH(int, elapsed);
        QFETCH(int, score);
        GameModel model;
        model.SetDifficulty(QStringLiteral("beginner"), 25000);
        model.Start();
        model.SetElapsedSeconds(from);
        if (penalty)
            model.AddTimePenalty();
        else
            model.Tick();
        QCOMPARE(model.ElapsedSeconds(), elapsed);
        QCOMPARE(model.Score(), score);
    }

    void startAndStatusCaptions() {
        GameModel model;
        QCOMPARE(model.StatusCaption(), QString());
        model.SetElapsedSeconds(50);
        model.Start();
        // Start resets the 50 elapsed seconds to 0.
        QCOMPARE(model.ElapsedSeconds(), 0);
        QVERIFY(model.CleanSolve());
        QCOMPARE(model.StatusCaption(), QString("pause"));
        for (PlayStatus status :
             {PlayStatus::Running, PlayStatus::Paused, PlayStatus::Solved, PlayStatus::CleanSolved})
            QCOMPARE(StatusOf(TextOf(status)), status);
        QCOMPARE(TextOf(PlayStatus::CleanSolved), QString("SOLVED!"));
        // StatusOf is case-sensitive: "Solved" is no status, while the text of CleanSolved is
        // "SOLVED!".
        QCOMPARE(StatusOf(QStringLiteral("Solved")), PlayStatus::None);
    }

    void candidatesFollowTheCells() {
        GameModel model;
        model.SetUp(QString(81, ' '));
        model.ResetPossible();
        QCOMPARE(model.Possible()[0][0], QString("123456789"));
        // Cells 1, 9 and 20 share a row, a column and a box with cell 0, so their 3, 5 and 9 are
        // taken away. Cell 80 shares none with cell 0, so its 1 stays.
        model.SetCell(1, CellKind::Entry, QChar('3'));   // same row
        model.SetCell(9, CellKind::Given, QChar('5'));   // same column
        model.SetCell(20, CellKind::Filled, QChar('9')); // same box
        model.SetCell(80, CellKind::Entry, QChar('1'));  // elsewhere
        model.ResetPossible();
        QCOMPARE(model.Possible()[0][0], QString("124678"));
        QCOMPARE(model.Possible()[0][1], QString()); // holds a digit
    }

    void marksShowInRowsOfThree() {
        GameModel model;
        // Toggling 9 twice clears it again, and digit 0 is ignored. Each MarkRow holds three
        // digits: row 0 holds 1..3, row 1 holds 4..6 and row 2 holds 7..9.
        model.ToggleMark(5, 1);
        model.ToggleMark(5, 6);
        model.ToggleMark(5, 9);
        model.ToggleMark(5, 9);
        model.ToggleMark(5, 0); // no such digit
        QCOMPARE(model.MarkRow(5, 0), QString("1  "));
        QCOMPARE(model.MarkRow(5, 1), QString("  6"));
        QCOMPARE(model.MarkRow(5, 2), QString("   "));
    }
};

QTEST_APPLESS_MAIN(ModelTest)
#include "game_model.moc"
