// The nine side buttons: their sounds and messages, the two pop-up menus
// opened at the pointer, the three looks of the column, and when the board
// takes keys.
#include "PlaySupport.h"

#include "controls/HoverCommand.h"
#include "dialogs/clsDIALOGS.h"
#include "game/modMain.h"
#include "resources/Catalogue.h"
#include "tests/dialogs/FakeDialogHost.h"

#include <QCursor>

using namespace PlayTest;

// Each slot starts from cleared settings, a dialogs object whose fake host cancels every file
// dialog, and a fresh Play; cleanup drops them in reverse order, the Play before the dialogs
// object.
class SideNavTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Play> p;

    // Pop-up menus show and hide through the event loop, so the menu is awaited both before and
    // after Escape; later checks then never see it still open.
    void closeMenu(QMenu* menu) {
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
    }
    // Side-button indices 0 to 8 in order, the form sideShown() reports when every button is
    // visible.
    std::vector<int> all() const { return {0, 1, 2, 3, 4, 5, 6, 7, 8}; }

  private slots:
    void init() {
        GameTest::ClearSettings();
        // Load and Save open file dialogs, which the player cancels here.
        CommonDialogs = std::make_unique<clsDIALOGS>(std::make_unique<FakeDialogHost>());
        CommonDialogs->blnUsePersistence(false);
        p = std::make_unique<Play>();
    }
    void cleanup() {
        p.reset();
        CommonDialogs.reset();
    }

    void placesAndFinishCancelBehindCreateLoad() {
        frmTessary& f = p->f;
        // Buttons are 86 by 54 and step 62 pixels down the column (26, 88, 150 and so on); 5 and 6
        // sit one pixel further left, and 7 and 8 reuse the places of 0 and 1.
        const QPoint places[9] = {{25, 26},  {25, 88},  {25, 150}, {25, 212}, {25, 274},
                                  {24, 336}, {24, 398}, {25, 26},  {25, 88}};
        for (int i = 0; i < 9; ++i)
            QCOMPARE(f.Side().Button(i)->geometry(), QRect(places[i], QSize(86, 54)));
        QCOMPARE(p->sideShown(), all());
        const QPoint create = f.Side().Button(0)->geometry().center();
        const QPoint load = f.Side().Button(1)->geometry().center();
        QCOMPARE(f.childAt(create), f.Side().Button(0));
        QCOMPARE(f.childAt(load), f.Side().Button(1));
        // Once an own puzzle is being entered, the point that found Create and Load now finds
        // buttons 7 and 8, so those two lie above them there.
        p->enterOwnPuzzle();
        QCOMPARE(f.childAt(create), f.Side().Button(7));
        QCOMPARE(f.childAt(load), f.Side().Button(8));
    }

    // Each button wears its own word: the pictures must not be swapped
    // between places (7 and 8 above all, which share places with 0 and 1).
    void designOfTheNineButtons() {
        // Both images are converted to ARGB32 so a difference in pixel format alone cannot fail
        // the match; a missing shown picture or a catalogue name with no image counts as a
        // mismatch.
        auto same = [](const PictureRef& shown, const QString& name) {
            const QImage want =
                Catalogue::LayoutPicture(name).toImage().convertToFormat(QImage::Format_ARGB32);
            return shown && !want.isNull() &&
                   shown->image.convertToFormat(QImage::Format_ARGB32) == want;
        };
        for (int i = 0; i < 9; ++i) {
            auto* button = qobject_cast<HoverCommand*>(p->f.Side().Button(i));
            QVERIFY2(button, "not a skinned button");
            QCOMPARE(button->Caption(), QString());
            QCOMPARE(button->Style(), 48);
            QCOMPARE(button->BackColor(), OleColor(0x00D4F5F5));
            QCOMPARE(button->ForeColor(), OleColor(0x00800080));
            QCOMPARE(button->HAlign(), 2);
            QCOMPARE(button->ImageOffset(), qint16(0));
            QCOMPARE(button->BorderOffset(), qint16(0));
            QCOMPARE(button->Font().pointSizeF(), 18.0);
            QVERIFY(same(button->Picture(), QString("sidenav%1").arg(i)));
            QVERIFY(same(button->HovPicture(), QString("sidenav%1_hover").arg(i)));
        }
    }

    void showSideNavLooks() {
        frmTessary& f = p->f;
        int count = 6;
        // Worked cases: hidden with count 6 shows only 7 and 8 and leaves 6; shown with 0 shows
        // all nine and writes 9 back; hidden with 0 shows none; shown with 3 shows 0 to 3.
        f.ShowSideNav(false, count);
        QCOMPARE(count, 6);
        QCOMPARE(p->sideShown(), (std::vector<int>{7, 8}));
        count = 0;
        f.ShowSideNav(true, count);
        QCOMPARE(count, 9); // the caller's count is written back
        QCOMPARE(p->sideShown(), all());
        count = 0;
        f.ShowSideNav(false, count);
        QCOMPARE(p->sideShown(), std::vector<int>{});
        count = 3;
        f.ShowSideNav(true, count);
        QCOMPARE(p->sideShown(), (std::vector<int>{0, 1, 2, 3}));
    }

    void boardKeysAllowed() {
        frmTessary& f = p->f;
        QVERIFY(f.BoardKeysAllowed());
        // The high-score table and help or cover panels are opened and closed in pairs, so the
        // next check starts from a board that takes keys again.
        f.ShowHighScores(); // the high-score table does not count
        QVERIFY(f.BoardKeysAllowed());
        f.ShowPanel(2); // help
        QVERIFY(!f.BoardKeysAllowed());
        f.HidePanel(2);
        f.ShowPanel(3); // the cover
        QVERIFY(!f.BoardKeysAllowed());
        f.HidePanel(3);
        f.HideHighScores();

        // The pause cover of a running game turns the keys away.
        p->newEasyGame();
        QVERIFY(f.BoardKeysAllowed());
        // Pausing hides every side button as well as turning keys away; pausing again brings all
        // nine back.
        f.TogglePause();
        QVERIFY(!f.BoardKeysAllowed());
        QCOMPARE(p->sideShown(), std::vector<int>{});
        f.TogglePause();
        QVERIFY(f.BoardKeysAllowed());
        QCOMPARE(p->sideShown(), all());
    }

    // Without a puzzle, Save, Print and Solve only say why not: no sound of
    // their own, just the message box's.
    void noPuzzleMessages_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("message");
        // The texts must match exactly, line break and wording included, because messages holds
        // each box's label text.
        QTest::newRow("Save") << 2 << "How to save when\nno puzzle exist?";
        QTest::newRow("Print") << 3 << "Why to print with no puzzle?";
        QTest::newRow("Solve") << 4 << "How to solve with no puzzle?";
    }
    void noPuzzleMessages() {
        QFETCH(int, index);
        QFETCH(QString, message);
        p->clickSide(index);
        QCOMPARE(p->messages, std::vector<QString>{message});
        // 102 is the one sound heard, and with no puzzle Solve must not open the hint menu.
        QCOMPARE(p->w.sounds, std::vector<int>{102});
        QVERIFY(!p->f.Menus().HintMenu()->isVisible());
    }

    void soundsWithoutAPuzzle_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("sound");
        // With no puzzle, Load, Highs! and Help each play 106 and show no message; Load's dialog
        // is cancelled by the fake host.
        QTest::newRow("Load") << 1 << 106;
        QTest::newRow("Highs!") << 5 << 106;
        QTest::newRow("Help") << 6 << 106;
    }
    void soundsWithoutAPuzzle() {
        QFETCH(int, index);
        QFETCH(int, sound);
        p->clickSide(index);
        QCOMPARE(p->w.sounds, std::vector<int>{sound});
        QVERIFY(p->messages.empty());
    }

    void soundsInAGame_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("sound");
        QTest::newRow("Save") << 2 << 106;
        QTest::newRow("Print") << 3 << 106;
        // In a game Solve and Create play 107 rather than 106, and both open a pop-up menu that
        // the test then closes.
        QTest::newRow("Solve") << 4 << 107;
        QTest::newRow("Create") << 0 << 107;
    }
    void soundsInAGame() {
        QFETCH(int, index);
        QFETCH(int, sound);
        p->newEasyGame();
        p->forget();
        p->clickSide(index);
        QCOMPARE(p->w.sounds, std::vector<int>{sound});
        QVERIFY(p->messages.empty());
        if (index == 4) closeMenu(p->f.Menus().HintMenu());
        if (index == 0)
            closeMenu(p->f.Menus().DifficultyMenu()); // no question: that is the items' job
        // Whichever button was clicked, the game status caption still reads pause afterwards.
        QCOMPARE(p->f.GameStatus(), QString("pause"));
    }

    void noSoundsWhenSoundsAreOff() {
        // Unchecking the sounds box silences Create and Load alike, so no sound number is recorded
        // for either.
        p->f.Strip().SoundsBox()->setChecked(false);
        p->clickSide(0);
        closeMenu(p->f.Menus().DifficultyMenu());
        p->clickSide(1);
        QVERIFY(p->w.sounds.empty());
    }

    // An ended game keeps Solve silent: no sound, no menu, no message, even
    // when the status caption is all that is left of it.
    void solveDoesNothingOnceSolved() {
        p->newEasyGame();
        // Choosing S from the hint menu ends the game; the 20 ms wait gives a menu that would open
        // late the time to show.
        p->hintMenu(Qt::Key_S);
        p->forget();
        p->clickSide(4);
        QTest::qWait(20);
        QVERIFY(!p->f.Menus().HintMenu()->isVisible());
        QVERIFY(p->w.sounds.empty());
        QVERIFY(p->messages.empty());

        p->enterOwnPuzzle();
        // Cancel leaves an empty board with status option 8 hidden, and Solve must stay silent in
        // that state too.
        p->clickSide(8); // Cancel: an empty board, the status hidden but kept
        QVERIFY(p->f.Strip().Option(8)->isHidden());
        p->forget();
        p->clickSide(4);
        QTest::qWait(20);
        QVERIFY(!p->f.Menus().HintMenu()->isVisible());
        QVERIFY(p->w.sounds.empty());
        QVERIFY(p->messages.empty());
    }

    void solveAfterACompletedGameSolvedByHand() {
        p->newEasyGame();
        p->typeAllBut(0);
        // A board completed by typing reaches SOLVED! and quiets Solve just as a solve from the
        // hint menu does.
        QCOMPARE(p->f.GameStatus(), QString("SOLVED!"));
        p->forget();
        p->clickSide(4);
        QTest::qWait(20);
        QVERIFY(!p->f.Menus().HintMenu()->isVisible());
        QVERIFY(p->w.sounds.empty());
    }

    void difficultyMenuAtThePointer() {
        frmTessary& f = p->f;
        const QPoint at = f.mapToGlobal(QPoint(300, 200));
        QCursor::setPos(at);
        p->clickSide(0);
        QTRY_VERIFY(f.Menus().DifficultyMenu()->isVisible());
        // The menu's top-left corner lands on the pointer, mapped from the form's own coordinates
        // to the screen.
        QCOMPARE(f.Menus().DifficultyMenu()->pos(), at);
        // Eight items: empty captions mark the two separators, and every item, separators
        // included, must be enabled.
        const QStringList captions = {
            "&Easy", "&Intermediate",        "&Advanced", "&Genius",
            "",      "Enter My &Own Puzzle", "",          "&Cancel New Puzzle"};
        const QList<QAction*> items = f.Menus().DifficultyMenu()->actions();
        QCOMPARE(items.size(), captions.size());
        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(items[i]->text(), captions[i]);
            QCOMPARE(items[i]->isSeparator(), captions[i].isEmpty());
            QVERIFY(items[i]->isEnabled());
        }
        // "&Cancel New Puzzle" only closes the menu.
        p->forget();
        Play::choose(f.Menus().DifficultyMenu(), Qt::Key_C);
        QVERIFY(p->w.sounds.empty());
        // After the cancel item the puzzle string is empty, cell boxes stay hidden and all side
        // buttons are still shown.
        QCOMPARE(f.Model().PuzzleString(), QString());
        QVERIFY(f.Cells().Box(0)->isHidden());
        QCOMPARE(p->sideShown(), all());
    }

    void hintMenuAtThePointer() {
        frmTessary& f = p->f;
        p->newEasyGame();
        const QPoint at = f.mapToGlobal(QPoint(150, 300));
        QCursor::setPos(at);
        p->clickSide(4);
        QTRY_VERIFY(f.Menus().HintMenu()->isVisible());
        QCOMPARE(f.Menus().HintMenu()->pos(), at);
        closeMenu(f.Menus().HintMenu());
        QCOMPARE(f.GameStatus(), QString("pause"));
    }

    void difficultyItemsStartGames_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("difficulty");
        // Key E yields the caption beginner, not easy; each new game starts in pause.
        QTest::newRow("E") << int(Qt::Key_E) << "beginner";
        QTest::newRow("I") << int(Qt::Key_I) << "intermediate";
        QTest::newRow("A") << int(Qt::Key_A) << "advanced";
        QTest::newRow("G") << int(Qt::Key_G) << "genius";
    }
    void difficultyItemsStartGames() {
        QFETCH(int, key);
        QFETCH(QString, difficulty);
        p->difficultyMenu(Qt::Key(key));
        QCOMPARE(p->f.Strip().Difficulty()->text(), difficulty);
        QCOMPARE(p->f.GameStatus(), QString("pause"));
    }

    void finishIsSilentCancelPlays106() {
        p->enterOwnPuzzle();
        p->forget();
        // Finish on an empty board gives the 17-clue message with only the message box's 102;
        // Cancel afterwards plays 106.
        p->clickSide(7); // an empty board has solutions, but too few clues
        QCOMPARE(p->messages, std::vector<QString>{"Proper Sudoku need 17 box."});
        QCOMPARE(p->w.sounds, std::vector<int>{102});
        p->forget();
        p->clickSide(8);
        QCOMPARE(p->w.sounds, std::vector<int>{106});
    }
};

TESSARY_GAME_TEST_MAIN(SideNavTest)
#include "gameplay_side_nav.moc"
