// The high-score rows as plain text, without a window: the sort of the work list and the padded,
// shown and stored forms of an entry.
#include "game/HighScoreRows.h"
#include "game/modSort.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <vector>

using HighScoreRows::Row;

// Each slot calls the sort, the middle index or the row functions directly on strings, so the test
// needs no window or game state.
class ScoreRowsTest : public QObject {
    Q_OBJECT

    static std::vector<QString> List(const QStringList& texts) {
        // Turns a QStringList into the std::vector<QString> that SortDesc works on in place.
        return std::vector<QString>(texts.begin(), texts.end());
    }

  private slots:
    // Descending by character codes: capitals below small letters, a proper beginning below the
    // longer text, empty texts last; only lo..hi is touched.
    void sortsDescendingByCharacterCodes_data() {
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("hi");
        QTest::addColumn<QStringList>("expected");
        // With six-digit zero padding, text order matches number order. Equal scores then fall to
        // the names by character code: 'b' (98) beats 'a' (97), which beats 'B' (66), so "bob",
        // "amy", "Bob" is the order. The empty slots are smaller than any text and end up last.
        QTest::newRow("padded scores, equal scores by name")
            << QStringList{"001250,bombastic", "",           "000500,amy", "012000,funkalicious",
                           "000500,bob",       "000500,Bob", "",           "024986,ace"}
            << 0 << 7
            << QStringList{"024986,ace",
                           "012000,funkalicious",
                           "001250,bombastic",
                           "000500,bob",
                           "000500,amy",
                           "000500,Bob",
                           "",
                           ""};
        // "b" beats "abc" at the first character. "abc" beats "ab" because a text that is the
        // beginning of another is the smaller one.
        QTest::newRow("prefix is smaller")
            << QStringList{"ab", "abc", "a", "b"} << 0 << 3 << QStringList{"b", "abc", "ab", "a"};
        // With lo 1 and hi 3, only b, c and d are reversed; the "a" and "e" outside the range stay
        // where they are.
        QTest::newRow("inner range only") << QStringList{"a", "b", "c", "d", "e"} << 1 << 3
                                          << QStringList{"a", "d", "c", "b", "e"};
        QTest::newRow("lo equal hi") << QStringList{"a", "b"} << 1 << 1 << QStringList{"a", "b"};
        QTest::newRow("lo above hi") << QStringList{"a", "b"} << 1 << 0 << QStringList{"a", "b"};
        // A hi of 2 in a two-item list is past the last index. The list comes back untouched
        // rather than sorted up to its end.
        QTest::newRow("beyond the list")
            << QStringList{"a", "b"} << 0 << 2 << QStringList{"a", "b"};
        // é is code 233, above 'z' at 122, so it sorts first; no locale rules apply.
        QTest::newRow("no locale: accents after z")
            << QStringList{"\u00e9", "z", "e"} << 0 << 2 << QStringList{"\u00e9", "z", "e"};
        QTest::newRow("all equal")
            << QStringList{"x", "x", "x", "x"} << 0 << 3 << QStringList{"x", "x", "x", "x"};
    }
    void sortsDescendingByCharacterCodes() {
        QFETCH(QStringList, input);
        QFETCH(int, lo);
        QFETCH(int, hi);
        QFETCH(QStringList, expected);
        std::vector<QString> list = List(input);
        // lo and hi are both inclusive indexes.
        SortDesc(list, lo, hi);
        QCOMPARE(QStringList(list.begin(), list.end()), expected);
    }

    // Many fourteen-slot lists with repeats and empty slots, as the work list holds them.
    void sortsEveryShuffledWorkList() {
        // The fixed seed makes every round repeat exactly, so a failing list can be found again.
        QRandomGenerator random(7);
        // The pool mixes repeats, empty slots, a text with no comma, a seven-digit score and a
        // capital name. This gives the sort ties and empty slots to handle.
        const QStringList pool{"",           "",      "000100,a", "000100,b",     "012000,x",
                               "200000,top", "0001,", "abc",      "1234567,long", "000100,A"};
        for (int round = 0; round < 2000; ++round) {
            std::vector<QString> list(14);
            for (QString& slot : list)
                slot = pool.at(random.bounded(int(pool.size())));
            std::vector<QString> expected = list;
            // std::greater on QString compares by UTF-16 code units. That is the order SortDesc
            // must match.
            std::sort(expected.begin(), expected.end(), std::greater<QString>());
            SortDesc(list, 0, 13);
            // The failure message joins the slots with '|' so that empty slots can still be seen.
            QVERIFY2(list == expected, qPrintable(QStringList(list.begin(), list.end()).join('|')));
        }
    }

