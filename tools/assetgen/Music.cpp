// The three background songs. Each is a short composition in A-B-A' form, rendered by the
// additive synthesiser in stereo with a soft room, then encoded with lame. The melodies come
// from a seeded walk over the scale, so a repeated section repeats its tune exactly.
//
//   tess0  "Morning Tiles"  F major, 72 bpm: electric piano, pad, soft bass
//   tess1  "Still Water"    D dorian, 60 bpm: slow pads, marimba drops, flute
//   tess2  "Lantern Waltz"  A minor/C major, 84 bpm in 3/4: music box, strings, pizzicato bass

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "tools/assetgen/Paint.h"
#include "tools/assetgen/Sounds.h"
#include "tools/assetgen/Synth.h"

namespace assetgen {
namespace {

constexpr int kRate = 44100;

const std::vector<Partial> kEPiano{
    {1, 1.0, 1.1}, {2, 0.38, 2.2}, {3, 0.12, 3.5}, {4, 0.06, 5}, {7, 0.015, 9}};
const std::vector<Partial> kPad{
    {1, 0.7, 0}, {1.004, 0.5, 0}, {2, 0.22, 0}, {2.996, 0.08, 0}, {4, 0.03, 0}};
const std::vector<Partial> kBass{{1, 1.0, 1.6}, {2, 0.28, 3}, {3, 0.08, 5}};
const std::vector<Partial> kMarimba{{1, 1.0, 3.2}, {4, 0.14, 11}, {9.9, 0.03, 25}};
const std::vector<Partial> kFlute{{1, 1.0, 0}, {2, 0.22, 0}, {3, 0.07, 0}, {4, 0.02, 0}};
const std::vector<Partial> kMusicBox{{1, 1.0, 1.9}, {2, 0.26, 3.2}, {4, 0.1, 6}, {5.98, 0.04, 9}};
const std::vector<Partial> kStrings{{1, 0.8, 0},  {1.003, 0.4, 0}, {2, 0.4, 0},
                                    {3, 0.22, 0}, {4, 0.12, 0},    {5, 0.06, 0}};
const std::vector<Partial> kPizz{{1, 1.0, 4.5}, {2, 0.35, 7}, {3, 0.1, 10}};

struct Chord {
    int root;               // MIDI note of the root, in the bass octave
    std::vector<int> tones; // intervals above the root
};

Chord Maj(int root) {
    return {root, {0, 4, 7}};
}
Chord Min(int root) {
    return {root, {0, 3, 7}};
}
Chord Maj7(int root) {
    return {root, {0, 4, 7, 11}};
}
Chord Min7(int root) {
    return {root, {0, 3, 7, 10}};
}

// One stereo mix: instruments are rendered mono, then placed left or right.
struct Mix {
    Buffer left, right, send;
    void Add(const Buffer& mono, double pan, double reverb) { // pan -1 .. 1
        const size_t n = mono.size();
        if (left.size() < n) left.resize(n), right.resize(n), send.resize(n);
        const double gl = std::cos((pan + 1) * M_PI / 4), gr = std::sin((pan + 1) * M_PI / 4);
        for (size_t i = 0; i < n; ++i) {
            left[i] += mono[i] * gl;
            right[i] += mono[i] * gr;
            send[i] += mono[i] * reverb;
        }
    }
};

// A melody over a chord sequence: rhythm from a small set of calm patterns, pitches from a walk
// over the scale that lands on chord tones on strong beats.
struct Melody {
    std::vector<int> scale; // pitch classes 0..11
    int low, high, start;
};

struct NoteEvent {
    double beat, length;
    int pitch;
    double velocity;
};

std::vector<NoteEvent> Tune(const Melody& m, const std::vector<Chord>& chords, int beatsPerBar,
                            uint32_t seed) {
    Lcg rng(seed);
    std::vector<NoteEvent> out;
    const std::vector<std::vector<std::pair<double, double>>> patterns4{
        {{0, 1.5}, {1.5, 0.5}, {2, 2}},
        {{0, 1}, {1, 1}, {2, 1.5}, {3.5, 0.5}},
        {{0, 3}, {3, 1}},
        {{0.5, 0.5}, {1, 1}, {2, 1}, {3, 1}},
        {{0, 2}, {2, 1}, {3, 1}},
        {{0, 4}}};
    const std::vector<std::vector<std::pair<double, double>>> patterns3{
        {{0, 2}, {2, 1}}, {{0, 1}, {1, 1}, {2, 1}}, {{0, 3}}, {{0, 1.5}, {1.5, 0.5}, {2, 1}}};
    const auto& patterns = beatsPerBar == 3 ? patterns3 : patterns4;
    const size_t held = beatsPerBar == 3 ? 2 : 5; // one long note
    auto inScale = [&](int p) {
        return std::find(m.scale.begin(), m.scale.end(), ((p % 12) + 12) % 12) != m.scale.end();
    };
    // Four-bar phrases: the rhythm of the first phrase returns in the second, and its opening
    // two bars return note for note where the chords repeat, so each section sings a tune
    // rather than wandering. Every phrase ends on a held chord tone.
    std::vector<size_t> rhythm(4);
    for (size_t& r : rhythm)
        r = size_t(rng.Below(int(patterns.size()) - 1));
    rhythm[3] = held;
    std::vector<std::vector<NoteEvent>> bars(chords.size());
    int prev = m.start;
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        const Chord& c = chords[bar];
        auto isTone = [&](int x) {
            return std::find(c.tones.begin(), c.tones.end(), ((x % 12) + 12) % 12) != c.tones.end();
        };
        if (bar >= 4 && bar % 4 < 2 && chords[bar - 4].root == c.root &&
            chords[bar - 4].tones == c.tones) {
            for (NoteEvent e : bars[bar - 4]) {
                e.beat += 4.0 * beatsPerBar;
                bars[bar].push_back(e);
                prev = e.pitch;
            }
            continue;
        }
        const bool last = bar + 1 == chords.size();
        for (const auto& [beat, len] : patterns[last ? held : rhythm[bar % 4]]) {
            const bool strong = beat == 0 || (beatsPerBar == 4 && beat == 2);
            std::vector<std::pair<int, double>> options;
            for (int p = prev - 5; p <= prev + 5; ++p) {
                if (p < m.low || p > m.high) continue;
                const int pc = p - c.root;
                const bool chordTone = isTone(pc);
                // Chord tones are always welcome (the G# of E major in A minor too); other
                // scale notes only where they do not rub a semitone against the chord.
                if (!chordTone && (!inScale(p) || isTone(pc + 1) || isTone(pc - 1))) continue;
                // The section's last note comes home to the chord's root.
                if (last && ((pc % 12) + 12) % 12 != 0) continue;
                double w = chordTone ? (strong ? 6.0 : 2.0) : (strong ? 0.3 : 1.5);
                w *= 1.0 / (1.0 + std::abs(p - prev) * 0.35); // prefer steps to leaps
                if (p == prev) w *= 0.5;
                options.push_back({p, w});
            }
            double total = 0;
            for (auto& o : options)
                total += o.second;
            double pick = rng.Unit() * total;
            int chosen = prev;
            for (auto& o : options) {
                pick -= o.second;
                if (pick <= 0) {
                    chosen = o.first;
                    break;
                }
            }
            bars[bar].push_back(
                {double(bar) * beatsPerBar + beat, len, chosen, 0.8 + 0.2 * rng.Unit()});
            prev = chosen;
        }
    }
    for (const auto& b : bars)
        out.insert(out.end(), b.begin(), b.end());
    return out;
}

// Renders a list of events with one instrument.
using Voice =
    std::function<void(Buffer&, double start, double freq, double duration, double velocity)>;

void Play(Buffer& b, const std::vector<NoteEvent>& events, double secondsPerBeat,
          double offsetBeats, const Voice& voice, uint32_t seed) {
    Lcg rng(seed);
    for (const auto& e : events) {
        const double jitter = (rng.Unit() - 0.5) * 0.012; // a touch of human timing
        voice(b, std::max(0.0, (e.beat + offsetBeats) * secondsPerBeat + jitter), Midi(e.pitch),
              e.length * secondsPerBeat, e.velocity);
    }
}

template <typename T> std::vector<T> Concat(std::initializer_list<std::vector<T>> parts) {
    std::vector<T> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

std::vector<NoteEvent> Shift(std::vector<NoteEvent> events, double beats) {
    for (auto& e : events)
        e.beat += beats;
    return events;
}

bool Finish(Mix& mix, double fadeOut, const QString& wavPath) {
    Buffer wetL, wetR;
    Room(mix.send, kRate, 1.0, wetL, wetR);
    const size_t n = std::max(mix.left.size(), wetL.size());
    mix.left.resize(n);
    mix.right.resize(n);
    for (size_t i = 0; i < wetL.size(); ++i) {
        // Room() returns the dry send too; keep only its tail part.
        const double dry = i < mix.send.size() ? mix.send[i] : 0.0;
        mix.left[i] += (wetL[i] - dry) * 0.9;
        mix.right[i] += (wetR[i] - dry) * 0.9;
    }
    // Master both channels with one gain.
    Buffer both(mix.left);
    both.insert(both.end(), mix.right.begin(), mix.right.end());
    const double rms = Rms(both), peak = Peak(both);
    double gain = std::pow(10.0, -19.0 / 20.0) / rms;
    if (peak * gain > 0.85) gain = 0.85 / peak;
    const size_t fadeIn = size_t(0.5 * kRate), fadeOutN = size_t(fadeOut * kRate);
    for (size_t i = 0; i < n; ++i) {
        double g = gain;
        if (i < fadeIn) g *= double(i) / double(fadeIn);
        if (i + fadeOutN > n) g *= std::pow(double(n - i) / double(fadeOutN), 1.5);
        mix.left[i] *= g;
        mix.right[i] *= g;
    }
    return WriteWav(wavPath, kRate, {&mix.left, &mix.right});
}

// ---- tess0: Morning Tiles -------------------------------------------------------------------

bool MorningTiles(const QString& wav) {
    const double spb = 60.0 / 72.0; // seconds per beat
    const int F = 41, G = 43, A = 45, Bb = 46, C = 48, D = 50;
    const std::vector<Chord> a{Maj(F), Min(D), Maj(Bb), Maj(C), Maj(F), Min(D), Min(G), Maj(C)};
    const std::vector<Chord> b{Maj(Bb), Maj(C), Min(A), Min(D), Min(G), Min(A), Maj(Bb), Maj(C)};
    const std::vector<Chord> intro{Maj7(F), Maj7(Bb), Maj7(F), Maj(C)};
    const std::vector<Chord> outro{Maj7(Bb), Maj(C), Maj7(F), Maj7(F)};
    const auto form = Concat<Chord>({intro, a, a, b, a, outro});
    const Melody mel{{0, 2, 4, 5, 7, 9, 10}, 65, 81, 72};
    const auto tuneA = Tune(mel, a, 4, 7001), tuneA2 = Tune(mel, a, 4, 7002),
               tuneB = Tune(mel, b, 4, 7003);
    const double barsA = 8 * 4;
    const auto melody =
        Concat<NoteEvent>({Shift(tuneA, 16), Shift(tuneA2, 16 + barsA),
                           Shift(tuneB, 16 + 2 * barsA), Shift(tuneA, 16 + 3 * barsA)});

    Buffer keys, pad, bass, lead;
    for (size_t bar = 0; bar < form.size(); ++bar) {
        const Chord& c = form[bar];
        const double t = double(bar) * 4 * spb;
        // Broken-chord eighths on the electric piano, an octave and a half above the bass.
        const int order[8] = {0, 2, 1, 2, 0, 2, 1, 3};
        for (int k = 0; k < 8; ++k) {
            const size_t idx = size_t(order[k]) % (c.tones.size() + 1);
            const int pitch = c.root + 12 + (idx < c.tones.size() ? c.tones[idx] : 12);
            AddNote(keys, kRate, t + k * spb / 2, Midi(pitch), spb * 1.6, k % 4 == 0 ? 0.2 : 0.14,
                    kEPiano, 0.006);
        }
        for (int tone : c.tones)
            AddSwell(pad, kRate, t, Midi(c.root + 24 + tone), 4 * spb + 0.6, 0.05, kPad, 0.8, 1.0,
                     4.5, 0.002);
        AddNote(bass, kRate, t, Midi(c.root - 12 + 12), 2 * spb, 0.45, kBass, 0.01);
        AddNote(bass, kRate, t + 2 * spb, Midi(c.root - 12 + 12 + (bar % 2 ? 7 : 0)), 2 * spb, 0.38,
                kBass, 0.01);
    }
    Play(
        lead, melody, spb, 0,
        [](Buffer& b, double s, double f, double d, double v) {
            AddNote(b, kRate, s, f, d + 0.8, 0.34 * v, kEPiano, 0.004);
            AddNote(b, kRate, s, f * 2, d + 0.4, 0.05 * v, kMarimba, 0.003);
        },
        70);
    Mix mix;
    mix.Add(keys, -0.35, 0.25);
    mix.Add(pad, 0.3, 0.35);
    mix.Add(bass, 0.0, 0.05);
    mix.Add(lead, 0.15, 0.3);
    return Finish(mix, 6.0, wav);
}

// ---- tess1: Still Water ---------------------------------------------------------------------

bool StillWater(const QString& wav) {
    const double spb = 60.0 / 60.0;
    const int D = 38, E = 40, F = 41, G = 43, A = 45, C = 48;
    const std::vector<Chord> a{Min7(D), Maj(G), Min7(D), Min7(A),
                               Maj7(F), Maj(C), Min7(D), Min7(D)};
    const std::vector<Chord> b{Maj7(F), Maj(G), Min7(A), Min7(D), Maj(C), Maj(G), Min7(E), Min7(A)};
    const std::vector<Chord> intro{Min7(D), Maj(G), Min7(D), Maj(G)};
    const auto form = Concat<Chord>({intro, a, b, a, intro});
    const Melody mel{{0, 2, 3, 5, 7, 9, 10}, 62, 79, 69}; // D dorian as pitch classes above C
    std::vector<int> dorian;
    for (int pc : {2, 4, 5, 7, 9, 11, 0})
        dorian.push_back(pc);
    const Melody flute{dorian, 62, 81, 69};
    const auto tuneB = Tune(flute, b, 4, 7101);
    const auto tuneA = Tune(flute, a, 4, 7102);
    (void)mel;

    Buffer pad, drops, low, lead;
    Lcg rng(7103);
    const int penta[5] = {2, 5, 7, 9, 0}; // D F G A C
    for (size_t bar = 0; bar < form.size(); ++bar) {
        const Chord& c = form[bar];
        const double t = double(bar) * 4 * spb;
        for (int tone : c.tones)
            AddSwell(pad, kRate, t, Midi(c.root + 12 + tone), 4 * spb + 1.5, 0.06, kPad, 1.6, 1.8,
                     3.8, 0.0025);
        AddSwell(low, kRate, t, Midi(c.root), 4 * spb + 0.5, 0.18, kPad, 0.9, 1.2);
        // Marimba drops: a few pentatonic notes falling like water, never crowded.
        for (int k = 0; k < 8; ++k) {
            if (rng.Unit() < 0.45) continue;
            const int pitch = 62 + 12 * rng.Below(2) + penta[rng.Below(5)];
            AddNote(drops, kRate, t + k * spb / 2 + (rng.Unit() - 0.5) * 0.02, Midi(pitch), 1.6,
                    0.16 + 0.08 * rng.Unit(), kMarimba, 0.004);
        }
    }
    const auto melody = Concat<NoteEvent>({Shift(tuneA, 16 + 8 * 4 * 2), Shift(tuneB, 16 + 8 * 4)});
    Play(
        lead, melody, spb, 0,
        [](Buffer& b, double s, double f, double d, double v) {
            AddSwell(b, kRate, s, f, d * 0.95, 0.17 * v, kFlute, 0.12, std::min(0.3, d * 0.4), 5.0,
                     0.004);
        },
        71);
    Mix mix;
    mix.Add(pad, -0.2, 0.4);
    mix.Add(low, 0.0, 0.1);
    mix.Add(drops, 0.4, 0.45);
    mix.Add(lead, -0.1, 0.35);
    return Finish(mix, 7.0, wav);
}

// ---- tess2: Lantern Waltz -------------------------------------------------------------------

bool LanternWaltz(const QString& wav) {
    const double spb = 60.0 / 84.0;
    const int A = 45, B = 47, C = 48, D = 50, E = 52, F = 53, G = 55;
    (void)B;
    const std::vector<Chord> a{Min(A), Maj(F), Maj(C), Maj(G), Min(A), Min(D), Maj(E), Maj(E)};
    const std::vector<Chord> b{Maj(C), Maj(G), Min(A), Min(E), Maj(F), Maj(C), Min(D), Maj(G)};
    const std::vector<Chord> intro{Min(A), Maj(F), Min(A), Maj(E)};
    const std::vector<Chord> outro{Maj(F), Maj(E), Min(A), Min(A)};
    const auto form = Concat<Chord>({intro, a, b, a, b, a, outro});
    const Melody mel{{0, 2, 4, 5, 7, 9, 11}, 69, 88, 76};
    const auto tuneA = Tune(mel, a, 3, 7201), tuneB = Tune(mel, b, 3, 7202),
               tuneB2 = Tune(mel, b, 3, 7203);
    const double barsA = 8 * 3;
    const auto melody =
        Concat<NoteEvent>({Shift(tuneA, 12), Shift(tuneB, 12 + barsA), Shift(tuneA, 12 + 2 * barsA),
                           Shift(tuneB2, 12 + 3 * barsA), Shift(tuneA, 12 + 4 * barsA)});

    Buffer strings, pizz, box, chordsBuf;
    for (size_t bar = 0; bar < form.size(); ++bar) {
        const Chord& c = form[bar];
        const double t = double(bar) * 3 * spb;
        AddNote(pizz, kRate, t, Midi(c.root - 12), 1.2, 0.5, kPizz, 0.005);
        for (int beat = 1; beat <= 2; ++beat)
            for (int tone : c.tones)
                AddNote(chordsBuf, kRate, t + beat * spb, Midi(c.root + 12 + tone), 0.5, 0.07,
                        kPizz, 0.005);
        for (int tone : c.tones)
            AddSwell(strings, kRate, t, Midi(c.root + tone + (tone < 5 ? 12 : 0)), 3 * spb + 0.4,
                     0.045, kStrings, 0.5, 0.6, 5.2, 0.003);
    }
    Play(
        box, melody, spb, 0,
        [](Buffer& b, double s, double f, double d, double v) {
            AddNote(b, kRate, s, f, d + 1.2, 0.3 * v, kMusicBox, 0.003);
        },
        72);
    Mix mix;
    mix.Add(strings, -0.3, 0.35);
    mix.Add(pizz, 0.1, 0.15);
    mix.Add(chordsBuf, 0.35, 0.25);
    mix.Add(box, -0.05, 0.4);
    return Finish(mix, 5.0, wav);
}

bool Encode(const QString& wav, const QString& mp3, const QString& title) {
    QProcess lame;
    lame.start("lame", {"--quiet", "-b", "96", "-m", "j", "--tt", title, "--ta", "Tessary Sudoku",
                        "--tl", "Tessary Sudoku", wav, mp3});
    if (!lame.waitForFinished(300000) || lame.exitStatus() != QProcess::NormalExit ||
        lame.exitCode() != 0) {
        std::fprintf(stderr, "assetgen: lame failed for %s\n", qPrintable(mp3));
        return false;
    }
    return true;
}

} // namespace

bool WriteSongs(const QString& outDir) {
    QTemporaryDir tmp;
    if (!tmp.isValid()) return false;
    QDir().mkpath(outDir + "/music");
    const std::vector<std::tuple<QString, QString, std::function<bool(const QString&)>>> songs{
        {"tess0", "Morning Tiles", MorningTiles},
        {"tess1", "Still Water", StillWater},
        {"tess2", "Lantern Waltz", LanternWaltz}};
    bool ok = true;
    for (const auto& [name, title, render] : songs) {
        const QString wav = tmp.filePath(name + ".wav");
        ok = render(wav) && Encode(wav, QString("%1/music/%2.mp3").arg(outDir, name), title) && ok;
    }
    return ok;
}

} // namespace assetgen
