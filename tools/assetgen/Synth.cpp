/*
 * Builds mono sample buffers of doubles, nominally in -1..1, by adding notes, swells and noise at
 * given start times; each call grows the buffer as needed and sums into what is already there.
 * Master then sets the loudness and fades the ends, and WriteWav turns one or more buffers into
 * 16-bit PCM. Room can make a stereo pair from a dry buffer before writing.
 */
#include "tools/assetgen/Synth.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <complex>

namespace assetgen {

namespace {
constexpr double kTau = 6.283185307179586;

// Only grows the buffer, padding with zeros, so an overlapping later sound never drops samples an
// earlier call added.
void Ensure(Buffer& b, size_t n) {
    if (b.size() < n) b.resize(n, 0.0);
}
} // namespace

// Note 69 gives 440 Hz; each semitone multiplies by 2^(1/12), so 81 gives 880 Hz and 60 about
// 261.6 Hz.
double Midi(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

void AddNote(Buffer& out, int rate, double start, double freq, double duration, double gain,
             const std::vector<Partial>& partials, double attack) {
    // A negative start is clamped to 0, so the sound begins at the first sample instead.
    const size_t s0 = size_t(std::max(0.0, start) * rate);
    const size_t n = size_t(duration * rate);
    Ensure(out, s0 + n);
    // The fade-out lasts 20 ms at most, or a quarter of a short note: a 0.06 s note gets 0.015 s.
    const double release = std::min(0.02, duration * 0.25);
    // Each partial is a rotating phasor with a per-sample decay factor: no transcendental
    // functions inside the sample loop.
    for (const auto& p : partials) {
        const double f = freq * p.ratio;
        // Partials above 0.45 of the rate (19845 Hz at 44.1 kHz) are dropped, because anything
        // past half the rate would alias.
        if (f > rate * 0.45) continue;
        // Each sample, multiplying by step turns the phasor by 2*pi*f/rate and shrinks it by
        // exp(-decay/rate); with decay 7, the partial falls to e^-7, about 0.1 %, after one
        // second.
        const std::complex<double> step = std::polar(std::exp(-p.decay / rate), kTau * f / rate);
        std::complex<double> z(p.gain * gain, 0.0); // imag() is the partial's sine, 0 at t = 0
        for (size_t i = 0; i < n; ++i) {
            const double t = double(i) / rate;
            // Linear attack ramp; with attack 0 the test never holds, so nothing divides by zero.
            double env = t < attack ? t / attack : 1.0;
            const double left = duration - t;
            if (left < release) env *= 0.5 - 0.5 * std::cos(kTau / 2 * left / release);
            out[s0 + i] += env * z.imag();
            z *= step;
        }
    }
}

void AddSwell(Buffer& out, int rate, double start, double freq, double duration, double gain,
              const std::vector<Partial>& partials, double attack, double release, double vibratoHz,
              double vibratoDepth) {
    const size_t s0 = size_t(std::max(0.0, start) * rate);
    const size_t n = size_t(duration * rate);
    Ensure(out, s0 + n);
    // A running phase per partial is kept here instead of a phasor because vibrato changes the
    // frequency on every sample; amp decays by fade each sample, and a decay of 0 holds it steady.
    std::vector<double> phase(partials.size(), 0.0);
    std::vector<double> amp, fade;
    for (const auto& p : partials) {
        amp.push_back(p.gain);
        fade.push_back(std::exp(-p.decay / rate));
    }
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / rate;
        double env = 1.0;
        if (t < attack) env = 0.5 - 0.5 * std::cos(kTau / 2 * t / attack);
        const double left = duration - t;
        if (left < release) env *= 0.5 - 0.5 * std::cos(kTau / 2 * std::max(0.0, left) / release);
        const double vib =
            1.0 + vibratoDepth * std::sin(kTau * vibratoHz * t) * std::min(1.0, t / 0.3);
        double v = 0;
        for (size_t k = 0; k < partials.size(); ++k) {
            const double f = freq * partials[k].ratio * vib;
            if (f > rate * 0.45) continue;
            phase[k] += kTau * f / rate;
            // Wrapping keeps the phase small, so the sine stays accurate on long notes.
            if (phase[k] > kTau) phase[k] -= kTau;
            v += amp[k] * std::sin(phase[k]);
            amp[k] *= fade[k];
        }
        out[s0 + i] += gain * env * v;
    }
}

void AddNoise(Buffer& out, int rate, double start, double duration, double gain, double smooth,
              uint32_t seed) {
    const size_t s0 = size_t(std::max(0.0, start) * rate);
    const size_t n = size_t(duration * rate);
    Ensure(out, s0 + n);
    uint32_t state = seed;
    double low = 0;
    for (size_t i = 0; i < n; ++i) {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits of the state, divided by 2^24, give a value in [0, 1), which is then
        // mapped to [-1, 1).
        const double white = (double(state >> 8) / double(1u << 24)) * 2.0 - 1.0;
        low += (white - low) * smooth; // one-pole low-pass: smaller smooth = darker
        // Squaring sin(pi*i/n) gives a raised-cosine envelope that starts and ends at zero.
        const double env = std::sin(kTau / 2 * double(i) / double(n));
        out[s0 + i] += gain * env * env * low;
    }
}

double Rms(const Buffer& b) {
    double sum = 0;
    for (double v : b)
        sum += v * v;
    return b.empty() ? 0 : std::sqrt(sum / double(b.size()));
}

double Peak(const Buffer& b) {
    double peak = 0;
    for (double v : b)
        peak = std::max(peak, std::abs(v));
    return peak;
}

// With rmsDb -20 the target RMS is 0.1; a buffer with RMS 0.05 and peak 0.5 would get scale 2, but
// 0.5 * 2 exceeds a 0.7 ceiling, so scale becomes 1.4. A silent or empty buffer returns unchanged
// and unfaded.
void Master(Buffer& b, int rate, double rmsDb, double ceiling, double fadeIn, double fadeOut) {
    const double rms = Rms(b);
    if (rms <= 0) return;
    double scale = std::pow(10.0, rmsDb / 20.0) / rms;
    const double peak = Peak(b);
    if (peak * scale > ceiling) scale = ceiling / peak;
    for (double& v : b)
        v *= scale;
    const size_t in = size_t(fadeIn * rate), out = size_t(fadeOut * rate);
    // Fade lengths are in seconds: 0.002 s is 88 samples at 44.1 kHz. Both loops stop at the
    // buffer's end, and the fade-out gives the last sample gain 0.
    for (size_t i = 0; i < in && i < b.size(); ++i)
        b[i] *= 0.5 - 0.5 * std::cos(kTau / 2 * double(i) / double(in));
    for (size_t i = 0; i < out && i < b.size(); ++i)
        b[b.size() - 1 - i] *= 0.5 - 0.5 * std::cos(kTau / 2 * double(i) / double(out));
}

// Overwrites left and right with the dry signal plus a 2.5 s tail. Six damped feedback combs run
// on the dry input, each with feedback 0.82; even combs go mostly left and odd ones mostly right,
// at wet/6 on their own side and wet/12 on the other.
void Room(const Buffer& dry, int rate, double wet, Buffer& left, Buffer& right) {
    // Mutually prime comb delays, damped, alternately panned: a soft, wide tail.
    const double delaysMs[6] = {29.7, 37.1, 41.1, 43.7, 53.3, 61.9};
    const size_t tail = size_t(2.5 * rate);
    left.assign(dry.size() + tail, 0.0);
    right.assign(dry.size() + tail, 0.0);
    for (size_t i = 0; i < dry.size(); ++i)
        left[i] = right[i] = dry[i];
    for (int k = 0; k < 6; ++k) {
        // 29.7 ms at 44.1 kHz is a delay of 1309 samples.
        const size_t d = size_t(delaysMs[k] * rate / 1000.0);
        Buffer comb(left.size(), 0.0);
        double damp = 0;
        for (size_t i = 0; i < comb.size(); ++i) {
            const double in = i < dry.size() ? dry[i] : 0.0;
            const double fb = i >= d ? comb[i - d] : 0.0;
            damp += (fb - damp) * 0.45;
            comb[i] = in + damp * 0.82;
        }
        Buffer& side = (k % 2) ? right : left;
        Buffer& other = (k % 2) ? left : right;
        for (size_t i = 0; i < comb.size(); ++i) {
            side[i] += comb[i] * wet / 6.0;
            other[i] += comb[i] * wet / 12.0;
        }
    }
}

// Frames come from the longest channel; shorter channels are padded with silence. Samples are
// interleaved after the 44-byte RIFF header, which is written little-endian byte by byte.
bool WriteWav(const QString& path, int rate, const std::vector<const Buffer*>& channels) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    size_t frames = 0;
    for (const Buffer* c : channels)
        frames = std::max(frames, c->size());
    const uint16_t nch = uint16_t(channels.size());
    const uint32_t dataBytes = uint32_t(frames * nch * 2);
    auto u32 = [&](uint32_t v) {
        char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
        f.write(b, 4);
    };
    auto u16 = [&](uint16_t v) {
        char b[2] = {char(v), char(v >> 8)};
        f.write(b, 2);
    };
    f.write("RIFF", 4);
    u32(36 + dataBytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(nch);
    u32(uint32_t(rate));
    u32(uint32_t(rate) * nch * 2);
    u16(uint16_t(nch * 2));
    u16(16);
    f.write("data", 4);
    u32(dataBytes);
    QByteArray pcm;
    pcm.resize(qsizetype(dataBytes));
    char* w = pcm.data();
    for (size_t i = 0; i < frames; ++i)
        for (const Buffer* c : channels) {
            const double v = i < c->size() ? (*c)[i] : 0.0;
            // Values are clamped first, so 1.0 maps to 32767 and -1.0 to -32767.
            const auto s = int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
            *w++ = char(s & 0xFF);
            *w++ = char((s >> 8) & 0xFF);
        }
    f.write(pcm);
    // The result depends only on the file's error state after all writes, header included.
    return f.error() == QFile::NoError;
}

} // namespace assetgen
