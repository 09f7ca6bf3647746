// The mouse capture on a real X display, driven by real pointer motion: a button under the
// pointer holds the pointer, so leaving it, even straight out of the window, is reported to it.
#include "ButtonRecorder.h"
#include "ButtonTestSupport.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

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
    }
};

QTEST_MAIN(PointerCaptureTest)
#include "controls_pointer_capture_x11.moc"
