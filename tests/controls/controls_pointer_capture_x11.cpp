// The mouse capture on a real X display, driven by real pointer motion: a button under the
// pointer holds the pointer, so leaving it, even straight out of the window, is reported to it.
#include "ButtonRecorder.h"
#include "ButtonTestSupport.h"

#include <QApplication>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <QTimer>

using namespace testsupport;

namespace {

bool xdotool(const QStringList& args) {
    return QProcess::execute("xdotool", args) == 0;
}

bool movePointer(const QPoint& global) {
    return xdotool(
        {"mousemove", "--sync", QString::number(global.x()), QString::number(global.y())});
}

} // namespace

class PointerCaptureTest : public QObject {
    Q_OBJECT

  private slots:
    void leavingTheWindowIsReported() {
        QWidget host;
        host.setWindowFlag(Qt::FramelessWindowHint);
        host.setGeometry(100, 100, 200, 120);
        HoverCommand& b = *new HoverCommand(&host);
        b.setGeometry(50, 30, 86, 54);
        b.InitProperties();
        ButtonRecorder rec(b);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(movePointer({20, 20}));

        const QPoint centre = b.mapToGlobal(QPoint(43, 27));
        QVERIFY(movePointer(centre));
        QTRY_COMPARE(int(b.ButtonState()), 1);
        QCOMPARE(QWidget::mouseGrabber(), &b);

        // Far outside the window: only a held capture brings this move to the button.
        QVERIFY(movePointer({900, 700}));
        QTRY_COMPARE(int(b.ButtonState()), 0);
        QVERIFY(rec.events().contains("MouseLeave"));
        QVERIFY(QWidget::mouseGrabber() != &b);

        // A real click: pressed look, then Click.
        QVERIFY(movePointer(centre));
        QTRY_COMPARE(int(b.ButtonState()), 1);
        rec.clear();
        QVERIFY(xdotool({"click", "1"}));
        QTRY_VERIFY(rec.events().contains("Click"));
        QCOMPARE(rec.events().mid(0, 3), (QStringList{"MouseDown", "MouseUp", "Click"}));
        QCOMPARE(int(b.ButtonState()), 0);
        // Let go before the window closes, so that the next case starts without a grab held
        // by a window that no longer exists (its first moves went missing otherwise).
        QVERIFY(movePointer({900, 700}));
        QTRY_VERIFY(QWidget::mouseGrabber() != &b);
    }

    // A pop-up menu opened from Click takes the pointer for itself; once it closes, the button
    // must still hold the pointer while it is over it.
    void captureSurvivesAPopupMenu() {
        QWidget host;
        host.setWindowFlag(Qt::FramelessWindowHint);
        host.setGeometry(100, 100, 200, 120);
        HoverCommand& b = *new HoverCommand(&host);
        b.setGeometry(50, 30, 86, 54);
        b.InitProperties();
        QMenu menu;
        menu.addAction("First");
        menu.addAction("Second");
        connect(&b, &HoverCommand::Click, &menu, [&] {
            QTimer::singleShot(300, [] { xdotool({"key", "Escape"}); });
            menu.exec(QCursor::pos());
        });
        ButtonRecorder rec(b);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(movePointer({20, 20}));
        const QPoint centre = b.mapToGlobal(QPoint(43, 27));
        QVERIFY(movePointer(centre));
        QTRY_COMPARE(int(b.ButtonState()), 1);
        QVERIFY(xdotool({"click", "1"}));
        QTRY_VERIFY(rec.events().contains("Click"));
        QTRY_VERIFY(!menu.isVisible());

        QVERIFY(movePointer(centre + QPoint(3, 3)));
        QTRY_COMPARE(int(b.ButtonState()), 1);
        QVERIFY(movePointer({900, 700}));
        QTRY_COMPARE(int(b.ButtonState()), 0);
    }
};

QTEST_MAIN(PointerCaptureTest)
#include "controls_pointer_capture_x11.moc"
