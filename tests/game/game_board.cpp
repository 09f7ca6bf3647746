// Start-up of the game window and the board model: layout, z-order, cell
// states from the board string, clue count and game status.
#include "GameTestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTimer>

using namespace GameTest;

namespace {
// Builds the solved grid from Bank. The '|' separators are dropped and each letter is moved down
// 16 code points, the reverse of the +16 that clueCountNeedsSeventeenShownDigits adds to turn a
// solution character into a given code ('1' + 16 is 'A').
QString Solution() {
    QString s = QString::fromLatin1(Bank).remove('|');
    for (QChar& c : s)
        if (c.isLetter()) c = QChar(c.unicode() - 16);
    return s;
}
// Reads the palette's Text role, the colour the cell tests compare for each cell state.
QColor TextColourOf(const QWidget* w) {
    return w->palette().color(QPalette::Text);
}
} // namespace

// Drives the whole game window through Window and its form: start-up defaults, stored settings,
// the board string fed to SetUpBoard, and what each cell code shows on screen.
class BoardTest : public QObject {
    Q_OBJECT

    void setBoard(std::unique_ptr<Window>& w, const QString& codes) { w->form.SetUpBoard(codes); }

  private slots:
    // Runs before every test function, so each window starts from empty settings as on a first
    // start; tests that need stored values write them before building their Window.
    void init() { ClearSettings(); }

    // With no stored settings the window writes its defaults and comes up centred at 640 x 480,
    // frameless, with every cell box hidden and the clock stopped.
    void firstStartWritesDefaultsAndShowsNoPuzzle() {
        Window w;
        QCOMPARE(w.form.size(), QSize(640, 480));
        QVERIFY(w.form.windowFlags() & Qt::FramelessWindowHint);
        auto s = Settings();
        QCOMPARE(s->value("Options/ShowOptions").toString(), QString("True"));
        QCOMPARE(s->value("Options/LastHelpPage").toString(), QString("0"));
        QCOMPARE(s->value("ScreenPos/Maximized").toString(), QString("False"));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The stored left is fifteen times the pixel position, as storedOptionsColumnAndPlace
        // shows with 1500 read back as x 100. On a 1920-wide screen the centred x of 640 is stored
        // as (1920 - 640) * 15 / 2 = 9600.
        QCOMPARE(s->value("ScreenPos/Left").toString(),
                 QString::number((screen.width() - 640) * 15 / 2));
        QCOMPARE(w.form.pos(), QPoint((screen.width() - 640) / 2, (screen.height() - 480) / 2));
        QVERIFY(!w.form.Side().HideOptionsTab()->isHidden());
        QVERIFY(w.form.TitleButtons().RestoreDown()->isHidden());
        QCOMPARE(w.form.TitleButtons().Maximize()->pos(), QPoint(556, 0));
        QVERIFY(w.form.Strip().Option(8)->isHidden());
        QVERIFY(!w.form.ClockRunning());
        for (int i = 0; i < 81; ++i)
            QVERIFY(w.form.Cells().Box(i)->isHidden());
        // The 243 mark labels are three per cell: l / 3 is the cell and l % 3 the row of marks,
        // whose start-up texts are 123, 456 and 789. Label 7, for instance, is row 1 of cell 2 and
        // reads 456.
        for (int l = 0; l < 243; ++l) {
            QVERIFY(w.form.Cells().MarkLabel(l / 3, l % 3)->isHidden());
            QCOMPARE(w.form.Cells().MarkLabel(l / 3, l % 3)->text(), QString(l % 3 == 0   ? "123"
                                                                             : l % 3 == 1 ? "456"
                                                                                          : "789"));
        }
        // The help, cover and scores panels share one square and all start hidden.
        for (const QWidget* panel : {static_cast<QWidget*>(w.form.Help().Frame()),
                                     static_cast<QWidget*>(w.form.Cover().Frame()),
                                     static_cast<QWidget*>(w.form.Scores().Frame())}) {
            QCOMPARE(panel->geometry(), QRect(120, 64, 392, 392));
            QVERIFY(panel->isHidden());
        }
        QCOMPARE(w.form.Help().Index()->pos(), QPoint(512, 101));
        QCOMPARE(w.form.Strip().Option(6)->text(), QString("v2.0"));
    }

