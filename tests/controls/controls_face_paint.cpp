// Pixel checks of the rendered face: backgrounds, pictures, captions, edges and focus marks.
#include "ButtonTestSupport.h"

#include "controls/FaceLayout.h"
#include "controls/FacePainter.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace testsupport;

namespace {

// Edge and focus colours that cannot be mistaken for one another or for the face.
QPalette edgePalette() {
    QPalette pal;
    pal.setColor(QPalette::Light, QColor(250, 250, 250));
    pal.setColor(QPalette::Midlight, QColor(200, 200, 200));
    pal.setColor(QPalette::Dark, QColor(100, 100, 100));
    pal.setColor(QPalette::Shadow, QColor(10, 10, 10));
    pal.setColor(QPalette::Button, QColor(11, 22, 33));
    pal.setColor(QPalette::Highlight, QColor(0, 120, 215));
    return pal;
}

FaceInput plainFace(QSize size, int style) {
    FaceInput in;
    in.size = size;
    in.style = style;
    in.backColor = ole(kBack);
    in.foreColor = OleRgb(128, 0, 128);
    in.highlightColor = OleRgb(0, 200, 0);
    in.palette = edgePalette();
    in.font = QFont(QApplication::font().family(), 14);
    return in;
}

QColor inverted(const QColor& c) {
    return QColor(255 - c.red(), 255 - c.green(), 255 - c.blue());
}

int channelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// Pixels of colour c, each channel within `tolerance`. Flat fills are counted exactly; text is
// anti-aliased, and how much of a stroke covers a pixel depends on the font's rasteriser, so ink
// is counted as near its colour (0.8 coverage or more over the back colour).
int countColor(const QImage& img, const QColor& c, int tolerance = 0) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (channelDifference(img.pixel(x, y), c.rgb()) <= tolerance) ++n;
    return n;
}
constexpr int kInk = 48;

// Two pictures of anti-aliased text, the same but for rounding in the raster engine.
bool nearlySame(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (channelDifference(a.pixel(x, y), b.pixel(x, y)) > 2) return false;
    return true;
}

} // namespace

class FacePaintTest : public QObject {
    Q_OBJECT

