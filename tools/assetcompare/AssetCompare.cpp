/*
 * Decides whether a generated asset matches its committed copy and returns a Verdict whose detail
 * is one line for a person to read. CompareFiles reads both files and picks the comparison by the
 * committed file's ending. PNG files are decoded and compared pixel by pixel after both are
 * converted to one 32-bit format. WAVE files are parsed into chunks; every byte outside the sample
 * data must match exactly, and the samples are compared as signed 16-bit numbers. Any other file
 * must match byte for byte.
 */
#include "tools/assetcompare/AssetCompare.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace assetcompare {

namespace {

// Prints eight hex digits with alpha first, as QRgb holds ARGB; for example, opaque red prints as
// #ffff0000.
QString Hex(QRgb px) {
    return QStringLiteral("#%1").arg(px, 8, 16, QLatin1Char('0'));
}

QString At(int x, int y) {
    return QStringLiteral("(%1, %2)").arg(x).arg(y);
}

bool ExtremeAlpha(int alpha) {
    return alpha == 0 || alpha == 255;
}

// Takes the largest of the four per-channel absolute differences, so one channel that is far off
// decides the result even when the others match.
int ChannelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)),
                     std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Reads little-endian, the byte order RIFF uses; each byte passes through uint8_t first so that a
// negative char cannot sign-extend into the upper bits.
uint32_t U32(const char* p) {
    return uint32_t(uint8_t(p[0])) | uint32_t(uint8_t(p[1])) << 8 | uint32_t(uint8_t(p[2])) << 16 |
           uint32_t(uint8_t(p[3])) << 24;
}

uint16_t U16(const char* p) {
    return uint16_t(uint8_t(p[0]) | uint8_t(p[1]) << 8);
}

// Where the 16-bit PCM samples of a RIFF WAVE file lie; size 0 when the file is not one.
struct SampleSpan {
    qsizetype offset = 0;
    qsizetype size = 0;
};

// Walks the chunks that follow the 12-byte RIFF header; each chunk is an 8-byte id and size, then
// its body padded to even length. A fmt chunk saying format 1 and 16 bits per sample must come
// before the data chunk, or the span is empty; a chunk that runs past the end also empties it. For
// example, a fmt chunk at 12 with size 16 puts the next chunk at 36, so the samples start at 44.
// The returned size is rounded down to whole samples.
SampleSpan PcmSamples(const QByteArray& bytes) {
    const char* d = bytes.constData();
    const qsizetype n = bytes.size();
    if (n < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0) return {};
    bool pcm16 = false;
    for (qsizetype at = 12; at + 8 <= n;) {
        const qsizetype size = U32(d + at + 4);
        if (at + 8 + size > n) return {};
        if (std::memcmp(d + at, "fmt ", 4) == 0 && size >= 16)
            pcm16 = U16(d + at + 8) == 1 && U16(d + at + 8 + 14) == 16;
        else if (std::memcmp(d + at, "data", 4) == 0)
            return pcm16 ? SampleSpan{at + 8, size & ~qsizetype(1)} : SampleSpan{};
        // An odd-sized chunk carries one pad byte, which size & 1 adds.
        at += 8 + size + (size & 1);
    }
    return {};
}

} // namespace

