// The mouse capture on a real X display, driven by real pointer motion and clicks (xdotool): a
// button under the pointer holds the pointer, so leaving it, even straight out of the window, is
// reported to it; and it never keeps the pointer from a modal window, nor while it is hidden,
// disabled or in a window in the background. Whether the pointer is held for the whole display
// is asked the way any other program would find out: by trying to grab it.
#include "ButtonRecorder.h"
#include "ButtonTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <X11/Xlib.h>

#include <memory>

using namespace testsupport;

namespace {

bool xdotool(const QStringList& args) {
    return QProcess::execute("xdotool", args) == 0;
}

bool movePointer(const QPoint& global) {
    // Waiting for a move to where the pointer already is would wait for nothing.
    if (QCursor::pos() == global) return true;
    return xdotool(
        {"mousemove", "--sync", QString::number(global.x()), QString::number(global.y())});
}

bool clickAt(const QPoint& global) {
    return movePointer(global) && xdotool({"click", "1"});
}

// Far from every window of these tests.
const QPoint Elsewhere(900, 700);

// Whether another client of the X server can grab the pointer now, as a second program
// (a window manager, a menu of another application) would when the player clicks there.
bool otherClientCanGrab() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    const int result = XGrabPointer(display, DefaultRootWindow(display), False, ButtonPressMask,
                                    GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
    if (result == GrabSuccess) XUngrabPointer(display, CurrentTime);
    XCloseDisplay(display);
    return result == GrabSuccess;
}

// A window with one button, shown, active, and the pointer resting off the button.
struct Stage {
    QWidget host;
    HoverCommand* button = nullptr;

    Stage() {
        host.setWindowFlag(Qt::FramelessWindowHint);
        host.setGeometry(100, 100, 200, 120);
        button = new HoverCommand(&host);
        button->setGeometry(50, 30, 86, 54);
        button->InitProperties();
        host.show();
    }

    ~Stage() {
        // Let go before the window closes, so that the next case starts without a grab held
        // by a window that no longer exists (its first moves went missing otherwise).
        movePointer(Elsewhere);
        (void)QTest::qWaitFor([this] { return QWidget::mouseGrabber() != button; }, 5000);
    }

    bool ready() {
        if (!QTest::qWaitForWindowExposed(&host)) return false;
        host.activateWindow();
        if (!QTest::qWaitForWindowActive(&host)) return false;
        return movePointer({20, 20});
    }

    QPoint centre() const { return button->mapToGlobal(button->rect().center()); }

    // The pointer over the button, which holds it for the whole display. The first moves
    // over a new window can go missing after an earlier one closed under the pointer, so the
    // pointer moves on within the button until the button has seen it.
    bool hovered() {
        QDeadlineTimer deadline(10000);
        for (int nudge = 0; button->ButtonState() != 1 && !deadline.hasExpired(); ++nudge) {
            if (!movePointer(centre() + QPoint(nudge % 2, 0))) return false;
            (void)QTest::qWaitFor([this] { return button->ButtonState() == 1; }, 500);
        }
        return button->ButtonState() == 1 && QWidget::mouseGrabber() == button &&
               QTest::qWaitFor([] { return !otherClientCanGrab(); }, 5000);
    }
};

} // namespace

class PointerCaptureTest : public QObject {
    Q_OBJECT

  private slots:
    void leavingTheWindowIsReported() {
        Stage stage;
        QVERIFY(stage.ready());
        HoverCommand& b = *stage.button;
        ButtonRecorder rec(b);
        QVERIFY(stage.hovered());

        // Far outside the window: only a held capture brings this move to the button.
        QVERIFY(movePointer(Elsewhere));
        QTRY_COMPARE(int(b.ButtonState()), 0);
        QVERIFY(rec.events().contains("MouseLeave"));
        QVERIFY(QWidget::mouseGrabber() != &b);
        QTRY_VERIFY(otherClientCanGrab());

        // A real click: pressed look, then Click.
        QVERIFY(stage.hovered());
        rec.clear();
        QVERIFY(xdotool({"click", "1"}));
        QTRY_VERIFY(rec.events().contains("Click"));
        QCOMPARE(rec.events().mid(0, 3), (QStringList{"MouseDown", "MouseUp", "Click"}));
        QCOMPARE(int(b.ButtonState()), 0);
    }

