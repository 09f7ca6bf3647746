// The comparison that decides whether generated assets are the committed ones: it passes the small
// differences CPUs make and catches every change that means something.
#include "tools/assetcompare/AssetCompare.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace assetcompare;

// Lets std::function values be a QTest data column, so each pictures row carries its own edit to
// the made copy.
Q_DECLARE_METATYPE(std::function<void(QImage&)>)

namespace {

// Ground colour of the keyed disc, the same cream the catalogue test expects at a skinned button's
// top-left pixel.
const QRgb Cream = qRgb(245, 245, 212);
const QRgb Ink = qRgb(128, 0, 128);

// A button-like picture: cream ground (the key) with an anti-aliased disc; or, with alpha, the
// same disc on a transparent ground.
QImage Disc(bool alpha) {
    QImage img(24, 20, QImage::Format_ARGB32);
    img.fill(alpha ? Qt::transparent : QColor(Cream));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(Ink));
    // The fractional rectangle leaves blended pixels all round the disc, which Edge picks out. It
    // spans x 4.3 to 18.8 and y 3.3 to 15.8, so the corners stay ground.
    p.drawEllipse(QRectF(4.3, 3.3, 14.5, 12.5));
    return img;
}

// The first pixel matching `want`, scanning rows.
QPoint Find(const QImage& img, const std::function<bool(QRgb)>& want) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (want(img.pixel(x, y))) return {x, y};
    return {-1, -1};
}

// An anti-aliased edge pixel of the keyed disc: opaque, but neither ground nor ink.
bool Edge(QRgb px) {
    return qAlpha(px) == 255 && px != Cream && px != Ink;
}

// Moves red by dr and alpha by da, each clamped to 0..255, while green and blue stay; red 250
// shifted by 9 gives 255.
QRgb Shift(QRgb px, int dr, int da = 0) {
    return qRgba(qBound(0, qRed(px) + dr, 255), qGreen(px), qBlue(px),
                 qBound(0, qAlpha(px) + da, 255));
}

// Builds a minimal mono 16-bit PCM WAVE: a 12-byte RIFF header, a 16-byte fmt chunk and one data
// chunk of the samples, all little-endian.
QByteArray Wave(const std::vector<int16_t>& samples, int rate = 22050) {
    QByteArray b;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.append(char(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        b.append(char(v));
        b.append(char(v >> 8));
    };
    const uint32_t data = uint32_t(samples.size() * 2);
    b.append("RIFF");
    // The RIFF size counts everything after itself: 4 for WAVE, 24 for the fmt chunk and 8 for the
    // data header, hence 36 plus the sample bytes; six samples give 48.
    u32(36 + data);
    b.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(uint32_t(rate));
    // Byte rate and block align of one channel of two-byte samples.
    u32(uint32_t(rate * 2));
    u16(2);
    u16(16);
    b.append("data");
    u32(data);
    for (int16_t s : samples)
        u16(uint16_t(s));
    return b;
}

} // namespace

class AssetCompareTest : public QObject {
    Q_OBJECT

