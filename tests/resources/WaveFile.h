#pragma once
// Reads a RIFF WAVE file far enough to judge it: format, rate, channels and the samples.

#include <QByteArray>
#include <cstdint>
#include <vector>

struct WaveFile {
    bool valid = false;
    int format = 0; // 1 = PCM
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<int16_t> samples; // interleaved

    double Seconds() const {
        return channels && rate ? double(samples.size()) / channels / rate : 0.0;
    }
};

WaveFile ParseWave(const QByteArray& bytes);
