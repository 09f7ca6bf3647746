// The high-score table in the window, opened and closed by the Highs! side button and after a
// completed game: what it lists, what it writes back to the settings, and the clock under it.
#include "GameTestSupport.h"

#include "dialogs/clsDIALOGS.h"
#include "game/HelpPanel.h"
#include "game/HighScorePanel.h"
#include "game/modMain.h"
#include "game/modSort.h"
#include "tests/dialogs/FakeDialogHost.h"

using namespace GameTest;

namespace {
constexpr int HighsButton = 5;
constexpr int LoadButton = 1;
constexpr int HelpButton = 6;

// Rows as "name score", "" for an empty row.
using Table = QStringList;
} // namespace

class HighScoresTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Window> w;

    frmTessary& form() { return w->form; }
    bool tableShown() { return !form().Scores().Frame()->isHidden(); }
    void clickSide(int index) {
        QVERIFY(form().Side().Button(index)->isVisible());
        QTest::mouseClick(form().Side().Button(index), Qt::LeftButton);
    }
    void start(const QString& codes) { w->loadBeginner(codes); }
    Table table() {
        Table rows;
        for (int i = 0; i < 10; ++i) {
            const QString name = form().Scores().Name(i), score = form().Scores().Score(i);
            rows << (name.isEmpty() && score.isEmpty() ? QString() : name + ' ' + score);
        }
        return rows;
    }
    static Table padded(Table rows) {
        while (rows.size() < 10)
            rows << QString();
        return rows;
    }
    // The stored rows Data/0..9, "-" for a row not in the store.
    static QStringList stored() {
        auto settings = Settings();
        QStringList rows;
        for (int i = 0; i < 10; ++i) {
            const QString key = QStringLiteral("Data/%1").arg(i);
            rows << (settings->contains(key) ? settings->value(key).toString() : QString("-"));
        }
        return rows;
    }
    static void store(const QStringList& rows) {
        auto settings = Settings();
        for (int i = 0; i < rows.size(); ++i)
            settings->setValue(QStringLiteral("Data/%1").arg(i), rows[i]);
    }
    // Completes a board with one open cell and answers the name prompt with `name`.
    void completeWithName(const QString& name) {
        start(BoardWithOpen({30}));
        form().tmrClock_Timer();
        w->whenMessageShows([name](frmMessage* box) {
            // The name field takes the keyboard as the box comes up.
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), box->txtName, 10000);
            TestSupport::TypeText(name);
            TestSupport::PressKey(Qt::Key_Return);
        });
        w->type(30, w->solution(30));
    }

  private slots:
    void init() {
        ClearSettings();
        HighScores = {}; // as a new run of the program finds it
        // Load opens a file dialog, which the player cancels here.
        CommonDialogs = std::make_unique<clsDIALOGS>(std::make_unique<FakeDialogHost>());
        CommonDialogs->blnUsePersistence(false);
        w = std::make_unique<Window>();
    }
    void cleanup() {
        w.reset();
        CommonDialogs.reset();
    }

    void firstShowingWritesTheSortedDefaults() {
        QVERIFY(!tableShown());
        clickSide(HighsButton);
        QVERIFY(tableShown());
        const Table first = padded({"funkalicious 12000", "shikamoo 4500", "bombastic 1250"});
        QCOMPARE(table(), first);
        const QStringList written{"12000,funkalicious",
                                  "4500,shikamoo",
                                  "1250,bombastic",
                                  "-",
                                  "-",
                                  "-",
                                  "-",
                                  "-",
                                  "-",
                                  "-"};
        QCOMPARE(stored(), written);
        QCOMPARE(w->soundCount(106), 1);
        clickSide(HighsButton);
        QVERIFY(!tableShown());
        QCOMPARE(w->soundCount(106), 2);
        // Showing it again without a new entry changes neither the table nor the store.
        clickSide(HighsButton);
        QCOMPARE(table(), first);
        QCOMPARE(stored(), written);
    }

    // A completed game: the name typed at the prompt, the entry ranked and written back.
    void aCompletedGameEntersByName() {
        completeWithName("ace");
        QTRY_VERIFY(tableShown());
        QCOMPARE(form().GameStatus(), QString("SOLVED!"));
        QCOMPARE(table(),
                 padded({"ace 24986", "funkalicious 12000", "shikamoo 4500", "bombastic 1250"}));
        QCOMPARE(stored().mid(0, 5), QStringList({"24986,ace", "12000,funkalicious",
                                                  "4500,shikamoo", "1250,bombastic", "-"}));
        // Closing the table after the game ended leaves the clock stopped.
        clickSide(HighsButton);
        QVERIFY(!tableShown());
        QVERIFY(!form().ClockRunning());
    }

    // Stored rows and a new entry in the work list's slot 13, then Highs!.
    void ranksANewEntryAmongStoredRows_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<Table>("expected");
        QTest::addColumn<QStringList>("written");
        // Three stored rows each, so that no default row joins in.
        QTest::newRow("equal scores by name, capitals lower")
            << QStringList{"500,amy", "500,Bob", "900,zed"} << "500,bob"
            << padded({"zed 900", "bob 500", "amy 500", "Bob 500"})
            << QStringList{"900,zed", "500,bob", "500,amy", "500,Bob", "-"};
        QTest::newRow("empty name") << QStringList{"800,x", "100,y", "50,z"} << "300,"
                                    << padded({"x 800", " 300", "y 100", "z 50"})
                                    << QStringList{"800,x", "300,", "100,y", "50,z", "-"};
        QTest::newRow("comma in the name")
            << QStringList{"800,x", "100,y", "50,z"} << "900,Smith, J."
            << padded({"Smith, J. 900", "x 800", "y 100", "z 50"})
            << QStringList{"900,Smith, J.", "800,x", "100,y", "50,z", "-"};
        QTest::newRow("one zero and six digits")
            << QStringList{"25000,quarter", "200000,top", "5,low"} << ""
            << padded({"top 200000", "quarter 25000", "low 5"})
            << QStringList{"200000,top", "25000,quarter", "5,low", "-"};
        QTest::newRow("markup is a name like any other")
            << QStringList{"10,<b>bold</b>", "5,a", "1,b"} << ""
            << padded({"<b>bold</b> 10", "a 5", "b 1"})
            << QStringList{"10,<b>bold</b>", "5,a", "1,b", "-"};
        // Without a comma, or a comma after place 7: an empty row, its stored row untouched; a
        // score that is no whole number shows and is stored as its leading number.
        QTest::newRow("rows the game never writes")
            << QStringList{"nocomma", "12x,bob", "1234567,long", "7"} << ""
            << padded({"", "", "", "bob 12"})
            << QStringList{"nocomma", "12x,bob", "1234567,long", "12,bob", "-"};
    }
    void ranksANewEntryAmongStoredRows() {
        QFETCH(QStringList, rows);
        QFETCH(QString, entry);
        QFETCH(Table, expected);
        QFETCH(QStringList, written);
        store(rows);
        HighScores[13] = entry;
        clickSide(HighsButton);
        QCOMPARE(table(), expected);
        QCOMPARE(stored().mid(0, written.size()), written);
    }

    void tenRowsAndALowOrEqualEntry() {
        QStringList ten;
        for (int i = 0; i < 10; ++i)
            ten << QStringLiteral("%1,p%2").arg(1000 - 50 * i).arg(i);
        store(ten);
        HighScores[13] = "100,low";
        clickSide(HighsButton);
        QCOMPARE(stored(), ten);
        QVERIFY(!table().join('|').contains("low"));
        QCOMPARE(table().first(), QString("p0 1000"));
        clickSide(HighsButton);

        // Equal to row 3: listed twice, the former tenth row drops out.
        HighScores[13] = "850,p3";
        clickSide(HighsButton);
        QCOMPARE(table().mid(2, 3), QStringList({"p2 900", "p3 850", "p3 850"}));
        QCOMPARE(table().last(), QString("p8 600"));
        QCOMPARE(stored().last(), QString("600,p8"));
    }

    void theClockWaitsWhileTheTableIsShown() {
        start(BoardWithOpen({0, 1, 2}));
        QVERIFY(form().ClockRunning());
        form().tmrClock_Timer();
        const int seconds = form().Model().ElapsedSeconds();
        clickSide(HighsButton);
        QVERIFY(!form().ClockRunning());
        // The board under the table still takes its keys.
        QVERIFY(form().BoardKeysAllowed());
        clickSide(HighsButton);
        QVERIFY(form().ClockRunning());
        QCOMPARE(form().Model().ElapsedSeconds(), seconds);

        // Pausing with the table up closes it; resume restarts the clock.
        clickSide(HighsButton);
        QTest::mouseClick(form().Strip().Option(8), Qt::LeftButton);
        QCOMPARE(form().GameStatus(), QString("resume"));
        QVERIFY(!tableShown());
        QVERIFY(!form().ClockRunning());
        QTest::mouseClick(form().Strip().Option(8), Qt::LeftButton);
        QVERIFY(form().ClockRunning());
    }

    // Before any game there is no clock to start when the table closes.
    void noClockBeforeTheFirstGame() {
        clickSide(HighsButton);
        clickSide(HighsButton);
        QVERIFY(!form().ClockRunning());
    }

    // Every other side button closes the table first.
    void otherSideButtonsCloseTheTable() {
        start(BoardWithOpen({0, 1, 2}));
        clickSide(HighsButton);
        clickSide(LoadButton);
        QVERIFY(!tableShown());
        QVERIFY(form().ClockRunning());
        clickSide(HighsButton);
        clickSide(HelpButton);
        QVERIFY(!tableShown());
        QVERIFY(!form().Help().Frame()->isHidden());
        QVERIFY(!form().ClockRunning());
    }
};

TESSARY_GAME_TEST_MAIN(HighScoresTest)
#include "game_high_scores.moc"