  private slots:
    void pictures_data() {
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<bool>("keyed");
        QTest::addColumn<std::function<void(QImage&)>>("change");
        QTest::addColumn<bool>("same");
        using Change = std::function<void(QImage&)>;
        const Change none = [](QImage&) {};
        const Change edgeByOne = [](QImage& img) {
            const QPoint at = Find(img, Edge);
            img.setPixel(at, Shift(img.pixel(at), 1));
        };
        // Shifts the first four edge pixels in scan order by +2, -2, +2, -2, so no direction
        // dominates.
        const Change fourEdgesByTwo = [](QImage& img) {
            int n = 0;
            for (int y = 0; y < img.height() && n < 4; ++y)
                for (int x = 0; x < img.width() && n < 4; ++x)
                    if (Edge(img.pixel(x, y))) {
                        img.setPixel(x, y, Shift(img.pixel(x, y), (n % 2) ? -2 : 2));
                        ++n;
                    }
        };
        const Change edgeByThree = [](QImage& img) {
            const QPoint at = Find(img, Edge);
            img.setPixel(at, Shift(img.pixel(at), 3));
        };
        // A tenth of the pixels off by one: more than stray rounding.
        const Change tenthByOne = [](QImage& img) {
            // Every second row and fifth column: 5 of 24 columns times 10 of 20 rows is 50 of 480
            // pixels. Red moves down by one where it can, else up, so the clamp never hides the
            // change.
            for (int y = 0; y < img.height(); y += 2)
                for (int x = 0; x < img.width(); x += 5)
                    img.setPixel(x, y, Shift(img.pixel(x, y), qRed(img.pixel(x, y)) ? -1 : 1));
        };
        const Change groundPixelByOne = [](QImage& img) {
            // (23, 19) is the bottom-right corner, outside the disc, so it holds the ground
            // colour.
            img.setPixel(23, 19, Shift(img.pixel(23, 19), -1));
        };
        const Change topLeftByOne = [](QImage& img) {
            img.setPixel(0, 0, Shift(img.pixel(0, 0), -1));
        };
        const Change edgeBecomesGround = [](QImage& img) { img.setPixel(Find(img, Edge), Cream); };
        const Change wider = [](QImage& img) { img = img.copy(0, 0, 25, 20); };
        const Change opaqueLosesOne = [](QImage& img) {
            const QPoint at = Find(img, [](QRgb px) { return qAlpha(px) == 255; });
            img.setPixel(at, Shift(img.pixel(at), 0, -1));
        };
        const Change clearGainsOne = [](QImage& img) { img.setPixel(0, 0, qRgba(0, 0, 0, 1)); };
        const Change halfAlphaByOne = [](QImage& img) {
            // Alpha below 254 leaves room for +1 without reaching full opacity, and alpha above 0
            // skips the clear ground.
            const QPoint at = Find(img, [](QRgb px) { return qAlpha(px) > 0 && qAlpha(px) < 254; });
            img.setPixel(at, Shift(img.pixel(at), 0, 1));
        };
        const Change clearColour = [](QImage& img) { img.setPixel(0, 0, qRgba(9, 9, 9, 0)); };

        // Columns are alpha disc, keyed comparison, edit to the made copy, and expected verdict.
        // The same ground edit fails keyed and passes unkeyed.
        QTest::newRow("identical") << false << true << none << true;
        QTest::newRow("anti-aliased edge off by 1") << false << true << edgeByOne << true;
        QTest::newRow("four edge pixels off by 2") << false << true << fourEdgesByTwo << true;
        QTest::newRow("edge off by 3") << false << true << edgeByThree << false;
        QTest::newRow("a tenth of the pixels off by 1") << false << false << tenthByOne << false;
        QTest::newRow("key-colour pixel changed") << false << true << groundPixelByOne << false;
        QTest::newRow("same pixel, picture without key")
            << false << false << groundPixelByOne << true;
        QTest::newRow("top-left key colour changed") << false << true << topLeftByOne << false;
        QTest::newRow("edge pixel takes the key colour")
            << false << true << edgeBecomesGround << false;
        QTest::newRow("size changed") << false << false << wider << false;
        QTest::newRow("alpha: identical") << true << false << none << true;
        QTest::newRow("alpha: edge colour off by 1") << true << false << edgeByOne << true;
        QTest::newRow("alpha: opaque pixel no longer opaque")
            << true << false << opaqueLosesOne << false;
        QTest::newRow("alpha: clear pixel no longer clear")
            << true << false << clearGainsOne << false;
        QTest::newRow("alpha: partial alpha off by 1") << true << false << halfAlphaByOne << true;
        QTest::newRow("alpha: colour of a clear pixel") << true << false << clearColour << true;
    }
    void pictures() {
        QFETCH(bool, alpha);
        QFETCH(bool, keyed);
        QFETCH(std::function<void(QImage&)>, change);
        QFETCH(bool, same);
        const QImage committed = Disc(alpha);
        QImage made = committed;
        change(made);
        // Only keyed is set; the other tolerance fields keep their defaults.
        PictureTolerance t;
        t.keyed = keyed;
        const Verdict v = ComparePictures(made, committed, t);
        QVERIFY2(v.same == same, qPrintable(v.detail));
    }