  private slots:
    // The game window's button, driven by real pointer events and read back from the screen.
    void gameButtonLooks() {
        QWidget host;
        host.resize(200, 120);
        HoverCommand b(&host);
        b.move(50, 30);
        const QColor red(200, 30, 30), green(30, 160, 30);
        PictureRef normal = keyedPicture({86, 54}, red, Qt::black);
        PictureRef hover = keyedPicture({86, 54}, green, Qt::white);
        setUpGameButton(b, {86, 54}, normal, hover);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));

        QImage face = b.grab().toImage();
        QCOMPARE(face.size(), QSize(86, 54));
        QCOMPARE(at(face, 0, 0), kBack); // key pixels show the back colour
        QCOMPARE(at(face, 3, 3), kBack);
        QCOMPARE(at(face, 4, 0), red);   // the picture starts at (0, 0) ...
        QCOMPARE(at(face, 85, 53), red); // ... and covers the face: no edge
        QCOMPARE(at(face, 43, 27), QColor(Qt::black));

        QTest::mouseMove(&b, QPoint(43, 27));
        QCOMPARE(b.ButtonState(), short(1));
        face = b.grab().toImage();
        QCOMPARE(at(face, 0, 0), kBack);
        QCOMPARE(at(face, 4, 0), green);
        QCOMPARE(at(face, 85, 53), green);
        QCOMPARE(at(face, 43, 27), QColor(Qt::white));

        QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(43, 27));
        QCOMPARE(b.ButtonState(), short(2));
        face = b.grab().toImage();
        for (int i = 0; i < 86; ++i) { // a 2-pixel strip of back colour at top and left
            QCOMPARE(at(face, i, 0), kBack);
            QCOMPARE(at(face, i, 1), kBack);
        }
        for (int i = 0; i < 54; ++i) {
            QCOMPARE(at(face, 0, i), kBack);
            QCOMPARE(at(face, 1, i), kBack);
        }
        QCOMPARE(at(face, 5, 5), kBack); // the key corner moved by (2, 2)
        QCOMPARE(at(face, 6, 2), red);
        QCOMPARE(at(face, 45, 29), QColor(Qt::black));
        QCOMPARE(at(face, 85, 53), red); // last 2 columns and rows cut off, no sunken edge
        QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(43, 27));

        // Focus marks nothing on these buttons: style 48 with a hover picture.
        QTest::mouseMove(&b, QPoint(43, 27));
        const QImage unfocused = b.RenderFace();
        host.activateWindow();
        b.setFocus();
        QTRY_VERIFY(b.HasFocus());
        QCOMPARE(b.RenderFace(), unfocused);
    }

    void placesPictureByAlignment_data() {
        QTest::addColumn<int>("hAlign");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("left") << 0 << 0 << 10 << 19;
        QTest::newRow("centre") << 1 << 0 << 37 << 19;
        QTest::newRow("right") << 2 << 0 << 64 << 19;
        QTest::newRow("other") << 3 << 0 << 0 << 19;
        QTest::newRow("other pressed") << 3 << 2 << 2 << 21;
        QTest::newRow("right pressed") << 2 << 2 << 66 << 21;
    }
    void placesPictureByAlignment() {
        QFETCH(int, hAlign);
        QFETCH(int, state);
        QFETCH(int, x);
        QFETCH(int, y);
        FaceInput in = plainFace({100, 54}, 16);
        in.hAlign = hAlign;
        in.buttonState = state;
        in.borderOffset = 10;
        in.imageOffset = 10;
        in.picture = keyedPicture({16, 16}, Qt::red, Qt::blue);
        const QImage face = PaintFace(in);
        QCOMPARE(at(face, x, y), kBack);               // key corner
        QCOMPARE(at(face, x + 4, y), QColor(Qt::red)); // first opaque pixel
        QCOMPARE(at(face, x + 8, y + 8), QColor(Qt::blue));
        QCOMPARE(at(face, x + 15, y + 15), QColor(Qt::red));
        if (x > 0) QCOMPARE(at(face, x - 1, y + 8), kBack);
        QCOMPARE(at(face, x + 16, y + 8), kBack);
    }

    void backgrounds() {
        QImage tile(4, 4, QImage::Format_RGB32);
        tile.fill(Qt::yellow);
        tile.setPixelColor(0, 0, Qt::blue);
        FaceInput in = plainFace({20, 20}, 16);
        in.bgPicture = MakeBitmapPicture(tile);

        // A tiled background picture starts at the origin and moves with the press.
        QImage face = PaintFace(in);
        QCOMPARE(at(face, 0, 0), QColor(Qt::blue));
        QCOMPARE(at(face, 4, 8), QColor(Qt::blue));
        QCOMPARE(at(face, 1, 0), QColor(Qt::yellow));
        in.buttonState = 2;
        face = PaintFace(in);
        QCOMPARE(at(face, 2, 2), QColor(Qt::blue));
        QCOMPARE(at(face, 6, 10), QColor(Qt::blue));
        QCOMPARE(at(face, 0, 0), QColor(Qt::yellow));

        // Style 64 fills the hover look with the highlight colour over any other background.
        in.style = 16 | 64;
        in.buttonState = 1;
        QCOMPARE(countColor(PaintFace(in), QColor(0, 200, 0)), 400);
        in.bgPicture = nullptr;
        in.grabBG = true;
        in.containerPixels = QImage(20, 20, QImage::Format_RGB32);
        in.containerPixels.fill(Qt::cyan);
        QCOMPARE(countColor(PaintFace(in), QColor(0, 200, 0)), 400);
        in.buttonState = 0;
        QCOMPARE(countColor(PaintFace(in), QColor(Qt::cyan)), 400);
        // Pressed, the container copy moves by d; the uncovered strip shows the back colour.
        in.buttonState = 2;
        face = PaintFace(in);
        QCOMPARE(at(face, 1, 10), kBack);
        QCOMPARE(at(face, 2, 2), QColor(Qt::cyan));

        // A system colour as the back colour fills with the palette's current colour.
        FaceInput sys = plainFace({20, 20}, 16);
        sys.backColor = kSysButtonFace;
        QCOMPARE(countColor(PaintFace(sys), sys.palette.color(QPalette::Button)), 400);
    }

    // The container copy of a real host: the host's own face shows through the button.
    void grabsContainerPixels() {
        QWidget host;
        host.resize(100, 60);
        QPalette pal = host.palette();
        pal.setColor(QPalette::Window, QColor(12, 34, 56));
        host.setPalette(pal);
        host.setAutoFillBackground(true);
        HoverCommand b(&host);
        b.move(10, 10);
        b.InitProperties();
        b.SetCaption("");
        b.SetStyle(16);
        b.SetGrabBG(true);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const QImage face = b.grab().toImage();
        QCOMPARE(at(face, 5, 5), QColor(12, 34, 56));
    }

    void edges_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("state");
        QTest::addColumn<QColor>("outerTopLeft"); // invalid: no edge
        QTest::addColumn<QColor>("innerTopLeft");
        QTest::addColumn<QColor>("outerBottomRight");
        QTest::addColumn<QColor>("innerBottomRight");
        const QPalette p = edgePalette();
        const QColor hi = p.color(QPalette::Light), lt = p.color(QPalette::Midlight),
                     sh = p.color(QPalette::Dark), dk = p.color(QPalette::Shadow), none;
        QTest::newRow("normal raised") << 0 << 0 << lt << hi << dk << sh;
        QTest::newRow("normal thin") << 2 << 0 << hi << kBack << sh << kBack;
        QTest::newRow("flat normal") << 1 << 0 << none << none << none << none;
        QTest::newRow("flat hover") << 1 << 1 << lt << hi << dk << sh;
        QTest::newRow("hover thin") << 2 << 1 << hi << kBack << sh << kBack;
        QTest::newRow("pressed sunken") << 0 << 2 << sh << dk << hi << lt;
        QTest::newRow("pressed thin") << 3 << 2 << dk << kBack << lt << kBack;
        QTest::newRow("no edge") << 16 << 2 << none << none << none << none;
    }
    void edges() {
        QFETCH(int, style);
        QFETCH(int, state);
        QFETCH(QColor, outerTopLeft);
        QFETCH(QColor, innerTopLeft);
        QFETCH(QColor, outerBottomRight);
        QFETCH(QColor, innerBottomRight);
        FaceInput in = plainFace({30, 20}, style);
        in.buttonState = state;
        const QImage face = PaintFace(in);
        auto want = [](const QColor& c) { return c.isValid() ? c : kBack; };
        QCOMPARE(at(face, 0, 10), want(outerTopLeft));
        QCOMPARE(at(face, 15, 0), want(outerTopLeft));
        QCOMPARE(at(face, 1, 10), want(innerTopLeft));
        QCOMPARE(at(face, 29, 10), want(outerBottomRight));
        QCOMPARE(at(face, 15, 19), want(outerBottomRight));
        QCOMPARE(at(face, 28, 10), want(innerBottomRight));
        QCOMPARE(at(face, 15, 10), kBack);
    }

    void focusMarks() {
        const QPalette p = edgePalette();
        // Flat with focus: a raised edge in the normal look, even when edges are off.
        FaceInput in = plainFace({30, 20}, 1 | 16 | 32);
        in.hasFocus = true;
        in.hovPicture = keyedPicture({8, 8}, Qt::red); // and no focus rectangle with bit 32
        QImage face = PaintFace(in);
        QCOMPARE(at(face, 0, 10), p.color(QPalette::Midlight));
        QCOMPARE(at(face, 1, 10), p.color(QPalette::Light));
        QCOMPARE(at(face, 29, 10), p.color(QPalette::Shadow));
        QCOMPARE(at(face, 3, 4), kBack);
        in.hasFocus = false;
        QCOMPARE(at(PaintFace(in), 0, 10), kBack);

        // Bit 32 without a hover picture: dotted rectangle on the face's border.
        in = plainFace({30, 20}, 16 | 32);
        in.hasFocus = true;
        face = PaintFace(in);
        QCOMPARE(at(face, 0, 0), inverted(kBack));
        QCOMPARE(at(face, 1, 0), kBack);
        QCOMPARE(at(face, 2, 0), inverted(kBack));
        QCOMPARE(at(face, 29, 19), inverted(kBack));
        QCOMPARE(at(face, 3, 3), kBack);

        // Without bit 32: 3 pixels inside the face, also with a hover picture.
        in = plainFace({30, 20}, 16);
        in.hasFocus = true;
        in.hovPicture = keyedPicture({8, 8}, Qt::red);
        face = PaintFace(in);
        QCOMPARE(at(face, 0, 0), kBack);
        QCOMPARE(at(face, 3, 3), inverted(kBack));
        QCOMPARE(at(face, 4, 3), kBack);
        QCOMPARE(at(face, 26, 16), inverted(kBack));
    }

    void disabledLookLeavesPicturesAlone() {
        FaceInput in = plainFace({40, 40}, 16);
        QImage art = keyedImage({32, 32}, QColor(230, 230, 230));
        QPainter(&art).fillRect(QRect(8, 8, 16, 16), QColor(20, 20, 120));
        const QImage original = art.copy();
        in.picture = MakeBitmapPicture(art);
        in.caption = "Go";
        in.hAlign = 3;
        const QImage enabledBefore = PaintFace(in);
        in.enabled = false;
        const QImage disabled = PaintFace(in);
        QCOMPARE(in.picture->image, original.convertToFormat(QImage::Format_RGB32));
        QVERIFY(disabled != enabledBefore);
        // Embossed and greyed: the dark ink in the shadow colour, no colour of its own.
        QCOMPARE(countColor(disabled, QColor(20, 20, 120)), 0);
        QCOMPARE(at(disabled, 12, 12), edgePalette().color(QPalette::Dark));
        QCOMPARE(countColor(disabled, QColor(128, 0, 128), kInk), 0);
        in.enabled = true;
        QCOMPARE(PaintFace(in), enabledBefore);
    }

    void captionAccessKeyAndColours() {
        FaceInput in = plainFace({120, 40}, 16);
        in.hAlign = 3; // at x 0 whatever its width
        in.caption = "ab";
        const QImage plain = PaintFace(in);
        in.caption = "&ab";
        const QImage marked = PaintFace(in);
        // Only an underline below the "a" tells the two apart.
        const QFontMetrics fm(in.font);
        const int captionY = RoundHalfEvenInt((40 - QFontMetricsF(in.font).height()) / 2.0);
        int differing = 0;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 120; ++x) {
                if (channelDifference(plain.pixel(x, y), marked.pixel(x, y)) <= 2) continue;
                ++differing;
                QVERIFY2(x <= fm.horizontalAdvance("a") + 1, "difference right of the 'a'");
                QVERIFY2(y >= captionY + fm.ascent(), "difference above the baseline");
            }
        }
        QVERIFY(differing > 0);

        // "&&" shows one "&".
        in.caption = "a&&b";
        const QImage doubled = PaintFace(in);
        in.caption = "a&b";
        QImage expected = plain.copy();
        expected.fill(kBack);
        QPainter p(&expected);
        p.setFont(in.font);
        p.setPen(QColor(128, 0, 128));
        p.drawText(QRect(0, captionY, 1, 1), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                   "a&b");
        p.end();
        QVERIFY(nearlySame(doubled, expected));

        // Bit 8: the hover look's caption takes the highlight colour.
        in.caption = "WWW";
        in.style = 16 | 8;
        in.buttonState = 1;
        QImage face = PaintFace(in);
        QVERIFY(countColor(face, QColor(0, 200, 0), kInk) > 0);
        QCOMPARE(countColor(face, QColor(128, 0, 128), kInk), 0);
        in.buttonState = 0;
        face = PaintFace(in);
        QCOMPARE(countColor(face, QColor(0, 200, 0), kInk), 0);
        QVERIFY(countColor(face, QColor(128, 0, 128), kInk) > 0);
    }

    // A hover picture alone shows only in the hover look; in the others nothing is drawn.
    void hoverPictureAlone() {
        FaceInput in = plainFace({20, 20}, 16);
        in.hAlign = 3;
        in.hovPicture = keyedPicture({10, 10}, Qt::red);
        QCOMPARE(countColor(PaintFace(in), QColor(Qt::red)), 0);
        in.buttonState = 1;
        QVERIFY(countColor(PaintFace(in), QColor(Qt::red)) > 0);
    }
};

QTEST_MAIN(FacePaintTest)
#include "controls_face_paint.moc"
