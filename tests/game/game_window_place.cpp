#include "game/WindowPlace.h"

#include <QtTest>

// Where the window goes from its stored place: on a 1024x768 screen (and a
// second one to its right) a 640x480 window is centred at 192, 144.
class WindowPlaceTest : public QObject {
    Q_OBJECT
  private slots:
    void fromStored_data() {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("top");
        QTest::addColumn<int>("twips");   // per pixel, both ways
        QTest::addColumn<bool>("second"); // a second screen at 1024, 0, 1280x1024
        QTest::addColumn<QPoint>("place");
        const QPoint centre(192, 144);
        // On the screen: where it was stored, rounded to whole pixels.
        QTest::newRow("stored place") << "1500"
                                      << "750" << 15 << false << QPoint(100, 50);
        QTest::newRow("blanks around") << " 1500 "
                                       << "750 " << 15 << false << QPoint(100, 50);
        QTest::newRow("halves away from zero") << "22.5"
                                               << "-22.5" << 15 << false << QPoint(2, -2);
        QTest::newRow("120 dpi") << "1200"
                                 << "600" << 12 << false << QPoint(100, 50);
        QTest::newRow("exponent") << "1.5e3"
                                  << "750" << 15 << false << QPoint(100, 50);
        // The title strip only just on the screen: kept.
        QTest::newRow("one pixel left of the edge") << "-9585"
                                                    << "0" << 15 << false << QPoint(-639, 0);
        QTest::newRow("strip's last row at the top") << "0"
                                                     << "-225" << 15 << false << QPoint(0, -15);
        QTest::newRow("strip's first pixel at right") << "15345"
                                                      << "0" << 15 << false << QPoint(1023, 0);
        QTest::newRow("title strip at the bottom") << "0"
                                                   << "11505" << 15 << false << QPoint(0, 767);
        // Off every screen: centred.
        QTest::newRow("far right") << "30000"
                                   << "750" << 15 << false << centre;
        QTest::newRow("just off the left") << "-9600"
                                           << "0" << 15 << false << centre;
        QTest::newRow("just above") << "0"
                                    << "-240" << 15 << false << centre;
        QTest::newRow("just below") << "0"
                                    << "11520" << 15 << false << centre;
        QTest::newRow("far above and left") << "-30000"
                                            << "-30000" << 15 << false << centre;
        // Beyond the integer range: 2^32 + 100 pixels would wrap to 100.
        QTest::newRow("wraps to on screen") << "64424510940"
                                            << "750" << 15 << false << centre;
        QTest::newRow("huge") << "1e300"
                              << "1e300" << 15 << false << centre;
        QTest::newRow("huge negative") << "-99999999999999999999"
                                       << "0" << 15 << false << centre;
        // A second screen to the right holds what lies off the first.
        QTest::newRow("on the second screen") << "30000"
                                              << "750" << 15 << true << QPoint(2000, 50);
        QTest::newRow("below the first, beside the second")
            << "18000"
            << "12000" << 15 << true << QPoint(1200, 800);
        QTest::newRow("below the first, in no screen") << "1500"
                                                       << "12000" << 15 << true << centre;
        // Not a number: that coordinate is centred, the other one kept.
        QTest::newRow("left not a number") << "abc"
                                           << "750" << 15 << false << QPoint(192, 50);
        QTest::newRow("top empty") << "1500"
                                   << "" << 15 << false << QPoint(100, 144);
        QTest::newRow("leading number only") << "1500px"
                                             << "750" << 15 << false << QPoint(192, 50);
        QTest::newRow("nan and inf") << "nan"
                                     << "inf" << 15 << false << centre;
        // Centred left, top off the screen: centred as a whole.
        QTest::newRow("left not a number, top off") << "x"
                                                    << "-30000" << 15 << false << centre;
    }
    void fromStored() {
        QFETCH(QString, left);
        QFETCH(QString, top);
        QFETCH(int, twips);
        QFETCH(bool, second);
        QFETCH(QPoint, place);
        QList<QRect> screens{QRect(0, 0, 1024, 768)};
        if (second) screens.append(QRect(1024, 0, 1280, 1024));
        QCOMPARE(WindowPlace::FromStored(left, top, twips, twips, QSize(640, 480), QPoint(192, 144),
                                         screens),
                 place);
    }
};

QTEST_APPLESS_MAIN(WindowPlaceTest)
#include "game_window_place.moc"
