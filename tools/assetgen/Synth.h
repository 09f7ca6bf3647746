#pragma once
// A small additive synthesiser: enough for short, clean sound effects and calm songs.

#include <QString>
#include <cstdint>
#include <vector>

namespace assetgen {

using Buffer = std::vector<double>;

struct Partial {
    double ratio; // of the fundamental
    double gain;
    double decay; // per second; larger dies sooner
};

// A struck or plucked note: partials with their own exponential decays, a short attack.
void AddNote(Buffer& out, int rate, double start, double freq, double duration, double gain,
             const std::vector<Partial>& partials, double attack = 0.004);
// A held tone with a slow attack and release (pads, brass).
void AddSwell(Buffer& out, int rate, double start, double freq, double duration, double gain,
              const std::vector<Partial>& partials, double attack, double release,
              double vibratoHz = 0, double vibratoDepth = 0);
// Band of noise with a raised-cosine envelope (swishes, clicks).
void AddNoise(Buffer& out, int rate, double start, double duration, double gain, double smooth,
              uint32_t seed);

double Midi(double note); // frequency of a MIDI note number

// Scales to the given RMS level (dBFS) but never lets the peak pass ceiling (linear);
// fades both ends so no sound starts or stops with a click.
void Master(Buffer& b, int rate, double rmsDb, double ceiling, double fadeIn, double fadeOut);
double Rms(const Buffer& b);
double Peak(const Buffer& b);

// A gentle stereo room: a few feedback delays, mixed into two channels.
void Room(const Buffer& dry, int rate, double wet, Buffer& left, Buffer& right);

bool WriteWav(const QString& path, int rate, const std::vector<const Buffer*>& channels);

} // namespace assetgen
