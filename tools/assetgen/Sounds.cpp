// The seven sound effects. All are mono 16-bit PCM at 44.1 kHz, mastered to one loudness with
// head room, and faded at both ends so none starts or stops with a click.

#include "tools/assetgen/Sounds.h"

#include <QDir>
#include <functional>

#include "tools/assetgen/Synth.h"

namespace assetgen {
namespace {

constexpr int kRate = 44100;

const std::vector<Partial> kMarimba{{1, 1.0, 7}, {4, 0.22, 16}, {10, 0.06, 34}};
const std::vector<Partial> kBell{{1, 1.0, 3.5}, {2.76, 0.35, 6}, {5.4, 0.16, 9}, {8.93, 0.07, 14}};
const std::vector<Partial> kWood{{1, 1.0, 28}, {2.0, 0.45, 40}, {3.1, 0.18, 60}};
const std::vector<Partial> kBrass{{1, 1.0, 0}, {2, 0.7, 0},  {3, 0.5, 0}, {4, 0.32, 0},
                                  {5, 0.2, 0}, {6, 0.12, 0}, {7, 0.07, 0}};

Buffer Start() { // a bright rising arpeggio that settles on the tonic
    Buffer b;
    const double notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        AddNote(b, kRate, 0.09 * i, Midi(notes[i]), i == 3 ? 0.75 : 0.4, 0.5, kMarimba);
    AddNote(b, kRate, 0.27, Midi(96), 0.6, 0.12, kBell);
    b.resize(size_t(0.95 * kRate));
    return b;
}

Buffer Message() { // a soft two-note chime: "listen"
    Buffer b;
    AddNote(b, kRate, 0.0, Midi(84), 0.55, 0.5, kBell);
    AddNote(b, kRate, 0.13, Midi(79), 0.5, 0.5, kBell);
    b.resize(size_t(0.65 * kRate));
    return b;
}

Buffer DigitAccepted() { // a short wooden tock
    Buffer b;
    AddNote(b, kRate, 0.0, Midi(81), 0.16, 0.7, kWood, 0.002);
    AddNote(b, kRate, 0.0, Midi(93), 0.1, 0.15, kMarimba, 0.002);
    b.resize(size_t(0.18 * kRate));
    return b;
}

Buffer RandomFill() { // a quick sparkle, a square appearing as if by magic
    Buffer b;
    const double notes[] = {84, 86, 88, 91, 93, 96};
    for (int i = 0; i < 6; ++i)
        AddNote(b, kRate, 0.045 * i, Midi(notes[i]), 0.4, 0.28, kBell);
    AddNoise(b, kRate, 0.0, 0.35, 0.05, 0.6, 104);
    b.resize(size_t(0.7 * kRate));
    return b;
}

Buffer Fanfare() { // ta-ta-ta TAAA, ta TAAAA: brass with a shimmer on the last chord
    Buffer b;
    auto brass = [&](double t, double note, double dur, double gain) {
        AddSwell(b, kRate, t, Midi(note), dur, gain, kBrass, 0.025, std::min(0.15, dur * 0.4), 5.5,
                 0.004);
    };
    for (int i = 0; i < 3; ++i)
        brass(0.13 * i, 67, 0.11, 0.22);
    for (double n : {60.0, 64.0, 67.0, 72.0})
        brass(0.40, n, 0.5, 0.14);
    brass(0.95, 69, 0.14, 0.2);
    brass(1.1, 71, 0.14, 0.2);
    for (double n : {60.0, 64.0, 67.0, 72.0, 76.0})
        brass(1.25, n, 1.1, 0.13);
    AddNoise(b, kRate, 1.22, 1.0, 0.06, 0.8, 105);
    AddNote(b, kRate, 1.25, Midi(96), 1.0, 0.06, kBell);
    b.resize(size_t(2.45 * kRate));
    return b;
}

Buffer ButtonClick() { // a tiny, soft click
    Buffer b;
    AddNote(b, kRate, 0.0, 1400, 0.06, 0.6, kWood, 0.0015);
    AddNoise(b, kRate, 0.0, 0.025, 0.25, 0.5, 106);
    b.resize(size_t(0.08 * kRate));
    return b;
}

Buffer MenuOpen() { // a short upward swish and pop
    Buffer b;
    AddNoise(b, kRate, 0.0, 0.16, 0.3, 0.25, 107);
    AddNote(b, kRate, 0.08, Midi(76), 0.18, 0.4, kMarimba, 0.003);
    AddNote(b, kRate, 0.14, Midi(81), 0.2, 0.45, kMarimba, 0.003);
    b.resize(size_t(0.36 * kRate));
    return b;
}

} // namespace

bool WriteSounds(const QString& outDir) {
    const std::vector<std::pair<int, std::function<Buffer()>>> effects{
        {101, Start},   {102, Message},     {103, DigitAccepted}, {104, RandomFill},
        {105, Fanfare}, {106, ButtonClick}, {107, MenuOpen}};
    QDir().mkpath(outDir + "/sounds");
    bool ok = true;
    for (const auto& [id, make] : effects) {
        Buffer b = make();
        Master(b, kRate, -20.0, 0.7, 0.002, 0.02);
        ok = WriteWav(QString("%1/sounds/%2.wav").arg(outDir).arg(id), kRate, {&b}) && ok;
    }
    return ok;
}

} // namespace assetgen
