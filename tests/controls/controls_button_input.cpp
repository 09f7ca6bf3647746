// The button's look as a state machine driven by real mouse, key and focus events.
#include "ButtonRecorder.h"
#include "ButtonTestSupport.h"

#include "services/Twips.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace testsupport;

namespace {

// Runs one step of a script against the button: "m x y" moves, "pL/pR x y" presses and
// "rL/rR x y" releases a button, "kd/ku space|enter|a" presses and releases a key,
// "kr space" is one auto-repeat of a held key.
Qt::MouseButtons heldButtons;

void runStep(HoverCommand& b, const QString& step) {
    const QStringList parts = step.split(' ', Qt::SkipEmptyParts);
    const QString op = parts.value(0);
    auto point = [&] { return QPoint(parts.value(1).toInt(), parts.value(2).toInt()); };
    auto mouseButton = [&] { return op.endsWith('R') ? Qt::RightButton : Qt::LeftButton; };
    auto key = [&] {
        const QString name = parts.value(1);
        return name == "space" ? Qt::Key_Space : name == "enter" ? Qt::Key_Return : Qt::Key_A;
    };
    if (op == "m") {
        QTest::mouseMove(&b, point());
    } else if (op.startsWith('p')) {
        QTest::mousePress(&b, mouseButton(), {}, point());
        heldButtons |= mouseButton();
    } else if (op.startsWith('r')) {
        QTest::mouseRelease(&b, mouseButton(), {}, point());
        heldButtons &= ~mouseButton();
    } else if (op == "kd") {
        QTest::keyPress(&b, key());
    } else if (op == "ku") {
        QTest::keyRelease(&b, key());
    } else if (op == "kr") {
        // A held key repeats as a release and press pair, both marked as repeats.
        QKeyEvent release(QEvent::KeyRelease, key(), Qt::NoModifier, " ", true);
        QKeyEvent press(QEvent::KeyPress, key(), Qt::NoModifier, " ", true);
        QApplication::sendEvent(&b, &release);
        QApplication::sendEvent(&b, &press);
    } else {
        QFAIL(qPrintable("bad step " + step));
    }
}

struct Stage {
    QWidget host;
    QLineEdit* focusHolder = nullptr;
    HoverCommand* button = nullptr;

    Stage() {
        host.resize(240, 160);
        // Takes the focus when the window opens, so the button's focus changes are the test's.
        focusHolder = new QLineEdit(&host);
        focusHolder->setGeometry(150, 120, 80, 30);
        button = new HoverCommand(&host);
        button->move(40, 40);
        button->resize(86, 54);
        button->InitProperties();
        button->SetStyle(0);
        host.show();
    }

    ~Stage() {
        // Leave no button held and no grab behind for the next case.
        for (Qt::MouseButton mb : {Qt::LeftButton, Qt::RightButton})
            if (heldButtons & mb) QTest::mouseRelease(&host, mb, {}, QPoint(1, 150));
        heldButtons = {};
        if (QWidget::mouseGrabber()) QWidget::mouseGrabber()->releaseMouse();
    }

    // Shown, with the pointer resting on the host beside the button; with `focused` the button
    // holds the focus already, so that a press does not also bring the focus.
    bool ready(bool focused = false) {
        if (!QTest::qWaitForWindowExposed(&host)) return false;
        host.activateWindow();
        if (!QTest::qWaitForWindowActive(&host)) return false;
        if (focused) button->setFocus();
        QTest::mouseMove(&host, QPoint(1, 150));
        return true;
    }
};

} // namespace

class ButtonInputTest : public QObject {
    Q_OBJECT

