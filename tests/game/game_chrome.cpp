// The window's chrome, Alt keys, closing and printing, driven by real mouse and
// key events; the display, the music and the printer are the fake services'.
#include "GameTestSupport.h"
#include "dialogs/clsDIALOGS.h"
#include "game/modMain.h"
#include "tests/dialogs/FakeDialogHost.h"

#include "game/AcceleratorKeys.h"
#include "game/Platform.h"

#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QWindow>

using namespace GameTest;

namespace {
// A point of the window's own background, above the board.
const QPoint Background(300, 30);

// A stored setting by its key path: "ScreenPos/Left", or a key of the options.
QString Stored(const QString& key) {
    return Settings()->value(key.contains('/') ? key : QStringLiteral("Options/") + key).toString();
}

// The colours of two pictures at a point agree within a tolerance.
bool SameColour(const QImage& a, const QImage& b, QPoint at) {
    const QColor x = a.pixelColor(at), y = b.pixelColor(at);
    return std::abs(x.red() - y.red()) < 24 && std::abs(x.green() - y.green()) < 24 &&
           std::abs(x.blue() - y.blue()) < 24;
}
} // namespace

class ChromeTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Window> w;
    FakeDialogHost* host = nullptr; // owned by the program-wide dialogs object

    frmTessary& form() { return w->form; }
    void start() { form().SetUpBoard(BoardWithOpen({10, 20, 30})); }
    // Alt with a key, pressed on whatever holds the keyboard.
    // A closed message box leaves no window active on the offscreen platform,
    // where a window system would give the game window the keyboard back.
    void alt(Qt::Key key) {
        // A menu that just closed hands the activation back late; a key pressed before that
        // would open its menu only for the late activation to close it again.
        if (!QApplication::activePopupWidget() && QApplication::activeWindow() != form().window()) {
            form().window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form().window()));
        }
        QVERIFY(TestSupport::PressKey(key, Qt::AltModifier));
    }
    void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    // The pointer on the game window's background as the window system reports it. Through the
    // window, so that on a real X server moves arrive in order with presses and releases rather
    // than after the pointer has been warped there.
    QWindow* surface() { return form().window()->windowHandle(); }
    QPoint onSurface(QPoint at) { return form().mapTo(form().window(), at); }
    void press(Qt::MouseButton button, QPoint at) {
        QTest::mousePress(surface(), button, {}, onSurface(at));
    }
    void release(Qt::MouseButton button, QPoint at) {
        QTest::mouseRelease(surface(), button, {}, onSurface(at));
    }
    void move(QPoint at) { QTest::mouseMove(surface(), onSurface(at)); }
    // Every Alt key pressed so far has been dealt with: the keys act in the
    // order pressed, and the sounds box answers every time.
    void settleKeys() {
        QCheckBox* sounds = form().Strip().SoundsBox();
        const bool before = sounds->isChecked();
        alt(Qt::Key_N);
        QTRY_COMPARE(sounds->isChecked(), !before);
        sounds->setChecked(before);
    }
    // The window is gone once its close has run through.
    bool closed() const { return w->form.isHidden(); }

  private slots:
    void init() {
        ClearSettings();
        // The save dialog that "yes" to the closing question opens; cancelled unless a test
        // chooses.
        auto dialogs = std::make_unique<FakeDialogHost>();
        host = dialogs.get();
        CommonDialogs = std::make_unique<clsDIALOGS>(std::move(dialogs));
        CommonDialogs->blnUsePersistence(false);
        w = std::make_unique<Window>();
        QVERIFY(!form().childAt(Background));
    }
    void cleanup() {
        w.reset();
        CommonDialogs.reset();
    }

    // --- dragging ---------------------------------------------------------

    void leftDragKeepsTheGrabPointUnderThePointer() {
        const QPoint origin = form().pos();
        press(Qt::LeftButton, Background);
        move(Background + QPoint(37, -11));
        QCOMPARE(form().pos(), origin + QPoint(37, -11));
        // The pointer is again over the grab point: no further move.
        move(Background);
        QCOMPARE(form().pos(), origin + QPoint(37, -11));
        // A right release does not end the left drag; the left one does.
        release(Qt::RightButton, Background);
        move(Background + QPoint(5, 5));
        QCOMPARE(form().pos(), origin + QPoint(42, -6));
        release(Qt::LeftButton, Background);
        move(Background + QPoint(20, 20));
        QCOMPARE(form().pos(), origin + QPoint(42, -6));
    }

    void rightPressOrFullDisplayDoesNotDrag() {
        const QPoint origin = form().pos();
        press(Qt::RightButton, Background);
        move(Background + QPoint(30, 30));
        release(Qt::RightButton, Background + QPoint(30, 30));
        QCOMPARE(form().pos(), origin);

        click(form().TitleButtons().Maximize());
        QCOMPARE(form().pos(), QPoint(0, 0));
        press(Qt::LeftButton, Background);
        move(Background + QPoint(30, 30));
        release(Qt::LeftButton, Background + QPoint(30, 30));
        QCOMPARE(form().pos(), QPoint(0, 0));
    }

    // The pickers close under a click on the background or on the clock: the
    // box of the cell the mark pad was last called to goes with them.
    void backgroundClickClosesThePickersBox() {
        start();
        for (QWidget* target :
             {static_cast<QWidget*>(&form()), static_cast<QWidget*>(form().Strip().Clock())}) {
            alt(Qt::Key_A); // opens the first open cell
            QTRY_VERIFY(!form().Cells().Box(10)->isHidden());
            QVERIFY(TestSupport::PressKey(Qt::Key_Space)); // the mark pad's cell; closes the box
            alt(Qt::Key_A);
            QTRY_VERIFY(!form().Cells().Box(10)->isHidden());
            QTest::mouseClick(target, Qt::LeftButton, {},
                              target == &form() ? Background : QPoint(5, 5));
            QVERIFY(form().Cells().Box(10)->isHidden());
        }
    }

    // --- title buttons and the full-display mode ---------------------------

    void maximiseThenRestore() {
        const QPoint origin = form().pos();
        const QSize display = w->services.displaySize;
        QVERIFY(form().TitleButtons().RestoreDown()->isHidden());
        click(form().TitleButtons().Maximize());
        QCOMPARE(w->services.displayRequests, (std::vector<QSize>{{640, 480}}));
        QCOMPARE(form().pos(), QPoint(0, 0));
        QVERIFY(form().InFullDisplay());
        QCOMPARE(Stored("ScreenPos/Maximized"), QString("True"));
        QCOMPARE(Stored("ScreenPos/Left"), QString::number(origin.x() * 15));
        QCOMPARE(Stored("ScreenPos/Top"), QString::number(origin.y() * 15));

        // The restore button lies over the maximise button and takes the click.
        click(form().TitleButtons().RestoreDown());
        QCOMPARE(w->services.displayRequests, (std::vector<QSize>{{640, 480}, display}));
        QCOMPARE(form().pos(), origin);
        QVERIFY(!form().InFullDisplay());
        QCOMPARE(Stored("ScreenPos/Maximized"), QString("False"));
    }

    // No display takes 640 x 480: the window fills the screen, the face
    // centred on black, and comes back to its place on restore.
    void fullScreenWhereNoDisplaySwitches() {
        w->services.displayTakesModes = false;
        const QPoint origin = form().pos();
        click(form().TitleButtons().Maximize());
        QWidget* backdrop = form().Backdrop();
        QVERIFY(backdrop);
        QCOMPARE(form().window(), backdrop);
        QVERIFY(backdrop->windowState() & Qt::WindowFullScreen);
        QTRY_COMPARE(form().geometry().center(), backdrop->rect().center());
        QVERIFY(QTest::qWaitForWindowActive(backdrop));
        QCOMPARE(Stored("ScreenPos/Maximized"), QString("True"));
        // Keys still reach the game: Alt+K ticks the skin box off.
        QVERIFY(form().Strip().SkinBox()->isChecked());
        alt(Qt::Key_K);
        QTRY_VERIFY(!form().Strip().SkinBox()->isChecked());

        click(form().TitleButtons().RestoreDown());
        QVERIFY(!form().Backdrop());
        QVERIFY(form().isWindow());
        QCOMPARE(form().pos(), origin);
        QCOMPARE(Stored("ScreenPos/Maximized"), QString("False"));
    }

    void startInFullDisplayRestoresToTheStoredPlace() {
        w.reset();
        Settings()->setValue("ScreenPos/Maximized", "True");
        Settings()->setValue("ScreenPos/Left", 45 * 15);
        Settings()->setValue("ScreenPos/Top", 30 * 15);
        w = std::make_unique<Window>();
        QCOMPARE(w->services.displayRequests, (std::vector<QSize>{{640, 480}}));
        QVERIFY(form().InFullDisplay());
        QCOMPARE(form().pos(), QPoint(0, 0));
        click(form().TitleButtons().RestoreDown());
        QCOMPARE(form().pos(), QPoint(45, 30));
    }

    // --- Alt keys ----------------------------------------------------------

    void altKeysInPlay() {
        start();
        // Create opens the difficulty menu; Finish lies behind it and does nothing.
        alt(Qt::Key_C);
        QTRY_VERIFY(form().Menus().DifficultyMenu()->isVisible());
        QVERIFY(TestSupport::PressKey(Qt::Key_Escape));
        QTRY_VERIFY(!form().Menus().DifficultyMenu()->isVisible());
        alt(Qt::Key_F);
        settleKeys();
        QVERIFY(!form().Menus().DifficultyMenu()->isVisible());
        QVERIFY(form().GameStatus() == "pause");
        alt(Qt::Key_O); // the hint menu
        QTRY_VERIFY(form().Menus().HintMenu()->isVisible());
        QVERIFY(TestSupport::PressKey(Qt::Key_Escape));
        QTRY_VERIFY(!form().Menus().HintMenu()->isVisible());
        QVERIFY(!form().Menus().DifficultyMenu()->isVisible());

        // Alt+A walks to the first open cell.
        alt(Qt::Key_A);
        QTRY_COMPARE(QApplication::focusWidget(), form().Cells().Box(10));

        // Pause: while paused the side buttons' keys do nothing.
        alt(Qt::Key_E);
        QTRY_COMPARE(form().GameStatus(), QString("resume"));
        w->sounds.clear();
        for (Qt::Key key : {Qt::Key_C, Qt::Key_L, Qt::Key_S, Qt::Key_P, Qt::Key_O, Qt::Key_H,
                            Qt::Key_G, Qt::Key_A})
            alt(key);
        settleKeys();
        QVERIFY(!form().Menus().DifficultyMenu()->isVisible());
        QVERIFY(!form().Menus().HintMenu()->isVisible());
        QVERIFY(w->sounds.empty());
        QVERIFY(w->services.printed.empty());
        alt(Qt::Key_E);
        QTRY_COMPARE(form().GameStatus(), QString("pause"));

        // After the end of the game Alt+E does nothing.
        form().EndGame("SOLVED!");
        alt(Qt::Key_E);
        settleKeys();
        QCOMPARE(form().GameStatus(), QString("SOLVED!"));
    }

    void altKeysInEntryMode() {
        start();
        form().mnuEnterPuzzle_Click(); // asks to drop the game: Enter answers yes
        QVERIFY(form().InEntryMode());
        w->type(0, "5");
        QCOMPARE(form().Model().At(0).digit, QChar('5'));
        // Alt+A empties cell 0 and puts the caret there, also over a clue.
        w->type(40, "3");
        alt(Qt::Key_A);
        QTRY_COMPARE(QApplication::focusWidget(), form().Cells().Box(0));
        QTRY_VERIFY(form().Model().At(0).IsOpen());
        QCOMPARE(form().Cells().Box(0)->text(), QString());
        // Alt+C cancels the own puzzle.
        alt(Qt::Key_C);
        QTRY_VERIFY(!form().InEntryMode());
        QVERIFY(!form().Menus().DifficultyMenu()->isVisible());
    }

    void optionBoxesToggle() {
        QCheckBox* boxes[] = {form().Strip().ClickRingBox(), form().Strip().SkinBox(),
                              form().Strip().SoundsBox()};
        const Qt::Key keys[] = {Qt::Key_R, Qt::Key_K, Qt::Key_N};
        for (int i = 0; i < 3; ++i) {
            const bool before = boxes[i]->isChecked();
            alt(keys[i]);
            QTRY_COMPARE(boxes[i]->isChecked(), !before);
            alt(keys[i]);
            QTRY_COMPARE(boxes[i]->isChecked(), before);
        }
    }

    void volumeKeys_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("73 down") << 73 << int(Qt::Key_Minus) << 65;
        QTest::newRow("70 down") << 70 << int(Qt::Key_Minus) << 65;
        QTest::newRow("73 up") << 73 << int(Qt::Key_Equal) << 75;
        QTest::newRow("72 up") << 72 << int(Qt::Key_Equal) << 75;
        QTest::newRow("0 down stays") << 0 << int(Qt::Key_Minus) << 0;
        QTest::newRow("75 up stays") << 75 << int(Qt::Key_Equal) << 75;
        QTest::newRow("3 up") << 3 << int(Qt::Key_Equal) << 5;
    }
    void volumeKeys() {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        // The knob where the player left it last time.
        w.reset();
        w = std::make_unique<Window>(
            [from](FakeServices& s) { s.SaveSet("Volume", QString::number(from)); });
        QLabel* knob = form().Strip().VolumeKnob();
        QCOMPARE(knob->x(), from);
        alt(Qt::Key(key));
        QTRY_COMPARE(knob->x(), to);
    }

    void volumeStepRounding() {
        using AcceleratorKey::VolumeStep;
        QCOMPARE(VolumeStep(72.5, +1), 75); // 72.5 rounds to 72: from 70
        QCOMPARE(VolumeStep(67.5, -1), 59); // 67.5 rounds to 68: 67.5 - 3 = 64.5 rounds to 64
        QCOMPARE(VolumeStep(4.4, -1), 0);
    }

    // --- closing -----------------------------------------------------------

    void closingWithoutAGameAsksNothingAndStoresTheSettings() {
        // Help left on page 7.
        click(form().Side().Button(6));
        click(form().Help().PageLabel(7));
        click(form().Help().OkButton());
        QVERIFY(form().Help().Frame()->isHidden());
        form().Strip().SoundsBox()->setChecked(false);
        alt(Qt::Key_Minus); // 75 -> 70
        QLabel* knob = form().Strip().VolumeKnob();
        QTRY_COMPARE(knob->x(), 70);
        const QPoint place = form().pos();
        click(form().TitleButtons().Close());
        QTRY_VERIFY(closed());
        QVERIFY(w->messages.empty());
        QCOMPARE(w->services.musicStops, 1);
        QVERIFY(w->services.displayRequests.empty()); // the display never changed
        QVERIFY(!form().Cover().Frame()->isHidden()); // the closing cover
        QVERIFY(!form().Cover().Loading()->isHidden());
        QCOMPARE(Stored("ScreenPos/Maximized"), QString("False"));
        QCOMPARE(Stored("LastHelpPage"), QString("7"));
        QCOMPARE(Stored("ShowOptions"), QString("True"));
        QCOMPARE(Stored("Sounds"), QString("0"));
        QCOMPARE(Stored("Skin"), QString("1"));
        QCOMPARE(Stored("Clickring"), QString("1"));
        QCOMPARE(Stored("Volume"), QString("70"));
        QCOMPARE(Stored("ScreenPos/Left"), QString::number(place.x() * 15));
        QCOMPARE(Stored("ScreenPos/Top"), QString::number(place.y() * 15));
    }

    void changedGameAsksBeforeClosing_data() {
        QTest::addColumn<bool>("paused");
        QTest::addColumn<bool>("windowSystemClose");
        QTest::newRow("running, close button") << false << false;
        QTest::newRow("paused, close button") << true << false;
        QTest::newRow("running, window system") << false << true;
    }
    void changedGameAsksBeforeClosing() {
        QFETCH(bool, paused);
        QFETCH(bool, windowSystemClose);
        start();
        if (paused) form().TogglePause();
        auto closeWindow = [&] {
            if (windowSystemClose)
                form().close();
            else
                click(form().TitleButtons().Close());
        };
        // "yes" and a cancelled save dialog: the window stays and the game
        // goes on as it was.
        w->whenMessageShows([](frmMessage* box) { TestSupport::ClickChild(box, "lblYes"); });
        closeWindow();
        QTRY_COMPARE(w->messages.size(), size_t(1));
        QCOMPARE(w->messages[0], QString("Save puzzle before exit?"));
        QVERIFY(!closed());
        QCOMPARE(form().ClockRunning(), !paused);
        // "no" closes without saving.
        w->whenMessageShows([](frmMessage* box) { QTest::keyClick(box, Qt::Key_N); });
        closeWindow();
        QTRY_VERIFY(closed());
        QCOMPARE(w->messages.size(), size_t(2));
    }

    // "yes" and a file chosen: the game is saved there, then the window closes.
    void yesSavesThenCloses() {
        start();
        QTemporaryDir folder;
        const QString path = folder.filePath("closing.tsy");
        host->choose({path});
        w->whenMessageShows([](frmMessage* box) { TestSupport::ClickChild(box, "lblYes"); });
        click(form().TitleButtons().Close());
        QTRY_VERIFY(closed());
        QVERIFY(QFileInfo(path).size() > 0);
        QCOMPARE(w->messages, std::vector<QString>{"Save puzzle before exit?"});
    }

    void noQuestionAfterTheGameOrWithoutChanges() {
        start();
        form().EndGame("solved");
        click(form().TitleButtons().Close());
        QTRY_VERIFY(closed());
        QVERIFY(w->messages.empty());

        w = std::make_unique<Window>();
        start();
        w->save();
        click(form().TitleButtons().Close());
        QTRY_VERIFY(closed());
        QVERIFY(w->messages.empty());
    }

    void closingInFullDisplayGivesTheDisplayBack() {
        const QSize display = w->services.displaySize;
        const QPoint origin = form().pos();
        click(form().TitleButtons().Maximize());
        click(form().TitleButtons().Close());
        QTRY_VERIFY(closed());
        QCOMPARE(w->services.displayRequests, (std::vector<QSize>{{640, 480}, display}));
        QCOMPARE(Stored("ScreenPos/Maximized"), QString("True"));
        // The place stored on entering the mode stays.
        QCOMPARE(Stored("ScreenPos/Left"), QString::number(origin.x() * 15));
    }

    void closingFromTheFullScreenStandIn() {
        w->services.displayTakesModes = false;
        click(form().TitleButtons().Maximize());
        QWidget* backdrop = form().Backdrop();
        QVERIFY(backdrop);
        backdrop->close(); // the window system's close reaches the game's question road
        QTRY_VERIFY(backdrop->isHidden());
        QCOMPARE(Stored("ScreenPos/Maximized"), QString("True"));
        QCOMPARE(w->services.musicStops, 1);
    }

    void closingInTheSecondSkinShowsTheCoverWithoutPicture() {
        click(form().Strip().SkinBox());
        QVERIFY(!form().Strip().SkinBox()->isChecked());
        click(form().TitleButtons().Close());
        QTRY_VERIFY(closed());
        QVERIFY(!form().Cover().Frame()->isHidden());
        QVERIFY(form().Cover().Frame()->pixmap().isNull());
        QCOMPARE(Stored("Skin"), QString("0"));
    }

    // --- printing ----------------------------------------------------------

    void printShowsTheBoardOnThePlainBackground() {
        start();
        const QImage before = form().grab().toImage();
        click(form().Side().Button(3));
        QCOMPARE(w->services.printed.size(), size_t(1));
        const QImage print = w->services.printed[0];
        QCOMPARE(print.size(), QSize(640, 480));
        const QImage plain = Platform::Picture(102).toImage();
        // Background, title buttons and side buttons: the plain picture.
        for (QPoint at : {Background, QPoint(590, 8), QPoint(60, 50), QPoint(560, 110)})
            QVERIFY2(SameColour(print, plain, at),
                     qPrintable(QString("at %1,%2").arg(at.x()).arg(at.y())));
        // The window is as it was.
        const QImage after = form().grab().toImage();
        for (QPoint at : {Background, QPoint(590, 8), QPoint(60, 50), QPoint(560, 110)})
            QVERIFY(SameColour(before, after, at));
        QVERIFY(!form().TitleButtons().Maximize()->isHidden());
        QVERIFY(form().TitleButtons().RestoreDown()->isHidden());
        for (int i : {0, 1, 2, 3, 4, 5, 6})
            QVERIFY(!form().Side().Button(i)->isHidden());
        QVERIFY(!form().Cells().MarkLabel(10, 0)->isHidden());
        QVERIFY(!form().Strip().Score()->isHidden());
        QCOMPARE(form().GameStatus(), QString("pause"));
    }

    void printKeepsAClosedColumnClosed() {
        w.reset();
        Settings()->setValue("Options/ShowOptions", "False");
        w = std::make_unique<Window>();
        start();
        QVERIFY(form().Strip().SkinBox()->isHidden());
        alt(Qt::Key_P);
        QTRY_COMPARE(w->services.printed.size(), size_t(1));
        QVERIFY(form().Strip().SkinBox()->isHidden());
        QVERIFY(form().Side().HideOptionsTab()->isHidden());
        QVERIFY(!form().Side().ShowOptionsTab()->isHidden());
    }

    void noPrinterPrintsNothingAndSaysNothing() {
        start();
        w->services.printerPresent = false;
        click(form().Side().Button(3));
        QVERIFY(w->services.printed.empty());
        QVERIFY(w->messages.empty());
        QVERIFY(!form().Side().Button(3)->isHidden());
    }
};

TESSARY_GAME_TEST_MAIN(ChromeTest)
#include "game_chrome.moc"
