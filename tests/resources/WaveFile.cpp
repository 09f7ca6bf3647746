/*
 * Parses a little-endian RIFF WAVE buffer chunk by chunk. A fmt chunk of at least 16 bytes fills
 * format, channels, rate and bits. The first data chunk after it that holds 16-bit samples ends
 * the walk. Anything short, foreign or truncated returns the default WaveFile, with valid false.
 */
#include "tests/resources/WaveFile.h"

#include <cstring>

namespace {
uint32_t U32(const char* p) {
    return uint32_t(uint8_t(p[0])) | uint32_t(uint8_t(p[1])) << 8 | uint32_t(uint8_t(p[2])) << 16 |
           uint32_t(uint8_t(p[3])) << 24;
}
uint16_t U16(const char* p) {
    return uint16_t(uint8_t(p[0]) | uint8_t(p[1]) << 8);
}
} // namespace

WaveFile ParseWave(const QByteArray& bytes) {
    WaveFile w;
    const char* d = bytes.constData();
    const qsizetype n = bytes.size();
    if (n < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0) return w;
    bool haveFormat = false;
    for (qsizetype at = 12; at + 8 <= n;) {
        const uint32_t size = U32(d + at + 4);
        const char* body = d + at + 8;
        if (at + 8 + qsizetype(size) > n) return w;
        if (std::memcmp(d + at, "fmt ", 4) == 0 && size >= 16) {
            w.format = U16(body);
            w.channels = U16(body + 2);
            w.rate = int(U32(body + 4));
            w.bits = U16(body + 14);
            haveFormat = true;
        } else if (std::memcmp(d + at, "data", 4) == 0 && haveFormat && w.bits == 16) {
            w.samples.resize(size / 2);
            for (size_t i = 0; i < w.samples.size(); ++i)
                w.samples[i] = int16_t(U16(body + 2 * i));
            w.valid = w.format == 1 && w.channels > 0 && w.rate > 0;
            return w;
        }
        // Odd-sized chunks carry one pad byte, so a 7-byte chunk at offset 12 moves the walk to
        // 28.
        at += 8 + qsizetype(size) + (size & 1);
    }
    return w;
}
