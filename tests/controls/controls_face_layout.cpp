// Placement arithmetic and colour conversion of the button face, checked without a window.
#include "controls/FaceLayout.h"
#include "controls/OleColor.h"

#include <QGuiApplication>
#include <QTest>

// Runs without a window: only layout arithmetic and colour translation against a palette built in
// the test.
class FaceLayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void roundsHalvesToEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("rounded");
        // Only exact halves go to the even neighbour; 16.49 and 16.51 check that other values
        // round to the nearest integer.
        QTest::newRow("30.5") << 30.5 << 30;
        QTest::newRow("31.5") << 31.5 << 32;
        QTest::newRow("-0.5") << -0.5 << 0;
        QTest::newRow("-1.5") << -1.5 << -2;
        QTest::newRow("16.49") << 16.49 << 16;
        QTest::newRow("16.51") << 16.51 << 17;
    }
    void roundsHalvesToEven() {
        QFETCH(double, value);
        QFETCH(int, rounded);
        QCOMPARE(RoundHalfEvenInt(value), rounded);
    }

    // As these cases expect, only state 2 shifts the face: by 2, or by 1 when the style has bit 2
    // set, whatever its other bits.
    void pressShift() {
        QCOMPARE(PressShift(0, 0), 0);
        QCOMPARE(PressShift(1, 0), 0);
        QCOMPARE(PressShift(2, 0), 2);
        QCOMPARE(PressShift(2, 48), 2);
        QCOMPARE(PressShift(2, 2), 1);
        QCOMPARE(PressShift(2, 2 | 64), 1);
    }

    void placesPictureAndCaption_data() {
        QTest::addColumn<int>("hAlign");
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("captionWidth");
        QTest::addColumn<int>("offsets");
        QTest::addColumn<double>("pictureWidth"); // 0: no picture drawn
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("pictureX");
        QTest::addColumn<int>("captionX");
        // Centred caption without a picture: 30.5 rounds to the even 30, 31.5 to 32.
        QTest::newRow("centre W101") << 1 << 101.0 << 40 << 0 << 0.0 << 0 << 30 << 30;
        QTest::newRow("centre W103") << 1 << 103.0 << 40 << 0 << 0.0 << 0 << 31 << 32;
        // The caption ends at the border offset, 100 - 10 - 40 = 50, and the picture sits one
        // image offset to its left, 50 - 10 - 16 = 24.
        QTest::newRow("right with picture") << 2 << 100.0 << 40 << 10 << 16.0 << 0 << 24 << 50;
        // Picture, offset and caption take 16 + 10 + 40 = 66, so the group starts at (100 - 66) /
        // 2 = 17 and the caption at 17 + 16 + 10 = 43.
        QTest::newRow("centre with picture") << 1 << 100.0 << 40 << 10 << 16.0 << 0 << 17 << 43;
        // The picture starts at the border offset, 10, and the caption follows at 10 + 16 + 10 =
        // 36.
        QTest::newRow("left with picture") << 0 << 100.0 << 40 << 10 << 16.0 << 0 << 10 << 36;
        QTest::newRow("left without picture") << 0 << 100.0 << 40 << 10 << 0.0 << 0 << 10 << 10;
        // 10 + 16.5 + 10 = 36.5 rounds to the even 36, so a fractional width gives the same
        // caption position as a whole one.
        QTest::newRow("left, fractional picture")
            << 0 << 100.0 << 40 << 10 << 16.5 << 0 << 10 << 36;
        // An alignment other than 0, 1 or 2 puts picture and caption at 0, moved only by the press
        // shift.
        QTest::newRow("other alignment") << 3 << 100.0 << 40 << 10 << 16.0 << 0 << 0 << 0;
        QTest::newRow("negative alignment") << -1 << 100.0 << 40 << 10 << 16.0 << 0 << 0 << 0;
        QTest::newRow("other alignment pressed") << 3 << 100.0 << 40 << 10 << 16.0 << 2 << 2 << 2;
        QTest::newRow("right pressed thin") << 2 << 100.0 << 40 << 10 << 16.0 << 1 << 25 << 51;
        // The game's buttons: a picture of the face's size, flush right, no caption.
        QTest::newRow("game button") << 2 << 86.0 << 0 << 0 << 86.0 << 0 << 0 << 86;
        QTest::newRow("game button pressed") << 2 << 86.0 << 0 << 0 << 86.0 << 2 << 2 << 88;
    }
    void placesPictureAndCaption() {
        QFETCH(int, hAlign);
        QFETCH(double, width);
        QFETCH(int, captionWidth);
        QFETCH(int, offsets);
        QFETCH(double, pictureWidth);
        QFETCH(int, press);
        QFETCH(int, pictureX);
        QFETCH(int, captionX);
        // The face height is fixed at 54 for every row, so the vertical checks below hold for all
        // of them.
        FaceLayoutInput in;
        in.hAlign = hAlign;
        in.faceWidth = width;
        in.faceHeight = 54;
        in.captionWidth = captionWidth;
        in.captionHeight = 20;
        in.borderOffset = offsets;
        in.imageOffset = offsets;
        in.hasPicture = pictureWidth > 0;
        in.pictureWidth = pictureWidth;
        in.pictureHeight = 16;
        in.pressShift = press;
        const FaceLayoutResult r = LayOutFace(in);
        // The picture's position is only checked when the row draws a picture.
        if (in.hasPicture) QCOMPARE(r.picture.x(), pictureX);
        QCOMPARE(r.caption.x(), captionX);
        // Vertical centring: (54 - 16) / 2 = 19 and (54 - 20) / 2 = 17, plus the press.
        if (in.hasPicture) QCOMPARE(r.picture.y(), 19 + press);
        QCOMPARE(r.caption.y(), 17 + press);
    }

    void verticalCentringRoundsToEven() {
        FaceLayoutInput in;
        in.faceHeight = 21;
        in.captionHeight = 16; // 2.5 -> 2
        in.hasPicture = true;
        in.pictureWidth = 10;
        in.pictureHeight = 14; // 3.5 -> 4
        const FaceLayoutResult r = LayOutFace(in);
        QCOMPARE(r.caption.y(), 2);
        QCOMPARE(r.picture.y(), 4);
    }

    void translatesColours_data() {
        QTest::addColumn<quint32>("color");
        QTest::addColumn<int>("role"); // -1: the direct colour `expected`
        QTest::addColumn<QColor>("expected");
        // A top byte of 0 gives a direct colour stored as 0x00BBGGRR, so 0x00D4F5F5 is red 245,
        // green 245, blue 212.
        QTest::newRow("direct purple") << 0x00800080u << -1 << QColor(128, 0, 128);
        QTest::newRow("direct BBGGRR") << 0x00D4F5F5u << -1 << QColor(245, 245, 212);
        // With the high bit set, the low byte picks a palette role; these rows take the expected
        // colour from the palette, not from the column.
        QTest::newRow("window") << 0x80000005u << int(QPalette::Base) << QColor();
        QTest::newRow("menu text") << 0x80000007u << int(QPalette::WindowText) << QColor();
        QTest::newRow("window text") << 0x80000008u << int(QPalette::Text) << QColor();
        QTest::newRow("highlight") << 0x8000000Du << int(QPalette::Highlight) << QColor();
        QTest::newRow("button face") << 0x8000000Fu << int(QPalette::Button) << QColor();
        // An unknown index, stray bits above the low byte, a palette-index top byte of 0x01 or any
        // other top byte all give black.
        QTest::newRow("unknown system index") << 0x800000FFu << -1 << QColor(Qt::black);
        QTest::newRow("bad system value") << 0x8001000Fu << -1 << QColor(Qt::black);
        QTest::newRow("palette index") << 0x01000003u << -1 << QColor(Qt::black);
        QTest::newRow("invalid top byte") << 0x40FFFFFFu << -1 << QColor(Qt::black);
    }
    void translatesColours() {
        QFETCH(quint32, color);
        QFETCH(int, role);
        QFETCH(QColor, expected);
        QPalette palette;
        // Distinct colours per role, so a wrong mapping cannot pass by coincidence.
        const QPalette::ColorRole roles[] = {QPalette::Base, QPalette::WindowText, QPalette::Text,
                                             QPalette::Highlight, QPalette::Button};
        int n = 1;
        for (QPalette::ColorRole r : roles) {
            // Role n gets (n * 40, 255 - n * 40, n), e.g. (40, 215, 1) for Base and (200, 55, 5)
            // for Button, so no two roles share a colour.
            palette.setColor(r, QColor(n * 40, 255 - n * 40, n));
            ++n;
        }
        // A negative role means the row's own expected colour is compared directly.
        const QColor want = role < 0 ? expected : palette.color(QPalette::ColorRole(role));
        QCOMPARE(TranslateColor(color, palette), want);
    }
};

QTEST_MAIN(FaceLayoutTest)
#include "controls_face_layout.moc"