    // The middle is the halfway point of lo and hi, with halves going to the even number. For
    // 0..13, 6.5 gives 6; 1..2 gives 2; 3..4 gives 4; and 0..1 gives 0. Ranges whose halfway point
    // is whole, such as 2..6 and 7..13, give 4 and 10.
    void middleRoundsHalvesToEven_data() {
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("hi");
        QTest::addColumn<int>("middle");
        QTest::newRow("0..13") << 0 << 13 << 6;
        QTest::newRow("0..1") << 0 << 1 << 0;
        QTest::newRow("1..2") << 1 << 2 << 2;
        QTest::newRow("3..4") << 3 << 4 << 4;
        QTest::newRow("2..6") << 2 << 6 << 4;
        QTest::newRow("7..13") << 7 << 13 << 10;
    }
    void middleRoundsHalvesToEven() {
        QFETCH(int, lo);
        QFETCH(int, hi);
        QFETCH(int, middle);
        QCOMPARE(SortMiddle(lo, hi), middle);
    }

    // The padded form in the work list, and the row it gives: shown name and score, stored text.
    void paddedAndShownForms_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("padded");
        QTest::addColumn<bool>("hasEntry");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("stored");
        // The text before the comma gets leading zeros up to six characters: "24986" has five, so
        // one zero is added. A score of six characters or more is left unchanged.
        QTest::newRow("game's entry") << "24986,ace"
                                      << "024986,ace" << true << "ace"
                                      << "24986"
                                      << "24986,ace";
        QTest::newRow("one zero") << "25000,x"
                                  << "025000,x" << true << "x"
                                  << "25000"
                                  << "25000,x";
        QTest::newRow("six digits") << "200000,top"
                                    << "200000,top" << true << "top"
                                    << "200000"
                                    << "200000,top";
        QTest::newRow("empty name") << "300,"
                                    << "000300," << true << ""
                                    << "300"
                                    << "300,";
        QTest::newRow("comma in name") << "700,Smith, J."
                                       << "000700,Smith, J." << true << "Smith, J."
                                       << "700"
                                       << "700,Smith, J.";
        // A score of zero shows as empty, and its stored form starts with the comma.
        QTest::newRow("score 0") << "0,zero"
                                 << "000000,zero" << true << "zero"
                                 << ""
                                 << ",zero";
        QTest::newRow("empty slot") << ""
                                    << "" << false << ""
                                    << ""
                                    << ",";
        QTest::newRow("no comma") << "abc"
                                  << "abc" << false << ""
                                  << ""
                                  << ",";
        // Seven digits are not padded, and RowOf then finds no entry in the row.
        QTest::newRow("seven digits") << "1234567,long"
                                      << "1234567,long" << false << ""
                                      << ""
                                      << ",";
        // Rows the game never writes: the leading number, rounded, is what shows and is stored.
        QTest::newRow("letters after digits") << "12x,bob"
                                              << "00012x,bob" << true << "bob"
                                              << "12"
                                              << "12,bob";
        // Only the leading number counts, so "12.5" shows and is stored as 12.
        QTest::newRow("a fraction") << "12.5,half"
                                    << "0012.5,half" << true << "half"
                                    << "12"
                                    << "12,half";
        QTest::newRow("no number") << "abc,who"
                                   << "000abc,who" << true << "who"
                                   << ""
                                   << ",who";
        // The blank counts as one of the six characters, so only three zeros are added. The shown
        // score still comes out as 42.
        QTest::newRow("leading blank") << " 42,sp"
                                       << "000 42,sp" << true << "sp"
                                       << "42"
                                       << "42,sp";
    }
    void paddedAndShownForms() {
        QFETCH(QString, entry);
        QFETCH(QString, padded);
        QFETCH(bool, hasEntry);
        QFETCH(QString, name);
        QFETCH(QString, score);
        QFETCH(QString, stored);
        QCOMPARE(HighScoreRows::Padded(entry), padded);
        // RowOf reads the padded form made just above, so each case checks both steps together.
        const Row row = HighScoreRows::RowOf(padded);
        QCOMPARE(row.hasEntry, hasEntry);
        QCOMPARE(row.name, name);
        QCOMPARE(row.score, score);
        if (hasEntry) QCOMPARE(row.Stored(), stored);
    }
};

// Runs without a QApplication, since nothing here opens a window.
QTEST_APPLESS_MAIN(ScoreRowsTest)
#include "game_score_rows.moc"
