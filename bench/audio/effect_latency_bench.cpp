// Latency of a sound effect played after a silence: from the play call to
// the first audible sample the device is handed. SDL's "disk" driver writes
// what the device plays to a file at the pace of a real card, one buffer at
// a time; the benchmark watches that file. Between rounds it waits for the
// device to go quiet (closed after its silence delay, shortened here).
//   effect_latency_bench [rounds]
// Goal: the first effect after a silence heard within 100 ms.
#include "services/AudioDevice.h"
#include "services/SoundEffects.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {
QString output;

QByteArray tone(int) {
    QFile file(QStringLiteral(TONE_WAV));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True when the output from `offset` on holds an audible sample.
bool heardSince(qint64 offset) {
    QFile raw(output);
    if (!raw.open(QIODevice::ReadOnly) || !raw.seek(offset & ~qint64(1))) return false;
    const QByteArray bytes = raw.readAll();
    const auto* samples = reinterpret_cast<const int16_t*>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size() / 2; ++i)
        if (samples[i] > 1000 || samples[i] < -1000) return true;
    return false;
}

// Runs the event loop until `done` or the limit; false on the limit.
template <typename Done> bool waitFor(Done done, int limitMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limitMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}
} // namespace

int main(int argc, char** argv) {
    QTemporaryDir dir;
    output = dir.filePath("out.raw");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", output.toLocal8Bit());
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    AudioDeviceOptions options;
    options.silenceDelay = std::chrono::milliseconds(300);
    ConfigureAudioDevice(options);

    std::vector<double> latencies;
    for (int round = 0; round <= rounds; ++round) {
        // The device closed (or, where it stays open, the last tone long over).
        const bool closed = waitFor([] { return !AudioDeviceIsOpen(); }, 2000);
        const qint64 offset = closed ? 0 : QFileInfo(output).size();
        QElapsedTimer clock;
        clock.start();
        PlaySoundEffect(101, tone);
        if (!waitFor([offset] { return heardSince(offset); }, 5000)) {
            std::fprintf(stderr, "round %d: the effect was never heard\n", round);
            return 1;
        }
        const double ms = clock.nsecsElapsed() / 1e6;
        std::printf("round %d%s: heard after %.1f ms (device %s before)\n", round,
                    round == 0 ? " (first effect of the run)" : "", ms, closed ? "closed" : "open");
        if (round > 0) latencies.push_back(ms);
    }
    std::printf("median over %d rounds after a silence: %.1f ms, worst %.1f ms (goal <= 100)\n",
                rounds, median(latencies), *std::max_element(latencies.begin(), latencies.end()));
    CloseAudioDevice();
    return 0;
}