Verdict ComparePictures(const QImage& made, const QImage& committed, const PictureTolerance& t) {
    if (made.isNull() || committed.isNull()) return {false, QStringLiteral("not a picture")};
    if (made.size() != committed.size())
        return {false, QStringLiteral("size %1x%2, committed %3x%4")
                           .arg(made.width())
                           .arg(made.height())
                           .arg(committed.width())
                           .arg(committed.height())};
    const QImage a = made.convertToFormat(QImage::Format_ARGB32);
    const QImage b = committed.convertToFormat(QImage::Format_ARGB32);
    // The key is compared without alpha, as the button reads it.
    const QRgb key = b.pixel(0, 0) & RGB_MASK;
    // With a key, the top-left colours must match exactly before any pixel is compared.
    if (t.keyed && (a.pixel(0, 0) & RGB_MASK) != key)
        return {false, QStringLiteral("key colour %1, committed %2")
                           .arg(Hex(a.pixel(0, 0)), Hex(b.pixel(0, 0)))};

    long differing = 0;
    int worst = 0, worstX = 0, worstY = 0;
    for (int y = 0; y < b.height(); ++y) {
        const QRgb* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < b.width(); ++x) {
            // A pixel that has the key colour in one picture must have it in the other, whatever
            // the tolerance.
            if (t.keyed && ((pa[x] & RGB_MASK) == key) != ((pb[x] & RGB_MASK) == key))
                return {false, QStringLiteral("key colour at %1 in one picture only: %2, "
                                              "committed %3")
                                   .arg(At(x, y), Hex(pa[x]), Hex(pb[x]))};
            const int alphaA = qAlpha(pa[x]), alphaB = qAlpha(pb[x]);
            // Alpha of 0 or 255 must match exactly; alpha between those only counts as a channel
            // difference.
            if ((ExtremeAlpha(alphaA) || ExtremeAlpha(alphaB)) && alphaA != alphaB)
                return {false, QStringLiteral("alpha at %1 is %2, committed %3")
                                   .arg(At(x, y))
                                   .arg(alphaA)
                                   .arg(alphaB)};
            // This is reached only when alphaB is also 0, because the test above rejects a 0
            // paired with any other alpha.
            if (alphaA == 0) continue; // the colour of an invisible pixel means nothing
            const int d = ChannelDifference(pa[x], pb[x]);
            if (d == 0) continue;
            // Any difference, even 1, counts toward the share limit; how large the worst one is
            // gets checked separately against t.channel.
            ++differing;
            if (d > worst) {
                worst = d;
                worstX = x;
                worstY = y;
            }
        }
    }
    const long pixels = long(b.width()) * b.height();
    const QString summary =
        differing == 0
            ? QStringLiteral("identical pixels")
            : QStringLiteral("%1 of %2 pixels differ, worst by %3 at %4: %5, committed %6")
                  .arg(differing)
                  .arg(pixels)
                  .arg(worst)
                  .arg(At(worstX, worstY), Hex(a.pixel(worstX, worstY)),
                       Hex(b.pixel(worstX, worstY)));
    // With the defaults this is max(8, floor(0.02 * pixels)): a 100x100 picture allows 200
    // differing pixels, while a 16x16 one gets only floor(5.12) = 5, so the floor of 8 wins.
    const long allowed = std::max<long>(t.anyCount, std::lround(std::floor(t.share * pixels)));
    return {worst <= t.channel && differing <= allowed, summary};
}

// The committed file decides the layout. If it has no 16-bit PCM samples, if the sizes differ, or
// if the made file's samples start elsewhere, only an exact byte match passes.
Verdict CompareWaves(const QByteArray& made, const QByteArray& committed, int sampleTolerance) {
    const SampleSpan span = PcmSamples(committed);
    if (span.size == 0 || made.size() != committed.size() ||
        PcmSamples(made).offset != span.offset) {
        const bool same = made == committed;
        return {same, same ? QStringLiteral("identical bytes")
                           : QStringLiteral("not the same 16-bit PCM layout (%1 bytes, committed "
                                            "%2)")
                                 .arg(made.size())
                                 .arg(committed.size())};
    }
    const qsizetype end = span.offset + span.size;
    // Compares every byte outside the samples by jumping from the sample offset to the end of the
    // span. When the data chunk has an odd size, its leftover last byte lies past the span and is
    // compared exactly here.
    for (qsizetype i = 0; i < committed.size(); ++i) {
        if (i == span.offset) i = end;
        if (i >= committed.size()) break;
        if (made[i] != committed[i])
            return {false, QStringLiteral("header byte %1 differs").arg(i)};
    }
    long differing = 0;
    int worst = 0;
    qsizetype worstAt = 0;
    // Samples are read as signed, so the difference between -1 (0xffff) and 1 is 2, not 65534.
    for (qsizetype i = span.offset; i + 1 < end; i += 2) {
        const int d = std::abs(int(int16_t(U16(made.constData() + i))) -
                               int(int16_t(U16(committed.constData() + i))));
        if (d == 0) continue;
        ++differing;
        if (d > worst) {
            worst = d;
            worstAt = (i - span.offset) / 2;
        }
    }
    const QString summary =
        differing == 0 ? QStringLiteral("identical samples")
                       : QStringLiteral("%1 of %2 samples differ, worst by %3 at sample %4")
                             .arg(differing)
                             .arg(span.size / 2)
                             .arg(worst)
                             .arg(worstAt);
    // Unlike pictures, any number of samples may differ, as long as none differs by more than
    // sampleTolerance.
    return {worst <= sampleTolerance, summary};
}

// The committed path's ending chooses the comparison. A PNG that fails to decode becomes a null
// image and gets the verdict "not a picture"; only keyed is set, and the other picture tolerances
// keep their defaults.
Verdict CompareFiles(const QString& madePath, const QString& committedPath, bool keyed) {
    QFile made(madePath), committed(committedPath);
    if (!made.open(QIODevice::ReadOnly)) return {false, QStringLiteral("cannot read ") + madePath};
    if (!committed.open(QIODevice::ReadOnly))
        return {false, QStringLiteral("cannot read ") + committedPath};
    const QByteArray a = made.readAll(), b = committed.readAll();
    if (committedPath.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        PictureTolerance t;
        t.keyed = keyed;
        return ComparePictures(QImage::fromData(a, "PNG"), QImage::fromData(b, "PNG"), t);
    }
    if (committedPath.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive))
        return CompareWaves(a, b);
    return {a == b, a == b ? QStringLiteral("identical bytes") : QStringLiteral("bytes differ")};
}

} // namespace assetcompare