    // The design state of the window's controls after start-up.
    void controlsStandInTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("shown");
        // Each row is named after a control's object name, which the test looks up. geometry() is
        // relative to the control's parent widget, so small places such as imgVolume's 75,0 lie
        // inside its own container.
        auto row = [](const char* name, int x, int y, int w, int h, bool shown) {
            QTest::newRow(name) << QString::fromLatin1(name) << QRect(x, y, w, h) << shown;
        };
        row("cmdMinimize", 528, 0, 28, 16, true);
        row("cmdMaximize", 556, 0, 27, 16, true);
        // Rows sharing a rectangle are stacked controls: RestoreDown over Maximize's place,
        // SideNav7 with SideNav0, and the show and hide tabs. stripLabelsAndTimers checks which
        // one lies in front.
        row("cmdRestoreDown", 556, 0, 27, 16, false);
        row("cmdClose", 583, 0, 42, 16, true);
        row("cmdSideNav0", 25, 26, 86, 54, true);
        row("cmdSideNav5", 24, 336, 86, 54, true);
        row("cmdSideNav6", 24, 398, 86, 54, true);
        row("cmdSideNav7", 25, 26, 86, 54, true);
        row("cmdSideNav8", 25, 88, 86, 54, true);
        row("cmdHideOptions", 624, 219, 16, 42, true);
        row("cmdShowOptions", 624, 219, 16, 42, true);
        row("chkClickring", 608, 238, 14, 19, true);
        row("chkSkin", 608, 266, 14, 19, true);
        row("chkSounds", 608, 304, 14, 19, true);
        row("picVolume", 529, 354, 91, 16, true);
        row("imgVolume", 75, 0, 14, 14, true);
        row("picRing0", 8, 8, 16, 18, false);
        row("picRing9", 224, 8, 16, 18, false);
        row("picMark9", 224, 32, 16, 16, false);
        row("picHelpNav", 512, 101, 112, 361, false);
        row("cmdOK", 16, 296, 86, 54, true);
        row("imgHelpMonkey", 8, 56, 110, 110, false);
        row("cmdHiddenCreate", 24, 512, 81, 33, true);
        row("cmdHiddenFirstCell", 288, 512, 81, 33, true);
        row("cmdHiddenDonate", 200, 592, 81, 33, true);
    }
    void controlsStandInTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(bool, shown);
        Window w;
        // findChild searches all descendants by object name. A missing name fails the row at the
        // QVERIFY instead of dereferencing null.
        auto* control = w.form.findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), place);
        // isHidden is true only after an explicit hide, so this checks the design state whether or
        // not the window has been shown.
        QCOMPARE(!control->isHidden(), shown);
    }

    void stripLabelsAndTimers() {
        Window w;
        // One entry per strip label: its widget, expected top-left, caption and whether it shows
        // before any game.
        struct Label {
            QLabel* label;
            QPoint at;
            QString caption;
            bool shown;
        };
        const Label labels[] = {
            {w.form.Strip().Score(), {518, 104}, "0", false},
            {w.form.Strip().Difficulty(), {521, 123}, "", true},
            {w.form.Strip().Clock(), {518, 144}, "0:00", false},
            // The status caption keeps its right edge at x 614.
            {w.form.Strip().Option(8),
             {614 - w.form.Strip().Option(8)->width(), 162},
             "pause",
             false},
            {w.form.Strip().Option(1), {518, 197}, "auto-mark", true},
            {w.form.Strip().Option(7), {552, 390}, "update?", true},
            {w.form.Strip().Option(10), {524, 415}, "make lucky donation!", true},
            {w.form.Strip().Underscore(4), {603, 164}, "_", false},
        };
        // Each label must match its place, caption and visibility together.
        for (const Label& l : labels) {
            QCOMPARE(l.label->pos(), l.at);
            QCOMPARE(l.label->text(), l.caption);
            QCOMPARE(!l.label->isHidden(), l.shown);
        }
        // The auto-mark option's colour with no game. blankBoardStartsARunningGame sees it turn
        // 192,0,192 once a board is set, and statusTextsAreTestedAsWritten sees this colour return
        // when the game ends.
        QCOMPARE(w.form.Strip().Option(1)->palette().color(QPalette::WindowText),
                 QColor(220, 124, 200));
        // The song check polls every 250 ms when it runs.
        QCOMPARE(w.form.SongCheck().interval(), 250);
        // No Music folder beside the tests: no song, so no song check.
        QVERIFY(!w.form.SongCheck().isActive());
        // Separators are listed as "-" so the menu's order and grouping are compared, not just its
        // texts.
        QStringList items;
        for (QAction* a : w.form.Menus().DifficultyMenu()->actions())
            items << (a->isSeparator() ? "-" : a->text());
        QCOMPARE(items, QStringList({"&Easy", "&Intermediate", "&Advanced", "&Genius", "-",
                                     "Enter My &Own Puzzle", "-", "&Cancel New Puzzle"}));
        QVERIFY(!w.form.Menus().FillRandomSquare()->isEnabled());
        QVERIFY(!w.form.Menus().ClearSolvedSquares()->isEnabled());
        // Finish and Cancel lie behind Create and Load.
        QCOMPARE(w.form.childAt(68, 53), w.form.Side().Button(0));
        // Hiding Create uncovers Finish at the same point, so Button(7) lies directly beneath
        // Button(0).
        w.form.Side().Button(0)->hide();
        QCOMPARE(w.form.childAt(68, 53), w.form.Side().Button(7));
        // The hide tab lies in front of the show tab.
        QCOMPARE(w.form.childAt(630, 240), w.form.Side().HideOptionsTab());
    }

    // Stored help pages 0 to 9 come back as stored, while 10, 12, -1 and text fall back to page 0.
    // Decimals round half to even, so 2.5 gives 2 and 3.5 gives 4.
    void storedHelpPage_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("page");
        QTest::newRow("7") << "7" << 7;
        QTest::newRow("9") << "9" << 9;
        QTest::newRow("10") << "10" << 0;
        QTest::newRow("12") << "12" << 0;
        QTest::newRow("-1") << "-1" << 0;
        QTest::newRow("no number") << "abc" << 0;
        QTest::newRow("2.5") << "2.5" << 2;
        QTest::newRow("3.5") << "3.5" << 4;
    }
    void storedHelpPage() {
        QFETCH(QString, stored);
        QFETCH(int, page);
        Settings()->setValue("Options/LastHelpPage", stored);
        Window w;
        // Button 6 opens the help panel, which shows the page read from the stored setting.
        QTest::mouseClick(w.form.Side().Button(6), Qt::LeftButton); // Help
        QVERIFY(!w.form.Help().Frame()->isHidden());
        QCOMPARE(w.form.Help().PageShown(), page);
    }

    // The options flag counts "TRUE" as shown regardless of case, but "yes" counts as hidden. The
    // stored place 1500,750 reads back as 100,50 pixels.
    void storedOptionsColumnAndPlace() {
        {
            // The settings handle lives only in this block, so it is gone before the window reads
            // the values.
            auto s = Settings();
            s->setValue("Options/ShowOptions", "TRUE");
            s->setValue("ScreenPos/Left", "1500");
            s->setValue("ScreenPos/Top", "750");
        }
        {
            // This window is destroyed at the block's end, before "yes" is stored and the second
            // window is built.
            Window w;
            QVERIFY(!w.form.Side().HideOptionsTab()->isHidden());
            QVERIFY(!w.form.Strip().Option(2)->isHidden());
            QCOMPARE(w.form.pos(), QPoint(100, 50));
        }
        Settings()->setValue("Options/ShowOptions", "yes");
        Window w;
        QVERIFY(w.form.Side().HideOptionsTab()->isHidden());
        // With options hidden the skin box and option captions go, but the donation link keeps
        // showing.
        QVERIFY(w.form.Strip().SkinBox()->isHidden());
        QVERIFY(w.form.Strip().Option(2)->isHidden());
        QVERIFY(!w.form.Strip().Option(10)->isHidden()); // the donation link stays
    }

    void startCoverIsOnTheFirstFrameThenGoes() {
        // What the screen shows of the window once its first exposure is painted.
        struct FirstFrame : QObject {
            frmTessary* form = nullptr;
            bool coverUp = false;
            QImage frame;
            bool eventFilter(QObject* watched, QEvent* event) override {
                if (event->type() != QEvent::Expose || watched != form->windowHandle() ||
                    !form->windowHandle()->isExposed() || !frame.isNull())
                    return false;
                coverUp =
                    form->Cover().Frame()->isVisible() && form->Cover().Loading()->isVisible();
                // Removing the filter first stops the sendEvent below from re-entering it, because
                // frame is still null at that point.
                qApp->removeEventFilter(this);
                QCoreApplication::sendEvent(watched, event); // paints the frame
                frame = form->screen()->grabWindow(form->winId()).toImage();
                return true;
            }
        } spy;
        FakeServices services;
        frmTessary form(services);
        spy.form = &form;
        // The filter goes on the application before Form_Load so the first exposure cannot be
        // missed.
        qApp->installEventFilter(&spy);
        form.Form_Load();
        QTRY_VERIFY_WITH_TIMEOUT(!spy.frame.isNull(), 10000);
        QVERIFY(spy.coverUp);
        // The cover's area of that frame shows the cover with its caption.
        const QImage cover =
            form.Cover().Frame()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage shown = spy.frame.copy(QRect(form.Cover().Frame()->pos(), cover.size()))
                                 .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), cover.size());
        // A pixel counts as different when any channel differs by more than 8. Fewer than 1 % may
        // differ, so the 392 x 392 cover's 153664 pixels allow fewer than 1536.
        int differing = 0;
        for (int y = 0; y < cover.height(); ++y)
            for (int x = 0; x < cover.width(); ++x) {
                const QRgb a = cover.pixel(x, y), b = shown.pixel(x, y);
                if (std::abs(qRed(a) - qRed(b)) > 8 || std::abs(qGreen(a) - qGreen(b)) > 8 ||
                    std::abs(qBlue(a) - qBlue(b)) > 8)
                    ++differing;
            }
        QVERIFY2(differing < cover.width() * cover.height() / 100,
                 qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
        // Then it goes by itself, and clicks reach it again (for the pause cover).
        QTRY_VERIFY_WITH_TIMEOUT(form.Cover().Frame()->isHidden(), 10000);
        QVERIFY(form.Cover().Loading()->isHidden());
        QVERIFY(!form.Cover().Frame()->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    // The window shows before the board, the menus and the accelerator keys are made; a click or
    // key that comes first does nothing (instead of reaching a game not set up), one after works.
    void inputBeforeTheBoardIsMadeDoesNothing() {
        TestSupport::BoxAnswerer<frmMessage> boxes;
        FakeServices services;
        services.startCoverMilliseconds = 0;
        frmTessary form(services);
        form.Form_Load();
        QWidget* create = form.Side().Button(0);
        QTest::mouseClick(create, Qt::LeftButton, {}, QPoint(20, 20));
        // Keys go to whatever has focus, or to the form when nothing has focus yet.
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
        // Alt+C and a digit are tried along with the click, and none of them may open a popup or
        // start a game.
        QTest::keyClick(focus, Qt::Key_C, Qt::AltModifier);
        QTest::keyClick(focus, Qt::Key_5);
        QVERIFY(!QApplication::activePopupWidget());
        QTRY_VERIFY_WITH_TIMEOUT(form.Cover().Frame()->isHidden(), 10000);
        QVERIFY(!QApplication::activePopupWidget());
        // An empty status means the early input started no game.
        QCOMPARE(form.GameStatus(), QString());
        // The same click after the cover has gone opens the difficulty menu, so the earlier click
        // was ignored only because of its timing.
        QTest::mouseClick(create, Qt::LeftButton, {}, QPoint(20, 20));
        QTRY_VERIFY_WITH_TIMEOUT(form.Menus().DifficultyMenu()->isVisible(), 10000);
        // The menu is closed so the popup does not outlive the form.
        form.Menus().DifficultyMenu()->close();
    }

    void storedPlaceOffEveryScreenIsCentred_data() {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("top");
        // Each row stores a place off every screen, and the window falls back to the centre as on
        // a first start.
        QTest::newRow("far right") << "30000"
                                   << "750";
        QTest::newRow("far above") << "1500"
                                   << "-30000";
        // 2^32 + 100 pixels, which would wrap to 100.
        QTest::newRow("beyond the integer range") << "64424510940"
                                                  << "750";
    }
    void storedPlaceOffEveryScreenIsCentred() {
        QFETCH(QString, left);
        QFETCH(QString, top);
        {
            auto s = Settings();
            s->setValue("ScreenPos/Left", left);
            s->setValue("ScreenPos/Top", top);
        }
        Window w;
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(w.form.pos(), QPoint((screen.width() - 640) / 2, (screen.height() - 480) / 2));
    }

    void blankBoardStartsARunningGame() {
        auto w = std::make_unique<Window>();
        // It is enabled first so the check below shows that setting up a board with no filled
        // cells turns it off.
        w->form.Menus().ClearSolvedSquares()->setEnabled(true);
        // Eighty-one spaces make every cell open with no stored solution.
        setBoard(w, QString(81, ' '));
        for (int i = 0; i < 81; ++i) {
            // Open cells hide their box and show the three mark labels instead, and the boxes stay
            // editable for typing.
            QVERIFY(w->form.Cells().Box(i)->isHidden());
            QVERIFY(!w->form.Cells().Box(i)->isReadOnly());
        }
        for (int l = 0; l < 243; ++l) {
            QVERIFY(!w->form.Cells().MarkLabel(l / 3, l % 3)->isHidden());
            QCOMPARE(w->form.Cells().MarkLabel(l / 3, l % 3)->text(), QString("   "));
        }
        QVERIFY(w->form.Menus().FillRandomSquare()->isEnabled());
        QVERIFY(!w->form.Menus().ClearSolvedSquares()->isEnabled());
        // "pause" is the status IsRunning accepts, and the status caption Option(8) shows with it.
        QCOMPARE(w->form.GameStatus(), QString("pause"));
        QVERIFY(!w->form.Strip().Option(8)->isHidden());
        QVERIFY(w->form.ClockRunning());
        QVERIFY(w->form.Model().PuzzleChanged());
        // Setting up the board plays sound 101 exactly once.
        QCOMPARE(w->soundCount(101), 1);
        QCOMPARE(w->form.Strip().Clock()->text(), QString("0:00"));
        QVERIFY(!w->form.Strip().Clock()->isHidden() && !w->form.Strip().Score()->isHidden());
        QCOMPARE(w->form.Strip().Option(1)->palette().color(QPalette::WindowText),
                 QColor(192, 0, 192));
        // The board takes typing once it is set up.
        w->type(0, "5");
        QCOMPARE(w->form.Model().At(0).Text(), QString("5"));
    }

    void cellCodesGiveStatesColoursAndTabStops() {
        auto w = std::make_unique<Window>();
        QString codes(81, ' ');
        codes[0] = 'J'; // an entry 1
        codes[1] = 'A'; // a given 1
        codes[2] = 'S'; // filled 1
        codes[3] = '[';
        codes[4] = '7'; // open with its solution
        setBoard(w, codes);
        // Direct access to the 81 boxes in cell order.
        CellBox* const* cell = w->form.Cells().Boxes().data();
        QCOMPARE(cell[0]->text(), QString("1"));
        QVERIFY(!cell[0]->isReadOnly());
        // Entries are black and editable, givens 192,0,38 and read-only, and filled digits
        // 11,94,181 and read-only. '[' is the filled code for 9.
        QCOMPARE(TextColourOf(cell[0]), QColor(0, 0, 0));
        QCOMPARE(cell[1]->text(), QString("1"));
        QVERIFY(cell[1]->isReadOnly());
        QCOMPARE(TextColourOf(cell[1]), QColor(192, 0, 38));
        QCOMPARE(cell[2]->text(), QString("1"));
        QVERIFY(cell[2]->isReadOnly());
        QCOMPARE(TextColourOf(cell[2]), QColor(11, 94, 181));
        QCOMPARE(cell[3]->text(), QString("9"));
        QVERIFY(cell[3]->isReadOnly());
        QVERIFY(cell[4]->isHidden());
        QCOMPARE(cell[4]->text(), QString());
        // A filled cell on the board enables ClearSolvedSquares.
        QVERIFY(w->form.Menus().ClearSolvedSquares()->isEnabled());
        // Tab from the entry skips the given and stops at the filled digit.
        cell[0]->setFocus();
        QTest::keyClick(cell[0], Qt::Key_Tab);
        // Tab order skips givens but stops at filled cells, though both are read-only.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(cell[2]));
        QTest::keyClick(cell[2], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(cell[3]));
    }

    void cellPlacesAndLayers() {
        auto w = std::make_unique<Window>();
        setBoard(w, QString(81, ' '));
        // Cell 21 is row 2, column 3. Its three mark labels sit 1 pixel in, each 40 x 13, stacked
        // 13 pixels apart.
        QCOMPARE(w->form.Cells().Box(21)->geometry(), QRect(251, 146, 41, 41));
        QCOMPARE(w->form.Cells().MarkLabel(21, 0)->geometry(), QRect(252, 147, 40, 13));
        QCOMPARE(w->form.Cells().MarkLabel(21, 1)->geometry(), QRect(252, 160, 40, 13));
        QCOMPARE(w->form.Cells().MarkLabel(21, 2)->geometry(), QRect(252, 173, 40, 13));
        // bottomRight is inclusive: 464 + 41 - 1 = 504 and 408 + 41 - 1 = 448.
        QCOMPARE(w->form.Cells().Box(80)->geometry().bottomRight(), QPoint(504, 448));
        const QPoint mid = w->form.Cells().Box(21)->geometry().center();
        // y 150 falls inside the first mark label (147 to 159), which is in front while the box is
        // hidden.
        QCOMPARE(w->form.childAt(mid.x(), 150),
                 static_cast<QWidget*>(w->form.Cells().MarkLabel(21, 0)));
        w->form.Cells().Box(21)->show();
        // Once shown, the box lies above its own mark labels.
        QCOMPARE(w->form.childAt(mid), static_cast<QWidget*>(w->form.Cells().Box(21)));
        w->form.ShowPanel(3);
        // ShowPanel(3) puts the cover frame above the board.
        QCOMPARE(w->form.childAt(mid), static_cast<QWidget*>(w->form.Cover().Frame()));
    }

    void clueCountNeedsSeventeenShownDigits() {
        auto w = std::make_unique<Window>();
        const QString solution = Solution();
        QString codes(81, ' ');
        // Given codes are solution characters shifted up 16. Sixteen givens fail, the seventeenth
        // passes, and blanking it again fails, so every SetUpBoard recounts.
        for (int i = 0; i < 16; ++i)
            codes[i] = QChar(solution.at(i).unicode() + 16);
        setBoard(w, codes);
        QVERIFY(!w->form.CountClues());
        codes[16] = QChar(solution.at(16).unicode() + 16);
        setBoard(w, codes);
        QVERIFY(w->form.CountClues());
        codes[16] = ' ';
        setBoard(w, codes);
        QVERIFY(!w->form.CountClues());
    }

    void statusTextsAreTestedAsWritten() {
        auto w = std::make_unique<Window>();
        setBoard(w, QString(81, ' '));
        // Ending the game stops the clock, hides the status underscore and resets the auto-mark
        // colour to its no-game value.
        w->form.EndGame("SOLVED!");
        QVERIFY(!w->form.ClockRunning());
        QVERIFY(w->form.Strip().Underscore(4)->isHidden());
        QCOMPARE(w->form.Strip().Option(1)->palette().color(QPalette::WindowText),
                 QColor(220, 124, 200));
        // Ended: pausing does nothing.
        QTest::mouseClick(w->form.Strip().Option(8), Qt::LeftButton);
        // The click leaves the ended status in place and brings up no pause cover.
        QCOMPARE(w->form.GameStatus(), QString("SOLVED!"));
        QVERIFY(w->form.Cover().Frame()->isHidden());
    }
};

// TESSARY_GAME_TEST_MAIN supplies main() for BoardTest.
TESSARY_GAME_TEST_MAIN(BoardTest)
#include "game_board.moc"