    // The verdict names the worst pixel, so a failing run says where to look.
    void reportsTheWorstPixel() {
        const QImage committed = Disc(false);
        QImage made = committed;
        const QPoint at = Find(made, Edge);
        // Red is shifted by 9 on one edge pixel, beyond the 3 that already fails, and the detail
        // must name both the amount and the place.
        made.setPixel(at, Shift(made.pixel(at), 9));
        const Verdict v = ComparePictures(made, committed, {});
        QVERIFY(!v.same);
        QVERIFY2(
            v.detail.contains(QStringLiteral("worst by 9 at (%1, %2)").arg(at.x()).arg(at.y())),
            qPrintable(v.detail));
        // A null made picture must not match.
        QVERIFY(!ComparePictures(QImage(), committed, {}).same);
    }

    void waves_data() {
        QTest::addColumn<QByteArray>("made");
        QTest::addColumn<bool>("same");
        // Both int16 extremes are included; byOne moves each sample one step without leaving the
        // range, e.g. -32768 to -32767.
        const std::vector<int16_t> samples{0, 1200, -32768, 32767, -5, 700};
        std::vector<int16_t> byOne{1, 1199, -32767, 32766, -4, 701};
        std::vector<int16_t> byTwo = samples;
        // Sample 4 goes from -5 to -3.
        byTwo[4] += 2;
        QTest::newRow("identical") << Wave(samples) << true;
        QTest::newRow("every sample off by 1") << Wave(byOne) << true;
        QTest::newRow("one sample off by 2") << Wave(byTwo) << false;
        QTest::newRow("another rate") << Wave(samples, 44100) << false;
        QTest::newRow("one sample longer") << Wave({0, 1200, -32768, 32767, -5, 700, 0}) << false;
        QByteArray size = Wave(samples);
        // Byte 4 is the low byte of the RIFF size; raising it by 2 leaves every sample as it was,
        // yet the comparison must still fail.
        size[4] = char(size[4] + 2); // the RIFF size, the samples alike
        QTest::newRow("header size field") << size << false;
        // Same bytes after the magic, but RIFX instead of RIFF.
        QTest::newRow("not a wave") << QByteArray("RIFX") + Wave(samples).mid(4) << false;
    }
    void waves() {
        QFETCH(QByteArray, made);
        QFETCH(bool, same);
        // The committed wave every row is judged against: the six samples at the default 22050 Hz.
        const Verdict v = CompareWaves(made, Wave({0, 1200, -32768, 32767, -5, 700}));
        QVERIFY2(v.same == same, qPrintable(v.detail));
    }

    // Files are judged by their kind: decoded pictures, samples of sounds, bytes of the rest.
    void filesByKind() {
        QTemporaryDir dir;
        const QImage committed = Disc(false);
        QImage made = committed;
        const QPoint at = Find(made, Edge);
        made.setPixel(at, Shift(made.pixel(at), 1));
        QVERIFY(committed.save(dir.filePath("a.png"), "PNG", 9));
        // Compression 0 writes different file bytes from level 9, and one edge pixel is off by
        // one, so only a decoded comparison passes.
        QVERIFY(made.save(dir.filePath("b.png"), "PNG", 0)); // other bytes, near pixels
        QVERIFY(CompareFiles(dir.filePath("b.png"), dir.filePath("a.png"), true).same);
        // A ground pixel change fails when keyed is true and passes when it is false, matching the
        // keyed picture rows.
        made.setPixel(23, 19, Shift(made.pixel(23, 19), 1));
        QVERIFY(made.save(dir.filePath("c.png"), "PNG", 9));
        QVERIFY(!CompareFiles(dir.filePath("c.png"), dir.filePath("a.png"), true).same);
        QVERIFY(CompareFiles(dir.filePath("c.png"), dir.filePath("a.png"), false).same);
        // A missing file fails the comparison.
        QVERIFY(!CompareFiles(dir.filePath("none.png"), dir.filePath("a.png"), false).same);
        for (const char* name : {"x.txt", "y.txt"}) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Each file holds its own name, so the contents differ by one byte and a byte
            // comparison fails.
            f.write(name);
        }
        QVERIFY(!CompareFiles(dir.filePath("x.txt"), dir.filePath("y.txt"), false).same);
    }
};

QTEST_GUILESS_MAIN(AssetCompareTest)
#include "resources_asset_compare.moc"