  private slots:
    void transitions_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("raised");
        QTest::addColumn<bool>("captured");
        QTest::addColumn<int>("lastPaints"); // paints during the last step
        // clang-format off
        QTest::newRow("move in: hover") << "m 10 10" << 1 << "MouseMove" << true << 1;
        QTest::newRow("move again: no repaint") << "m 10 10;m 20 20" << 1 << "MouseMove,MouseMove" << true << 0;
        QTest::newRow("left column is outside") << "m 10 10;m 0 10" << 0 << "MouseMove,MouseLeave" << false << 1;
        QTest::newRow("top row is outside") << "m 10 10;m 10 0" << 0 << "MouseMove,MouseLeave" << false << 1;
        QTest::newRow("right column is inside") << "m 85 10" << 1 << "MouseMove" << true << 1;
        QTest::newRow("bottom row is inside") << "m 10 53" << 1 << "MouseMove" << true << 1;
        QTest::newRow("left press: pressed") << "m 10 10;pL 10 10" << 2 << "MouseMove,MouseDown" << true << 1;
        QTest::newRow("left held keeps pressed") << "m 10 10;pL 10 10;m 30 30" << 2 << "MouseMove,MouseDown,MouseMove" << true << 0;
        QTest::newRow("click") << "m 10 10;pL 10 10;rL 10 10" << 0 << "MouseMove,MouseDown,MouseUp,Click" << true << 2;
        QTest::newRow("hover after click") << "m 10 10;pL 10 10;rL 10 10;m 11 11" << 1 << "MouseMove,MouseDown,MouseUp,Click,MouseMove" << true << 1;
        QTest::newRow("drag off: normal") << "m 10 10;pL 10 10;m 100 10" << 0 << "MouseMove,MouseDown,MouseLeave" << false << 1;
        QTest::newRow("release off: no click") << "m 10 10;pL 10 10;m 100 10;rL 100 10" << 0 << "MouseMove,MouseDown,MouseLeave,MouseUp,MouseLeave" << false << 2;
        QTest::newRow("drag off and back") << "m 10 10;pL 10 10;m 100 10;m 10 10;rL 10 10" << 0 << "MouseMove,MouseDown,MouseLeave,MouseMove,MouseUp,Click" << true << 2;
        QTest::newRow("right press: no pressed look") << "m 10 10;pR 10 10" << 1 << "MouseMove,MouseDown" << true << 0;
        QTest::newRow("right release: hover, no click") << "m 10 10;pR 10 10;rR 10 10" << 1 << "MouseMove,MouseDown,MouseUp" << true << 1;
        QTest::newRow("space down: pressed") << "kd space" << 2 << "" << false << 1;
        QTest::newRow("space up: click") << "kd space;ku space" << 0 << "Click" << false << 1;
        QTest::newRow("enter: click") << "kd enter;ku enter" << 0 << "Click" << false << 1;
        QTest::newRow("space held: no repaint") << "kd space;kr space" << 2 << "" << false << 0;
        QTest::newRow("space held: one click") << "kd space;kr space;kr space;ku space" << 0 << "Click" << false << 1;
        QTest::newRow("space held, then hover: no click") << "kd space;m 10 10;ku space" << 1 << "MouseMove" << true << 0;
        QTest::newRow("other keys do nothing") << "kd a;ku a" << 0 << "" << false << 0;
        // clang-format on
    }
    void transitions() {
        QFETCH(QString, script);
        QFETCH(int, state);
        QFETCH(QString, raised);
        QFETCH(bool, captured);
        QFETCH(int, lastPaints);
        Stage stage;
        QVERIFY(stage.ready(true));
        HoverCommand& b = *stage.button;
        ButtonRecorder rec(b);
        const QStringList steps = script.split(';');
        for (int i = 0; i < steps.size(); ++i) {
            if (i == steps.size() - 1) rec.log << "last";
            runStep(b, steps[i]);
        }
        QCOMPARE(int(b.ButtonState()), state);
        QCOMPARE(rec.events().filter(QRegularExpression("^(?!last$)")).join(','), raised);
        QCOMPARE(QWidget::mouseGrabber() == &b, captured);
        const QStringList tail = rec.log.mid(rec.log.lastIndexOf("last"));
        QCOMPARE(int(tail.count("paint")), lastPaints);
    }

    void mouseArgumentsInTwips() {
        Stage stage;
        QVERIFY(stage.ready());
        HoverCommand& b = *stage.button;
        ButtonRecorder rec(b);
        QTest::mouseMove(&b, QPoint(10, 20));
        QCOMPARE(rec.lastX, float(10 * TwipsPerPixelX()));
        QCOMPARE(rec.lastY, float(20 * TwipsPerPixelY()));
        QCOMPARE(int(rec.lastButton), 0);
        QTest::mousePress(&b, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier,
                          QPoint(5, 6));
        QCOMPARE(int(rec.lastButton), 2);
        QCOMPARE(int(rec.lastShift), 3);
        QCOMPARE(rec.lastX, float(5 * TwipsPerPixelX()));
        QTest::mouseRelease(&b, Qt::RightButton, {}, QPoint(5, 6));
    }

    void focusMarksOnlyWhileEnabled() {
        Stage stage;
        QVERIFY(stage.ready());
        HoverCommand& b = *stage.button;
        ButtonRecorder rec(b);
        b.setFocus();
        QVERIFY(b.HasFocus());
        QCOMPARE(rec.paints(), 1);
        b.clearFocus();
        QVERIFY(!b.HasFocus());
        QCOMPARE(rec.paints(), 2);
        QVERIFY(rec.events().isEmpty());
    }

    // A button stored disabled keeps its widget enabled: clicks reach it, show the normal look
    // and raise nothing; everything else changes nothing.
    void storedDisabledIgnoresInput() {
        Stage stage;
        QVERIFY(stage.ready());
        HoverCommand& b = *stage.button;
        PropertyBag bag;
        bag.WriteProperty("enabled", false);
        b.ReadProperties(bag);
        QVERIFY(!b.Enabled());
        QVERIFY(b.isEnabled());
        ButtonRecorder rec(b);
        for (const char* step : {"m 10 10", "pL 10 10", "m 20 20"}) {
            runStep(b, step);
            QCOMPARE(int(b.ButtonState()), 0);
        }
        QVERIFY(QWidget::mouseGrabber() != &b);
        runStep(b, "rL 20 20"); // the click notification repaints the normal look
        QCOMPARE(rec.paints(), 1);
        runStep(b, "kd space");
        runStep(b, "ku space");
        b.setFocus();
        QVERIFY(!b.HasFocus());
        QCOMPARE(int(b.ButtonState()), 0);
        QVERIFY(rec.events().isEmpty());
        QCOMPARE(rec.paints(), 1);
    }

    void designerModeIgnoresMoves() {
        Stage stage;
        QVERIFY(stage.ready());
        HoverCommand& b = *stage.button;
        b.SetUserMode(false);
        ButtonRecorder rec(b);
        runStep(b, "m 10 10");
        runStep(b, "m 0 0");
        QCOMPARE(int(b.ButtonState()), 0);
        QVERIFY(rec.log.isEmpty());
        QVERIFY(QWidget::mouseGrabber() != &b);
    }

    // A button hidden under the pointer lets the pointer go and comes back in its normal look.
    void hidingReleasesCapture() {
        Stage stage;
        QVERIFY(stage.ready());
        HoverCommand& b = *stage.button;
        runStep(b, "m 10 10");
        QCOMPARE(QWidget::mouseGrabber(), &b);
        b.hide();
        QVERIFY(QWidget::mouseGrabber() != &b);
        QCOMPARE(int(b.ButtonState()), 0);
    }

    // The capture is only for a button the player can use: disabled (by itself or with its
    // window), under a modal window, or in a window in the background, it lets go at once and
    // takes nothing on the next moves. Where no more moves reach it, the look goes back to
    // normal with one repaint.
    void onlyAUsableButtonCaptures_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("paints");
        QTest::newRow("disabled") << "disabled" << 0 << 1;
        QTest::newRow("window disabled") << "window disabled" << 0 << 1;
        QTest::newRow("modal window up") << "modal" << 0 << 1;
        QTest::newRow("window in the background") << "background" << 1 << 0;
    }
    void onlyAUsableButtonCaptures() {
        QFETCH(QString, change);
        QFETCH(int, state);
        QFETCH(int, paints);
        Stage stage;
        QVERIFY(stage.ready());
        HoverCommand& b = *stage.button;
        runStep(b, "m 10 10");
        QCOMPARE(QWidget::mouseGrabber(), &b);
        ButtonRecorder rec(b);

        std::unique_ptr<QWidget> other;
        if (change == "disabled") {
            b.SetEnabled(false);
        } else if (change == "window disabled") {
            stage.host.setEnabled(false);
        } else {
            other = std::make_unique<QDialog>();
            other->setGeometry(300, 300, 100, 100);
            if (change == "modal") other->setWindowModality(Qt::ApplicationModal);
            other->show();
            other->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(other.get()));
        }
        QVERIFY(QWidget::mouseGrabber() != &b);
        QCOMPARE(int(b.ButtonState()), state);
        QCOMPARE(rec.paints(), paints);

        runStep(b, "m 20 20");
        QVERIFY(QWidget::mouseGrabber() != &b);
        QCOMPARE(int(b.ButtonState()), state);
        if (change == "background") {
            // The look follows the pointer off the button without the capture.
            QTest::mouseMove(&stage.host, QPoint(1, 150));
            QCOMPARE(int(b.ButtonState()), 0);
            QCOMPARE(rec.events().last(), QString("MouseLeave"));
        }
    }
};

QTEST_MAIN(ButtonInputTest)
#include "controls_button_input.moc"