    // A pop-up menu opened from Click takes the pointer for itself; once it closes, the button
    // must still hold the pointer while it is over it.
    void captureSurvivesAPopupMenu() {
        Stage stage;
        HoverCommand& b = *stage.button;
        QMenu menu;
        menu.addAction("First");
        menu.addAction("Second");
        connect(&b, &HoverCommand::Click, &menu, [&] {
            QTimer::singleShot(300, [] { xdotool({"key", "Escape"}); });
            menu.exec(QCursor::pos());
        });
        ButtonRecorder rec(b);
        QVERIFY(stage.ready());
        QVERIFY(stage.hovered());
        QVERIFY(xdotool({"click", "1"}));
        QTRY_VERIFY(rec.events().contains("Click"));
        QTRY_VERIFY(!menu.isVisible());

        QVERIFY(movePointer(stage.centre() + QPoint(3, 3)));
        QTRY_COMPARE(int(b.ButtonState()), 1);
        QTRY_COMPARE(QWidget::mouseGrabber(), &b);
        QVERIFY(movePointer(Elsewhere));
        QTRY_COMPARE(int(b.ButtonState()), 0);
    }

    // A message opened from Click, as the game's side buttons do, is answered with the mouse:
    // the button lets the pointer go as the modal box comes up.
    void messageFromClickIsAnsweredByMouse() {
        Stage stage;
        HoverCommand& b = *stage.button;
        struct WhileUp {
            bool seen = false;
            bool buttonGrabs = true;
            bool otherCanGrab = false;
        } whileUp;
        int answer = 0;
        connect(&b, &HoverCommand::Click, &stage.host, [&] {
            QMessageBox box(QMessageBox::NoIcon, "Tessary", "How to save when no puzzle exist?",
                            QMessageBox::Ok, &stage.host);
            box.move(400, 300);
            // What the player sees while the box waits; then a real click on its button. A box
            // the click cannot reach is closed after a while, so the test fails instead of
            // hanging.
            QTimer::singleShot(0, &box, [&] {
                if (!QTest::qWaitForWindowExposed(&box)) return;
                whileUp.seen = true;
                whileUp.buttonGrabs = QWidget::mouseGrabber() == &b;
                whileUp.otherCanGrab = QTest::qWaitFor(otherClientCanGrab, 3000);
                QAbstractButton* ok = box.button(QMessageBox::Ok);
                clickAt(ok->mapToGlobal(ok->rect().center()));
            });
            QTimer::singleShot(20000, &box, [&] { box.done(-1); });
            answer = box.exec();
        });
        QVERIFY(stage.ready());
        QVERIFY(stage.hovered());
        QVERIFY(xdotool({"click", "1"}));
        QTRY_VERIFY_WITH_TIMEOUT(answer != 0, 30000);
        QVERIFY(whileUp.seen);
        QVERIFY(!whileUp.buttonGrabs);
        QVERIFY(whileUp.otherCanGrab);
        QCOMPARE(answer, int(QMessageBox::Ok));
    }

    // Each way a button stops being usable lets the pointer go at once, and the pointer over
    // the button does not take it again while that lasts.
    void usableButtonOnlyHoldsThePointer_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("disabled") << "disabled";
        QTest::newRow("hidden") << "hidden";
        QTest::newRow("window in the background") << "background";
        QTest::newRow("modal window up") << "modal";
    }
    void usableButtonOnlyHoldsThePointer() {
        QFETCH(QString, change);
        Stage stage;
        HoverCommand& b = *stage.button;
        QVERIFY(stage.ready());
        QVERIFY(stage.hovered());

        std::unique_ptr<QWidget> other;
        if (change == "disabled") {
            b.SetEnabled(false);
        } else if (change == "hidden") {
            b.hide();
        } else if (change == "background") {
            other = std::make_unique<QWidget>();
            other->setGeometry(400, 300, 200, 100);
            other->show();
            other->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(other.get()));
        } else {
            auto* dialog = new QDialog;
            other.reset(dialog);
            dialog->setGeometry(400, 300, 200, 100);
            dialog->setWindowModality(Qt::ApplicationModal);
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
        }
        QTRY_VERIFY(otherClientCanGrab());
        QVERIFY(QWidget::mouseGrabber() != &b);
        if (change != "background") QCOMPARE(int(b.ButtonState()), 0);

        // Moves over the button while that lasts.
        for (const QPoint step : {QPoint(3, 3), QPoint(-4, 2)})
            QVERIFY(movePointer(stage.centre() + step));
        QVERIFY(QWidget::mouseGrabber() != &b);
        QVERIFY(otherClientCanGrab());
        if (change == "background") {
            // Still the hover look, which follows the pointer off the button without a capture.
            QTRY_COMPARE(int(b.ButtonState()), 1);
            QVERIFY(movePointer(Elsewhere));
            QTRY_COMPARE(int(b.ButtonState()), 0);
        }
    }
};

QTEST_MAIN(PointerCaptureTest)
#include "controls_pointer_capture_x11.moc"
